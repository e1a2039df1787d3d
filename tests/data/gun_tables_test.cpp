/*
 * Checks the gun data tables against the numbers and rules they must keep. Gun_Type_Rows gives
 * every gun type in display-name order, and Gun_Type_Row looks one up by type number. The later
 * tests read single cells, the AP and APCR range columns, date-dependent ammunition numbers, range
 * modifiers at the edges of each band, and the Smoke and WP numbers by type. Each test reads the
 * tables through these lookups only, so the tests need no order among themselves.
 */
#include <gtest/gtest.h>

#include <set>

#include "data/gun_names.h"
#include "data/gun_tables.h"
#include "state/gun_smoke_wp_numbers.h"

namespace gh {
namespace {

// The 95 gun types, in the order of their display names, each once, with sane numbers.
TEST(GunTables, OneRowPerGunTypeInNameOrder)
{
    // Types come in blocks that start at 1000, 2000, 3000 and 4000 and run on without gaps. When a
    // row breaks the run, the expected type jumps to the next block's start. For example, a
    // 1000-block that ends at 1026 makes the next expected type 2000. The row after a gap inside a
    // block fails the check.
    auto rows = Gun_Type_Rows();
    ASSERT_EQ(rows.size(), size_t(GUN_NAME_COUNT));
    std::set<int> types;
    constexpr int kFirstOfNation[] = {1000, 2000, 3000, 4000};
    int nation = 0, expected = 1000;
    for (const GunTypeRow& row : rows) {
        if (row.type != expected) expected = kFirstOfNation[++nation];
        EXPECT_EQ(row.type, expected) << "types are consecutive within a nation";
        ++expected;
        EXPECT_TRUE(types.insert(row.type).second) << row.type;
        EXPECT_GE(row.heFirepower, 1) << row.type;
        EXPECT_LE(row.heFirepower, 36) << row.type;
        EXPECT_TRUE(row.noAp == 0 || row.noAp == 1) << row.type;
        // AP depletion is either absent or a number from 2 up to DEPLETION_UNLIMITED.
        EXPECT_TRUE(row.apDepletion == NONE || (row.apDepletion >= 2 && row.apDepletion <= DEPLETION_UNLIMITED)) << row.type;
        EXPECT_TRUE(row.apColumn == 0 || row.apColumn == 'A' || row.apColumn == 'B' || row.apColumn == 'C') << row.type;
        // A range column is set exactly when the matching to-kill number is positive. HEAT has no
        // column, so its depletion plays the same role.
        EXPECT_EQ(row.apColumn != 0, row.apToKill > 0) << row.type;
        EXPECT_EQ(row.apcrColumn != 0, row.apcrToKill > 0) << row.type;
        EXPECT_EQ(row.heatDepletion != NONE, row.heatToKill > 0) << row.type;
        EXPECT_TRUE(row.fromBuilding == 0 || row.fromBuilding == 1) << row.type;
        // Only types 3003, 4004 and 4006 carry an exhausted-HE firepower.
        EXPECT_EQ(row.heFirepowerExhausted != NONE, row.type == 3003 || row.type == 4004 || row.type == 4006);
    }
    // The last row must lie in the 4000 block, so all four blocks were reached.
    EXPECT_EQ(kFirstOfNation[nation], 4000);
    // Type numbers outside every block, or past the end of a block, find no row.
    EXPECT_EQ(Gun_Type_Row(999), nullptr);
    EXPECT_EQ(Gun_Type_Row(1027), nullptr);
}

TEST(GunTables, CellsOfTheTypeTable)
{
    // Spot checks of single cells, including the apcrColumn value 2 and the HEAT_BY_DATE marker.
    const GunTypeRow* pak40 = Gun_Type_Row(1008);
    EXPECT_EQ(pak40->heFirepower, 14);
    EXPECT_EQ(pak40->apToKill, 17);
    EXPECT_EQ(pak40->apColumn, 'B');
    EXPECT_EQ(pak40->apcrToKill, 20);
    EXPECT_EQ(pak40->apcrColumn, 2);
    EXPECT_EQ(pak40->fromBuilding, 1);
    const GunTypeRow* sig = Gun_Type_Row(1014);
    EXPECT_EQ(sig->heFirepower, 30);
    EXPECT_EQ(sig->noAp, 1);
    EXPECT_EQ(sig->heatDepletion, 7);
    EXPECT_EQ(sig->heatToKill, 21);
    EXPECT_EQ(Gun_Type_Row(1019)->apDepletion, 6);
    EXPECT_EQ(Gun_Type_Row(3013)->apDepletion, 4);
    EXPECT_EQ(Gun_Type_Row(4006)->heFirepowerExhausted, 2);
    EXPECT_EQ(Gun_Type_Row(4004)->heatDepletion, HEAT_BY_DATE);
    EXPECT_EQ(Gun_Type_Row(4022)->apDepletion, 99);
    EXPECT_EQ(Gun_Type_Row(4022)->noAp, 1);
}

// The range columns of the types match the lists of the range-modifier columns.
TEST(GunTables, RangeColumnsAgreeWithTheColumnLists)
{
    // Tells whether t falls inside any of the given spans, with both ends included.
    auto in = [](int t, std::initializer_list<std::pair<int, int>> spans) {
        for (auto [a, b] : spans)
            if (t >= a && t <= b) return true;
        return false;
    };
    for (const GunTypeRow& row : Gun_Type_Rows()) {
        int t = row.type;
        // The ternary checks the A spans first, then B, then C. A type found in none of them must
        // have AP column 0.
        char ap = in(t, {{1004, 1004}, {1006, 1006}, {1024, 1025}, {2003, 2006}, {2022, 2022}, {3002, 3003},
                         {3015, 3016}, {4003, 4004}, {4020, 4020}})             ? 'A'
                  : in(t, {{1007, 1012}, {1015, 1017}, {1019, 1020}, {1026, 1026}, {2007, 2007}, {2009, 2009},
                           {2011, 2014}, {2018, 2020}, {2023, 2024}, {3004, 3004}, {3006, 3006}, {3012, 3013},
                           {3017, 3019}, {4005, 4006}, {4008, 4011}})  ? 'B'
                  : in(t, {{1021, 1023}, {2021, 2021}, {4002, 4002}, {4019, 4019}}) ? 'C'
                                                                                   : 0;
        EXPECT_EQ(row.apColumn, ap) << t;
        // Same scheme for the APCR column: 1, 2, or 0 when the type is in no span.
        int apcr = in(t, {{1003, 1006}, {2004, 2006}})                                      ? 1
                   : in(t, {{1008, 1009}, {1026, 1026}, {2012, 2014}, {3004, 3004}}) ? 2
                                                                                      : 0;
        EXPECT_EQ(row.apcrColumn, apcr) << t;
    }
}

TEST(GunTables, DatedNumbers)
{
    // A dated number is NONE before its first month and set from that month on. For example, type
    // 4006 Apds is NONE in 1944 month 8 and 5 in month 9. The same type gives NONE in 1946 for He,
    // and some types give NONE for a kind they never get.
    EXPECT_EQ(Dated_Gun_Number(DatedAmmo::Apds, 4006, 1944, 8), NONE);
    EXPECT_EQ(Dated_Gun_Number(DatedAmmo::Apds, 4006, 1944, 9), 5);
    EXPECT_EQ(Dated_Gun_Number(DatedAmmo::Apds, 3003, 1944, 5), NONE);
    EXPECT_EQ(Dated_Gun_Number(DatedAmmo::He, 3003, 1944, 5), NONE);
    EXPECT_EQ(Dated_Gun_Number(DatedAmmo::Apds, 3003, 1944, 6), 4);
    EXPECT_EQ(Dated_Gun_Number(DatedAmmo::He, 3003, 1944, 6), 7);
    EXPECT_EQ(Dated_Gun_Number(DatedAmmo::He, 4004, 1943, 1), NONE);
    EXPECT_EQ(Dated_Gun_Number(DatedAmmo::Heat, 4004, 1943, 1), 7);
    EXPECT_EQ(Dated_Gun_Number(DatedAmmo::He, 4004, 1943, 2), 7);
    EXPECT_EQ(Dated_Gun_Number(DatedAmmo::He, 4004, 1944, 1), 8);
    EXPECT_EQ(Dated_Gun_Number(DatedAmmo::He, 4006, 1946, 1), NONE);
    EXPECT_EQ(Dated_Gun_Number(DatedAmmo::Apds, 1008, 1944, 9), NONE);
    // APCR depletion depends on the year alone. It is NONE for types or years without APCR, as
    // with 1008 in 1941 and 2004 in 1946.
    EXPECT_EQ(Apcr_Depletion_By_Year(1004, 1941), 4);
    EXPECT_EQ(Apcr_Depletion_By_Year(1008, 1941), NONE);
    EXPECT_EQ(Apcr_Depletion_By_Year(1003, 1939), 13);
    EXPECT_EQ(Apcr_Depletion_By_Year(1005, 1946), 13);
    EXPECT_EQ(Apcr_Depletion_By_Year(2006, 1945), 6);
    EXPECT_EQ(Apcr_Depletion_By_Year(2004, 1946), NONE);
    EXPECT_EQ(Apcr_Depletion_By_Year(3003, 1944), NONE);
}

TEST(GunTables, RangeModifiersAtTheBandEdges)
{
    // Each case is one range, followed by the expected modifiers for columns A, B and C, APCR
    // columns 1 and 2, and the ATR band. The ranges sit on both sides of each band edge. NONE
    // means the range is beyond that column's reach; for example, column A gives -5 at 60 and NONE
    // at 61, while B still gives -4.
    struct Case { int range; int a, b, c, apcr1, apcr2, atr; };
    const Case cases[] = {
        {0, 1, 1, 2, 3, 3, 2},          {1, 1, 1, 2, 3, 3, 2},          {2, 1, 0, 1, 2, 2, 1},
        {6, 0, 0, 1, 1, 1, 1},          {7, 0, 0, 0, 0, 0, 0},          {12, 0, 0, 0, 0, 0, 0},
        {13, 0, 0, 0, -2, -1, 0},       {24, -1, -1, -1, -4, -3, -1},   {30, -2, -1, -2, -6, -4, -2},
        {31, -2, -2, -3, NONE, -5, -3}, {48, -4, -3, -5, NONE, -7, -5}, {49, -4, -3, NONE, NONE, NONE, NONE},
        {60, -5, -4, NONE, NONE, NONE, NONE}, {61, NONE, -4, NONE, NONE, NONE, NONE},
        {78, NONE, -5, NONE, NONE, NONE, NONE}, {79, NONE, NONE, NONE, NONE, NONE, NONE},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AP_Range_Modifier('A', c.range), c.a) << c.range;
        EXPECT_EQ(AP_Range_Modifier('B', c.range), c.b) << c.range;
        EXPECT_EQ(AP_Range_Modifier('C', c.range), c.c) << c.range;
        EXPECT_EQ(APCR_Range_Modifier(1, c.range), c.apcr1) << c.range;
        EXPECT_EQ(APCR_Range_Modifier(2, c.range), c.apcr2) << c.range;
        EXPECT_EQ(ATR_Range_Band_Modifier(c.range), c.atr) << c.range;
        // Column 0 gives 0 at every range. It stays 0 even for a NONE range, while column B passes
        // NONE through.
        EXPECT_EQ(AP_Range_Modifier(0, c.range), 0);
        EXPECT_EQ(APCR_Range_Modifier(0, c.range), 0);
    }
    EXPECT_EQ(AP_Range_Modifier('B', NONE), NONE);
    EXPECT_EQ(AP_Range_Modifier(0, NONE), 0);
}

// The Smoke and WP numbers by type: a few cells, and the types that carry neither.
TEST(GunTables, SmokeAndWpNumbersByType)
{
    // Each cell gives a type's expected Smoke and WP numbers, with NONE where the type has none.
    struct Cell { int type; int smoke; int wp; };
    const Cell cells[] = {
        {1000, 8, NONE}, {1001, 10, NONE}, {1009, 6, NONE}, {1013, NONE, NONE}, {1018, 8, NONE},
        {1019, NONE, NONE}, {2008, NONE, NONE}, {2009, 8, NONE}, {2019, NONE, NONE}, {3001, NONE, 10},
        {3004, 6, NONE}, {3007, 7, 8}, {3012, NONE, 8}, {3014, NONE, NONE}, {4000, 8, 7},
        {4007, NONE, 7}, {4013, 8, 7}, {4014, NONE, NONE}, {4022, NONE, NONE},
    };
    for (const Cell& c : cells) {
        EXPECT_EQ(Gun_Type_Smoke_Number(c.type), c.smoke) << c.type;
        EXPECT_EQ(Gun_Type_WP_Number(c.type), c.wp) << c.type;
    }
    // Counts the types that carry Smoke, WP or both; 45 of the rows do.
    int carriers = 0;
    for (const GunTypeRow& row : Gun_Type_Rows())
        if (Gun_Type_Smoke_Number(row.type) != NONE || Gun_Type_WP_Number(row.type) != NONE) ++carriers;
    EXPECT_EQ(carriers, 45);
}

} // namespace
} // namespace gh
