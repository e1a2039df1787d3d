#pragma once
// Weapon questions about a hex and about the selection: flame throwers and manned guns in a
// hex, the gun standing in a hex, who in the firing group cowers two columns or is exempt from
// cowering, doubles, and whether a weapon may keep its rate of fire in Defensive Fire.

#include <cstdint>

#include "board/found_index.h"

namespace gh {

class CQARVDoc;

// --- a hex: the ten slots of both stacks, first stack first. Off the grid: false.
// A unit carries a flame thrower in play (a malfunctioned one counts).
bool Hex_Has_Flame_Thrower(const CQARVDoc& doc, int x, int y);
// Some unit carries no such flame thrower.
bool Hex_Has_Unit_Without_Flame_Thrower(const CQARVDoc& doc, int x, int y);
// The hex is neither a building nor rubble and a unit mans a gun in play and emplaced.
bool Hex_Has_Manned_Gun_Outside_Building(const CQARVDoc& doc, int x, int y);
// The lowest-numbered gun in play and emplaced standing in the hex; (0, 100) when none.
FoundIndex Find_Ordnance_At_Hex(const CQARVDoc& doc, int x, int y);

// --- the chosen pieces of the selection
// The first chosen unit slot holding a Green or Conscript unit; (0, 10) when none.
FoundIndex Selection_Cowers_Two_Columns(const CQARVDoc& doc);
// The first chosen unit slot holding a British 2nd Line or Green unit; (0, 10) when none.
FoundIndex Selection_British_Cower_Exempt(const CQARVDoc& doc);
// The first chosen machine gun, anti-tank rifle or flame thrower decides: its carrier is Green
// or Conscript. False when there is no such weapon.
bool Selected_SW_Cowers_Two_Columns(const CQARVDoc& doc);
// The same weapon decides: its carrier is British and 2nd Line or Green.
bool Selected_SW_British_Cower_Exempt(const CQARVDoc& doc);
// For a unit that used Defensive First Fire: false when a chosen weapon that kept its rate of
// fire may not use it again (see the rule in the source).
bool Selected_SW_ROF_Usable(const CQARVDoc& doc, int unit);

// Two dice of the same face 1..6.
bool Is_Doubles(int16_t die1, int16_t die2);

} // namespace gh
