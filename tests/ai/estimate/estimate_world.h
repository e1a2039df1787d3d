#pragma once
// A small battle for the hit estimators: an open level map (its line-of-sight image painted
// once), two human sides, the Fire segment of the first player turn, and the builder to place
// firers and targets.

#include "board/los_image.h"
#include "support/board_builder.h"
#include "support/los_fixture.h"

namespace gh::test {

inline const LosImage& Open_Estimate_Map_Image()
{
    static const LosImage image = [] {
        LosFixture painted;
        painted.paint();
        return painted.game.los;
    }();
    return image;
}

struct EstimateWorld : LosFixture {
    BoardBuilder b{doc};
    Nationality firerSide = NAT_GERMAN;
    Nationality enemy = NAT_AMERICAN;

    EstimateWorld()
    {
        game.los = Open_Estimate_Map_Image();
        doc.scenario.sideA = firerSide;
        doc.scenario.sideB = enemy;
        doc.controllerA = CTRL_COMPUTER;
        doc.controllerB = CTRL_HUMAN;
        doc.scenario.fogOfWar = FOW_OFF;
        doc.scenario.contentsHidden = 0;
        doc.scenario.currentVisibility = NONE;
        doc.scenario.year = 1944;
        doc.scenario.month = 7;
        doc.segment = SEG_FIRE_1;
        doc.phasingSide = firerSide;
        doc.otherSide = enemy;
        doc.actingLeader = NONE;
        doc.chosenAttackCode = NONE;
        for (int x = 0; x < MAP_COLUMNS; ++x)
            for (int y = 0; y < MAP_ROWS; ++y) doc.hex(x, y).control = NONE;
    }

    // The Defensive First Fire arrangement: the enemy moves, the firer's side is the other.
    void Enemy_Moving()
    {
        doc.segment = SEG_MOVEMENT_1;
        doc.phasingSide = enemy;
        doc.otherSide = firerSide;
    }

    // A unit of the side with the given firepower and range, able and in good order.
    UnitRecord& squad(int x, int y, Nationality side, int firepower = 4, int range = 4, UnitClass c = UNIT_SQUAD)
    {
        UnitRecord& u = b.unit(x, y, side, c);
        u.firepower = uint16_t(firepower);
        u.normalRange = uint16_t(range);
        u.supportWeapon = NONE;
        u.ordnance = NONE;
        u.leadershipDrm = c == UNIT_LEADER ? 0 : int32_t(NONE);
        return u;
    }

    SupportWeaponRecord& weapon(UnitRecord& carrier, SupportWeaponType type, int firepower = 2, int range = 6)
    {
        SupportWeaponRecord& w = b.carried_weapon(carrier, type);
        w.firepower = int16_t(firepower);
        w.range = int16_t(range);
        w.possessed = 1;
        w.acquiredX = w.acquiredY = NONE;
        w.acquisition = 0;
        return w;
    }

    AfvRecord& vehicle(int x, int y, Nationality side, int16_t type)
    {
        AfvRecord& a = b.vehicle(x, y, side);
        a.typeCode = type;
        a.acquiredX = a.acquiredY = NONE;
        a.acquisitionDrm = 0;
        a.crewExposed = 1;
        a.hullArcChange = a.turretArcChange = NONE;
        for (AfvMgRecord* mg : {&a.bowMg, &a.coaxMg, &a.aaMg}) mg->firepower = NONE;
        return a;
    }
};

} // namespace gh::test
