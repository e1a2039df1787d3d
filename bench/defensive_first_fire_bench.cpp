// The computer's reaction to one human move step in "The Brennmark Crossroads": the computer
// defends (side B), both sides deployed by the Quick Setup, the human's Movement segment; a
// squad of the human has just entered a hex in sight of the defenders, and the computer plans
// Defensive First Fire against it and fires (Computer_Defensive_First_Fire, as the human's move
// calls it). Each run starts from the same saved position, with no line of sight known yet or
// with the lines an earlier reaction traced. Goal: under 20 ms, so that a move never waits.
//
//   build/bench/grimhollow_bench --benchmark_filter=DefensiveFirstFire

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "ai/shared/los_cache.h"
#include "board/hex_geometry.h"
#include "board/los_image.h"
#include "game/awaited_rules.h"
#include "game/game.h"
#include "state/document.h"
#include "state/side_lookups.h"
#include "support/game_driver.h"

namespace {

using gh::CQARVDoc;

struct MoveStep {
    std::unique_ptr<gh::test::GameDriver> driver = std::make_unique<gh::test::GameDriver>();
    int x = gh::NONE, y = gh::NONE, mover = gh::NONE;
    bool ok = false;

    MoveStep()
    {
        gh::test::GameDriver& d = *driver;
        int line = 0;
        for (const char* l : {"dice 7", "config sideA=human sideB=computer fog=off", "scenario \"The Brennmark Crossroads\"",
                              "option fireInterruption off", "key K", "next"})
            if (!d.Run_Line(l, ++line)) return;
        // On to the human's Movement segment: the computer's segments run by themselves once the
        // computer-step button is pressed ("pump"), the human's own are passed.
        for (int i = 0; i < 40 && !Human_Moves(); ++i) {
            if (!d.Run_Line("pump", ++line)) return;
            if (Human_Moves()) break;
            if (!d.Run_Line("next", ++line)) return;
        }
        if (!Human_Moves()) return;
        CQARVDoc& doc = d.game().doc;
        const gh::Nationality human = gh::Get_Human_Side(doc);
        const gh::Nationality computer = gh::Get_Computer_Side(doc);
        // The human squad nearest to any computer unit steps into its neighbour nearest to it.
        int best = 1 << 30;
        for (const gh::UnitRecord& u : doc.units) {
            if (u.side != human || !u.onMap || u.eliminated || u.unitClass != gh::UNIT_SQUAD) continue;
            for (const gh::UnitRecord& c : doc.units) {
                if (c.side != computer || !c.onMap || c.eliminated) continue;
                const int dist = gh::Hex_Distance(u.hexX, u.hexY, c.hexX, c.hexY);
                if (dist < best && dist > 1) {
                    best = dist;
                    mover = u.id;
                    x = u.hexX;
                    y = u.hexY;
                }
            }
        }
        if (mover == gh::NONE) return;
        gh::UnitRecord& u = doc.units[mover];
        u.moved = 1;
        u.movedIntoHex = 1;
        u.moveFireFactor = 1.0f;
        d.game().ui.selectedHex = {x, y};
        ok = d.Run_Line("save", ++line);
    }

    bool Human_Moves()
    {
        const CQARVDoc& doc = driver->game().doc;
        return (doc.segment == gh::SEG_MOVEMENT_1 || doc.segment == gh::SEG_MOVEMENT_2) &&
               doc.phasingSide == gh::Get_Human_Side(doc);
    }
};

// One reaction, from the saved position reloaded before each run. `linesKnown`: the line-of-sight
// answers that an earlier reaction traced are kept (as they are in play, where the computer has
// planned fire before the human moves), else every line is traced afresh. In play the game that
// kept those answers also keeps its line-of-sight image, which knows the lines its traces met;
// the reload paints a new image, so the image the earlier reaction left is put back with them.
void React(benchmark::State& state, bool linesKnown)
{
    MoveStep step;
    if (!step.ok) {
        state.SkipWithError("could not reach the human's Movement segment");
        return;
    }
    int line = 1000;
    std::shared_ptr<void> lines;
    gh::LosImage image;
    if (linesKnown) {
        step.driver->Run_Line("reload", ++line);
        gh::Game& g = step.driver->game();
        g.ui.selectedHex = {step.x, step.y};
        gh::Computer_Defensive_First_Fire(g, step.x, step.y, 1.0f);
        lines = g.losAnswerCache;
        image = g.los;
    }
    for (auto _ : state) {
        state.PauseTiming();
        step.driver->Run_Line("reload", ++line);
        gh::Game& g = step.driver->game();
        g.ui.selectedHex = {step.x, step.y};
        if (linesKnown) {
            g.losAnswerCache = lines;
            g.los = image;
        }
        state.ResumeTiming();
        const int64_t misses = gh::Los_Answer_Cache(g).misses, hits = gh::Los_Answer_Cache(g).hits;
        const int64_t summarised = g.los.linesSummarised;
        gh::Computer_Defensive_First_Fire(g, step.x, step.y, 1.0f);
        state.counters["traces"] = double(gh::Los_Answer_Cache(g).misses - misses);
        state.counters["answers_kept"] = double(gh::Los_Answer_Cache(g).hits - hits);
        state.counters["lines_new"] = double(g.los.linesSummarised - summarised);
    }
}

void BM_DefensiveFirstFire_OneMoveStep(benchmark::State& state) { React(state, false); }
void BM_DefensiveFirstFire_OneMoveStep_LinesKnown(benchmark::State& state) { React(state, true); }
BENCHMARK(BM_DefensiveFirstFire_OneMoveStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DefensiveFirstFire_OneMoveStep_LinesKnown)->Unit(benchmark::kMillisecond);

} // namespace
