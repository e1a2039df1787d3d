#pragma once
// Routines of subsystems still to be built that the game start, the selection, the unit tree and
// the keyboard call. Each is an empty stub under its rule's name; the subsystem that owns it
// replaces the body and moves it home.

#include <cstdint>
#include <string>
#include <vector>

#include "state/codes.h"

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

// --- off-board artillery

// The artillery module a radio serves, as shown on its unit-tree line ("" for none).
std::string Format_OBA_Status(const CQARVDoc& doc, int supportWeapon);

// --- the computer opponent

// The computer's set-up driver: places side A's forces when the computer plays side A.
void Computer_Setup_Segment(Game& g);

} // namespace gh
