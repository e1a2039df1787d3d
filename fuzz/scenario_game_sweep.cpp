// scenario_game_sweep: damaged copies of the shipped scenarios started as new games, each
// started game saved and its save loaded back (support/damaged_scenario_games.h).
//
//   scenario_game_sweep [--damaged N] [--seed S]
//
// Offers N damaged scenarios (default 12,000) drawn from seed S (default 1), prints how many
// started a game and every game whose save was refused, and ends with status 1 when there was one.

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <unistd.h>

#include "support/damaged_scenario_games.h"

int main(int argc, char** argv)
{
    int count = 12000;
    uint32_t seed = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--damaged" || arg == "--seed") && i + 1 < argc) {
            const std::string value = argv[++i];
            if (arg == "--damaged") count = std::atoi(value.c_str());
            else seed = uint32_t(std::strtoul(value.c_str(), nullptr, 10));
            continue;
        }
        std::cerr << "usage: scenario_game_sweep [--damaged N] [--seed S]\n";
        return 2;
    }
    const std::filesystem::path scratch =
        std::filesystem::temp_directory_path() / ("grimhollow_sweep_" + std::to_string(getpid()));
    std::filesystem::create_directories(scratch);
    const gh::test::DamagedScenarioSweep sweep = gh::test::Sweep_Damaged_Scenarios(count, seed, scratch.string());
    std::filesystem::remove_all(scratch);
    for (const std::string& failure : sweep.failures) std::cout << failure << "\n";
    std::cout << sweep.damaged << " damaged scenarios, " << sweep.started << " started a game, "
              << sweep.failures.size() << " of those games could not be reopened\n";
    return sweep.failures.empty() && sweep.damaged == count ? 0 : 1;
}
