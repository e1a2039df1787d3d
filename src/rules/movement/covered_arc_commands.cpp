/*
 * Turns the covered arc of one chosen gun by a hexside, or passes the key on to the hull turn when
 * no gun is chosen. Rotate_Covered_Arc first asks Find_Turning_Gun for a single turnable gun, then
 * applies the segment and side refusals. It charges a to-hit modifier and a rate-of-fire penalty
 * unless the gun was placed in both the current segment and the current turn. Outside the set-up
 * and Reinforcements segments, a charged turn also marks the arc as changed, and a gun with rof 0
 * as having fired. The two key handlers differ only in the ArcTurn they pass.
 */
#include "rules/movement/covered_arc_commands.h"

#include "board/hex_terrain_queries.h"
#include "board/overlay_displays.h"
#include "board/unit_queries.h"
#include "board/weapon_classes.h"
#include "data/gun_names.h"
#include "game/game.h"
#include "game/text_format.h"
#include "rules/fire/ordnance/to_hit_numbers.h"
#include "rules/movement/hull_turret.h"
#include "state/document.h"

namespace gh {
namespace {

// The two directions differ in the way the gun turns, the hull command without a gun, their
// refusal in the Movement segments and where they make the Reinforcements test.
struct ArcTurn {
    int step;                       // +1 (A) or -1 (D) hexside
    // Called instead of turning a gun when no gun is chosen.
    void (*hull)(Game&);
    // Message shown when a phasing-side gun tries to turn during a Movement segment.
    const char* ownGunInMovement;
    // When true, the Reinforcements "already deployed" refusal is tested before the
    // Movement-segment refusal; when false, after it.
    bool reinforcementsTestFirst;
};
const ArcTurn TURN_A{+1, Rotate_Hull_Key_A, "Only enemy ORDNANCE Weapon, engaged in Defensive First Fire; can change its CA", false};
const ArcTurn TURN_D{-1, Rotate_Hull_Key_D, "Only the opposite side ORDNANCE can rotate its CA", true};

// Segments in which a charged turn is not recorded as the gun acting.
bool Placement_Segment(Segment s)
{
    return s == SEG_SETUP_A || s == SEG_SETUP_B || s == SEG_REINFORCEMENTS_1 || s == SEG_REINFORCEMENTS_2;
}

// Shows the message and returns false, so a caller can refuse in one statement.
bool Refuse(Game& g, const char* text)
{
    g.view.Message_Box(text);
    return false;
}

// The one chosen gun in good order that may turn, after the checks of its crew; NONE when none is
// chosen (and false when the choice is refused).
bool Find_Turning_Gun(Game& g, int& found)
{
    const CQARVDoc& doc = g.doc;
    found = NONE;
    // Every chosen known gun is visited. A second one, or a malfunctioned one, refuses the whole
    // turn, so either one good gun or none comes back.
    for (int i = 0; i < ORDNANCE_RECORDS; ++i) {
        const uint16_t n = doc.selOrdnance[i];
        if (n == NONE || !doc.selOrdnanceChosen[i] || !Is_Known_Ordnance(doc, n)) continue;
        const OrdnanceRecord& o = doc.ordnance[n];
        if (o.malfunctioned || found != NONE) return Refuse(g, "Please select only one good order ORDNANCE");
        found = n;
        if (o.moved) return Refuse(g, "ORDNANCE that moved can't change its CA");
        // A gun without crew has nobody whose state could stop the turn.
        if (o.crew == NONE || o.crew >= UNIT_RECORDS) continue;
        const UnitRecord& crew = doc.units[o.crew];
        if (crew.broken) return Refuse(g, "ORDNANCE attached to broken UNIT cannot change CA");
        // Only half-squad crews are inspected: a crew unit must not have fired in any way, and any
        // other half-squad refuses. Squads and other classes pass.
        if (crew.unitClass == UNIT_HALF_SQUAD) {
            if (Is_Crew_Unit(doc, o.crew)) {
                if (crew.fired || crew.firstFire || crew.finalFire || crew.finalFireMark)
                    return Refuse(g, "ORDNANCE attached to CREW UNIT that already fired its inherent FP cannot change CA");
            } else {
                return Refuse(g, "ORDNANCE attached to non-CREW UNIT cannot change CA");
            }
        }
    }
    return true;
}

// Side B is tested first. With no computer controller NONE is returned, so the turn is logged for
// every gun whose nationality is not NONE.
Nationality Computer_Played_Side(const CQARVDoc& doc)
{
    if (doc.controllerB == CTRL_COMPUTER) return doc.scenario.sideB;
    if (doc.controllerA == CTRL_COMPUTER) return doc.scenario.sideA;
    return NONE;
}

void Rotate_Covered_Arc(Game& g, const ArcTurn& turn)
{
    CQARVDoc& doc = g.doc;
    int n = NONE;
    if (!Find_Turning_Gun(g, n)) return;
    // No gun is chosen but nothing was refused, so the key turns the hull instead.
    if (n == NONE) {
        turn.hull(g);
        return;
    }
    OrdnanceRecord& o = doc.ordnance[n];
    const bool placedThisSegment = o.setupSegment == doc.segment;
    const bool placedThisTurn = o.setupTurn == doc.turn;
    // Heavy artillery may turn only when placed in this segment or in this turn; either match is
    // enough.
    if (!placedThisSegment && !placedThisTurn && Is_Heavy_Artillery_Gun(doc, n))
        return g.view.Message_Box("This Artillery ORDNANCE Weapon can only change its CA during deployment setup.");
    const bool reinforcements = doc.segment == SEG_REINFORCEMENTS_1 || doc.segment == SEG_REINFORCEMENTS_2;
    const char* deployedText = " The Ordance was deployed in previous Segment/turn so it can't change its CA in the current Segment";
    if (turn.reinforcementsTestFirst && reinforcements && o.deployed) return g.view.Message_Box(deployedText);
    if ((doc.segment == SEG_MOVEMENT_1 || doc.segment == SEG_MOVEMENT_2) && o.nationality == doc.phasingSide)
        return g.view.Message_Box(turn.ownGunInMovement);
    if (!turn.reinforcementsTestFirst && reinforcements && o.deployed) return g.view.Message_Box(deployedText);

    // A gun that was placed earlier pays for the turn.
    if (!(placedThisSegment && placedThisTurn)) {
        // Buildings, rubble and woods double every charge below.
        const int cover = (Is_Building_Or_Rubble_Hex(doc, o.x, o.y) || Is_Woods_Hex(doc, o.x, o.y)) ? 2 : 1;
        const bool heavyMortarOrAa = Is_Heavy_Mortar_Ordnance(doc, n) || Is_AA_Gun(doc, n);
        // For example, a gun in woods with heavyTurnFlag set adds 3*2=6 on its first turn and 2 on
        // each later one, for totals of 6, 8 and 10.
        switch (o.caChangeCount) {
        case 0:
            o.caChangeCount = 1;
            o.caChangeDrm += (o.heavyTurnFlag ? 3 : 1) * cover;
            if (heavyMortarOrAa) o.caRofPenalty = 1;
            // Later assignments override earlier ones, so a gun that is both AT and heavy mortar
            // ends with the AT penalty; type 4003 gets 1 instead of 3.
            if (Is_AT_Gun(doc, n)) o.caRofPenalty = o.type == 4003 ? 1 : 3;
            if (Is_INF_Or_ART_Gun(doc, n)) o.caRofPenalty = o.heavyTurnFlag ? 3 : 1;
            break;
        case 1:
        case 2:
            // The count then alternates 2, 1, 2, and so on, never going past 2, so the default
            // case is reached only for a value already outside 0 to 2.
            o.caChangeCount = o.caChangeCount == 1 ? 2 : 1;
            o.caChangeDrm += cover;
            if (heavyMortarOrAa || Is_AT_Gun(doc, n) || Is_INF_Or_ART_Gun(doc, n)) o.caRofPenalty = 1;
            break;
        default: break;
        }
        if (!Placement_Segment(doc.segment)) {
            o.caChanged = 1;
            if (o.rof == 0) o.firedFire = 1;
        }
    }
    if (o.nationality != Computer_Played_Side(doc)) {
        const char* name = Gun_Name(o.nameIndex);
        g.view.Log_Write(Format_Text("%s ID#: %d  has changed CA  in HEX [ %d, %d ]", name ? name : "", n, int(o.x), int(o.y)));
    }
    // Turning wraps around six hexsides. For example, D from facing 0 gives (0+6-1)%6=5, and A
    // from facing 5 gives 0. A facing outside 0 to 5 is left as it is.
    if (o.facing >= 0 && o.facing <= 5) o.facing = int16_t((o.facing + 6 + turn.step) % 6);
    Show_Covered_Arc(g);
    g.view.Build_OOB_Tree(1);
    g.view.Display_Hex_Units();
    g.view.Draw_Map();
}

} // namespace

void OnRotateCA_A(Game& g) { Rotate_Covered_Arc(g, TURN_A); }
void OnRotateCA_D(Game& g) { Rotate_Covered_Arc(g, TURN_D); }

} // namespace gh
