// The infantry fire command of the Fire, Defensive Fire and Advancing Fire segments: firepower by
// range, the refusals and their order, the fire report, the attack and the marks it leaves; the
// fire records of the Movement segment and residual fire.

#include <gtest/gtest.h>

#include "board/los_trace.h"
#include "board/terrain_effect.h"
#include "board/view_hex_predicates.h"
#include "data/afv_names.h"
#include "game/text_format.h"
#include "rules/fire/infantry/fire_records.h"
#include "rules/fire/infantry/fire_report.h"
#include "rules/fire/infantry/fire_selection_checks.h"
#include "rules/fire/infantry/firepower.h"
#include "rules/fire/infantry/infantry_fire.h"
#include "rules/fire/infantry/infantry_first_fire.h"
#include "rules/fire/infantry/residual_fire.h"
#include "rules/selection/selection.h"
#include "support/board_builder.h"
#include "support/dice_search.h"
#include "support/los_fixture.h"

namespace gh {
namespace {

using test::Draw_DR;

constexpr int FX = 10, FY = 20;  // the firers' hex

// Units and weapons of the firers' hex, chosen in the selection.
struct Selection : testing::Test, test::GameFixture {
    test::BoardBuilder b{doc};

    Selection()
    {
        doc.scenario.sideA = NAT_GERMAN;
        doc.scenario.sideB = NAT_RUSSIAN;
        doc.controllerA = doc.controllerB = CTRL_HUMAN;
        doc.phasingSide = NAT_GERMAN;
        doc.otherSide = NAT_RUSSIAN;
        b.hex(FX, FY).control = NAT_GERMAN;
    }
    UnitRecord& squad(int fp, int range, bool pinned = false)
    {
        UnitRecord& u = b.unit(FX, FY, NAT_GERMAN);
        u.firepower = uint16_t(fp);
        u.normalRange = uint16_t(range);
        u.pinned = pinned;
        u.morale = u.rallyMorale = 7;
        u.leadershipDrm = NONE;
        return u;
    }
    SupportWeaponRecord& mg(UnitRecord& carrier, int fp, int range)
    {
        SupportWeaponRecord& w = b.carried_weapon(carrier, SW_GE_MEDIUM_MG);
        w.possessed = 1;
        w.firepower = int16_t(fp);
        w.range = int16_t(range);
        w.rof = 2;
        w.breakdown = 12;
        return w;
    }
    // Loads the firers' hex into the selection and chooses everything in it.
    void choose_all()
    {
        Select_Hex(game, FX, FY);
        for (int slot = 0; slot < SELECTED_UNITS; ++slot) doc.selUnitChosen[slot] = doc.selUnits[slot] != NONE;
        for (int slot = 0; slot < SUPPORT_WEAPON_RECORDS; ++slot)
            doc.selSupportWeaponChosen[slot] = doc.selSupportWeapons[slot] != NONE;
    }
    int firepower(FirepowerSegment kind, int d) { return Group_Firepower(doc, kind, d).total; }
};

TEST_F(Selection, FireSegmentFirepowerByRange)
{
    UnitRecord& s = squad(6, 4);
    mg(s, 2, 8);
    choose_all();
    EXPECT_EQ(firepower(FirepowerSegment::Fire, 1), 16);  // point blank: doubled
    EXPECT_EQ(firepower(FirepowerSegment::Fire, 4), 8);
    EXPECT_EQ(firepower(FirepowerSegment::Fire, 6), 3 + 2);  // the squad halved, the gun in full
    GroupFirepower far = Group_Firepower(doc, FirepowerSegment::Fire, 9);
    ASSERT_NE(far.refusal, nullptr);
    EXPECT_STREQ(far.refusal, "Target Outside of Maximum Range");
}

TEST_F(Selection, PinnedSquadHalvesItsOwnFirepowerOnly)
{
    UnitRecord& s = squad(7, 4, true);
    mg(s, 4, 8);
    choose_all();
    GroupFirepower fp = Group_Firepower(doc, FirepowerSegment::Fire, 3);
    EXPECT_EQ(fp.inherent, 3);
    EXPECT_EQ(fp.weapons, 4);
}

TEST_F(Selection, DefensiveFireEachOnItsOwnRange)
{
    UnitRecord& s = squad(4, 4);
    choose_all();
    EXPECT_EQ(firepower(FirepowerSegment::DefensiveFire, 6), 2);
    s.pinned = 1;
    EXPECT_EQ(firepower(FirepowerSegment::DefensiveFire, 6), 1);
    s.pinned = 0;
    s.firstFire = 1;
    EXPECT_EQ(firepower(FirepowerSegment::DefensiveFire, 1), 4);  // once, not doubled
    s.firstFire = 0;
    EXPECT_STREQ(Group_Firepower(doc, FirepowerSegment::DefensiveFire, 9).refusal, "Target Outside of Maximum Range");
}

TEST_F(Selection, AdvancingFireHalvesAndAssaultFireRoundsUp)
{
    struct Case {
        int fp1, fp2, d;
        int expected;
    };
    // Two assault-fire squads of 5 at 3 hexes: 3.5 -> 4, then 7.5 -> 8; of 4: 3 -> 4, then 7 -> 8;
    // one of 6 at 6 hexes: 1.5 + 1 -> 3.
    for (const Case& c : {Case{5, 5, 3, 8}, Case{4, 4, 3, 8}, Case{6, 0, 6, 3}}) {
        Selection* f = this;
        for (int slot = 0; slot < HEX_UNIT_SLOTS; ++slot) f->doc.hex(FX, FY).units[slot] = NONE;
        test::BoardBuilder fresh{doc};
        (void)fresh;
        for (int fp : {c.fp1, c.fp2}) {
            if (!fp) continue;
            UnitRecord& u = squad(fp, 4);
            u.assaultFire = 1;
        }
        choose_all();
        EXPECT_EQ(firepower(FirepowerSegment::AdvancingFire, c.d), c.expected);
    }
    EXPECT_EQ(Round_Up_To_Whole(3.25f), 4.0f);
    EXPECT_EQ(Round_Up_To_Whole(3.0f), 4.0f);
    EXPECT_EQ(Round_Up_To_Whole(100.0f), 0.0f);
}

TEST_F(Selection, AdvancingFirePlainSquad)
{
    UnitRecord& s = squad(4, 4);
    choose_all();
    EXPECT_EQ(firepower(FirepowerSegment::AdvancingFire, 3), 2);
    EXPECT_EQ(firepower(FirepowerSegment::AdvancingFire, 6), 1);
    EXPECT_EQ(firepower(FirepowerSegment::AdvancingFire, 1), 4);
    s.pinned = 1;
    EXPECT_EQ(firepower(FirepowerSegment::AdvancingFire, 3), 1);
}

TEST_F(Selection, FlameThrowerChecks)
{
    UnitRecord& carrier = squad(4, 4);
    SupportWeaponRecord& flame = b.carried_weapon(carrier, SW_GE_FLAME_THROWER);
    flame.possessed = 1;
    carrier.fired = 1;  // a squad's own fire does not matter
    Select_Hex(game, FX, FY);
    doc.selSupportWeaponChosen[0] = 1;
    EXPECT_EQ(Can_Flame_Thrower_Fire(game), 1);
    doc.selUnitChosen[0] = 1;
    EXPECT_EQ(Can_Flame_Thrower_Fire(game), 0);
    EXPECT_EQ(view.messages.back(),
              "FLAME THROWER SUPPORT WEAPON fires alone, no Squad or another SUPPORT WEAPON can be selected");
    doc.selUnitChosen[0] = 0;
    flame.firedFirstFire = 1;
    EXPECT_EQ(Can_Flame_Thrower_Defensive_Fire(game), 0);
    EXPECT_EQ(view.messages.back(), "FLAME THROWER already Defensive Fired");
    flame.malfunctioned = 1;
    size_t shown = view.messages.size();
    EXPECT_EQ(Can_Flame_Thrower_Fire(game), 2);  // a lone broken flame thrower is no flame thrower
    EXPECT_EQ(view.messages.size(), shown);
}

TEST_F(Selection, LoneRifle)
{
    UnitRecord& carrier = squad(4, 4);
    SupportWeaponRecord& rifle = b.carried_weapon(carrier, SW_GE_AT_RIFLE);
    rifle.possessed = 1;
    UnitRecord& leader = b.unit(FX, FY, NAT_GERMAN, UNIT_LEADER);
    Select_Hex(game, FX, FY);
    doc.selSupportWeaponChosen[0] = 1;
    EXPECT_EQ(Is_Lone_ATR_Selection(game), 1);
    doc.selUnitChosen[1] = 1;  // with a LEADER carrying nothing
    EXPECT_EQ(Is_Lone_ATR_Selection(game), 1);
    carrier.pinned = 1;
    EXPECT_EQ(Is_Lone_ATR_Defensive_Selection(game), 0);
    EXPECT_EQ(Is_Lone_ATR_Selection(game), 1);
    doc.selUnitChosen[0] = 1;  // the rifle's own carrier
    EXPECT_EQ(Is_Lone_ATR_Selection(game), 0);
    (void)leader;
}

TEST_F(Selection, FireReportListsFromTheLastSlot)
{
    UnitRecord& first = squad(4, 4);
    UnitRecord& second = squad(4, 4);
    mg(first, 2, 8);
    Select_Hex(game, FX, FY);
    doc.selUnitChosen[1] = 1;           // the second squad fires
    doc.selSupportWeaponChosen[0] = 1;  // and the first squad's machine gun, without it
    Log_Fire_Report(game, FX, FY, 12, 22, 0, NONE);
    std::vector<std::string> lines;
    for (const test::LoggedLine& l : view.log) {
        lines.push_back(l.text);
        EXPECT_FALSE(l.coloured);
    }
    std::vector<std::string> expected = {
        "==================================================== FIRE ==================================================",
        "",
        "Source HEX: [ 10, 20 ]   >>> FIRE VS >>>   Target HEX: [ 12, 22 ]",
        "",
        "[GE] SQUAD: 1st Line ID#: 1 ",
        "[GE] SW: MEDIUM MG ID#: 0",
        "",
    };
    EXPECT_EQ(lines, expected);
    (void)second;
}

TEST(ResidualFire, ColumnShiftsAndMarkers)
{
    EXPECT_EQ(Shift_IFT_Column_Left(35, 1), 29);
    EXPECT_EQ(Shift_IFT_Column_Left(30, 2), 19);
    EXPECT_EQ(Shift_IFT_Column_Left(2, 1), 0);
    EXPECT_EQ(Shift_IFT_Column_Left(0, 1), -1);
    EXPECT_EQ(Shift_IFT_Column_Left(4, 2), 0);
    EXPECT_EQ(Shift_IFT_Column_Left(9, 0), 9);

    test::GameFixture f;
    Place_Residual_Fire(f.game, 3, 3, 7);
    EXPECT_EQ(f.doc.hex(3, 3).residualFire, RESIDUAL_FP_8);
    Place_Residual_Fire(f.game, 3, 3, 5);  // a weaker residual does not replace it
    EXPECT_EQ(f.doc.hex(3, 3).residualFire, RESIDUAL_FP_8);
    Place_Residual_Fire(f.game, 3, 3, 15);  // 16 firepower: the strongest marker, not none
    EXPECT_EQ(f.doc.hex(3, 3).residualFire, RESIDUAL_FP_12);
    Place_Residual_Fire(f.game, 4, 4, 4);
    EXPECT_EQ(f.doc.hex(4, 4).residualFire, RESIDUAL_FP_4);
}

TEST(ResidualFire, AttackOnTheMoversInOpenGround)
{
    test::GameFixture f;
    test::BoardBuilder b{f.doc};
    b.hex(5, 6);
    f.doc.hex(5, 6).feature = NONE;
    f.doc.hex(5, 6).smoke = NONE;
    f.doc.hex(5, 6).residualFire = RESIDUAL_FP_12;
    UnitRecord& mover = b.unit(5, 6, NAT_GERMAN);
    mover.moved = 1;
    mover.morale = mover.rallyMorale = 7;
    UnitRecord& stayer = b.unit(5, 6, NAT_GERMAN);
    stayer.morale = stayer.rallyMorale = 7;
    // DR 2 - 2 (moving in the open, not assault moving) = 0 on column 11 (12 firepower).
    f.dice.set_state(test::Find_Dice_State([](Dice& d) { return Draw_DR(d) == 2; }));
    Residual_FP_Attack(f.game, 5, 5, 5, 6);
    IftResult expected = f.doc.fireTable.at(0, 11);
    EXPECT_TRUE(expected >= IFT_1KIA);  // the strongest row of that column kills
    EXPECT_EQ(mover.eliminated, 1);
    EXPECT_EQ(stayer.eliminated, 0);
    EXPECT_EQ(f.game.ui.fireTarget, (HexPair{5, 6}));
}

struct Records : Selection {};

TEST_F(Records, EachFirerOncePerMovementFactor)
{
    UnitRecord& firer = squad(4, 4);
    b.hex(FX + 1, FY);
    UnitRecord& target = b.unit(FX + 1, FY, NAT_RUSSIAN);
    target.moved = 1;
    target.moveFireFactor = 1.0f;
    choose_all();
    EXPECT_EQ(Check_Fire_Count(game, FX + 1, FY, 0, 0), 1);
    Record_Fire(game, FX + 1, FY, 0, 0);
    EXPECT_EQ(Check_Fire_Count(game, FX + 1, FY, 0, 0), 0);
    EXPECT_EQ(view.messages.back(), "[GE] SQUAD: 1st Line ID#: 0   can in the current terrain HEX only Defensive fire 1 times");
    target.moveFireFactor = 2.0f;
    EXPECT_EQ(Check_Fire_Count(game, FX + 1, FY, 0, 0), 1);
    Clear_Fire_Records(game);
    target.moveFireFactor = 1.0f;
    EXPECT_EQ(Check_Fire_Count(game, FX + 1, FY, 0, 0), 1);
    (void)firer;
}

TEST_F(Records, AFullTableRefusesTheShot)
{
    squad(4, 4);
    b.hex(FX + 1, FY);
    UnitRecord& target = b.unit(FX + 1, FY, NAT_RUSSIAN);
    target.moved = 1;
    target.moveFireFactor = 1.0f;
    choose_all();
    for (FireRecord& r : doc.fireRecords) {
        r.firer = 400;  // every entry taken by shots of others
        r.target = 401;
    }
    EXPECT_EQ(Check_Fire_Count(game, FX + 1, FY, 0, 0), 0);
    EXPECT_EQ(view.messages.back(), FIRE_RECORDS_FULL_MESSAGE);
}

// A whole attack of the Fire segment across open ground.
struct FireCommand : testing::Test, test::LosFixture {
    test::BoardBuilder b{doc};
    FireCommand()
    {
        doc.scenario.sideA = NAT_GERMAN;
        doc.scenario.sideB = NAT_RUSSIAN;
        doc.scenario.fogOfWar = FOW_OFF;
        doc.scenario.contentsHidden = 0;
        doc.controllerA = doc.controllerB = CTRL_HUMAN;
        doc.phasingSide = NAT_GERMAN;
        doc.otherSide = NAT_RUSSIAN;
        doc.segment = SEG_FIRE_1;
        paint();
    }
    UnitRecord& placed(int x, int y, Nationality side, int fp, int range)
    {
        UnitRecord& u = b.unit(x, y, side);
        doc.hex(x, y).control = side;
        u.firepower = uint16_t(fp);
        u.normalRange = uint16_t(range);
        u.morale = u.rallyMorale = 7;
        u.leadershipDrm = NONE;
        u.experience = EXP_AVERAGE;
        return u;
    }
    void choose_all_at(int x, int y)
    {
        Select_Hex(game, x, y);
        for (int slot = 0; slot < SELECTED_UNITS; ++slot) doc.selUnitChosen[slot] = doc.selUnits[slot] != NONE;
        doc.areaDisplay = 1;
    }
};

TEST_F(FireCommand, SquadFiresAndIsMarked)
{
    UnitRecord& firer = placed(10, 20, NAT_GERMAN, 4, 6);
    UnitRecord& target = placed(10, 23, NAT_RUSSIAN, 4, 4);
    choose_all_at(10, 20);
    // Column of 4 firepower; a DR of 3 without doubles (1 + 2) reads a 2MC; the squad then rolls 8.
    dice.set_state(test::Find_Dice_State(
        [](Dice& d) { return d.Roll_Die(6) == 1 && d.Roll_Die(6) == 2 && Draw_DR(d) == 8; }));
    EXPECT_TRUE(Is_Hex_Visible(doc, 10, 23));
    EXPECT_TRUE(Check_LOS(game, 1, 10, 20, 10, 23));
    EXPECT_EQ(doc.selUnits[0], firer.id);
    EXPECT_TRUE(doc.hex(10, 20).onMap);
    Infantry_Fire(game, 10, 20, 10, 23);
    ASSERT_GE(view.log.size(), 5u);
    EXPECT_EQ(view.log[0].text,
              "==================================================== FIRE ==================================================");
    EXPECT_EQ(view.log[2].text, "Source HEX: [ 10, 20 ]   >>> FIRE VS >>>   Target HEX: [ 10, 23 ]");
    EXPECT_EQ(view.log[4].text, "[GE] SQUAD: 1st Line ID#: 0 ");
    EXPECT_EQ(firer.fired, 1);
    EXPECT_EQ(firer.firedInFireSegment, 1);
    EXPECT_EQ(doc.areaDisplay, 0);
    EXPECT_EQ(game.ui.fireSource, (HexPair{10, 20}));
    EXPECT_EQ(doc.fireTable.at(3, 3), IFT_2MC);
    EXPECT_EQ(target.broken, 1);
    EXPECT_EQ(view.log.back(), (test::LoggedLine{"[RU] SQUAD: 1st Line ID#: 1 is Broken", true, LOG_RED}));
}

TEST_F(FireCommand, RefusalsComeInTheirOrder)
{
    UnitRecord& firer = placed(10, 20, NAT_GERMAN, 4, 4);
    placed(10, 29, NAT_RUSSIAN, 4, 4);
    choose_all_at(10, 20);
    Infantry_Fire(game, 10, 20, 10, 29);
    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_EQ(view.messages[0], "Target Outside of Maximum Range");
    EXPECT_EQ(view.log[0].text,
              "==================================================== FIRE ==================================================");
    EXPECT_EQ(firer.fired, 0);
    EXPECT_EQ(doc.areaDisplay, 1);  // a refused attack leaves the selection as it was

    // A LEADER alone: refused before the report.
    view.log.clear();
    view.messages.clear();
    for (int slot = 0; slot < SELECTED_UNITS; ++slot) doc.selUnitChosen[slot] = 0;
    UnitRecord& leader = b.unit(10, 20, NAT_GERMAN, UNIT_LEADER);
    Select_Hex(game, 10, 20);
    doc.selUnitChosen[1] = 1;
    doc.areaDisplay = 1;
    Infantry_Fire(game, 10, 20, 10, 29);
    EXPECT_EQ(view.messages, std::vector<std::string>{"A LEADER by himself cannot Fire"});
    EXPECT_TRUE(view.log.empty());
    (void)leader;

    // Without the action flag nothing happens at all.
    view.messages.clear();
    choose_all_at(10, 20);
    doc.areaDisplay = 0;
    placed(10, 23, NAT_RUSSIAN, 4, 4);
    Infantry_Fire(game, 10, 20, 10, 23);
    EXPECT_TRUE(view.messages.empty());
    EXPECT_TRUE(view.log.empty());
}

TEST_F(FireCommand, DoublesWithoutALeaderCower)
{
    UnitRecord& firer = placed(10, 20, NAT_GERMAN, 4, 6);
    placed(10, 23, NAT_RUSSIAN, 4, 4);
    choose_all_at(10, 20);
    // Doubles 3-3 move the 4-firepower column one step left; the squad's own DR then follows.
    dice.set_state(test::Find_Dice_State([](Dice& d) { return d.Roll_Die(6) == 3 && d.Roll_Die(6) == 3; }));
    Infantry_Fire(game, 10, 20, 10, 23);
    bool cowered = false;
    for (size_t i = 0; i + 1 < view.log.size(); ++i)
        if (view.log[i].text == "Cowering in Effect" && view.log[i + 1].text == "") cowered = true;
    EXPECT_TRUE(cowered);
    EXPECT_EQ(firer.fired, 1);
}

TEST_F(FireCommand, DefensiveFireFirstFireMarkAllowsOnlyTheAdjacentHex)
{
    doc.segment = SEG_DEFENSIVE_FIRE_1;
    doc.phasingSide = NAT_GERMAN;  // the side that fires in this test
    UnitRecord& firer = placed(10, 20, NAT_GERMAN, 4, 6);
    firer.firstFire = 1;
    placed(10, 22, NAT_RUSSIAN, 4, 4);
    choose_all_at(10, 20);
    Infantry_Defensive_Fire(game, 10, 20, 10, 22);
    EXPECT_EQ(view.messages, std::vector<std::string>{"UNITs marked with Defensive First Fire can only fire to an adjacent HEX"});
    EXPECT_TRUE(view.log.empty());

    // Adjacent: it fires once more and ends with Final Fire.
    view.messages.clear();
    placed(10, 21, NAT_RUSSIAN, 4, 4);
    choose_all_at(10, 20);
    dice.set_state(test::Find_Dice_State([](Dice& d) { return d.Roll_Die(6) == 5 && d.Roll_Die(6) == 6; }));
    Infantry_Defensive_Fire(game, 10, 20, 10, 21);
    EXPECT_TRUE(view.messages.empty());
    EXPECT_EQ(firer.finalFire, 1);
    EXPECT_EQ(firer.fired, 0);
}

TEST_F(FireCommand, AdvancingFireRifleBeyondTwelveIsRefusedBeforeTheReport)
{
    doc.segment = SEG_ADVANCING_FIRE_1;
    UnitRecord& carrier = placed(10, 20, NAT_GERMAN, 4, 6);
    SupportWeaponRecord& rifle = b.carried_weapon(carrier, SW_GE_AT_RIFLE);
    rifle.possessed = 1;
    rifle.firedFire = 1;  // fired or not, the rifle may not reach
    rifle.range = 12;
    placed(10, 33, NAT_RUSSIAN, 4, 4);
    choose_all_at(10, 20);
    doc.selSupportWeaponChosen[0] = 1;
    Infantry_Advancing_Fire(game, 10, 20, 10, 33);
    EXPECT_EQ(view.messages, std::vector<std::string>{"ATR cannot fire beyond 12 Hexes"});
    EXPECT_TRUE(view.log.empty());
}

// A lone anti-tank rifle handed the shot at a vehicle: the fire command writes its fire report,
// then the rifle's shot opens with its own. A human's shot clears the log before each, so the log
// shows one report; while the computer plays the phasing side neither clears it, and the report
// stands twice, the command's and the rifle's.
TEST_F(FireCommand, TheRiflesShotAtAVehicleRepeatsTheReportOnlyForTheComputer)
{
    const std::string banner =
        "==================================================== FIRE ==================================================";
    UnitRecord& carrier = placed(10, 20, NAT_GERMAN, 4, 6);
    SupportWeaponRecord& rifle = b.carried_weapon(carrier, SW_GE_AT_RIFLE);
    rifle.possessed = 1;
    rifle.range = 12;
    rifle.breakdown = 2;   // no malfunction on the dice below
    AfvRecord& tank = b.vehicle(10, 25, NAT_RUSSIAN);
    doc.hex(10, 25).control = NAT_RUSSIAN;
    tank.nameIndex = 69 + 9;
    for (const bool computer : {false, true}) {
        view.log.clear();
        view.calls.clear();
        doc.controllerA = computer ? CTRL_COMPUTER : CTRL_HUMAN;
        carrier.aiOrder = computer ? 3503 : uint16_t(NONE);   // the computer's order: the rifle at the vehicle
        rifle.firedFire = 0;
        Select_Hex(game, 10, 20);
        doc.selSupportWeaponChosen[0] = 1;
        doc.areaDisplay = 1;
        dice.set_state(test::Find_Dice_State([](Dice& d) { return d.Roll_Die(6) == 6 && d.Roll_Die(6) == 5; }));
        Infantry_Fire(game, 10, 20, 10, 25);
        ASSERT_TRUE(view.messages.empty()) << view.messages.front();
        EXPECT_EQ(std::count_if(view.log.begin(), view.log.end(), [&](const auto& l) { return l.text == banner; }),
                  computer ? 2 : 1)
            << testing::PrintToString(view.log_lines());
        EXPECT_EQ(std::count(view.calls.begin(), view.calls.end(), std::string("Log_Clear")), computer ? 0 : 2);
        EXPECT_EQ(rifle.firedFire, 1) << "the rifle fired";
    }
}

// A choice the fire checks refused (here a broken unit among the firers) leaves the action flag
// off; the right click that follows fires nothing and writes no fire report, in every segment.
TEST_F(FireCommand, ARefusedChoiceNeitherFiresNorReportsInAnySegment)
{
    struct Case {
        const char* what;
        Segment segment;
        Nationality phasing;
        void (*fire)(Game&, int, int, int, int);
    };
    const Case cases[] = {
        {"Fire", SEG_FIRE_1, NAT_GERMAN, Infantry_Fire},
        {"Defensive Fire", SEG_DEFENSIVE_FIRE_1, NAT_GERMAN, Infantry_Defensive_Fire},
        {"Advancing Fire", SEG_ADVANCING_FIRE_1, NAT_GERMAN, Infantry_Advancing_Fire},
        {"Defensive First Fire", SEG_MOVEMENT_1, NAT_RUSSIAN, Infantry_First_Fire},
    };
    UnitRecord& firer = placed(10, 20, NAT_GERMAN, 4, 6);
    UnitRecord& broken = placed(10, 20, NAT_GERMAN, 4, 6);
    broken.broken = 1;
    UnitRecord& mover = placed(10, 23, NAT_RUSSIAN, 4, 4);
    mover.moved = 1;
    mover.moveFireFactor = 1.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        doc.segment = c.segment;
        doc.phasingSide = c.phasing;
        doc.otherSide = c.phasing == NAT_GERMAN ? NAT_RUSSIAN : NAT_GERMAN;
        choose_all_at(10, 20);
        doc.areaDisplay = 0;  // what "Broken UNITs cannot fire" leaves
        view.log.clear();
        view.messages.clear();
        dice.set_state(4242);
        c.fire(game, 10, 20, 10, 23);
        EXPECT_TRUE(view.log.empty());
        EXPECT_EQ(view.messages, std::vector<std::string>{});
        EXPECT_EQ(dice.state(), 4242) << "no die rolled";
        EXPECT_EQ(firer.fired + firer.firstFire + firer.finalFire + broken.fired + broken.firstFire, 0);
    }
}

// Defensive First Fire at a Russian squad that has just moved into open ground.
struct FirstFire : FireCommand {
    UnitRecord* firer = nullptr;
    UnitRecord* mover = nullptr;
    FirstFire()
    {
        doc.segment = SEG_MOVEMENT_1;
        doc.phasingSide = NAT_RUSSIAN;  // the moving side
        doc.otherSide = NAT_GERMAN;
        firer = &placed(10, 20, NAT_GERMAN, 6, 6);
        mover = &placed(10, 24, NAT_RUSSIAN, 4, 4);
        mover->moved = 1;
        mover->moveFireFactor = 1.0f;
        doc.hex(10, 24).feature = NONE;
        doc.hex(10, 24).smoke = NONE;
        doc.hex(10, 24).residualFire = NONE;
        choose_all_at(10, 20);
    }
};

TEST_F(FirstFire, FiresOnceRecordsTheShotAndLeavesResidualFire)
{
    // 6 firepower at 4 hexes; a DR of 9 (4 + 5) - 2 in the open reads row 7.
    dice.set_state(test::Find_Dice_State([](Dice& d) { return d.Roll_Die(6) == 4 && d.Roll_Die(6) == 5; }));
    Infantry_First_Fire(game, 10, 20, 10, 24);
    EXPECT_TRUE(view.messages.empty());
    EXPECT_EQ(firer->firstFire, 1);
    EXPECT_EQ(firer->fired, 0);
    EXPECT_EQ(doc.fireRecords[0].firer, int16_t(firer->id));
    EXPECT_EQ(doc.fireRecords[0].target, int16_t(mover->id));
    EXPECT_EQ(doc.fireTable.at(7, FP_To_IFT_Column(6)), IFT_NMC);
    EXPECT_EQ(doc.hex(10, 24).residualFire, RESIDUAL_FP_2);  // 6 / 2 = 3 firepower: the 2 marker
    // The same firer may not fire again at the squad in this hex.
    choose_all_at(10, 20);
    Infantry_First_Fire(game, 10, 20, 10, 24);
    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_EQ(view.messages[0], "[GE] SQUAD: 1st Line ID#: 0   can in the current terrain HEX only Defensive fire 1 times");
}

TEST_F(FirstFire, SubsequentFireHalvesAndOnlyMoversAreTargets)
{
    mover->moved = 0;
    Infantry_First_Fire(game, 10, 20, 10, 24);
    EXPECT_EQ(view.messages, std::vector<std::string>{"There are no Moved Personnel Units/AFV in the current targeted HEX"});
    EXPECT_TRUE(view.log.empty());
}

// The exposed crew of a moved vehicle standing alone is attacked as an attack of its own, with
// the vehicle's limit of shots: the firer that has used it is refused with the count, after the
// fire report of the attack that handed it over and before any die is rolled.
TEST_F(FirstFire, TheCrewOfALoneVehicleCountsAgainstTheVehiclesLimit)
{
    mover->moved = 0;
    AfvRecord& tank = b.vehicle(10, 23, NAT_RUSSIAN);
    doc.hex(10, 23).control = NAT_RUSSIAN;
    tank.movedThisSegment = 1;
    tank.crewExposed = 1;
    tank.mpLastCost = 1.0f;
    paint();
    choose_all_at(10, 20);
    dice.set_state(test::Find_Dice_State([](Dice& d) { return d.Roll_Die(6) == 4 && d.Roll_Die(6) == 5; }));
    Infantry_First_Fire(game, 10, 20, 10, 23);
    EXPECT_TRUE(view.messages.empty());
    ASSERT_FALSE(view.log.empty());
    EXPECT_EQ(view.log[0].text,
              "==================================================== FIRE ==================================================");
    EXPECT_EQ(view.log[2].text, "Source HEX: [ 10, 20 ]   >>> FIRE VS >>>   Target HEX: [ 10, 23 ]");
    EXPECT_EQ(doc.fireRecords[0].firer, int16_t(firer->id));
    EXPECT_EQ(doc.fireRecords[0].target, int16_t(tank.id));
    EXPECT_EQ(doc.fireRecords[0].targetIsAfv, 1);
    EXPECT_EQ(doc.fireRecords[1].firer, NONE);
    EXPECT_EQ(firer->firstFire, 1);

    // The second shot of the same squad: refused with the vehicle's count.
    firer->firstFire = 0;   // whatever its marks, the count decides
    tank.crewExposed = 1;   // still exposed, whatever the first attack did to the crew
    choose_all_at(10, 20);
    view.log.clear();
    const uint16_t before = dice.state();
    Infantry_First_Fire(game, 10, 20, 10, 23);
    EXPECT_EQ(view.messages,
              std::vector<std::string>{Format_Text("[GE] SQUAD: 1st Line ID#: 0   already fired 1 times at   %s ID#: %d   UNIT",
                                                   Afv_Name(tank.nameIndex), int(tank.id))});
    EXPECT_EQ(dice.state(), before) << "no die rolled";
    ASSERT_FALSE(view.log.empty());
    EXPECT_EQ(view.log[0].text,
              "==================================================== FIRE ==================================================");
    EXPECT_EQ(doc.fireRecords[1].firer, NONE) << "nothing recorded";
    EXPECT_EQ(doc.areaDisplay, 1);
}

// A cowering attack marks every chosen firer with all three fire marks: a leader who only
// directs gets them with his directing mark, a leader firing his own weapon with his busy mark.
TEST_F(FirstFire, ACoweringAttackGivesADirectingLeaderAllThreeMarks)
{
    UnitRecord& leader = placed(10, 20, NAT_GERMAN, 0, 0);
    leader.unitClass = UNIT_LEADER;
    leader.unitType = 16;
    choose_all_at(10, 20);
    ASSERT_EQ(doc.actingLeader, NONE);
    dice.set_state(test::Find_Dice_State([](Dice& d) { return d.Roll_Die(6) == 3 && d.Roll_Die(6) == 3; }));
    Infantry_First_Fire(game, 10, 20, 10, 24);
    bool cowered = false;
    for (const test::LoggedLine& line : view.log) cowered = cowered || line.text == "Cowering in Effect";
    ASSERT_TRUE(cowered);
    EXPECT_EQ(leader.firstFire, 1);
    EXPECT_EQ(leader.finalFireMark, 1);
    EXPECT_EQ(leader.finalFire, 1);
    EXPECT_EQ(leader.directingFire, 1);
    EXPECT_EQ(leader.leaderBusy, 0);
    EXPECT_EQ(firer->firstFire + firer->finalFireMark + firer->finalFire, 3);
}

} // namespace
} // namespace gh
