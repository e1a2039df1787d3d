#pragma once
// What the computer opponent does next once the current input has been handled.
//
// A computer segment that closes goes on into the next segment, and a computer shot with Fire
// Interruption off goes on with the next shot half a second later. Done as calls inside calls,
// a chain of computer segments would deepen the stack without bound and freeze the window while
// it sleeps. Instead the routine that would go on leaves a continuation here and returns; the
// caller at the top (the app's timer, the replay driver, the soak, a test) runs it with
// Run_Computer_Continuation (ai/drivers/computer_pump.h). The order of every routine, die and
// message is the same as the nested calls would give.

#include <cstdint>

namespace gh {

class Game;

enum class ComputerContinuation : uint8_t {
    None,              // nothing pending: the human acts (or the computer waits for the resume)
    NextSegment,       // a computer segment closed: enter the next segment
    ResumeAfterPause,  // a computer shot without Fire Interruption: resume after the pause
};

// The pause between two computer shots when Fire Interruption is off.
inline constexpr int COMPUTER_STEP_PAUSE_MS = 500;

// Asks for what runs next. Through the hook of Game (a test may run it at once, nested, the way
// the calls inside calls would), otherwise queued for the caller at the top.
void Continue_Computer(Game& g, ComputerContinuation next);

// Takes the pending continuation and clears it.
ComputerContinuation Take_Computer_Continuation(Game& g);

} // namespace gh
