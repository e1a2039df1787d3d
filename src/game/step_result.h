#pragma once
// Results of a step of a computer-played segment. A step acts once and returns, so that the
// app can repaint and the player can follow; the caller (a loop, or the computer-step command
// resumed by the app's timer) calls again until the segment's work is done.

namespace gh {

inline constexpr int STEP_DONE = 1;    // the segment's work is finished
inline constexpr int STEP_PAUSED = 2;  // acted where the human sees; waits for the step button
inline constexpr int STEP_AGAIN = 3;   // acted out of the human's sight; call again at once

} // namespace gh
