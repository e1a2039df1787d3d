// The checks of the Movement and Advance segments: may the chosen stack move, with which leader,
// and which legal-area overlay goes with the movement kind chosen. In the Movement segment a
// choice of the other side's pieces is its Defensive First Fire group.

#include "rules/checks/checks_common.h"
#include "rules/checks/leader_grouping.h"
#include "rules/checks/selection_checks.h"
#include "rules/selection/area_refresh.h"
#include "rules/selection/selection.h"

namespace gh {

using namespace checks;

namespace {

// In the Movement segment the own pair is the movement factors and the with pair is the
// with-leader factors. Routing is off, so the group leader's state is checked and a split clears
// withLeader.
constexpr GroupingRules kMoveGrouping{&UnitRecord::moveFactorsMax, &UnitRecord::moveFactorsLeft,
                                      &UnitRecord::moveWithLeaderMax, &UnitRecord::moveWithLeaderLeft, false};

// A null text refuses without a message; either way the overlay is hidden and the area mode is
// reset.
void Refuse_And_Reset(Game& g, const char* text)
{
    if (text) g.view.Message_Box(text);
    g.doc.areaDisplay = 0;
    Reset_Area_Mode(g);
}

bool Untouched_Pairs(const UnitRecord& u)
{
    return u.moveFactorsLeft == u.moveFactorsMax && u.moveWithLeaderLeft == u.moveWithLeaderMax;
}

// The chain of texts of a stack that may not move; false when it ends the check.
bool Message_Chain(Game& g, const SelectionSummary& s)
{
    // entry is the first condition met, in priority order. Texts from that entry onward are shown
    // when their own flags hold, and only when the choice is not the other side's. For example, a
    // stack that is pinned and in Close Combat gets entry 2 and shows both texts. The function
    // returns true only when no condition is met.
    int entry;
    if (s.fired) entry = 1;
    else if (s.pinned) entry = 2;
    else if (s.broken) entry = 3;
    else if (s.otherSide || s.closeCombat) entry = 4;
    else if (s.melee) entry = 5;
    else return true;

    if (entry <= 1 && !s.otherSide) g.view.Message_Box("UNITs that have fired in Fire Segment cannot move in Movement Segment");
    if (entry <= 2 && s.pinned && !s.otherSide) g.view.Message_Box("Pinned UNITs cannot move");
    if (entry <= 3 && s.broken && !s.otherSide) g.view.Message_Box("Broken UNITs cannot move");
    if (entry <= 4 && s.closeCombat && !s.otherSide) g.view.Message_Box("UNITs involved in Close Clombat cannot move");
    if (s.melee) {
        if (!s.otherSide) g.view.Message_Box("UNITs involved in MELEE cannot move");
        return false;
    }
    // A blocked choice of the other side's pieces is validated as a Defensive First Fire group.
    // This happens unless the choice is in Close Combat, is broken or has demoChargeBox set.
    if (!s.otherSide || s.closeCombat || s.broken || g.doc.demoChargeBox) return false;
    Validate_Defensive_First_Fire(g, s);
    return false;
}

// The first matching case picks the overlay. With a leader, the plain Move area is used when he is
// wounded and portage is uniform; otherwise the with-leader area is used. A split choice gets no
// Move or Run area. Run ignores tiredness but needs moveKindUsed to be unset.
void Refresh_Movement_Overlay(Game& g, const SelectionSummary& s)
{
    CQARVDoc& doc = g.doc;
    if (doc.afvChosen) {
        Refresh_Fire_Overlays(g);
        return;
    }
    const bool portage = Selection_Portage_Uniform_Global(doc) != 0;
    const bool with = doc.withLeader != 0;
    const bool split = doc.moveRefused != 0;
    const bool wounded = doc.woundedLeader != 0;
    const bool box = doc.demoChargeBox != 0;
    const bool tired = s.tired != 0;
    if (doc.moveKindMove) {
        if (portage && !with && !split && !tired && !wounded && !box) return Refresh_Move_Area(g);
        if (portage && with && !split && !tired && wounded && !box) return Refresh_Move_Area(g);
        if (with && !split && !tired && !wounded && !box) return Refresh_Move_Area_With_Leader(g);
    }
    if (doc.moveKindAssault && !tired && !box) return Refresh_Assault_Move_Area(g);
    if (doc.moveKindRun) {
        if (portage && !with && !split && !wounded && !s.moveKindUsed && !box) return Refresh_Run_Area(g);
        if (with && !split && !wounded && !s.moveKindUsed && !box) return Refresh_Run_Area_With_Leader(g);
    }
    // When the demolition charge box is set, its check alone decides whether the area is
    // displayed.
    if (box) {
        doc.areaDisplay = Check_Demolition_Charge(g);
        Refresh_Adjacent_Marks(g);
        return;
    }
    // Mixed heavy support weapons still get the plain Move area, refreshed after areaDisplay is
    // cleared.
    if (doc.moveKindMove && !portage &&
        ((!with && !split && !tired && !wounded) || (with && !split && !tired && wounded))) {
        g.view.Message_Box("Only Personnel UNITs with same type of HEAVY SW (GE: HEAVY MG/LIGHT MTR, RU: MEDIUM MG/HEAVY MG/LIGHT MTR, US: HMG M1917/HMG M2HB .50 Cal/MTR 60 M2/MTR 60 M19, GB: MEDIUM MG/HEAVY MG/MTR 51), or no SW can move together.");
        doc.areaDisplay = 0;
        Refresh_Move_Area(g);
    }
}

} // namespace

// Returns 1 when no chosen unit, or every chosen unit, holds a possessed support weapon with
// portage above 3. For example, three chosen units with one heavy weapon give 0, and an empty
// choice gives 1.
int Selection_Portage_Uniform_Global(const CQARVDoc& doc)
{
    int chosen = 0;
    int heavy = 0;
    for (int i = 0; i < SELECTED_UNITS; ++i) {
        if (!doc.selUnitChosen[i] || !Valid_Unit(doc.selUnits[i])) continue;
        ++chosen;
        const int sw = doc.units[doc.selUnits[i]].supportWeapon;
        if (sw == NONE || sw >= SUPPORT_WEAPON_RECORDS) continue;
        const SupportWeaponRecord& w = doc.supportWeapons[sw];
        if (w.possessed && w.portage > 3) ++heavy;
    }
    return heavy == 0 || heavy == chosen ? 1 : 0;
}

void Validate_Movement_Segment(Game& g, const SelectionSummary& s)
{
    CQARVDoc& doc = g.doc;
    // withLeader starts at 1, and grouping clears it when the stack cannot move with a leader.
    doc.actingLeader = NONE;
    doc.withLeader = 1;
    doc.fireGroup = 0;

    // The first failing unit refuses the whole choice and shows a single text.
    for (int i = 0; i < SELECTED_UNITS; ++i) {
        const UnitRecord* u = Chosen_Unit(doc, i);
        if (!u) continue;
        const bool acting = u->side == doc.phasingSide;
        const char* text = nullptr;
        if (u->outOfCommand && !s.otherSide) text = "A UNIT Out of Command cannot move in Movement Segment.";
        else if (Is_Leader(*u) && u->directingFire && acting) text = "A LEADER directing fire cannot move during the Movement Segment.";
        else if (Is_Leader(*u) && u->leaderBusy && acting) text = "A LEADER that fired his SUPPORT WEAPON cannot move in Movement Segment.";
        else if (u->firedInFireSegment) text = "A UNIT that fired its SUPPORT WEAPON or ORDNANCE cannot move in Movement Segment.";
        else if (doc.moveKindRun && u->ranLastTurn) text = "A UNIT that Run (Double Time) in the previous turn cannot use Run this turn.";
        if (text) return Refuse_And_Reset(g, text);
    }

    // Each ordnance check returns nonzero to pass. The first one that fails unlinks only the
    // untouched chosen units, so a stack already moving keeps its links, and refuses without a
    // text.
    for (int (*check)(Game&) : {Check_Mortar_Ordnance_Movement, Check_AA_Ordnance_Movement, Check_AT_Ordnance_Movement,
                                Check_Artillery_Ordnance_Movement}) {
        if (check(g)) continue;
        for (int i = 0; i < SELECTED_UNITS; ++i)
            if (UnitRecord* u = Chosen_Unit(doc, i); u && Untouched_Pairs(*u)) u->leaderLink = NONE;
        return Refuse_And_Reset(g, nullptr);
    }
    if (!Check_AFV_Movement(g, s.otherSide)) return Refuse_And_Reset(g, nullptr);

    // Grouping runs before the overlay is chosen because it sets withLeader and moveRefused, which
    // the overlay then reads.
    Group_With_Leader(g, kMoveGrouping);

    // A personnel choice takes precedence over an AFV choice. An AFV of the other side marks AFV
    // fire instead of AFV movement.
    if (s.unitChosen) {
        doc.areaDisplay = 1;
        doc.afvChosen = 0;
        doc.afvFires = 0;
    } else if (s.afvChosen) {
        doc.areaDisplay = 1;
        if (s.otherSide) doc.afvFires = 1;
        else doc.afvChosen = 1;
    } else {
        doc.areaDisplay = 0;
        doc.afvChosen = 0;
        doc.afvFires = 0;
    }

    // The overlay is refreshed only when the message chain finds nothing blocking.
    if (!Message_Chain(g, s)) return;
    Refresh_Movement_Overlay(g, s);
}

void Validate_Advance_Segment(Game& g, const SelectionSummary& s)
{
    CQARVDoc& doc = g.doc;
    // A choice of the other side's pieces only hides the overlay.
    if (s.otherSide) {
        doc.areaDisplay = 0;
        return;
    }
    bool outOfCommandMet = false;
    for (int i = SELECTED_UNITS - 1; i >= 0; --i) {
        const UnitRecord* u = Chosen_Unit(doc, i);
        if (!u) continue;
        // Each failed condition shows its own text and drops the unit from the choice, so one unit
        // may produce several texts.
        auto refuse = [&](const char* text) {
            g.view.Message_Box(text);
            doc.selUnitChosen[i] = 0;
        };
        if (u->ordnance != NONE) refuse("ORDNANCE cannot move in Advance Segment");
        if (u->outOfCommand) {
            refuse("A UNIT Out of Command cannot move in Advance Segment");
            outOfCommandMet = true;
        }
        if (u->pinned) refuse("Pinned UNIT cannot move in Advance Segment");
        if (u->broken) refuse("Broken UNIT cannot move in Advance Segment");
        if (u->closeCombat) refuse("A UNIT in Close Combat cannot move in Advance Segment");
        if (u->melee) refuse("A UNIT in Melee cannot move in Advance Segment");
        if (u->movedIntoFbl)
            refuse("A UNIT that moved into a Fortified Building Location in the current turn, cannot move in Advance Segment");
    }
    // This loop does not update s, so areaDisplay follows the choice as passed. Ordnance units and
    // Fortified Building units are dropped but do not stop the Advance area refresh.
    doc.areaDisplay = s.unitChosen;
    if (!s.pinned && !s.broken && !s.closeCombat && !s.melee && !outOfCommandMet) Refresh_Advance_Area(g);
}

} // namespace gh
