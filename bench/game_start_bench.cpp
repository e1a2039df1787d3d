// The game start on "The Brennmark Crossroads" (the whole map): a new game in the engine (the
// scenario load, the line-of-sight image and the hex mask, fog of war), a second new game in
// the same game (the image is painted again for the new map), and the first fog-of-war
// recompute once the first turn's forces stand on the map.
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

void BM_GameStart_NewGame_Brennmark(benchmark::State& state)
{
    gh::test::Game_Sprite_Sheet();  // decoded once per process, as the app does
    for (auto _ : state) {
        state.PauseTiming();
        auto f = std::make_unique<gh::test::GameFixture>();
        state.ResumeTiming();
        if (!Start(*f, state)) return;
        state.PauseTiming();
        f.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GameStart_NewGame_Brennmark)->Unit(benchmark::kMillisecond);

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
        f->doc.segment = gh::SEG_FIRE_1;
        f->doc.phasingSide = f->doc.scenario.sideB;
        f->doc.otherSide = f->doc.scenario.sideA;
        state.ResumeTiming();
        gh::Update_FOW(f->game);
        state.PauseTiming();
        f.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GameStart_FirstFogOfWar_BrennmarkDeployed)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
