// One whole computer Movement segment on "The Brennmark Crossroads" after the first turn's
// set-up: every computer unit and vehicle given a destination as the orders before fire would
// (the advance destination of each unit, the goal of each vehicle), every hex hidden from the
// human so that the segment runs without a pause, and the step called until it is done.
// Goal: under 300 ms, at most 1.0 G instructions (callgrind, see counted_region.h). Most of
// what is left is the route searches of every step (about 400, counted in route_searches) and
// the line of sight that the human's own move routines trace for the fog of war after each move
// (lines new to the picture's cache in a fresh game).
//
//   build/bench/grimhollow_bench --benchmark_filter=MovementSegment

#include <benchmark/benchmark.h>

#include <memory>

#include "ai/move/afv_actions.h"
#include "ai/move/movement_groups.h"
#include "ai/move/movement_step.h"
#include "ai/move/path_search.h"
#include "ai/shared/order_codes.h"
#include "game/step_result.h"
#include "state/document.h"
#include "state/side_lookups.h"
#include "support/game_driver.h"
#include "counted_region.h"

namespace {

std::unique_ptr<gh::test::GameDriver> Segment_Ready(benchmark::State& state)
{
    auto d = std::make_unique<gh::test::GameDriver>();
    if (!d->Run_Line("dice 11", 1) || !d->Run_Line("config sideA=human sideB=computer", 2) ||
        !d->Run_Line("scenario \"The Brennmark Crossroads\"", 3) || !d->Run_Line("key K", 4) || !d->Run_Line("next", 5)) {
        state.SkipWithError("the scenario did not start");
        return nullptr;
    }
    gh::Game& g = d->game();
    gh::CQARVDoc& doc = g.doc;
    const gh::Nationality computer = gh::Get_Computer_Side(doc);
    // The computer moves and the human watches: the human's side is the one that may fire at
    // the movers (the computer's own Defensive First Fire stays out of it).
    doc.phasingSide = computer;
    doc.otherSide = gh::Get_Human_Side(doc);
    doc.segment = gh::SEG_MOVEMENT_1;
    doc.postureB = gh::POSTURE_ADVANCE;
    doc.postureA = gh::POSTURE_ADVANCE;
    for (int x = 0; x < gh::MAP_COLUMNS; ++x)
        for (int y = 0; y < gh::MAP_ROWS; ++y) doc.hex(x, y).fowState = gh::HEX_HIDDEN;
    for (gh::UnitRecord& u : doc.units) {
        if (u.id == gh::NONE || u.side != computer || !u.onMap) continue;
        u.aiOrder = gh::ORDER_MOVE;
        u.aiPlanned = 0;
        u.aiProcessed = 0;
        gh::Computer_Pick_Advance_Destination(g, u.id);
    }
    for (gh::AfvRecord& a : doc.afvs) {
        if (a.id == gh::NONE || a.side != computer || !a.onMap) continue;
        a.aiPlanned = 0;
        a.aiMoveFlag = 0;
        gh::Computer_AFV_Pick_Goal(g, a.id);
    }
    return d;
}

void BM_MovementSegment_Computer_Brennmark(benchmark::State& state)
{
    int steps = 0;
    int64_t searches = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto d = Segment_Ready(state);
        if (!d) return;
        const int64_t searchesBefore = gh::Route_Searches_Run();
        state.ResumeTiming();
        steps = 0;
        int result = gh::STEP_AGAIN;
        {
            const gh::bench::CountedRegion counted;
            while (result != gh::STEP_DONE && steps < 20000) {
                result = gh::Computer_Movement_Step(d->game());
                ++steps;
            }
        }
        state.PauseTiming();
        searches = gh::Route_Searches_Run() - searchesBefore;
        d.reset();
        state.ResumeTiming();
    }
    state.counters["steps"] = steps;
    state.counters["route_searches"] = double(searches);
}
BENCHMARK(BM_MovementSegment_Computer_Brennmark)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
