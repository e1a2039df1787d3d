// The benchmark program names the build type it was compiled with in its context lines, and
// warns when that is not Release: the ratios to the literal references depend on the flags
// (scripts/bench builds and runs them as Release).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

const bool BUILD_TYPE_NAMED = [] {
    const std::string type = GRIMHOLLOW_BUILD_TYPE;
    benchmark::AddCustomContext("grimhollow_build_type", type);
    if (type != "Release")
        std::fprintf(stderr,
                     "Built as %s, not Release: these figures are not comparable to Release ones "
                     "(scripts/bench builds and runs the benchmarks as Release).\n",
                     type.empty() ? "(no build type)" : type.c_str());
    return true;
}();

} // namespace
