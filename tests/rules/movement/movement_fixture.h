#pragma once
// An open map with a few roads (board/road_map.h) and a German stack to move: the Movement
// segment of the German player turn, both sides human, the stack's hex selected.

#include "board/road_map.h"
#include "rules/selection/selection.h"
#include "support/board_builder.h"

namespace gh::test {

inline void Fresh_Factors(UnitRecord& u, float own = 4.0f)
{
    u.moveFactorsMax = u.moveFactorsLeft = own;
    u.moveWithLeaderMax = u.moveWithLeaderLeft = 6.0f;
    u.runMax = u.runLeft = 6.0f;
    u.runWithLeaderMax = u.runWithLeaderLeft = 8.0f;
    u.woundedMoveMax = u.woundedMoveLeft = 3.0f;
    u.routMax = u.routLeft = 6.0f;
    u.movePhaseFlag = 1;
}

struct MovementFixture : RoadMap {
    BoardBuilder b{doc};

    MovementFixture()
    {
        doc.phasingSide = NAT_GERMAN;
        doc.otherSide = NAT_RUSSIAN;
        doc.scenario.sideA = NAT_RUSSIAN;
        doc.scenario.sideB = NAT_GERMAN;
        doc.segment = SEG_MOVEMENT_2;
        doc.scenario.contentsHidden = 0;
        doc.scenario.fogOfWar = FOW_OFF;
        for (auto& column : doc.hexes)
            for (HexRecord& h : column) h.fowState = HEX_SEEN;
    }

    UnitRecord& squad(int x, int y, float own = 4.0f)
    {
        UnitRecord& u = b.unit(x, y, NAT_GERMAN);
        doc.hex(x, y).control = NAT_GERMAN;
        Fresh_Factors(u, own);
        return u;
    }
    UnitRecord& leader(int x, int y)
    {
        UnitRecord& u = b.unit(x, y, NAT_GERMAN, UNIT_LEADER);
        doc.hex(x, y).control = NAT_GERMAN;
        Fresh_Factors(u, 6.0f);
        return u;
    }
    // Selects hex (x, y) and chooses every unit of its stack.
    void select_all(int x, int y)
    {
        game.ui.selectedHex = {x, y};
        Select_Hex(game, x, y);
        for (int i = 0; i < SELECTED_UNITS; ++i) doc.selUnitChosen[i] = doc.selUnits[i] != NONE;
        doc.areaDisplay = 1;
    }
    void click(int x, int y) { game.ui.targetHex = {x, y}; }
};

} // namespace gh::test
