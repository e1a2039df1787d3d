#pragma once
// A small hand-built board for the computer's movement: a computer German side moving against a
// human American one, with hexes, pieces and a selection made in code.

#include <set>
#include <utility>

#include "support/board_builder.h"
#include "support/game_fixture.h"

namespace gh::test {

using HexSet = std::set<std::pair<int, int>>;

inline HexSet Path_Marks(const CQARVDoc& doc)
{
    HexSet marked;
    for (int x = 0; x < MAP_COLUMNS; ++x)
        for (int y = 0; y < MAP_ROWS; ++y)
            if (doc.work(x, y).pathMark) marked.insert({x, y});
    return marked;
}

struct ComputerMoveBoard : GameFixture {
    BoardBuilder board{doc};

    ComputerMoveBoard()
    {
        Seat_Two_Humans(NAT_AMERICAN, NAT_GERMAN, NAT_GERMAN);
        doc.controllerB = CTRL_COMPUTER;
        doc.segment = SEG_MOVEMENT_1;
        doc.pathQuality = PATH_HIGH;
        for (int i = 0; i < SELECTED_UNITS; ++i) {
            doc.selUnits[i] = NONE;
            doc.selUnitChosen[i] = 0;
        }
        doc.selAfv = NONE;
        doc.selAfvChosen = 0;
    }

    // Every hex of the rectangle as open ground of the playing area.
    void Open_Ground(int x0, int y0, int x1, int y1)
    {
        for (int x = x0; x <= x1; ++x)
            for (int y = y0; y <= y1; ++y) board.hex(x, y);
    }

    // A German unit at (x, y) in a German-held hex.
    UnitRecord& German(int x, int y, UnitClass unitClass = UNIT_SQUAD)
    {
        doc.hex(x, y).control = NAT_GERMAN;
        return board.unit(x, y, NAT_GERMAN, unitClass);
    }

    UnitRecord& American(int x, int y, UnitClass unitClass = UNIT_SQUAD)
    {
        doc.hex(x, y).control = NAT_AMERICAN;
        return board.unit(x, y, NAT_AMERICAN, unitClass);
    }

    void Choose(const UnitRecord& u)
    {
        for (int i = 0; i < SELECTED_UNITS; ++i)
            if (doc.selUnits[i] == NONE) {
                doc.selUnits[i] = u.id;
                doc.selUnitChosen[i] = 1;
                return;
            }
    }
};

} // namespace gh::test
