// The computer opponent's pace on screen. A computer segment that closes or a computer shot
// without Fire Interruption leaves a continuation in the game (game/computer_chain.h); the view
// runs it from its own timer: the next segment at once, the next shot half a second after the
// last. Between two steps the window repaints and takes input, so the player sees every step,
// and Game > Exit, Ctrl+S and the close box keep working while the computer plays. The
// player's clicks and keys other than the resume are ignored meanwhile (never queued).

#include "view/qarv_view.h"

#include "ai/drivers/computer_pump.h"
#include "game/computer_chain.h"
#include "rules/turn/computer_step_protocol.h"
#include "view/action_timing.h"

namespace gh {

void CQARVView::Schedule_Computer_Step()
{
    if (!game_ || computerStepRunning_ || computerTimer_.isActive()) return;
    const ComputerContinuation next = game_->ui.pendingContinuation;
    if (next == ComputerContinuation::None) return;
    Apply_Command_Panel();   // neither button is up while the computer goes on by itself
    if (ActionTiming* timing = ActionTiming::Active()) timing->Start_Wait(ActionPart::ComputerWait);
    // To the millisecond: a coarse timer may end the half second between two shots a twentieth
    // early or late.
    computerTimer_.start(next == ComputerContinuation::ResumeAfterPause ? COMPUTER_STEP_PAUSE_MS : 0,
                         Qt::PreciseTimer, this);
}

void CQARVView::Run_Computer_Step()
{
    computerTimer_.stop();
    if (ActionTiming* timing = ActionTiming::Active()) timing->Stop_Wait();
    // A modal window of the step itself runs its own event loop: the next step waits for it.
    if (computerStepRunning_) return;
    computerStepRunning_ = true;
    {
        const ActionTiming::Span engine(ActionPart::Engine);
        Run_Computer_Continuation(*game_, Take_Computer_Continuation(*game_));
    }
    computerStepRunning_ = false;
    Apply_Command_Panel();
    Repaint_Own_Region();
    OnSetCursor();
    Schedule_Computer_Step();
}

bool CQARVView::Computer_Playing() const { return game_ && Computer_Chain_Running(*game_); }

} // namespace gh
