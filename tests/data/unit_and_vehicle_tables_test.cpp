// The name tables of units and vehicles and the unit type profiles: each row in its
// nationality's range, the rows the rules name by number, and the profile of every type that
// casualty reduction, experience checks and battle hardening can produce.

#include <gtest/gtest.h>

#include <string_view>

#include "data/afv_names.h"
#include "data/unit_names.h"
#include "data/unit_profiles.h"

namespace gh {
namespace {

// Maps nationality index 0..3 to a five-character tag, trailing space included, in the order GE,
// RU, US, GB. That order matches the range arrays the tests loop over. Only indices 0..3 may be
// passed.
std::string_view Tag_Of(int nationalityIndex)
{
    constexpr std::string_view kTags[] = {"[GE] ", "[RU] ", "[US] ", "[GB] "};
    return kTags[nationalityIndex];
}

TEST(UnitNames, EachTypeCarriesItsNationalityAndKindInOrder)
{
    const CodeRange ranges[] = {UNIT_TYPES_GE, UNIT_TYPES_RU, UNIT_TYPES_US, UNIT_TYPES_GB};
    for (int n = 0; n < 4; ++n) {
        // Squads first, then half-squads, then leaders.
        int stage = 0;
        for (int t = ranges[n].first; t <= ranges[n].last; ++t) {
            std::string_view name = UNIT_NAMES[t];
            EXPECT_EQ(name.substr(0, 5), Tag_Of(n)) << t;
            // Kind 2 covers every name that is not a squad or half-squad. The next line then
            // demands the "LEADER: " prefix, so an unknown prefix fails instead of passing as a
            // leader.
            int kind = name.substr(5).starts_with("SQUAD: ") ? 0 : name.substr(5).starts_with("HALF-SQUAD: ") ? 1 : 2;
            EXPECT_TRUE(kind == 2 ? name.substr(5).starts_with("LEADER: ") : true) << t;
            EXPECT_GE(kind, stage) << t;
            stage = kind;
        }
        // Crew types are CREW_TYPE_GE + n: four consecutive codes in the same nationality order as
        // the tags.
        EXPECT_EQ(std::string_view(UNIT_NAMES[CREW_TYPE_GE + n]), std::string(Tag_Of(n)) + "CREW");
    }
    EXPECT_STREQ(Unit_Type_Name(16), "[GE] LEADER: Sergeant C");
    EXPECT_STREQ(Unit_Type_Name(80), "[US] CREW");
    EXPECT_STREQ(Unit_Type_Name_Untagged(25), "SQUAD: 1st Line SMG");
    // Both ends of the range give nullptr rather than reading outside the name table.
    EXPECT_EQ(Unit_Type_Name(UNIT_TYPE_COUNT), nullptr);
    EXPECT_EQ(Unit_Type_Name(-1), nullptr);
}

TEST(AfvNames, RowsFollowTheTypeCodesOfEachNationality)
{
    struct Group {
        CodeRange types;
        int firstRow;
        int nationality;
    };
    for (Group g : {Group{AFV_TYPES_GE, 0, 0}, Group{AFV_TYPES_RU, 69, 1}, Group{AFV_TYPES_US, 104, 2}, Group{AFV_TYPES_GB, 133, 3}}) {
        for (int t = g.types.first; t <= g.types.last; ++t) {
            int row = Afv_Name_Index(t);
            EXPECT_EQ(row, g.firstRow + t - g.types.first) << t;
            EXPECT_EQ(std::string_view(Afv_Name(row)).substr(0, 5), Tag_Of(g.nationality)) << t;
        }
    }
    EXPECT_EQ(Afv_Name_Index(8028), AFV_NAME_COUNT - 1);
    // 5069 is one past GE's last type and 4999 one before its first; both give -1.
    EXPECT_EQ(Afv_Name_Index(5069), -1);
    EXPECT_EQ(Afv_Name_Index(4999), -1);
    // Two American types share a name and differ all the same.
    EXPECT_STREQ(Afv_Name(Afv_Name_Index(7000)), "[US] M3A1");
    EXPECT_STREQ(Afv_Name(Afv_Name_Index(7020)), "[US] M3A1");
    EXPECT_STREQ(Afv_Name(44), "[GE] SPW 250/sMG");
    // Afv_Name and Afv_Main_Armament take a row, not a type code. Row 44 is type 5044, because GE
    // starts at row 0.
    EXPECT_STREQ(Afv_Main_Armament(44), "CMG");
    EXPECT_STREQ(Afv_Main_Armament(19), "75mm");
    EXPECT_STREQ(Afv_Main_Armament(23), "88mm");
    EXPECT_STREQ(Afv_Name_Untagged(0), "PzKpfw IIA");
    EXPECT_EQ(Afv_Name(AFV_NAME_COUNT), nullptr);
    EXPECT_EQ(Afv_Main_Armament(-1), nullptr);
}

// For example, German squad 4 becomes 11 (the half-squad checked in the next test), and squad 22
// becomes 27.
TEST(UnitProfiles, EveryTypeARuleCanProduceHasOne)
{
    // Casualty reduction: a squad becomes the half-squad of its line (German + 7, others + 5).
    for (int squad : {2, 4, 5, 6}) EXPECT_NE(Unit_Type_Profile(squad + 7), nullptr) << squad;
    for (int squad : {22, 23, 24, 25, 26, 43, 44, 45, 46, 61, 62, 63, 64}) EXPECT_NE(Unit_Type_Profile(squad + 5), nullptr) << squad;
    // The lower and higher types of the experience check and battle hardening.
    for (int type : {4, 5, 6, 10, 12, 13, 25, 24, 26, 30, 29, 31, 44, 45, 46, 50, 49, 51, 62, 63, 64, 68, 67, 69, 2, 9, 23, 28, 43, 48, 61, 66})
        EXPECT_NE(Unit_Type_Profile(type), nullptr) << type;
    // Types no rule produces have none.
    for (int type : {0, 1, 3, 42, 60, 14, 78, 81}) EXPECT_EQ(Unit_Type_Profile(type), nullptr) << type;
}

TEST(UnitProfiles, ProfilesAreOfSquadsAndHalfSquadsWithTheirQuality)
{
    // Checks every row of the profile table, not only the types listed above.
    for (const UnitTypeProfile& p : UNIT_TYPE_PROFILES) {
        std::string_view name = Unit_Type_Name_Untagged(p.type);
        EXPECT_TRUE(name.starts_with("SQUAD: ") || name.starts_with("HALF-SQUAD: ")) << p.type;
        // Conscripts and green troops move 3, everybody else 4.
        bool slow = p.quality == QUALITY_CONSCRIPT || p.quality == QUALITY_GREEN;
        // The exact float comparison holds because 3 and 4 are exactly representable.
        EXPECT_EQ(p.moveFactors, slow ? 3.0f : 4.0f) << p.type;
    }
    // Type 11 is German squad 4 plus 7, the result of casualty reduction.
    const UnitTypeProfile* germanHalfSquad = Unit_Type_Profile(11);
    ASSERT_NE(germanHalfSquad, nullptr);
    EXPECT_EQ(germanHalfSquad->firepower, 2);
    EXPECT_EQ(germanHalfSquad->range, 4);
    EXPECT_EQ(germanHalfSquad->morale, 7);
    EXPECT_EQ(germanHalfSquad->rally, 6);
    EXPECT_EQ(Unit_Type_Profile(22)->assaultFire, 1);
    EXPECT_EQ(Unit_Type_Profile(44)->typeValueA, 3);
}

// In every row of the table, wounded morale is one lower and wounded leadership one higher. For
// example, type 21 goes from 10, -3 to 9, -2.
TEST(LeaderRatings, EachNationalityRanksItsLeaders)
{
    struct Case {
        int type;
        int morale;
        int leadership;
        int woundedMorale;
        int woundedLeadership;
    };
    const Case cases[] = {
        {14, 7, 0, 6, 1},   {15, 7, -1, 6, 0},  {16, 8, 0, 7, 1},   {18, 9, -1, 8, 0},  {21, 10, -3, 9, -2},
        {36, 9, 0, 8, 1},   {39, 10, 0, 9, 1},  {41, 10, -3, 9, -2}, {56, 9, -1, 8, 0}, {58, 10, -2, 9, -1},
        {70, 7, 0, 6, 1},   {77, 10, -3, 9, -2},
    };
    for (const Case& c : cases) {
        const LeaderRating* r = Leader_Type_Rating(c.type);
        ASSERT_NE(r, nullptr) << c.type;
        EXPECT_EQ(r->morale, c.morale) << c.type;
        EXPECT_EQ(r->leadership, c.leadership) << c.type;
        EXPECT_EQ(r->woundedMorale, c.woundedMorale) << c.type;
        EXPECT_EQ(r->woundedLeadership, c.woundedLeadership) << c.type;
    }
    // Sweeps every type code: a type has a rating exactly when its untagged name starts with
    // "LEADER: ", so every other type must give nullptr.
    for (int type = 0; type < UNIT_TYPE_COUNT; ++type) {
        bool leader = std::string_view(Unit_Type_Name_Untagged(type)).starts_with("LEADER: ");
        EXPECT_EQ(Leader_Type_Rating(type) != nullptr, leader) << type;
    }
}

} // namespace
} // namespace gh
