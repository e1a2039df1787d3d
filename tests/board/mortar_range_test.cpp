/*
 * Tests the two mortar range checks: Check_Light_Mortar_Range for support weapons and
 * Check_Ordnance_Mortar_Range for ordnance. Each case builds a fresh GameFixture, fills one weapon
 * record and places the target at an exact distance from hex (0, 0). It then compares both the
 * returned verdict and the exact messages collected by the fixture's view. Each test ends by
 * calling with NONE as the weapon index, which must return false without a message.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/hex_geometry.h"
#include "board/mortar_range.h"
#include "support/game_fixture.h"

namespace gh {
namespace {

using Messages = std::vector<std::string>;

// Hex (0, 0) and a hex at the given distance from it, along row 0 up to 39 and down column 0
// beyond.
HexPair Hex_At_Distance(int d) { return d <= 39 ? HexPair{d, 0} : HexPair{0, d}; }

TEST(MortarRange, LightMortarLimitsAndTheirMessages)
{
    // Each row gives the weapon type, the target distance, the expected verdict and the exact
    // message list. An empty list means the check must stay silent.
    struct Case { SupportWeaponType type; int distance; bool expected; Messages messages; };
    // Limits are tested in pairs: at the limit and one hex past it. The last row uses a type that
    // is not a light mortar, which passes at distance 1 with no message.
    const Case cases[] = {
        {SW_GB_MTR_51, 1, false, {"British 51mm LIGHT MORTAR has minimum firing range of 2 Hexes"}},
        {SW_GB_MTR_51, 2, true, {}},
        {SW_GB_MTR_51, 11, true, {}},
        {SW_GB_MTR_51, 12, false, {"British 51mm LIGHT MORTAR has maximum firing range of 11 Hexes"}},
        {SW_GE_LIGHT_MTR, 13, true, {}},
        {SW_GE_LIGHT_MTR, 14, false, {"German 50mm LIGHT MORTAR has maximum firing range of 13 Hexes"}},
        {SW_RU_LIGHT_MTR, 2, false, {"Russian 50mm LIGHT MORTAR has minimum firing range of 3 Hexes"}},
        {SW_US_MTR_60_M19, 19, false, {"American 60mm M19 LIGHT MORTAR has maximum firing range of 18 Hexes"}},
        {SW_US_MTR_60_M2, 45, true, {}},
        {SW_US_MTR_60_M2, 46, false, {"American 60mm M2 LIGHT MORTAR has maximum firing range of 45 Hexes"}},
        {SW_GB_MTR_51_AIRBORNE, 1, false, {"British 51mm Airborne LIGHT MORTAR has minimum firing range of 2 Hexes"}},
        {SW_GE_LIGHT_MG, 1, true, {}},
    };
    for (const Case& c : cases) {
        // A new fixture per case keeps messages from one case out of the next case's comparison.
        test::GameFixture f;
        // Slot 5 is filled and id 5 is set because 5 is the index passed to the check below.
        SupportWeaponRecord& w = f.doc.supportWeapons[5];
        w.id = 5;
        w.type = c.type;
        HexPair target = Hex_At_Distance(c.distance);
        ASSERT_EQ(Hex_Distance(0, 0, target.x, target.y), c.distance);
        EXPECT_EQ(Check_Light_Mortar_Range(f.game, 5, 0, 0, target.x, target.y), c.expected)
            << "type " << c.type.v << " at " << c.distance;
        EXPECT_EQ(f.view.messages, c.messages) << "type " << c.type.v << " at " << c.distance;
    }
    test::GameFixture f;
    // A NONE index is rejected quietly, with no message.
    EXPECT_FALSE(Check_Light_Mortar_Range(f.game, NONE, 0, 0, 5, 0));
    EXPECT_TRUE(f.view.messages.empty());
}

TEST(MortarRange, MortarGunLimitsAndTheirMessages)
{
    // The gun is number 7; side A British, side B German.
    struct Case {
        // Printed with every failure to tell the cases apart.
        const char* what;
        // Type codes of 4000 and above are given British nationality below; all others German.
        int16_t type;
        int nameIndex;
        // Range limits stored on the ordnance record. The date-dependent rows show the check does
        // not always use them as given.
        int minRange, maxRange;
        // Scenario date. It changes the 3-inch mortar's limits, as the September 1942 rows show.
        int month, year;
        int distance;
        // Passed as the check's show argument. With 0 an out-of-range gun still fails, but no
        // message is posted.
        int show;
        // Controller of side B, the German side. A computer-controlled German gun fails out of
        // range without a message.
        Controller germanController;
        bool expected;
        Messages messages;
    };
    // With the record's limits at 6 and 36, August 1942 applies them as stored, while September
    // 1942 and 1944 apply 3 and 63 instead. The failure message then cites both sets of limits.
    // The anti-tank gun returns false even within range, but posts a message only when out of
    // range.
    const Case cases[] = {
        {"3-inch mortar, March 1943, at 50", 4000, 72, 6, 36, 3, 1943, 50, 1, CTRL_HUMAN, true, {}},
        {"3-inch mortar, August 1942, at 50", 4000, 72, 6, 36, 8, 1942, 50, 1, CTRL_HUMAN, false,
         {"[GB] 3in MTR ID#: 7  has maximum firing range of 36 Hexes"}},
        {"3-inch mortar, August 1942, at 5", 4000, 72, 6, 36, 8, 1942, 5, 1, CTRL_HUMAN, false,
         {"[GB] 3in MTR ID#: 7  has minimum firing range of 6 Hexes"}},
        {"3-inch mortar, September 1942, at 2", 4000, 72, 6, 36, 9, 1942, 2, 1, CTRL_HUMAN, false,
         {"[GB] 3in MTR ID#: 7  after September 1942 has minimum firing range of 3 Hexes [ before September 1942 the "
          "minimum range is 6 Hexes]."}},
        {"3-inch mortar, 1944, at 64", 4000, 72, 6, 36, 1, 1944, 64, 1, CTRL_HUMAN, false,
         {"[GB] 3in MTR ID#: 7  after September 1942 has maximum firing range of 63 Hexes [ before September 1942 the "
          "maximum range is 36 Hexes]."}},
        {"3-inch mortar, 1944, at 63", 4000, 72, 6, 36, 1, 1944, 63, 1, CTRL_HUMAN, true, {}},
        {"4.2-inch mortar within range", 4001, 73, 2, 40, 1, 1944, 40, 1, CTRL_HUMAN, true, {}},
        {"German mortar too close", 1000, 0, 2, 30, 1, 1944, 1, 1, CTRL_HUMAN, false,
         {"[GE] 8cm GrW 34 MTR ID#: 7  has minimum firing range of 2 Hexes"}},
        {"German mortar too close, not shown", 1000, 0, 2, 30, 1, 1944, 1, 0, CTRL_HUMAN, false, {}},
        {"computer's mortar out of range", 1000, 0, 2, 30, 1, 1944, 31, 1, CTRL_COMPUTER, false, {}},
        {"anti-tank gun within range", 1008, 8, 1, 30, 1, 1944, 10, 1, CTRL_HUMAN, false, {}},
        {"anti-tank gun out of range", 1008, 8, 1, 30, 1, 1944, 31, 1, CTRL_HUMAN, false,
         {"[GE] 7.5cm PaK 40 AT ID#: 7  has maximum firing range of 30 Hexes"}},
    };
    for (const Case& c : cases) {
        test::GameFixture f;
        // Side A is British and side B German, so the nationality tag and the controller looked up
        // for the gun follow from the gun's nationality set below.
        f.doc.scenario.sideA = NAT_BRITISH;
        f.doc.scenario.sideB = NAT_GERMAN;
        f.doc.controllerA = CTRL_HUMAN;
        f.doc.controllerB = c.germanController;
        f.doc.scenario.month = int16_t(c.month);
        f.doc.scenario.year = int16_t(c.year);
        // Slot 7 and id 7 match the index passed to the check. The messages show this number as
        // "ID#: 7".
        OrdnanceRecord& gun = f.doc.ordnance[7];
        gun.id = 7;
        gun.type = c.type;
        gun.nationality = c.type >= 4000 ? NAT_BRITISH : NAT_GERMAN;
        gun.nameIndex = c.nameIndex;
        gun.minRange = c.minRange;
        gun.maxRange = c.maxRange;
        HexPair target = Hex_At_Distance(c.distance);
        ASSERT_EQ(Hex_Distance(0, 0, target.x, target.y), c.distance);
        EXPECT_EQ(Check_Ordnance_Mortar_Range(f.game, 7, c.show, 0, 0, target.x, target.y), c.expected) << c.what;
        EXPECT_EQ(f.view.messages, c.messages) << c.what;
    }
    test::GameFixture f;
    EXPECT_FALSE(Check_Ordnance_Mortar_Range(f.game, NONE, 1, 0, 0, 5, 0));
    EXPECT_TRUE(f.view.messages.empty());
}

} // namespace
} // namespace gh
