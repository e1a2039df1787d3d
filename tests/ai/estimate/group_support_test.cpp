// The best human target next to a computer unit that carries a charge: only hexes of the playing
// area that hold the human side's units (or vehicle) are candidates.

#include <gtest/gtest.h>

#include "ai/estimate/group_support.h"
#include "support/board_builder.h"
#include "support/game_fixture.h"

namespace gh {
namespace {

// The computer's Germans at (10, 10), an even row: its neighbours are walked from (11, 10), then
// (10, 9), (9, 9), (9, 10), (9, 11), (10, 11). The human plays the Americans.
struct ChargeWorld : test::GameFixture {
    test::BoardBuilder b{doc};
    ChargeWorld()
    {
        Seat_Two_Humans(NAT_GERMAN, NAT_AMERICAN, NAT_GERMAN);
        doc.controllerA = CTRL_COMPUTER;
        for (int x = 8; x <= 12; ++x)
            for (int y = 8; y <= 12; ++y) b.hex(x, y);
        UnitRecord& engineers = b.unit(10, 10, NAT_GERMAN);
        b.carried_weapon(engineers, SW_GE_DEMO_CHARGE);
    }
    UnitRecord& human_unit(int x, int y, int value)
    {
        UnitRecord& u = b.unit(x, y, NAT_AMERICAN);
        u.unitValue = uint16_t(value);
        doc.hex(x, y).control = NAT_AMERICAN;
        return u;
    }
    AfvRecord& human_vehicle(int x, int y, int value)
    {
        AfvRecord& a = b.vehicle(x, y, NAT_AMERICAN);
        a.aiValue = value;
        doc.hex(x, y).control = NAT_AMERICAN;
        return a;
    }
    HexPair none() const { return {doc.noHexX, doc.noHexY}; }
};

TEST(BestAdjacentHumanHex, PassesOverHexesOffThePlayingArea)
{
    ChargeWorld w;
    w.human_unit(11, 10, 9);
    w.human_unit(10, 11, 3);
    w.human_vehicle(9, 10, 5);
    EXPECT_EQ(Best_Adjacent_Human_Unit_Hex(w.doc, 10, 10), (HexPair{11, 10}));
    EXPECT_EQ(Best_Adjacent_Human_AFV_Hex(w.doc, 10, 10), (HexPair{9, 10}));

    w.doc.hex(11, 10).onMap = 0;
    w.doc.hex(9, 10).onMap = 0;
    EXPECT_EQ(Best_Adjacent_Human_Unit_Hex(w.doc, 10, 10), (HexPair{10, 11}));
    EXPECT_EQ(Best_Adjacent_Human_AFV_Hex(w.doc, 10, 10), w.none());
}

} // namespace
} // namespace gh
