/*
 * Checks the off-board artillery module table and the lookups built on it: the table's size, order
 * and ranges, a few single rows by value, the nationality and rocket answer for each code, and the
 * radio name and status texts. The table tests read the static rows directly. The text tests set
 * one module entry of a game fixture's scenario and read it back through radio id 7, so each step
 * of that test inherits the fields the step before it left set.
 */
#include <gtest/gtest.h>

#include <set>

#include "rules/artillery/oba_modules.h"
#include "state/oba_module_table.h"
#include "support/game_fixture.h"

namespace gh {
namespace {

TEST(ObaModuleTable, EveryCodeOnceInOrderWithItsSidesRange)
{
    int count = 0;
    const ObaModuleRow* rows = Oba_Module_Rows(count);
    // Exactly 28 rows, so a row added or dropped fails here before any per-row check runs.
    ASSERT_EQ(count, 28);
    std::set<int16_t> seen;
    // With integer division, code 5023 gives 2000 + 23 / 10 = 2002, the same nationality the
    // code-based cases below expect for it.
    for (int i = 0; i < count; ++i) {
        const ObaModuleRow& row = rows[i];
        EXPECT_TRUE(seen.insert(row.code.v).second) << row.code.v;
        if (i > 0) {
            // The set reports a repeated code by its value, and this check also pins strictly
            // rising order between neighbouring rows.
            EXPECT_GT(row.code.v, rows[i - 1].code.v);
        }
        // The code's tens give the side: 5000s German, 5010s Russian, 5020s American, 5030s British.
        EXPECT_EQ(row.nationality.v, 2000 + (row.code.v - 5000) / 10) << row.code.v;
        // Firepower must lie between 12 and 36 inclusive in every row.
        EXPECT_GE(row.firepower, 12);
        EXPECT_LE(row.firepower, 36);
    }
}

TEST(ObaModuleTable, TheIrregularRowsAreKept)
{
    // Find_Oba_Module returns a pointer to the row; the 5008 case below shows it is null for a
    // code with no row.
    EXPECT_EQ(Find_Oba_Module(OBA_US_150)->firepower, 24);
    EXPECT_TRUE(Find_Oba_Module(OBA_US_150)->heavy);
    EXPECT_FALSE(Find_Oba_Module(OBA_GE_120)->heavy);
    EXPECT_EQ(Find_Oba_Module(OBA_RU_80_R)->effects, ObaEffects::Medium);
    EXPECT_STREQ(Oba_Module_Name(OBA_US_80_MTR), "80 MTR");
    EXPECT_EQ(Find_Oba_Module(ObaModule{5008}), nullptr);
}

// 5008 and 5019 lie inside the German and Russian tens, yet both answer NONE and no rocket, the
// same as NONE itself. The tens alone therefore do not decide the answer.
TEST(ObaModules, NationalityAndRocketByCode)
{
    struct Case { int16_t code; int16_t nationality; bool rocket; };
    const Case cases[] = {
        {5000, 2000, false}, {5005, 2000, true},  {5006, 2000, true},  {5012, 2001, false},
        {5015, 2001, true},  {5017, 2001, true},  {5023, 2002, true},  {5025, 2002, true},
        {5026, 2002, false}, {5030, 2003, false}, {5035, 2003, false}, {5008, NONE, false},
        {5019, NONE, false}, {NONE, NONE, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OBA_Module_Nationality(ObaModule{c.code}).v, c.nationality) << c.code;
        EXPECT_EQ(Is_Rocket_OBA_Module(ObaModule{c.code}), c.rocket) << c.code;
    }
}

TEST(ObaModules, RadioNamesAndStatusTexts)
{
    test::GameFixture f;
    ObaRecord& entry = f.doc.scenario.oba[2];
    entry.moduleType = OBA_RU_120;
    // The texts are found through the entry whose radio field equals the given id, so both stay
    // empty until entry 2 names radio 7.
    EXPECT_EQ(Format_OBA_Name(f.doc, 7), "");
    EXPECT_EQ(Format_OBA_Status(f.doc, 7), "");  // no module has chosen the radio yet

    entry.radio = 7;
    entry.available = 1;
    EXPECT_EQ(Format_OBA_Name(f.doc, 7), "OBA: 120mm");
    EXPECT_EQ(Format_OBA_Status(f.doc, 7), "  < OBA: 120mm  - Available >");

    entry.available = 0;
    // Once the entry is not available, the status shows the FFE counter and the target hex in
    // place of Available.
    entry.ffeCounter = 2;
    entry.targetX = 12;
    entry.targetY = 40;
    EXPECT_EQ(Format_OBA_Status(f.doc, 7), "  < OBA: 120mm  - FFE [ 2 ]  in HEX [ 12, 40 ] >");

    // With two access failures, Lost Contact is shown even though available is set again.
    entry.accessFailures = 2;
    entry.available = 1;
    EXPECT_EQ(Format_OBA_Status(f.doc, 7), "  < OBA: 120mm  - Lost Contact >");

    // A code outside the table names nothing.
    entry.moduleType = ObaModule{5008};
    EXPECT_EQ(Format_OBA_Name(f.doc, 7), "");
}

} // namespace
} // namespace gh
