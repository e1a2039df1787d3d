// Line of sight is what fog of war and the computer opponent ask most: hundreds of thousands
// of traces per recompute. These benchmarks trace a fixed set of lines on a full-size map built
// in code, with the engine and with the literal cell-scanning reference, and run a fog-of-war
// sized workload (every pair of a few hundred hexes).
//
//   build/bench/grimhollow_bench --benchmark_filter=Los

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "board/los_trace.h"
#include "support/literal_los.h"
#include "support/los_fixture.h"
#include "support/rough_terrain.h"

namespace {

using gh::HexPair;

// A full 40 x 97 map with hills of every level, woods, brush, grain, orchards and buildings.
struct BenchMap {
    gh::test::LosFixture f;
    std::vector<std::pair<HexPair, HexPair>> lines;
    std::vector<HexPair> units;

    BenchMap()
    {
        std::mt19937 random(1944);
        gh::test::Shape_Rough_Terrain(f, random);
        f.paint();
        // Short, long and across-level lines.
        for (int i = 0; i < 60; ++i) {
            HexPair a{int(random() % 40), int(random() % 97)};
            int reach = i < 20 ? 3 : i < 40 ? 30 : 12;
            HexPair b{std::clamp(a.x + int(random() % (2 * reach + 1)) - reach, 0, 39),
                      std::clamp(a.y + int(random() % (2 * reach + 1)) - reach, 0, 96)};
            if (i >= 40) a = {20, 48};  // from the hilltop
            lines.push_back({a, b});
        }
        for (int i = 0; i < 300; ++i) units.push_back({int(random() % 40), int(random() % 97)});
    }
};

BenchMap& Los_Map()
{
    static auto map = std::make_unique<BenchMap>();
    return *map;
}

void BM_Los_Engine_FixedLines(benchmark::State& state)
{
    BenchMap& map = Los_Map();
    for (auto _ : state)
        for (auto& [a, b] : map.lines) benchmark::DoNotOptimize(gh::Check_LOS_FOW_Both(map.f.game, a.x, a.y, b.x, b.y));
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(map.lines.size()));
}
BENCHMARK(BM_Los_Engine_FixedLines)->Unit(benchmark::kMicrosecond);

void BM_Los_Literal_FixedLines(benchmark::State& state)
{
    BenchMap& map = Los_Map();
    for (auto _ : state)
        for (auto& [a, b] : map.lines)
            benchmark::DoNotOptimize(gh::literal::Check_LOS_FOW_Both(map.f.game, a.x, a.y, b.x, b.y));
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(map.lines.size()));
}
BENCHMARK(BM_Los_Literal_FixedLines)->Unit(benchmark::kMillisecond)->Iterations(2);

// Long lines only (the 20 of the fixed set that reach up to 30 hexes), with no line met before:
// the engine's worst case against the literal trace.
void BM_Los_Engine_LongLines_Cold(benchmark::State& state)
{
    BenchMap& map = Los_Map();
    for (auto _ : state) {
        state.PauseTiming();
        map.f.game.los.clear_line_cache();
        state.ResumeTiming();
        for (size_t i = 20; i < 40; ++i) {
            auto& [a, b] = map.lines[i];
            benchmark::DoNotOptimize(gh::Check_LOS_FOW_Both(map.f.game, a.x, a.y, b.x, b.y));
        }
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * 20);
}
BENCHMARK(BM_Los_Engine_LongLines_Cold)->Unit(benchmark::kMicrosecond);

void BM_Los_Literal_LongLines(benchmark::State& state)
{
    BenchMap& map = Los_Map();
    for (auto _ : state)
        for (size_t i = 20; i < 40; ++i) {
            auto& [a, b] = map.lines[i];
            benchmark::DoNotOptimize(gh::literal::Check_LOS_FOW_Both(map.f.game, a.x, a.y, b.x, b.y));
        }
    state.SetItemsProcessed(int64_t(state.iterations()) * 20);
}
BENCHMARK(BM_Los_Literal_LongLines)->Unit(benchmark::kMicrosecond)->Iterations(3);

// The walk that summarises a line (the hexes and colour classes it meets), alone: the cost of
// every line new to the cache. From each of the 300 hexes to the next, most of them long.
void BM_Los_SummariseLines(benchmark::State& state)
{
    BenchMap& map = Los_Map();
    int64_t hexes = 0;
    for (auto _ : state)
        for (size_t i = 0; i + 1 < map.units.size(); ++i) {
            const HexPair a = map.units[i], b = map.units[i + 1];
            hexes += int64_t(map.f.game.los.summarise_line(a.x, a.y, b.x, b.y).hexes.size());
        }
    benchmark::DoNotOptimize(hexes);
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(map.units.size() - 1));
}
BENCHMARK(BM_Los_SummariseLines)->Unit(benchmark::kMicrosecond);

// Every pair of 300 hexes, as the fog-of-war recompute of a busy map asks (about 45,000 pairs).
int Trace_All_Pairs(BenchMap& map)
{
    int seen = 0;
    for (size_t i = 0; i < map.units.size(); ++i)
        for (size_t j = i + 1; j < map.units.size(); ++j)
            seen += gh::Check_LOS_FOW_Both(map.f.game, map.units[i].x, map.units[i].y, map.units[j].x, map.units[j].y);
    return seen;
}

// Warm: every line already traced once, as after the first recompute of a game (the pass that
// warms the cache is not timed).
void BM_Los_Engine_FogOfWarPairs(benchmark::State& state)
{
    BenchMap& map = Los_Map();
    benchmark::DoNotOptimize(Trace_All_Pairs(map));
    for (auto _ : state) benchmark::DoNotOptimize(Trace_All_Pairs(map));
}
BENCHMARK(BM_Los_Engine_FogOfWarPairs)->Unit(benchmark::kMillisecond)->Iterations(4);

// The same with no line met before: the first recompute of a game.
void BM_Los_Engine_FogOfWarPairs_Cold(benchmark::State& state)
{
    BenchMap& map = Los_Map();
    for (auto _ : state) {
        state.PauseTiming();
        map.f.game.los.clear_line_cache();
        state.ResumeTiming();
        benchmark::DoNotOptimize(Trace_All_Pairs(map));
    }
}
BENCHMARK(BM_Los_Engine_FogOfWarPairs_Cold)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
