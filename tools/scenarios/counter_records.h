#pragma once
// Filling one counter record of a scenario from its type: the type's data (the unit profiles
// of the rules, and the compiler's own tables for the rest) written into a free record of the
// scenario file, with the record's number. Placement, zones and entry turns are the caller's.

#include "state/scenario_file.h"

namespace gh::scn {

// A squad, half-squad, leader or crew of the nationality. False when the type has no data.
bool Fill_Unit(ScnUnitRecord& unit, int number, Nationality side, int unitType, Experience experience);
bool Fill_Support_Weapon(ScnSupportWeaponRecord& weapon, int number, Nationality side, int type);
// The gun faces hexspine `facing` (0..5).
bool Fill_Gun(ScnOrdnanceRecord& gun, int number, Nationality side, int type, int facing);
// The vehicle's hull (and turret, when it has one) face hexspine `facing`; an open-topped
// vehicle always starts with its crew exposed.
bool Fill_Vehicle(ScnAfvRecord& afv, int number, Nationality side, int type, int facing, bool crewExposed);

// The class of a unit type by its display name: squad, half-squad (crews too) or leader.
UnitClass Unit_Type_Class(int unitType);
bool Is_Crew_Type(int unitType);

// Vehicle type classes the compiler decides by.
bool Vehicle_Has_Turret(int type);
bool Vehicle_Is_Open_Topped(int type);
MovementKind Vehicle_Movement_Kind(int type);

} // namespace gh::scn
