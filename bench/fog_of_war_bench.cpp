// The fog-of-war recompute runs after every fire, morale check, rout and segment change, and
// the incremental update after every step of a moving stack. These benchmarks run both on a
// busy full-size map built in code (hills, woods, buildings; 240 units and 40 vehicles per side
// spread over the whole map, free weapons and guns lying about), with the engine's indexed
// updates and with the literal row-by-row scans they must agree with.
//
//   build/bench/grimhollow_bench --benchmark_filter=FogOfWar

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "board/fog_of_war.h"
#include "support/board_builder.h"
#include "support/literal_fog_of_war.h"
#include "support/los_fixture.h"
#include "support/rough_terrain.h"

namespace {

using gh::HexPair;

struct BusyMap {
    gh::test::LosFixture f;
    std::vector<HexPair> germanHexes;
    HexPair entered;  // a hex a German stack has just entered

    BusyMap()
    {
        std::mt19937 random(1943);
        gh::test::Shape_Rough_Terrain(f, random);
        f.paint();

        gh::CQARVDoc& doc = f.doc;
        doc.scenario.sideA = gh::NAT_GERMAN;
        doc.scenario.sideB = gh::NAT_RUSSIAN;
        doc.scenario.fogOfWar = gh::FOW_ON;
        doc.scenario.contentsHidden = 0;
        doc.phasingSide = gh::NAT_GERMAN;
        doc.otherSide = gh::NAT_RUSSIAN;

        gh::test::BoardBuilder b(doc);
        auto empty_hex = [&] {
            for (;;) {
                HexPair h{int(random() % gh::MAP_COLUMNS), int(random() % gh::MAP_ROWS)};
                if (doc.hex(h.x, h.y).units[0] == gh::NONE) return h;
            }
        };
        for (gh::Nationality side : {gh::NAT_GERMAN, gh::NAT_RUSSIAN}) {
            // 240 units in 160 hexes, a vehicle in every fourth.
            for (int i = 0; i < 160; ++i) {
                HexPair h = empty_hex();
                doc.hex(h.x, h.y).control = side;
                b.unit(h.x, h.y, side);
                if (i % 2 == 0) b.unit(h.x, h.y, side);
                if (i % 4 == 0) b.vehicle(h.x, h.y, side);
                if (side == gh::NAT_GERMAN) germanHexes.push_back(h);
            }
            for (int i = 0; i < 30; ++i) {
                HexPair w = empty_hex(), g = empty_hex();
                b.free_weapon(w.x, w.y, side, gh::SW_GE_LIGHT_MG);
                b.free_gun(g.x, g.y, side, 2004);
            }
        }
        entered = germanHexes[80];
    }

    void play(gh::Controller a, gh::Controller b)
    {
        f.doc.controllerA = a;
        f.doc.controllerB = b;
    }
};

BusyMap& Fog_Map()
{
    static auto map = std::make_unique<BusyMap>();
    return *map;
}

template <void (*Update)(gh::Game&)>
void Recompute(benchmark::State& state, gh::Controller a, gh::Controller b, bool cold)
{
    BusyMap& map = Fog_Map();
    map.play(a, b);
    if (!cold) Update(map.f.game);  // every line already traced once, as after the first recompute of a game
    for (auto _ : state) {
        if (cold) {
            state.PauseTiming();
            map.f.game.los.clear_line_cache();
            state.ResumeTiming();
        }
        Update(map.f.game);
    }
    state.counters["losChecks"] = map.f.game.ui.losCheckCount;
}

template <void (*Update)(gh::Game&, int, int)>
void Entering(benchmark::State& state, gh::Controller a, gh::Controller b)
{
    BusyMap& map = Fog_Map();
    map.play(a, b);
    gh::Update_FOW(map.f.game);
    int before = map.f.game.ui.losCheckCount;
    for (auto _ : state) Update(map.f.game, map.entered.x, map.entered.y);
    state.counters["losChecksPerUpdate"] =
        double(map.f.game.ui.losCheckCount - before) / double(std::max<int64_t>(1, state.iterations()));
}

const gh::Controller HUMAN = gh::CTRL_HUMAN, COMPUTER = gh::CTRL_COMPUTER;

void BM_FogOfWar_Recompute_HumanVsComputer(benchmark::State& s) { Recompute<gh::Update_FOW>(s, HUMAN, COMPUTER, false); }
void BM_FogOfWar_Recompute_HumanVsComputer_Cold(benchmark::State& s) { Recompute<gh::Update_FOW>(s, HUMAN, COMPUTER, true); }
void BM_FogOfWar_Recompute_HotSeat(benchmark::State& s) { Recompute<gh::Update_FOW>(s, HUMAN, HUMAN, false); }
void BM_FogOfWar_Recompute_Literal_HumanVsComputer(benchmark::State& s)
{
    Recompute<gh::literal::Update_FOW>(s, HUMAN, COMPUTER, false);
}
void BM_FogOfWar_Recompute_Literal_HotSeat(benchmark::State& s) { Recompute<gh::literal::Update_FOW>(s, HUMAN, HUMAN, false); }
void BM_FogOfWar_Enter_HumanVsComputer(benchmark::State& s) { Entering<gh::Update_FOW_Hex>(s, HUMAN, COMPUTER); }
void BM_FogOfWar_Enter_Literal_HumanVsComputer(benchmark::State& s)
{
    Entering<gh::literal::Update_FOW_Hex>(s, HUMAN, COMPUTER);
}

BENCHMARK(BM_FogOfWar_Recompute_HumanVsComputer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FogOfWar_Recompute_HumanVsComputer_Cold)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FogOfWar_Recompute_HotSeat)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FogOfWar_Recompute_Literal_HumanVsComputer)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_FogOfWar_Recompute_Literal_HotSeat)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_FogOfWar_Enter_HumanVsComputer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FogOfWar_Enter_Literal_HumanVsComputer)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
