/*
 * Builds small boards in a document for tests by claiming the next free record of a table and
 * filling only the fields a placement needs. Units take the first empty slot of a hex's first or
 * second stack, and vehicles take the stack's single vehicle slot. Weapons and guns are either
 * linked both ways to a carrier or crew, or left unowned in a hex. Each table keeps its own
 * counter, so ids count up from 0 per table in call order.
 */
#include "support/board_builder.h"

#include <stdexcept>
#include <string>

namespace gh::test {
namespace {

// Unit types of a 1st Line squad, a 1st Line half-squad, a Sergeant C and the crew, per
// nationality.
struct SideUnitTypes {
    Nationality side;
    uint16_t squad, halfSquad, leader, crew;
};

// Rows for the four nationalities. A side missing here gets unit type 0 and the German crew type.
constexpr SideUnitTypes kUnitTypes[] = {
    {NAT_GERMAN, 4, 11, 16, CREW_TYPE_GE},
    {NAT_RUSSIAN, 24, 29, 34, CREW_TYPE_RU},
    {NAT_AMERICAN, 44, 49, 54, CREW_TYPE_US},
    {NAT_BRITISH, 62, 67, 72, CREW_TYPE_GB},
};

uint16_t Unit_Type(Nationality side, UnitClass unitClass)
{
    // Any class other than squad or leader maps to the half-squad type.
    for (const SideUnitTypes& t : kUnitTypes)
        if (t.side == side)
            return unitClass == UNIT_SQUAD ? t.squad : unitClass == UNIT_LEADER ? t.leader : t.halfSquad;
    return 0;
}

// The next free record of a table, numbered.
template <class Record, size_t N>
Record& Take(Record (&table)[N], int& next, const char* what)
{
    // Past the last slot it throws instead of writing outside the table. The id is set to the slot
    // index, so a first call returns record 0 with id 0 and leaves next at 1.
    if (next >= int(N)) throw std::logic_error(std::string(what) + " table full");
    int n = next++;
    table[n].id = decltype(table[n].id)(n);
    return table[n];
}

uint16_t Crew_Type(Nationality side)
{
    for (const SideUnitTypes& t : kUnitTypes)
        if (t.side == side) return t.crew;
    return CREW_TYPE_GE;
}

} // namespace

HexRecord& BoardBuilder::hex(int x, int y, int16_t terrain)
{
    HexRecord& h = doc_.hex(x, y);
    h.onMap = 1;
    h.terrain = terrain;
    return h;
}

UnitRecord& BoardBuilder::unit(int x, int y, Nationality side, UnitClass unitClass)
{
    return new_unit(x, y, side, unitClass, doc_.hex(x, y).units);
}

UnitRecord& BoardBuilder::unit_in_second_stack(int x, int y, Nationality side, UnitClass unitClass)
{
    return new_unit(x, y, side, unitClass, doc_.hex(x, y).units2);
}

UnitRecord& BoardBuilder::crew(int x, int y, Nationality side)
{
    // Built as a half-squad so it enters the stack normally, then given the crew type.
    UnitRecord& u = unit(x, y, side, UNIT_HALF_SQUAD);
    u.unitType = Crew_Type(side);
    return u;
}

AfvRecord& BoardBuilder::vehicle(int x, int y, Nationality side) { return new_vehicle(x, y, side, doc_.hex(x, y).afv); }

AfvRecord& BoardBuilder::vehicle_in_second_stack(int x, int y, Nationality side)
{
    return new_vehicle(x, y, side, doc_.hex(x, y).afv2);
}

SupportWeaponRecord& BoardBuilder::carried_weapon(UnitRecord& carrier, SupportWeaponType type)
{
    // The weapon sits in the carrier's hex and is linked both ways: owner holds the carrier id,
    // and the carrier's supportWeapon holds the weapon id.
    SupportWeaponRecord& w = new_weapon(carrier.side, type, carrier.hexX, carrier.hexY);
    w.owner = int16_t(carrier.id);
    carrier.supportWeapon = uint16_t(w.id);
    return w;
}

SupportWeaponRecord& BoardBuilder::free_weapon(int x, int y, Nationality side, SupportWeaponType type)
{
    return new_weapon(side, type, x, y);
}

OrdnanceRecord& BoardBuilder::manned_gun(UnitRecord& crew, int16_t type)
{
    OrdnanceRecord& g = new_gun(crew.side, type, crew.hexX, crew.hexY);
    // Crew and gun point at each other in the same way.
    g.crew = int16_t(crew.id);
    crew.ordnance = uint16_t(g.id);
    return g;
}

OrdnanceRecord& BoardBuilder::free_gun(int x, int y, Nationality side, int16_t type)
{
    return new_gun(side, type, x, y);
}

UnitRecord& BoardBuilder::new_unit(int x, int y, Nationality side, UnitClass unitClass,
                                   uint16_t (&slots)[HEX_UNIT_SLOTS])
{
    // The record is claimed before a free slot is sought, so a full stack still uses up a unit
    // number before throwing.
    UnitRecord& u = Take(doc_.units, nextUnit_, "unit");
    u.side = side;
    u.unitClass = unitClass;
    u.unitType = Unit_Type(side, unitClass);
    // Leaders get no quality; all other classes are 1st Line.
    u.quality = unitClass == UNIT_LEADER ? Quality(NONE) : QUALITY_FIRST_LINE;
    u.hexX = uint16_t(x);
    u.hexY = uint16_t(y);
    u.onMap = 1;
    // Empty slots hold NONE; the unit takes the lowest one.
    for (uint16_t& slot : slots)
        if (slot == NONE) {
            slot = u.id;
            return u;
        }
    throw std::logic_error("hex stack full");
}

AfvRecord& BoardBuilder::new_vehicle(int x, int y, Nationality side, uint16_t& slot)
{
    AfvRecord& a = Take(doc_.afvs, nextVehicle_, "vehicle");
    a.side = side;
    a.x = int16_t(x);
    a.y = int16_t(y);
    a.onMap = 1;
    // The id is written into the hex's single vehicle slot.
    slot = uint16_t(a.id);
    return a;
}

SupportWeaponRecord& BoardBuilder::new_weapon(Nationality side, SupportWeaponType type, int x, int y)
{
    SupportWeaponRecord& w = Take(doc_.supportWeapons, nextWeapon_, "support weapon");
    w.nationality = side;
    w.type = type;
    w.x = int16_t(x);
    w.y = int16_t(y);
    w.possessed = 1;
    return w;
}

OrdnanceRecord& BoardBuilder::new_gun(Nationality side, int16_t type, int x, int y)
{
    OrdnanceRecord& g = Take(doc_.ordnance, nextGun_, "gun");
    g.nationality = side;
    g.type = type;
    g.x = int16_t(x);
    g.y = int16_t(y);
    g.possessed = 1;
    g.emplaced = 1;
    return g;
}

} // namespace gh::test
