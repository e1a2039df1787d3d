#pragma once
// The computer-step command: the player lets the computer opponent take its next step of the
// segment; when the segment's work is finished it is closed with its completion message and the
// next segment is entered. And the automatic placement command of the set-up and reinforcement
// segments.

namespace gh {

class Game;

// The computer-step button (and Space while it is shown alone).
void OnComputerSegment(Game& g);
// The automatic set-up button (and K): places the acting side's pieces in the placement
// segments, nothing in any other.
void OnAutoSetup(Game& g);

} // namespace gh
