// The click in the unit tree: the chosen flags are rebuilt from the tree's selected lines, the
// chosen pieces summed up, and the check of the current segment run.

#include "board/overlay_displays.h"
#include "rules/checks/checks_common.h"
#include "rules/checks/selection_checks.h"
#include "rules/selection/selection.h"

namespace gh {

using namespace checks;

namespace {

// Any of the seven classes of support weapon whose side the summary compares.
bool Sw_Of_A_Class(const CQARVDoc& doc, int sw)
{
    // Unlike the rout check's interdicting classes, this list includes the radio.
    return Is_Machine_Gun_Global(doc, sw) || Is_Flame_Thrower_Global(doc, sw) ||
           Is_AT_Projector_Global(doc, sw) || Is_Light_Mortar_Global(doc, sw) ||
           Is_Molotov_Projector_Global(doc, sw) || Is_ATR_Global(doc, sw) || Is_Radio_Global(doc, sw);
}

// The four gun classes whose side the summary compares.
bool Gun_Of_A_Class(const CQARVDoc& doc, int gun)
{
    return Is_Mortar_Ordnance_Global(doc, gun) || Is_AA_Gun_Global(doc, gun) ||
           Is_AT_Gun_Global(doc, gun) || Is_Artillery_Gun_Global(doc, gun);
}

// Folds one unit's close-combat and melee flags into the summary; a null unit, such as a weapon's
// missing carrier, adds nothing.
void Add_Combat_State(SelectionSummary& s, const UnitRecord* u)
{
    if (!u) return;
    if (u->closeCombat) s.closeCombat = 1;
    if (u->melee) s.melee = 1;
}

// Zeroes every chosen flag, so the choice is rebuilt from nothing on each click.
void Clear_Chosen_Flags(CQARVDoc& doc)
{
    for (int32_t& f : doc.selUnitChosen) f = 0;
    for (int32_t& f : doc.selSupportWeaponChosen) f = 0;
    for (int32_t& f : doc.selOrdnanceChosen) f = 0;
    doc.selAfvChosen = 0;
}

} // namespace

// Each flag is 1 when any chosen piece has it. For example, one pinned unit among three chosen
// makes pinned = 1.
SelectionSummary Summarize_Selection(Game& g, const std::vector<int32_t>& selectedCodes)
{
    CQARVDoc& doc = g.doc;
    SelectionSummary s;
    s.selectedCodes = selectedCodes;
    // Cleared first, so the flag reflects only this selection.
    doc.woundedLeader = 0;

    for (int i = 0; i < SELECTED_UNITS; ++i) {
        const UnitRecord* u = Chosen_Unit(doc, i);
        if (!u) continue;
        s.unitChosen = 1;
        if (u->fired) s.fired = 1;
        if (u->pinned) s.pinned = 1;
        if (u->broken) s.broken = 1;
        if (u->tired) s.tired = 1;
        if (u->ranLastTurn) s.ranLastTurn = 1;
        if (u->moveKindUsed) s.moveKindUsed = 1;
        // A single chosen unit outside the phasing side marks the whole choice as the other
        // side's.
        if (u->side != doc.phasingSide) s.otherSide = 1;
        if (Is_Leader(*u) && u->wounded) doc.woundedLeader = 1;
        Add_Combat_State(s, u);
    }

    for (int i = 0; i < SUPPORT_WEAPON_RECORDS; ++i) {
        const int sw = Chosen_SW(doc, i);
        if (sw == NONE) continue;
        s.weaponChosen = 1;
        const SupportWeaponRecord& w = doc.supportWeapons[sw];
        // The first other-side weapon of a class sets otherSide and ends the loop, so weapons in
        // later slots add no combat state. Weapons of no class never set otherSide.
        if (Sw_Of_A_Class(doc, sw) && w.nationality != doc.phasingSide) {
            s.otherSide = 1;
            break;
        }
        // The combat state comes from the weapon's carrier here, and from the gun's crew in the
        // next loop.
        Add_Combat_State(s, Unit_Or_Null(doc, w.owner));
    }

    for (int i = 0; i < ORDNANCE_RECORDS; ++i) {
        const int gun = Chosen_Gun(doc, i);
        if (gun == NONE) continue;
        s.ordnanceChosen = 1;
        const OrdnanceRecord& o = doc.ordnance[gun];
        if (Gun_Of_A_Class(doc, gun) && o.nationality != doc.phasingSide) {
            s.otherSide = 1;
            break;
        }
        Add_Combat_State(s, Unit_Or_Null(doc, o.crew));
    }

    // A chosen AFV always sets afvChosen, but its fields are read only when its index is in range.
    if (doc.selAfvChosen) {
        s.afvChosen = 1;
        if (doc.selAfv < AFV_RECORDS) {
            const AfvRecord& v = doc.afvs[doc.selAfv];
            if (v.maFired) s.fired = 1;
            if (v.side != doc.phasingSide) s.otherSide = 1;
        }
    }
    return s;
}

// The order matters: the flags are cleared, chosen again from the tree codes, summed up, and then
// the current segment's check runs. A segment matched by no branch gets no check.
void Validate_Selection(Game& g, const std::vector<int32_t>& selectedCodes)
{
    CQARVDoc& doc = g.doc;
    Clear_Chosen_Flags(doc);
    Select_Tree_Units(g, selectedCodes);
    const SelectionSummary s = Summarize_Selection(g, selectedCodes);

    if (doc.segment == SEG_MOVEMENT_1 || doc.segment == SEG_MOVEMENT_2) {
        Validate_Movement_Segment(g, s);
    } else if (doc.segment == SEG_ADVANCE_1 || doc.segment == SEG_ADVANCE_2) {
        Validate_Advance_Segment(g, s);
    } else if (doc.segment == SEG_FIRE_1 || doc.segment == SEG_FIRE_2) {
        Validate_Fire_Segment(g, s);
    } else if (doc.segment == SEG_DEFENSIVE_FIRE_1 || doc.segment == SEG_DEFENSIVE_FIRE_2) {
        Validate_Defensive_Fire(g, s);
    } else if (doc.segment == SEG_ADVANCING_FIRE_1 || doc.segment == SEG_ADVANCING_FIRE_2) {
        Validate_Advancing_Fire(g, s);
    } else if (doc.segment == SEG_ROUT_1A || doc.segment == SEG_ROUT_1B || doc.segment == SEG_ROUT_2A ||
               doc.segment == SEG_ROUT_2B) {
        Validate_Rout_Segment(g, s);
    } else if (doc.segment == SEG_CLOSE_COMBAT_1 || doc.segment == SEG_CLOSE_COMBAT_2) {
        // Close combat has no selection check; it only turns the overlay off.
        doc.areaDisplay = 0;
    }
    // Runs after every check, whatever that check decided.
    Show_Fire_Range(g);
}

} // namespace gh
