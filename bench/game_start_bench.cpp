// The game start on "The Brennmark Crossroads" (the whole map): the first new game in the
// engine of a fresh process (the scenario load, the line-of-sight image and the hex mask, fog of
// war), later new games, a second new game in the same game (the image is painted again for the
// new map), the first fog-of-war recompute once the first turn's forces stand on the map, and
// the yardstick: the row-by-row picture build of the game's first version on the same map.
// The first new game is worth a quarter of the yardstick at most.
//
//   build/bench/grimhollow_bench --benchmark_filter=GameStart

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "board/fog_of_war.h"
#include "game/game.h"
#include "session/first_turn_deployment.h"
#include "session/game_start.h"
#include "state/document.h"
#include "support/game_fixture.h"
#include "support/los_fixture.h"
#include "counted_region.h"
#include "row_by_row_los_paint.h"
#include "support/build_paths.h"

namespace {

const std::string kBrennmark = std::string(GRIMHOLLOW_RUNTIME_DIR) + "/Scenarios/The Brennmark Crossroads.scn";

bool Start(gh::test::GameFixture& f, benchmark::State& state)
{
    gh::PlayerConfiguration fogOn;
    fogOn.fogOfWar = gh::FOW_ON;
    f.view.configurationAnswers.push_back(fogOn);
    if (gh::Start_New_Game(f.game, kBrennmark, gh::test::Game_Sprite_Sheet()) == gh::SessionStart::Started) return true;
    state.SkipWithError(("the scenario did not start: " + kBrennmark).c_str());
    return false;
}

// Runs first of this file's benchmarks: the process has built no picture yet.
void BM_GameStart_FirstNewGame_Brennmark(benchmark::State& state)
{
    gh::test::Game_Sprite_Sheet();  // decoded at start-up, as the app does
    for (auto _ : state) {
        state.PauseTiming();
        auto f = std::make_unique<gh::test::GameFixture>();
        state.ResumeTiming();
        if (!Start(*f, state)) return;
    }
}
BENCHMARK(BM_GameStart_FirstNewGame_Brennmark)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_GameStart_RowByRowPaint_Brennmark(benchmark::State& state)
{
    gh::test::GameFixture f;
    if (!Start(f, state)) return;
    for (auto _ : state) benchmark::DoNotOptimize(gh::bench::Row_By_Row_Los_Paint(f.doc, gh::test::Game_Sprite_Sheet()));
}
BENCHMARK(BM_GameStart_RowByRowPaint_Brennmark)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_GameStart_NewGame_Brennmark(benchmark::State& state)
{
    gh::test::Game_Sprite_Sheet();  // decoded once per process, as the app does
    for (auto _ : state) {
        state.PauseTiming();
        auto f = std::make_unique<gh::test::GameFixture>();
        state.ResumeTiming();
        {
            const gh::bench::CountedRegion counted;
            if (!Start(*f, state)) return;
        }
        state.PauseTiming();
        f.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GameStart_NewGame_Brennmark)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_GameStart_SecondNewGame_Brennmark(benchmark::State& state)
{
    gh::test::GameFixture f;
    if (!Start(f, state)) return;
    for (auto _ : state) {
        state.PauseTiming();
        f.view.calls.clear();
        state.ResumeTiming();
        if (!Start(f, state)) return;
    }
}
BENCHMARK(BM_GameStart_SecondNewGame_Brennmark)->Unit(benchmark::kMillisecond);

void BM_GameStart_FirstFogOfWar_BrennmarkDeployed(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto f = std::make_unique<gh::test::GameFixture>();
        if (!Start(*f, state)) return;
        gh::Deploy_First_Turn_Forces(f->doc);
        // Each side holds the hexes its forces stand in, as placing them gives it.
        for (int x = 0; x < gh::MAP_COLUMNS; ++x)
            for (int y = 0; y < gh::MAP_ROWS; ++y) {
                gh::HexRecord& hex = f->doc.hex(x, y);
                if (hex.units[0] != gh::NONE) hex.control = f->doc.units[hex.units[0]].side;
                else if (hex.afv != gh::NONE) hex.control = f->doc.afvs[hex.afv].side;
            }
        f->doc.segment = gh::SEG_FIRE_1;
        f->doc.phasingSide = f->doc.scenario.sideB;
        f->doc.otherSide = f->doc.scenario.sideA;
        state.ResumeTiming();
        gh::Update_FOW(f->game);
        state.PauseTiming();
        state.counters["lineTests"] = f->game.ui.losCheckCount;
        state.counters["linesAhead"] = double(f->game.los.linesKeptFromWorkers);
        f.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GameStart_FirstFogOfWar_BrennmarkDeployed)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
