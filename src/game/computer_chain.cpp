/*
 * Runs the computer's next step through Game's hook when set, else parks it in
 * ui.pendingContinuation.
 */
#include "game/computer_chain.h"

#include "game/game.h"

namespace gh {

void Continue_Computer(Game& g, ComputerContinuation next)
{
    if (g.computer.continueWith) {
        g.computer.continueWith(g, next);
        return;
    }
    g.ui.pendingContinuation = next;
}

ComputerContinuation Take_Computer_Continuation(Game& g)
{
    const ComputerContinuation next = g.ui.pendingContinuation;
    // Clearing it makes a second take return None, so each continuation is taken once.
    g.ui.pendingContinuation = ComputerContinuation::None;
    return next;
}

} // namespace gh
