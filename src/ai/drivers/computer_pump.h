#pragma once
// Runs what the computer opponent left to do next (game/computer_chain.h).
//
// The app runs one continuation per timer tick, so that the window repaints between computer
// steps: the next segment at once, a resume after a shot when its half-second pause is over.
// The replay driver, the soak and the tests pump them headlessly, without waiting.

#include "game/computer_chain.h"

namespace gh {

class Game;

// Runs one continuation: the next-segment command, or the resume of the paused segment.
void Run_Computer_Continuation(Game& g, ComputerContinuation next);

struct PumpResult {
    int steps = 0;          // continuations run (and resumes pressed)
    bool finished = false;  // false: the cap was reached with the computer still playing
};

// Runs the pending continuations one after the other, each resume after a pause announced to
// the view (view.Pause, which a headless view does not wait for), until none is left or
// maxSteps have run. With pressResume the resume button is pressed too whenever the computer
// waits for it, so that the pump stops only where the human must act. afterStep, when given,
// runs after every step (the soak checks the game's invariants there); a non-empty answer
// stops the pump.
PumpResult Pump_Computer(Game& g, int maxSteps, bool pressResume, bool (*afterStep)(Game&, void*) = nullptr,
                         void* context = nullptr);

// The nested form of the chain, as calls inside calls: each continuation runs at once where it
// is asked for (game/computer_hooks.h). The tests compare it with the pump.
void Run_Computer_Chain_Nested(Game& g, ComputerContinuation next);

} // namespace gh
