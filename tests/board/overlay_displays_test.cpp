// The overlays of the display options: fire range marks by firer, the computer's own firers
// while it acts, and when the grids are left alone.

#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

#include "board/afv_classes.h"
#include "board/hex_geometry.h"
#include "board/hex_stack_queries.h"
#include "board/los_tool_marks.h"
#include "board/los_trace.h"
#include "board/overlay_displays.h"
#include "rules/selection/selection.h"
#include "support/board_builder.h"
#include "support/game_fixture.h"
#include "support/los_fixture.h"
#include "support/rough_terrain.h"

namespace gh {
namespace {

using test::GameFixture;

int Index(int x, int y) { return x * MAP_ROWS + y; }

// Two human players, no fog of war, every hex in play; the selected hex (10, 40) is German.
void Open_Map(GameFixture& f)
{
    CQARVDoc& doc = f.doc;
    doc.controllerA = doc.controllerB = CTRL_HUMAN;
    doc.scenario.sideA = NAT_GERMAN;
    doc.scenario.sideB = NAT_RUSSIAN;
    doc.phasingSide = NAT_GERMAN;
    doc.otherSide = NAT_RUSSIAN;
    doc.scenario.contentsHidden = 0;
    doc.scenario.fogOfWar = FOW_OFF;
    for (auto& column : doc.hexes)
        for (HexRecord& hex : column) hex.onMap = hex.noShade = 1;
    doc.hex(10, 40).control = NAT_GERMAN;
    f.game.ui.selectedHex = {10, 40};
    f.game.ui.optFireRange = true;
}

TEST(FireRange, SupportWeaponMarksNormalThenLongRange)
{
    GameFixture f;
    Open_Map(f);
    f.doc.selSupportWeapons[0] = 3;
    f.doc.selSupportWeaponChosen[0] = 1;
    f.doc.supportWeapons[3].range = 4;
    f.doc.supportWeapons[3].nationality = NAT_GERMAN;
    Show_Fire_Range(f.game);
    for (int y = 30; y <= 50; ++y) {
        const int d = Hex_Distance(10, 40, 10, y);
        const int32_t* marks = f.doc.fireRangeDisplay[Index(10, y)];
        EXPECT_EQ(marks[0], d >= 1 && d <= 4) << y;
        EXPECT_EQ(marks[1], d >= 5 && d <= 8) << y;
    }
    EXPECT_EQ(f.view.calls, (std::vector<std::string>{"Draw_Map", "Draw_Map"}));
}

TEST(FireRange, GunMinimumRangeAndFirersInOrder)
{
    GameFixture f;
    Open_Map(f);
    f.doc.selOrdnance[2] = 5;
    f.doc.selOrdnanceChosen[2] = 1;
    f.doc.ordnance[5].minRange = 2;
    f.doc.ordnance[5].maxRange = 6;
    f.doc.ordnance[5].nationality = NAT_GERMAN;
    Show_Fire_Range(f.game);
    EXPECT_EQ(f.doc.fireRangeDisplay[Index(10, 41)][0], 0);  // distance 1
    EXPECT_EQ(f.doc.fireRangeDisplay[Index(10, 42)][0], 1);
    EXPECT_EQ(f.doc.fireRangeDisplay[Index(10, 46)][0], 1);
    EXPECT_EQ(f.doc.fireRangeDisplay[Index(10, 47)][0], 0);
    EXPECT_EQ(f.doc.fireRangeDisplay[Index(10, 40)][0], 0);  // never the selected hex
}

TEST(FireRange, TheComputersFirersMarkNothingWhileItActs)
{
    GameFixture f;
    Open_Map(f);
    f.doc.selUnits[0] = 7;
    f.doc.selUnitChosen[0] = 1;
    f.doc.units[7].normalRange = 6;
    f.doc.units[7].side = NAT_GERMAN;
    Show_Fire_Range(f.game);
    EXPECT_EQ(f.doc.fireRangeDisplay[Index(10, 46)][0], 1);
    f.doc.controllerA = CTRL_COMPUTER;  // side A, German, acts
    Show_Fire_Range(f.game);
    EXPECT_EQ(f.doc.fireRangeDisplay[Index(10, 46)][0], 0);
    EXPECT_EQ(f.doc.fireRangeDisplay[Index(10, 41)][0], 0);
}

TEST(FireRange, OptionOffKeepsTheLastMarks)
{
    GameFixture f;
    Open_Map(f);
    f.doc.fireRangeDisplay[Index(3, 3)][1] = 1;
    f.game.ui.optFireRange = false;
    Show_Fire_Range(f.game);
    EXPECT_EQ(f.doc.fireRangeDisplay[Index(3, 3)][1], 1);
    EXPECT_EQ(f.view.calls, (std::vector<std::string>{"Draw_Map"}));
}

TEST(LosTool, DoesNotApplyInSetUpAndDrawsNothing)
{
    GameFixture f;
    Open_Map(f);
    f.doc.segment = SEG_SETUP_A;
    f.doc.losToolMarks[Index(3, 3)] = 1;
    Show_LOS_Tool(f.game);
    EXPECT_EQ(f.doc.losToolMarks[Index(3, 3)], 0);
    EXPECT_TRUE(f.view.calls.empty());
}

// The computer (the Russians, side B) moving on rough ground (or open ground) among its own 60
// stacks (a unit in any of the ten slots), some locked in melee or close combat, some seen by the
// human and some not, and hexes it controls empty.
void Computer_Moving_On_Rough_Ground(test::LosFixture& f, std::mt19937& random, bool rough = true)
{
    if (rough) test::Shape_Rough_Terrain(f, random);
    f.paint();
    CQARVDoc& doc = f.doc;
    doc.controllerA = CTRL_HUMAN;
    doc.controllerB = CTRL_COMPUTER;
    doc.scenario.sideA = NAT_GERMAN;
    doc.scenario.sideB = NAT_RUSSIAN;
    doc.phasingSide = NAT_RUSSIAN;
    doc.otherSide = NAT_GERMAN;
    doc.segment = SEG_MOVEMENT_1;
    doc.scenario.fogOfWar = FOW_ON;
    test::BoardBuilder b{doc};
    for (int n = 0; n < 60; ++n) {
        const int x = int(random() % 40), y = int(random() % 97);
        HexRecord& hex = doc.hex(x, y);
        if (hex.control == NAT_RUSSIAN) continue;
        hex.control = NAT_RUSSIAN;
        UnitRecord& u = b.unit(x, y, NAT_RUSSIAN);
        std::swap(hex.units[0], hex.units[random() % HEX_UNIT_SLOTS]);
        hex.fowState = random() % 3 ? HEX_HIDDEN : HEX_SEEN;
        if (n % 15 == 0) {
            u.melee = 1;
            b.unit_in_second_stack(x, y, NAT_GERMAN).melee = 1;
        } else if (n % 15 == 7) {
            b.unit_in_second_stack(x, y, NAT_GERMAN).closeCombat = 1;
        }
    }
    // Hexes the computer controls with nothing in them: not held, never marked.
    for (int n = 0; n < 30; ++n) {
        HexRecord& hex = doc.hex(int(random() % 40), int(random() % 97));
        if (hex.control == NAT_RUSSIAN) continue;
        hex.control = NAT_RUSSIAN;
        hex.fowState = n % 2 ? HEX_HIDDEN : HEX_SEEN;
    }
}

// Against the computer, while it moves, the tool marks the computer's hexes that see the hex the
// mover left and that the human sees, and those in melee. On rough ground with the computer's
// hexes seen and unseen, the marks and the last trace's marks and hindrances are those of the
// plain row-by-row scan testing every watching hex; the tests of hexes the human does not see
// (marked 0 whatever they answer) are not counted, but for the last one.
TEST(LosTool, AgainstTheComputerMarksAsThePlainScan)
{
    test::LosFixture f;
    std::mt19937 random(31);
    Computer_Moving_On_Rough_Ground(f, random);
    f.game.ui.optLosTool = true;
    CQARVDoc& doc = f.doc;
    int marked = 0, seenUnmarked = 0;
    for (int selection = 0; selection < 40; ++selection) {
        const HexPair s{int(random() % 40), int(random() % 97)};
        if (doc.hex(s.x, s.y).control == NAT_RUSSIAN) continue;
        f.game.ui.selectedHex = s;
        const int32_t start = f.game.ui.losCheckCount;
        Show_LOS_Tool(f.game);
        const std::vector<int32_t> marks(std::begin(doc.losToolMarks), std::end(doc.losToolMarks));
        const test::TraceLeavings left(f.game);

        f.game.ui.losCheckCount = start;
        int32_t counted = 0, lastCount = 0;
        bool lastUnseen = false;
        for (int y = 0; y < MAP_ROWS; ++y)
            for (int x = 0; x < MAP_COLUMNS; ++x) {
                if (!Hex_Held_By_Side(doc, x, y, NAT_RUSSIAN)) continue;
                const HexRecord& hex = doc.hex(x, y);
                int expected = 1;
                if (!Hex_In_Melee(doc, x, y) && !Hex_In_Close_Combat(doc, x, y)) {
                    const int32_t before = f.game.ui.losCheckCount;
                    expected = Check_LOS_FOW_Both(f.game, s.x, s.y, x, y) ? hex.fowState == HEX_SEEN : 0;
                    const int32_t count = f.game.ui.losCheckCount - before;
                    if (hex.fowState == HEX_SEEN) counted += count;
                    if (count > 0) {
                        lastCount = count;
                        lastUnseen = hex.fowState != HEX_SEEN;
                    }
                }
                ASSERT_EQ(marks[size_t(Index(x, y))], expected) << "(" << x << ", " << y << ") from " << s.x << "," << s.y;
                marked += expected;
                seenUnmarked += !expected && hex.fowState == HEX_SEEN;
            }
        test::TraceLeavings plain(f.game);
        plain.losCheckCount = start + counted + (lastUnseen ? lastCount : 0);
        ASSERT_TRUE(plain == left) << "from " << s.x << "," << s.y << ": count " << left.losCheckCount << " for "
                                   << plain.losCheckCount;
    }
    EXPECT_GT(marked, 40);
    EXPECT_GT(seenUnmarked, 40);
}

// With the tool not shown, the marks of the hexes the human sees are worked out when first read.
// On open and on rough ground, whatever changes on the board between the move and the read (smoke,
// wrecks, vehicles stopping, terrain and features, the month, the visibility), they are the marks
// the tool works out at once while shown, and the move leaves the trace marks and hindrances of
// the plain tests, counting only the last test. Marks written by anything else before the read
// stand.
class LosToolMarksRead : public testing::TestWithParam<bool> {};

TEST_P(LosToolMarksRead, AfterTheBoardChangedAreThoseOfTheMove)
{
    const bool rough = GetParam();
    test::LosFixture f;
    std::mt19937 random(41);
    Computer_Moving_On_Rough_Ground(f, random, rough);
    CQARVDoc& doc = f.doc;
    test::BoardBuilder b{doc};
    auto any_hex = [&] { return HexPair{int(random() % 40), int(random() % 97)}; };
    const int16_t terrains[] = {TER_CLEAR, TER_WOODS, TER_HILL_1, TER_HILL_2, TER_BRUSH_1, TER_GRAIN};
    const int16_t smokes[] = {int16_t(NONE), SMOKE, SMOKE_DISPERSED, WP, WP_DISPERSED};
    int marked = 0, changedMarks = 0, vehicles = 0;
    for (int selection = 0; selection < 40; ++selection) {
        const HexPair s = any_hex();
        if (doc.hex(s.x, s.y).control == NAT_RUSSIAN) continue;
        f.game.ui.selectedHex = s;
        // The same marks and hindrances of another trace before each move, for it to replace.
        const int32_t start = f.game.ui.losCheckCount;
        auto trace_before = [&] {
            Check_LOS_FOW(f.game, 0, 0, 1, 1);
            f.game.ui.losCheckCount = start;
        };
        trace_before();
        f.game.ui.optLosTool = true;
        Show_LOS_Tool(f.game);
        const std::vector<int32_t> shown(std::begin(doc.losToolMarks), std::end(doc.losToolMarks));
        const test::TraceLeavings shownLeft(f.game);

        trace_before();
        f.game.ui.optLosTool = false;
        Show_LOS_Tool(f.game);
        test::TraceLeavings left(f.game);
        ASSERT_LE(left.losCheckCount - start, 2) << "only the last test is counted";
        left.losCheckCount = shownLeft.losCheckCount;
        ASSERT_TRUE(left == shownLeft) << "from " << s.x << "," << s.y;

        // The board changes before anything reads the marks, mostly on the way to the hexes
        // tested.
        std::vector<HexPair> tested;
        for (int h = 0; h < MAP_HEXES; ++h)
            if (doc.hexes[h / MAP_ROWS][h % MAP_ROWS].control == NAT_RUSSIAN &&
                doc.hexes[h / MAP_ROWS][h % MAP_ROWS].fowState == HEX_SEEN)
                tested.push_back({h / MAP_ROWS, h % MAP_ROWS});
        for (int change = 0; change < 60; ++change) {
            HexPair h = any_hex();
            if (change % 3 && !tested.empty()) {
                const HexPair t = tested[random() % tested.size()];
                const double k = double(random() % 1000) / 1000.0;
                h = {int(s.x + k * (t.x - s.x) + 0.5), int(s.y + k * (t.y - s.y) + 0.5)};
            }
            HexRecord& hex = doc.hex(h.x, h.y);
            switch (random() % 6) {
            case 0: hex.smoke = smokes[random() % 5]; break;
            case 1: hex.wreck = hex.wreck == WRECK ? int16_t(NONE) : int16_t(WRECK); break;
            case 2: hex.terrain = terrains[random() % 6]; break;
            case 3: hex.feature = random() % 2 ? int16_t(TER_ORCHARD) : int16_t(NONE); break;
            case 4:
                if (hex.afv != NONE) doc.afvs[hex.afv].stopped = !doc.afvs[hex.afv].stopped;
                else if (vehicles < 60) b.vehicle(h.x, h.y, NAT_GERMAN).stopped = ++vehicles % 2;
                break;
            case 5: hex.overlay = random() % 2 ? int16_t(OVL_CRAG) : int16_t(NONE); break;
            }
        }
        doc.scenario.month = int16_t(1 + random() % 12);
        doc.scenario.currentVisibility = random() % 3 ? int16_t(NONE) : int16_t(8 + random() % 20);

        Settle_LOS_Tool_Marks(f.game);
        for (int h = 0; h < MAP_HEXES; ++h) {
            ASSERT_EQ(doc.losToolMarks[h], shown[size_t(h)]) << "(" << h / MAP_ROWS << ", " << h % MAP_ROWS << ") from "
                                                             << s.x << "," << s.y;
            marked += shown[size_t(h)];
        }
        // What the marks are now, shown at once, differs in places: the board did change.
        f.game.ui.optLosTool = true;
        Show_LOS_Tool(f.game);
        for (int h = 0; h < MAP_HEXES; ++h) changedMarks += doc.losToolMarks[h] != shown[size_t(h)];
    }
    EXPECT_GT(marked, 40);
    // The hills and woods hide most of what changes on rough ground.
    EXPECT_GT(changedMarks, rough ? 0 : 40);

    // Marks cleared by the selection, or written otherwise, before the read stand.
    for (bool cleared : {true, false}) {
        f.game.ui.optLosTool = false;
        Show_LOS_Tool(f.game);
        std::vector<int32_t> expected(std::begin(doc.losToolMarks), std::end(doc.losToolMarks));
        if (cleared) {
            Reset_Selection_And_Overlays(f.game);
            std::fill(expected.begin(), expected.end(), 0);
        } else {
            doc.losToolMarks[Index(1, 2)] = expected[size_t(Index(1, 2))] = 7;
        }
        Settle_LOS_Tool_Marks(f.game);
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), std::begin(doc.losToolMarks))) << cleared;
    }
}

INSTANTIATE_TEST_SUITE_P(OpenAndRoughGround, LosToolMarksRead, testing::Values(false, true));

TEST(AfvClasses, MountingClassesByType)
{
    GameFixture f;
    struct Case {
        int type;
        bool tank, armouredCar, casemate, halftrack, turretless, artillery;
    };
    const Case cases[] = {
        {5000, true, false, false, false, false, false}, {7027, true, false, false, false, false, false},
        {5026, false, false, true, false, false, false}, {8028, false, false, false, true, false, false},
        {5061, false, true, false, false, false, false}, {5063, false, false, false, false, true, false},
        {7028, false, false, false, false, false, true}, {7026, false, true, false, false, false, false},
    };
    for (const Case& c : cases) {
        f.doc.afvs[4].typeCode = int16_t(c.type);
        EXPECT_EQ(Is_AFV_Turreted_Tank(f.doc, 4), c.tank) << c.type;
        EXPECT_EQ(Is_AFV_Turreted_Armoured_Car(f.doc, 4), c.armouredCar) << c.type;
        EXPECT_EQ(Is_AFV_Casemate(f.doc, 4), c.casemate) << c.type;
        EXPECT_EQ(Is_AFV_Halftrack(f.doc, 4), c.halftrack) << c.type;
        EXPECT_EQ(Is_AFV_Turretless_Armoured_Car(f.doc, 4), c.turretless) << c.type;
        EXPECT_EQ(Is_AFV_SP_Artillery(f.doc, 4), c.artillery) << c.type;
    }
    EXPECT_FALSE(Is_AFV_Turreted_Tank(f.doc, NONE));
    EXPECT_EQ(Afv_Fire_Range_Minimum(5045), 2);
    EXPECT_EQ(Afv_Fire_Range_Minimum(5046), 0);
}

} // namespace
} // namespace gh
