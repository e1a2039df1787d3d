/*
 * Runs the mechanical reliability check for starting vehicles. The type lists tell which check a
 * vehicle type takes. The six public checks all go through one routine that rolls two dice and
 * maps a sum of 12, 11 or 10 to an outcome from a per-kind table. It applies that outcome to the
 * vehicle record, refreshes the views and movement summary, and may let the computer fire at the
 * selected hex. The result line goes to the log last.
 */
#include "rules/movement/reliability.h"

#include "game/awaited_rules.h"
#include "game/game.h"
#include "rules/fire/vehicles/vehicle_elimination.h"
#include "rules/movement/movement_common.h"
#include "rules/movement/movement_options.h"
#include "state/document.h"

namespace gh {
namespace {

constexpr int STALL_TYPES[] = {5022, 5041};
constexpr int WRECK_TYPES[] = {5021};
constexpr int IMMOBILIZE_TYPES[] = {6003, 6004, 6005, 6006, 6007, 6008, 6009, 6011, 6014, 6015, 6016, 6017, 6018, 6019};
constexpr int PLAIN_TYPES[] = {5023, 5025, 5032, 5037, 6033, 7020, 7021, 7022, 7023, 7024, 7025, 8008, 8013, 8027, 8028};

// Linear search over a small constant list; a type code not listed returns false.
template <size_t N>
bool Listed(const int (&types)[N], int type)
{
    for (int t : types)
        if (t == type) return true;
    return false;
}

enum class Outcome { Started, Stalled, Immobilized, Wreck };

// Outcomes by dice sum 12, 11 and 10; anything lower starts.
struct CheckKind {
    Outcome at12, at11, at10;
};
// Example: in the immobilize check a sum of 11 stalls, 12 immobilizes, and 10 or less starts.
constexpr CheckKind STALL_CHECK{Outcome::Stalled, Outcome::Started, Outcome::Started};
constexpr CheckKind IMMOBILIZE_CHECK{Outcome::Immobilized, Outcome::Stalled, Outcome::Started};
constexpr CheckKind WRECK_CHECK{Outcome::Wreck, Outcome::Immobilized, Outcome::Stalled};

// What differs between the six routines.
struct CheckMember {
    const CheckKind& kind;
    bool reverse;
    bool stallLineOrange;
    // When false, the stall records the second roll itself as the last cost, even when that roll
    // was capped.
    bool stallCostIsPassedCost;  // a capped stall records the full allowance as the action's cost
    // Used only by the wreck members; the other members never reach the wreck outcome.
    const char* wreckLine;
};

constexpr CheckMember STALL_FORWARD{STALL_CHECK, false, false, true, nullptr};
constexpr CheckMember STALL_REVERSE{STALL_CHECK, true, true, false, nullptr};
constexpr CheckMember IMMOBILIZE_FORWARD{IMMOBILIZE_CHECK, false, true, false, nullptr};
constexpr CheckMember IMMOBILIZE_REVERSE{IMMOBILIZE_CHECK, true, true, false, nullptr};
constexpr CheckMember WRECK_FORWARD{WRECK_CHECK, false, true, false,
                                    "%s ID#: %d  FAILED Mechanical Reliability Check and WRECK was created  in HEX [ %d, %d ]"};
constexpr CheckMember WRECK_REVERSE{WRECK_CHECK, true, true, false,
                                    "%s ID#: %d  FAILED Mechanical Reliability Check WRECK was created  in HEX [ %d, %d ]"};

// Clears both started flags and every motion flag, leaving the vehicle stopped.
void Stop_Motion(AfvRecord& v)
{
    v.startedForward = 0;
    v.startedReverse = 0;
    v.stopped = 1;
    v.inMotion = 0;
    v.motionStarted = 0;
}

// `afv` indexes doc.afvs and is also the ID printed in the log lines.
void Reliability_Check(Game& g, int afv, const CheckMember& m)
{
    CQARVDoc& doc = g.doc;
    AfvRecord& v = doc.afvs[afv];
    const int d = Roll_Die(g, 6) + Roll_Die(g, 6);
    const Outcome outcome = d == 12 ? m.kind.at12 : d == 11 ? m.kind.at11 : d == 10 ? m.kind.at10 : Outcome::Started;
    const char* name = Afv_Display_Name(v);
    std::string line;
    bool coloured = false;
    LogColour colour = LOG_ORANGE;
    float passedCost = 1.0f;
    switch (outcome) {
    case Outcome::Started:
        // A successful start costs one movement point and counts as this segment's move.
        v.mpLeft -= 1.0f;
        v.startedForward = m.reverse ? 0 : 1;
        v.startedReverse = m.reverse ? 1 : 0;
        v.stopped = 0;
        v.motionStarted = 1;
        v.mpLastCost = 1.0f;
        v.movedThisSegment = 1;
        if (g.ui.optSoundFx) g.view.Play_Sound("AFV_START");
        line = m.reverse ? Format_Text("%s ID#: %d  has Started in Reverse  in HEX [ %d, %d ]", name, afv, int(v.x), int(v.y))
                         : Format_Text("%s ID#: %d  has Started  in HEX [ %d, %d ]", name, afv, int(v.x), int(v.y));
        break;
    case Outcome::Stalled: {
        Stop_Motion(v);
        v.movedThisSegment = 1;
        // Puts a blank line in the log ahead of the result line, which is written after the
        // redraw.
        g.view.Log_Write("");
        line = Format_Text("%s ID#: %d  FAILED Mechanical Reliability Check and STALLED  in HEX [ %d, %d ]", name, afv,
                           int(v.x), int(v.y));
        coloured = m.stallLineOrange;
        // A second 2d6 roll is the movement points the stall costs. Example: mpLeft 4 and a roll
        // of 7 leaves 0 and passes the whole allowance to defensive fire; a roll of 3 leaves 1 and
        // passes 3.
        const float c = float(Roll_Die(g, 6) + Roll_Die(g, 6));
        if (c > v.mpLeft) {
            v.mpLeft = 0.0f;
            passedCost = v.movementAllowance;
        } else {
            v.mpLeft -= c;
            passedCost = c;
        }
        v.mpLastCost = m.stallCostIsPassedCost ? passedCost : c;
        break;
    }
    case Outcome::Immobilized:
        v.mpLeft -= 1.0f;
        v.mpLastCost = 1.0f;
        Stop_Motion(v);
        v.movedThisSegment = 1;
        // Bogged and mired give way to immobilized; boggedThisSegment is still set.
        v.bogged = 0;
        v.mired = 0;
        v.immobilized = 1;
        v.boggedThisSegment = 1;
        g.view.Log_Write("");
        line = Format_Text("%s ID#: %d  FAILED Mechanical Reliability Check and is IMMOBILIZED  in HEX [ %d, %d ]", name,
                           afv, int(v.x), int(v.y));
        coloured = true;
        colour = LOG_RED;
        break;
    case Outcome::Wreck:
        Stop_Motion(v);
        g.view.Log_Write("");
        line = Format_Text(m.wreckLine, name, afv, int(v.x), int(v.y));
        coloured = true;
        colour = LOG_RED;
        {
            // The coordinates are taken before elimination, and the hex is marked as a wreck only
            // when they lie on the grid.
            const int x = v.x, y = v.y;
            Eliminate_AFV(g, afv, x, y);
            if (x >= 0 && x < MAP_COLUMNS && y >= 0 && y < MAP_ROWS) doc.hex(x, y).wreck = WRECK;
        }
        break;
    }
    // A wrecked vehicle is gone, so it neither becomes crew exposed nor draws defensive fire.
    if (outcome != Outcome::Wreck) Computer_AFV_Becomes_Crew_Exposed(g, afv);
    g.view.Build_OOB_Tree(1);
    g.view.Display_Hex_Units();
    Evaluate_Movement_Options(g);
    Refresh_Command_Buttons(g);
    g.view.Draw_Map();
    if (outcome != Outcome::Wreck)
        Computer_Defensive_First_Fire(g, g.ui.selectedHex.x, g.ui.selectedHex.y, passedCost);
    g.view.Log_Write("");
    if (coloured)
        g.view.Log_Write_Color(line, colour);
    else
        g.view.Log_Write(line);
}

} // namespace

int Is_Reliability_Stall_Type(Game& g, int afv) { return Listed(STALL_TYPES, g.doc.afvs[afv].typeCode); }
int Is_Reliability_Immobilize_Type(Game& g, int afv) { return Listed(IMMOBILIZE_TYPES, g.doc.afvs[afv].typeCode); }
bool Is_Reliability_Plain_Type(int typeCode) { return Listed(PLAIN_TYPES, typeCode); }
bool Is_Reliability_Wreck_Type(int typeCode) { return Listed(WRECK_TYPES, typeCode); }

void Reliability_Check_Stall_Forward(Game& g, int afv) { Reliability_Check(g, afv, STALL_FORWARD); }
void Reliability_Check_Stall_Reverse(Game& g, int afv) { Reliability_Check(g, afv, STALL_REVERSE); }
void Reliability_Check_Immobilize_Forward(Game& g, int afv) { Reliability_Check(g, afv, IMMOBILIZE_FORWARD); }
void Reliability_Check_Immobilize_Reverse(Game& g, int afv) { Reliability_Check(g, afv, IMMOBILIZE_REVERSE); }
void Reliability_Check_Wreck_Forward(Game& g, int afv) { Reliability_Check(g, afv, WRECK_FORWARD); }
void Reliability_Check_Wreck_Reverse(Game& g, int afv) { Reliability_Check(g, afv, WRECK_REVERSE); }

} // namespace gh
