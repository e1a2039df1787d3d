// The order in which the target searches try a weapon's arcs and categories, and the arc-change
// codes they leave in the firer's record: the one search routine on a recording search, then the
// named searches' plans (turn limits, immobile hulls, the machine-gun rule, the vehicle exit) on
// a map without targets.

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "ai/estimate/attack_codes.h"
#include "ai/target_search/search_wrappers.h"
#include "support/board_builder.h"
#include "support/game_fixture.h"

namespace gh {
namespace {

// Runs Run_Search_Series against a Recorder, a fake search that logs each try and finds a hex only
// at chosen (arc, category) pairs, so each test can read the order of tries and the arc-change
// code left behind. The later tests build a German tank and a crewed gun on an empty map and call
// the named Find_ searches, which find nothing, so only the codes those searches write can be
// checked. A field that still holds UNTOUCHED means the search never wrote it.
constexpr int16_t UNTOUCHED = 4242;  // what the arc-change field held before the search

// One try as the search saw it: the arc, the category and the arc-change field at that moment.
using Try = std::tuple<int, int, int>;

// The plan's arcChange is pointed at field, so the series writes its codes there and each try
// records the value it saw at that moment.
struct Recorder {
    test::GameFixture f;
    int16_t field = UNTOUCHED;
    std::vector<Try> tries;
    // The tries that find a hex: (arc, category) -> found.
    std::vector<std::pair<int, int>> hits;

    HexPair run(TargetSearchPlan plan)
    {
        plan.arcChange = &field;
        return Run_Search_Series(f.game, plan, [&](int arc, int category) {
            tries.emplace_back(arc, category, field);
            // A hit returns the arc and the category plus 50, so a result tells which try found
            // it. For example, a hit at (3, 0) returns {3, 50}.
            for (auto [a, c] : hits)
                if (a == arc && c == category) return HexPair{arc, category + 50};
            return HexPair{f.doc.noHexX, f.doc.noHexY};
        });
    }
};

TargetSearchPlan Plan(ArcSeries series, int facing, int turnLimit, int categories = 1)
{
    TargetSearchPlan plan;
    plan.series = series;
    plan.facing = facing;
    plan.turnLimit = turnLimit;
    plan.categories = categories;
    return plan;
}

TEST(TargetSearchOrder, TurretFacingZeroTriesZeroOneFiveTwoFourThree)
{
    Recorder r;
    // Facing 0 with a turn limit of 3 tries the current arc first, then one hexside either way,
    // then two, then the arc behind, with each arc's code set before its try. The series ends with
    // NONE when every try fails.
    EXPECT_EQ(r.run(Plan(ArcSeries::Turret, 0, 3)), (HexPair{NONE, NONE}));
    EXPECT_EQ(r.tries, (std::vector<Try>{{0, 0, UNTOUCHED},
                                         {1, 0, ARC_TURN_PLUS_1},
                                         {5, 0, ARC_TURN_MINUS_1},
                                         {2, 0, ARC_TURN_PLUS_2},
                                         {4, 0, ARC_TURN_MINUS_2},
                                         {3, 0, ARC_TURN_3}}));
    EXPECT_EQ(r.field, NONE);
}

TEST(TargetSearchOrder, HullFacingThirteenTriesThirteenFourteenTwelveFifteenElevenTen)
{
    Recorder r;
    EXPECT_EQ(r.run(Plan(ArcSeries::Hull, 13, 3)), (HexPair{NONE, NONE}));
    // Hull arcs run from 10 to 15 and wrap within that range: 13+1 is 14, 13+2 is 15, and 13+3
    // wraps to 10.
    EXPECT_EQ(r.tries, (std::vector<Try>{{13, 0, UNTOUCHED},
                                         {14, 0, ARC_TURN_PLUS_1},
                                         {12, 0, ARC_TURN_MINUS_1},
                                         {15, 0, ARC_TURN_PLUS_2},
                                         {11, 0, ARC_TURN_MINUS_2},
                                         {10, 0, ARC_TURN_3}}));
    EXPECT_EQ(r.field, NONE);
}

TEST(TargetSearchOrder, AGunTurnsAsFarAsItsRateOfFireForEachCategory)
{
    struct Case {
        int rof;
        std::vector<int> arcsPerCategory;
        int fieldAfter;
    };
    // Facing 4 wraps modulo 6: rate 1 adds 5 and 3, rate 2 adds 0 (4+2) and 2, and rate 3 adds 1
    // (4+3). Rate 0 tries only the current arc and writes no code, and rate -1 tries nothing.
    for (const Case& c : {Case{0, {4}, UNTOUCHED}, Case{1, {4, 5, 3}, NONE}, Case{2, {4, 5, 3, 0, 2}, NONE},
                          Case{3, {4, 5, 3, 0, 2, 1}, NONE}, Case{-1, {}, UNTOUCHED}}) {
        Recorder r;
        r.run(Plan(ArcSeries::Gun, 4, c.rof, 4));
        std::vector<std::pair<int, int>> want, got;
        for (int category = 0; category < 4; ++category)
            for (int arc : c.arcsPerCategory) want.emplace_back(arc, category);
        for (auto [arc, category, field] : r.tries) got.emplace_back(arc, category);
        EXPECT_EQ(got, want) << "rate of fire " << c.rof;
        EXPECT_EQ(r.field, c.fieldAfter) << "rate of fire " << c.rof;
    }
}

TEST(TargetSearchOrder, AGunOrHullWritesNoneAfterEachFailedPair)
{
    // The field as the first try of the next category sees it: a gun of rate of fire 1 ends its
    // series with NONE, so the next category's current arc is searched with NONE in the field.
    Recorder r;
    r.run(Plan(ArcSeries::Gun, 2, 1, 2));
    ASSERT_EQ(r.tries.size(), 6u);
    // The fourth try is the first of category 1, on the current arc 2, and sees the NONE left by
    // the failed pair 3 and 1 of category 0.
    EXPECT_EQ(r.tries[3], (Try{2, 1, NONE}));
}

TEST(TargetSearchOrder, TheCodeOfTheArcFoundStays)
{
    Recorder minus;
    minus.hits = {{3, 0}};
    EXPECT_EQ(minus.run(Plan(ArcSeries::Gun, 4, 1)), (HexPair{3, 50}));
    // Arc 3 is one hexside back from facing 4, so its minus-one code is the one left.
    EXPECT_EQ(minus.field, ARC_TURN_MINUS_1);

    Recorder plus;
    plus.hits = {{5, 0}};
    EXPECT_EQ(plus.run(Plan(ArcSeries::Gun, 4, 1)), (HexPair{5, 50}));
    EXPECT_EQ(plus.field, ARC_TURN_PLUS_1);
    // Two tries show the series stops at the first hit, before arc 3 is tried.
    EXPECT_EQ(plus.tries.size(), 2u);

    Recorder behind;
    behind.hits = {{10, 0}};
    EXPECT_EQ(behind.run(Plan(ArcSeries::Hull, 13, 3)), (HexPair{10, 50}));
    // From hull facing 13, arc 10 is the last arc of the series, the one three hexsides round.
    EXPECT_EQ(behind.field, ARC_TURN_3);

    Recorder current;
    current.hits = {{0, 0}};
    EXPECT_EQ(current.run(Plan(ArcSeries::Turret, 0, 3)), (HexPair{0, 50}));
    // A hit on the current arc leaves the field as it was, since no code is written for it.
    EXPECT_EQ(current.field, UNTOUCHED);
}

TEST(TargetSearchOrder, CategoriesAreTheOuterLoop)
{
    Recorder r;
    r.hits = {{2, 0}, {0, 1}};  // category 0 two hexsides round, category 1 straight ahead
    // Category 0 goes round to arc 2 on its fourth try, before category 1 is ever tried, so the
    // straight-ahead hit of category 1 is never reached.
    EXPECT_EQ(r.run(Plan(ArcSeries::Turret, 0, 3, 5)), (HexPair{2, 50}));
    EXPECT_EQ(r.field, ARC_TURN_PLUS_2);
    EXPECT_EQ(r.tries.size(), 4u);
}

TEST(TargetSearchOrder, ACurrentArcOnlySearchGoesThroughItsCategoriesWithoutACode)
{
    Recorder r;
    // A turn limit of 0 keeps every try on the current arc and never writes the field.
    r.run(Plan(ArcSeries::Hull, 11, 0, 5));
    EXPECT_EQ(r.tries, (std::vector<Try>{{11, 0, UNTOUCHED},
                                         {11, 1, UNTOUCHED},
                                         {11, 2, UNTOUCHED},
                                         {11, 3, UNTOUCHED},
                                         {11, 4, UNTOUCHED}}));
    EXPECT_EQ(r.field, UNTOUCHED);
}

TEST(TargetSearchOrder, AFacingOutOfRangeTriesNothing)
{
    // Turret and gun facings must lie in 0 to 5 and hull facings in 10 to 15. Any other facing,
    // including NONE, makes the series try nothing.
    for (auto [series, facing] : {std::pair{ArcSeries::Turret, int(NONE)}, {ArcSeries::Turret, 10},
                                  {ArcSeries::Hull, 5}, {ArcSeries::Hull, 16}, {ArcSeries::Gun, 6},
                                  {ArcSeries::Gun, -1}}) {
        Recorder r;
        EXPECT_EQ(r.run(Plan(series, facing, 3, 4)), (HexPair{NONE, NONE}));
        EXPECT_TRUE(r.tries.empty()) << facing;
        EXPECT_EQ(r.field, UNTOUCHED);
    }
}

TEST(TargetSearchOrder, ArclessSearchesTryEachCategoryOnce)
{
    Recorder r;
    // The hit is at arc NONE, category 2, so the third try finds {NONE, 52}, and the categories
    // after it are never tried.
    r.hits = {{NONE, 2}};
    EXPECT_EQ(r.run(Plan(ArcSeries::None, NONE, 0, 4)), (HexPair{NONE, 52}));
    EXPECT_EQ(r.tries, (std::vector<Try>{{NONE, 0, UNTOUCHED}, {NONE, 1, UNTOUCHED}, {NONE, 2, UNTOUCHED}}));
}

TEST(TargetSearchOrder, NoAbleTargetVehicleNoTry)
{
    Recorder r;
    TargetSearchPlan plan = Plan(ArcSeries::Turret, 0, 3);
    plan.needsTargetAFV = true;
    plan.targetSide = NAT_AMERICAN;
    test::BoardBuilder b{r.f.doc};
    b.hex(5, 5);
    AfvRecord& v = b.vehicle(5, 5, NAT_AMERICAN);
    // Each flag in turn makes the only target vehicle unable. The tries keep accumulating in the
    // one Recorder, so an empty log means none of these runs tried anything.
    for (int32_t AfvRecord::*flag : {&AfvRecord::exitedMap, &AfvRecord::eliminated, &AfvRecord::meleeHeld,
                                     &AfvRecord::ccFlag}) {
        v.*flag = 1;
        r.run(plan);
        EXPECT_TRUE(r.tries.empty());
        v.*flag = 0;
    }
    v.onMap = 0;
    r.run(plan);
    EXPECT_TRUE(r.tries.empty());
    EXPECT_EQ(r.field, UNTOUCHED);
    v.onMap = 1;
    r.run(plan);
    // Six tries once the vehicle is back on the map and able: the whole turret series of facing 0
    // with a turn limit of 3, none of which finds a hex.
    EXPECT_EQ(r.tries.size(), 6u);
}

// --- the named searches on a map without targets: what they leave in the arc-change fields

struct Firers : test::GameFixture {
    // Every hex of the map is built empty, so no search finds a target and each writes only its
    // arc-change codes.
    test::BoardBuilder b{doc};
    AfvRecord* tank;
    UnitRecord* crew;
    OrdnanceRecord* gun;
    Firers()
    {
        for (int x = 0; x < MAP_COLUMNS; ++x)
            for (int y = 0; y < MAP_ROWS; ++y) b.hex(x, y);
        doc.scenario.sideA = NAT_GERMAN;
        doc.scenario.sideB = NAT_AMERICAN;
        doc.controllerA = CTRL_COMPUTER;
        doc.controllerB = CTRL_HUMAN;
        doc.phasingSide = NAT_GERMAN;
        doc.otherSide = NAT_AMERICAN;
        doc.segment = SEG_FIRE_1;
        tank = &b.vehicle(10, 10, NAT_GERMAN);
        tank->typeCode = 5000;
        tank->turretFacing = 2;
        tank->hullFacing = 12;
        // Both fields and the crew's gun field start as UNTOUCHED, so any code a search writes can
        // be seen.
        tank->turretArcChange = tank->hullArcChange = UNTOUCHED;
        tank->maMalfunctioned = tank->maDisabled = 0;
        crew = &b.crew(20, 20, NAT_GERMAN);
        gun = &b.manned_gun(*crew, 1003);
        gun->facing = 1;
        crew->gunArcChange = UNTOUCHED;
    }
};

TEST(NamedTargetSearches, FailedSeriesLeaveNoneWhereTheWeaponMayTurn)
{
    Firers f;
    EXPECT_EQ(Find_AFV_MA_Hex_Target_Turret(f.game, f.tank->id), (HexPair{NONE, NONE}));
    EXPECT_EQ(f.tank->turretArcChange, NONE);
    EXPECT_EQ(Find_AFV_MA_Hex_Target_Hull(f.game, f.tank->id), (HexPair{NONE, NONE}));
    EXPECT_EQ(f.tank->hullArcChange, NONE);
    // A gun of rate of fire 0 searches only its current arc, so it leaves the field untouched.
    // With rate 1 it turns, fails and leaves NONE.
    f.gun->rof = 0;
    Find_Gun_Hex_Target(f.game, f.crew->id, f.gun->id);
    EXPECT_EQ(f.crew->gunArcChange, UNTOUCHED);
    f.gun->rof = 1;
    Find_Gun_Smoke_Target(f.game, f.crew->id, f.gun->id);
    EXPECT_EQ(f.crew->gunArcChange, NONE);
}

TEST(NamedTargetSearches, AVehicleThatCannotTurnItsHullGetsNoHullCode)
{
    // A fresh Firers for each flag, so each of bogged, mired and immobilized is checked alone.
    for (int32_t AfvRecord::*flag : {&AfvRecord::bogged, &AfvRecord::mired, &AfvRecord::immobilized}) {
        Firers f;
        f.tank->*flag = 1;
        Find_AFV_MA_Hex_Target_Hull(f.game, f.tank->id);
        Find_AFV_MA_Smoke_Target_Hull(f.game, f.tank->id);
        EXPECT_EQ(f.tank->hullArcChange, UNTOUCHED);
        // The turret still turns.
        Find_AFV_MA_Smoke_Target_Turret(f.game, f.tank->id);
        EXPECT_EQ(f.tank->turretArcChange, NONE);
    }
}

TEST(NamedTargetSearches, MachineGunsTurnOnlyWhenTheMainArmamentIsOutOrOnAnMGHalftrack)
{
    Firers f;
    // With the main armament working and an ordinary type code, both machine-gun searches leave
    // both fields untouched.
    Find_AFV_MG_Hex_Target_Turret(f.game, f.tank->id, 1047);
    Find_AFV_MG_Hex_Target_Hull(f.game, f.tank->id, 1045);
    EXPECT_EQ(f.tank->turretArcChange, UNTOUCHED);
    EXPECT_EQ(f.tank->hullArcChange, UNTOUCHED);
    // With the main armament malfunctioned, the turret machine gun writes NONE. With it disabled
    // instead, the hull machine gun writes NONE.
    f.tank->maMalfunctioned = 1;
    Find_AFV_MG_Hex_Target_Turret(f.game, f.tank->id, 1047);
    EXPECT_EQ(f.tank->turretArcChange, NONE);
    f.tank->maMalfunctioned = 0;
    f.tank->maDisabled = 1;
    Find_AFV_MG_Hex_Target_Hull(f.game, f.tank->id, 1045);
    EXPECT_EQ(f.tank->hullArcChange, NONE);

    Firers h;
    h.tank->typeCode = 5043;  // a machine-gun halftrack with its main armament working
    Find_AFV_MG_Hex_Target_Hull(h.game, h.tank->id, 1045);
    EXPECT_EQ(h.tank->hullArcChange, NONE);
}

TEST(NamedTargetSearches, SearchesAtVehiclesDoNothingWithoutAnAbleTargetVehicle)
{
    Firers f;
    // With no American vehicle on the map, none of these searches writes a field, even with the
    // main armament out for the machine gun.
    Find_AFV_MA_AFV_Target_Turret(f.game, f.tank->id, NAT_AMERICAN);
    Find_AFV_MA_AFV_Target_Hull(f.game, f.tank->id, NAT_AMERICAN);
    Find_Gun_AFV_Target(f.game, f.crew->id, f.gun->id, NAT_AMERICAN, 0);
    f.tank->maMalfunctioned = 1;
    Find_AFV_MG_AFV_Target_Turret(f.game, f.tank->id, NAT_AMERICAN, 1049);
    EXPECT_EQ(f.tank->turretArcChange, UNTOUCHED);
    EXPECT_EQ(f.tank->hullArcChange, UNTOUCHED);
    EXPECT_EQ(f.crew->gunArcChange, UNTOUCHED);
    // Once an American vehicle stands on the map, each search runs its series. The gun is given
    // rate of fire 2 so that it turns, each series fails, and each leaves NONE.
    f.b.vehicle(30, 30, NAT_AMERICAN);
    f.gun->rof = 2;
    Find_AFV_MA_AFV_Target_Turret(f.game, f.tank->id, NAT_AMERICAN);
    Find_AFV_MA_AFV_Target_Hull(f.game, f.tank->id, NAT_AMERICAN);
    Find_Gun_AFV_Target(f.game, f.crew->id, f.gun->id, NAT_AMERICAN, 0);
    EXPECT_EQ(f.tank->turretArcChange, NONE);
    EXPECT_EQ(f.tank->hullArcChange, NONE);
    EXPECT_EQ(f.crew->gunArcChange, NONE);
}

} // namespace
} // namespace gh
