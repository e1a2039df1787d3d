/*
 * Builds the target-search plans that tests hand to the ai/target_search wrappers, and sets up the
 * Brennmark position those tests and the benchmark start from. Each plan function starts from a
 * default TargetSearchPlan and fills only the fields its series needs from the document's records.
 * A gun or vehicle plan keeps a pointer into the document's arc-change field, so the document must
 * outlive the plan.
 */
#include "support/target_search_plans.h"

#include <string>

#include "board/afv_classes.h"
#include "session/first_turn_deployment.h"
#include "session/game_start.h"
#include "support/los_fixture.h"
#include "support/build_paths.h"

namespace gh::test {

TargetSearchPlan Gun_Plan(CQARVDoc& doc, int unit, int gun, int categories)
{
    TargetSearchPlan p;
    p.series = ArcSeries::Gun;
    p.facing = doc.ordnance[gun].facing;
    p.turnLimit = doc.ordnance[gun].rof;
    p.arcChange = &doc.units[unit].gunArcChange;
    p.categories = categories;
    return p;
}

TargetSearchPlan Vehicle_Plan(CQARVDoc& doc, int afv, bool hull, int categories, bool machineGun)
{
    AfvRecord& a = doc.afvs[afv];
    TargetSearchPlan p;
    p.series = hull ? ArcSeries::Hull : ArcSeries::Turret;
    p.facing = hull ? a.hullFacing : a.turretFacing;
    p.arcChange = hull ? &a.hullArcChange : &a.turretArcChange;
    // The conditional applies to the whole `||`: a turret may always turn up to three times, and a
    // hull only when the vehicle is not immobilized, bogged or mired, otherwise not at all.
    p.turnLimit = !hull || (!a.immobilized && !a.bogged && !a.mired) ? 3 : 0;
    // A machine-gun search gets no turns while neither maMalfunctioned nor maDisabled is set and
    // the vehicle is no MG halftrack; a mobile hull plan then drops from 3 to 0.
    if (machineGun && !a.maMalfunctioned && !a.maDisabled && !Is_AFV_MG_Halftrack(doc, afv)) p.turnLimit = 0;
    p.categories = categories;
    return p;
}

TargetSearchPlan Against(TargetSearchPlan p, Nationality side)
{
    p.needsTargetAFV = true;
    p.targetSide = side;
    return p;
}

TargetSearchPlan Arcless(int categories)
{
    TargetSearchPlan p;
    p.categories = categories;
    return p;
}

bool Brennmark_Computer_Fire_Position(GameFixture& f)
{
    const std::string path = std::string(GRIMHOLLOW_RUNTIME_DIR) + "/Scenarios/The Brennmark Crossroads.scn";
    if (Start_New_Game(f.game, path, Game_Sprite_Sheet()) != SessionStart::Started) return false;
    CQARVDoc& doc = f.doc;
    Deploy_First_Turn_Forces(doc);
    // Control follows the hex's first unit record when it holds one, else its vehicle; hexes with
    // neither keep their control.
    for (int x = 0; x < MAP_COLUMNS; ++x)
        for (int y = 0; y < MAP_ROWS; ++y) {
            HexRecord& h = doc.hex(x, y);
            if (h.units[0] < UNIT_RECORDS) h.control = doc.units[h.units[0]].side;
            else if (h.afv < AFV_RECORDS) h.control = doc.afvs[h.afv].side;
        }
    doc.controllerA = CTRL_COMPUTER;
    doc.controllerB = CTRL_HUMAN;
    doc.phasingSide = doc.scenario.sideA;
    doc.otherSide = doc.scenario.sideB;
    doc.segment = SEG_FIRE_1;
    doc.scenario.fogOfWar = FOW_OFF;
    // The document's no-hex coordinates mark that no target hex is chosen yet.
    doc.targetHexX = doc.noHexX;
    doc.targetHexY = doc.noHexY;
    return true;
}

} // namespace gh::test
