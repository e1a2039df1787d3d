#pragma once
// Reset values of the counter records. After a reset a record is free (its number is NONE) and
// every rule state is cleared. Alignment padding and the few reserved words that carry a value
// of their own are left as they were.

#include "state/afv_record.h"
#include "state/ordnance_record.h"
#include "state/support_weapon_record.h"
#include "state/unit_record.h"

namespace gh {

void Reset_Unit_Record(UnitRecord& unit);
// The computer's working marks of a unit as a fresh record has them (nothing planned, ready to
// be planned again, no rout order, no target hex or weapon, no gun turn). Its standing order and
// its done mark are left alone: the computer's Rout segment clears these marks of its broken
// units at the start and keeps the rest.
void Reset_Unit_Computer_Marks(UnitRecord& unit);
void Reset_Support_Weapon_Record(SupportWeaponRecord& weapon);
void Reset_Ordnance_Record(OrdnanceRecord& gun);
// Resets the vehicle and its three machine guns. The coaxial gun keeps its second reserved
// scenario word.
void Reset_Afv_Record(AfvRecord& afv);

} // namespace gh
