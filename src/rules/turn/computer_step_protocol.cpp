#include "rules/turn/computer_step_protocol.h"

#include "game/computer_chain.h"
#include "game/game.h"
#include "game/step_result.h"
#include "state/document.h"

namespace gh {

int Computer_Wait_For_Resume(Game& g)
{
    g.doc.computerToAct = 1;
    Refresh_Command_Buttons(g);
    return STEP_PAUSED;
}

bool Computer_Chain_Running(const Game& g)
{
    return g.ui.pendingContinuation != ComputerContinuation::None || g.doc.computerToAct != 0;
}

int Computer_Fire_Step_Pause(Game& g)
{
    if (g.ui.optFireInterruption) return Computer_Wait_For_Resume(g);
    // The computer still has work in the segment: a game saved during the pause shows the
    // resume button when it is loaded again.
    g.view.Hide_Computer_Step_Button();
    g.doc.computerToAct = 1;
    Continue_Computer(g, ComputerContinuation::ResumeAfterPause);
    return STEP_PAUSED;
}

int Computer_Move_Step_Pause(Game& g, int x, int y)
{
    const HexVisibility seen = g.doc.hex(x, y).fowState;
    if (seen == HEX_SEEN) return Computer_Wait_For_Resume(g);
    if (seen == HEX_HIDDEN) {
        g.view.Hide_Computer_Step_Button();
        g.view.Hide_Next_Segment_Button();
        return STEP_AGAIN;
    }
    return 0;
}

} // namespace gh
