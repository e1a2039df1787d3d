/*
 * Dispatches the computer's continuations. Each one is sent either to the next-segment command or
 * to the resume of the paused segment. Pump_Computer runs them in a loop capped by maxSteps and
 * can press resume itself, while Run_Computer_Chain_Nested runs one at once where it is asked for.
 */
#include "ai/drivers/computer_pump.h"

#include "ai/drivers/segment_drivers.h"
#include "game/game.h"
#include "rules/turn/segment_sequence.h"
#include "state/document.h"

namespace gh {

void Run_Computer_Continuation(Game& g, ComputerContinuation next)
{
    switch (next) {
    case ComputerContinuation::None: break;
    case ComputerContinuation::NextSegment: OnNextSegment(g); break;
    case ComputerContinuation::ResumeAfterPause: OnComputerSegment(g); break;
    }
}

PumpResult Pump_Computer(Game& g, int maxSteps, bool pressResume, bool (*afterStep)(Game&, void*), void* context)
{
    PumpResult result;
    // With none pending, the pump stops as finished unless pressResume is set, a computer still
    // has to act and the game is running. In that case it presses resume itself.
    while (result.steps < maxSteps) {
        ComputerContinuation next = Take_Computer_Continuation(g);
        if (next == ComputerContinuation::None) {
            if (!pressResume || g.doc.computerToAct == 0 || !g.ui.gameRunning) {
                result.finished = true;
                return result;
            }
            next = ComputerContinuation::ResumeAfterPause;
        } else if (next == ComputerContinuation::ResumeAfterPause) {
            // Only a queued resume announces the pause. A resume pressed by the pump itself runs
            // at once.
            g.view.Pause(COMPUTER_STEP_PAUSE_MS);
        }
        Run_Computer_Continuation(g, next);
        ++result.steps;
        // A false answer from afterStep stops the pump and counts it as finished.
        if (afterStep && !afterStep(g, context)) {
            result.finished = true;
            return result;
        }
    }
    // This is reached only at the cap. The pump counts as finished only if nothing is pending and,
    // when it presses resume, no computer waits to act.
    result.finished = g.ui.pendingContinuation == ComputerContinuation::None &&
                      (!pressResume || g.doc.computerToAct == 0);
    return result;
}

void Run_Computer_Chain_Nested(Game& g, ComputerContinuation next)
{
    if (next == ComputerContinuation::ResumeAfterPause) g.view.Pause(COMPUTER_STEP_PAUSE_MS);
    Run_Computer_Continuation(g, next);
}

} // namespace gh
