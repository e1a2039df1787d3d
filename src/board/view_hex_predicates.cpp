/*
 * Answers the view's questions about one hex from the hex record's first stack and the document's
 * counter tables, and never changes the document. Unit queries walk the first stack's unit slots
 * through First_Unit_In_Play, which skips units that are off the map, exited or eliminated.
 * Vehicle queries go through Hex_Vehicle. The two free-counter counts scan the whole support
 * weapon and ordnance tables by coordinate. The queries named "Human" get the one side they accept
 * from Human_Side_Against_Computer.
 */
#include "board/view_hex_predicates.h"

#include "board/hex_stack_queries.h"
#include "board/piece_lookup.h"
#include "board/weapon_classes.h"
#include "state/side_lookups.h"

namespace gh {
namespace {

// A unit counts as in play only while all three flags agree, so a unit still on the map but
// eliminated is skipped.
bool Unit_In_Play(const UnitRecord& u) { return u.onMap && !u.exitedMap && !u.eliminated; }

// Accepts nullptr, so callers can pass Ordnance_At's result straight in when a unit has no gun
// link.
bool Is_Manned_Gun_In_Play(const OrdnanceRecord* gun)
{
    return gun && gun->possessed && !gun->exitedMap && !gun->eliminated && gun->crew != NONE;
}

// The first unit in play of the hex's first stack, in slot order, that passes the test.
template <class Test>
const UnitRecord* First_Unit_In_Play(const CQARVDoc& doc, const HexRecord& hex, Test test)
{
    // Only the first stack (hex.units) is walked, and the first match ends the search, so a later
    // unit in slot order is never tried.
    for (uint16_t slot : hex.units)
        if (const UnitRecord* unit = Unit_At(doc, slot); unit && Unit_In_Play(*unit) && test(*unit)) return unit;
    return nullptr;
}

// The vehicle of the hex's first stack; nullptr off the grid or when the slot is free.
const AfvRecord* Hex_Vehicle(const CQARVDoc& doc, int x, int y)
{
    const HexRecord* hex = Hex_At(doc, x, y);
    return hex ? Afv_At(doc, hex->afv) : nullptr;
}

// The human player's side while the computer's side acts: the non-phasing side when it is
// human-played and the other side is computer-played; NONE otherwise.
Nationality Human_Side_Against_Computer(const CQARVDoc& doc)
{
    // When neither controller is the computer there is no human-against-computer view, so every
    // "Human" query is false.
    if (doc.controllerA != CTRL_COMPUTER && doc.controllerB != CTRL_COMPUTER) return NONE;
    // For example, with A computer-played, B human-played and otherSide equal to sideB, the result
    // is sideB. With both sides computer-played neither test holds, and the result is NONE.
    bool human = (doc.otherSide == doc.scenario.sideA && doc.controllerA == CTRL_HUMAN) ||
                 (doc.otherSide == doc.scenario.sideB && doc.controllerB == CTRL_HUMAN);
    return human ? doc.otherSide : Nationality(NONE);
}

// The hex's vehicle belongs to the human side against the computer and passes the test.
template <class Test>
bool Human_Vehicle(const CQARVDoc& doc, int x, int y, Test test)
{
    Nationality human = Human_Side_Against_Computer(doc);
    const AfvRecord* afv = Hex_Vehicle(doc, x, y);
    return human != NONE && afv && afv->side == human && test(*afv);
}

bool Has_Turret_Facing(const AfvRecord& afv) { return afv.turretFacing != NONE; }

} // namespace

int Hex_Unit_With_Manned_Gun(const CQARVDoc& doc, int x, int y)
{
    const HexRecord* hex = Hex_At(doc, x, y);
    if (!hex) return NONE;
    const UnitRecord* unit = First_Unit_In_Play(
        doc, *hex, [&](const UnitRecord& u) { return Is_Manned_Gun_In_Play(Ordnance_At(doc, u.ordnance)); });
    // The result is the gun's number taken from the unit's ordnance link, not the unit's slot or
    // number.
    return unit ? unit->ordnance : int(NONE);
}

bool Hex_Has_Unit_With_Manned_Gun(const CQARVDoc& doc, int x, int y)
{
    return Hex_Unit_With_Manned_Gun(doc, x, y) != NONE;
}

bool Hex_Has_Unit_With_Demo_Charge(const CQARVDoc& doc, int x, int y)
{
    const HexRecord* hex = Hex_At(doc, x, y);
    return hex && First_Unit_In_Play(doc, *hex, [&](const UnitRecord& u) {
               const SupportWeaponRecord* w = Support_Weapon_At(doc, u.supportWeapon);
               return w && w->possessed && !w->exitedMap && !w->eliminated && w->owner != NONE &&
                      Is_Demo_Charge_Type(w->type);
           });
}

int Count_Free_SW_In_Hex(const CQARVDoc& doc, int x, int y)
{
    // Scans the support weapon table by coordinate rather than through the hex record, so a free
    // weapon counts even though no unit slot holds it. A placed charge lying there is left out.
    if (!Is_Hex_In_Grid(x, y)) return 0;
    int count = 0;
    for (const SupportWeaponRecord& w : doc.supportWeapons)
        if (w.id != NONE && w.owner == NONE && w.possessed && !w.eliminated && !w.exitedMap && !w.placedCharge &&
            w.x == x && w.y == y)
            ++count;
    return count;
}

int Count_Free_Guns_In_Hex(const CQARVDoc& doc, int x, int y)
{
    if (!Is_Hex_In_Grid(x, y)) return 0;
    int count = 0;
    // A gun counts here only without a crew. A manned gun in the same hex is found by
    // Hex_Unit_With_Manned_Gun instead.
    for (const OrdnanceRecord& gun : doc.ordnance)
        if (gun.id != NONE && gun.crew == NONE && gun.possessed && !gun.eliminated && !gun.exitedMap && gun.x == x &&
            gun.y == y)
            ++count;
    return count;
}

bool Hex_Has_Human_Unit_With_Gun(const CQARVDoc& doc, int x, int y)
{
    const HexRecord* hex = Hex_At(doc, x, y);
    Nationality human = Human_Side_Against_Computer(doc);
    if (!hex || human == NONE) return false;
    // The first human-side unit in play with any gun link decides alone: if its gun fails the
    // tests below, the function returns false without trying later units.
    const UnitRecord* unit =
        First_Unit_In_Play(doc, *hex, [&](const UnitRecord& u) { return u.side == human && u.ordnance != NONE; });
    if (!unit) return false;
    const OrdnanceRecord* gun = Ordnance_At(doc, unit->ordnance);
    // A gun whose nationality differs from its crew's side gives false, even when it is manned and
    // in play.
    return Is_Manned_Gun_In_Play(gun) && gun->nationality == human;
}

bool Hex_AFV_Has_Turret_Facing(const CQARVDoc& doc, int x, int y)
{
    const AfvRecord* afv = Hex_Vehicle(doc, x, y);
    return afv && Has_Turret_Facing(*afv);
}

bool Hex_Has_Human_AFV_With_Turret(const CQARVDoc& doc, int x, int y)
{
    return Human_Vehicle(doc, x, y, Has_Turret_Facing);
}

bool Hex_Has_AFV(const CQARVDoc& doc, int x, int y)
{
    const HexRecord* hex = Hex_At(doc, x, y);
    return hex && hex->afv != NONE;
}

bool Hex_Is_Occupied(const CQARVDoc& doc, int x, int y)
{
    // The grid test comes first, so Hex_Is_Empty_Unchecked is only ever called with grid
    // coordinates.
    if (!Is_Hex_In_Grid(x, y)) return false;
    // The free counts are added because a hex whose slots are empty may still hold a loose support
    // weapon or gun.
    return !Hex_Is_Empty_Unchecked(doc, x, y) || Count_Free_SW_In_Hex(doc, x, y) >= 1 ||
           Count_Free_Guns_In_Hex(doc, x, y) >= 1;
}

bool Hex_Has_Human_AFV(const CQARVDoc& doc, int x, int y)
{
    return Human_Vehicle(doc, x, y, [](const AfvRecord&) { return true; });
}

bool Hex_AFV_Bogged(const CQARVDoc& doc, int x, int y)
{
    const AfvRecord* afv = Hex_Vehicle(doc, x, y);
    return afv && (afv->bogged || afv->mired);
}

bool Is_Hex_Visible(const CQARVDoc& doc, int x, int y)
{
    // Hidden scenario contents override every later rule, including a hex the human holds.
    if (!Is_Hex_In_Grid(x, y) || doc.scenario.contentsHidden) return false;
    const HexRecord& hex = doc.hex(x, y);
    bool humanA = doc.controllerA == CTRL_HUMAN;
    bool humanB = doc.controllerB == CTRL_HUMAN;
    // With two human players the phasing side sees its own controlled hexes directly. With one
    // human, a hex is seen directly only when it is both controlled by and held by that human;
    // other hexes fall through to the fog-of-war test.
    if (humanA && humanB) {
        if (hex.control == doc.phasingSide) return true;
    } else if (humanA || humanB) {
        Nationality human = Get_Human_Side(doc);
        if (hex.control == human && Hex_Held_By_Side(doc, x, y, human)) return true;
    } else {
        // With no human player nobody views the board, so nothing is visible.
        return false;
    }
    // With fog on, only hexes marked HEX_SEEN show. With fog off, every hex shows. Any other fog
    // setting gives false.
    return (doc.scenario.fogOfWar == FOW_ON && hex.fowState == HEX_SEEN) || doc.scenario.fogOfWar == FOW_OFF;
}

} // namespace gh
