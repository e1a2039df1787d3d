#pragma once
// The computer-step command: the player lets the computer opponent take its next step of the
// segment; when the segment's work is finished it is closed with its completion message and the
// next segment is entered.

namespace gh {

class Game;

// The computer-step button (and Space while it is shown alone).
void OnComputerSegment(Game& g);

} // namespace gh
