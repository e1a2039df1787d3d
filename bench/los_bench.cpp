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
        const int16_t terrains[] = {gh::TER_CLEAR, gh::TER_CLEAR, gh::TER_CLEAR, gh::TER_CLEAR, gh::TER_GRAIN,
                                    gh::TER_BRUSH, gh::TER_WOODS, gh::TER_HILL_1, gh::TER_HILL_2};
        for (int x = 0; x < gh::MAP_COLUMNS; ++x)
            for (int y = 0; y < gh::MAP_ROWS; ++y) {
                gh::HexRecord& hex = f.hex(x, y);
                hex.terrain = terrains[random() % std::size(terrains)];
                if (random() % 25 == 0) hex.feature = int16_t(gh::FEAT_STONE_BUILDING + random() % 100);
                if (random() % 30 == 0) hex.feature = gh::TER_ORCHARD;
            }
        // A big hill mass of levels 1 to 4 in the middle.
        for (int x = 14; x < 26; ++x)
            for (int y = 40; y < 56; ++y) {
                int ring = std::min({x - 14, 25 - x, y - 40, 55 - y});
                f.hex(x, y).terrain = int16_t(gh::TER_HILL_1 + std::min(ring, 3));
            }
        f.doc.scenario.month = 7;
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

BenchMap& Map()
{
    static auto map = std::make_unique<BenchMap>();
    return *map;
}

void BM_Los_Engine_FixedLines(benchmark::State& state)
{
    BenchMap& map = Map();
    for (auto _ : state)
        for (auto& [a, b] : map.lines) benchmark::DoNotOptimize(gh::Check_LOS_FOW_Both(map.f.game, a.x, a.y, b.x, b.y));
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(map.lines.size()));
}
BENCHMARK(BM_Los_Engine_FixedLines)->Unit(benchmark::kMicrosecond);

void BM_Los_Literal_FixedLines(benchmark::State& state)
{
    BenchMap& map = Map();
    for (auto _ : state)
        for (auto& [a, b] : map.lines)
            benchmark::DoNotOptimize(gh::literal::Check_LOS_FOW_Both(map.f.game, a.x, a.y, b.x, b.y));
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(map.lines.size()));
}
BENCHMARK(BM_Los_Literal_FixedLines)->Unit(benchmark::kMillisecond)->Iterations(2);

// Every pair of 300 hexes, as the fog-of-war recompute of a busy map asks (about 45,000 pairs).
void BM_Los_Engine_FogOfWarPairs(benchmark::State& state)
{
    BenchMap& map = Map();
    for (auto _ : state) {
        int seen = 0;
        for (size_t i = 0; i < map.units.size(); ++i)
            for (size_t j = i + 1; j < map.units.size(); ++j)
                seen += gh::Check_LOS_FOW_Both(map.f.game, map.units[i].x, map.units[i].y, map.units[j].x, map.units[j].y);
        benchmark::DoNotOptimize(seen);
    }
}
BENCHMARK(BM_Los_Engine_FogOfWarPairs)->Unit(benchmark::kMillisecond)->Iterations(4);

// The same with no line met before: the first recompute of a game.
void BM_Los_Engine_FogOfWarPairs_Cold(benchmark::State& state)
{
    BenchMap& map = Map();
    for (auto _ : state) {
        state.PauseTiming();
        map.f.game.los.clear_line_cache();
        state.ResumeTiming();
        int seen = 0;
        for (size_t i = 0; i < map.units.size(); ++i)
            for (size_t j = i + 1; j < map.units.size(); ++j)
                seen += gh::Check_LOS_FOW_Both(map.f.game, map.units[i].x, map.units[i].y, map.units[j].x, map.units[j].y);
        benchmark::DoNotOptimize(seen);
    }
}
BENCHMARK(BM_Los_Engine_FogOfWarPairs_Cold)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
