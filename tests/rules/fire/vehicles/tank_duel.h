/*
 * Sets up a test with two vehicles on an open map. The constructor fixes the scenario and turn
 * state, places the firer at (10, 10) and the Russian target at (tx, ty), and selects the firer.
 * fire() selects the firer again, loads the dice with the given rolls and runs a main-armament
 * shot from (10, 10) at (tx, ty). logged() then looks for an exact line in the view's log.
 */
#pragma once
// A vehicle duel on an open map for the main armament tests.

#include <algorithm>
#include <initializer_list>
#include <string>

#include "board/covered_arcs.h"
#include "rules/fire/vehicles/main_armament.h"
#include "support/board_builder.h"
#include "support/dice_script.h"
#include "support/los_fixture.h"

namespace gh::test {

// A German vehicle at (10, 10) facing east and a Russian tank ten hexes east of it, facing west,
// on an open map in the Fire segment.
struct TankDuel : LosFixture {
    BoardBuilder b{doc};
    AfvRecord* firer = nullptr;
    AfvRecord* target = nullptr;
    // The constructor reads this hex to place the target. Changing tx or ty afterwards moves only
    // where fire() aims, not the target.
    int tx = 20, ty = 10;

    explicit TankDuel(int16_t firerType = 5003, Nationality firerSide = NAT_GERMAN, int16_t year = 1943)
    {
        open_map();
        paint();
        doc.scenario.year = year;
        doc.scenario.month = 6;
        doc.scenario.fogOfWar = FOW_OFF;
        doc.scenario.contentsHidden = 0;
        doc.scenario.sideA = firerSide;
        doc.scenario.sideB = NAT_RUSSIAN;
        doc.controllerA = CTRL_HUMAN;
        doc.controllerB = CTRL_HUMAN;
        doc.phasingSide = firerSide;
        doc.otherSide = NAT_RUSSIAN;
        doc.segment = SEG_FIRE_1;
        firer = &b.vehicle(10, 10, firerSide);
        firer->typeCode = firerType;
        // Types of 7000 and up map to 104 plus the offset, so 7003 gives 107. Other types map to
        // type minus 5000, so 5003 gives 3.
        firer->nameIndex = firerType >= 7000 ? 104 + firerType - 7000 : firerType - 5000;
        firer->hullFacing = 10;
        firer->turretFacing = 0;
        firer->maRof = 2;
        firer->maBreakdownNumber = 13;
        firer->maCrewCode = 400;
        // Clears any acquisition so the first shot starts without one.
        firer->acquiredX = firer->acquiredY = NONE;
        if (!Turret_Arc_Contains(doc, firer->id, tx, ty)) firer->turretFacing = 5;
        doc.hex(10, 10).control = firerSide;
        target = &b.vehicle(tx, ty, NAT_RUSSIAN);
        target->typeCode = 6009;
        target->nameIndex = 69 + 9;
        target->hullFacing = 13;   // facing west, towards the firer
        target->turretFacing = 3;
        target->hullFrontAf = target->turretFrontAf = 3;
        target->hullSideAf = target->turretSideAf = 1;
        target->stopped = 1;
        doc.hex(tx, ty).control = NAT_RUSSIAN;
        // Leaves the firer selected, so a test may call AFV_MA_vs_AFV_Fire directly.
        select();
    }
    void select()
    {
        doc.selAfv = uint16_t(firer->id);
        doc.selAfvChosen = 1;
        doc.areaDisplay = 1;
        game.ui.selectedHex = {10, 10};
    }
    void fire(int ammo, std::initializer_list<Roll> rolls)
    {
        // Selects the firer again, in case the test changed the selection since construction.
        select();
        // The shot then draws these rolls in the given order.
        dice.set_state(State_For_Rolls(rolls));
        AFV_MA_vs_AFV_Fire(game, ammo, 10, 10, tx, ty);
    }
    bool logged(const std::string& line) const
    {
        // Matches whole lines only; a line that merely contains the text does not count.
        return std::any_of(view.log.begin(), view.log.end(), [&](const auto& l) { return l.text == line; });
    }
};

} // namespace gh::test
