#include <gtest/gtest.h>

#include <cstring>

#include "ai/estimate/fire_group_odds.h"
#include "ai/estimate/group_strength.h"
#include "board/terrain_effect.h"
#include "estimate_world.h"

namespace gh {
namespace {

// A terrain whose TEM is 1, for the target hex.
int16_t Terrain_Of_Tem_One()
{
    for (int16_t t = 100; t < 130; ++t) {
        test::EstimateWorld probe;
        probe.b.hex(10, 13, t);
        if (Get_Hex_TEM(probe.doc, 10, 13, NONE) == 1) return t;
    }
    return TER_CLEAR;
}

// Two able squads of firepower 4 and range 4 at (10, 10), nothing else.
struct GroupWorld : test::EstimateWorld {
    GroupWorld()
    {
        doc.postureA = POSTURE_HOLD;
        squad(10, 10, firerSide, 4, 4);
        squad(10, 10, firerSide, 4, 4);
    }
};

TEST(GroupStrength, EdgeCasesOfTheBandTable)
{
    const int16_t cover = Terrain_Of_Tem_One();
    ASSERT_NE(cover, TER_CLEAR);
    GroupWorld w;
    w.b.hex(10, 13, cover);
    w.b.hex(10, 11, cover);
    EXPECT_EQ(Group_Strength_vs_Personnel_Fire(w.game, 3, 10, 10, 10, 13), 8);   // 8 fp: column 7, 9 - 1
    EXPECT_EQ(Group_Strength_vs_Personnel_Fire(w.game, 1, 10, 10, 10, 11), 10);  // 16 fp: column 15, 11 - 1
    EXPECT_EQ(Group_Strength_vs_AFV_Fire(w.game, 3, 10, 10, 10, 13), 11);         // 9 + 2, no TEM
    UnitRecord& leader = w.squad(10, 10, w.firerSide, 0, 0, UNIT_LEADER);
    leader.leadershipDrm = -2;
    EXPECT_EQ(Group_Strength_vs_Personnel_Fire(w.game, 3, 10, 10, 10, 13), 10);  // 9 - 1 + 2
}

// The selection lists and the acting leader are put back exactly as they were.
TEST(GroupStrength, RestoresTheSelection)
{
    GroupWorld w;
    UnitRecord& leader = w.squad(10, 10, w.firerSide, 0, 0, UNIT_LEADER);
    leader.leadershipDrm = -1;
    w.doc.selUnits[3] = 77;
    w.doc.selUnitChosen[3] = 1;
    w.doc.selSupportWeapons[9] = 5;
    w.doc.selOrdnance[2] = 4;
    w.doc.selOrdnanceChosen[2] = 1;
    w.doc.selAfv = 3;
    w.doc.selAfvChosen = 1;
    w.doc.actingLeader = 123;
    unsigned char before[sizeof w.doc.selUnits + sizeof w.doc.selSupportWeapons + sizeof w.doc.selOrdnance];
    std::memcpy(before, w.doc.selUnits, sizeof w.doc.selUnits);
    EXPECT_GT(Group_Strength_vs_Personnel_Fire(w.game, 3, 10, 10, 10, 13), 0);
    EXPECT_EQ(std::memcmp(before, w.doc.selUnits, sizeof w.doc.selUnits), 0);
    EXPECT_EQ(w.doc.selUnitChosen[3], 1);
    EXPECT_EQ(w.doc.selSupportWeapons[9], 5);
    EXPECT_EQ(w.doc.selOrdnance[2], 4);
    EXPECT_EQ(w.doc.selOrdnanceChosen[2], 1);
    EXPECT_EQ(w.doc.selAfv, 3);
    EXPECT_EQ(w.doc.selAfvChosen, 1);
    EXPECT_EQ(w.doc.actingLeader, 123);
}

// A half-squad's heavy machine gun: within range only the gun counts; beyond it a holding
// computer fires it alone at half firepower, an advancing one does not.
TEST(GroupStrength, MachineGunGroups)
{
    test::EstimateWorld w;
    w.doc.postureA = POSTURE_HOLD;
    UnitRecord& half = w.squad(10, 10, w.firerSide, 3, 3, UNIT_HALF_SQUAD);
    half.aiMission = NONE;
    w.weapon(half, SW_GE_HEAVY_MG, 8, 12);
    EXPECT_EQ(Group_Strength_MG_vs_Personnel_Fire(w.game, 6, 10, 10, 10, 16), 9);
    EXPECT_EQ(Group_Strength_MG_vs_Personnel_Fire(w.game, 16, 10, 10, 10, 26), 7);
    w.doc.postureA = POSTURE_ADVANCE;
    EXPECT_EQ(Group_Strength_MG_vs_Personnel_Fire(w.game, 16, 10, 10, 10, 26), 0);
    // A hex without a group gives nothing, though column 0 would read 5.
    EXPECT_EQ(Group_Strength_MG_vs_AFV_Fire(w.game, 16, 10, 10, 10, 26), 0);
}

// Defensive Fire: a machine gun of the hex that has used Defensive First Fire stops the group; a
// first-fired unit allows the fire group only adjacent.
TEST(GroupStrength, DefensiveFirePreScans)
{
    test::EstimateWorld w;
    UnitRecord& a = w.squad(10, 10, w.firerSide, 4, 6);
    UnitRecord& b = w.squad(10, 10, w.firerSide, 4, 6);
    w.weapon(a, SW_GE_HEAVY_MG, 8, 12);
    SupportWeaponRecord& used = w.weapon(b, SW_GE_MEDIUM_MG, 4, 10);
    EXPECT_GT(Group_Strength_MG_vs_Personnel_Defensive_Fire(w.game, 4, 10, 10, 10, 14), 0);
    used.firedFirstFire = 1;
    EXPECT_EQ(Group_Strength_MG_vs_Personnel_Defensive_Fire(w.game, 4, 10, 10, 10, 14), 0);

    test::EstimateWorld f;
    f.squad(10, 10, f.firerSide, 4, 4);
    UnitRecord& fired = f.squad(10, 10, f.firerSide, 4, 4);
    fired.firstFire = 1;
    EXPECT_EQ(Group_Strength_vs_Personnel_Defensive_Fire(f.game, 2, 10, 10, 10, 12), 0);
    EXPECT_GT(Group_Strength_vs_Personnel_Defensive_Fire(f.game, 1, 10, 10, 10, 11), 0);
}

// Advancing Fire: a light machine gun of 2 with a squad of 6 give 2 + 3 against a vehicle's crew,
// 1 + 3 against personnel.
TEST(GroupStrength, AdvancingFireHalving)
{
    test::EstimateWorld w;
    UnitRecord& s = w.squad(10, 10, w.firerSide, 6, 6);
    w.weapon(s, SW_GE_LIGHT_MG, 2, 6);
    // 5 fp: column 4, 7 - (-2) against the crew; 4 fp: column 3, 7 against personnel.
    EXPECT_EQ(Group_Strength_vs_AFV_Advancing_Fire(w.game, 3, 10, 10, 10, 13), 9);
    EXPECT_EQ(Group_Strength_vs_Personnel_Advancing_Fire(w.game, 3, 10, 10, 10, 13), 7);
}

// The target window's fire-group odds: a squad of 6 with a light machine gun of 2 at 3 hexes is
// 8 firepower, column 7, number 8 (66.7 %); at 9 hexes 3 + 1 = 4, number 6; at 13 hexes nothing.
TEST(FireGroupOdds, TheWindowsNumbers)
{
    struct Case {
        int distance, expected;
    } cases[] = {{3, 8}, {9, 6}, {13, 0}};
    for (const Case& c : cases) {
        test::EstimateWorld w;
        UnitRecord& s = w.squad(10, 10, w.firerSide, 6, 6);
        SupportWeaponRecord& mg = w.weapon(s, SW_GE_LIGHT_MG, 2, 6);
        w.doc.selUnits[0] = s.id;
        w.doc.selUnitChosen[0] = 1;
        w.doc.selSupportWeapons[0] = uint16_t(mg.id);
        w.doc.selSupportWeaponChosen[0] = 1;
        w.squad(10, 10 + c.distance, w.enemy);
        EXPECT_EQ(Odds_Fire_Group_Fire(w.game, 0, 10, 10, 10, 10 + c.distance), c.expected) << c.distance;
        EXPECT_EQ(w.game.ui.odds.oddsPersonnel[0], c.expected ? Odds_Percent(c.expected) : 0.0f);
    }
}

// A leader of -2 raises the number by 2; an exposed crew is rated without the TEM and with -2;
// a leader alone is no group.
TEST(FireGroupOdds, LeaderCrewAndLoneLeader)
{
    test::EstimateWorld w;
    UnitRecord& s = w.squad(10, 10, w.firerSide, 6, 6);
    UnitRecord& leader = w.squad(10, 10, w.firerSide, 0, 0, UNIT_LEADER);
    leader.leadershipDrm = -2;
    w.doc.selUnits[0] = s.id;
    w.doc.selUnitChosen[0] = 1;
    w.doc.selUnits[1] = leader.id;
    w.doc.selUnitChosen[1] = 1;
    w.doc.actingLeader = int16_t(leader.id);
    w.squad(10, 13, w.enemy);
    AfvRecord& a = w.vehicle(10, 13, w.enemy, 7004);
    a.crewExposed = 1;
    a.firerDrmFlag = 0;
    // Firepower 6: column 5, personnel 7 + 2, crew 8 + 2 + 2.
    EXPECT_EQ(Odds_Fire_Group_Fire(w.game, 0, 10, 10, 10, 13), 12);
    EXPECT_EQ(w.game.ui.odds.oddsPersonnel[0], Odds_Percent(9));
    EXPECT_EQ(w.game.ui.odds.oddsPersonnel[1], Odds_Percent(12));
    w.doc.selUnitChosen[0] = 0;
    w.game.ui.odds.Clear();
    EXPECT_EQ(Odds_Fire_Group_Fire(w.game, 0, 10, 10, 10, 13), 0);
    EXPECT_EQ(w.game.ui.odds.oddsPersonnel[0], 0.0f);
}

// Advancing Fire at 13 hexes: a squad of 8 (range 8) gives 8 x 0.25 = 2 and its anti-tank rifle
// of 4 (range 8) 4 / 4 = 1; 3 firepower is column 2, number 6. Only a rifle that has not fired
// holds the group to the rifle's 12 hexes; one that has fired still adds its firepower, as no
// other fired flag is looked at.
TEST(FireGroupOdds, AdvancingFireRifleBeyondTwelveHexes)
{
    struct Case {
        bool rifleChosen;
        int rifleFired;
        int expected;
    } cases[] = {{false, 0, 5}, {true, 1, 6}, {true, 0, 0}};
    for (const Case& c : cases) {
        test::EstimateWorld w;
        UnitRecord& s = w.squad(10, 10, w.firerSide, 8, 8);
        s.fired = 1;
        SupportWeaponRecord& rifle = w.weapon(s, SW_GE_AT_RIFLE, 4, 8);
        rifle.firedFire = c.rifleFired;
        w.doc.selUnits[0] = s.id;
        w.doc.selUnitChosen[0] = 1;
        w.doc.selSupportWeapons[0] = uint16_t(rifle.id);
        w.doc.selSupportWeaponChosen[0] = c.rifleChosen;
        w.squad(10, 23, w.enemy);
        EXPECT_EQ(Odds_Fire_Group_Advancing_Fire(w.game, 0, 10, 10, 10, 23), c.expected) << c.rifleChosen << c.rifleFired;
        EXPECT_EQ(w.game.ui.odds.oddsPersonnel[0], c.expected ? Odds_Percent(c.expected) : 0.0f);
    }
}

} // namespace
} // namespace gh
