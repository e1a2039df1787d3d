#pragma once
// Routines of later subsystems that the hex selection, the left click and the unit tree call.
// Each is a stub under its rule's name until the subsystem that owns it replaces the body (and
// may move it home).

#include <cstdint>
#include <string>
#include <vector>

#include "state/codes.h"

namespace gh {

class Game;
class CQARVDoc;

// Placement of the unit or vehicle picked in the order-of-battle tree on the clicked hex.
void Place_Unit_Setup(Game& g, int x, int y);
void Place_AFV_Setup(Game& g, int x, int y);
void Place_AFV_Setup_Second(Game& g, int x, int y);
void Place_Unit_Reinforcement(Game& g, int x, int y);
void Place_AFV_Reinforcement(Game& g, int x, int y);

// The legal-area builders of movement, advance and rout: each marks, for the given acting side,
// the hexes the chosen pieces of the selection may enter (the area marks of the hex work
// records); Mark_Adjacent_Hexes marks the hexes next to the selected hex.
void Mark_Move_Area(Game& g, Nationality side);
void Mark_Move_Area_With_Leader(Game& g, Nationality side);
void Mark_Run_Area(Game& g, Nationality side);
void Mark_Run_Area_With_Leader(Game& g, Nationality side);
void Build_Advance_Area(Game& g, Nationality side);
void Build_Rout_Area(Game& g, Nationality side);
void Build_AFV_Move_Area(Game& g, Nationality side);
void Mark_Adjacent_Hexes(Game& g, Nationality side);

// The segment's check of the pieces the player selected in the unit tree (the item codes of the
// selected lines, in tree order): it turns them into the chosen pieces of the next action.
void Validate_Selection(Game& g, const std::vector<int32_t>& selectedCodes);

// The artillery module a radio serves, as shown on its unit-tree line ("" for none).
std::string Format_OBA_Status(const CQARVDoc& doc, int supportWeapon);

} // namespace gh
