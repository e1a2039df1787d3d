#include "board/weapon_predicates.h"

#include "board/hex_terrain_queries.h"
#include "board/piece_lookup.h"
#include "board/weapon_classes.h"
#include "state/counter_codes.h"
#include "state/side_lookups.h"

namespace gh {
namespace {

// Some unit of the two stacks of a hex, slot by slot, first stack first, passes the test (given
// the unit's number and record). False off the grid.
template <class Test>
bool Any_Unit_Of_Both_Stacks(const CQARVDoc& doc, int x, int y, Test test)
{
    const HexRecord* hex = Hex_At(doc, x, y);
    if (!hex) return false;
    for (const uint16_t* stack : {hex->units, hex->units2})
        for (int i = 0; i < HEX_UNIT_SLOTS; ++i)
            if (const UnitRecord* unit = Unit_At(doc, stack[i]); unit && test(stack[i], *unit)) return true;
    return false;
}

bool Gun_In_Play_And_Emplaced(const OrdnanceRecord& gun)
{
    return gun.possessed && gun.emplaced && !gun.exitedMap && !gun.eliminated;
}

// Units whose quality makes a group cower, or exempts it: the quality pair, and the side when
// only one nationality is meant.
struct CowerRule {
    Nationality side;  // NONE: any side
    Quality first;
    Quality second;
};

constexpr CowerRule kCowersTwoColumns{NONE, QUALITY_GREEN, QUALITY_CONSCRIPT};
constexpr CowerRule kBritishCowerExempt{NAT_BRITISH, QUALITY_SECOND_LINE, QUALITY_GREEN};

bool Meets(const UnitRecord* unit, const CowerRule& rule)
{
    if (!unit) return false;
    if (rule.side != NONE && unit->side != rule.side) return false;
    return unit->quality == rule.first || unit->quality == rule.second;
}

FoundIndex First_Chosen_Unit_Meeting(const CQARVDoc& doc, const CowerRule& rule)
{
    for (int slot = 0; slot < SELECTED_UNITS; ++slot)
        if (doc.selUnitChosen[slot] && Meets(Unit_At(doc, doc.selUnits[slot]), rule)) return {1, slot};
    return {0, SELECTED_UNITS};
}

// The carrier of the first chosen support weapon that is a machine gun, an anti-tank rifle or a
// flame thrower meets the rule.
bool First_Chosen_Firing_Weapon_Carrier_Meets(const CQARVDoc& doc, const CowerRule& rule)
{
    for (int slot = 0; slot < SUPPORT_WEAPON_RECORDS; ++slot) {
        if (!doc.selSupportWeaponChosen[slot]) continue;
        int sw = doc.selSupportWeapons[slot];
        if (!Is_Machine_Gun(doc, sw) && !Is_ATR(doc, sw) && !Is_Flame_Thrower(doc, sw)) continue;
        return Meets(Unit_At(doc, doc.supportWeapons[sw].owner), rule);
    }
    return false;
}

// The unit's side is played by a human.
bool Played_By_Human(const CQARVDoc& doc, const UnitRecord& unit)
{
    return (unit.side == doc.scenario.sideA && doc.controllerA == CTRL_HUMAN) ||
           (unit.side == doc.scenario.sideB && doc.controllerB == CTRL_HUMAN);
}

} // namespace

bool Hex_Has_Flame_Thrower(const CQARVDoc& doc, int x, int y)
{
    return Any_Unit_Of_Both_Stacks(
        doc, x, y, [&](uint16_t n, const UnitRecord&) { return Unit_Has_Flame_Thrower(doc, n); });
}

bool Hex_Has_Unit_Without_Flame_Thrower(const CQARVDoc& doc, int x, int y)
{
    return Any_Unit_Of_Both_Stacks(
        doc, x, y, [&](uint16_t n, const UnitRecord&) { return !Unit_Has_Flame_Thrower(doc, n); });
}

bool Hex_Has_Manned_Gun_Outside_Building(const CQARVDoc& doc, int x, int y)
{
    if (!Is_Hex_In_Grid(x, y) || Is_Building_Or_Rubble_Hex(doc, x, y)) return false;
    return Any_Unit_Of_Both_Stacks(doc, x, y, [&](uint16_t, const UnitRecord& u) {
        const OrdnanceRecord* gun = Ordnance_At(doc, u.ordnance);
        return gun && Gun_In_Play_And_Emplaced(*gun);
    });
}

FoundIndex Find_Ordnance_At_Hex(const CQARVDoc& doc, int x, int y)
{
    for (int n = 0; n < ORDNANCE_RECORDS; ++n) {
        const OrdnanceRecord& gun = doc.ordnance[n];
        if (gun.id != NONE && Gun_In_Play_And_Emplaced(gun) && gun.x == x && gun.y == y) return {1, n};
    }
    return {0, ORDNANCE_RECORDS};
}

FoundIndex Selection_Cowers_Two_Columns(const CQARVDoc& doc)
{
    return First_Chosen_Unit_Meeting(doc, kCowersTwoColumns);
}

FoundIndex Selection_British_Cower_Exempt(const CQARVDoc& doc)
{
    return First_Chosen_Unit_Meeting(doc, kBritishCowerExempt);
}

bool Selected_SW_Cowers_Two_Columns(const CQARVDoc& doc)
{
    return First_Chosen_Firing_Weapon_Carrier_Meets(doc, kCowersTwoColumns);
}

bool Selected_SW_British_Cower_Exempt(const CQARVDoc& doc)
{
    return First_Chosen_Firing_Weapon_Carrier_Meets(doc, kBritishCowerExempt);
}

// A weapon that kept its rate of fire may use it again in Defensive Fire unless:
// - a machine gun was directed by another leader and the unit's side is played by a human;
// - an anti-tank rifle or light mortar was not directed and the unit used Defensive First
//   Fire, or was directed by another leader and the unit's side is played by a human.
bool Selected_SW_ROF_Usable(const CQARVDoc& doc, int unit)
{
    const UnitRecord* u = Unit_At(doc, unit);
    if (!u) return true;
    for (int slot = 0; slot < SUPPORT_WEAPON_RECORDS; ++slot) {
        if (!doc.selSupportWeaponChosen[slot]) continue;
        const SupportWeaponRecord* w = Support_Weapon_At(doc, doc.selSupportWeapons[slot]);
        if (!w || !w->possessed || w->exitedMap || w->eliminated || w->owner == NONE || !w->keepsRof) continue;
        bool undirected = w->directingLeader == NONE;
        bool directedByOther = !undirected && w->directingLeader != unit;
        if (Is_Machine_Gun_Type(w->type)) {
            if (directedByOther && Played_By_Human(doc, *u)) return false;
        } else if (Is_ATR_Type(w->type) || Is_Light_Mortar_Type(w->type)) {
            if (undirected && u->firstFire) return false;
            if (directedByOther && Played_By_Human(doc, *u)) return false;
        }
    }
    return true;
}

bool Is_Doubles(int16_t die1, int16_t die2) { return die1 >= 1 && die1 <= 6 && die2 == die1; }

} // namespace gh
