// One whole player turn of the computer in each scenario, from the one-board maps to the twelve
// boards of "The Brennmark Crossroads": the computer plays side B against a human who only
// presses the next-segment button, both sides set up by the Quick Setup, fog of war on, Fire
// Interruption off. The position is the human's first Advance segment (on Brennmark, where the
// Russians of side B act first each game turn, the end of game turn 1); a run is the computer's
// next player turn from its Reinforcements segment to the end of its Close Combat segment, every
// segment of it (the human's Administrative, Defensive Fire and Rout steps between are his one
// press of the next-segment button each), with no pause waited for: the computer's resumes are
// pressed, or run at once, as soon as they are due. The counters give the milliseconds of each
// kind of segment in a run and the pieces on the map (units and vehicles; the computer's and
// both sides'), so that the cost per piece can be compared from one map to the next.
// Goal on Brennmark: the whole turn under 1 s, at most 1.5 G instructions (callgrind, see
// counted_region.h).
//
//   build-release/bench/grimhollow_bench --benchmark_filter=ComputerTurn
//   valgrind --tool=callgrind --instr-atstart=no build-release/bench/grimhollow_bench --benchmark_filter=ComputerTurn_Brennmark

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "ai/drivers/computer_pump.h"
#include "game/computer_chain.h"
#include "game/game.h"
#include "session/player_inputs.h"
#include "state/document.h"
#include "state/segment_table.h"
#include "state/side_lookups.h"
#include "support/game_driver.h"
#include "counted_region.h"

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

// The human's own Advance segment, the last he waits in before his Close Combat ends his player
// turn and the computer's begins.
bool Human_Advance(const gh::CQARVDoc& doc)
{
    return gh::Segment_Kind(doc.segment) == gh::SegmentKind::Advance && doc.phasingSide == gh::Get_Human_Side(doc) &&
           !doc.computerToAct;
}

// The game at the human's first Advance segment, saved in the driver.
std::unique_ptr<gh::test::GameDriver> Turn_Ready(benchmark::State& state, const std::string& scenario)
{
    auto d = std::make_unique<gh::test::GameDriver>();
    int line = 0;
    const std::string open = "scenario \"" + scenario + "\"";
    for (const char* l : {"dice 11", "config sideA=human sideB=computer fog=on", open.c_str(),
                          "option fireInterruption off", "key K", "next"})
        if (!d->Run_Line(l, ++line)) {
            state.SkipWithError(("the scenario did not start: " + d->error()).c_str());
            return nullptr;
        }
    const gh::CQARVDoc& doc = d->game().doc;
    for (int i = 0; i < 5000 && !Human_Advance(doc); ++i)
        if (!d->Run_Line(doc.computerToAct ? "computer" : "next", ++line)) {
            state.SkipWithError(("the human's Advance segment did not come: " + d->error()).c_str());
            return nullptr;
        }
    if (!Human_Advance(doc)) {
        state.SkipWithError("the human's Advance segment did not come");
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

// The pieces on the map (units and vehicles) of one side, or of both with side NONE.
int Pieces_On_Map(const gh::CQARVDoc& doc, gh::Nationality side)
{
    int pieces = 0;
    for (const gh::UnitRecord& u : doc.units)
        pieces += u.id != gh::NONE && u.onMap && !u.eliminated && !u.exitedMap && (side == gh::NONE || u.side == side);
    for (const gh::AfvRecord& a : doc.afvs)
        pieces += a.id != gh::NONE && a.onMap && !a.eliminated && !a.exitedMap && (side == gh::NONE || a.side == side);
    return pieces;
}

void BM_ComputerTurn(benchmark::State& state, const std::string& scenario)
{
    auto d = Turn_Ready(state, scenario);
    if (!d) return;
    state.counters["computer_pieces"] = Pieces_On_Map(d->game().doc, gh::Get_Computer_Side(d->game().doc));
    state.counters["pieces"] = Pieces_On_Map(d->game().doc, gh::NONE);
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
        bool ended = false;
        {
            const gh::bench::CountedRegion counted;
            ended = Play_Computer_Turn(d->game(), clock, actions);
        }
        if (!ended) {
            state.SkipWithError("the computer's turn did not end");
            return;
        }
    }
    for (const auto& [kind, total] : clock.ms)
        if (kind != "HumanCloseCombat" && kind != "HumanReinforcements")  // before and after the turn
            state.counters[kind + "_ms"] = benchmark::Counter(total, benchmark::Counter::kAvgIterations);
    state.counters["actions"] = actions;
}
// One benchmark per scenario, the twelve-board map first (its name is the one the goal and the
// figures of docs/DEVELOPMENT.md use).
const bool SCENARIOS_REGISTERED = [] {
    const std::pair<const char*, const char*> scenarios[] = {
        {"BM_ComputerTurn_Brennmark", "The Brennmark Crossroads"},
        {"BM_ComputerTurn_HollinCross", "First Light at Hollin Cross"},
        {"BM_ComputerTurn_Vessna", "Ice on the Vessna"},
        {"BM_ComputerTurn_Hohenkamm", "The Hohenkamm Crags"},
        {"BM_ComputerTurn_Beauclerc", "The Lanes of Beauclerc"},
    };
    for (const auto& [name, scenario] : scenarios)
        benchmark::RegisterBenchmark(name, BM_ComputerTurn, std::string(scenario))
            ->Unit(benchmark::kMillisecond)
            ->Iterations(5);
    return true;
}();

} // namespace
