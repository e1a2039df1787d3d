#pragma once
// Small questions about one unit, the gun it mans, and the chosen units of the selection.
// A unit number of NONE, or past the end of the unit table, is answered false without reading a
// record; so is a chosen selection slot that holds no unit.

#include <cstdint>

#include "state/counter_codes.h"
#include "state/unit_record.h"

namespace gh {

class CQARVDoc;

// One of the four crew unit types (78..81).
constexpr bool Is_Crew_Type(int unitType) { return unitType >= CREW_TYPE_GE && unitType <= CREW_TYPE_GB; }

// A crew: a half-squad of one of the crew unit types.
constexpr bool Is_Crew(const UnitRecord& u) { return u.unitClass == UNIT_HALF_SQUAD && Is_Crew_Type(u.unitType); }
// The unit exists and is a crew.
bool Is_Crew_Unit(const CQARVDoc& doc, int unit);
// The unit mans a gun in play and emplaced whose hex is neither a building nor rubble.
bool Unit_Mans_Emplaced_Gun_Outside_Building(const CQARVDoc& doc, int unit);
// The unit mans a gun in play that the fire routines marked as standing in the target hex.
bool Unit_Gun_Marked_In_Target(const CQARVDoc& doc, int unit);

// The support weapon sw is in the selection and chosen.
bool Support_Weapon_Chosen(const CQARVDoc& doc, int sw);
// The unit's own kind of movement (alone or with a leader, moving or running) has no factors left.
bool Movement_Spent(const UnitRecord& unit);
// A chosen unit of the selection is tired (ran or advanced).
bool Selection_Has_Tired_Unit(const CQARVDoc& doc);
// A chosen unit of the selection has used a MOVE kind this segment.
bool Selection_Has_Move_Marked_Unit(const CQARVDoc& doc);

} // namespace gh
