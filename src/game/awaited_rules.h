#pragma once
// Routines of the computer opponent, still to be built, that the rules call. Each is an empty
// stub under its rule's name; the computer opponent replaces the body and moves it home.

namespace gh {

class Game;

// --- the computer opponent

// A computer-played defender's Defensive First Fire at the piece that just acted in (x, y) at
// the given movement cost; nothing for a human defender. Built: it runs the computer opponent's
// reaction through Game.computer (ai/fire/defensive_first_fire.h).
void Computer_Defensive_First_Fire(Game& g, int x, int y, float cost = 0.0f);
// A computer-played open-topped vehicle that moved opens its hatches (the computer's hook,
// ai/move/crew_exposure).
void Computer_AFV_Becomes_Crew_Exposed(Game& g, int afv);
// The first able computer firer interdicts the routers that entered (x, y) (the computer's
// hook, ai/fire/interdiction).
void Computer_Interrupt_Move(Game& g, int x, int y);


} // namespace gh
