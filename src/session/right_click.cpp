/*
 * Decides and runs what a right click does. Right_Click_Start chooses between nothing, the hex
 * contents window, or a dispatch. Right_Click_Dispatch runs one pass, or two in the Movement
 * segments. Each pass loops over Choose_Click_Step, which reads the segment, the selection's modes
 * and the answers gathered so far. It returns either a question (line of sight, vehicle weapon,
 * target type, ammunition), whose answer the pass stores in ClickAnswers before asking again, or a
 * final step: run a routine, refuse with a message, or finish. The final step's ClickAfter tells
 * Finish whether to reselect the movers and redraw the hex's units.
 */
#include "session/right_click.h"

#include "board/afv_classes.h"
#include "board/hex_geometry.h"
#include "board/hex_piece_state.h"
#include "board/hex_stack_queries.h"
#include "board/los_trace.h"
#include "board/unit_queries.h"
#include "board/view_hex_predicates.h"
#include "game/awaited_rules.h"
#include "game/game.h"
#include "rules/fire/fire_choice.h"
#include "rules/fire/vehicles/vehicle_ammunition.h"
#include "rules/movement/movement_options.h"
#include "rules/selection/selection.h"
#include "state/document.h"

namespace gh {

namespace {

using R = ClickRoutine;

// The four copies of every fire routine: one per segment in which a stack may fire.
enum Copy { FIRE, FIRST_FIRE, DEFENSIVE_FIRE, ADVANCING_FIRE };

// A family of fire routines, one per copy; None where the segment has no such shot.
struct Family {
    // Indexed by the Copy value: FIRE 0, FIRST_FIRE 1, DEFENSIVE_FIRE 2, ADVANCING_FIRE 3.
    R copy[4];
};

constexpr Family kInfantry{{R::Infantry_Fire, R::Infantry_First_Fire, R::Infantry_Defensive_Fire,
                            R::Infantry_Advancing_Fire}};
// Call-for-fire has no First Fire or Advancing Fire copy. Asking Run for those copies ends the row
// with Done.
constexpr Family kRequestOba{{R::Request_OBA_Fire, R::None, R::Request_OBA_Defensive_Fire, R::None}};
constexpr Family kLatw{{R::LATW_Fire, R::LATW_First_Fire, R::LATW_Defensive_Fire, R::LATW_Advancing_Fire}};
constexpr Family kMolp{{R::MOL_P_Fire, R::MOL_P_First_Fire, R::MOL_P_Defensive_Fire, R::MOL_P_Advancing_Fire}};
constexpr Family kLightMortar{{R::Light_Mortar_Fire, R::Light_Mortar_First_Fire,
                               R::Light_Mortar_Defensive_Fire, R::Light_Mortar_Advancing_Fire}};
// Smoke and WP families fill only the Fire and Defensive Fire copies, the same copies for which
// Smoke_WP_Copy is true.
constexpr Family kLightMortarSmoke{
    {R::Light_Mortar_Smoke_WP_Fire, R::None, R::Light_Mortar_Smoke_WP_Defensive_Fire, R::None}};
constexpr Family kMortarArea{{R::Mortar_Ordnance_Area_Fire, R::Mortar_Ordnance_Area_First_Fire,
                              R::Mortar_Ordnance_Area_Defensive_Fire, R::Mortar_Ordnance_Area_Advancing_Fire}};
constexpr Family kMortarSmoke{
    {R::Mortar_Ordnance_Smoke_WP_Fire, R::None, R::Mortar_Ordnance_Smoke_WP_Defensive_Fire, R::None}};
constexpr Family kOrdnanceArea{{R::Ordnance_Area_Fire, R::Ordnance_Area_First_Fire, R::Ordnance_Area_Defensive_Fire,
                                R::Ordnance_Area_Advancing_Fire}};
constexpr Family kOrdnanceInfantry{{R::Ordnance_vs_Infantry_Fire, R::Ordnance_vs_Infantry_First_Fire,
                                    R::Ordnance_vs_Infantry_Defensive_Fire,
                                    R::Ordnance_vs_Infantry_Advancing_Fire}};
constexpr Family kOrdnanceAfv{{R::Ordnance_vs_AFV_Fire, R::Ordnance_vs_AFV_First_Fire,
                               R::Ordnance_vs_AFV_Defensive_Fire, R::Ordnance_vs_AFV_Advancing_Fire}};
constexpr Family kAaSmoke{{R::AA_Ordnance_Smoke_WP_Fire, R::None, R::AA_Ordnance_Smoke_WP_Defensive_Fire, R::None}};
constexpr Family kAtSmoke{{R::AT_Ordnance_Smoke_WP_Fire, R::None, R::AT_Ordnance_Smoke_WP_Defensive_Fire, R::None}};
constexpr Family kArtSmoke{
    {R::ART_Ordnance_Smoke_WP_Fire, R::None, R::ART_Ordnance_Smoke_WP_Defensive_Fire, R::None}};
constexpr Family kAfvMaInfantry{{R::AFV_MA_vs_Infantry_Fire, R::AFV_MA_vs_Infantry_First_Fire,
                                 R::AFV_MA_vs_Infantry_Defensive_Fire, R::AFV_MA_vs_Infantry_Advancing_Fire}};
constexpr Family kAfvMaArea{{R::AFV_MA_Area_Fire, R::AFV_MA_Area_First_Fire, R::AFV_MA_Area_Defensive_Fire,
                             R::AFV_MA_Area_Advancing_Fire}};
constexpr Family kAfvMaAfv{{R::AFV_MA_vs_AFV_Fire, R::AFV_MA_vs_AFV_First_Fire, R::AFV_MA_vs_AFV_Defensive_Fire,
                            R::AFV_MA_vs_AFV_Advancing_Fire}};
constexpr Family kAfvMaSmoke{{R::AFV_MA_Smoke_WP_Fire, R::None, R::AFV_MA_Smoke_WP_Defensive_Fire, R::None}};
constexpr Family kAfvMg{{R::AFV_MG_Fire, R::AFV_MG_First_Fire, R::AFV_MG_Defensive_Fire, R::AFV_MG_Advancing_Fire}};

// A Done step carries no routine and an unasked button; only its ClickAfter matters, to Finish.
ClickStep Done(ClickAfter after) { return {ClickStepKind::Done, R::None, kUnasked, after}; }

ClickStep Ask(ClickStepKind kind) { return {kind}; }

// Runs the family's routine of the copy; a segment without such a shot ends the row.
ClickStep Run(const Family& f, Copy copy, ClickAfter after, int button = kUnasked)
{
    // For example, kRequestOba with FIRST_FIRE has copy[1] == None, so the step is Done(after) and
    // never Run with None.
    if (f.copy[copy] == R::None) return Done(after);
    return {ClickStepKind::Run, f.copy[copy], button, after};
}

// This overload runs one fixed routine, whatever the segment's copy, for the movement, rout and
// advance rows.
ClickStep Run(R routine, ClickAfter after, int button = kUnasked)
{
    return {ClickStepKind::Run, routine, button, after};
}

bool Smoke_WP_Copy(Copy copy) { return copy == FIRE || copy == DEFENSIVE_FIRE; }

// Only AP, APCR, APDS and HEAT count as ammunition; any other answer to the ammunition question
// ends the row without firing.
bool Is_Ammunition(int id)
{
    return id == CHOICE_AP || id == CHOICE_APCR || id == CHOICE_APDS || id == CHOICE_HEAT;
}

// What INFANTRY and AFV may be fired at in the target hex: in the Movement segment a moved enemy
// unit or vehicle of the mover (the other side fires), else an enemy of the firing side.
ClickStep Ask_Target_Type(const CQARVDoc& doc, HexPair t, Copy copy)
{
    // The two flags travel with the step, and the pass loop hands them to Ask_Fire_Target_Type.
    ClickStep step{ClickStepKind::AskTargetType};
    if (copy == FIRST_FIRE) {
        step.allowInfantry = Hex_Has_Moved_Enemy_Unit(doc, t.x, t.y, doc.otherSide);
        step.allowAfv = Hex_Has_Moved_Enemy_AFV(doc, t.x, t.y, doc.otherSide);
    } else {
        step.allowInfantry = Hex_Has_Enemy_Unit(doc, t.x, t.y, doc.phasingSide);
        step.allowAfv = Hex_Has_Enemy_AFV(doc, t.x, t.y, doc.phasingSide);
    }
    return step;
}

// A mortar, gun or support weapon that lobs: light mortar and mortar ordnance (rows 5 and 6).
ClickStep Mortar_Row(Copy copy, const Family& he, const Family& smoke, const ClickAnswers& a)
{
    // In First Fire and Advancing Fire the HE family runs at once, with no line-of-sight check and
    // no question. In Fire and Defensive Fire, line of sight is checked first and its absence ends
    // the row. Then the target type picks HE for area, or the smoke family with button 1 for smoke
    // and 0 for WP.
    const ClickAfter after = ClickAfter::RebuildTree;
    if (!Smoke_WP_Copy(copy)) return Run(he, copy, after);
    if (a.lineOfSight == kUnasked) return Ask(ClickStepKind::CheckLos);
    if (!a.lineOfSight) return Done(after);
    if (a.target == kUnasked) return Ask(ClickStepKind::AskMortarTargetType);
    if (a.target == CHOICE_AREA) return Run(he, copy, after);
    if (a.target == CHOICE_SMOKE) return Run(smoke, copy, after, 1);
    if (a.target == CHOICE_WP) return Run(smoke, copy, after, 0);
    return Done(after);
}

// A gun firing at infantry or a vehicle, or smoke (rows 7 to 9).
ClickStep Gun_Row(const CQARVDoc& doc, HexPair t, Copy copy, const Family& smoke, const ClickAnswers& a)
{
    // Line of sight is always checked first, and then the target type, whose choices
    // Ask_Target_Type limits by what is in the hex. Area and infantry may be fired in any copy;
    // against a vehicle, the ammunition is asked and passed on as the button.
    const ClickAfter after = ClickAfter::RebuildTree;
    if (a.lineOfSight == kUnasked) return Ask(ClickStepKind::CheckLos);
    if (!a.lineOfSight) return Done(after);
    if (a.target == kUnasked) return Ask_Target_Type(doc, t, copy);
    if (a.target == CHOICE_INFANTRY) return Run(kOrdnanceInfantry, copy, after);
    if (a.target == CHOICE_AREA) return Run(kOrdnanceArea, copy, after);
    if (a.target == CHOICE_AFV) {
        if (a.ammunition == kUnasked) return Ask(ClickStepKind::AskAmmunition);
        if (Is_Ammunition(a.ammunition)) return Run(kOrdnanceAfv, copy, after, a.ammunition);
        return Done(after);
    }
    // Smoke and WP use the same buttons as Mortar_Row (1 for smoke, 0 for WP), and only in copies
    // that have smoke.
    if (Smoke_WP_Copy(copy) && a.target == CHOICE_SMOKE) return Run(smoke, copy, after, 1);
    if (Smoke_WP_Copy(copy) && a.target == CHOICE_WP) return Run(smoke, copy, after, 0);
    return Done(after);
}

// The selected vehicle fires: its weapon, then for the main armament the kind of target.
ClickStep Vehicle_Flow(Game& g, HexPair s, HexPair t, Copy copy, const ClickAnswers& a)
{
    const CQARVDoc& doc = g.doc;
    const ClickAfter after = ClickAfter::Nothing;
    // A vehicle that is listed but not chosen fires nothing. The ClickAfter here is Nothing, so no
    // vehicle row redraws the hex listing.
    if (!doc.selAfvChosen || doc.selAfv == NONE) return Done(after);
    // The out-of-command test comes before the weapon question, so the refusal shows before any
    // dialog. For example, at distance 2 the shot is refused, and at distance 1 it goes ahead.
    if (copy == FIRST_FIRE && doc.afvs[doc.selAfv].outOfCommand && Hex_Distance(s.x, s.y, t.x, t.y) > 1)
        return {ClickStepKind::Refuse, R::None, kUnasked, after, false, false, kOutOfCommandRefusal};
    if (a.weapon == kUnasked) return Ask(ClickStepKind::AskVehicleWeapon);
    // The machine-gun choice itself is passed on as the button, so one family serves all three
    // guns.
    if (a.weapon == CHOICE_BOW || a.weapon == CHOICE_COAX || a.weapon == CHOICE_AAMG)
        return Run(kAfvMg, copy, after, a.weapon);
    if (a.weapon != CHOICE_MA) return Done(after);
    if (a.target == kUnasked) {
        // A mortar carrier's main armament is asked the mortar target type instead of infantry or
        // vehicle.
        if (Is_AFV_Mortar_Carrier(g.doc, doc.selAfv)) return Ask(ClickStepKind::AskMortarTargetType);
        return Ask_Target_Type(doc, t, copy);
    }
    if (a.target == CHOICE_INFANTRY) return Run(kAfvMaInfantry, copy, after);
    if (a.target == CHOICE_AREA) return Run(kAfvMaArea, copy, after);
    if (a.target == CHOICE_AFV) {
        if (a.ammunition == kUnasked) return Ask(ClickStepKind::AskAmmunition);
        if (Is_Ammunition(a.ammunition)) return Run(kAfvMaAfv, copy, after, a.ammunition);
        return Done(after);
    }
    // Unlike the gun rows, the smoke or WP answer itself is passed on as the button.
    if (Smoke_WP_Copy(copy) && (a.target == CHOICE_SMOKE || a.target == CHOICE_WP))
        return Run(kAfvMaSmoke, copy, after, a.target);
    return Done(after);
}

// The fire rows: one weapon kind at a time; a selection with two kinds fires nothing.
ClickStep Fire_Rows(Game& g, HexPair s, HexPair t, Copy copy, const ClickAnswers& a)
{
    const CQARVDoc& doc = g.doc;
    // A firing vehicle takes the whole decision; the mode flags below are not read.
    if (doc.afvFires) return Vehicle_Flow(g, s, t, copy, a);
    const ClickAfter after = ClickAfter::RebuildTree;
    // The radio is not a weapon kind of the defender's first fire.
    const bool radio = copy != FIRST_FIRE && doc.modeRadio;
    const bool latw = doc.modeBazooka || doc.modePiat;
    // Bazooka and PIAT count together as a single kind. The entries are 0 or 1, so their sum is
    // the number of weapon kinds set.
    const int kinds[] = {latw, doc.modeLightMortar != 0, doc.modeMolp != 0, doc.modeMortarOrdnance != 0,
                         doc.modeAaOrdnance != 0, doc.modeAtOrdnance != 0, doc.modeArtilleryOrdnance != 0,
                         radio};
    int set = 0;
    for (int k : kinds) set += k;
    // With no kind set, the stack fires as infantry. For example, in First Fire a stack with only
    // modeRadio set has radio false, so set is 0 and Infantry fire runs.
    if (set == 0) return Run(kInfantry, copy, after);
    // For example, modeLightMortar and modeMolp set together give set == 2, and nothing fires.
    if (set > 1) return Done(after);
    if (radio) return Run(kRequestOba, copy, after);
    if (latw) return Run(kLatw, copy, after);
    if (doc.modeMolp) return Run(kMolp, copy, after);
    if (doc.modeLightMortar) return Mortar_Row(copy, kLightMortar, kLightMortarSmoke, a);
    if (doc.modeMortarOrdnance) return Mortar_Row(copy, kMortarArea, kMortarSmoke, a);
    if (doc.modeAaOrdnance) return Gun_Row(doc, t, copy, kAaSmoke, a);
    if (doc.modeAtOrdnance) return Gun_Row(doc, t, copy, kAtSmoke, a);
    // Reaching this line means the only kind set is artillery ordnance.
    return Gun_Row(doc, t, copy, kArtSmoke, a);
}

// The mover's rows of the Movement segment.
ClickStep Movement_Rows(Game& g)
{
    const CQARVDoc& doc = g.doc;
    const ClickAfter after = ClickAfter::ReselectMovers;
    // A chosen vehicle moves on its own row, before any of the stack's conditions are read.
    if (doc.afvChosen) return Run(R::Move_Selected_AFV, after);
    const bool box = doc.demoChargeBox != 0;
    const bool portage = Selection_Portage_Uniform(g) != 0;
    const bool tired = Selection_Has_Tired_Unit(doc);
    const bool moveMarked = Selection_Has_Move_Marked_Unit(doc);
    const bool leader = doc.withLeader, refused = doc.moveRefused, wounded = doc.woundedLeader;
    const bool group = doc.fireGroup;
    // The rows are tried in order and the first match runs. For example, a Move with a wounded
    // leader and uniform portage takes the wounded-leader row. Without uniform portage, that row
    // fails, the with-leader row needs !wounded, and the step ends in Done unless the box is set.
    if (doc.moveKindMove && portage && !leader && !refused && !tired && !wounded && !group && !box)
        return Run(R::Move_Stack, after);
    if (doc.moveKindMove && portage && leader && !refused && !tired && wounded && !group && !box)
        return Run(R::Move_Stack_Wounded_Leader, after);
    if (doc.moveKindMove && leader && !refused && !tired && !wounded && !group && !box)
        return Run(R::Move_Stack_With_Leader, after);
    // Assault movement ignores portage, the leader, a refusal and a wounded leader.
    if (doc.moveKindAssault && !group && !tired && !box) return Run(R::Assault_Move_Stack, after);
    // The run rows test the move marker instead of tiredness.
    if (doc.moveKindRun && portage && !leader && !refused && !wounded && !moveMarked && !group && !box)
        return Run(R::Run_Stack, after);
    if (doc.moveKindRun && leader && !refused && !wounded && !moveMarked && !group && !box)
        return Run(R::Run_Stack_With_Leader, after);
    // Placing a demolition charge only redraws the hex; it does not reselect, because no one has
    // moved.
    if (box) return Run(R::Place_Demolition_Charge, ClickAfter::RebuildTree);
    return Done(ClickAfter::Nothing);
}

// The rout segments: low crawl, rout, or interdiction of a routing stack.
ClickStep Rout_Rows(const CQARVDoc& doc, bool firstStep, const ClickAnswers& a)
{
    // A refusal counts only in the first rout segment (A); in segment B it is ignored.
    const bool refused = firstStep && doc.moveRefused;
    if (!doc.interdiction) {
        if (refused) return Done(ClickAfter::Nothing);
        return Run(doc.lowCrawlBox ? R::Low_Crawl_Stack : R::Rout_Move_Stack, ClickAfter::ReselectMovers);
    }
    const ClickAfter after = ClickAfter::RebuildTree;
    // In segment B, or when no vehicle fires, the interdiction is infantry fire. A firing vehicle
    // in segment A is asked for its weapon: the main armament or one of the three machine guns.
    if (!firstStep || !doc.afvFires) return Run(R::Interdict_Infantry, after);
    if (a.weapon == kUnasked) return Ask(ClickStepKind::AskVehicleWeapon);
    if (a.weapon == CHOICE_MA) return Run(R::Interdict_AFV_MA, after);
    if (a.weapon == CHOICE_BOW || a.weapon == CHOICE_COAX || a.weapon == CHOICE_AAMG)
        return Run(R::Interdict_AFV_MG, after, a.weapon);
    return Done(after);
}

void Finish(Game& g, ClickAfter after)
{
    // A step moves the selection with the movers (the routine leaves selectedHex on the hex
    // entered); a click outside the area, a failed gun move or a refused step moves nobody, and
    // the chosen pieces stay listed and chosen where they are.
    const HexPair movers = g.ui.selectedHex;
    // The movers' hex is read after the routine has run, so the listing follows the stack to the
    // hex it entered.
    if (after == ClickAfter::ReselectMovers) Reselect_Hex_Keep_Chosen(g, movers.x, movers.y);
    // RebuildTree and ReselectMovers both redraw the hex listing; only ReselectMovers also
    // reselects.
    if (after != ClickAfter::Nothing) g.view.Display_Hex_Units();
}

} // namespace

// Any chosen unit counts. A chosen support weapon or gun counts only if its owner or crew exists
// and is not eliminated; for example, a chosen gun whose crew has been eliminated does not count.
bool Selection_Has_Chosen_Piece(const CQARVDoc& doc)
{
    for (int i = 0; i < SELECTED_UNITS; ++i)
        if (doc.selUnitChosen[i]) return true;
    for (int i = 0; i < SUPPORT_WEAPON_RECORDS; ++i) {
        if (!doc.selSupportWeaponChosen[i] || doc.selSupportWeapons[i] == NONE) continue;
        const int owner = doc.supportWeapons[doc.selSupportWeapons[i]].owner;
        if (owner != NONE && !doc.units[owner].eliminated) return true;
    }
    for (int i = 0; i < ORDNANCE_RECORDS; ++i) {
        if (!doc.selOrdnanceChosen[i] || doc.selOrdnance[i] == NONE) continue;
        const int crew = doc.ordnance[doc.selOrdnance[i]].crew;
        if (crew != NONE && !doc.units[crew].eliminated) return true;
    }
    return false;
}

// An open order-of-battle panel blocks everything. Otherwise a chosen piece, a chosen vehicle or a
// shown target panel dispatches even on an empty hex. Failing that, the contents window opens only
// on an occupied hex that is neither the noHex marker nor NONE.
RightClickStart Right_Click_Start(const CQARVDoc& doc, HexPair hexUnderPointer, bool oobPanelShown,
                                  bool targetInfoShown)
{
    if (oobPanelShown) return RightClickStart::Nothing;
    if (Selection_Has_Chosen_Piece(doc) || doc.selAfvChosen || targetInfoShown)
        return RightClickStart::Dispatch;
    const HexPair h = hexUnderPointer;
    if ((h.x == doc.noHexX && h.y == doc.noHexY) || h.x == NONE || !Hex_Is_Occupied(doc, h.x, h.y))
        return RightClickStart::Nothing;
    return RightClickStart::HexContents;
}

ClickStep Choose_Click_Step(Game& g, HexPair selected, HexPair target, ClickPass pass,
                            const ClickAnswers& answers)
{
    const CQARVDoc& doc = g.doc;
    const Segment seg = doc.segment;
    // The Movement segments have two passes. Main runs the mover's rows. The Defensive First Fire
    // pass lets a firing vehicle or a fire group fire the FIRST_FIRE copy, but a fire group with
    // the demolition charge box set fires nothing.
    if (Is_One_Of(seg, SEG_MOVEMENT_1, SEG_MOVEMENT_2)) {
        if (pass == ClickPass::Main) return Movement_Rows(g);
        if (doc.afvFires) return Vehicle_Flow(g, selected, target, FIRST_FIRE, answers);
        if (doc.fireGroup && !doc.demoChargeBox) return Fire_Rows(g, selected, target, FIRST_FIRE, answers);
        return Done(ClickAfter::Nothing);
    }
    // Every other segment acts only in the Main pass, so a second pass there does nothing.
    if (pass != ClickPass::Main) return Done(ClickAfter::Nothing);
    if (Is_One_Of(seg, SEG_FIRE_1, SEG_FIRE_2)) return Fire_Rows(g, selected, target, FIRE, answers);
    if (Is_One_Of(seg, SEG_DEFENSIVE_FIRE_1, SEG_DEFENSIVE_FIRE_2))
        return Fire_Rows(g, selected, target, DEFENSIVE_FIRE, answers);
    if (Is_One_Of(seg, SEG_ADVANCING_FIRE_1, SEG_ADVANCING_FIRE_2))
        return Fire_Rows(g, selected, target, ADVANCING_FIRE, answers);
    if (Is_One_Of(seg, SEG_ROUT_1A, SEG_ROUT_2A)) return Rout_Rows(doc, true, answers);
    if (Is_One_Of(seg, SEG_ROUT_1B, SEG_ROUT_2B)) return Rout_Rows(doc, false, answers);
    if (Is_One_Of(seg, SEG_ADVANCE_1, SEG_ADVANCE_2)) return Run(R::Advance_Stack, ClickAfter::ReselectMovers);
    return Done(ClickAfter::Nothing);
}

void Run_Click_Pass(Game& g, ClickPass pass)
{
    // The answers start unasked on each pass. The selected and target hexes are read again on
    // every turn of the loop.
    ClickAnswers a;
    for (;;) {
        const HexPair s = g.ui.selectedHex;
        const HexPair t = g.ui.targetHex;
        const ClickStep step = Choose_Click_Step(g, s, t, pass, a);
        switch (step.kind) {
        // Check_LOS is passed 1 before the hexes, and its result is stored as 1 or 0 so that it no
        // longer reads as unasked.
        case ClickStepKind::CheckLos: a.lineOfSight = Check_LOS(g, 1, s.x, s.y, t.x, t.y) ? 1 : 0; break;
        case ClickStepKind::AskVehicleWeapon: a.weapon = Ask_Vehicle_Weapon(g); break;
        case ClickStepKind::AskTargetType:
            a.target = Ask_Fire_Target_Type(g, step.allowInfantry, step.allowAfv);
            break;
        case ClickStepKind::AskMortarTargetType: a.target = Ask_Mortar_Target_Type(g); break;
        case ClickStepKind::AskAmmunition: a.ammunition = Ask_Ammunition(g); break;
        // A refusal shows its message and returns without Finish, so the hex listing is not
        // redrawn.
        case ClickStepKind::Refuse: g.view.Message_Box(step.message); return;
        case ClickStepKind::Run:
            Run_Click_Routine(g, step.routine, step.button, s.x, s.y, t.x, t.y);
            Finish(g, step.after);
            return;
        case ClickStepKind::Done: Finish(g, step.after); return;
        }
    }
}

void Right_Click_Dispatch(Game& g, bool demoChargeBoxChecked)
{
    CQARVDoc& doc = g.doc;
    // A click that found no hex of the map has no target: nothing to act on.
    if (g.ui.targetHex.x == NONE || g.ui.targetHex.y == NONE) return;
    // This test reads the box value left by an earlier click, because the current click's checkbox
    // is copied into the document only on the next lines.
    if (g.ui.targetHex == g.ui.selectedHex && !doc.demoChargeBox) End_Action_Selection(g);
    const bool movement = Is_One_Of(doc.segment, SEG_MOVEMENT_1, SEG_MOVEMENT_2);
    if (movement) doc.demoChargeBox = demoChargeBoxChecked ? 1 : 0;
    Run_Click_Pass(g, ClickPass::Main);
    // The Defensive First Fire pass runs after the Main pass, so any fire at the mover sees the
    // stack where the move left it.
    if (movement) Run_Click_Pass(g, ClickPass::DefensiveFirstFire);
}

} // namespace gh
