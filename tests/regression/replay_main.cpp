// grimhollow-replay: plays a script of player inputs headlessly and prints what the rules said.
//
//   grimhollow-replay SCRIPT                      prints the run
//   grimhollow-replay SCRIPT --expected FILE      compares the run with FILE; on a difference
//                                                 prints a diff from the first differing line
//                                                 and exits 1, or, with GRIMHOLLOW_UPDATE_GOLDEN=1
//                                                 in the environment, rewrites FILE
// An error of the script (a line the driver cannot carry out) exits 2 with its line number.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "support/game_driver.h"
#include "support/golden_diff.h"

namespace {

namespace fs = std::filesystem;

int Usage()
{
    std::cerr << "usage: grimhollow-replay SCRIPT [--expected FILE]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    std::string script, expected;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--expected" && i + 1 < argc) expected = argv[++i];
        else if (!arg.empty() && arg[0] != '-' && script.empty()) script = arg;
        else return Usage();
    }
    if (script.empty()) return Usage();

    std::ifstream in(script);
    if (!in) {
        std::cerr << script << ": cannot read the script\n";
        return 2;
    }
    std::ostringstream text;
    text << in.rdbuf();

    gh::test::GameDriver driver(fs::path(script).parent_path().string());
    const bool ran = driver.Run_Script(text.str());
    const std::string output = driver.transcript_text();
    if (!ran) {
        if (expected.empty()) std::cout << output;
        std::cerr << script << ": " << driver.error() << "\n";
        return 2;
    }
    if (expected.empty()) {
        std::cout << output;
        return 0;
    }

    std::ifstream golden(expected);
    std::ostringstream goldenText;
    if (golden) goldenText << golden.rdbuf();
    const char* update = std::getenv("GRIMHOLLOW_UPDATE_GOLDEN");
    if (update && std::string(update) == "1") {
        if (goldenText.str() != output) {
            std::ofstream(expected, std::ios::binary) << output;
            std::cout << "rewrote " << expected << "\n";
        }
        return 0;
    }
    if (!golden) {
        std::cerr << expected << ": no expected file (run with GRIMHOLLOW_UPDATE_GOLDEN=1 to write it)\n";
        return 1;
    }
    const std::string diff = gh::test::Golden_Diff(gh::test::Split_Lines(goldenText.str()),
                                                   gh::test::Split_Lines(output), expected);
    if (diff.empty()) return 0;
    std::cout << diff;
    return 1;
}
