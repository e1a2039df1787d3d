#pragma once
// A small battlefield for the computer's fire orders: the Germans are the human's, the Russians
// the computer's, and the hexes of the test area are part of the map and held by the side that
// stands in them.

#include "state/document.h"
#include "support/board_builder.h"
#include "support/game_fixture.h"

namespace gh::test {

inline constexpr Nationality HUMAN = NAT_GERMAN;
inline constexpr Nationality COMPUTER = NAT_RUSSIAN;

struct FireFixture : GameFixture {
    BoardBuilder b{doc};

    explicit FireFixture(bool computerPhasing = true)
    {
        Seat_Two_Humans(HUMAN, COMPUTER, computerPhasing ? COMPUTER : HUMAN);
        doc.controllerB = CTRL_COMPUTER;
        doc.difficulty = DIFF_NORMAL;
        for (int x = 0; x < 16; ++x)
            for (int y = 0; y < 16; ++y) b.hex(x, y);
    }

    UnitRecord& computer_unit(int x, int y, UnitClass c = UNIT_SQUAD) { return held(b.unit(x, y, COMPUTER, c)); }
    UnitRecord& human_unit(int x, int y, UnitClass c = UNIT_SQUAD) { return held(b.unit(x, y, HUMAN, c)); }
    AfvRecord& computer_vehicle(int x, int y)
    {
        AfvRecord& v = b.vehicle(x, y, COMPUTER);
        doc.hex(x, y).control = COMPUTER;
        return v;
    }
    AfvRecord& human_vehicle(int x, int y)
    {
        AfvRecord& v = b.vehicle(x, y, HUMAN);
        doc.hex(x, y).control = HUMAN;
        return v;
    }

private:
    UnitRecord& held(UnitRecord& u)
    {
        doc.hex(u.hexX, u.hexY).control = u.side;
        return u;
    }
};

} // namespace gh::test
