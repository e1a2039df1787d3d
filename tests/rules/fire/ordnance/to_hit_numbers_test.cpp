/*
 * Tests the to-hit rules for ordnance, vehicles, mortars and anti-tank rifles. These cover basic
 * numbers by firer nationality, year and range, class range modifiers keyed on gun or vehicle
 * type, and gun-type predicates. The file then lints the to-hit tables themselves. Every shot
 * comes from (0, 0) toward a hex straight down the first column, so the row index is the range.
 * FiringGame keeps ordnance 3 and vehicle 5 in place and varies only their nationality and type
 * between calls.
 */
#include <gtest/gtest.h>

#include <set>

#include "board/hex_geometry.h"
#include "data/to_hit_tables.h"
#include "rules/fire/ordnance/to_hit_numbers.h"
#include "support/game_fixture.h"

namespace gh {
namespace {

// A target hex at exactly `range` hexes from (0, 0), straight down the first column.
HexPair At_Range(int range)
{
    // Guards the premise every case table relies on: the column offset equals the hex distance.
    EXPECT_EQ(Hex_Distance(0, 0, 0, range), range);
    return {0, int16_t(range)};
}

// Starts in 1943. The tests change the year and the firer's nationality or type between calls,
// reusing the same records.
struct FiringGame : test::GameFixture {
    FiringGame()
    {
        doc.scenario.year = 1943;
        OrdnanceRecord& g = doc.ordnance[3];
        g.id = 3;
        AfvRecord& v = doc.afvs[5];
        v.id = 5;
    }
    // Passes the ordnance index with no vehicle and flag 0, so the gun columns are read.
    int gun(Nationality n, int range)
    {
        doc.ordnance[3].nationality = n;
        HexPair t = At_Range(range);
        return Basic_To_Hit_Number(doc, 3, NONE, 0, 0, 0, t.x, t.y);
    }
    // Passes only the vehicle index with flag 1, selecting the vehicle columns.
    int vehicle(Nationality n, int16_t type, int range)
    {
        doc.afvs[5].side = n;
        doc.afvs[5].typeCode = type;
        HexPair t = At_Range(range);
        return Basic_To_Hit_Number(doc, NONE, 5, 1, 0, 0, t.x, t.y);
    }
};

TEST(ToHitNumbers, BasicNumberByFirerNationalityYearAndRange)
{
    FiringGame f;
    struct Case { int year; int range; int germanGun, russianGun, americanGun; };
    // Each row gives the German, Russian and American gun numbers. British guns must match the
    // German column. In 1944 the American number at 13 rises from 5 to the German 6, and at 96
    // from -2 to -1. Ranges 0 and 6 share one band.
    const Case cases[] = {
        {1943, 0, 8, 8, 8},   {1943, 6, 8, 8, 8},  {1943, 7, 7, 6, 6},  {1943, 13, 6, 5, 5},
        {1944, 13, 6, 5, 6},  {1943, 36, 3, 2, 2}, {1943, 54, 0, -1, -1}, {1943, 55, -1, -2, -2},
        {1944, 96, -1, -2, -1},
    };
    for (const Case& c : cases) {
        f.doc.scenario.year = int16_t(c.year);
        EXPECT_EQ(f.gun(NAT_GERMAN, c.range), c.germanGun) << c.year << " at " << c.range;
        EXPECT_EQ(f.gun(NAT_BRITISH, c.range), c.germanGun) << c.year << " at " << c.range;
        EXPECT_EQ(f.gun(NAT_RUSSIAN, c.range), c.russianGun) << c.year << " at " << c.range;
        EXPECT_EQ(f.gun(NAT_AMERICAN, c.range), c.americanGun) << c.year << " at " << c.range;
    }
    // A gun with no known nationality scores 0 at any range.
    EXPECT_EQ(f.gun(Nationality{NONE}, 3), 0) << "a gun of no known nationality";
}

TEST(ToHitNumbers, BasicNumberOfVehicles)
{
    FiringGame f;
    f.doc.scenario.year = 1943;
    EXPECT_EQ(f.vehicle(NAT_GERMAN, 5019, 31), 6) << "a vehicle's full number is 6 at 31-36 as at 25-30";
    EXPECT_EQ(f.vehicle(NAT_GERMAN, 5019, 37), 5);
    EXPECT_EQ(f.vehicle(NAT_RUSSIAN, 6009, 31), 4);
    EXPECT_EQ(f.vehicle(NAT_AMERICAN, 7003, 12), 8);
    // Type 8003 uses reduced numbers before 1944 and full numbers from 1944; type 8000 is full in
    // both years.
    EXPECT_EQ(f.vehicle(NAT_BRITISH, 8003, 12), 8) << "Sherman V before 1944: reduced";
    EXPECT_EQ(f.vehicle(NAT_BRITISH, 8000, 12), 9) << "Stuart V: always full";
    f.doc.scenario.year = 1944;
    EXPECT_EQ(f.vehicle(NAT_AMERICAN, 7003, 12), 9);
    EXPECT_EQ(f.vehicle(NAT_BRITISH, 8003, 12), 9);
    EXPECT_EQ(f.vehicle(NAT_GERMAN, 5019, 0), 10);
    f.doc.afvs[5].side = NAT_GERMAN;
    // A NONE target coordinate falls to the last band, giving 2.
    EXPECT_EQ(Basic_To_Hit_Number(f.doc, NONE, 5, 1, 0, 0, NONE, NONE), 2) << "no hex: the last band";
    // With flag 0 the vehicle firer reads the gun columns: 8 at range 1 rather than the vehicle
    // value.
    EXPECT_EQ(Basic_To_Hit_Number(f.doc, NONE, 5, 0, 0, 0, 0, 1), 8) << "the flag picks the gun columns";
}

TEST(ToHitNumbers, ClassRangeModifiers)
{
    struct Case { int gunType, afvType, range, expected; };
    // Types with no class, and NONE for both types, give 0 at any range. Class L moves from -5 to
    // -6 between 48 and 49.
    const Case cases[] = {
        {1003, NONE, 0, 0},     {1003, NONE, 13, -2},   {1003, NONE, 96, -4},  // J
        {3003, NONE, 30, 0},    {4004, NONE, 48, 0},    {NONE, NONE, 30, 0},   // no class
        {2008, NONE, 49, -6},   {2008, NONE, 48, -5},                           // L
        {4006, NONE, 25, 1},    {2005, NONE, 37, -1},                           // D, E
        {NONE, 5003, 24, -2},   {NONE, 5003, 60, -5},                           // K
        {NONE, 5021, 25, 2},    {NONE, 6033, 13, -1},  {NONE, 7002, 40, 0},
        {NONE, 5010, 12, 0},    {NONE, 5010, 36, -1},
    };
    for (const Case& c : cases) {
        HexPair t = At_Range(c.range);
        EXPECT_EQ(Gun_Class_Range_To_Hit_Modifier(c.gunType, c.afvType, 0, 0, 0, t.x, t.y), c.expected)
            << c.gunType << "/" << c.afvType << " at " << c.range;
    }
    // A NONE coordinate selects the last band, -4 here, the same as range 96 for type 1003.
    EXPECT_EQ(Gun_Class_Range_To_Hit_Modifier(1003, NONE, 0, NONE, 0, 3, 3), -4) << "no hex: the last band";
}

TEST(ToHitNumbers, MortarLightMortarAndAntiTankRifle)
{
    test::GameFixture f;
    SupportWeaponRecord& atr = f.doc.supportWeapons[2];
    atr.id = 2;
    atr.type = SW_RU_AT_RIFLE;
    SupportWeaponRecord& other = f.doc.supportWeapons[3];
    other.id = 3;
    other.type = SW_GE_LIGHT_MTR;
    struct Case { int range, mortar, mortarMod, light7, light23, atrNumber, atrMod; };
    // From range 50 the two light-mortar modifiers drop back to 0. The ATR number keeps falling,
    // down to 2 at 60.
    const Case cases[] = {
        {0, 7, 0, 0, 0, 10, 0},   {12, 7, 0, 0, 0, 9, 0},   {13, 8, -1, -2, -1, 8, -2},
        {25, 7, -1, -3, -1, 6, -3}, {31, 7, -1, -3, -1, 6, -3}, {40, 6, -1, -4, -1, 5, -4},
        {50, 5, -1, 0, 0, 3, -5}, {60, 5, -1, 0, 0, 2, -5},
    };
    for (const Case& c : cases) {
        HexPair t = At_Range(c.range);
        EXPECT_EQ(Mortar_To_Hit_Number(0, 0, t.x, t.y), c.mortar) << c.range;
        EXPECT_EQ(Mortar_Range_Modifier(0, 0, t.x, t.y), c.mortarMod) << c.range;
        EXPECT_EQ(Light_Mortar_Range_Modifier(7, 0, 0, t.x, t.y), c.light7) << c.range;
        EXPECT_EQ(Light_Mortar_Range_Modifier(23, 0, 0, t.x, t.y), c.light23) << c.range;
        EXPECT_EQ(ATR_To_Hit_Number(0, 0, 0, t.x, t.y), c.atrNumber) << c.range;
        EXPECT_EQ(ATR_Range_Modifier(f.doc, 2, 0, 0, t.x, t.y), c.atrMod) << c.range;
        // Weapon 3 is a light mortar, so the rifle modifier stays 0 at every range.
        EXPECT_EQ(ATR_Range_Modifier(f.doc, 3, 0, 0, t.x, t.y), 0) << "not a rifle, at " << c.range;
    }
    // With NONE coordinates the mortar gives 5 and the ATR 2, the values of the farthest rows
    // above.
    EXPECT_EQ(Mortar_To_Hit_Number(NONE, NONE, 0, 0), 5);
    EXPECT_EQ(ATR_To_Hit_Number(0, 0, 0, NONE, 4), 2);
}

TEST(ToHitNumbers, GunTypePredicates)
{
    test::GameFixture f;
    OrdnanceRecord& g = f.doc.ordnance[0];
    g.id = 0;
    struct Case { int16_t type; int heavy, infOrArt; };
    // Heavy artillery is a subset of INF-or-ART in these cases. For example, 1013 is INF-or-ART
    // but not heavy, while 1019 is both.
    const Case cases[] = {{1003, 0, 0}, {1013, 0, 1}, {1019, 1, 1}, {1021, 0, 0}, {2008, 0, 1},
                          {3014, 1, 1}, {3015, 0, 0}, {4018, 1, 1}, {4019, 0, 0}};
    for (const Case& c : cases) {
        g.type = c.type;
        EXPECT_EQ(Is_Heavy_Artillery_Gun(f.doc, 0), c.heavy) << c.type;
        EXPECT_EQ(Is_INF_Or_ART_Gun(f.doc, 0), c.infOrArt) << c.type;
    }
    // An index of NONE is answered 0 rather than read.
    EXPECT_EQ(Is_INF_Or_ART_Gun(f.doc, NONE), 0);
}

// The class lists are ranges of one nationality each, in order, without overlaps.
template <size_t N>
void Lint_Class_Ranges(const ToHitClassRange (&rows)[N], const char* what)
{
    // Starting at 0 forces every first type to be positive.
    int previousLast = 0;
    for (const ToHitClassRange& r : rows) {
        EXPECT_LE(r.types.first, r.types.last) << what << " " << r.types.first;
        // Strictly greater than the previous last, so rows ascend and never share a type.
        EXPECT_GT(r.types.first, previousLast) << what << " out of order or overlapping at " << r.types.first;
        // The thousands digit must match at both ends, so no range crosses from one nationality's
        // block into another.
        EXPECT_EQ(r.types.first / 1000, r.types.last / 1000) << what << " " << r.types.first;
        EXPECT_NE(r.cls, ToHitClass::NONE_CLASS) << what << " " << r.types.first;
        previousLast = r.types.last;
    }
}

TEST(ToHitTables, Lint)
{
    Lint_Class_Ranges(GUN_TO_HIT_CLASSES, "gun");
    Lint_Class_Ranges(VEHICLE_TO_HIT_CLASSES, "vehicle");
    for (const ToHitClassRange& r : GUN_TO_HIT_CLASSES) {
        // Each class range must end on a type listed by one of the four nationalities.
        const bool known = GUN_TYPES_GE.contains(r.types.last) || GUN_TYPES_RU.contains(r.types.last) ||
                           GUN_TYPES_US.contains(r.types.last) || GUN_TYPES_GB.contains(r.types.last);
        EXPECT_TRUE(known) << r.types.last;
    }
    for (const ToHitClassRange& r : VEHICLE_TO_HIT_CLASSES) {
        const bool known = AFV_TYPES_GE.contains(r.types.last) || AFV_TYPES_RU.contains(r.types.last) ||
                           AFV_TYPES_US.contains(r.types.last) || AFV_TYPES_GB.contains(r.types.last);
        EXPECT_TRUE(known) << r.types.last;
    }
    // Numbers fall (or stay) with range; the modifiers start at 0.
    for (size_t i = 1; i < BASIC_TO_HIT.size(); ++i) {
        EXPECT_LE(BASIC_TO_HIT[i].gunFull, BASIC_TO_HIT[i - 1].gunFull);
        EXPECT_LE(BASIC_TO_HIT[i].vehicleReduced, BASIC_TO_HIT[i - 1].vehicleReduced);
        // Within a single row, the reduced gun number never exceeds the full one.
        EXPECT_LE(BASIC_TO_HIT[i].gunReduced, BASIC_TO_HIT[i].gunFull);
        EXPECT_LE(ATR_TO_HIT[i].number, ATR_TO_HIT[i - 1].number);
    }
    // Column 0 of every class modifier row is 0, so the shortest band is never modified.
    for (const auto& row : CLASS_RANGE_MODIFIER) EXPECT_EQ(row[0], 0);
    // A few cells of the class lists.
    size_t gunTypes = 0, vehicleTypes = 0;
    for (const ToHitClassRange& r : GUN_TO_HIT_CLASSES) gunTypes += size_t(r.types.count());
    for (const ToHitClassRange& r : VEHICLE_TO_HIT_CLASSES) vehicleTypes += size_t(r.types.count());
    // These totals pin the table sizes: adding or dropping a type in any range changes them and
    // fails here.
    EXPECT_EQ(gunTypes, 64u);
    EXPECT_EQ(vehicleTypes, 120u);
}

} // namespace
} // namespace gh
