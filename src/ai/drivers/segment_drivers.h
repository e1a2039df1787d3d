#pragma once
// The computer opponent's driver of each segment and the resume of a paused segment.
//
// The segment sequence calls a segment's driver once it has entered the segment. A driver runs
// the work a game against the computer needs whichever side acts (order resets, the human's
// command check), and, when the computer acts, its planning and its steps. A step acts once and
// returns its code (game/step_result.h); when the last step reports that nothing is left the
// segment is closed with its completion message and the next segment is asked for
// (game/computer_chain.h). A step that paused is resumed by OnComputerSegment.
//
// Every driver is one row of the table in segment_drivers.cpp; the named entry points below are
// one line each.

namespace gh {

class Game;

void Computer_Setup_Segment(Game& g);
void Computer_Reinforcements_Segment(Game& g);
void Computer_Rally_Step(Game& g);
void Computer_Administrative_Segment(Game& g);
void Computer_Fire_Segment(Game& g);
void Computer_Movement_Segment(Game& g);
void Computer_Defensive_Fire_Segment(Game& g);
void Computer_Advancing_Fire_Segment(Game& g);
void Computer_Rout_Segment(Game& g);
void Computer_Advance_Segment(Game& g);
void Computer_Close_Combat_Segment(Game& g);

// The resume button (and Space while it shows alone): the action log emptied, the button
// hidden, the next step of the current segment, and the segment closed when it is done.
void OnComputerSegment(Game& g);

} // namespace gh
