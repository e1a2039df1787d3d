// scenario_compiler <output-dir> <source.toml>...
// Compiles each scenario source into <output-dir>/<name>.scn and <name>.txt. Every mistake is
// printed as "<source>:<line>: <message>"; the exit status is 1 when any source had one.

#include <cstdio>
#include <string>

#include "scenario_compiler.h"

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <output-dir> <source.toml>...\n", argv[0]);
        return 2;
    }
    int status = 0;
    for (int i = 2; i < argc; ++i) {
        std::string report;
        if (!gh::scn::Compile_Scenario_File(argv[i], argv[1], report)) {
            std::fputs(report.c_str(), stderr);
            status = 1;
        }
    }
    return status;
}
