/*
 * Places a demolition charge from the current selection against the target hex, which the UI has
 * marked as adjacent to the placer. The first chosen support weapon that has an owner is the
 * charge, and that owner is the placer. When the placer's move mode allows it, every movement mark
 * is cleared and the placement is recorded as a fresh move of the placer alone. In an enemy-held
 * hex with a vehicle, the charge may be set against that vehicle, with hull and turret aspects
 * taken from the placer's hex. Afterwards the adjacency marks are wiped, the map is redrawn and
 * computer defensive first fire gets its chance against the placer's hex.
 */
#include "rules/combat/demolition_charges.h"

#include "board/fog_of_war.h"
#include "board/hex_adjacency.h"
#include "board/hex_stack_queries.h"
#include "board/movement_cost.h"
#include "board/overlay_displays.h"
#include "data/support_weapon_names.h"
#include "data/unit_names.h"
#include "game/awaited_rules.h"
#include "game/game.h"
#include "game/text_format.h"
#include "rules/fire/vehicles/struck_side.h"
#include "rules/selection/selection.h"
#include "state/document.h"

namespace gh {
namespace {

// True when the placer has not moved yet (mode NONE), or moved in any mode whose code lies from
// MOVE_ALONE through MOVE_WOUNDED_LEADER, or is in assault mode but has not yet made its assault
// move; every other mode refuses the placement.
bool May_Place_After(const UnitRecord& placer)
{
    const MoveMode mode = placer.moveMode;
    if (mode == NONE) return true;
    // The range test compares numeric codes, so it assumes the modes from MOVE_ALONE to
    // MOVE_WOUNDED_LEADER sit next to each other in value.
    if (mode.v >= MOVE_ALONE.v && mode.v <= MOVE_WOUNDED_LEADER.v) return true;
    return mode == MOVE_ASSAULT && !placer.assaultMoved;
}

// Placing a charge is a movement of its own: the marks of the previous one are cleared, so
// defensive first fire sees only the placer.
void Begin_New_Movement(CQARVDoc& doc)
{
    // Slots whose id is NONE are empty and are skipped; the same test guards the vehicle loop
    // below.
    for (UnitRecord& u : doc.units) {
        if (u.id == NONE) continue;
        u.moved = 0;
        u.moveKindUsed = 0;
        u.moveFireFactor = 0.0f;
    }
    for (AfvRecord& v : doc.afvs) {
        if (v.id == NONE) continue;
        v.movedThisSegment = 0;
        v.mpLastCost = 0.0f;
    }
    // Only weapons still held and in play have their moved mark reset.
    for (SupportWeaponRecord& sw : doc.supportWeapons)
        if (sw.possessed && !sw.exitedMap && !sw.eliminated) sw.moved = 0;
    for (OrdnanceRecord& gun : doc.ordnance)
        if (gun.possessed && !gun.exitedMap && !gun.eliminated) gun.moved = 0;
    // Fire records lose both firer and target, so no earlier shot stays tied to any piece.
    for (FireRecord& record : doc.fireRecords) {
        record.target = NONE;
        record.targetIsAfv = 0;
        record.firer = NONE;
        record.firerIsAfv = 0;
    }
}

// Falls back to an empty string so the formatted messages never receive a null name;
// Name_Of_Weapon does the same for weapon types.
const char* Name_Of_Unit(const CQARVDoc& doc, int unit)
{
    const char* name = Unit_Type_Name(doc.units[unit].unitType);
    return name ? name : "";
}

const char* Name_Of_Weapon(const CQARVDoc& doc, int sw)
{
    const char* name = Support_Weapon_Name(doc.supportWeapons[sw].type);
    return name ? name : "";
}

} // namespace

void Place_Demolition_Charge(Game& g)
{
    CQARVDoc& doc = g.doc;
    const int tx = g.ui.targetHex.x, ty = g.ui.targetHex.y;
    // The target must be a real hex that still carries the adjacency mark set before the player
    // picked it; otherwise the call returns without changing anything.
    if (tx == NONE || ty == NONE || !doc.work(tx, ty).adjacentMark) return;

    int charge = NONE;
    // Selection slots are scanned in order and the scan stops at the first chosen weapon that has
    // an owner; if no slot qualifies, nothing is placed.
    for (int i = 0; i < SUPPORT_WEAPON_RECORDS && charge == NONE; ++i) {
        const int sw = doc.selSupportWeapons[i];
        if (doc.selSupportWeaponChosen[i] && sw != NONE && doc.supportWeapons[sw].owner != NONE) charge = sw;
    }
    if (charge == NONE) return;
    SupportWeaponRecord& c = doc.supportWeapons[charge];
    const int placer = c.owner;
    UnitRecord& u = doc.units[placer];

    if (!May_Place_After(u)) {
        g.view.Message_Box(Format_Text(
            "%s ID#: %d   Assault Moved the UNIT cannot place the Demolition Charge   %s ID#: %d   in HEX: [ %d, %d ]",
            Name_Of_Unit(doc, placer), placer, Name_Of_Weapon(doc, charge), charge, tx, ty));
        return;
    }
    // Runs before the placer's own marks are written below, so those marks survive as the only
    // movement of the new segment.
    Begin_New_Movement(doc);

    // Against the vehicle of an enemy-held hex; when enemy infantry share the hex the placer
    // chooses, and a No places the charge against the infantry.
    const HexRecord& target = doc.hex(tx, ty);
    // The charge can target a vehicle only when the hex holds one and is controlled by a side
    // other than the phasing side; an uncontrolled hex always gets the charge against its
    // infantry.
    bool vsAfv = target.afv != NONE && target.control != NONE && target.control != doc.phasingSide;
    if (vsAfv && Hex_Has_Unit_Of_Side(doc, tx, ty, target.control)) vsAfv = g.view.Ask_Yes_No("Target the AFV ?");
    if (vsAfv) {
        c.chargeVsAfv = 1;
        // The aspects are those the placer sees from its own hex.
        doc.losEntryX = u.hexX;
        doc.losEntryY = u.hexY;
        c.chargeHullAspect = Target_AFV_Hull_Aspect(g, tx, ty);
        c.chargeTurretAspect = Target_AFV_Turret_Aspect(g, tx, ty);
        doc.losEntryX = doc.noHexX;
        doc.losEntryY = doc.noHexY;
        g.view.Log_Write(Format_Text("%s ID#: %d   Placed Demolition Charge   %s ID#: %d   vs Enemy AFV in HEX: [ %d, %d ]",
                                     Name_Of_Unit(doc, placer), placer, Name_Of_Weapon(doc, charge), charge, tx, ty));
    } else {
        g.view.Log_Write(Format_Text("%s ID#: %d   Placed Demolition Charge   %s ID#: %d   in HEX: [ %d, %d ]",
                                     Name_Of_Unit(doc, placer), placer, Name_Of_Weapon(doc, charge), charge, tx, ty));
    }

    // The placement counts as a lone move: moveFireFactor becomes the personnel movement cost of
    // the placer's own hex.
    u.moveMode = MOVE_ALONE;
    u.demoChargePlaced = 1;
    u.moved = 1;
    u.moveKindUsed = 1;
    u.moveFireFactor = Move_Cost_Personnel_Hex(doc, u.hexX, u.hexY);
    // The charge now sits in the target hex; its owner is left unchanged.
    c.x = int16_t(tx);
    c.y = int16_t(ty);
    c.placedCharge = 1;

    // The placer's hex is saved for reselection and for the first-fire call at the end.
    const int px = u.hexX, py = u.hexY;
    Mark_Broken_Units_Adjacent_To_Enemy(doc);
    Update_FOW_Hex(g, tx, ty);
    Show_LOS_Tool(g);
    Select_Hex(g, px, py);
    g.view.Display_Hex_Units();
    // Every hex loses its adjacency mark, so a further placement needs the marks set afresh.
    for (HexWorkRecord& w : doc.hexWork) w.adjacentMark = 0;
    g.view.Draw_Map();
    // Runs last, after the map shows the placed charge, with the placer's hex as the moving
    // position.
    Computer_Defensive_First_Fire(g, px, py);
}

} // namespace gh
