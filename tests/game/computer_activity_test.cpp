// The soak's count of what the computer does: from the game (pieces that moved, routed,
// advanced or rallied, missions placed) and from the transcript (fire reports in segments where
// only the computer fires, close-combat hexes of its Close Combat segment).

#include <gtest/gtest.h>

#include "soak/computer_activity.h"
#include "support/board_builder.h"
#include "support/game_fixture.h"

namespace gh {
namespace {

using test::ACTIVITY_KINDS;
using test::ActivityCounts;
using test::BoardBuilder;
using test::ComputerActivity;
using test::GameFixture;

constexpr const char* FIRE = "Log_Write: ==================== FIRE ====================";

struct ActivityBoard : GameFixture {
    BoardBuilder b{doc};
    ComputerActivity activity;

    ActivityBoard()
    {
        Seat_Two_Humans(NAT_GERMAN, NAT_AMERICAN, NAT_GERMAN);
        doc.controllerA = CTRL_COMPUTER;
        doc.turn = 1;
    }
    ActivityCounts turn(int n) const
    {
        return n <= int(activity.turns().size()) ? activity.turns()[size_t(n - 1)] : ActivityCounts{};
    }
};

void Move(CQARVDoc& doc, UnitRecord& u, int x, int y)
{
    u.hexX = uint16_t(x);
    u.hexY = uint16_t(y);
}

TEST(ComputerActivity, CountsTheComputersPiecesByWhatTheyDid)
{
    ActivityBoard f;
    UnitRecord& a = f.b.unit(5, 5, NAT_GERMAN);
    UnitRecord& b = f.b.unit(5, 5, NAT_GERMAN);
    UnitRecord& router = f.b.unit(8, 8, NAT_GERMAN);
    router.broken = 1;
    UnitRecord& advancer = f.b.unit(10, 10, NAT_GERMAN);
    UnitRecord& rallier = f.b.unit(12, 12, NAT_GERMAN);
    rallier.broken = 1;
    UnitRecord& human = f.b.unit(20, 20, NAT_AMERICAN);
    f.activity.Start(f.game);

    // One stack of two moves two hexes; the broken unit routs one; the human's move is not
    // counted.
    Move(f.doc, a, 7, 5);
    Move(f.doc, b, 7, 5);
    Move(f.doc, router, 8, 9);
    Move(f.doc, human, 21, 20);
    f.activity.Look_At_Game(f.game);
    // Turn 3: one advances, one rallies.
    f.doc.turn = 2;
    Move(f.doc, advancer, 11, 10);
    advancer.advanced = 1;
    rallier.broken = 0;
    f.activity.Look_At_Game(f.game);

    const ActivityCounts two = f.turn(2), three = f.turn(3);
    EXPECT_EQ(two[test::MOVES], 2);
    EXPECT_EQ(two[test::ROUTS], 1);
    EXPECT_EQ(two[test::ADVANCES], 0);
    EXPECT_EQ(three[test::ADVANCES], 1);
    EXPECT_EQ(three[test::RALLIES], 1);
    EXPECT_EQ(three[test::MOVES], 0);
    EXPECT_EQ(f.activity.total()[test::SHOTS], 0);
}

TEST(ComputerActivity, CountsFireReportsWhereOnlyTheComputerFires)
{
    ActivityBoard f;
    f.activity.Start(f.game);
    f.activity.Read_Transcript(
        f.game, {
                    "== Turn 1, Fire 1, German acting", FIRE, FIRE,         // the computer's Fire: 2
                    "== Turn 1, Fire 2, American acting", FIRE,             // the human's: none
                    "== Turn 1, Movement 2, American acting", FIRE,         // Defensive First Fire: 1
                    "== Turn 1, Defensive Fire 2, German acting", FIRE,     // the computer defends: 1
                    "== Turn 2, Rout 1B, American acting", FIRE,            // its interdiction: 1
                    "== Turn 2, Rout 1A, German acting", FIRE,              // the human interdicts: none
                    "== Turn 2, Close Combat 1, German acting",
                    "Log_Write: Processing CLOSE COMBAT in HEX: [ 3, 4 ]",
                    "Log_Write: Processing MELEE in HEX: [ 5, 6 ]",
                    "== Turn 2, Close Combat 2, American acting",
                    "Log_Write: Processing CLOSE COMBAT in HEX: [ 7, 8 ]",  // the human's: none
                });
    EXPECT_EQ(f.turn(1)[test::SHOTS], 4);
    EXPECT_EQ(f.turn(2)[test::SHOTS], 1);
    EXPECT_EQ(f.turn(2)[test::CLOSE_COMBATS], 2);
}

} // namespace
} // namespace gh
