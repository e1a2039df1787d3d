#include <gtest/gtest.h>

#include <algorithm>

#include "board/covered_arcs.h"
#include "board/terrain_effect.h"
#include "rules/fire/vehicles/main_armament.h"
#include "rules/fire/vehicles/vehicle_machine_guns.h"
#include "support/board_builder.h"
#include "support/dice_script.h"
#include "support/los_fixture.h"

namespace gh {
namespace {

// A German PzKpfw IVH at (10, 10) with its three machine guns, three hexes west of a Russian
// squad at (13, 10); two human players, the Fire segment.
struct MgDuel : test::LosFixture {
    test::BoardBuilder b{doc};
    AfvRecord* v = nullptr;
    UnitRecord* squad = nullptr;
    int tx = 13, ty = 10;

    explicit MgDuel(int16_t type = 5019, bool withSquad = true)
    {
        open_map();
        paint();
        doc.scenario.sideA = NAT_GERMAN;
        doc.scenario.sideB = NAT_RUSSIAN;
        doc.scenario.fogOfWar = FOW_OFF;
        doc.scenario.contentsHidden = 0;
        doc.controllerA = doc.controllerB = CTRL_HUMAN;
        doc.phasingSide = NAT_GERMAN;
        doc.otherSide = NAT_RUSSIAN;
        doc.segment = SEG_FIRE_1;
        v = &b.vehicle(10, 10, NAT_GERMAN);
        v->typeCode = type;
        v->nameIndex = type - 5000;
        v->hullFacing = 10;
        v->turretFacing = 0;
        v->maRof = 3;
        v->acquiredX = v->acquiredY = NONE;
        for (AfvMgRecord* m : {&v->bowMg, &v->coaxMg, &v->aaMg}) {
            m->firepower = 4;
            m->normalRange = 4;
            m->breakdownNumber = 12;
        }
        for (int k = 0; k < 6 && !Hull_Arc_Contains(doc, v->id, tx, ty); ++k) v->hullFacing = int16_t(10 + k);
        for (int k = 0; k < 6 && !Turret_Arc_Contains(doc, v->id, tx, ty); ++k) v->turretFacing = int16_t(k);
        doc.hex(10, 10).control = NAT_GERMAN;
        if (withSquad) squad = &b.unit(tx, ty, NAT_RUSSIAN);
        doc.hex(tx, ty).control = NAT_RUSSIAN;
    }
    AfvRecord& enemy_vehicle(bool exposed)
    {
        AfvRecord& t = b.vehicle(tx, ty, NAT_RUSSIAN);
        t.typeCode = 6009;
        t.nameIndex = 69 + 9;
        t.crewExposed = exposed ? 1 : 0;
        t.stopped = 1;
        return t;
    }
    void select()
    {
        doc.selAfv = uint16_t(v->id);
        doc.selAfvChosen = 1;
        doc.areaDisplay = 1;
        game.ui.selectedHex = {10, 10};
    }
    void fire(int weapon, std::initializer_list<test::Roll> rolls, VehicleSegment segment = VehicleSegment::FIRE)
    {
        select();
        dice.set_state(test::State_For_Rolls(rolls));
        AFV_MG_Shot(game, segment, weapon, 10, 10, tx, ty);
    }
    bool logged(const std::string& line) const
    {
        return std::any_of(view.log.begin(), view.log.end(), [&](const auto& l) { return l.text == line; });
    }
    const test::LoggedLine* line(const std::string& text) const
    {
        for (const auto& l : view.log)
            if (l.text == text) return &l;
        return nullptr;
    }
};

TEST(VehicleMachineGuns, AHexWithOnlyAButtonedUpVehicleIsRefusedBeforeTheWeaponChecks)
{
    MgDuel f(5019, false);
    f.enemy_vehicle(false);
    f.v->aaMg.firepower = NONE;   // the weapon check would refuse too, but comes later
    f.fire(AFV_WEAPON_AAMG, {{6, 3}, {6, 3}});
    ASSERT_EQ(f.view.messages.size(), 1u);
    EXPECT_EQ(f.view.messages[0],
              "The Target HEX only has Buttoned Up AFV, therefore it cannot be targeted with an AFV MACHINE GUN");
    EXPECT_EQ(f.v->firedThisTurn, 0);
}

TEST(VehicleMachineGuns, WeaponRefusalsChangeNothing)
{
    struct Case { int weapon; void (*shape)(MgDuel&); const char* message; };
    const Case cases[] = {
        {AFV_WEAPON_BOW, [](MgDuel& f) { f.v->bowMg.firepower = NONE; }, "This AFV does not have Bow MACHINE GUN."},
        {AFV_WEAPON_COAX, [](MgDuel& f) { f.v->coaxMg.disabled = 1; }, "The Coax MACHINE GUN is disabled."},
        {AFV_WEAPON_AAMG, [](MgDuel& f) { f.v->crewExposed = 1; f.v->aaMg.malfunctioned = 1; },
         "The AAMG   Malfunctioned."},
        {AFV_WEAPON_COAX, [](MgDuel& f) { f.v->coaxMg.fired = 1; }, "This AFV's Coax MACHINE GUN already Fired."},
        {AFV_WEAPON_AAMG, [](MgDuel&) {}, "AAMG can only be used if CREW is Exposed."},
        {AFV_WEAPON_BOW, [](MgDuel& f) { f.v->inMotion = 1; f.v->bowMg.firepower = 1; },
         "The AFV is in Motion, Bow MACHINE GUN is 1FP therefore cannot fire"},
        {AFV_WEAPON_BOW, [](MgDuel& f) { f.v->bowMg.normalRange = 1; },
         "This Bow MACHINE GUN can fire at maximum distance of 2 Hexes"},
    };
    for (const Case& c : cases) {
        MgDuel f;
        c.shape(f);
        f.fire(c.weapon, {{6, 3}, {6, 3}});
        ASSERT_EQ(f.view.messages.size(), 1u) << c.message;
        EXPECT_EQ(f.view.messages[0], c.message);
        EXPECT_EQ(f.v->firedThisTurn, 0) << c.message;
        EXPECT_TRUE(f.view.log.empty()) << c.message;
    }
}

TEST(VehicleMachineGuns, ACoaxialShotAtAnotherHexEndsTheAcquisitionEvenWhenRefusedForRange)
{
    MgDuel f;
    f.v->acquiredX = 4;
    f.v->acquiredY = 4;
    f.v->acquisitionDrm = -2;
    f.v->coaxMg.normalRange = 1;
    f.fire(AFV_WEAPON_COAX, {{6, 3}, {6, 3}});
    EXPECT_EQ(f.view.messages.back(), "This Coax MACHINE GUN can fire at maximum distance of 2 Hexes");
    EXPECT_EQ(f.v->acquiredX, int(NONE));
    EXPECT_EQ(f.v->acquisitionDrm, 0);
}

TEST(VehicleMachineGuns, OpenToppedAndSingleTypeCrewRules)
{
    MgDuel open(6033);   // an open-topped gun halftrack
    open.v->nameIndex = 69 + 33;
    open.fire(AFV_WEAPON_COAX, {{6, 3}, {6, 3}});
    EXPECT_EQ(open.view.messages.back(), "An OpenTopped AFV can only fire its Coax MACHINE GUN while CREW is Exposed.");

    MgDuel aa(5036);
    aa.v->crewExposed = 1;
    aa.fire(AFV_WEAPON_AAMG, {{6, 3}, {6, 3}});
    EXPECT_EQ(aa.view.messages.back(), "AAMG can only be used if CREW is Buttoned Up.");
}

TEST(VehicleMachineGuns, AShotAtPersonnelSetsTheFiredFlagAndMalfunctionsAtTheBreakdownNumber)
{
    MgDuel f;
    f.v->crewExposed = 1;
    f.v->aaMg.breakdownNumber = 11;
    f.fire(AFV_WEAPON_AAMG, {{6, 5}, {6, 6}});
    EXPECT_EQ(f.v->aaMg.fired, 1);
    EXPECT_EQ(f.v->aaMg.malfunctioned, 1);
    EXPECT_EQ(f.v->firedThisTurn, 1);
    EXPECT_EQ(f.doc.areaDisplay, 0);
    const test::LoggedLine* l = f.line("[GE] PzKpfw IVH ID#: 0 AAMG   Malfunctioned");
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->colour, (LogColour{255, 255, 0}));
    EXPECT_EQ(f.game.ui.fireTarget.x, 13);
}

TEST(VehicleMachineGuns, MgHalftrackCoaxialKeepsItsRateOnARedDieAtMostItsRate)
{
    for (auto [red, keeps] : {std::pair{3, true}, std::pair{4, false}}) {
        MgDuel f(5044);   // open-topped: its crew fires exposed
        f.v->crewExposed = 1;
        f.fire(AFV_WEAPON_COAX, {{6, red}, {6, 1}});
        EXPECT_EQ(f.v->coaxMg.fired, keeps ? 0 : 1) << red;
        const char* text = keeps ? "[GE] SPW 250/sMG ID#: 0  Keeps its ROF" : "[GE] SPW 250/sMG ID#: 0  does not keep its ROF";
        const test::LoggedLine* l = f.line(text);
        ASSERT_NE(l, nullptr) << testing::PrintToString(f.view.log_lines()) << testing::PrintToString(f.view.messages);
        EXPECT_EQ(l->colour, keeps ? (LogColour{128, 255, 0}) : (LogColour{255, 0, 0}));
    }
}

TEST(VehicleMachineGuns, TwoHumansAreAskedAboutAnExposedCrewWhenInfantryShareTheHex)
{
    MgDuel f;
    AfvRecord& t = f.enemy_vehicle(true);
    f.fire(AFV_WEAPON_COAX, {{6, 3}, {6, 3}});   // No (the default answer): the squad is attacked
    EXPECT_EQ(f.view.questions, (std::vector<std::string>{"Target the AFV CE ?"}));
    EXPECT_EQ(t.crewExposed, 1);
    EXPECT_EQ(f.v->coaxMg.fired, 1);

    MgDuel alone(5019, false);
    AfvRecord& c = alone.enemy_vehicle(true);
    // The crew attack: an AA MG rolls the dice total less 2, so a 2 reads row 0; then the crew's
    // own morale roll.
    alone.v->crewExposed = 1;
    const IftResult row0 = alone.doc.fireTable.at(0, FP_To_IFT_Column(4));
    ASSERT_GE(row0.v, IFT_K1.v);
    alone.fire(AFV_WEAPON_AAMG, {{6, 1}, {6, 1}, {6, 3}, {6, 3}});
    EXPECT_TRUE(alone.view.questions.empty());
    EXPECT_EQ(c.stunnedSevere, 1);
    EXPECT_TRUE(alone.logged("[RU] T-34 M41 ID#: 1 is STUNNED"));
    EXPECT_EQ(alone.v->aaMg.fired, 1);
    EXPECT_EQ(alone.v->firedThisTurn, 1);
}

TEST(VehicleMachineGuns, SmokeOverAMovingSquadInTheOpenTakesAwayTheFirersHelp)
{
    // Defensive First Fire at a squad that moved (not assault moving): in clear ground the firer
    // takes -1 for a moving target and -1 for open ground. Smoke in the hex hides the movers:
    // neither counts then, and the smoke hinders. AA MG, firepower 4, dice 4 + 4: row 6 (NMC,
    // residual fire left) without smoke, row 11 (no effect, no residual fire) with it.
    for (const bool smoke : {false, true}) {
        MgDuel f;
        f.doc.segment = SEG_MOVEMENT_1;
        f.doc.phasingSide = NAT_RUSSIAN;
        f.doc.otherSide = NAT_GERMAN;
        f.v->crewExposed = 1;
        f.squad->moved = 1;
        f.squad->moveFireFactor = 1;
        if (smoke) f.doc.hex(f.tx, f.ty).smoke = SMOKE;
        f.fire(AFV_WEAPON_AAMG, {{6, 4}, {6, 4}}, VehicleSegment::FIRST_FIRE);
        ASSERT_EQ(f.v->aaMg.firstFired, 1) << testing::PrintToString(f.view.messages);
        EXPECT_EQ(f.doc.losHindrance + f.doc.losSmokeHindrance, smoke ? 3 : 0);
        EXPECT_EQ(f.doc.hex(f.tx, f.ty).residualFire != int16_t(NONE), !smoke) << smoke;
    }
}

// Defensive First Fire: the line of sight is tested, with its message, before the target hex
// must hold a piece of the moving side. With a visibility of 2 hexes, a hex 3 hexes out is beyond
// sight whether or not it holds a moving piece; a hex in sight with none ends without a word.
TEST(VehicleMachineGuns, FirstFireTellsTheLineOfSightBeforeLookingForAMovingPiece)
{
    struct Case { int visibility; bool movingPiece; std::vector<std::string> messages; };
    const Case cases[] = {
        {2, false, {"Beyond Scenario Visibility, 2 Hex(es)."}},
        {2, true, {"Beyond Scenario Visibility, 2 Hex(es)."}},
        {3, false, {}},
    };
    for (const Case& c : cases) {
        MgDuel f(5019, c.movingPiece);
        f.doc.segment = SEG_MOVEMENT_1;
        f.doc.phasingSide = NAT_RUSSIAN;
        f.doc.otherSide = NAT_GERMAN;
        f.doc.scenario.currentVisibility = int16_t(c.visibility);
        if (c.movingPiece) f.squad->moved = 1;
        f.v->crewExposed = 1;
        f.dice.set_state(1234);
        f.select();
        AFV_MG_Shot(f.game, VehicleSegment::FIRST_FIRE, AFV_WEAPON_AAMG, 10, 10, f.tx, f.ty);
        EXPECT_EQ(f.view.messages, c.messages) << c.visibility << c.movingPiece;
        EXPECT_TRUE(f.view.log.empty());
        EXPECT_EQ(f.dice.state(), 1234);
        EXPECT_EQ(f.v->aaMg.firstFired, 0);
    }
}

// A refused shot changes nothing, the computer's as the human's: no fired flag, and once what
// refused it has changed the gun fires in the same segment.
TEST(VehicleMachineGuns, AComputerGunWhoseShotIsRefusedMayFireAgain)
{
    for (const bool computer : {true, false}) {
        MgDuel f;
        if (computer) f.doc.controllerA = CTRL_COMPUTER;  // the German vehicle is the computer's
        f.v->bowMg.normalRange = 1;
        f.fire(AFV_WEAPON_BOW, {{6, 3}, {6, 3}});
        EXPECT_EQ(f.view.messages, std::vector<std::string>{"This Bow MACHINE GUN can fire at maximum distance of 2 Hexes"});
        EXPECT_EQ(f.v->bowMg.fired, 0) << computer;
        EXPECT_EQ(f.v->firedThisTurn, 0) << computer;
        EXPECT_EQ(f.dice.state(), test::State_For_Rolls({{6, 3}, {6, 3}})) << "no die rolled";
        f.v->bowMg.normalRange = 4;
        f.fire(AFV_WEAPON_BOW, {{6, 3}, {6, 3}});
        EXPECT_EQ(f.view.messages.size(), 1u) << computer;
        EXPECT_EQ(f.v->bowMg.fired, 1) << computer;
        EXPECT_EQ(f.v->firedThisTurn, 1) << computer;
    }
}

// The computer's shot planned at a crew that has buttoned up since: nothing happens, no die is
// rolled, and the gun may fire at the crew once it is exposed again.
TEST(VehicleMachineGuns, AComputerShotAtACrewThatButtonedUpLeavesTheGunReady)
{
    MgDuel f;
    f.doc.controllerA = CTRL_COMPUTER;
    AfvRecord& t = f.enemy_vehicle(false);  // beside the squad: the hex is not buttoned-up only
    f.v->coaxMgOrder[0] = ATTACK_COAX_MG_VS_AFV;
    f.fire(AFV_WEAPON_COAX, {{6, 1}, {6, 1}});
    EXPECT_TRUE(f.view.messages.empty());
    EXPECT_EQ(f.v->coaxMg.fired, 0);
    EXPECT_EQ(f.v->firedThisTurn, 0);
    EXPECT_EQ(f.dice.state(), test::State_For_Rolls({{6, 1}, {6, 1}})) << "no die rolled";
    t.crewExposed = 1;
    f.fire(AFV_WEAPON_COAX, {{6, 1}, {6, 1}, {6, 3}, {6, 3}});
    EXPECT_EQ(f.v->coaxMg.fired, 1);
    EXPECT_EQ(f.v->firedThisTurn, 1);
    EXPECT_EQ(t.stunnedSevere, 1);
}

} // namespace
} // namespace gh
