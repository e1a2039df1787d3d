#pragma once
// The segment sequence: the next-segment command moves the game from one segment to the next.
// It first looks whether the scenario is over; if not it writes the new segment state (current
// and next code, acting and other side), runs the segment's entry routine, refreshes the screen
// and hands the segment to the computer opponent's driver, which plays it when the acting side
// is computer-played and then enters the next segment itself. A Reinforcements segment in which
// the side about to act has nothing to place is passed through in the same call.

namespace gh {

class Game;

// The next-segment command (the next-segment button, Space, and the end of every segment the
// computer plays).
void OnNextSegment(Game& g);

// The scenario is over: a side has no unit or vehicle left (when the scenario asks for it),
// the turns have run out, or the last-turn rule or the variable end has ended it.
bool Scenario_Is_Over(const Game& g);

// 1 when side B (side A) has a unit or vehicle to bring in by this turn that the player about
// to act may place, else 0.
int Side_B_Has_Reinforcements(const Game& g);
int Side_A_Has_Reinforcements(const Game& g);

} // namespace gh
