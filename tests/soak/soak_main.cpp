// grimhollow-soak: the random player on the shipped scenarios.
//
//   grimhollow-soak [--scenario NAME] [--seed S] [--inputs N] [--reload-every R] [--script FILE]
//                   [--from POSITION.replay]
//
// Plays N random inputs (default 2000) on the named scenario, or on every shipped scenario, from
// seed S (default 1). A breach of the game invariants, or an input the game fails on, prints the
// scenario, the seed and the input number and ends with status 1; with --script the run up to
// there is written as a script that grimhollow-replay plays again exactly. With --from the
// random play starts from the position a driver script reaches (its scenario line names it).

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "soak/soak_player.h"

int main(int argc, char** argv)
{
    std::vector<std::string> scenarios;
    uint32_t seed = 1;
    int inputs = 2000, reloadEvery = 500;
    std::string scriptFile, fromScript;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i], value = argv[i + 1];
        if (arg == "--scenario") scenarios.push_back(value);
        else if (arg == "--seed") seed = uint32_t(std::strtoul(value.c_str(), nullptr, 10));
        else if (arg == "--inputs") inputs = std::atoi(value.c_str());
        else if (arg == "--reload-every") reloadEvery = std::atoi(value.c_str());
        else if (arg == "--script") scriptFile = value;
        else if (arg == "--from") fromScript = value;
        else {
            std::cerr << "usage: grimhollow-soak [--scenario NAME] [--seed S] [--inputs N] [--reload-every R]"
                         " [--script FILE] [--from POSITION.replay]\n";
            return 2;
        }
    }
    if (argc % 2 == 0) {
        std::cerr << "grimhollow-soak: every option takes a value\n";
        return 2;
    }
    if (!fromScript.empty()) scenarios = {fromScript};
    if (scenarios.empty())
        scenarios = {"First Light at Hollin Cross", "Ice on the Vessna", "The Brennmark Crossroads",
                     "The Hohenkamm Crags", "The Lanes of Beauclerc"};

    for (const std::string& scenario : scenarios) {
        gh::test::SoakPlayer player({scenario, seed, reloadEvery, true, fromScript});
        bool ok = player.Start();
        while (ok && player.inputs() < inputs) ok = player.Step();
        if (ok) {
            std::cout << "\"" << scenario << "\" seed " << seed << ": " << player.inputs() << " inputs in "
                      << player.games() << (player.games() == 1 ? " game" : " games") << ", no breach\n";
            continue;
        }
        // The same run again, from the position when it started from one.
        const std::string opening = fromScript.empty() ? "--scenario \"" + scenario + "\"" : "--from \"" + fromScript + "\"";
        std::cout << "BREACH in \"" << scenario << "\" seed " << seed << " at input " << player.inputs() << " of game "
                  << player.games() << " (" << player.last_kind() << ": " << player.last_input() << ")\n"
                  << player.error() << "\n"
                  << "again: grimhollow-soak " << opening << " --seed " << seed << " --inputs " << player.inputs()
                  << " --reload-every " << reloadEvery << " --script run.replay"
                  << " && grimhollow-replay run.replay\n";
        if (!scriptFile.empty()) {
            std::ofstream(scriptFile) << player.script();
            std::cout << "script of the run: " << scriptFile << "\n";
        }
        return 1;
    }
    if (!scriptFile.empty() && scenarios.size() == 1) {
        // The last run's script, for a look at what the player did.
        gh::test::SoakPlayer again({scenarios.front(), seed, reloadEvery, false, fromScript});
        bool ok = again.Start();
        while (ok && again.inputs() < inputs) ok = again.Step();
        std::ofstream(scriptFile) << again.script();
    }
    return 0;
}
