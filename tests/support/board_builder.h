#pragma once
// Small hand-built maps for board tests: hexes of the playing area with their terrain, and
// units, vehicles, support weapons and guns placed on them. Each piece takes the next free
// record of its table and is returned for the test to adjust; its number is its `id`.

#include <cstdint>

#include "state/document.h"

namespace gh::test {

class BoardBuilder {
public:
    explicit BoardBuilder(CQARVDoc& doc) : doc_(doc) {}

    // Hex (x, y) as part of the playing area, with the given base terrain.
    HexRecord& hex(int x, int y, int16_t terrain = TER_CLEAR);

    // A unit in play in the first free slot of the first stack of (x, y), or of the second
    // stack (HexRecord.units2). Quality 1st Line; unit type from the class and side.
    UnitRecord& unit(int x, int y, Nationality side, UnitClass unitClass = UNIT_SQUAD);
    UnitRecord& unit_in_second_stack(int x, int y, Nationality side, UnitClass unitClass = UNIT_SQUAD);
    // A crew (a half-squad of the side's crew type).
    UnitRecord& crew(int x, int y, Nationality side);

    // A vehicle on the map in the vehicle slot of the first stack of (x, y), or of the second.
    AfvRecord& vehicle(int x, int y, Nationality side);
    AfvRecord& vehicle_in_second_stack(int x, int y, Nationality side);

    // A support weapon in play carried by the unit, or lying free in hex (x, y).
    SupportWeaponRecord& carried_weapon(UnitRecord& carrier, SupportWeaponType type);
    SupportWeaponRecord& free_weapon(int x, int y, Nationality side, SupportWeaponType type);

    // A gun in play and emplaced, manned by the crew, or standing unmanned in hex (x, y).
    OrdnanceRecord& manned_gun(UnitRecord& crew, int16_t type);
    OrdnanceRecord& free_gun(int x, int y, Nationality side, int16_t type);

private:
    UnitRecord& new_unit(int x, int y, Nationality side, UnitClass unitClass, uint16_t (&slots)[HEX_UNIT_SLOTS]);
    AfvRecord& new_vehicle(int x, int y, Nationality side, uint16_t& slot);
    SupportWeaponRecord& new_weapon(Nationality side, SupportWeaponType type, int x, int y);
    OrdnanceRecord& new_gun(Nationality side, int16_t type, int x, int y);

    CQARVDoc& doc_;
    int nextUnit_ = 0;
    int nextVehicle_ = 0;
    int nextWeapon_ = 0;
    int nextGun_ = 0;
};

} // namespace gh::test
