/*
 * Works out which controls of the main form are up as a bitmask, each control id owning the bit at
 * its position in PANEL_CONTROLS. Command_Panel builds the mask fresh each time from the segment,
 * whether the selected hex is the phasing side's, whether the computer acts and what the hex
 * holds; nothing it decides is stored. Update_Command_Buttons is the refresh's other half and
 * writes to the game: it lifts the deselection flag that Command_Panel checks and may reset or
 * choose the movement kind. OnDemoChargeBox applies the demolition-charge box and evaluates
 * movement again.
 */
#include "session/command_panel.h"

#include "board/exit_hexes.h"
#include "board/hex_piece_state.h"
#include "board/hex_stack_queries.h"
#include "board/view_hex_predicates.h"
#include "board/weapon_classes.h"
#include "game/game.h"
#include "rules/movement/movement_options.h"
#include "rules/selection/selection.h"
#include "state/document.h"
#include "state/segment_table.h"
#include "state/side_lookups.h"

namespace gh {
namespace {

// A control's bit is its index in PANEL_CONTROLS: ROTATE_CA_A is third, so it uses bit 2. The list
// has 23 ids, within the 32 bits of shownBits; an id not in the list gives -1.
int Bit_Of(int controlId)
{
    int bit = 0;
    for (int id : PANEL_CONTROLS) {
        if (id == controlId) return bit;
        ++bit;
    }
    return -1;
}

bool Fire(Segment s)
{
    return Is_One_Of(s, SEG_FIRE_1, SEG_FIRE_2) || Is_One_Of(s, SEG_DEFENSIVE_FIRE_1, SEG_DEFENSIVE_FIRE_2) ||
           Is_One_Of(s, SEG_ADVANCING_FIRE_1, SEG_ADVANCING_FIRE_2);
}

// Both coordinates must lie inside the map; any out-of-range value, such as a negative one, counts
// as no hex on the map.
bool Selected_On_Map(const Game& g)
{
    const HexPair h = g.ui.selectedHex;
    return h.x >= 0 && h.x < MAP_COLUMNS && h.y >= 0 && h.y < MAP_ROWS;
}

bool Own_Hex(const Game& g)
{
    return Selected_On_Map(g) && g.doc.hex(g.ui.selectedHex.x, g.ui.selectedHex.y).control == g.doc.phasingSide;
}

// The controls that act on the selection; every other managed control stays as it is decided.
constexpr int SELECTION_CONTROLS[] = {
    panel::ROTATE_CA_A,   panel::ROTATE_CA_D,  panel::TURRET_Q,      panel::TURRET_E,
    panel::BOG_REMOVAL,   panel::START_FORWARD, panel::START_REVERSE, panel::STOP_AFV,
    panel::CREW_EXPOSED,  panel::MOVE_KIND_MOVE, panel::MOVE_KIND_ASSAULT, panel::MOVE_KIND_RUN,
    panel::LOW_CRAWL,     panel::DEMO_CHARGE,  panel::EXIT_MAP,      panel::RECOVER,
};

} // namespace

int Command_Button_Control(CommandButton button)
{
    using namespace panel;
    switch (button) {
    case CommandButton::NextSegment: return NEXT_SEGMENT;
    case CommandButton::ComputerStep: return COMPUTER_STEP;
    case CommandButton::AutoSetup: return AUTO_SETUP;
    case CommandButton::RemoveUnit: return REMOVE_UNIT;
    case CommandButton::MoveKindMove: return MOVE_KIND_MOVE;
    case CommandButton::MoveKindRun: return MOVE_KIND_RUN;
    case CommandButton::MoveKindAssault: return MOVE_KIND_ASSAULT;
    case CommandButton::LowCrawl: return LOW_CRAWL;
    case CommandButton::Recover: return RECOVER;
    case CommandButton::DemoCharge: return DEMO_CHARGE;
    case CommandButton::ExitMap: return EXIT_MAP;
    case CommandButton::RotateArcA: return ROTATE_CA_A;
    case CommandButton::RotateArcD: return ROTATE_CA_D;
    case CommandButton::TurretQ: return TURRET_Q;
    case CommandButton::TurretE: return TURRET_E;
    case CommandButton::BogRemoval: return BOG_REMOVAL;
    case CommandButton::StartForward: return START_FORWARD;
    case CommandButton::StartReverse: return START_REVERSE;
    case CommandButton::StopAfv: return STOP_AFV;
    case CommandButton::CrewExposed: return CREW_EXPOSED;
    // Command_Panel never sets RADIO_OBA, so the CallOba row's Panel_Shows is always false.
    case CommandButton::CallOba: return RADIO_OBA;
    // 0 owns no bit, so Shown(0) is false; the TransferWeapons row tests While_Administrating
    // instead.
    case CommandButton::TransferWeapons: return 0;
    }
    return 0;
}

bool CommandPanel::Shown(int controlId) const
{
    const int bit = Bit_Of(controlId);
    // Shifts the mask right by the bit and keeps the low bit: with bit 2 and shownBits 0b100, the
    // answer is true.
    return bit >= 0 && (shownBits >> bit & 1u) != 0;
}

void CommandPanel::Set(int controlId, bool shown)
{
    const int bit = Bit_Of(controlId);
    // An id outside PANEL_CONTROLS is ignored and leaves the mask unchanged.
    if (bit < 0) return;
    if (shown) shownBits |= 1u << bit;
    else shownBits &= ~(1u << bit);
}

CommandPanel Command_Panel(const Game& g)
{
    using namespace panel;
    CommandPanel p;
    if (!g.ui.gameRunning) return p;
    const CQARVDoc& doc = g.doc;
    const Segment seg = doc.segment;
    const bool computer = Computer_Acts(doc);

    // While the computer goes on by itself neither button is up.
    const bool goingOn = g.ui.pendingContinuation != ComputerContinuation::None;
    // When no continuation is pending, exactly one of the two step buttons is up, chosen by
    // whether computerToAct is nonzero.
    p.Set(COMPUTER_STEP, doc.computerToAct != 0 && !goingOn);
    p.Set(NEXT_SEGMENT, doc.computerToAct == 0 && !goingOn);

    const int x = g.ui.selectedHex.x, y = g.ui.selectedHex.y;
    if (!Own_Hex(g)) {
        if (Is_Placement_Segment(seg)) {
            // The set-up tree takes the log's place while a person places pieces.
            const Controller acting = doc.phasingSide == doc.scenario.sideA ? doc.controllerA : doc.controllerB;
            const bool person = acting != CTRL_COMPUTER;
            p.Set(SETUP_TREE, person);
            p.Set(REMOVE_UNIT, person);
            p.Set(AUTO_SETUP, person);
            return p;
        }
        // This applies only in a Movement segment with the selection panel up and a move mark on
        // the hex. When the computer acts, the tests look only at the human's units; otherwise
        // they look at any unit in the hex.
        if (Is_Movement_Segment(seg) && Selected_On_Map(g) && g.ui.selectionPanelUp && doc.hex(x, y).moveMark) {
            // A hex a moving stack entered: the defender turns guns and turrets against it.
            const bool gunOrVehicle = computer ? Hex_Has_Human_Unit_With_Gun(doc, x, y) || Hex_Has_Human_AFV(doc, x, y)
                                               : Hex_Has_Unit_With_Manned_Gun(doc, x, y) || Hex_Has_AFV(doc, x, y);
            const bool turret = computer ? Hex_Has_Human_AFV_With_Turret(doc, x, y) : Hex_AFV_Has_Turret_Facing(doc, x, y);
            p.Set(ROTATE_CA_A, gunOrVehicle);
            p.Set(ROTATE_CA_D, gunOrVehicle);
            p.Set(TURRET_Q, turret);
            p.Set(TURRET_E, turret);
        }
        p.Set(LOG, true);
        return p;
    }

    // These are computed once for the own hex; the human-only pair is used only when the computer
    // acts in a Movement segment.
    const bool gunOrVehicle = Hex_Has_Unit_With_Manned_Gun(doc, x, y) || Hex_Has_AFV(doc, x, y);
    const bool turret = Hex_AFV_Has_Turret_Facing(doc, x, y);
    const bool humanGunOrVehicle = Hex_Has_Human_Unit_With_Gun(doc, x, y) || Hex_Has_Human_AFV(doc, x, y);
    const bool humanTurret = Hex_Has_Human_AFV_With_Turret(doc, x, y);
    auto arcs = [&p](bool gunOrVehicle, bool turret) {
        p.Set(ROTATE_CA_A, gunOrVehicle);
        p.Set(ROTATE_CA_D, gunOrVehicle);
        p.Set(TURRET_Q, turret);
        p.Set(TURRET_E, turret);
    };

    // LOG is not set in this branch, so the set-up tree stands in its place; with the computer
    // acting, nothing here is raised.
    if (Is_Placement_Segment(seg)) {
        if (!computer) {
            arcs(gunOrVehicle, turret);
            p.Set(SETUP_TREE, true);
            p.Set(REMOVE_UNIT, true);
            p.Set(AUTO_SETUP, true);
            p.Set(CREW_EXPOSED, Hex_Has_AFV(doc, x, y));
        }
    } else if (Fire(seg)) {
        // The OBA button is not the panel's: a radio calls its artillery with the right click on
        // the target hex, and the button stays hidden as the form created it.
        if (!computer) arcs(gunOrVehicle, turret);
        p.Set(LOG, true);
    } else if (Is_Movement_Segment(seg)) {
        if (computer) {
            arcs(humanGunOrVehicle, humanTurret);
        } else {
            // Move kinds, demolition charge and Recover need a unit of the phasing side in the
            // hex, and Recover also needs at least one free support weapon there; Exit Map does
            // not depend on the unit.
            if (Hex_Has_Unit_Of_Side(doc, x, y, doc.phasingSide)) {
                p.Set(MOVE_KIND_MOVE, true);
                p.Set(MOVE_KIND_ASSAULT, true);
                p.Set(MOVE_KIND_RUN, true);
                p.Set(DEMO_CHARGE, Hex_Has_Unit_With_Demo_Charge(doc, x, y));
                p.Set(RECOVER, Count_Free_SW_In_Hex(doc, x, y) >= 1);
            }
            p.Set(EXIT_MAP, Exit_Hex_Entered(g));
            arcs(gunOrVehicle, turret);
            const bool bogged = Hex_AFV_Bogged(doc, x, y);
            p.Set(BOG_REMOVAL, bogged);
            // The AFV index is used only when it is not NONE and is below AFV_RECORDS. A bogged
            // AFV shows Bog Removal and Crew Exposed but no start or stop button. An unbogged AFV
            // shows Stop once started forward or in reverse, and both Start buttons only when it
            // is stopped and not started.
            const uint16_t afv = doc.hex(x, y).afv;
            if (afv != NONE && afv < AFV_RECORDS) {
                p.Set(CREW_EXPOSED, true);
                if (!bogged) {
                    const AfvRecord& a = doc.afvs[afv];
                    const bool started = a.startedForward || a.startedReverse;
                    p.Set(STOP_AFV, started);
                    p.Set(START_FORWARD, !started && a.stopped);
                    p.Set(START_REVERSE, !started && a.stopped);
                }
            }
        }
        p.Set(LOG, true);
    } else if (Is_Rout_Segment(seg)) {
        // Low Crawl is offered to a person only when the hex holds a broken, not yet routed unit
        // of the phasing side.
        if (!computer) p.Set(LOW_CRAWL, Hex_Has_Unrouted_Broken_Unit_Of_Side(doc, x, y, doc.phasingSide));
        p.Set(LOG, true);
    } else if (Is_Advance_Segment(seg)) {
        if (!computer) {
            p.Set(EXIT_MAP, Exit_Hex_Entered(g));
            p.Set(CREW_EXPOSED, Hex_Has_AFV(doc, x, y));
        }
        p.Set(LOG, true);
    } else {
        // Administrative and Close Combat segments: the log alone.
        p.Set(LOG, true);
    }
    // A deselection takes away every control that acts on a selection until the next refresh.
    if (g.ui.selectionControlsDown)
        for (int id : SELECTION_CONTROLS) p.Set(id, false);
    return p;
}

void Update_Command_Buttons(Game& g)
{
    if (!g.ui.gameRunning) return;
    // Clearing the flag first lets the next Command_Panel show the selection controls again.
    g.ui.selectionControlsDown = false;
    CQARVDoc& doc = g.doc;
    const Segment seg = doc.segment;
    if (!Own_Hex(g)) {
        // In placement segments the movement kind and the box are left as they are; elsewhere a
        // hex that is not held or not selected resets the kind to Move and turns the charge box
        // off.
        if (!Is_Placement_Segment(seg)) {
            doc.moveKindMove = 1;
            doc.moveKindAssault = 0;
            doc.moveKindRun = 0;
            doc.demoChargeBox = 0;
        }
        return;
    }
    const int x = g.ui.selectedHex.x, y = g.ui.selectedHex.y;
    // For a person's own hex with phasing-side units where the runners outnumber the rest, Run is
    // chosen just as its button would choose it.
    if (Is_Movement_Segment(seg) && !Computer_Acts(doc) && Hex_Has_Unit_Of_Side(doc, x, y, doc.phasingSide) &&
        Hex_Runners_Outnumber_Others(doc, x, y, doc.phasingSide))
        Choose_Move_Kind(g, MoveKindChoice::Run);
}

void OnDemoChargeBox(Game& g, bool checked)
{
    CQARVDoc& doc = g.doc;
    // All three kind flags and the area display are cleared whether the box is checked or
    // unchecked.
    doc.moveKindMove = 0;
    doc.moveKindAssault = 0;
    doc.moveKindRun = 0;
    doc.demoChargeBox = checked ? 1 : 0;
    doc.areaDisplay = 0;
    const HexPair at = g.ui.selectedHex;
    if (at.x >= 0 && at.x < MAP_COLUMNS && at.y >= 0 && at.y < MAP_ROWS) {
        // Selecting the hex again and redisplaying its units applies the new mode to the current
        // selection; this is skipped when no map hex is selected.
        Select_Hex(g, at.x, at.y);
        g.view.Display_Hex_Units();
    }
    if (!checked) {
        for (HexWorkRecord& work : doc.hexWork) work.adjacentMark = 0;
        g.view.Draw_Map();
    }
    // Movement options are evaluated only after the flags and marks above are settled.
    Evaluate_Movement_Options(g);
    g.view.Draw_Map();
}

} // namespace gh
