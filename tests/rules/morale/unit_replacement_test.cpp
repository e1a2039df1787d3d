// Casualty reduction, the experience check and battle hardening: what a unit becomes, what is
// logged, and the dice each rolls.

#include <gtest/gtest.h>

#include <cstring>

#include "game/text_format.h"
#include "morale_fixture.h"
#include "rules/morale/unit_replacement.h"

namespace gh {
namespace {

using test::HX;
using test::HY;

// FreshReplacement gives loop cases a new board each time, because units, casualty counters and
// the log build up within a fixture.
struct Replacement : testing::Test, test::MoraleFixture {};
using FreshReplacement = test::MoraleFixture;

TEST_F(Replacement, GermanFirstLineSquadBecomesItsHalfSquad)
{
    UnitRecord& squad = rated(4);
    // The squad is broken before the reduction, so the test can show the flag survives the change
    // of type.
    squad.broken = 1;
    Casualty_Reduce_Unit(game, squad.id);

    EXPECT_EQ(squad.unitType, 11);
    EXPECT_EQ(squad.unitClass, UNIT_HALF_SQUAD);
    EXPECT_EQ(squad.firepower, 2);
    EXPECT_EQ(squad.normalRange, 4);
    EXPECT_EQ(squad.morale, 7);
    EXPECT_EQ(squad.rallyMorale, 6);
    EXPECT_EQ(squad.broken, 1);  // state flags stay
    // The unit belongs to side A, so only side A's counter at index 1 goes up for the reduction.
    EXPECT_EQ(doc.casualtiesA[1], 1);
    EXPECT_EQ(doc.casualtiesB[1], 0);
    EXPECT_TRUE(logged("[GE] SQUAD: 1st Line ID#: 0 has been casualty reduced to: [GE] HALF-SQUAD: 1st Line",
                       LOG_RED));
    EXPECT_EQ(doc.hex(HX, HY).units[0], squad.id);
}

TEST_F(Replacement, HalfSquadIsEliminatedAndDropsItsWeapon)
{
    UnitRecord& half = rated(11);
    SupportWeaponRecord& mg = b.carried_weapon(half, SW_GE_LIGHT_MG);
    Casualty_Reduce_Unit(game, half.id);

    EXPECT_EQ(half.eliminated, 1);
    EXPECT_EQ(doc.hex(HX, HY).units[0], NONE);
    // Once its holder is eliminated, the weapon loses its owner but stays possessed.
    EXPECT_EQ(mg.owner, NONE);
    EXPECT_EQ(mg.possessed, 1);
    EXPECT_EQ(doc.casualtiesA[1], 1);
    // An eliminated half-squad produces no "casualty reduced" line, only the elimination line.
    for (const test::LoggedLine& l : view.log) EXPECT_EQ(l.text.find("casualty reduced"), std::string::npos);
    EXPECT_TRUE(logged("[GE] HALF-SQUAD: 1st Line ID#: 0   has been eliminated", LOG_RED));
}

// The wound die of a leader: unwounded 1-4 wounded, 5-6 killed; already wounded the die gains 1.
TEST_F(Replacement, LeaderWoundDie)
{
    struct Case {
        bool woundedBefore;
        int die;
        bool killed;
    };
    // A leader already wounded adds 1 to the die. A 3 becomes 4 and survives, while a 4 becomes 5
    // and kills the leader.
    const Case cases[] = {{false, 1, false}, {false, 4, false}, {false, 5, true}, {false, 6, true},
                          {true, 1, false},  {true, 3, false},  {true, 4, true},  {true, 6, true}};
    for (const Case& c : cases) {
        FreshReplacement f;
        UnitRecord& leader = f.rated(17);  // Sergeant C*: 8, -1
        leader.wounded = c.woundedBefore ? 1 : 0;
        f.dice_for([&](Dice& d) { return d.Roll_Die(6) == c.die; });
        Casualty_Reduce_Unit(f.game, leader.id);
        SCOPED_TRACE(testing::Message() << "wounded " << c.woundedBefore << " die " << c.die);
        EXPECT_EQ(leader.eliminated, c.killed ? 1 : 0);
        if (c.killed) {
            EXPECT_EQ(f.doc.casualtiesA[2], 1);
            // A leader killed outside melee is queued in the first leader-loss morale slot, and
            // the pending count becomes 1.
            EXPECT_EQ(f.doc.leaderLossMoraleChecks[0], leader.id);
            EXPECT_EQ(f.doc.leaderLossMoralePending, 1);
        } else if (!c.woundedBefore) {
            EXPECT_EQ(leader.wounded, 1);
            // A first wound moves the Sergeant C* from morale 8 with -1 to morale 7 with 0.
            EXPECT_EQ(leader.morale, 7);
            EXPECT_EQ(leader.rallyMorale, 7);
            EXPECT_EQ(leader.leadershipDrm, 0);
            EXPECT_TRUE(f.logged("[GE] LEADER: Sergeant C* ID#: 0 has been wounded", LOG_RED));
        } else {
            EXPECT_EQ(leader.woundedAgain, 1);
            EXPECT_TRUE(f.logged("[GE] LEADER: Sergeant C* ID#: 0 has been wounded again", LOG_RED));
        }
    }
}

TEST_F(Replacement, LeaderKilledInMeleeCausesNoLeaderLossCheck)
{
    UnitRecord& leader = rated(16);
    // With melee set, the killing die of 6 still eliminates the leader, but nothing is queued.
    leader.melee = 1;
    dice_for([](Dice& d) { return d.Roll_Die(6) == 6; });
    Casualty_Reduce_Unit(game, leader.id);
    EXPECT_EQ(leader.eliminated, 1);
    EXPECT_EQ(doc.leaderLossMoraleChecks[0], NONE);
    EXPECT_EQ(doc.leaderLossMoralePending, 0);
}

TEST_F(Replacement, CrewHitWhileGunsFireJamsItsGun)
{
    UnitRecord& squad = rated(4);
    OrdnanceRecord& gun = b.manned_gun(squad, 1003);
    gun.nameIndex = 3;
    gun.possessed = 1;
    // When the crew is hit with this selection flag set, its gun is marked malfunctioned and
    // fired, and the gun keeps its crew.
    doc.selOrdnanceChosen[5] = 1;
    Casualty_Reduce_Unit(game, squad.id);
    EXPECT_EQ(gun.malfunctioned, 1);
    EXPECT_EQ(gun.firedFire, 1);
    EXPECT_EQ(gun.crew, squad.id);
    EXPECT_TRUE(logged("[GE] 2.8cm sPzB 41 AT ID#: 0   Malfunctioned", LOG_YELLOW));
}

// The experience check replaces a unit whose failure margin exceeds its experience level.
TEST_F(Replacement, ExperienceMarginAgainstLevel)
{
    struct Case {
        Experience experience;
        int margin;
        bool replaced;
    };
    // A unit is replaced only when its margin exceeds its level. The pairs show Veteran at 5,
    // Inexpert at 2 and Seasoned at 4: for example, a margin of 6 replaces a Veteran, but 5 does
    // not.
    const Case cases[] = {{EXP_VETERAN, 5, false}, {EXP_VETERAN, 6, true}, {EXP_INEXPERT, 2, false},
                          {EXP_INEXPERT, 3, true}, {EXP_SEASONED, 4, false}, {EXP_SEASONED, 5, true}};
    for (const Case& c : cases) {
        FreshReplacement f;
        UnitRecord& squad = f.rated(4);  // morale 7
        squad.experience = c.experience;
        // The total of 7 + margin against morale 7 makes the margin exactly the case's value.
        Experience_Check(f.game, squad.id, 7 + c.margin);
        SCOPED_TRACE(testing::Message() << "experience " << c.experience.v << " margin " << c.margin);
        EXPECT_EQ(squad.unitType, c.replaced ? 5 : 4);
        // A replacement writes exactly one log line, and a pass writes none.
        EXPECT_EQ(f.view.log.size(), c.replaced ? 1u : 0u);
    }
}

TEST_F(Replacement, ExperienceLineAndBrokenUnitsMeasureAgainstRally)
{
    UnitRecord& squad = rated(4);  // morale 7, rally 7
    squad.experience = EXP_VETERAN;
    squad.broken = 1;
    squad.rallyMorale = 5;
    // A broken unit is measured against its rally value: 11 - 5 = 6, which exceeds the Veteran's
    // 5.
    Experience_Check(game, squad.id, 11);  // margin 6 against the rally value
    EXPECT_EQ(squad.unitType, 5);
    EXPECT_TRUE(logged("[GE] SQUAD: 1st Line ID#: 0 failed Experience check, [ Veteran ] and will be replaced by "
                       "[GE] SQUAD: 2nd Line",
                       LOG_RED));
}

TEST_F(Replacement, ExperienceToConscriptLosesAMovementFactorInEveryPair)
{
    // Going from 2nd Line (type 5) to Conscript (type 6) lowers each maximum by one. Each
    // remaining value also drops by one but never below zero, so 2→1, 3→2, 4→3, and runLeft stays
    // 0.
    UnitRecord& squad = rated(5);
    squad.moveFactorsLeft = 2.0f;
    squad.moveWithLeaderLeft = 3.0f;
    squad.runLeft = 0.0f;
    squad.runWithLeaderLeft = 4.0f;
    Experience_Check(game, squad.id, 12);
    EXPECT_EQ(squad.unitType, 6);
    EXPECT_EQ(squad.moveFactorsMax, 3.0f);
    EXPECT_EQ(squad.moveFactorsLeft, 1.0f);
    EXPECT_EQ(squad.moveWithLeaderMax, 5.0f);
    EXPECT_EQ(squad.moveWithLeaderLeft, 2.0f);
    EXPECT_EQ(squad.runMax, 5.0f);
    EXPECT_EQ(squad.runLeft, 0.0f);
    EXPECT_EQ(squad.runWithLeaderMax, 7.0f);
    EXPECT_EQ(squad.runWithLeaderLeft, 3.0f);
}

// A type with no lower form keeps its type and values, and the failed check is logged with its
// own name twice; no die is rolled. An experience code of no level logs nothing.
TEST_F(Replacement, ExperienceWithoutLowerTypeLogsItsOwnNameTwice)
{
    UnitRecord& conscript = rated(6);
    conscript.experience = EXP_AVERAGE;
    // The whole record is copied, so that the memcmp below proves no field changed.
    const UnitRecord before = conscript;
    const uint16_t diceBefore = dice.state();
    Experience_Check(game, conscript.id, 12);
    EXPECT_EQ(std::memcmp(&before, &conscript, sizeof before), 0) << "nothing of the unit changes";
    EXPECT_EQ(view.log, (std::vector<test::LoggedLine>{
                            {"[GE] SQUAD: Conscript ID#: 0 failed Experience check, [ Average ] and will be replaced by "
                             "[GE] SQUAD: Conscript",
                             true, LOG_RED}}));
    // An unchanged dice state shows that no die was rolled.
    EXPECT_EQ(dice.state(), diceBefore);

    view.log.clear();
    // An experience value of NONE has no level, so the check logs nothing at all.
    conscript.experience = Experience{NONE};
    Experience_Check(game, conscript.id, 12);
    EXPECT_TRUE(view.log.empty());
}

// Battle hardening: dice plus modifiers within 5..8. A Russian conscript that broke has +4.
TEST_F(Replacement, RussianConscriptThatBrokeHardensOnTwoToFour)
{
    // The loop variable shadows the fixture's dice member. The roll is steered through f instead.
    for (int dice = 2; dice <= 12; ++dice) {
        FreshReplacement f;
        UnitRecord& conscript = f.rated(26);
        f.dice_for([&](Dice& d) { return test::Draw_DR(d) == dice; });
        // A base roll of 2 with the broke flag set gives the Russian conscript +4. Totals of 2..4
        // give 6..8, which lies in 5..8 and hardens it to type 25, while a 5 gives 9 and fails.
        Battle_Hardening_Roll(f.game, 2, conscript.id, 1);
        SCOPED_TRACE(dice);
        EXPECT_EQ(conscript.unitType, dice <= 4 ? 25 : 26);
    }
}

TEST_F(Replacement, HardeningRollsOnlyOnABaseRollOfTwo)
{
    UnitRecord& squad = rated(24);
    dice.set_state(77);
    // A base roll other than 2 returns at once: the dice state and the type stay as they were.
    Battle_Hardening_Roll(game, 3, squad.id, 0);
    EXPECT_EQ(dice.state(), 77);
    EXPECT_EQ(squad.unitType, 24);
}

TEST_F(Replacement, HardenedConscriptGainsAMovementFactorInEachPair)
{
    UnitRecord& conscript = rated(6);
    conscript.moveFactorsLeft = 1.0f;
    conscript.moveWithLeaderLeft = conscript.runLeft = conscript.runWithLeaderLeft = 2.0f;
    // A return of 1 means the unit was hardened. Each maximum and each remaining value goes up by
    // one, so moveFactorsLeft goes 1→2 and runLeft 2→3.
    EXPECT_EQ(Battle_Harden(game, conscript.id), 1);
    EXPECT_EQ(conscript.unitType, 5);
    EXPECT_EQ(conscript.moveFactorsMax, 4.0f);
    EXPECT_EQ(conscript.moveFactorsLeft, 2.0f);
    EXPECT_EQ(conscript.moveWithLeaderMax, 6.0f);
    EXPECT_EQ(conscript.runMax, 6.0f);
    EXPECT_EQ(conscript.runWithLeaderMax, 8.0f);
    EXPECT_EQ(conscript.runLeft, 3.0f);
    // The hardening writes three lines. The middle one names the old and new types and is not
    // coloured.
    ASSERT_EQ(view.log.size(), 3u);
    EXPECT_EQ(view.log[1].text, "[GE] SQUAD: Conscript ID#: 0   <--- Battle Hardenned to --->    [GE] SQUAD: 2nd Line");
    EXPECT_FALSE(view.log[1].coloured);
}

// A unit shot at in the middle of its move (Defensive First Fire, residual fire) and replaced
// goes on with the factors it had left: the replacement does not hand it a fresh allowance.
TEST(ReplacementMidMove, KeepsTheMovementFactorsAlreadySpent)
{
    struct Case {
        const char* what;
        int type;
        float left;
        // Captureless lambdas convert to this pointer, which lets the three replacement calls
        // share one case table.
        void (*replace)(Game&, int);
        int newType;
        float max, leftAfter;
    };
    const Case cases[] = {
        {"squad reduced after spending 3 of 4", 4, 1.0f, Casualty_Reduce_Unit, 11, 4.0f, 1.0f},
        {"squad reduced before moving", 4, 4.0f, Casualty_Reduce_Unit, 11, 4.0f, 4.0f},
        {"squad reduced with nothing left", 24, 0.0f, Casualty_Reduce_Unit, 29, 4.0f, 0.0f},
        {"experience: 1st Line to 2nd Line", 4, 2.0f, [](Game& g, int u) { Experience_Check(g, u, 12); }, 5,
         4.0f, 2.0f},
        {"experience: a leader one rank down", 16, 2.5f, [](Game& g, int u) { Experience_Check(g, u, 15); }, 15,
         6.0f, 2.5f},
        {"hardened: 2nd Line to 1st Line", 5, 0.0f, [](Game& g, int u) { Battle_Harden(g, u); }, 4, 4.0f, 0.0f},
        {"hardened: a leader one rank up", 15, 5.0f, [](Game& g, int u) { Battle_Harden(g, u); }, 16, 6.0f, 5.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FreshReplacement f;
        UnitRecord& u = f.rated(c.type);
        u.moveFactorsLeft = c.left;
        // Whichever of the three changes is applied, the new maximum comes from the new type, but
        // what was left is kept. A squad that had 1 of 4 left still has 1.
        c.replace(f.game, u.id);
        EXPECT_EQ(u.unitType, c.newType);
        EXPECT_EQ(u.moveFactorsMax, c.max);
        EXPECT_EQ(u.moveFactorsLeft, c.leftAfter);
    }
}

TEST_F(Replacement, EliteSquadHasNoHardenedForm)
{
    UnitRecord& elite = rated(2);
    // A return of 0 means there is no hardened form: the type stays the same and nothing is
    // logged.
    EXPECT_EQ(Battle_Harden(game, elite.id), 0);
    EXPECT_EQ(elite.unitType, 2);
    EXPECT_TRUE(view.log.empty());
    UnitRecord& major = rated(21);
    EXPECT_EQ(Battle_Harden(game, major.id), 0);
    UnitRecord& corporal = rated(52);
    EXPECT_EQ(Battle_Harden(game, corporal.id), 1);
    EXPECT_EQ(corporal.unitType, 53);
    // The corporal's hardened form takes its leadership of -1 from the new type's rating.
    EXPECT_EQ(corporal.leadershipDrm, -1);
}

// The lint of the two replacement tables: every step stays within one nationality and lands on
// a type with a profile.
TEST(ReplacementTables, StepsStayWithinANationalityAndHaveProfiles)
{
    // These ranges are the same ones the fixture uses to pick nationality.
    auto nation = [](int t) { return t <= 21 ? 0 : t <= 41 ? 1 : t <= 59 ? 2 : 3; };
    // Crew types start at CREW_TYPE_GE, so they are outside this loop.
    for (int type = 0; type < CREW_TYPE_GE; ++type)
        for (int to : {Lower_Unit_Type(type), Higher_Unit_Type(type)}) {
            if (to == NONE) continue;
            SCOPED_TRACE(type);
            EXPECT_EQ(nation(type), nation(to));
            EXPECT_TRUE(Unit_Type_Profile(to) || Leader_Type_Rating(to));
        }
    // Fixed table points: types 14 and 26 have no lower form, 25 hardens to 22, and 27 lowers to
    // 30.
    EXPECT_EQ(Lower_Unit_Type(14), NONE);
    EXPECT_EQ(Lower_Unit_Type(26), NONE);
    EXPECT_EQ(Higher_Unit_Type(25), 22);
    EXPECT_EQ(Lower_Unit_Type(27), 30);
}

} // namespace
} // namespace gh
