// The unit tree of a hand-built hex: its lines in order with their exact texts, item codes,
// icons, bold and expanded states and colours, and the tags that depend on the segment.

#include <QTreeWidget>
#include <gtest/gtest.h>

#include "support/board_builder.h"
#include "view/multi_tree_ctrl.h"
#include "view/unit_tree_lines.h"
#include "view/view_fixture.h"

namespace gh {
namespace {

// Hex (5, 5) in the Germans' first Movement segment between two players:
// first stack: squad 0 with its light MG 0, crew 1 with mortar 0, leader 2; a vehicle 0;
// second stack: Russian squad 3 in melee; lying: a Russian light MG 1, the demolition charge 2
// placed by squad 0, a Russian mortar 1.
void Build_Hex(CQARVDoc& d)
{
    // The builder numbers each kind of piece in the order it is added, so the squad, crew, leader
    // and Russian squad get ID# 0 to 3 here; moving any of these calls changes the numbers and
    // item codes the tests expect.
    test::BoardBuilder b(d);
    d.scenario.sideA = NAT_GERMAN;
    d.scenario.sideB = NAT_RUSSIAN;
    d.controllerA = d.controllerB = CTRL_HUMAN;
    d.phasingSide = NAT_GERMAN;
    d.segment = SEG_MOVEMENT_1;

    UnitRecord& squad = b.unit(5, 5, NAT_GERMAN);
    squad.experience = EXP_VETERAN;
    squad.fanatic = 1;
    squad.moveMode = MOVE_ALONE;
    squad.moved = 1;
    squad.pinned = 1;
    // Ties the squad to the leader built below as unit 2, which gives its line the "< ACTION with
    // LEADER ID#: 2 >" tag.
    squad.leaderLink = 2;
    squad.demoChargePlaced = 1;
    // The light MG is carried, so its line sits under the squad's line (parent 5 in the expected
    // table) rather than at the hex level.
    SupportWeaponRecord& mg = b.carried_weapon(squad, SW_GE_LIGHT_MG);
    mg.moveMode = RUN_ALONE;
    mg.moved = 1;
    // The acquired hex shows as "< Acquired Target HEX [ 7, 8 ] >" only while the Germans are
    // played by a person; the computer test drops that tag.
    mg.acquiredX = 7;
    mg.acquiredY = 8;
    mg.acquisition = -1;

    UnitRecord& crew = b.crew(5, 5, NAT_GERMAN);
    OrdnanceRecord& mortar = b.manned_gun(crew, 0);
    mortar.nameIndex = 0;
    // These two flags give the mortar's "< First Fire >  < Final Fire >" tags.
    mortar.firedFirstFire = 1;
    mortar.firedDefensive = 1;

    UnitRecord& leader = b.unit(5, 5, NAT_GERMAN, UNIT_LEADER);
    leader.leaderLink = 2;  // his own number: no tag
    leader.broken = 1;
    leader.brokenPlus = 1;

    // Of the vehicle's flags only crewExposed, movedThisSegment and immobilized give tags ("< CE
    // >", "< Moved >", "< IMMOBILIZED >"); mayDeploy and mired add nothing to the expected line.
    AfvRecord& tank = b.vehicle(5, 5, NAT_GERMAN);
    tank.nameIndex = 0;
    tank.crewExposed = 1;
    tank.mayDeploy = 1;
    tank.movedThisSegment = 1;
    tank.immobilized = 1;
    tank.mired = 1;

    // The second stack's squad is the first child of the hex and stays collapsed; its expected
    // line shows "<< MOVE >>" and "< MELEE >" but no "< Moved >" although its flag is set.
    UnitRecord& enemy = b.unit_in_second_stack(5, 5, NAT_RUSSIAN);
    enemy.melee = 1;
    enemy.lowCrawl = 1;  // first stack only
    enemy.moveMode = MOVE_ALONE;
    enemy.moved = 1;

    b.free_weapon(5, 5, NAT_RUSSIAN, SW_RU_LIGHT_MG).malfunctioned = 1;
    SupportWeaponRecord& charge = b.free_weapon(5, 5, NAT_GERMAN, SW_GE_DEMO_CHARGE);
    // Owner 0 with placedCharge names squad 0 in "was Placed by   SQUAD: 1st Line ID#: 0",
    // matching the squad's demoChargePlaced flag.
    charge.owner = 0;
    charge.placedCharge = 1;
    // Name index 27 is the line "8.2cm BM 37 MTR", the last of the expected lines.
    b.free_gun(5, 5, NAT_RUSSIAN, 0).nameIndex = 27;
}

// parent is the index in the line list of the line this one hangs under, -1 for the root; for
// example the light MG's 5 is the German squad's line and the mortar's 3 is the crew's.
struct ExpectedLine {
    int parent;
    const char* text;
    int32_t code;
    int icon;
    bool bold, expanded;
    TreeColour colour;
};

// The table fixes the tree order: root, the second stack, the first stack from the highest ID#
// down (leader 2, crew 1 with its mortar, squad 0 with its MG), the vehicle, then the lying
// pieces. Codes are the ID# for units, 2000 plus it for support weapons, 3000 plus it for guns,
// 5000 plus it for vehicles and 30000 for the root; the Russian pieces carry icon 7, the Germans'
// 6.
TEST(UnitTreeLines, AHandBuiltHexInTreeOrder)
{
    auto doc = std::make_unique<CQARVDoc>();
    doc->OnNewDocument();
    Build_Hex(*doc);

    // The last argument is the colour option; the second call below passes false to check that
    // only the root keeps a colour.
    const std::vector<UnitTreeLine> lines = Unit_Tree_Lines(*doc, 5, 5, true);

    const ExpectedLine expected[] = {
        {-1, "HEX: [ 5, 5 ]", 30000, 16, true, true, TREE_WHITE},
        {0, "SQUAD: 1st Line   ID#: 3 < EXP: Average >  << MOVE >>  < MELEE >", 3, 7, true, false, TREE_WHITE},
        {0, "LEADER: Sergeant C   ID#: 2 < EXP: Average >  < Broken+ >", 2, 6, true, true, TREE_RED},
        {0, "CREW   ID#: 1 < EXP: Average >", 1, 6, true, true, TREE_WHITE},
        {3, "8cm GrW 34 MTR  ID#: 0  < First Fire >  < Final Fire >  < Emplaced >", 3000, 6, true, false, TREE_WHITE},
        {0,
         "SQUAD: 1st Line   ID#: 0  < ACTION with LEADER ID#: 2 >  < EXP: Veteran >  < Fanatic >  << MOVE >>"
         "  < Pinned >  < Moved >  < Placed Demo Charge >",
         0, 6, true, true, TREE_ORANGE},
        {5, "SW: LIGHT MG  ID#: 0  << RUN >>  < Moved >  < Acquired Target HEX [ 7, 8 ] >", 2000, 6, true, false,
         TREE_WHITE},
        {0, "PzKpfw IIA  MA: 20mm     ID#: 0   < CE >  < Moved >  < IMMOBILIZED >", 5000, 6, true, true, TREE_RED},
        {0, "SW: LIGHT MG  ID#: 1  < Malfunctioned >", 2001, 7, true, false, TREE_LIGHT_BLUE},
        {0, "SW: DEMO CHARGE ID#: 2   was Placed by   SQUAD: 1st Line ID#: 0 ", 2002, 6, true, false,
         TREE_LIGHT_GREEN},
        {0, "8.2cm BM 37 MTR  ID#: 1  < Emplaced >", 3001, 7, true, false, TREE_LIGHT_BLUE},
    };
    // Stops before the loop when the count differs, so expected[i] is never read past its end.
    ASSERT_EQ(lines.size(), std::size(expected));
    for (size_t i = 0; i < lines.size(); ++i) {
        const ExpectedLine& e = expected[i];
        EXPECT_EQ(lines[i].parent, e.parent) << i;
        EXPECT_EQ(lines[i].text, e.text) << i;
        EXPECT_EQ(lines[i].code, e.code) << i;
        EXPECT_EQ(lines[i].icon, e.icon) << i;
        EXPECT_EQ(lines[i].bold, e.bold) << i;
        EXPECT_EQ(lines[i].expanded, e.expanded) << i;
        // The line's colour is optional, so the expected colour is wrapped to compare both
        // presence and value.
        EXPECT_EQ(lines[i].colour, std::optional<TreeColour>(e.colour)) << i;
    }

    // Without Color Unit Control Panel only the root has a colour.
    for (const UnitTreeLine& line : Unit_Tree_Lines(*doc, 5, 5, false))
        EXPECT_EQ(line.colour.has_value(), line.code == 30000) << line.text;
}

// One German squad at (1, 1) with flags set, in a segment: the text after its name and number.
TEST(UnitTreeLines, SegmentDependentUnitTags)
{
    struct Case {
        const char* what;
        Segment segment;
        // A captureless lambda in the table converts to this plain function pointer.
        void (*set)(UnitRecord&);
        // The text expected after "SQUAD: 1st Line   ID#: 0 "; an empty string means no tag at
        // all, as in the Advance case.
        const char* tags;
    };
    const Case cases[] = {
        {"no tag of the fire flags in a Fire segment", SEG_FIRE_2,
         [](UnitRecord& u) { u.firstFire = 1; u.finalFire = 1; u.fired = 1; }, "  < Fire >"},
        {"First Fire alone", SEG_DEFENSIVE_FIRE_1, [](UnitRecord& u) { u.firstFire = 1; }, "  < First Fire >"},
        {"a Final Fire mark hides First Fire", SEG_DEFENSIVE_FIRE_1,
         [](UnitRecord& u) { u.firstFire = 1; u.finalFireMark = 1; }, "  < Final Fire >"},
        {"a rally attempt in an Administrative segment", SEG_ADMIN_2B,
         [](UnitRecord& u) { u.broken = 1; u.brokenPlus = 1; u.triedToRally = 1; u.pinned = 1; },
         "  < Broken, tried to rally >"},
        {"a rally attempt elsewhere", SEG_ROUT_1A,
         [](UnitRecord& u) { u.broken = 1; u.triedToRally = 1; u.pinned = 1; }, "  < Broken >"},
        {"movement tags only in the movement-tag segments", SEG_ADVANCE_1,
         [](UnitRecord& u) { u.moveMode = MOVE_ASSAULT; u.moved = 1; }, ""},
        {"assault movement", SEG_ADVANCING_FIRE_2,
         [](UnitRecord& u) { u.moveMode = MOVE_ASSAULT; u.moved = 1; u.movedIntoFbl = 1; },
         "  << ASSAULT >>  < Moved >  < Moved into F.B.L. >"},
        {"a weapon transfer shows in an Administrative segment", SEG_ADMIN_1A,
         [](UnitRecord& u) { u.weaponTransferred = 1; u.stealthy = 1; u.tired = 1; },
         "  < Stealthy >  < TIRED >  < Weapon Transfered >"},
        {"close combat and melee against a vehicle", SEG_CLOSE_COMBAT_1,
         [](UnitRecord& u) { u.closeCombat = 1; u.melee = 1; u.vsAfv = 1; u.outOfCommand = 1; u.wounded = 1; },
         "  < Out of Cmd >  < Wounded >  < CLOSE COMBAT vs AFV >  < MELEE vs AFV >"},
        {"low crawl, interdiction, directing fire", SEG_ROUT_2A,
         [](UnitRecord& u) { u.lowCrawl = 1; u.interdicted = 1; u.directingFire = 1; },
         "  < Low Crawl >  < Interdicted >  < Directing Fire >"},
    };
    for (const Case& c : cases) {
        // A fresh document for each case keeps one case's flags and segment out of the next.
        auto doc = std::make_unique<CQARVDoc>();
        doc->OnNewDocument();
        doc->segment = c.segment;
        test::BoardBuilder b(*doc);
        UnitRecord& u = b.unit(1, 1, NAT_GERMAN);
        // With no experience the line has no "< EXP: ... >" tag, so the text is the name and
        // number followed by the case's tags alone.
        u.experience = Experience(NONE);
        c.set(u);
        const std::vector<UnitTreeLine> lines = Unit_Tree_Lines(*doc, 1, 1, true);
        // One line for the hex root and one for the squad.
        ASSERT_EQ(lines.size(), 2u) << c.what;
        EXPECT_EQ(lines[1].text, std::string("SQUAD: 1st Line   ID#: 0 ") + c.tags) << c.what;
    }
}

TEST(UnitTreeLines, TheComputersPiecesShowNoAcquiredTarget)
{
    auto doc = std::make_unique<CQARVDoc>();
    doc->OnNewDocument();
    Build_Hex(*doc);
    doc->controllerA = CTRL_COMPUTER;  // the Germans
    EXPECT_EQ(Unit_Tree_Lines(*doc, 5, 5, true)[6].text, "SW: LIGHT MG  ID#: 0  << RUN >>  < Moved >");
}

TEST(DisplayHexUnits, FillsTheTreeWidgetWithCodesStatesAndColours)
{
    test::ViewFixture f({});
    Build_Hex(*f.doc);
    f.view->game().ui.selectedHex = {5, 5};
    f.view->optColorUnitPanel = 1;

    f.view->Display_Hex_Units();

    CMultiTreeCtrl* tree = f.view->Unit_Tree();
    ASSERT_NE(tree, nullptr);
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    QTreeWidgetItem* root = tree->topLevelItem(0);
    EXPECT_EQ(f.view->unitTreeRoot, root);
    EXPECT_EQ(root->text(0), "HEX: [ 5, 5 ]");
    EXPECT_TRUE(root->isExpanded());
    EXPECT_TRUE(root->font(0).bold());
    // Eight children: the eight lines whose parent is 0 in the table, since the MG and the mortar
    // hang under their squad and crew.
    ASSERT_EQ(root->childCount(), 8);
    QTreeWidgetItem* enemy = root->child(0);
    // Child 3 is the German squad, the fourth line under the root after the Russian squad, the
    // leader and the crew.
    QTreeWidgetItem* squad = root->child(3);
    EXPECT_EQ(enemy->data(0, CMultiTreeCtrl::CODE_ROLE).toInt(), 3);
    EXPECT_FALSE(enemy->isExpanded()) << "the second stack is not expanded";
    EXPECT_TRUE(squad->isExpanded());
    ASSERT_EQ(squad->childCount(), 1);
    EXPECT_EQ(squad->child(0)->data(0, CMultiTreeCtrl::CODE_ROLE).toInt(), 2000);
    // Item_Color packs red in the low byte, so orange RGB(255,127,39) reads 0x277FFF.
    EXPECT_EQ(tree->Item_Color(squad), std::optional<uint32_t>(0x277FFFu)) << "orange RGB(255,127,39)";
    // Child 5 is the malfunctioned Russian light MG lying in the hex.
    EXPECT_EQ(tree->Item_Color(root->child(5)), std::optional<uint32_t>(0xEAD999u)) << "light blue";

    // A refill with the colour option off leaves no colour from before, but the root's white.
    f.view->optColorUnitPanel = 0;
    // Refilling the same tree with the option off must clear the colours set by the first fill,
    // keeping only the root's white.
    f.view->Display_Hex_Units();
    root = tree->topLevelItem(0);
    EXPECT_EQ(tree->Item_Color(root), std::optional<uint32_t>(0xFFFFFFu));
    EXPECT_EQ(tree->Item_Color(root->child(3)), std::nullopt);
}

TEST(DisplayHexUnits, AnEmptyHexShowsOnlyItsRoot)
{
    test::ViewFixture f({});
    // Nothing was built at this hex, so the tree gets only its root line.
    f.view->game().ui.selectedHex = {39, 96};
    f.view->Display_Hex_Units();
    CMultiTreeCtrl* tree = f.view->Unit_Tree();
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), "HEX: [ 39, 96 ]");
    EXPECT_EQ(tree->topLevelItem(0)->childCount(), 0);
}

} // namespace
} // namespace gh
