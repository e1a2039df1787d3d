// grimhollow-soak: the random player on the shipped scenarios.
//
//   grimhollow-soak [--scenario NAME] [--seed S] [--inputs N] [--reload-every R] [--script FILE]
//                   [--from POSITION.replay] [--game-inputs G] [--long] [--computer A|B]
//
// Plays N random inputs (default 2000) on the named scenario, or on every shipped scenario, from
// seed S (default 1). A breach of the game invariants, or an input the game fails on, prints the
// scenario, the seed and the input number and ends with status 1; with --script the run up to
// there is written as a script that grimhollow-replay plays again exactly. With --from the
// random play starts from the position a driver script reaches (its scenario line names it).
// --game-inputs ends each game after G inputs and starts the next (from a position: the forces
// meet again, with other dice and another configuration); 0 plays every game to its end.
// --long plays every shipped scenario and every position of tests/soak/positions (or the one
// named), 20,000 inputs each unless --inputs says otherwise, a new game from a position every
// 1,500 inputs unless --game-inputs says otherwise: the long run that the coverage figures count
// with CI's (scripts/coverage --long runs them side by side).
// With --computer the computer opponent plays that side from the set-up on and the random player
// the other; the invariants are checked after every computer step too.
//
//   grimhollow-soak --help
//   grimhollow-soak --both-ways [--scenario NAME]... [--computer A|B] [--fire-interruption on|off]
//                   [--seed S] [--seeds N] [--game-cap G] [--stall-seconds T] [--per-turn]
//                   [--keep-going]
//
// --both-ways plays the computer against the random player in every shipped scenario (or those
// named), the computer on side A and then on side B (or the side named), Fire Interruption on
// and then off (or as named), N games each from seed S on, every game from the set-up to its
// end, and prints a table of what the computer did per game turn (soak/both_ways.h). A game
// longer than G inputs, or a step that does not return within T seconds, is a stall. The run
// stops at the first failure, or with --keep-going plays on and counts the failures.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "soak/both_ways.h"
#include "soak/soak_player.h"
#include "support/build_paths.h"

namespace {

// Inputs of each scenario and position in a --long run, and of each game from a position there
// (about three turns: the contact the position sets up, met again and again).
constexpr int LONG_RUN_INPUTS = 20000;
constexpr int LONG_RUN_POSITION_GAME_INPUTS = 1500;


constexpr const char* USAGE =
    "usage: grimhollow-soak [--scenario NAME] [--seed S] [--inputs N] [--reload-every R]"
    " [--script FILE] [--from POSITION.replay] [--game-inputs G] [--long] [--computer A|B]\n"
    "       grimhollow-soak --both-ways [--scenario NAME]... [--computer A|B]"
    " [--fire-interruption on|off] [--seed S] [--seeds N] [--game-cap G] [--stall-seconds T]"
    " [--per-turn] [--keep-going]\n";

// The options that take a value.
bool Takes_A_Value(const std::string& option)
{
    for (const char* name : {"--scenario", "--seed", "--inputs", "--reload-every", "--script", "--from",
                             "--game-inputs", "--computer", "--seeds", "--fire-interruption", "--game-cap",
                             "--stall-seconds"})
        if (option == name) return true;
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> scenarios;
    uint32_t seed = 1;
    int inputs = 0, reloadEvery = 500, gameInputs = -1;
    bool longRun = false, bothWays = false;
    gh::test::BothWaysOptions both;
    std::string bothSides, bothFire;
    std::string scriptFile, fromScript;
    char computerSide = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--long") {
            longRun = true;
            continue;
        }
        if (arg == "--both-ways" || arg == "--per-turn" || arg == "--keep-going") {
            (arg == "--both-ways" ? bothWays : arg == "--per-turn" ? both.perTurn : both.keepGoing) = true;
            continue;
        }
        if (arg == "--help" || arg == "-h") {
            std::cout << USAGE;
            return 0;
        }
        if (!Takes_A_Value(arg)) {
            std::cerr << USAGE;
            return 2;
        }
        if (i + 1 >= argc) {
            std::cerr << "grimhollow-soak: " << arg << " takes a value\n";
            return 2;
        }
        const std::string value = argv[++i];
        if (arg == "--scenario") scenarios.push_back(value);
        else if (arg == "--seed") seed = uint32_t(std::strtoul(value.c_str(), nullptr, 10));
        else if (arg == "--inputs") inputs = std::atoi(value.c_str());
        else if (arg == "--reload-every") reloadEvery = std::atoi(value.c_str());
        else if (arg == "--script") scriptFile = value;
        else if (arg == "--from") fromScript = value;
        else if (arg == "--game-inputs") gameInputs = std::atoi(value.c_str());
        else if (arg == "--computer" && (value == "A" || value == "B")) computerSide = value[0];
        else if (arg == "--seeds") both.seeds = std::max(1, std::atoi(value.c_str()));
        else if (arg == "--fire-interruption" && (value == "on" || value == "off")) bothFire = value == "on" ? "1" : "0";
        else if (arg == "--game-cap") both.gameCap = std::atoi(value.c_str());
        else if (arg == "--stall-seconds") both.stallSeconds = std::atoi(value.c_str());
        else {
            std::cerr << USAGE;  // a value the option does not take
            return 2;
        }
    }
    if (bothWays) {
        both.scenarios = scenarios;
        if (both.scenarios.empty())
            both.scenarios = {"First Light at Hollin Cross", "Ice on the Vessna", "The Brennmark Crossroads",
                              "The Hohenkamm Crags", "The Lanes of Beauclerc"};
        both.seed = seed;
        both.scriptFile = scriptFile;
        if (computerSide) both.sides = std::string(1, computerSide);
        if (!bothFire.empty()) both.fireInterruption = bothFire;
        return gh::test::Run_Both_Ways(both);
    }
    if (!fromScript.empty()) scenarios = {fromScript};
    const bool allOfThem = scenarios.empty();
    if (allOfThem)
        scenarios = {"First Light at Hollin Cross", "Ice on the Vessna", "The Brennmark Crossroads",
                     "The Hohenkamm Crags", "The Lanes of Beauclerc"};
    if (longRun) {
        // Every scenario and every position of the soak (or the one named), each for longer.
        if (allOfThem) {
            const std::filesystem::path positions = std::filesystem::path(GRIMHOLLOW_SOURCE_DIR) / "tests/soak/positions";
            std::vector<std::string> files;
            for (const auto& entry : std::filesystem::directory_iterator(positions))
                if (entry.path().extension() == ".replay") files.push_back(entry.path().string());
            std::sort(files.begin(), files.end());
            scenarios.insert(scenarios.end(), files.begin(), files.end());
        }
        if (inputs == 0) inputs = LONG_RUN_INPUTS;
    }
    if (inputs == 0) inputs = 2000;

    for (const std::string& scenario : scenarios) {
        const bool position = scenario.size() > 7 && scenario.compare(scenario.size() - 7, 7, ".replay") == 0;
        const std::string from = position ? scenario : std::string();
        const int share = gameInputs >= 0 ? gameInputs : longRun && position ? LONG_RUN_POSITION_GAME_INPUTS : 0;
        gh::test::SoakPlayer player({scenario, seed, reloadEvery, true, from, computerSide, share});
        bool ok = player.Start();
        while (ok && player.inputs() < inputs) ok = player.Step();
        if (ok) {
            std::cout << "\"" << scenario << "\" seed " << seed << ": " << player.inputs() << " inputs in "
                      << player.games() << (player.games() == 1 ? " game" : " games") << ", no breach\n";
            continue;
        }
        // The same run again, from the position when it started from one.
        const std::string opening = from.empty() ? "--scenario \"" + scenario + "\"" : "--from \"" + from + "\"";
        std::cout << "BREACH in \"" << scenario << "\" seed " << seed << " at input " << player.inputs() << " of game "
                  << player.games() << " (" << player.last_kind() << ": " << player.last_input() << ")\n"
                  << player.error() << "\n"
                  << "again: grimhollow-soak " << opening << " --seed " << seed << " --inputs " << player.inputs()
                  << " --reload-every " << reloadEvery
                  << (share > 0 ? " --game-inputs " + std::to_string(share) : std::string())
                  << (computerSide ? std::string(" --computer ") + computerSide : std::string())
                  << " --script run.replay"
                  << " && grimhollow-replay run.replay\n";
        if (!scriptFile.empty()) {
            std::ofstream(scriptFile) << player.script();
            std::cout << "script of the run: " << scriptFile << "\n";
        }
        return 1;
    }
    if (!scriptFile.empty() && scenarios.size() == 1) {
        // The last run's script, for a look at what the player did.
        gh::test::SoakPlayer again({scenarios.front(), seed, reloadEvery, false, fromScript, computerSide,
                                    std::max(gameInputs, 0)});
        bool ok = again.Start();
        while (ok && again.inputs() < inputs) ok = again.Step();
        std::ofstream(scriptFile) << again.script();
    }
    return 0;
}
