/*
 * Handles the chosen AFV's start forward, start reverse, stop and crew exposed/buttoned up
 * commands. Start and stop test their refusal reasons in order and show only the first. They then
 * clear mover marks and fire records, spend START_STOP_COST, and end in Finish_Vehicle_Command,
 * which refreshes the views and options, lets the computer fire at the selected hex and logs the
 * outcome. A start may first hand over to a stall, wreck or immobilize check, or roll its own two
 * dice for plain-check types. The crew toggle costs no points and triggers no fire.
 */
#include "rules/movement/vehicle_commands.h"

#include "game/awaited_rules.h"
#include "game/game.h"
#include "rules/fire/infantry/fire_records.h"
#include "rules/fire/infantry/residual_fire.h"
#include "rules/movement/movement_common.h"
#include "rules/movement/movement_options.h"
#include "rules/movement/reliability.h"
#include "state/document.h"
#include "state/side_lookups.h"
#include "state/vehicle_points.h"

namespace gh {
namespace {

// One start command per direction: its texts and its reliability checks.
struct StartDirection {
    // Selects which started flag Set_Started raises, and which one a plain-check start clears
    // first.
    bool reverse;
    const char* noVehicle;
    const char* plainPassed;
    const char* noCheck;
    // Each check routine takes over the whole start, and Start_Vehicle returns right after calling
    // it.
    void (*stallCheck)(Game&, int);
    void (*wreckCheck)(Game&, int);
    void (*immobilizeCheck)(Game&, int);
};

constexpr StartDirection START_FORWARD{
    false,
    "Please select an AFV",
    "%s ID#: %d  PASSED Mechanical Reliability Check and Started Forward in HEX [ %d, %d ]",
    "%s ID#: %d  has Started Engine Forward in HEX [ %d, %d ]",
    Reliability_Check_Stall_Forward,
    Reliability_Check_Wreck_Forward,
    Reliability_Check_Immobilize_Forward,
};
constexpr StartDirection START_REVERSE{
    true,
    "Please select an AFV ",
    "%s ID#: %d  PASSED Mechanical Reliability Check and Started in Reverse  in HEX [ %d, %d ]",
    "%s ID#: %d  has Started in Reverse  in HEX [ %d, %d ]",
    Reliability_Check_Stall_Reverse,
    Reliability_Check_Wreck_Reverse,
    Reliability_Check_Immobilize_Reverse,
};

// Also passed to Computer_Defensive_First_Fire as the movement cost of a start or stop.
constexpr float START_STOP_COST = 1.0f;

bool Computer_Phasing(const CQARVDoc& doc) { return Is_Side_A_Computer_Phasing(doc) || Is_Side_B_Computer_Phasing(doc); }

void Begin_Vehicle_Action(Game& g)
{
    // The log is kept while the computer side is phasing and cleared otherwise.
    if (!Computer_Phasing(g.doc)) g.view.Log_Clear();
    Clear_Vehicle_Mover_Marks(g.doc);
    Clear_Fire_Records(g);
}

// Exactly one of the two started flags ends up set.
void Set_Started(AfvRecord& v, bool reverse)
{
    v.startedForward = reverse ? 0 : 1;
    v.startedReverse = reverse ? 1 : 0;
}

// The outcome line comes last, after the refresh and the enemy fire, in red when `red` marks a
// failed check.
void Finish_Vehicle_Command(Game& g, const std::string& line, bool red)
{
    g.view.Build_OOB_Tree(1);
    g.view.Display_Hex_Units();
    Evaluate_Movement_Options(g);
    Refresh_Command_Buttons(g);
    g.view.Draw_Map();
    Computer_Defensive_First_Fire(g, g.ui.selectedHex.x, g.ui.selectedHex.y, START_STOP_COST);
    g.view.Log_Write("");
    if (red)
        g.view.Log_Write_Color(line, LOG_RED);
    else
        g.view.Log_Write(line);
}

void Start_Vehicle(Game& g, const StartDirection& dir)
{
    CQARVDoc& doc = g.doc;
    AfvRecord* v = Chosen_Vehicle(doc);
    const char* refusal = nullptr;
    if (!v) refusal = dir.noVehicle;
    else if (v->bogged || v->mired) refusal = "Bogged / Mired AFV cannot be Started";
    else if (v->side != doc.phasingSide) refusal = "Wrong Side AFV selected";
    else if (v->firedThisTurn) refusal = "An AFV that fired in Fire Segment cannot be Started";
    else if (v->immobilized) refusal = "IMMOBILIZED AFV cannot be Started";
    else if (v->radioFailed) refusal = "A Radioless AFV that failed Task Check cannot Start its engine";
    // Half a point left is enough: the start spends it and overdraws the rest.
    else if (Afv_Has_No_Points_Left(v->mpLeft)) refusal = "An AFV with No Movement Points left cannot be Started";
    if (refusal) {
        g.view.Message_Box(refusal);
        return;
    }
    // A vehicle that is not stopped writes two blank log lines and pays nothing.
    if (!v->stopped) {
        g.view.Log_Write("");
        g.view.Log_Write("");
        return;
    }
    Begin_Vehicle_Action(g);
    const int afv = v->id;
    // The check types are tested in this order, and the first match wins.
    if (Is_Reliability_Stall_Type(g, afv)) return dir.stallCheck(g, afv);
    if (Is_Reliability_Wreck_Type(v->typeCode)) return dir.wreckCheck(g, afv);
    if (Is_Reliability_Immobilize_Type(g, afv)) return dir.immobilizeCheck(g, afv);

    const char* name = Afv_Display_Name(*v);
    std::string line;
    bool failed = false;
    // The point is spent and the opposite started flag cleared before the roll. Only 12 fails: 6 +
    // 6 immobilizes the vehicle and clears bog and mire, while 6 + 5 starts it.
    if (Is_Reliability_Plain_Type(v->typeCode)) {
        const int red = Roll_Die(g, 6);
        const int white = Roll_Die(g, 6);
        v->mpLeft -= START_STOP_COST;
        (dir.reverse ? v->startedForward : v->startedReverse) = 0;
        v->mpLastCost = START_STOP_COST;
        v->movedThisSegment = 1;
        if (red + white < 12) {
            Set_Started(*v, dir.reverse);
            v->stopped = 0;
            v->motionStarted = 1;
            if (g.ui.optSoundFx) g.view.Play_Sound("AFV_START");
            g.view.Log_Write("");
            line = Format_Text(dir.plainPassed, name, afv, int(v->x), int(v->y));
        } else {
            v->bogged = 0;
            v->mired = 0;
            v->immobilized = 1;
            v->startedForward = 0;
            v->startedReverse = 0;
            v->stopped = 1;
            v->inMotion = 0;
            v->motionStarted = 0;
            g.view.Log_Write("");
            line = Format_Text("%s ID#: %d  FAILED Mechanical Reliability Check and is IMMOBILIZED  in HEX [ %d, %d ]", name,
                               afv, int(v->x), int(v->y));
            failed = true;
        }
    } else {
        v->mpLeft -= START_STOP_COST;
        Set_Started(*v, dir.reverse);
        v->stopped = 0;
        v->motionStarted = 1;
        v->mpLastCost = START_STOP_COST;
        v->movedThisSegment = 1;
        if (g.ui.optSoundFx) g.view.Play_Sound("AFV_START");
        line = Format_Text(dir.noCheck, name, afv, int(v->x), int(v->y));
    }
    Finish_Vehicle_Command(g, line, failed);
}

} // namespace

void OnStartForward(Game& g) { Start_Vehicle(g, START_FORWARD); }
void OnStartReverse(Game& g) { Start_Vehicle(g, START_REVERSE); }

void OnStopAFV(Game& g)
{
    CQARVDoc& doc = g.doc;
    AfvRecord* v = Chosen_Vehicle(doc);
    // A missing vehicle is reported first, then an already stopped vehicle returns silently,
    // before the other refusals.
    if (!v) {
        g.view.Message_Box("Please select an AFV ");
        return;
    }
    if (v->stopped) return;
    const char* refusal = nullptr;
    if (v->bogged || v->mired) refusal = "Bogged / Mired AFV cannot be Stopped";
    else if (v->side != doc.phasingSide) refusal = "Wrong Side AFV selected";
    else if (v->immobilized) refusal = "IMMOBILIZED AFV cannot be Stopped";
    else if (Afv_Has_No_Points_Left(v->mpLeft)) refusal = "An AFV with No Movement Points left cannot be Stopped";
    if (refusal) {
        g.view.Message_Box(refusal);
        return;
    }
    // A vehicle that has started in neither direction writes two blank lines and pays nothing.
    if (!v->startedForward && !v->startedReverse) {
        g.view.Log_Write("");
        g.view.Log_Write("");
        return;
    }
    Begin_Vehicle_Action(g);
    // Stopping costs the same point as starting.
    v->mpLeft -= START_STOP_COST;
    v->startedForward = 0;
    v->startedReverse = 0;
    v->stopped = 1;
    v->inMotion = 0;
    v->motionStarted = 0;
    v->mpLastCost = START_STOP_COST;
    v->movedThisSegment = 1;
    if (g.ui.optSoundFx) g.view.Play_Sound("AFV_STOP");
    Finish_Vehicle_Command(
        g, Format_Text("%s ID#: %d  has Stopped  in HEX [ %d, %d ]", Afv_Display_Name(*v), int(v->id), int(v->x), int(v->y)),
        false);
}

void OnCrewExposedButtonedUp(Game& g)
{
    CQARVDoc& doc = g.doc;
    AfvRecord* v = Chosen_Vehicle(doc);
    // A topKind from 300 through 302 makes openTopped true, and such a vehicle with an exposed
    // crew is refused.
    const bool openTopped = v && v->topKind >= 300 && v->topKind <= 302;
    const bool reinforcements = doc.segment == SEG_REINFORCEMENTS_1 || doc.segment == SEG_REINFORCEMENTS_2;
    const bool movement = doc.segment == SEG_MOVEMENT_1 || doc.segment == SEG_MOVEMENT_2;
    const bool advance = doc.segment == SEG_ADVANCE_1 || doc.segment == SEG_ADVANCE_2;
    const char* refusal = nullptr;
    if (!v) refusal = "Please select an AFV ";
    else if (v->side != doc.phasingSide) refusal = "Wrong Side AFV selected";
    else if (v->outOfCommand) refusal = "An AFV Out of Command cannot change its Crew Exposed/Buttoned Up state.";
    else if (v->shocked) refusal = "Shocked AFV cannot change its Crew Exposed/Buttoned Up state.";
    else if (v->stunned) refusal = "Stunned AFV cannot change its Crew Exposed/Buttoned Up state.";
    else if (v->stunnedSevere) refusal = "STUNNED AFV cannot change its Crew Exposed/Buttoned Up state.";
    else if (openTopped && v->crewExposed) refusal = " Only Closed Topped AFVs can BU";
    else if (reinforcements && v->placedTurn < doc.turn)
        refusal = " This AFV was deployed in previous Segment/turn so it canot change its Crew Exposed/Buttoned Up state in the current Segment";
    else if (reinforcements && Deployed_Mark(*v))
        refusal = " This AFV was deployed in previous Segment/turn so it cannot change its Crew Exposed/Buttoned Up state in the current Segment";
    else if (movement && v->firedThisTurn)
        refusal = "An AFV that fired its weapon(s) in Fire Segment cannot change its Crew Exposed/Buttoned Up state in Movement Segment";
    else if ((movement || advance) && v->crewChangedThisSegment)
        refusal = "An AFV can change its Crew Exposed/Buttoned Up state only once in a Segment";
    if (refusal) {
        g.view.Message_Box(refusal);
        return;
    }
    const char* name = Afv_Display_Name(*v);
    std::string line;
    if (v->crewExposed) {
        v->crewExposed = 0;
        if (g.ui.optSoundFx) g.view.Play_Sound("BU");
        g.view.Log_Write("");
        line = Format_Text("%s ID#: %d   is CREW Buttoned Up   in HEX [ %d, %d ]", name, int(v->id), int(v->x), int(v->y));
    } else {
        v->crewExposed = 1;
        if (g.ui.optSoundFx) g.view.Play_Sound("CE");
        g.view.Log_Write("");
        line = Format_Text("%s ID#: %d   is CREW Exposed   in HEX [ %d, %d ]", name, int(v->id), int(v->x), int(v->y));
    }
    g.view.Log_Write(line);
    // Marks the change so a second toggle in a Movement or Advance segment is refused.
    v->crewChangedThisSegment = 1;
    g.view.Build_OOB_Tree(1);
    g.view.Display_Hex_Units();
    // Movement options are re-evaluated only in a Movement segment.
    if (movement) Evaluate_Movement_Options(g);
    g.view.Draw_Map();
}

} // namespace gh
