// The computer's artillery: the target hexes it picks, its fire missions called without a
// radio (contact, battery access and accuracy on silent dice), and the fire for effect at the
// entry of its next fire segment.

#include <gtest/gtest.h>

#include "ai/fire/computer_oba_blast.h"
#include "ai/fire/computer_oba_missions.h"
#include "board/hex_geometry.h"
#include "fire_fixture.h"
#include "support/dice_script.h"

namespace gh {
namespace {

using test::COMPUTER;
using test::FireFixture;
using test::HUMAN;
using test::State_For_Rolls;

// Every test here starts from this fixture: fog of war off, the 16 by 16 corner of hexes seen and
// in play, and every artillery slot emptied, so only the two batteries set below can be asked.
struct Artillery : FireFixture {
    explicit Artillery(bool computerPhasing = true) : FireFixture(computerPhasing)
    {
        doc.scenario.fogOfWar = FOW_OFF;
        doc.scenario.contentsHidden = 0;
        doc.scenario.year = 1944;
        doc.scenario.month = 7;
        for (int x = 0; x < 16; ++x)
            for (int y = 0; y < 16; ++y) {
                doc.hex(x, y).fowState = HEX_SEEN;
                doc.hex(x, y).noShade = 1;  // inside the playing area
            }
        // A slot with moduleType NONE counts as empty; the rest restores the idle state the tests
        // compare against: available, no access failures, no target and no fire for effect left.
        for (ObaRecord& entry : doc.scenario.oba) {
            entry.moduleType = NONE;
            entry.radio = NONE;
            entry.available = 1;
            entry.accessFailures = 0;
            entry.targetX = entry.targetY = NONE;
            entry.ffeCounter = 0;
        }
        // Side B, the computer's, has a 100mm battery and a 120mm rocket battery.
        doc.scenario.oba[2].moduleType = OBA_RU_100;
        // The tests read oba[2] as the battery asked first and oba[3] as the rocket battery asked
        // once the first is busy or lost.
        doc.scenario.oba[3].moduleType = OBA_RU_120_R;
    }
    // Places a human unit whose unitValue is what the hex rating adds up; the default 2 keeps a
    // single target below the threshold of 4.
    UnitRecord& target(int x, int y, int value = 2)
    {
        UnitRecord& u = human_unit(x, y);
        u.unitValue = uint16_t(value);
        return u;
    }
};

// A hex's worth is its own value plus its neighbours'; 3 alone fails, and 3 plus the hidden 1 at
// (5, 4) makes 4 at (4, 4).
TEST(ComputerOBAHexes, TheBestValueOfAHexAndItsNeighboursAtLeastFour)
{
    Artillery f;
    f.target(4, 4, 3);
    EXPECT_EQ(Computer_OBA_Best_Hex(f.game), (HexPair{f.doc.noHexX, f.doc.noHexY})) << "3 is not enough";
    // A hidden neighbour of the seen hex counts toward it.
    f.target(5, 4, 1);
    f.doc.hex(5, 4).fowState = HEX_HIDDEN;
    EXPECT_EQ(Computer_OBA_Best_Hex(f.game), (HexPair{4, 4}));
    // The second hex must itself be a seen candidate, so the hidden neighbour that helped (4, 4)
    // cannot be chosen.
    EXPECT_EQ(Computer_OBA_Second_Hex(f.game, {4, 4}), (HexPair{f.doc.noHexX, f.doc.noHexY}))
        << "(5, 4) is hidden: no candidate";
    f.doc.hex(5, 4).fowState = HEX_SEEN;
    EXPECT_EQ(Computer_OBA_Best_Hex(f.game), (HexPair{4, 4})) << "tie of 4: the first in scan order";
    EXPECT_EQ(Computer_OBA_Second_Hex(f.game, {4, 4}), (HexPair{5, 4}));
}

// The melee unit leaves (4, 4) worth nothing on its own, so its 2 + 4 + 4 is passed over for (3,
// 4), the first hex in scan order worth 4.
TEST(ComputerOBAHexes, AHexWorthNothingItselfIsNeverChosen)
{
    Artillery f;
    f.target(4, 4, 2).melee = 1;
    f.target(5, 4, 4);
    f.target(3, 4, 4);
    f.target(4, 10, 4);
    // (4, 4) would be worth 8 with its neighbours; of the hexes worth 4 the first in scan order.
    EXPECT_EQ(Computer_OBA_Best_Hex(f.game), (HexPair{3, 4}));
}

// Once oba[2] is placed it is no longer available, so the second mission's four rolls of 1
// (contact 2, access 2) go to oba[3].
TEST(ComputerOBAMission, PlacedOnTargetThenTheSecondRequestUsesTheOtherBattery)
{
    Artillery f;
    f.target(6, 6);
    f.target(10, 10);
    // Contact 6 (of 8), access 5 (of 6), accuracy 1: on target.
    f.dice.set_state(State_For_Rolls({{6, 3}, {6, 3}, {6, 2}, {6, 3}, {6, 1}}));
    Computer_OBA_Fire_Mission(f.game, 6, 6);
    const ObaRecord& first = f.doc.scenario.oba[2];
    EXPECT_EQ(first.available, 0);
    EXPECT_EQ(first.targetX, 6);
    EXPECT_EQ(first.targetY, 6);
    EXPECT_EQ(first.ffeCounter, 2);
    EXPECT_TRUE(f.view.log.empty());
    EXPECT_TRUE(f.view.messages.empty());

    f.dice.set_state(State_For_Rolls({{6, 1}, {6, 1}, {6, 1}, {6, 1}}));
    Computer_OBA_Fire_Mission(f.game, 10, 10);
    const ObaRecord& rocket = f.doc.scenario.oba[3];
    EXPECT_EQ(rocket.available, 0) << "rockets always drift, here onto the map";
    // A rocket mission holds one fire for effect where the 100mm mission holds two.
    EXPECT_EQ(rocket.ffeCounter, 1);
    ASSERT_NE(rocket.targetX, int16_t(NONE));
    EXPECT_NE((HexPair{rocket.targetX, rocket.targetY}), (HexPair{10, 10}));
}

// A failed contact roll changes no battery field and does not redraw the map; access is rolled
// only after contact is made.
TEST(ComputerOBAMission, FailedContactWritesNothingAndAFailedAccessCounts)
{
    Artillery f;
    f.target(6, 6);
    const int draws = f.view.drawMapCount;
    f.dice.set_state(State_For_Rolls({{6, 5}, {6, 4}}));  // 9 > 8
    Computer_OBA_Fire_Mission(f.game, 6, 6);
    EXPECT_EQ(f.doc.scenario.oba[2].available, 1);
    EXPECT_EQ(f.doc.scenario.oba[2].accessFailures, 0);
    EXPECT_EQ(f.view.drawMapCount, draws);

    for (int attempt = 1; attempt <= 2; ++attempt) {
        // Contact 1 + 1 = 2 passes, then access 4 + 3 = 7 fails; each failure is counted on the
        // battery that was asked.
        f.dice.set_state(State_For_Rolls({{6, 1}, {6, 1}, {6, 4}, {6, 3}}));  // access 7 > 6
        Computer_OBA_Fire_Mission(f.game, 6, 6);
        EXPECT_EQ(f.doc.scenario.oba[2].accessFailures, attempt);
        EXPECT_EQ(f.doc.scenario.oba[2].ffeCounter, 2);
        EXPECT_EQ(f.doc.scenario.oba[3].accessFailures, 0) << "the first usable battery is asked";
    }
    // Lost for good: the next request goes to the rocket battery.
    f.dice.set_state(State_For_Rolls({{6, 1}, {6, 1}, {6, 4}, {6, 3}}));
    // After two access failures oba[2] is passed over, so this failure lands on oba[3].
    Computer_OBA_Fire_Mission(f.game, 6, 6);
    EXPECT_EQ(f.doc.scenario.oba[2].accessFailures, 2);
    EXPECT_EQ(f.doc.scenario.oba[3].accessFailures, 1);
}

struct ContactCase {
    int year, month;
    int total;  // of the contact roll
    bool contact;
};

// The contact limit rises with the date: 6 in May 1942, 7 from August 1942, 8 from August 1943;
// each case sits on either side of that limit.
TEST(ComputerOBAMission, RussianContactByTheDate)
{
    for (ContactCase c : {ContactCase{1942, 5, 6, true}, ContactCase{1942, 5, 7, false}, ContactCase{1942, 8, 7, true},
                          ContactCase{1942, 8, 8, false}, ContactCase{1943, 8, 8, true}, ContactCase{1943, 8, 9, false}}) {
        Artillery f;
        f.doc.scenario.year = int16_t(c.year);
        f.doc.scenario.month = int16_t(c.month);
        f.target(6, 6);
        // Splits the contact total into two dice, e.g. 7 gives 3 and 4.
        const int a = c.total / 2, b = c.total - a;
        // Access 2 and a die of 1: placed on the hex whenever contact is made.
        f.dice.set_state(State_For_Rolls({{6, a}, {6, b}, {6, 1}, {6, 1}, {6, 1}}));
        Computer_OBA_Fire_Mission(f.game, 6, 6);
        EXPECT_EQ(f.doc.scenario.oba[2].available, c.contact ? 0 : 1) << c.year << "/" << c.month << " " << c.total;
    }
    // Outside the war's years a Russian battery is reached without a contact roll.
    Artillery f;
    f.doc.scenario.year = 1946;
    f.target(6, 6);
    // Only three rolls are scripted: access and accuracy, with no contact pair.
    f.dice.set_state(State_For_Rolls({{6, 1}, {6, 1}, {6, 1}}));
    Computer_OBA_Fire_Mission(f.game, 6, 6);
    EXPECT_EQ(f.doc.scenario.oba[2].targetX, 6);
}

// An unchanged dice state shows no roll was made: for the computer's own hex, in both segments,
// and for the no-hex marker.
TEST(ComputerOBAMission, TheTargetTestOfEachSegment)
{
    Artillery f;
    f.computer_unit(6, 6);
    const uint16_t before = f.dice.state();
    Computer_OBA_Fire_Mission(f.game, 6, 6);
    Computer_OBA_Fire_Mission_Defensive_Fire(f.game, 6, 6);
    Computer_OBA_Fire_Mission(f.game, f.doc.noHexX, f.doc.noHexY);
    EXPECT_EQ(f.dice.state(), before) << "its own hex is no target";
    // An on-map hex with no unit: the scripted rolls go unused and the battery stays free.
    f.doc.hex(9, 9).onMap = 1;
    f.dice.set_state(State_For_Rolls({{6, 1}, {6, 1}, {6, 1}, {6, 1}, {6, 1}}));
    Computer_OBA_Fire_Mission(f.game, 9, 9);
    EXPECT_EQ(f.doc.scenario.oba[2].available, 1) << "an empty hex is no Fire target";
    Computer_OBA_Fire_Mission_Defensive_Fire(f.game, 9, 9);
    EXPECT_EQ(f.doc.scenario.oba[2].available, 1) << "nor a Defensive Fire one";
}

// Each blast spends one fire for effect; the flags it sets make the next fire step pause once and
// fire nothing.
TEST(ComputerOBABlast, FiresTwiceThenTheBatteryIsFree)
{
    Artillery f;
    f.target(6, 6);
    ObaRecord& entry = f.doc.scenario.oba[2];
    entry.available = 0;
    entry.targetX = 6;
    entry.targetY = 6;
    entry.ffeCounter = 2;
    f.dice.set_state(7);
    Computer_OBA_Blast(f.game);
    ASSERT_GE(f.view.log.size(), 3u);
    EXPECT_EQ(f.view.log[0].text, "");
    EXPECT_EQ(f.view.log[1].text, "");
    EXPECT_EQ(f.view.log[2].text, "===> Processing Off Board Artillery Attack in HEX: [ 6, 6 ]");
    EXPECT_EQ(f.game.ui.computerOBAFlags[0], 1);
    EXPECT_EQ(f.game.ui.computerOBAFlags[1], 0);
    EXPECT_EQ(entry.ffeCounter, 1);
    EXPECT_EQ(entry.available, 0);
    Computer_OBA_Blast_Defensive_Fire(f.game);
    EXPECT_EQ(f.game.ui.computerOBAFlags[1], 1);
    EXPECT_EQ(entry.ffeCounter, 0);
    // The Defensive Fire blast spends the last fire for effect, frees the battery and clears its
    // target.
    EXPECT_EQ(entry.available, 1);
    EXPECT_EQ(entry.targetX, int16_t(NONE));
    // Nothing left to fire: no line, no roll.
    f.view.log.clear();
    const uint16_t before = f.dice.state();
    // With no battery holding fire for effect, the blast neither logs nor rolls.
    Computer_OBA_Blast(f.game);
    EXPECT_TRUE(f.view.log.empty());
    EXPECT_EQ(f.dice.state(), before);
}

TEST(ComputerOBABlast, OnlyThePhasingSidesBatteriesFire)
{
    // Passing false builds the fixture with the computer not phasing; its battery is left as it
    // was set, with no blast and no flag.
    Artillery f(false);
    f.target(6, 6);
    ObaRecord& entry = f.doc.scenario.oba[2];
    entry.available = 0;
    entry.targetX = 6;
    entry.targetY = 6;
    entry.ffeCounter = 2;
    Computer_OBA_Blast(f.game);
    EXPECT_EQ(entry.ffeCounter, 2);
    EXPECT_EQ(f.game.ui.computerOBAFlags[0], 0);
}

} // namespace
} // namespace gh
