// Responsiveness: the random player makes 10,000 inputs on "The Brennmark Crossroads" (the whole
// map, over 400 counters) with no window, and the time the game takes to answer each is
// measured. Pauses the rules ask for are not waited. The goal is every input answered within
// one frame (16 ms); the report names the median, the 99th percentile and the slowest inputs.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "soak/soak_player.h"

namespace {

struct Timed {
    double micros;
    int number;
    std::string kind;
    std::string input;
};

void BM_Responsiveness_Brennmark(benchmark::State& state)
{
    constexpr int INPUTS = 10000;
    for (auto _ : state) {
        gh::test::SoakPlayer player({.scenario = "The Brennmark Crossroads", .seed = 11, .reloadEvery = 0, .checkInvariants = false});
        if (!player.Start()) {
            state.SkipWithError(player.error().c_str());
            return;
        }
        std::vector<Timed> times;
        times.reserve(INPUTS);
        while (player.inputs() < INPUTS) {
            if (!player.Step()) {
                state.SkipWithError(player.error().c_str());
                return;
            }
            times.push_back({std::chrono::duration<double, std::micro>(player.last_time()).count(), player.inputs(),
                             player.last_kind(), player.last_input()});
        }
        std::sort(times.begin(), times.end(), [](const Timed& a, const Timed& b) { return a.micros < b.micros; });
        const Timed& slowest = times.back();
        state.counters["median_us"] = times[times.size() / 2].micros;
        state.counters["p99_us"] = times[times.size() * 99 / 100].micros;
        state.counters["slowest_us"] = slowest.micros;
        state.counters["over_16ms"] = double(std::count_if(times.begin(), times.end(),
                                                           [](const Timed& t) { return t.micros > 16000.0; }));
        state.SetLabel("slowest: input " + std::to_string(slowest.number) + ", " + slowest.kind + ": " + slowest.input);
        std::fprintf(stderr, "slowest inputs of %d:\n", INPUTS);
        for (size_t i = times.size(); i-- > times.size() - 5;)
            std::fprintf(stderr, "  %9.0f us  input %5d  %-28s %s\n", times[i].micros, times[i].number,
                         times[i].kind.c_str(), times[i].input.c_str());
    }
}
BENCHMARK(BM_Responsiveness_Brennmark)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
