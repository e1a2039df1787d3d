// The checks of the rout segments: the acting side chooses broken units, with at most one
// good-order leader, to rout; the other side chooses the pieces that interdict them.

#include "rules/checks/checks_common.h"
#include "rules/checks/leader_grouping.h"
#include "rules/checks/selection_checks.h"
#include "rules/selection/area_refresh.h"
#include "rules/selection/selection.h"

namespace gh {

using namespace checks;

namespace {

// Both member-pointer pairs name the same rout fields, routMax and routLeft.
constexpr GroupingRules kRoutGrouping{&UnitRecord::routMax, &UnitRecord::routLeft, &UnitRecord::routMax,
                                      &UnitRecord::routLeft, true};

// The six support-weapon classes that let a weapon interdict. The radio is not among them;
// Check_Interdiction_Selection handles it on its own.
bool Interdicting_Weapon(const CQARVDoc& doc, int sw)
{
    return Is_Machine_Gun_Global(doc, sw) || Is_Flame_Thrower_Global(doc, sw) || Is_AT_Projector_Global(doc, sw) ||
           Is_Light_Mortar_Global(doc, sw) || Is_Molotov_Projector_Global(doc, sw) || Is_ATR_Global(doc, sw);
}

// All four gun classes can interdict.
bool Interdicting_Gun(const CQARVDoc& doc, int gun)
{
    return Is_Mortar_Ordnance_Global(doc, gun) || Is_AA_Gun_Global(doc, gun) || Is_AT_Gun_Global(doc, gun) ||
           Is_Artillery_Gun_Global(doc, gun);
}

} // namespace

// Runs on every tree click in a rout segment. A choice by the acting side either builds a rout
// area or is refused, and an untired choice by the other side outside melee goes on to
// Check_Interdiction_Selection.
void Validate_Rout_Segment(Game& g, const SelectionSummary& s)
{
    CQARVDoc& doc = g.doc;
    // Only this selection's own rout area, built below when it may rout, can be moved into.
    Drop_Move_Area(g);
    // Reset first, so a refused click leaves no acting leader or interdiction group from an
    // earlier click.
    doc.actingLeader = NONE;
    doc.interdiction = 0;

    Group_With_Leader(g, kRoutGrouping);

    // Counts only good-order units; the broken units that rout are left out of these counts.
    int leaders = 0, squads = 0, halfSquads = 0;
    for (int i = 0; i < SELECTED_UNITS; ++i) {
        const UnitRecord* u = Chosen_Unit(doc, i);
        if (!u || !Good_Order(*u)) continue;
        if (Is_Leader(*u)) ++leaders;
        else if (u->unitClass == UNIT_SQUAD) ++squads;
        else if (Is_Half_Squad(*u)) ++halfSquads;
    }

    // Walking down from the last slot means the highest chosen slot that breaks a rule is the one
    // refused, and it is the one unchosen for the pinned and good-order rules.
    for (int i = SELECTED_UNITS - 1; i >= 0; --i) {
        const UnitRecord* u = Chosen_Unit(doc, i);
        if (!u) continue;
        // These two rules refuse without unchoosing the unit and apply to either side.
        if (u->ordnance != NONE) return Refuse(g, "UNITs possessing ORDNANCE cannot move in Rout Segment");
        if (u->outOfCommand) return Refuse(g, "A UNIT Out of Command cannot move in Rout Segment");
        if (u->pinned && !u->broken) {
            doc.selUnitChosen[i] = 0;
            return Refuse(g, "A Pinned UNIT cannot move in Rout Segment");
        }
        // A unit that is both pinned and broken skips the good-order rules below.
        if (u->pinned) continue;
        if (!u->broken) {
            // Only the acting side is held to these rules; a good-order unit of the other side may
            // be chosen to interdict.
            if (squads != 0 && !s.otherSide) {
                doc.selUnitChosen[i] = 0;
                return Refuse(g, "A Good Order SQUAD cannot move in Rout Segment");
            }
            if (halfSquads != 0 && !s.otherSide) {
                doc.selUnitChosen[i] = 0;
                return Refuse(g, "A Good Order HALF-SQUAD/CREW cannot move in Rout Segment");
            }
        }
    }

    // The overlay follows whether any unit is chosen; the interdiction check may turn it off
    // again.
    doc.areaDisplay = s.unitChosen;

    // A valid rout. For example, one broken squad with one good-order leader gives leaders = 1 and
    // squads = 0, so the area is built; the same squad with two such leaders falls through to the
    // one-leader refusal.
    if (!s.fired && s.broken && !s.otherSide && !s.closeCombat && !s.melee && leaders <= 1 && squads == 0 &&
        halfSquads == 0) {
        // No area is built after a refused move, and the low-crawl box selects the unmoved variant
        // of the area.
        if (!doc.moveRefused) {
            if (doc.lowCrawlBox) Refresh_Rout_Area_Unmoved(g);
            else Refresh_Rout_Area(g);
        }
        return;
    }
    // When the choice is not a valid rout, refusals run in this order: too many leaders, close
    // combat (with a text for each side), melee, then the other side's broken units and tired
    // units.
    if (leaders > 1 && !s.otherSide) return Refuse(g, "Only 1 good order LEADER can be selected to rout with a broken UNIT");
    if (s.closeCombat)
        return Refuse(g, s.otherSide ? "UNITs involved in Close Clombat cannot interdict" : "UNITs involved in Close Clombat cannot rout");
    if (s.melee && !s.otherSide) return Refuse(g, "UNITs involved in MELEE cannot rout");
    if (s.broken && s.otherSide) return Refuse(g, "Broken UNITs cannot interdict");
    if (s.tired && s.otherSide) return Refuse(g, "TIRED UNITs cannot interdict");
    // An other-side choice in melee reaches no rule here and ends without a message.
    if (!s.tired && s.otherSide && !s.melee) Check_Interdiction_Selection(g, s);
}

// Builds the other side's interdiction group. Interdiction and the overlay are set when the group
// holds a non-leader unit, an interdicting weapon or a usable AFV.
void Check_Interdiction_Selection(Game& g, const SelectionSummary& s)
{
    CQARVDoc& doc = g.doc;
    // Unit choices changed by the rout rules are wiped, and the units are chosen again from the
    // tree codes kept in the summary.
    for (int32_t& f : doc.selUnitChosen) f = 0;
    doc.selAfvChosen = 0;
    Select_Tree_Units(g, s.selectedCodes);

    // Refusals turn the overlay off and leave interdiction at the 0 set by Validate_Rout_Segment.
    auto refuse = [&](const char* text) {
        g.view.Message_Box(text);
        doc.areaDisplay = 0;
    };

    bool interdictingWeapon = false;
    // The same slot index k reads both a support weapon and a gun. The scan stops at the first
    // other-side weapon or gun of an interdicting class, so later slots are not checked for
    // faults.
    for (int k = 0; k < SUPPORT_WEAPON_RECORDS && !interdictingWeapon; ++k) {
        if (const int sw = Chosen_SW(doc, k); sw != NONE) {
            const SupportWeaponRecord& w = doc.supportWeapons[sw];
            const UnitRecord* carrier = Unit_Or_Null(doc, w.owner);
            if (carrier && Is_Leader(*carrier)) return refuse("SUPPORT WEAPON attached to a LEADER cannot Interdict");
            if (w.malfunctioned) return refuse("Broken SUPPORT WEAPON cannot Interdict");
            if (w.nationality != doc.phasingSide) {
                if (Interdicting_Weapon(doc, sw)) {
                    interdictingWeapon = true;
                    break;
                }
                // A radio of the other side ends the scan without making the group interdict.
                if (Is_Radio_Global(doc, sw)) break;
            }
        }
        if (const int gun = Chosen_Gun(doc, k); gun != NONE) {
            const OrdnanceRecord& o = doc.ordnance[gun];
            const UnitRecord* crew = Unit_Or_Null(doc, o.crew);
            if (crew && Is_Leader(*crew)) return refuse("ORDNANCE attached to a LEADER cannot Interdict");
            if (o.malfunctioned) return refuse("Broken ORDNANCE cannot Interdict");
            if (o.nationality != doc.phasingSide && Interdicting_Gun(doc, gun)) {
                interdictingWeapon = true;
                break;
            }
        }
    }

    // The AFV counts only when its index lies inside the table.
    const bool afvChosen = doc.selAfvChosen && doc.selAfv < AFV_RECORDS;
    if (afvChosen) {
        const AfvRecord& v = doc.afvs[doc.selAfv];
        if (v.shocked) return refuse("Shocked AFV cannot Interdict");
        if (v.unconfirmedKill) return refuse("Unconfirmed Kill AFV cannot Interdict");
        // stunned once in this battle
        if (v.firerDrmFlag) return refuse("This AFV was already Stunned once in the current battle, the AFV cannot Interdict");
        if (v.stunned) return refuse("Stunned AFV cannot Interdict");
        if (v.stunnedSevere) return refuse("STUNNED AFV cannot Interdict");
        doc.afvFires = 1;
    } else {
        doc.afvFires = 0;
    }

    doc.woundedLeader = 0;
    doc.actingLeader = NONE;
    bool unitChosen = false;
    // Any chosen leader refuses; any other chosen unit makes the group non-empty.
    for (int i = 0; i < SELECTED_UNITS; ++i) {
        const UnitRecord* u = Chosen_Unit(doc, i);
        if (!u) continue;
        if (Is_Leader(*u)) return refuse("LEADER cannot Interdict");
        unitChosen = true;
    }
    if (afvChosen && doc.afvs[doc.selAfv].ccFlag) return refuse("UNITs involved in CLOSE COMBAT cannot Interdict");

    // For example, a lone chosen non-phasing machine gun with no units sets interdictingWeapon, so
    // interdiction and the overlay turn on.
    if (unitChosen || interdictingWeapon || afvChosen) {
        doc.areaDisplay = 1;
        doc.interdiction = 1;
        doc.afvFires = afvChosen ? 1 : 0;
    } else {
        doc.interdiction = 0;
        doc.areaDisplay = 0;
    }
}

} // namespace gh
