#pragma once
// The computer's open-topped vehicles open their hatches: each one as it acts in its Movement
// segment (the change logged as a human's would be), and all of them at the start of its
// Advance segment (silently). A vehicle of the computer's acting side that is able, open-topped,
// buttoned up and has not changed its crew state this segment becomes crew exposed; any other is
// left alone. Closed-topped vehicles are never exposed by the computer.

namespace gh {

class Game;

// The rules' Computer_AFV_Becomes_Crew_Exposed (game/awaited_rules.h) reaches this through the
// computer's hooks: the vehicle that just acted in a Movement segment. The map is redrawn
// whatever the answer.
void Computer_AFV_Crew_Exposed_When_Moving(Game& g, int afv);

// The Advance segment's exposure of every computer vehicle, then one redraw.
void Computer_AFVs_Crew_Exposed_Advance(Game& g);

} // namespace gh
