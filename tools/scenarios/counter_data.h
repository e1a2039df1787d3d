#pragma once
// The values a scenario gives each counter it holds, by type: the firepower, ranges, numbers
// and movement that the counter records carry into the game. A scenario source names only the
// type; the compiler writes these values into the record. They are the scenario compiler's
// own data (the rules read them from the records, never from here), and a source may not
// change them.

#include <cstdint>

#include "data/vehicle_counters.h"
#include "game/code.h"
#include "state/counter_codes.h"

namespace gh::scn {

// --- support weapons, by SupportWeaponRecord.type
struct SupportWeaponData {
    int16_t type;
    int16_t firepower;
    int16_t range;       // normal range; a light mortar's longest range
    int16_t portage;     // more than 3: a heavy weapon
    int16_t rof;         // a red die above it loses the rate of fire
    int16_t breakdown;
    int16_t repair;
    int16_t removal;
    int32_t smokeNumber;
    int32_t wpNumber;
};
const SupportWeaponData* Support_Weapon_Data(int type);

// --- guns, by OrdnanceRecord.type
enum class GunKind { Mortar, AntiTank, Artillery, AntiAircraft };
// Infantry guns count as artillery.
GunKind Gun_Kind(int type);
const char* Gun_Kind_Word(GunKind kind);  // "mortar", "anti-tank gun", ...

struct GunData {
    int16_t type;
    int32_t rof;
    int32_t minRange;
    int32_t maxRange;
    int32_t manhandling;   // a crew's move with the gun fails on a modified roll above it
    int32_t hitModifier;   // +1 small target, -1 large target
    int16_t breakdown;
    int32_t heavyTurn;     // covered-arc changes cost the heavier penalty
    int32_t crewMoves;     // 0: the crew cannot move the gun
};
const GunData* Gun_Data(int type);

// --- vehicles, by AfvRecord.typeCode
// Vehicles: the game's own table (data/vehicle_counters.h), one source for the compiler and the rules.
using VehicleData = VehicleCounterRow;
const VehicleData* Vehicle_Data(int type);

// --- infantry types whose profile the rules do not hold (the elite squads that no rule
// produces, and the crews)
struct ExtraUnitData {
    int16_t type;
    Quality quality;
    int16_t firepower;
    int32_t assaultFire;
    int16_t range;
    float moveFactors;
    int16_t morale;
    int16_t rally;
    int16_t typeValueA;
    int16_t unitValue;
};
const ExtraUnitData* Extra_Unit_Data(int type);

} // namespace gh::scn
