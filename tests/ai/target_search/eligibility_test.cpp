// The computer's weapon questions on the edge cases of their rules: which support weapons count
// as which kind, who joins a fire group and how far it reaches, and which shots the levels,
// ranges and firing hexes refuse.

#include <gtest/gtest.h>

#include "ai/target_search/eligibility.h"
#include "support/board_builder.h"
#include "support/game_fixture.h"

namespace gh {
namespace {

// A computer-played German side against a human American side on an open map.
struct Field : test::GameFixture {
    // The builder writes straight into the fixture's document, so every hex, unit and weapon it
    // adds is what the predicates under test read.
    test::BoardBuilder b{doc};
    // Every hex of the map is created before any test places pieces, and the German side A is both
    // computer-played and phasing, so in each test here the computer is German and the human side
    // American.
    Field()
    {
        for (int x = 0; x < MAP_COLUMNS; ++x)
            for (int y = 0; y < MAP_ROWS; ++y) b.hex(x, y);
        doc.scenario.sideA = NAT_GERMAN;
        doc.scenario.sideB = NAT_AMERICAN;
        doc.controllerA = CTRL_COMPUTER;
        doc.controllerB = CTRL_HUMAN;
        doc.phasingSide = NAT_GERMAN;
        doc.otherSide = NAT_AMERICAN;
    }
    // Places a fresh unit of the given side at (x, y), by default (10, 10), gives it a carried
    // weapon of the type and returns that weapon's id, which is what the weapon predicates take.
    int weapon(Nationality side, SupportWeaponType type, int x = 10, int y = 10)
    {
        return b.carried_weapon(b.unit(x, y, side), type).id;
    }
    // Level 0 restores clear terrain and level n above 0 sets TER_HILL_1 + n - 1, so level 2 gives
    // TER_HILL_1 + 1; whatever terrain the hex had is overwritten.
    void level(int x, int y, int level) { doc.hex(x, y).terrain = int16_t(level ? TER_HILL_1 + level - 1 : TER_CLEAR); }
    // Only the hex feature changes; the terrain, and with it the level, stays as it was.
    void building(int x, int y) { doc.hex(x, y).feature = FEAT_STONE_BUILDING; }
};

// Is_SW_LATW accepts the Russian molotov projector while Is_SW_LATW_Not_MOLP turns it down yet
// still accepts a panzerfaust, and no weapon id at all is no light anti-tank weapon.
TEST(SupportWeaponClasses, MolotovProjectorIsALightAntiTankWeaponOnlyInTheWideSense)
{
    Field f;
    const int molp = f.weapon(NAT_RUSSIAN, SW_RU_MOLOTOV_PROJECTOR);
    const int pf = f.weapon(NAT_GERMAN, SW_GE_PANZERFAUST);
    EXPECT_TRUE(Is_SW_LATW(f.doc, molp));
    EXPECT_FALSE(Is_SW_LATW_Not_MOLP(f.doc, molp));
    EXPECT_TRUE(Is_SW_LATW_Not_MOLP(f.doc, pf));
    EXPECT_FALSE(Is_SW_LATW(f.doc, NONE));
}

// --- fire groups

struct GroupCase {
    const char* name;
    SupportWeaponType weapon;  // NONE-like: no weapon when type is 9000
    // Written into the weapon record only when a weapon is created; the bare-squad cases ignore
    // it.
    int weaponRange;
    bool malfunctioned;
    // Becomes the squad's own normal range, the reach it has unarmed or when its weapon is fired
    // on its own.
    int unitRange;
    // The range handed to Hex_Has_Fire_Group_In_Range, the distance to a would-be target.
    int askedRange;
    bool expected;
};

class FireGroupReach : public testing::TestWithParam<GroupCase> {};

TEST_P(FireGroupReach, DecidesByTheCarriedWeapon)
{
    const GroupCase& c = GetParam();
    Field f;
    UnitRecord& squad = f.b.unit(10, 10, NAT_GERMAN);
    squad.normalRange = uint16_t(c.unitRange);
    // Cases whose weapon is NONE leave the squad unarmed, so only its normal range decides.
    if (c.weapon.v != NONE) {
        SupportWeaponRecord& w = f.b.carried_weapon(squad, c.weapon);
        w.range = int16_t(c.weaponRange);
        w.malfunctioned = c.malfunctioned;
    }
    // The hex is asked about its own position (10, 10); a light MG of range 6 gives yes up to 12
    // and no at 13, while an AT rifle of range 6 stops at 6.
    EXPECT_EQ(Hex_Has_Fire_Group_In_Range(f.doc, c.askedRange, 10, 10), c.expected);
}

// The name lambda turns each case's name into the test's name, so the names must stay unique and
// made only of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, FireGroupReach,
    testing::Values(GroupCase{"bare_squad_in_reach", SupportWeaponType{NONE}, 0, false, 4, 4, true},
                    GroupCase{"bare_squad_out_of_reach", SupportWeaponType{NONE}, 0, false, 4, 5, false},
                    // A medium MG is fired on its own: the squad goes with its own range.
                    GroupCase{"medium_mg_own_range", SW_GE_MEDIUM_MG, 12, false, 4, 5, false},
                    GroupCase{"medium_mg_own_range_in", SW_GE_MEDIUM_MG, 12, false, 4, 4, true},
                    // A usable light MG reaches twice its range.
                    GroupCase{"light_mg_twice_its_range", SW_GE_LIGHT_MG, 6, false, 4, 12, true},
                    GroupCase{"light_mg_beyond", SW_GE_LIGHT_MG, 6, false, 4, 13, false},
                    GroupCase{"at_rifle_its_range", SW_GE_AT_RIFLE, 6, false, 4, 6, true},
                    GroupCase{"at_rifle_not_doubled", SW_GE_AT_RIFLE, 6, false, 4, 7, false},
                    // A malfunctioned light MG is no reason to join at all.
                    GroupCase{"malfunctioned_light_mg", SW_GE_LIGHT_MG, 6, true, 4, 1, false},
                    GroupCase{"radio_carrier_never", SW_GE_RADIO, 0, false, 4, 1, false},
                    GroupCase{"unengaged_light_mortar_own_range", SW_GE_LIGHT_MTR, 13, false, 4, 4, true},
                    GroupCase{"panzerschreck_own_range", SW_GE_PANZERSCHRECK, 4, false, 6, 6, true},
                    GroupCase{"flame_thrower_own_range", SW_GE_FLAME_THROWER, 1, false, 6, 6, true}),
    [](const testing::TestParamInfo<GroupCase>& info) { return std::string(info.param.name); });

// Neighbour 0 leaves (11, 10) empty, 1 puts an American unit of value 3 there and 2 an American
// vehicle; only the empty case lets the demolition-charge carrier form a group at range 4.
TEST(FireGroupReach, AChargeCarrierNextToAHumanStackOrVehicleStaysOut)
{
    for (int neighbour : {0, 1, 2}) {
        Field f;
        UnitRecord& squad = f.b.unit(10, 10, NAT_GERMAN);
        squad.normalRange = 4;
        f.b.carried_weapon(squad, SW_GE_DEMO_CHARGE);
        if (neighbour == 1) f.b.unit(11, 10, NAT_AMERICAN).unitValue = 3;
        if (neighbour == 2) f.b.vehicle(11, 10, NAT_AMERICAN).aiValue = 3;
        EXPECT_EQ(Hex_Has_Fire_Group_In_Range(f.doc, 4, 10, 10), neighbour == 0) << neighbour;
    }
}

// A broken squad alone gives no group; an unbroken American unit added to the same hex makes the
// answer yes, so the units' side is not checked, and NONE coordinates give no.
TEST(FireGroupReach, BrokenOrMeleeUnitsDoNotCountAndTheSideIsNotAsked)
{
    Field f;
    UnitRecord& broken = f.b.unit(10, 10, NAT_GERMAN);
    broken.normalRange = 4;
    broken.broken = 1;
    EXPECT_FALSE(Hex_Has_Fire_Group_In_Range(f.doc, 1, 10, 10));
    f.b.unit(10, 10, NAT_AMERICAN).normalRange = 4;
    EXPECT_TRUE(Hex_Has_Fire_Group_In_Range(f.doc, 1, 10, 10));
    EXPECT_FALSE(Hex_Has_Fire_Group_In_Range(f.doc, 1, NONE, NONE));
}

// A heavy MG of range 8 reaches 16 but not 17; once malfunctioned it counts neither as an MG nor
// as an AT rifle, even at range 1.
TEST(HexWeaponsInRange, MachineGunsReachTwiceTheirRangeRiflesOnce)
{
    Field f;
    UnitRecord& squad = f.b.unit(10, 10, NAT_GERMAN);
    SupportWeaponRecord& hmg = f.b.carried_weapon(squad, SW_GE_HEAVY_MG);
    hmg.range = 8;
    EXPECT_TRUE(Hex_Has_MG_In_Range(f.doc, 16, 10, 10));
    EXPECT_FALSE(Hex_Has_MG_In_Range(f.doc, 17, 10, 10));
    hmg.malfunctioned = 1;
    EXPECT_FALSE(Hex_Has_MG_In_Range(f.doc, 1, 10, 10));
    EXPECT_FALSE(Hex_Has_ATR_In_Range(f.doc, 1, 10, 10));

    // The hex (12, 10) holds one unit with an AT rifle of range 5 and another with a light MG of
    // range 8: the rifle reaches 5 and not 6, and the light MG never makes the MG query true.
    UnitRecord& other = f.b.unit(12, 10, NAT_GERMAN);
    f.b.carried_weapon(other, SW_GE_AT_RIFLE).range = 5;
    f.b.carried_weapon(f.b.unit(12, 10, NAT_GERMAN), SW_GE_LIGHT_MG).range = 8;
    EXPECT_TRUE(Hex_Has_ATR_In_Range(f.doc, 5, 12, 10));
    EXPECT_FALSE(Hex_Has_ATR_In_Range(f.doc, 6, 12, 10));
    EXPECT_FALSE(Hex_Has_MG_In_Range(f.doc, 1, 12, 10));  // a light MG is no MG here
}

// --- fire predicates

TEST(LightAntiTankWeapons, ReachLevelsAndTargets)
{
    // Vehicles at columns 14, 13 and 11 of row 10 make those hexes targets; (12, 10) stays empty
    // for the building check below.
    Field f;
    f.b.vehicle(14, 10, NAT_AMERICAN);
    f.b.vehicle(13, 10, NAT_AMERICAN);
    f.b.vehicle(11, 10, NAT_AMERICAN);
    // The bazooka's carrier stands at (9, 10), yet the firing hex is whatever the call names, so
    // the same weapon is tried from (9, 10) and from (8, 10).
    const int bazooka45 = f.weapon(NAT_AMERICAN, SW_US_BAZOOKA_45, 9, 10);
    const int panzerfaust = f.weapon(NAT_GERMAN, SW_GE_PANZERFAUST, 10, 10);
    const int piat = f.weapon(NAT_BRITISH, SW_GB_PIAT, 10, 10);
    EXPECT_TRUE(LATW_Can_Fire_At_Hex(f.game, bazooka45, 9, 10, 14, 10));      // 5 hexes
    EXPECT_FALSE(LATW_Can_Fire_At_Hex(f.game, bazooka45, 8, 10, 14, 10));     // 6
    // A panzerfaust reaches three hexes but not four.
    EXPECT_TRUE(LATW_Can_Fire_At_Hex(f.game, panzerfaust, 10, 10, 13, 10));   // 3
    EXPECT_FALSE(LATW_Can_Fire_At_Hex(f.game, panzerfaust, 10, 10, 14, 10));  // 4
    // An empty open hex is no target; a building is.
    EXPECT_FALSE(LATW_Can_Fire_At_Hex(f.game, panzerfaust, 10, 10, 12, 10));
    // A stone building makes the empty hex a target for the panzerfaust.
    f.building(12, 10);
    EXPECT_TRUE(LATW_Can_Fire_At_Hex(f.game, panzerfaust, 10, 10, 12, 10));
    // A computer vehicle is no target: only the human side's.
    f.b.vehicle(10, 12, NAT_GERMAN);
    EXPECT_FALSE(LATW_Can_Fire_At_Hex(f.game, panzerfaust, 10, 10, 10, 12));
    // The PIAT cannot fire two levels up or down, one level is fine.
    EXPECT_TRUE(LATW_Can_Fire_At_Hex(f.game, piat, 10, 10, 13, 10));
    // A target two levels above the level-0 firer is refused; brought down to one level above, it
    // is allowed again.
    f.level(13, 10, 2);
    EXPECT_FALSE(LATW_Can_Fire_At_Hex(f.game, piat, 10, 10, 13, 10));
    f.level(13, 10, 1);
    EXPECT_TRUE(LATW_Can_Fire_At_Hex(f.game, piat, 10, 10, 13, 10));
    // With the firer raised to level 3 the target at level 1 lies two levels below, and the shot
    // is refused again.
    f.level(10, 10, 3);
    EXPECT_FALSE(LATW_Can_Fire_At_Hex(f.game, piat, 10, 10, 13, 10));
    // No weapon, or a light MG that is no light anti-tank weapon, is refused.
    EXPECT_FALSE(LATW_Can_Fire_At_Hex(f.game, NONE, 10, 10, 13, 10));
    EXPECT_FALSE(LATW_Can_Fire_At_Hex(f.game, f.weapon(NAT_GERMAN, SW_GE_LIGHT_MG), 10, 10, 13, 10));
}

TEST(LightMortars, FireInsideTheirWindowAndNeverFromABuilding)
{
    Field f;
    // The 51 mm mortar's window runs from 2 to 11 hexes here: 1 and 12 are refused.
    const int mortar = f.weapon(NAT_BRITISH, SW_GB_MTR_51, 10, 20);
    EXPECT_FALSE(Light_Mortar_Can_Fire_At_Hex(f.game, mortar, 10, 20, 11, 20));  // 1
    EXPECT_TRUE(Light_Mortar_Can_Fire_At_Hex(f.game, mortar, 10, 20, 12, 20));   // 2
    EXPECT_TRUE(Light_Mortar_Can_Fire_At_Hex(f.game, mortar, 10, 20, 21, 20));   // 11
    EXPECT_FALSE(Light_Mortar_Can_Fire_At_Hex(f.game, mortar, 10, 20, 22, 20));  // 12
    // The 60 mm mortar, from (0, 0), refuses 2 hexes and takes 3, and along column 0 takes row 45
    // but not row 46.
    const int m60 = f.weapon(NAT_AMERICAN, SW_US_MTR_60_M2, 0, 0);
    EXPECT_FALSE(Light_Mortar_Can_Fire_At_Hex(f.game, m60, 0, 0, 2, 0));
    EXPECT_TRUE(Light_Mortar_Can_Fire_At_Hex(f.game, m60, 0, 0, 3, 0));
    EXPECT_TRUE(Light_Mortar_Can_Fire_At_Hex(f.game, m60, 0, 0, 0, 45));
    EXPECT_FALSE(Light_Mortar_Can_Fire_At_Hex(f.game, m60, 0, 0, 0, 46));
    // A stone building in the firing hex bars the mortar even inside its window, and so does stone
    // rubble.
    f.building(10, 20);
    EXPECT_FALSE(Light_Mortar_Can_Fire_At_Hex(f.game, mortar, 10, 20, 12, 20));
    f.doc.hex(10, 20).feature = FEAT_STONE_RUBBLE;
    EXPECT_FALSE(Light_Mortar_Can_Fire_At_Hex(f.game, mortar, 10, 20, 12, 20));
}

TEST(FlameThrowers, ReachTwoHexesAndNeverFireDownhill)
{
    Field f;
    // Two hexes are allowed, three refused.
    const int ft = f.weapon(NAT_GERMAN, SW_GE_FLAME_THROWER);
    EXPECT_TRUE(Flame_Thrower_Can_Fire_At_Hex(f.game, ft, 10, 10, 12, 10));
    EXPECT_FALSE(Flame_Thrower_Can_Fire_At_Hex(f.game, ft, 10, 10, 13, 10));
    // A target one level above the firer is still allowed.
    f.level(12, 10, 1);
    EXPECT_TRUE(Flame_Thrower_Can_Fire_At_Hex(f.game, ft, 10, 10, 12, 10));  // uphill
    // With the firer at level 2, (11, 10) at level 0 and (12, 10) at level 1 both lie below it,
    // and both are refused.
    f.level(10, 10, 2);
    for (int x = 11; x <= 12; ++x) EXPECT_FALSE(Flame_Thrower_Can_Fire_At_Hex(f.game, ft, 10, 10, x, 10)) << x;
}

TEST(Guns, TwoLevelsBelowTheTargetNeedTwoHexes)
{
    Field f;
    UnitRecord& crew = f.b.crew(10, 10, NAT_GERMAN);
    const int gun = f.b.manned_gun(crew, 1003).id;  // an anti-tank gun
    // Both target hexes are at level 2 with the gun at level 0: the adjacent one is refused, the
    // one two hexes away allowed, and no gun id at all is refused.
    f.level(11, 10, 2);
    f.level(12, 10, 2);
    EXPECT_FALSE(Gun_Can_Fire_At_Hex(f.game, gun, 10, 10, 11, 10));
    EXPECT_TRUE(Gun_Can_Fire_At_Hex(f.game, gun, 10, 10, 12, 10));
    EXPECT_FALSE(Gun_Can_Fire_At_Hex(f.game, NONE, 10, 10, 12, 10));
}

TEST(VehicleWeapons, LevelsBarTheMainArmamentAndTheHullGunsButNotTheAntiAircraftGun)
{
    Field f;
    AfvRecord& tank = f.b.vehicle(10, 10, NAT_GERMAN);
    tank.typeCode = 5000;
    // All three machine guns get firepower 2 and range 4 and start usable, so only levels, range
    // and the weapon code decide below.
    for (AfvMgRecord* mg : {&tank.bowMg, &tank.coaxMg, &tank.aaMg}) {
        mg->firepower = 2;
        mg->normalRange = 4;
        mg->disabled = mg->malfunctioned = 0;
    }
    f.level(10, 10, 2);  // the vehicle on a hill, the target below it next door
    // The main armament cannot fire at the lower hex next door but can at the one two hexes away.
    EXPECT_FALSE(AFV_MA_Can_Fire_At_Hex(f.game, tank.id, 10, 10, 11, 10));
    EXPECT_TRUE(AFV_MA_Can_Fire_At_Hex(f.game, tank.id, 10, 10, 12, 10));
    // Code 1049 may fire at the lower hex next door while 1045 and 1047 may not; 1049 is the code
    // that fails once aaMg malfunctions and 1045 the one that fails once bowMg loses its
    // firepower.
    EXPECT_TRUE(AFV_MG_Can_Fire_At_Hex(f.game, tank.id, 1049, 10, 10, 11, 10));
    EXPECT_FALSE(AFV_MG_Can_Fire_At_Hex(f.game, tank.id, 1045, 10, 10, 11, 10));
    EXPECT_FALSE(AFV_MG_Can_Fire_At_Hex(f.game, tank.id, 1047, 10, 10, 11, 10));
    // Twice the normal range, not farther.
    EXPECT_TRUE(AFV_MG_Can_Fire_At_Hex(f.game, tank.id, 1049, 10, 10, 18, 10));
    EXPECT_FALSE(AFV_MG_Can_Fire_At_Hex(f.game, tank.id, 1049, 10, 10, 19, 10));
    // A malfunctioned aaMg is refused even at two hexes.
    tank.aaMg.malfunctioned = 1;
    EXPECT_FALSE(AFV_MG_Can_Fire_At_Hex(f.game, tank.id, 1049, 10, 10, 12, 10));
    // Taking away the bow MG's firepower refuses code 1045.
    tank.bowMg.firepower = NONE;
    EXPECT_FALSE(AFV_MG_Can_Fire_At_Hex(f.game, tank.id, 1045, 10, 10, 12, 10));
    EXPECT_TRUE(AFV_MG_Can_Fire_At_Hex(f.game, tank.id, 1043, 10, 10, 12, 10));  // no such MG: no rule
    // An armoured car fires its main armament whatever the levels; a mortar carrier never from a
    // building.
    tank.typeCode = 5055;
    // Only typeCode changes on the same record, so the vehicle's class is read from it at each
    // call.
    EXPECT_TRUE(AFV_MA_Can_Fire_At_Hex(f.game, tank.id, 10, 10, 11, 10));
    tank.typeCode = 5045;
    EXPECT_TRUE(AFV_MA_Can_Fire_At_Hex(f.game, tank.id, 10, 10, 11, 10));
    f.building(10, 10);
    EXPECT_FALSE(AFV_MA_Can_Fire_At_Hex(f.game, tank.id, 10, 10, 11, 10));
    // A NONE vehicle id is refused by both predicates.
    EXPECT_FALSE(AFV_MA_Can_Fire_At_Hex(f.game, NONE, 10, 10, 11, 10));
    EXPECT_FALSE(AFV_MG_Can_Fire_At_Hex(f.game, NONE, 1049, 10, 10, 11, 10));
}

// --- heading for a weapon, neighbours

TEST(HeadingForWeapon, OnlyTheNumberIsCompared)
{
    Field f;
    UnitRecord& walker = f.b.unit(10, 10, NAT_GERMAN);
    walker.aiTargetIndex = 5;  // heading for gun 5 or support weapon 5, it does not matter
    // An unbroken German unit heading for index 5 makes the answer no for 5 and yes for 6.
    EXPECT_FALSE(No_Unit_Heading_For_Weapon(f.doc, 5));
    EXPECT_TRUE(No_Unit_Heading_For_Weapon(f.doc, 6));
    // A broken unit no longer counts, and neither does an unbroken unit of the American side.
    walker.broken = 1;
    EXPECT_TRUE(No_Unit_Heading_For_Weapon(f.doc, 5));
    walker.broken = 0;
    walker.side = NAT_AMERICAN;
    EXPECT_TRUE(No_Unit_Heading_For_Weapon(f.doc, 5));
}

TEST(HumanNeighbours, AUnitOrAVehicleNextDoorCounts)
{
    Field f;
    // An empty neighbourhood gives yes.
    EXPECT_TRUE(No_Human_Unit_Adjacent(f.doc, 10, 10));
    // A German unit next door and an American unit two hexes away leave the answer yes.
    f.b.unit(10, 11, NAT_GERMAN);
    f.b.unit(12, 10, NAT_AMERICAN);
    EXPECT_TRUE(No_Human_Unit_Adjacent(f.doc, 10, 10));
    // An American vehicle next door turns it to no.
    f.b.vehicle(10, 9, NAT_AMERICAN);
    EXPECT_FALSE(No_Human_Unit_Adjacent(f.doc, 10, 10));
}

// --- state operations

TEST(MarkFired, AUnitWithItsWeaponAndGun)
{
    Field f;
    // The leader's light MG keeps its rate of fire and has an acquired hex and modifier, all of
    // which marking must clear.
    UnitRecord& leader = f.b.unit(10, 10, NAT_GERMAN, UNIT_LEADER);
    SupportWeaponRecord& w = f.b.carried_weapon(leader, SW_GE_LIGHT_MG);
    w.keepsRof = 1;
    w.acquiredX = 3;
    w.acquiredY = 4;
    w.acquisition = -2;
    // Marking sets fired and leader busy on the unit and fired on its weapon, drops the kept rate
    // of fire, sets the acquired hex to NONE and the modifier to 0.
    Mark_Unit_And_Weapons_Fired(f.doc, leader.id);
    EXPECT_EQ(leader.fired, 1);
    EXPECT_EQ(leader.leaderBusy, 1);
    EXPECT_EQ(w.firedFire, 1);
    EXPECT_EQ(w.keepsRof, 0);
    EXPECT_EQ(w.acquiredX, NONE);
    EXPECT_EQ(w.acquiredY, NONE);
    EXPECT_EQ(w.acquisition, 0);

    UnitRecord& crew = f.b.crew(11, 10, NAT_GERMAN);
    OrdnanceRecord& gun = f.b.manned_gun(crew, 1003);
    gun.keepsRof = 1;
    gun.acquiredX = gun.acquiredY = 7;
    gun.acquisition = -1;
    Mark_Unit_And_Weapons_Fired(f.doc, crew.id);
    EXPECT_EQ(crew.fired, 1);
    // A crew is marked fired but never leader busy; its manned gun is cleared the same way as a
    // carried weapon.
    EXPECT_EQ(crew.leaderBusy, 0);
    EXPECT_EQ(gun.firedFire, 1);
    EXPECT_EQ(gun.keepsRof, 0);
    EXPECT_EQ(gun.acquiredX, NONE);
    EXPECT_EQ(gun.acquisition, 0);
    // A NONE unit id must be accepted: the test only asks that the call returns.
    Mark_Unit_And_Weapons_Fired(f.doc, NONE);
}

TEST(MarkFired, AVehicleMainArmament)
{
    Field f;
    AfvRecord& a = f.b.vehicle(10, 10, NAT_GERMAN);
    a.maRofKept = 1;
    a.acquiredX = a.acquiredY = 3;
    a.acquisitionDrm = -1;
    // Marking sets the main armament fired and clears its kept rate of fire and its acquisition.
    Mark_AFV_Fired(f.doc, a.id);
    EXPECT_EQ(a.maFired, 1);
    EXPECT_EQ(a.maRofKept, 0);
    EXPECT_EQ(a.acquiredX, NONE);
    EXPECT_EQ(a.acquiredY, NONE);
    EXPECT_EQ(a.acquisitionDrm, 0);
    // A NONE vehicle id must be accepted as well.
    Mark_AFV_Fired(f.doc, NONE);
}

} // namespace
} // namespace gh
