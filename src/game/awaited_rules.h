#pragma once
// Routines of the computer opponent, still to be built, that the rules call. Each is an empty
// stub under its rule's name; the computer opponent replaces the body and moves it home.

namespace gh {

class Game;

// --- the computer opponent

// The computer's set-up driver: places side A's forces when the computer plays side A.
void Computer_Setup_Segment(Game& g);
// A computer-played defender's Defensive First Fire at the piece that just acted in (x, y) at
// the given movement cost; nothing for a human defender.
void Computer_Defensive_First_Fire(Game& g, int x, int y, float cost = 0.0f);
// A computer-played open-topped vehicle that moved opens its hatches.
void Computer_AFV_Becomes_Crew_Exposed(Game& g, int afv);
// The first able computer firer attacks the routers that entered (x, y).
void Computer_Interrupt_Move(Game& g, int x, int y);

// Steps of a computer-played segment, resumed by the computer-step command. Each acts once and
// returns STEP_DONE, STEP_PAUSED or (movement only) STEP_AGAIN (game/step_result.h).
int Computer_Execute_Fire(Game& g);
int Computer_Crews_Man_Guns(Game& g);
int Computer_Units_Take_SW(Game& g);
int Computer_Movement_Step(Game& g);
int Computer_Execute_Defensive_Fire(Game& g);
int Computer_Execute_Advancing_Fire(Game& g);
int Computer_Rout_Moves(Game& g);
int Computer_Advance_Moves(Game& g);
// Empties the unit, weapon and gun selection lists with their chosen flags and the vehicle.
void Clear_Selection_Lists(Game& g);

} // namespace gh
