// The order-of-battle panel's lines: turns, the pieces under their entry turn with their
// weapons, the computer's side left out under fog of war, and the state tags by segment.

#include <gtest/gtest.h>

#include "data/unit_names.h"
#include "session/oob_tree_lines.h"
#include "support/board_builder.h"
#include "support/game_fixture.h"

namespace gh {
namespace {

// Each test starts from a three-turn German-Russian game with both sides human and fog of war on,
// in the first Movement segment, and adds its pieces through board.
struct OobTree : ::testing::Test {
    test::GameFixture f;
    CQARVDoc& doc = f.doc;
    // Declared after doc, so the reference is bound before the builder takes it; the builder
    // writes into the same document that OOB_Tree_Lines reads.
    test::BoardBuilder board{doc};
    void SetUp() override
    {
        doc.scenario.sideA = NAT_GERMAN;
        doc.scenario.sideB = NAT_RUSSIAN;
        doc.scenario.turns = 3;
        doc.scenario.fogOfWar = FOW_ON;
        doc.controllerA = CTRL_HUMAN;
        doc.controllerB = CTRL_HUMAN;
        doc.segment = SEG_MOVEMENT_1;
    }
    // Returns the first line with that code, or nullptr; the pointer points into lines and holds
    // only while that vector lives.
    static const OobTreeLine* Line_Of(const std::vector<OobTreeLine>& lines, int32_t code)
    {
        for (const OobTreeLine& l : lines)
            if (l.code == code) return &l;
        return nullptr;
    }
};

TEST_F(OobTree, RootAndOneLinePerTurn)
{
    const std::vector<OobTreeLine> lines = OOB_Tree_Lines(doc);
    // Three turns give the root plus Turn 1 to Turn 3, so 4 lines.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].text, "Order of the Battle");
    EXPECT_EQ(lines[0].code, OOB_ROOT_CODE);
    EXPECT_EQ(lines[0].icon, 3);
    EXPECT_EQ(lines[3].text, "Turn 3");
    // Turn codes count up from OOB_TURN_CODE, so Turn 3 is +2, and each turn's parent is index 0,
    // the root.
    EXPECT_EQ(lines[3].code, OOB_TURN_CODE + 2);
    EXPECT_EQ(lines[3].parent, 0);
}

TEST_F(OobTree, AUnitOnTheMapWithItsWeaponUnderItsEntryTurn)
{
    UnitRecord& u = board.unit(4, 6, NAT_GERMAN);
    u.entryTurn = 1;
    u.experience = EXP_VETERAN;
    u.setupZone = ZONE_FREE;
    u.pinned = 1;
    u.moveMode = MOVE_ALONE;
    u.moved = 1;
    SupportWeaponRecord& w = board.carried_weapon(u, SupportWeaponType{0});
    w.firedFirstFire = 1;
    const std::vector<OobTreeLine> lines = OOB_Tree_Lines(doc);
    const OobTreeLine* unit = Line_Of(lines, u.id);
    ASSERT_NE(unit, nullptr);
    // entryTurn 1 sits under index 2, the Turn 2 line, so entry turns count from 0 here.
    EXPECT_EQ(unit->parent, 2) << "under Turn 2";
    EXPECT_TRUE(unit->bold);
    EXPECT_EQ(unit->icon, 6);
    // Tags follow the type name in a fixed order, each set off by two spaces; MOVE_ALONE prints as
    // MOVE in a Movement segment.
    EXPECT_EQ(unit->text, std::string(Unit_Type_Name(u.unitType)) +
                              "   ID#: 0 < EXP: Veteran >  < Free Zone >  < HEX: 4, 6 >  << MOVE >>  < Pinned >  < Moved >");
    // Weapons are keyed 2000 plus their id; the parent check nests the weapon under its carrier's
    // line.
    const OobTreeLine* weapon = Line_Of(lines, 2000 + w.id);
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(&lines[weapon->parent], unit);
    EXPECT_NE(weapon->text.find("  ID#: 0  < First Fire >"), std::string::npos) << weapon->text;
}

TEST_F(OobTree, NoFireTagsInAFireSegmentAndMoveLabelsOnlyWhileMoving)
{
    UnitRecord& u = board.unit(4, 6, NAT_GERMAN);
    u.firstFire = 1;
    u.moveMode = MOVE_ASSAULT;
    doc.segment = SEG_FIRE_1;
    // The text is copied out before the temporary vector dies, so the pointer from Line_Of is
    // never kept.
    const std::string fire = Line_Of(OOB_Tree_Lines(doc), u.id)->text;
    EXPECT_EQ(fire.find("First Fire"), std::string::npos);
    EXPECT_EQ(fire.find("ASSAULT"), std::string::npos);
    doc.segment = SEG_DEFENSIVE_FIRE_1;
    const std::string defensive = Line_Of(OOB_Tree_Lines(doc), u.id)->text;
    EXPECT_NE(defensive.find("  < First Fire >"), std::string::npos);
}

TEST_F(OobTree, TheComputersPiecesAreLeftOutUnderFogOfWarOnly)
{
    doc.controllerB = CTRL_COMPUTER;
    UnitRecord& own = board.unit(4, 6, NAT_GERMAN);
    UnitRecord& enemy = board.unit(8, 6, NAT_RUSSIAN);
    EXPECT_NE(Line_Of(OOB_Tree_Lines(doc), own.id), nullptr);
    // Only side B is run by the computer, so only its piece is left out while fog of war is on.
    EXPECT_EQ(Line_Of(OOB_Tree_Lines(doc), enemy.id), nullptr);
    doc.scenario.fogOfWar = FOW_OFF;
    EXPECT_NE(Line_Of(OOB_Tree_Lines(doc), enemy.id), nullptr);
}

TEST_F(OobTree, APieceEnteringAfterTheLastTurnGoesUnderTheLastTurn)
{
    UnitRecord& u = board.unit(4, 6, NAT_GERMAN);
    u.entryTurn = 7;
    const std::vector<OobTreeLine> lines = OOB_Tree_Lines(doc);
    // An entry turn of 7 lies past the three turns, so the piece goes under index 3, the last turn
    // line.
    EXPECT_EQ(Line_Of(lines, u.id)->parent, 3);
}

TEST_F(OobTree, VehiclesFollowUnitsAndFreeGunsComeLast)
{
    AfvRecord& a = board.vehicle(5, 5, NAT_RUSSIAN);
    a.crewExposed = 1;
    a.bogged = 1;
    OrdnanceRecord& gun = board.free_gun(6, 6, NAT_GERMAN, 1000);
    UnitRecord& u = board.unit(4, 6, NAT_GERMAN);
    const std::vector<OobTreeLine> lines = OOB_Tree_Lines(doc);
    const OobTreeLine* vehicle = Line_Of(lines, 6000 + a.id);
    ASSERT_NE(vehicle, nullptr);
    // Pieces are placed as vehicle, gun, unit, yet the lines run unit, vehicle, free gun, so the
    // order follows the kind of piece and not the order of placement; the pointer comparisons hold
    // because all three point into one vector.
    EXPECT_LT(Line_Of(lines, u.id), vehicle);
    EXPECT_LT(vehicle, Line_Of(lines, 3000 + gun.id));
    EXPECT_NE(vehicle->text.find("  < CE >"), std::string::npos);
    EXPECT_NE(vehicle->text.find("  < Bogged >"), std::string::npos);
}

} // namespace
} // namespace gh
