// The entry routines of the segments: the marks each clears, smoke ageing, Broken+, the rout
// steps' abandoned weapons and dropped heavy weapons.

#include <gtest/gtest.h>

#include "game/game.h"
#include "rules/turn/segment_entries.h"
#include "state/document.h"
#include "state/hex_codes.h"
#include "support/board_builder.h"
#include "support/game_fixture.h"

namespace gh {
namespace {

using test::BoardBuilder;
using test::GameFixture;

// Touches each hex from (3,3) to (7,7) through the builder, so every test below places its pieces
// on hexes that already exist.
struct EntryBench : GameFixture {
    BoardBuilder b{doc};
    EntryBench()
    {
        Seat_Two_Humans(NAT_GERMAN, NAT_AMERICAN, NAT_AMERICAN);
        for (int x = 3; x <= 7; ++x)
            for (int y = 3; y <= 7; ++y) b.hex(x, y);
    }
};
struct Entries : EntryBench, ::testing::Test {};

// Only smoke laid by the acting side ages: the first entry thins the American smoke to
// SMOKE_DISPERSED, the second removes it and clears its side, while the German smoke stays full.
TEST_F(Entries, SmokeOfTheActingSideThinsAndThenGoes)
{
    doc.segment = SEG_FIRE_1;   // side B's Fire segment
    HexRecord& own = doc.hex(4, 4);
    own.smoke = SMOKE;
    own.smokeSide = NAT_AMERICAN;
    HexRecord& theirs = doc.hex(5, 5);
    theirs.smoke = SMOKE;
    theirs.smokeSide = NAT_GERMAN;
    Enter_Fire_Segment(game);
    EXPECT_EQ(own.smoke, SMOKE_DISPERSED);
    EXPECT_EQ(theirs.smoke, SMOKE);
    Enter_Fire_Segment(game);
    EXPECT_EQ(own.smoke, int16_t(NONE));
    EXPECT_EQ(own.smokeSide, Nationality(NONE));
}

// Entering the Movement segment turns tired into ranLastTurn and refills movement, here from 1
// back to the maximum of 4; a second entry, with tired now 0, clears ranLastTurn again.
TEST_F(Entries, TiredBecomesRanLastTurnAtTheMovementSegment)
{
    UnitRecord& u = b.unit(4, 4, NAT_AMERICAN);
    u.tired = 1;
    u.moveFactorsMax = 4;
    u.moveFactorsLeft = 1;
    Enter_Movement_Segment(game, NAT_AMERICAN);
    EXPECT_EQ(u.ranLastTurn, 1);
    EXPECT_EQ(u.tired, 0);
    EXPECT_EQ(u.moveFactorsLeft, 4.0f);
    Enter_Movement_Segment(game, NAT_AMERICAN);
    EXPECT_EQ(u.ranLastTurn, 0);
}

// One Reinforcements entry clears the vehicle's stun and sets firerDrmFlag, gives the unit held
// off the map a new deployment chance, and makes the turn's rally attempt due.
TEST_F(Entries, StunGivesWayToTheAfterEffectAndReinforcementsMayDeployAgain)
{
    AfvRecord& v = b.vehicle(4, 4, NAT_GERMAN);
    v.stunned = 1;
    UnitRecord& waiting = b.unit(5, 5, NAT_AMERICAN);
    waiting.onMap = 0;
    waiting.mayDeploy = 0;   // failed its deployment roll last turn
    Enter_Reinforcements_Segment(game, NAT_AMERICAN);
    EXPECT_EQ(v.stunned, 0);
    EXPECT_EQ(v.firerDrmFlag, 1);
    EXPECT_EQ(waiting.mayDeploy, 1);
    EXPECT_EQ(doc.rallyPending, 1);
}

TEST_F(Entries, BrokenUnitsAbandonGunsAndHeavyWeaponsAtTheFirstRoutStep)
{
    UnitRecord& crew = b.crew(4, 4, NAT_GERMAN);
    OrdnanceRecord& gun = b.manned_gun(crew, 1003);
    crew.broken = 1;
    UnitRecord& s = b.unit(6, 6, NAT_GERMAN);
    SupportWeaponRecord& hmg = b.carried_weapon(s, SW_GE_HEAVY_MG);
    // Portage 4 is dropped at the first rout step, while the light MG's portage 3 stays carried;
    // no log line is written for either.
    hmg.portage = 4;
    s.broken = 1;
    UnitRecord& t = b.unit(6, 6, NAT_GERMAN);
    SupportWeaponRecord& lmg = b.carried_weapon(t, SW_GE_LIGHT_MG);
    lmg.portage = 3;
    t.broken = 1;
    Enter_Rout_Segment(game);
    EXPECT_EQ(crew.ordnance, NONE);
    EXPECT_EQ(gun.crew, int16_t(NONE));
    EXPECT_EQ(s.supportWeapon, NONE);
    EXPECT_EQ(t.supportWeapon, lmg.id);
    EXPECT_TRUE(view.log.empty());
}

TEST_F(Entries, ABrokenUnitNextToAnAbleOneOfItsSideDropsItsHeavyWeapon)
{
    // An unbroken squad of the same side stands in the adjacent hex; its presence is what makes
    // the broken squad drop its heavy MG.
    UnitRecord& able = b.unit(4, 4, NAT_GERMAN);
    (void)able;
    UnitRecord& s = b.unit(5, 4, NAT_GERMAN);
    SupportWeaponRecord& hmg = b.carried_weapon(s, SW_GE_HEAVY_MG);
    hmg.portage = 4;
    s.broken = 1;
    Drop_Support_Weapons_For_Rout(game);
    EXPECT_EQ(s.supportWeapon, NONE);
    // The drop writes exactly one log line, naming both the squad's id and the weapon's id.
    ASSERT_EQ(view.log.size(), 1u);
    EXPECT_EQ(view.log[0].text, "[GE] SQUAD: 1st Line ID#: " + std::to_string(s.id) + " has dropped [GE] SW: HEAVY MG ID#: " +
                                    std::to_string(hmg.id));
}

} // namespace
} // namespace gh
