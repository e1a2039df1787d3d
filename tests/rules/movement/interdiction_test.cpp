/*
 * Checks the interdiction of a routing German squad: the 16-hex range limit, the Panzerfaust's
 * shorter reach, and the pin check rolled against the router's rally morale. Each case builds a
 * fresh InterdictionFixture, whose router stands broken and moved at (30, 40) in the German Rout
 * step. firer() places a firer due west, so the x offset equals the range. Interdict_Infantry
 * takes the firing hex and then the target hex. Success shows as an empty message list and the
 * router's interdicted flag.
 */
#include <gtest/gtest.h>

#include "movement_fixture.h"
#include "rules/movement/interdiction.h"
#include "support/dice_script.h"

namespace gh {
namespace {

// The German stack routs through (30, 40); a Russian squad interdicts from the west.
struct InterdictionFixture : test::MovementFixture {
    // Bound in the member initialiser, so the squad exists before the constructor body marks it as
    // a router.
    UnitRecord& router = squad(30, 40);
    InterdictionFixture()
    {
        doc.segment = SEG_ROUT_2A;
        router.broken = 1;
        router.moved = 1;
        // Rally morale 7 is the number the pin check tests, as the cases below expect: a roll of 7
        // pins, 8 takes a casualty step, and 6 does nothing.
        router.rallyMorale = 7;
        router.morale = 7;
    }
    UnitRecord& firer(int x, int y)
    {
        UnitRecord& u = b.unit(x, y, NAT_RUSSIAN);
        doc.hex(x, y).control = NAT_RUSSIAN;
        // Range 20 keeps the firer's own range from deciding the 16-hex and Panzerfaust cases.
        u.normalRange = 20;
        select_all(x, y);
        return u;
    }
};

TEST(Interdiction, ATargetBeyondSixteenHexesIsRefused)
{
    // 17 must be refused and 16 allowed; a new fixture for each distance keeps messages and flags
    // from carrying over.
    for (int distance : {17, 16}) {
        InterdictionFixture f;
        f.firer(30 - distance, 40);
        Interdict_Infantry(f.game, 30 - distance, 40, 30, 40);
        if (distance == 17) {
            ASSERT_EQ(f.view.messages.size(), 1u);
            EXPECT_EQ(f.view.messages[0], "No UNITs can be interdicted if range to target HEX is more than 16 hexes.");
            EXPECT_EQ(f.router.interdicted, 0);
        } else {
            EXPECT_TRUE(f.view.messages.empty());
            EXPECT_EQ(f.router.interdicted, 1) << "the pin check was taken";
        }
    }
}

TEST(Interdiction, APanzerfaustReachesThreeHexesOnly)
{
    for (int distance : {4, 3}) {
        InterdictionFixture f;
        // A German Panzerfaust interdicting Russian routers.
        f.doc.phasingSide = NAT_RUSSIAN;
        // The Russians become the phasing side, so the router and its hex are switched to Russian,
        // while the carrier made by squad() stays German.
        f.doc.otherSide = NAT_GERMAN;
        f.router.side = NAT_RUSSIAN;
        f.doc.hex(30, 40).control = NAT_RUSSIAN;
        UnitRecord& carrier = f.squad(30 - distance, 40);
        // Range 6 exceeds both tested distances, so only the Panzerfaust limit can refuse the
        // shot.
        carrier.normalRange = 6;
        SupportWeaponRecord& pf = f.b.carried_weapon(carrier, SW_GE_PANZERFAUST);
        f.select_all(30 - distance, 40);
        // Only the Panzerfaust is chosen among the selected support weapons, so the shot is its
        // alone.
        for (int i = 0; i < SUPPORT_WEAPON_RECORDS; ++i)
            f.doc.selSupportWeaponChosen[i] = f.doc.selSupportWeapons[i] == pf.id;
        Interdict_Infantry(f.game, 30 - distance, 40, 30, 40);
        if (distance == 4) {
            ASSERT_EQ(f.view.messages.size(), 1u);
            EXPECT_EQ(f.view.messages[0], "PF can only fire maximum range of 4 Hexes");
        } else {
            EXPECT_TRUE(f.view.messages.empty());
            EXPECT_EQ(f.router.interdicted, 1);
        }
    }
}

TEST(Interdiction, ThePinCheckComparesTheRollWithTheRallyMorale)
{
    struct Case {
        int red, white;
        bool pinned;
        bool reduced;
    };
    for (Case c : {Case{3, 4, true, false}, Case{4, 4, false, true}, Case{3, 3, false, false}}) {
        InterdictionFixture f;
        // Scripts the next two six-sided results as red and then white; the failure message prints
        // their sum.
        f.dice.set_state(test::State_For_Rolls({{6, c.red}, {6, c.white}}));
        Interdiction_Pin_Checks(f.game, 30, 40);
        EXPECT_EQ(f.router.pinned, c.pinned ? 1 : 0) << c.red + c.white;
        EXPECT_EQ(f.router.interdicted, 1);
        if (c.pinned) {
            ASSERT_FALSE(f.view.log.empty());
            EXPECT_EQ(f.view.log[0].text, "[GE] SQUAD: 1st Line ID#: 0 is Pinned");
            EXPECT_EQ(f.view.log[0].colour, (LogColour{255, 127, 39}));
        }
        if (c.reduced) {
            EXPECT_NE(f.router.unitClass, UNIT_SQUAD) << "a casualty step";
        }
    }
    // Once interdicted, a unit is no candidate any more.
    InterdictionFixture f;
    // An already interdicted router is skipped, and an unchanged dice state shows that no roll was
    // made.
    f.router.interdicted = 1;
    const uint16_t before = f.dice.state();
    Interdiction_Pin_Checks(f.game, 30, 40);
    EXPECT_EQ(f.dice.state(), before);
}

} // namespace
} // namespace gh
