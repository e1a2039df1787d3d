#pragma once
// How a computer-played segment ends: the buttons put back for the human, the screen brought up
// to date, the segment's completion message, and the next segment asked for.

namespace gh {

class Game;

enum class Closing {
    RedrawOnly,         // the first Administrative step: its message comes from the segment itself
    MessageOnly,        // set-up and reinforcements: the message and on, nothing redrawn
    RedrawThenMessage,  // the second Administrative step: a selection redraw, the message and on
    Standard,           // the buttons reset, a selection redraw, the message and on
    CloseCombat,        // as Standard with a full refresh, then the end of the player turn
};

// The selected hex selected again, the unit panel and the map redrawn, then the selection
// cleared (the area display off).
void Selection_Redraw(Game& g);
// A selection redraw, then the header, map, buttons, action selection and fog of war.
void Full_Refresh(Game& g);

// Closes the current segment with its completion text (nullptr: none) and, but for
// RedrawOnly, asks for the next segment.
void Close_Computer_Segment(Game& g, Closing closing, const char* completed);

} // namespace gh
