#pragma once
// Routines of subsystems still to be built that the game start, the selection, the unit tree and
// the keyboard call. Each is an empty stub under its rule's name; the subsystem that owns it
// replaces the body and moves it home.

#include <cstdint>
#include <string>
#include <vector>

#include "state/codes.h"
#include "state/counter_codes.h"

namespace gh {

class Game;
class CQARVDoc;

// --- set-up, placement and the segment checks (turn sequence)

// The segment's check of the pieces the player selected in the unit tree (the item codes of the
// selected lines, in tree order): it turns them into the chosen pieces of the next action.
void Validate_Selection(Game& g, const std::vector<int32_t>& selectedCodes);
// The transfer and exchange of support weapons between the units of the selected hex.
void Transfer_Exchange_Weapons(Game& g);

// --- movement, rout and advance

// The legal-area builders: each marks, for the given acting side, the hexes the chosen pieces of
// the selection may enter (the area marks of the hex work records); Mark_Adjacent_Hexes marks
// the hexes next to the selected hex.
void Mark_Move_Area(Game& g, Nationality side);
void Mark_Move_Area_With_Leader(Game& g, Nationality side);
void Mark_Run_Area(Game& g, Nationality side);
void Mark_Run_Area_With_Leader(Game& g, Nationality side);
void Build_Advance_Area(Game& g, Nationality side);
void Build_Rout_Area(Game& g, Nationality side);
void Build_AFV_Move_Area(Game& g, Nationality side);
void Mark_Adjacent_Hexes(Game& g, Nationality side);
// Recomputes the rout marks of the Rout Tool overlay in a rout segment.
void Mark_Rout_Obligations(Game& g);
// Releases the leader links of the units that have not moved.
void Release_Unmoved_Leader_Links(Game& g);
// The turret turns of the selected vehicle (the E and Q buttons), one hexside each way.
void Rotate_Turret_Key_E(Game& g);
void Rotate_Turret_Key_Q(Game& g);

// --- infantry fire and morale, and the turn rules, that close combat and artillery call

// On a close-combat roll of 2 a new leader may join the unit's side in the hex.
void Leader_Creation_Roll_Close_Combat(Game& g, int unit, int inMelee, int x, int y);

// The computer defender may fire at the pieces that just moved into or acted in hex (x, y).
void Computer_Defensive_First_Fire(Game& g, int x, int y);

// --- the routines a right click on the map calls (session/right_click.h). A fire routine takes the
// firer's hex (sx, sy) and the target hex (tx, ty); a leading `button` is the answer of the fire
// choice dialog as the dispatch passes it (a button id of rules/fire/fire_choice.h, or 1 for smoke and
// 0 for white phosphorus where a mortar or gun fires them). The movement, rout and advance
// routines act on the selection and g.ui.targetHex.


// movement, rout, advance, interdiction and demolition charges
void Interdict_AFV_MA(Game& g, int sx, int sy, int tx, int ty);
void Interdict_Infantry(Game& g, int sx, int sy, int tx, int ty);
void Interdict_AFV_MG(Game& g, int button, int sx, int sy, int tx, int ty);
void Move_Stack(Game& g);
void Move_Stack_Wounded_Leader(Game& g);
void Move_Stack_With_Leader(Game& g);
void Assault_Move_Stack(Game& g);
void Run_Stack(Game& g);
void Run_Stack_With_Leader(Game& g);
void Move_Selected_AFV(Game& g);
void Advance_Stack(Game& g);
void Low_Crawl_Stack(Game& g);
void Rout_Move_Stack(Game& g);

// --- movement and vehicle data that the right click and the fire choice dialogs read
int Selection_Portage_Uniform(Game& g);


// --- support weapons and vehicle crews under infantry fire

// One fire-table result applied to the exposed crew of a vehicle.
void Apply_IFT_Result_To_AFV_Crew(Game& g, IftResult result, int afv);

// --- fire effects


// --- the computer opponent

// The computer's set-up driver: places side A's forces when the computer plays side A.
void Computer_Setup_Segment(Game& g);

} // namespace gh
