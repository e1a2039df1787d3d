/*
 * Tests Building_Rubble_Check, which rolls one six-sided die for the building in a hex and, when
 * the die is low enough against the IFT result's kills, turns it into stone or wood rubble. A
 * collapse removes the fortified overlay, eliminates every unit still alive in both stacks,
 * unlinks their guns and support weapons, and adds them to the side's casualty counts. It also
 * writes the log and plays a sound. The fixture places units straight into hex slots, and Check
 * scripts the single die before each call, so every outcome is deterministic.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "rules/fire/ordnance/rubble.h"
#include "support/dice_script.h"
#include "support/game_fixture.h"

namespace gh {
namespace {

// The fixture makes German side A and American side B, which decides which casualty array each
// unit lands in. Sound effects are switched on so the rubble sound is recorded.
struct Rubble : ::testing::Test {
    test::GameFixture f;
    Game& g = f.game;
    // Every test uses this one hex; the log reports it as "[ 6, 9 ]".
    static constexpr int X = 6, Y = 9;

    Rubble()
    {
        f.doc.scenario.sideA = NAT_GERMAN;
        f.doc.scenario.sideB = NAT_AMERICAN;
        g.ui.optSoundFx = true;
    }

    HexRecord& Hex() { return f.doc.hex(X, Y); }

    // The record index doubles as the unit id. The number is written into a slot of the first or
    // second stack, and the unit starts on the map and alive.
    UnitRecord& Unit(int number, bool secondStack, int slot, Nationality side, UnitClass cls, int type)
    {
        UnitRecord& u = f.doc.units[number];
        u.id = int16_t(number);
        u.side = side;
        u.unitClass = cls;
        u.unitType = uint16_t(type);
        u.onMap = 1;
        u.eliminated = 0;
        (secondStack ? Hex().units2 : Hex().units)[slot] = uint16_t(number);
        return u;
    }

    // Scripts exactly one d6 roll showing `die` before the check runs.
    void Check(IftResult result, int die) { f.dice.set_state(test::State_For_Rolls({{6, die}})); Building_Rubble_Check(g, result, X, Y); }

    // Matches whole log lines only and ignores their order.
    bool Has_Line(const std::string& text) const
    {
        auto lines = f.view.log_lines();
        return std::find(lines.begin(), lines.end(), text) != lines.end();
    }
};

// Stone needs die + 1 <= kills, wood die <= kills; lumberyards are wood.
TEST_F(Rubble, WhichDiceCollapseWhichBuilding)
{
    struct Case { int16_t feature; IftResult result; int die; int16_t after; };
    // In these cases 4000-range features fall to stone rubble and 1000-range features to wood
    // rubble. For example, 4400 with IFT_2KIA: die 1 gives 1+1=2 ≤ 2 and collapses; die 2 gives 3
    // > 2 and stands. Existing rubble and a hex with no feature stay as they are.
    const Case cases[] = {
        {4300, IFT_1KIA, 1, 4300},  {4596, IFT_7KIA, 6, FEAT_STONE_RUBBLE}, {4400, IFT_2KIA, 1, FEAT_STONE_RUBBLE},
        {4400, IFT_2KIA, 2, 4400},  {1200, IFT_1KIA, 1, FEAT_WOOD_RUBBLE},  {1200, IFT_1KIA, 2, 1200},
        {1347, IFT_6KIA, 6, FEAT_WOOD_RUBBLE}, {1327, IFT_3KIA, 3, FEAT_WOOD_RUBBLE},
        {FEAT_STONE_RUBBLE, IFT_7KIA, 1, FEAT_STONE_RUBBLE}, {int16_t(NONE), IFT_7KIA, 1, int16_t(NONE)},
        {1200, IFT_K4, 1, FEAT_WOOD_RUBBLE},  // any other code counts one kill
    };
    for (const Case& c : cases) {
        Hex().feature = c.feature;
        f.dice.set_state(test::State_For_Rolls({{6, c.die}}));
        // The state is captured so the test proves a roll is made even when nothing can collapse.
        uint16_t before = f.dice.state();
        Building_Rubble_Check(g, c.result, X, Y);
        EXPECT_EQ(Hex().feature, c.after) << c.feature << " " << c.result.v << " die " << c.die;
        EXPECT_NE(f.dice.state(), before) << "the die is rolled on every call";
    }
}

// Unit 11 crews gun 4 and unit 10 holds support weapon 8. After the collapse both links must be
// cleared from each side, and the acquisitions must be reset to 0.
TEST_F(Rubble, AStoneCollapseKillsBothStacksWithTheirWeaponsAndCountsThem)
{
    Hex().feature = 4350;
    Hex().overlay = OVL_FORTIFIED;
    Hex().afv = 3;
    Unit(10, false, 0, NAT_GERMAN, UNIT_SQUAD, 4);
    UnitRecord& crew = Unit(11, false, 1, NAT_GERMAN, UNIT_HALF_SQUAD, CREW_TYPE_GE);
    Unit(20, true, 0, NAT_AMERICAN, UNIT_LEADER, 54);
    crew.ordnance = 4;
    OrdnanceRecord& gun = f.doc.ordnance[4];
    gun.crew = 11;
    gun.possessed = 1;
    gun.acquiredX = 1;
    gun.acquisition = -2;
    f.doc.units[10].supportWeapon = 8;
    SupportWeaponRecord& sw = f.doc.supportWeapons[8];
    sw.owner = 10;
    sw.possessed = 1;
    sw.acquisition = -1;

    // Die 6 against 7 kills: 6+1=7 ≤ 7, so the stone building falls.
    Check(IFT_7KIA, 6);

    EXPECT_EQ(Hex().feature, FEAT_STONE_RUBBLE);
    EXPECT_EQ(Hex().overlay, NONE);
    EXPECT_EQ(Hex().afv, 3) << "vehicles are not touched";
    std::vector<std::string> lines = f.view.log_lines();
    // At least the blank opener, the collapse line and one line per eliminated unit.
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(lines[0], " ");
    EXPECT_EQ(lines[1], "STONE building  in HEX: [ 6, 9 ]  was turned into a STONE Rubble");
    // Slot by slot, the second stack first.
    EXPECT_EQ(f.view.log[3], (test::LoggedLine{"[US] LEADER: Sergeant C ID#: 20 has been eliminated", true, {255, 0, 0}}));
    EXPECT_TRUE(Has_Line("[GE] SQUAD: 1st Line ID#: 10 has been eliminated"));
    for (int u : {10, 11, 20}) {
        EXPECT_EQ(f.doc.units[u].eliminated, 1);
        EXPECT_EQ(f.doc.units[u].onMap, 0);
    }
    for (int i = 0; i < HEX_UNIT_SLOTS; ++i) {
        EXPECT_EQ(Hex().units[i], NONE);
        EXPECT_EQ(Hex().units2[i], NONE);
    }
    // Side A is German: squad in index 0, crew in index 3. Side B's American leader goes to index
    // 2.
    EXPECT_EQ(f.doc.casualtiesA[0], 1);
    EXPECT_EQ(f.doc.casualtiesA[3], 1) << "a crew counts as a crew, not a half-squad";
    EXPECT_EQ(f.doc.casualtiesA[1], 0);
    EXPECT_EQ(f.doc.casualtiesB[2], 1);
    EXPECT_EQ(gun.crew, NONE);
    EXPECT_EQ(gun.acquisition, 0);
    EXPECT_EQ(crew.ordnance, NONE);
    EXPECT_EQ(sw.owner, NONE);
    EXPECT_EQ(sw.acquisition, 0);
    EXPECT_EQ(f.view.sounds, (std::vector<std::string>{"RUBBLE"}));
}

// A unit already marked eliminated still has its slot cleared, but it is not counted or logged
// again.
TEST_F(Rubble, UnitsAlreadyGoneAreNotKilledAgain)
{
    Hex().feature = 1250;
    UnitRecord& dead = Unit(12, false, 0, NAT_GERMAN, UNIT_SQUAD, 4);
    dead.eliminated = 1;
    Check(IFT_7KIA, 1);
    EXPECT_EQ(f.doc.casualtiesA[0], 0);
    EXPECT_EQ(f.view.log_lines(), (std::vector<std::string>{" ", "WOOD building  in HEX: [ 6, 9 ]  was turned into a WOOD Rubble"}));
    EXPECT_EQ(Hex().units[0], NONE);
    // With no live unit to remove, the map is not redrawn.
    EXPECT_EQ(f.view.drawMapCount, 0) << "an empty building collapses without a repaint of the sweep";
}

// Stone with IFT_1KIA and die 1: 1+1=2 > 1, so nothing changes and nothing is logged.
TEST_F(Rubble, AStandingBuildingKeepsEverything)
{
    Hex().feature = 4300;
    Hex().overlay = OVL_FORTIFIED;
    Unit(10, false, 0, NAT_GERMAN, UNIT_SQUAD, 4);
    Check(IFT_1KIA, 1);
    EXPECT_EQ(Hex().feature, 4300);
    EXPECT_EQ(Hex().overlay, OVL_FORTIFIED);
    EXPECT_EQ(Hex().units[0], 10);
    EXPECT_TRUE(f.view.log.empty());
}

} // namespace
} // namespace gh
