/*
 * Turns the selected vehicle's hull or turret one hexside per command, and refuses with a message
 * box when the vehicle's state or the segment forbids the turn. Both kinds of turn go through
 * Turn_Modifier, which raises the vehicle's turn modifiers unless the vehicle was placed in this
 * same segment and turn. A hull turn in the vehicle's own side's Movement segment spends points
 * and, in a hex without a road, runs the bog check. It ends with the computer's defensive first
 * fire at that hex. A turreted vehicle's hull turn then calls the turret turn with the same step,
 * which runs its own refusals, adds its own modifier and writes its own log line.
 */
#include "rules/movement/hull_turret.h"

#include "board/afv_classes.h"
#include "board/hex_terrain_queries.h"
#include "board/overlay_displays.h"
#include "game/awaited_rules.h"
#include "game/game.h"
#include "rules/movement/bog.h"
#include "rules/movement/movement_common.h"
#include "rules/selection/selection.h"
#include "state/document.h"
#include "state/side_lookups.h"
#include "state/vehicle_points.h"

namespace gh {
namespace {

// Facing codes: hull facings run from 10 to 15 and turret facings from 0 to 5, six hexsides each.
// Step_Within wraps a facing inside these ranges.
constexpr int HULL_FIRST = 10, HULL_LAST = 15;
constexpr int TURRET_FIRST = 0, TURRET_LAST = 5;

bool In_Segment(const CQARVDoc& doc, Segment a, Segment b) { return doc.segment == a || doc.segment == b; }
bool Movement_Segment(const CQARVDoc& doc) { return In_Segment(doc, SEG_MOVEMENT_1, SEG_MOVEMENT_2); }
bool Reinforcements_Segment(const CQARVDoc& doc) { return In_Segment(doc, SEG_REINFORCEMENTS_1, SEG_REINFORCEMENTS_2); }

// A vehicle placed in the current segment and turn turns freely, and its turns add nothing to the
// modifiers.
bool Placed_Now(const CQARVDoc& doc, const AfvRecord& v)
{
    return v.placedSegment == doc.segment && v.placedTurn == doc.turn;
}

// Woods, buildings and rubble: turning there is slow and shows more.
bool Close_Terrain(const CQARVDoc& doc, int x, int y)
{
    return Is_Building_Or_Rubble_Hex(doc, x, y) || Is_Woods_Hex(doc, x, y);
}

// A value outside first..last, such as a NONE facing, comes back unchanged. The second modulo
// corrects C++'s negative remainder. Hull 10 with step -1 gives (0 - 1) % 6 = -1, then (-1 + 6) %
// 6 = 5, so 15. Hull 15 with step +1 gives 6 % 6 = 0, so 10.
int16_t Step_Within(int16_t value, int step, int first, int last)
{
    if (value < first || value > last) return value;
    const int span = last - first + 1;
    return int16_t(first + ((value - first + step) % span + span) % span);
}

// The to-hit modifier grows with every turn: the first after the last shot by `first`, every
// later one by 1, all doubled in close terrain. Returns the amount added (0 at other counts).
int Turn_Modifier(int32_t& count, int first, bool close)
{
    // After the first turn the count alternates 1, 2, 1, 2, so each later turn adds exactly 1. A
    // count outside 0..2 is left as it is and adds nothing. Example: with first 3 in woods the
    // first turn adds 6 and every later one adds 2.
    int amount = 0;
    if (count == 0) {
        amount = first;
        count = 1;
    } else if (count == 1) {
        amount = 1;
        count = 2;
    } else if (count == 2) {
        amount = 1;
        count = 1;
    } else {
        return 0;
    }
    return close ? amount * 2 : amount;
}

void Turn_Turret(Game& g, int step)
{
    CQARVDoc& doc = g.doc;
    // Without a chosen vehicle whose index lies within the records, the command ends with no
    // message.
    if (!doc.selAfvChosen || doc.selAfv == NONE || doc.selAfv >= AFV_RECORDS) return;
    AfvRecord& v = doc.afvs[doc.selAfv];
    const char* refusal = nullptr;
    // Only the first refusal that applies is shown. In its own Movement segment the turret may
    // turn only after the vehicle has spent at least one Movement Point, which is what mpLeft ==
    // movementAllowance tests.
    if (v.turretFacing == int16_t(NONE)) refusal = "The AFV does not have TURRET";
    else if (v.stunned) refusal = "Stunned AFV cannot change TURRET";
    else if (Reinforcements_Segment(doc) && Deployed_Mark(v))
        refusal = "The AFV was deployed in previous Segment/turn so it can't change its TURRET in the current Segment";
    else if (Movement_Segment(doc) && v.side == doc.phasingSide && v.mpLeft == v.movementAllowance)
        refusal = "AFV has to spend a Movement Point in its Movement Segment in order to be able to rotate its TURRET";
    if (refusal) {
        g.view.Message_Box(refusal);
        return;
    }
    if (!Placed_Now(doc, v)) {
        // The size of the first step comes from the crew code: 3 for 404, 2 for 401 to 403, 1
        // otherwise. The turret count and modifier are copied into the machine-gun fields, so both
        // weapons see the same turns.
        const int first = v.maCrewCode == 404 ? 3 : (v.maCrewCode >= 401 && v.maCrewCode <= 403) ? 2 : 1;
        int32_t count = v.turretChangeCount;
        const int amount = Turn_Modifier(count, first, Close_Terrain(doc, v.x, v.y));
        // The fields are written only on a change, so a count outside 0..2 leaves the turret and
        // machine-gun fields untouched.
        if (count != v.turretChangeCount || amount) {
            v.turretChangeCount = count;
            v.mgTurretChangeCount = count;
            v.turretChangeDrm += amount;
            v.mgTurretChangeDrm += amount;
        }
    }
    // The log text is built before the facing changes and stays empty for the computer side's
    // vehicle. It is written only after the map redraw.
    std::string line;
    if (v.side != Get_Computer_Side(doc))
        line = Format_Text("%s ID#: %d  has changed TURRET  in HEX [ %d, %d ]", Afv_Display_Name(v), int(v.id), int(v.x),
                           int(v.y));
    v.turretFacing = Step_Within(v.turretFacing, step, TURRET_FIRST, TURRET_LAST);
    Show_Covered_Arc(g);
    g.view.Build_OOB_Tree(1);
    g.view.Display_Hex_Units();
    g.view.Draw_Map();
    g.view.Log_Write(line);
}

void Turn_Hull(Game& g, int step)
{
    CQARVDoc& doc = g.doc;
    if (!doc.selAfvChosen || doc.selAfv == NONE || doc.selAfv >= AFV_RECORDS) return;
    AfvRecord& v = doc.afvs[doc.selAfv];
    const char* refusal = nullptr;
    if (v.bogged) refusal = "Bogged AFV cannot change its HULL";
    else if (v.mired) refusal = "Mired AFV cannot change its HULL";
    else if (v.immobilized) refusal = "IMMOBILIZED AFV cannot change its HULL";
    else if (v.stunned) refusal = "Stunned AFV cannot change its HULL";
    else if (Reinforcements_Segment(doc) && Deployed_Mark(v))
        refusal = "The AFV was deployed in previous Segment/turn so it can't change its HULL in the current Segment";
    if (refusal) {
        g.view.Message_Box(refusal);
        return;
    }
    const int hx = v.x, hy = v.y;
    const bool ownMovement = Movement_Segment(doc) && v.side == doc.phasingSide;
    float cost = 0.0f;
    // Points are spent only in the vehicle's own side's Movement segment. In any other segment the
    // cost stays 0 and none of the point refusals apply.
    if (ownMovement) {
        const bool costly = Is_Stone_Building_Hex(doc, hx, hy) || Is_Wood_Building_Hex(doc, hx, hy) ||
                            Is_Stone_Rubble_Hex(doc, hx, hy) || Is_Wood_Rubble_Hex(doc, hx, hy) ||
                            Is_Woods_Hex(doc, hx, hy);
        cost = costly ? 2.0f : 1.0f;
        if (v.stopped) refusal = "Stopped AFV cannot change its HULL in Movement Segment";
        else if (v.radioFailed) refusal = "A Radioless AFV that failed Task Check cannot change its HULL in Movement Segment";
        else if (Afv_Has_No_Points_Left(v.mpLeft))
            refusal = "This AFV doesn't have any more Movement Points left to change its HULL";
        // In woods, buildings and rubble the turn needs its two points; in open ground the last
        // half point is enough and the rest is overdrawn.
        else if (costly && v.mpLeft < cost) refusal = "This AFV doesn't have enoguh Movement Points left to change its HULL";
        if (refusal) {
            g.view.Message_Box(refusal);
            return;
        }
        // mpLastCost keeps the cost of this turn. The bog check runs only when the hull's hex has
        // no road.
        v.mpLastCost = cost;
        v.mpLeft -= cost;
        if (doc.hex(hx, hy).road == NONE) AFV_Bog_Check(g, v.id, hx, hy);
    }
    if (!Placed_Now(doc, v)) {
        int32_t count = v.hullChangeCount;
        // The first hull turn always adds 3 (6 in close terrain), whatever the crew code, unlike
        // the turret.
        v.hullChangeDrm += Turn_Modifier(count, 3, Close_Terrain(doc, hx, hy));
        v.hullChangeCount = count;
    }
    std::string line;
    if (v.side != Get_Computer_Side(doc))
        line = Format_Text("%s ID#: %d  has changed HULL  in HEX [ %d, %d ]", Afv_Display_Name(v), int(v.id), hx, hy);
    v.hullFacing = Step_Within(v.hullFacing, step, HULL_FIRST, HULL_LAST);
    if (ownMovement) Refresh_Active_View(g);
    // Turreted tanks and armoured cars turn the turret by the same step. This call also adds the
    // turret modifier and writes the turret's log line before the hull's line.
    if (Is_AFV_Turreted_Tank(doc, v.id) || Is_AFV_Turreted_Armoured_Car(doc, v.id)) Turn_Turret(g, step);
    Show_Covered_Arc(g);
    g.view.Build_OOB_Tree(1);
    g.view.Display_Hex_Units();
    g.view.Draw_Map();
    // Defensive first fire receives the points this turn cost. It comes after the redraw and
    // before the hull's log line.
    if (ownMovement) Computer_Defensive_First_Fire(g, hx, hy, cost);
    g.view.Log_Write(line);
}

} // namespace

// A and Q turn by +1 and D and E by -1, both stepping in the order of the facing codes.
void Rotate_Hull_Key_A(Game& g) { Turn_Hull(g, +1); }
void Rotate_Hull_Key_D(Game& g) { Turn_Hull(g, -1); }
void Rotate_Turret_Key_Q(Game& g) { Turn_Turret(g, +1); }
void Rotate_Turret_Key_E(Game& g) { Turn_Turret(g, -1); }

} // namespace gh
