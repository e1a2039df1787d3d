// The computer's path search across "The Brennmark Crossroads", from the playing area's hex
// nearest one corner to the hex nearest the opposite corner, for a squad and for a vehicle of
// the computer's side, after the first turn's set-up: the engine's search against the literal
// one (linear list look-ups, a node allocated per hex). Goal: the engine's search under 1 ms.
//
//   build/bench/grimhollow_bench --benchmark_filter=PathSearch

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <utility>

#include "ai/move/path_search.h"
#include "board/hex_geometry.h"
#include "state/document.h"
#include "state/side_lookups.h"
#include "support/game_driver.h"
#include "support/literal_path_search.h"

namespace {

using gh::CQARVDoc;

struct Crossing {
    std::unique_ptr<gh::test::GameDriver> driver = std::make_unique<gh::test::GameDriver>();
    int fromX = 0, fromY = 0, toX = 0, toY = 0;
    int afv = gh::NONE;
    bool ok = false;

    Crossing()
    {
        gh::test::GameDriver& d = *driver;
        if (!d.Run_Line("dice 7", 1) || !d.Run_Line("config sideA=human sideB=computer", 2) ||
            !d.Run_Line("scenario \"The Brennmark Crossroads\"", 3) || !d.Run_Line("key K", 4) ||
            !d.Run_Line("next", 5))
            return;
        CQARVDoc& doc = d.game().doc;
        const gh::Nationality side = gh::Get_Computer_Side(doc);
        doc.phasingSide = side;
        doc.pathQuality = gh::PATH_HIGH;
        // The free playing-area hexes nearest (0, 0) and (39, 96).
        auto nearest = [&](int cx, int cy) {
            std::pair<int, int> best{0, 0};
            int bestD = 1 << 30;
            for (int x = 0; x < gh::MAP_COLUMNS; ++x)
                for (int y = 0; y < gh::MAP_ROWS; ++y) {
                    const gh::HexRecord& h = doc.hex(x, y);
                    if (!h.onMap || h.units[0] != gh::NONE || h.afv != gh::NONE || h.terrain == gh::TER_WATER) continue;
                    const int dist = gh::Hex_Distance(x, y, cx, cy);
                    if (dist < bestD) { bestD = dist; best = {x, y}; }
                }
            return best;
        };
        std::tie(fromX, fromY) = nearest(0, 0);
        std::tie(toX, toY) = nearest(gh::MAP_COLUMNS - 1, gh::MAP_ROWS - 1);
        doc.hex(fromX, fromY).control = side;
        for (int i = 0; i < gh::SELECTED_UNITS; ++i) {
            doc.selUnits[i] = gh::NONE;
            doc.selUnitChosen[i] = 0;
        }
        for (int u = 0; u < gh::UNIT_RECORDS; ++u)
            if (doc.units[u].side == side && doc.units[u].onMap && doc.units[u].unitClass == gh::UNIT_SQUAD) {
                doc.units[u].moveFactorsLeft = 4.0f;
                doc.units[u].fired = 0;
                doc.selUnits[0] = uint16_t(u);
                doc.selUnitChosen[0] = 1;
                break;
            }
        for (int a = 0; a < gh::AFV_RECORDS; ++a)
            if (doc.afvs[a].side == side && doc.afvs[a].onMap && !doc.afvs[a].eliminated) {
                afv = a;
                doc.afvs[a].mpLeft = 20.0f;
                break;
            }
        ok = doc.selUnits[0] != gh::NONE;
    }

    void Select_Vehicle(bool on)
    {
        CQARVDoc& doc = driver->game().doc;
        doc.selAfv = on ? uint16_t(afv) : uint16_t(gh::NONE);
        doc.selAfvChosen = on ? 1 : 0;
        doc.selUnitChosen[0] = on ? 0 : 1;
    }
};

Crossing& The_Crossing()
{
    static Crossing crossing;
    return crossing;
}

template <bool Literal>
void BM_PathSearch_Personnel_Brennmark(benchmark::State& state)
{
    Crossing& c = The_Crossing();
    if (!c.ok) return state.SkipWithError("the crossing was not set up");
    c.Select_Vehicle(false);
    gh::Game& g = c.driver->game();
    int found = 0;
    for (auto _ : state)
        found = Literal ? gh::test::Literal_Find_Path_Personnel(g, c.fromX, c.fromY, c.toX, c.toY)
                        : gh::Find_Path_Personnel(g, c.fromX, c.fromY, c.toX, c.toY);
    state.counters["found"] = found;
}
BENCHMARK_TEMPLATE(BM_PathSearch_Personnel_Brennmark, false)->Name("BM_PathSearch_Engine_Personnel_Brennmark")->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_PathSearch_Personnel_Brennmark, true)->Name("BM_PathSearch_Literal_Personnel_Brennmark")->Unit(benchmark::kMicrosecond);

template <bool Literal>
void BM_PathSearch_Vehicle_Brennmark(benchmark::State& state)
{
    Crossing& c = The_Crossing();
    if (!c.ok || c.afv == gh::NONE) return state.SkipWithError("no vehicle of the computer's side");
    c.Select_Vehicle(true);
    gh::Game& g = c.driver->game();
    int found = 0;
    for (auto _ : state)
        found = Literal ? gh::test::Literal_Find_Path_AFV(g, c.afv, c.fromX, c.fromY, c.toX, c.toY)
                        : gh::Find_Path_AFV(g, c.afv, c.fromX, c.fromY, c.toX, c.toY);
    state.counters["found"] = found;
    c.Select_Vehicle(false);
}
BENCHMARK_TEMPLATE(BM_PathSearch_Vehicle_Brennmark, false)->Name("BM_PathSearch_Engine_Vehicle_Brennmark")->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_PathSearch_Vehicle_Brennmark, true)->Name("BM_PathSearch_Literal_Vehicle_Brennmark")->Unit(benchmark::kMicrosecond);

} // namespace
