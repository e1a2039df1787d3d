// One whole player turn of the computer on "The Brennmark Crossroads": the computer plays the
// Russians (side B, the first to act each game turn) against a human who only presses the
// next-segment button, both sides set up by the Quick Setup, fog of war on, Fire Interruption
// off. The position is the end of game turn 1; a run is the computer's player turn of game turn 2
// from its Reinforcements segment to the end of its Close Combat segment, every segment of it
// (the human's Administrative, Defensive Fire and Rout steps between are his one press of the
// next-segment button each), with no pause waited for: the computer's resumes are pressed, or
// run at once, as soon as they are due. The counters give the milliseconds of each kind of
// segment in a run. Goal: the whole turn under 1 s.
//
//   build-release/bench/grimhollow_bench --benchmark_filter=ComputerTurn

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>

#include "ai/drivers/computer_pump.h"
#include "game/computer_chain.h"
#include "game/game.h"
#include "session/player_inputs.h"
#include "state/document.h"
#include "state/segment_table.h"
#include "state/side_lookups.h"
#include "support/game_driver.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr uint16_t TURN_DICE = 2412;

const char* Kind_Name(gh::Segment s)
{
    switch (gh::Segment_Kind(s).value_or(gh::SegmentKind::Setup)) {
    case gh::SegmentKind::Setup: return "Setup";
    case gh::SegmentKind::Reinforcements: return "Reinforcements";
    case gh::SegmentKind::Administrative1:
    case gh::SegmentKind::Administrative2: return "Administrative";
    case gh::SegmentKind::Fire: return "Fire";
    case gh::SegmentKind::Movement: return "Movement";
    case gh::SegmentKind::DefensiveFire: return "DefensiveFire";
    case gh::SegmentKind::AdvancingFire: return "AdvancingFire";
    case gh::SegmentKind::Rout1:
    case gh::SegmentKind::Rout2: return "Rout";
    case gh::SegmentKind::Advance: return "Advance";
    case gh::SegmentKind::CloseCombat: return "CloseCombat";
    }
    return "?";
}

// The game at the end of game turn 1 (the human's Advance segment, his Close Combat next), saved
// in the driver.
std::unique_ptr<gh::test::GameDriver> Turn_Ready(benchmark::State& state)
{
    auto d = std::make_unique<gh::test::GameDriver>();
    int line = 0;
    for (const char* l : {"dice 11", "config sideA=human sideB=computer fog=on", "scenario \"The Brennmark Crossroads\"",
                          "option fireInterruption off", "key K", "next"})
        if (!d->Run_Line(l, ++line)) {
            state.SkipWithError(("the scenario did not start: " + d->error()).c_str());
            return nullptr;
        }
    const gh::CQARVDoc& doc = d->game().doc;
    // The human's Advance segment, the last he waits in before his Close Combat ends the turn.
    for (int i = 0; i < 5000 && !(doc.turn == 0 && doc.segment == gh::SEG_ADVANCE_2 && !doc.computerToAct); ++i)
        if (!d->Run_Line(doc.computerToAct ? "computer" : "next", ++line)) {
            state.SkipWithError(("turn 1 did not end: " + d->error()).c_str());
            return nullptr;
        }
    if (doc.turn != 0 || doc.segment != gh::SEG_ADVANCE_2) {
        state.SkipWithError("the human's Advance segment of turn 1 did not come");
        return nullptr;
    }
    if (!d->Run_Line("save", ++line)) {
        state.SkipWithError("the position was not saved");
        return nullptr;
    }
    return d;
}

// The time of each kind of segment: a segment's time runs from the drawing of its header (as the
// game enters it) to the next segment's header, over the actions that play it.
struct SegmentClock {
    const gh::CQARVDoc* doc = nullptr;
    std::map<std::string, double> ms;
    std::string current = "HumanCloseCombat";
    Clock::time_point mark;

    // The human's segments between the computer's are named so (his one press of the button).
    void Enter(gh::Segment s)
    {
        Stop();
        current = std::string(gh::Computer_Acts(*doc) ? "" : "Human") + Kind_Name(s);
    }
    void Start() { mark = Clock::now(); }
    void Stop()
    {
        const Clock::time_point now = Clock::now();
        ms[current] += std::chrono::duration<double, std::milli>(now - mark).count();
        mark = now;
    }
};

// Plays the computer's player turn. False when it did not end within the cap of actions.
bool Play_Computer_Turn(gh::Game& g, SegmentClock& clock, int& actions)
{
    const gh::CQARVDoc& doc = g.doc;
    bool computerTurnBegun = false;
    for (actions = 0; actions < 20000; ++actions) {
        if (gh::Computer_Acts(doc)) computerTurnBegun = true;
        const gh::ComputerContinuation next = gh::Take_Computer_Continuation(g);
        // The human's turn to act: the computer's turn is over once it has begun and the human's
        // own player turn has come.
        if (next == gh::ComputerContinuation::None && !doc.computerToAct && computerTurnBegun &&
            !gh::Computer_Acts(doc) && doc.phasingSide == gh::Get_Human_Side(doc) &&
            (gh::Segment_Kind(doc.segment) == gh::SegmentKind::Reinforcements ||
             gh::Segment_Kind(doc.segment) == gh::SegmentKind::Administrative1))
            return true;
        clock.Start();
        if (next != gh::ComputerContinuation::None) gh::Run_Computer_Continuation(g, next);
        else if (doc.computerToAct) gh::Input_Command_Button(g, gh::CommandButton::ComputerStep);
        else gh::Input_Command_Button(g, gh::CommandButton::NextSegment);
        clock.Stop();
    }
    return false;
}

void BM_ComputerTurn_Brennmark(benchmark::State& state)
{
    auto d = Turn_Ready(state);
    if (!d) return;
    SegmentClock clock;
    int actions = 0;
    for (auto _ : state) {
        state.PauseTiming();
        d->dice().set_state(TURN_DICE);
        d->view().onSegmentHeader = nullptr;
        if (!d->Run_Line("reload", 1)) {
            state.SkipWithError(("the position did not load: " + d->error()).c_str());
            return;
        }
        clock.doc = &d->game().doc;
        clock.current = "HumanCloseCombat";
        d->view().onSegmentHeader = [&clock](gh::Segment s) { clock.Enter(s); };
        state.ResumeTiming();
        if (!Play_Computer_Turn(d->game(), clock, actions)) {
            state.SkipWithError("the computer's turn did not end");
            return;
        }
    }
    for (const auto& [kind, total] : clock.ms)
        if (kind != "HumanCloseCombat" && kind != "HumanReinforcements")  // before and after the turn
            state.counters[kind + "_ms"] = benchmark::Counter(total, benchmark::Counter::kAvgIterations);
    state.counters["actions"] = actions;
}
BENCHMARK(BM_ComputerTurn_Brennmark)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
