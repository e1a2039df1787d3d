/*
 * The pauses that end each step of the computer opponent and tell its caller whether to stop
 * (STEP_PAUSED) or go on (STEP_AGAIN). A pause either sets computerToAct and waits for the resume
 * button, or hides the button and passes ResumeAfterPause to Continue_Computer.
 * Computer_Chain_Running reads both markers. The two reaction tests decide when the human may fire
 * while the computer's move waits.
 */
#include "rules/turn/computer_step_protocol.h"

#include "game/computer_chain.h"
#include "game/game.h"
#include "game/step_result.h"
#include "board/piece_lookup.h"
#include "state/document.h"
#include "state/segment_table.h"
#include "state/side_lookups.h"

namespace gh {

int Computer_Wait_For_Resume(Game& g)
{
    g.doc.computerToAct = 1;
    Refresh_Command_Buttons(g);
    return STEP_PAUSED;
}

bool Computer_Chain_Running(const Game& g)
{
    // Either marker keeps the chain running: a pending continuation, or the flag set by a wait for
    // the resume.
    return g.ui.pendingContinuation != ComputerContinuation::None || g.doc.computerToAct != 0;
}

bool Computer_Move_Waits_For_Reaction(const Game& g)
{
    const CQARVDoc& doc = g.doc;
    // A pending continuation means the computer will go on by itself, so only a plain wait in a
    // movement or rout segment counts as waiting for the human's reaction.
    return g.ui.pendingContinuation == ComputerContinuation::None && doc.computerToAct != 0 &&
           (Is_Rout_Segment(doc.segment) || Is_Movement_Segment(doc.segment)) && Computer_Acts(doc);
}

bool Reaction_Ready_For_Other_Side(const Game& g)
{
    const CQARVDoc& doc = g.doc;
    // In a Rout segment the interdiction flag makes the selection ready; in any other segment a
    // fire group or a vehicle's fire does.
    const bool ready = Is_Rout_Segment(doc.segment) ? doc.interdiction != 0 : doc.fireGroup != 0 || doc.afvFires != 0;
    if (!ready) return false;
    int chosen = 0;
    bool others = true;
    // Counts one chosen piece. A unit that cannot be looked up counts as not belonging to the
    // other side, which makes the whole answer false.
    auto piece = [&](int unit) {
        const UnitRecord* u = Unit_At(doc, unit);
        ++chosen;
        others = others && u && u->side == doc.otherSide;
    };
    for (int i = 0; i < SELECTED_UNITS; ++i)
        if (doc.selUnitChosen[i] && doc.selUnits[i] != NONE) piece(doc.selUnits[i]);
    for (int i = 0; i < SUPPORT_WEAPON_RECORDS; ++i)
        if (const SupportWeaponRecord* w = doc.selSupportWeaponChosen[i] ? Support_Weapon_At(doc, doc.selSupportWeapons[i]) : nullptr)
            piece(w->owner);
    for (int i = 0; i < ORDNANCE_RECORDS; ++i)
        if (const OrdnanceRecord* o = doc.selOrdnanceChosen[i] ? Ordnance_At(doc, doc.selOrdnance[i]) : nullptr)
            piece(o->crew);
    if (const AfvRecord* v = doc.selAfvChosen ? Afv_At(doc, doc.selAfv) : nullptr) {
        ++chosen;
        others = others && v->side == doc.otherSide;
    }
    // Example: two units are chosen, one from each side. chosen is 2 but others is false, so the
    // reaction is refused.
    return chosen > 0 && others;
}

int Computer_Fire_Step_Pause(Game& g)
{
    if (g.ui.optFireInterruption) return Computer_Wait_For_Resume(g);
    // The computer still has work in the segment: a game saved during the pause shows the
    // resume button when it is loaded again.
    g.view.Hide_Computer_Step_Button();
    g.doc.computerToAct = 1;
    Continue_Computer(g, ComputerContinuation::ResumeAfterPause);
    return STEP_PAUSED;
}

int Computer_Move_Step_Pause(Game& g, int x, int y)
{
    const HexRecord& hex = g.doc.hex(x, y);
    const HexVisibility seen = hex.fowState;
    if (seen == HEX_SEEN) {
        // A start, a stop or a turn in place centres nothing by itself.
        if (!hex.onScreen) g.view.Center_Map_On_Hex(x, y);
        return Computer_Wait_For_Resume(g);
    }
    if (seen == HEX_HIDDEN) {
        g.view.Hide_Computer_Step_Button();
        g.view.Hide_Next_Segment_Button();
        return STEP_AGAIN;
    }
    // A hex neither seen nor hidden returns 0 and leaves both buttons as they are.
    return 0;
}

} // namespace gh
