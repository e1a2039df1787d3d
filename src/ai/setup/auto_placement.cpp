#include "ai/setup/auto_placement.h"

#include "ai/setup/setup_hex_choosers.h"
#include "ai/setup/setup_hex_tests.h"
#include "board/hex_geometry.h"
#include "board/hex_pair_ops.h"
#include "board/unit_queries.h"
#include "data/afv_names.h"
#include "data/unit_names.h"
#include "game/game.h"
#include "rules/selection/selection.h"
#include "rules/turn/placement.h"
#include "state/document.h"

namespace gh {
namespace {

bool Side_Is_Computer(const CQARVDoc& doc, Nationality side)
{
    return (side == doc.scenario.sideA && doc.controllerA == CTRL_COMPUTER) ||
           (side == doc.scenario.sideB && doc.controllerB == CTRL_COMPUTER);
}

// Placed already in this very segment and turn counts as not placed (the piece was taken off
// the map again); placed in an earlier one it is no longer the set-up's.
bool Placement_Open(const CQARVDoc& doc, Segment placedSegment, int placedTurn)
{
    return placedSegment == NONE || (placedSegment == doc.segment && placedTurn == doc.turn);
}

// A failed deployment roll: the person whose piece it is is told; the computer's fails quietly.
void Report_Failed_Deployment(Game& g, Nationality side, const char* name, int number, int roll)
{
    if (!Side_Is_Computer(g.doc, side)) g.view.Message_Box(Deploy_Failed_Text(name, number, roll, g.doc.turn + 1));
}

// The four passes: which units each takes and its chooser (vehicles have their own pass).
struct UnitPass {
    bool (*takes)(const UnitRecord& u);
    HexPair (*choose)(Game& g, int unit);
};

const UnitPass UNIT_PASSES[] = {
    {[](const UnitRecord& u) { return u.unitClass == UNIT_SQUAD || (u.unitClass == UNIT_HALF_SQUAD && !Is_Crew_Type(u.unitType)); },
     Pick_Setup_Hex_Squad},
    {[](const UnitRecord& u) { return Is_Crew_Type(u.unitType); }, Pick_Setup_Hex_Crew},
    {[](const UnitRecord& u) { return u.unitClass == UNIT_LEADER; }, Pick_Setup_Hex_Leader},
};

} // namespace

bool Unit_Due_For_Auto_Placement(const CQARVDoc& doc, int unit)
{
    const UnitRecord& u = doc.units[unit];
    if (u.side != doc.phasingSide || u.eliminated || u.exitedMap) return false;
    if (int(u.entryTurn) > doc.turn) return false;
    if (!Placement_Open(doc, u.placedSegment, u.placedTurn)) return false;
    if (u.onMap || !u.mayDeploy) return false;
    return Side_Is_Computer(doc, u.side) || u.oobHidden == 0;
}

bool AFV_Due_For_Auto_Placement(const CQARVDoc& doc, int afv)
{
    const AfvRecord& v = doc.afvs[afv];
    if (v.side != doc.phasingSide || v.eliminated || v.exitedMap) return false;
    if (v.entryTurn > doc.turn) return false;
    if (!Placement_Open(doc, v.placedSegment, v.placedTurn)) return false;
    if (v.onMap || !v.awaitingPlacement()) return false;
    return Side_Is_Computer(doc, v.side) || v.oobValue() == 0;
}

void Place_Unit_On_Setup_Hex(Game& g, int unit, int x, int y)
{
    CQARVDoc& doc = g.doc;
    UnitRecord& u = doc.units[unit];
    const HexRecord& hex = doc.hex(x, y);
    // Decide: squad limit, one gun per hex, the stacking limit of the class; then the deployment
    // roll, which a unit sent to a hex without a free slot makes (and may fail) all the same.
    if (!Setup_Stacking_Ok(doc, unit, x, y, hex.squadLimit)) return;
    const PlacementStack stack = Count_Placement_Stack(doc, x, y);
    if (stack.gunCrews > 0 && Is_Gun_Crew(doc, unit)) return;
    if (!Class_Stacking_Allows(u.unitClass.v, stack)) return;

    const DeploymentRoll roll = Roll_For_Deployment(g, x, y);
    if (!roll.deployed) {
        Report_Failed_Deployment(g, u.side, Unit_Type_Name(u.unitType), unit, roll.roll);
        u.mayDeploy = 0;
        g.view.Fill_Setup_Tree();
        return;
    }
    if (First_Free_Unit_Slot(hex) < 0) return;
    Enter_Unit_Into_Hex(g, unit, x, y, u.unitClass.v, GunFacingRule::ZeroWithoutSetupFacing);
    // The player's selection is loaded again (a hex off the grid is no selection to load).
    const HexPair selected = g.ui.selectedHex;
    if (Is_Hex_In_Grid(selected.x, selected.y)) Select_Hex(g, selected.x, selected.y);
    g.view.Display_Hex_Units();
    g.view.Fill_Setup_Tree();
}

void Place_AFV_On_Setup_Hex(Game& g, int afv, int x, int y)
{
    CQARVDoc& doc = g.doc;
    AfvRecord& v = doc.afvs[afv];
    // The deployment roll comes first, as for a unit; a hex that has its vehicle already takes
    // no second one.
    const DeploymentRoll roll = Roll_For_Deployment(g, x, y);
    if (!roll.deployed) {
        Report_Failed_Deployment(g, v.side, Afv_Name(v.nameIndex), afv, roll.roll);
        v.awaitingPlacement() = 0;
        g.view.Fill_Setup_Tree();
        doc.placingWeapon = 0;
        return;
    }
    if (doc.hex(x, y).afv != NONE) return;
    Enter_AFV_Into_Hex(g, afv, x, y);
    Select_Hex(g, x, y);
    g.view.Display_Hex_Units();
    g.view.Fill_Setup_Tree();
}

void Auto_Place_Units(Game& g)
{
    CQARVDoc& doc = g.doc;
    for (int v = 0; v < AFV_RECORDS; ++v) {
        if (!AFV_Due_For_Auto_Placement(doc, v)) continue;
        const HexPair hex = Pick_Setup_Hex_AFV(g, v);
        if (HexPair_Differs(hex, doc.noHexX, doc.noHexY)) Place_AFV_On_Setup_Hex(g, v, hex.x, hex.y);
    }
    for (const UnitPass& pass : UNIT_PASSES) {
        for (int u = 0; u < UNIT_RECORDS; ++u) {
            if (!pass.takes(doc.units[u]) || !Unit_Due_For_Auto_Placement(doc, u)) continue;
            const HexPair hex = pass.choose(g, u);
            if (HexPair_Differs(hex, doc.noHexX, doc.noHexY)) Place_Unit_On_Setup_Hex(g, u, hex.x, hex.y);
        }
    }
    g.view.Draw_Map();
}

} // namespace gh
