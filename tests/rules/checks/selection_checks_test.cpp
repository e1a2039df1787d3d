// The checks of a choice in the unit tree: each segment's refusals with their exact texts, the
// flags an accepted choice leaves for the right click, and the per-weapon checks' kind flags.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/afv_names.h"
#include "data/gun_names.h"
#include "data/unit_names.h"
#include "game/game.h"
#include "rules/checks/selection_checks.h"
#include "rules/selection/selection.h"
#include "state/document.h"
#include "support/board_builder.h"
#include "support/game_fixture.h"

namespace gh {
namespace {

using test::BoardBuilder;
using test::GameFixture;

// Every unit, gun and vehicle in these tests stands in this one hex; click and run reselect it
// before each check.
constexpr int SELECT_X = 6, SELECT_Y = 6;

// Sets up Germans as side A against Americans as side B, both played by humans, starting in the
// first Fire segment with the Americans acting. codes collects the tree codes of the chosen lines
// in the order choose is called.
struct CheckBench : GameFixture {
    BoardBuilder b{doc};
    std::vector<int32_t> codes;

    CheckBench()
    {
        b.hex(SELECT_X, SELECT_Y);
        game.ui.selectedHex = {SELECT_X, SELECT_Y};
        doc.scenario.sideA = NAT_GERMAN;
        doc.scenario.sideB = NAT_AMERICAN;
        doc.controllerA = CTRL_HUMAN;
        doc.controllerB = CTRL_HUMAN;
        In_Segment(SEG_FIRE_1, NAT_AMERICAN);
    }
    // Sets the segment, acting side and other side together. The other side is German only when
    // the Americans act, and American for any other acting side.
    void In_Segment(Segment segment, Nationality acting)
    {
        doc.segment = segment;
        doc.phasingSide = acting;
        doc.otherSide = acting == NAT_AMERICAN ? NAT_GERMAN : NAT_AMERICAN;
    }
    UnitRecord& unit(Nationality side, UnitClass cls = UNIT_SQUAD) { return b.unit(SELECT_X, SELECT_Y, side, cls); }
    void choose(const UnitRecord& u) { codes.push_back(u.id); }
    // Units go into codes by bare id. Weapons, guns and vehicles go in with their tree-code offset
    // added.
    void choose(const SupportWeaponRecord& w) { codes.push_back(TREE_CODE_SUPPORT_WEAPON + w.id); }
    void choose(const OrdnanceRecord& o) { codes.push_back(TREE_CODE_GUN + o.id); }
    // Every vehicle goes in with the German vehicle offset, whatever its side.
    // WrongSideAndLoneVehicle keeps the same code after switching the vehicle's side.
    void choose(const AfvRecord& v) { codes.push_back(TREE_CODE_AFV_GE + v.id); }
    // The click in the tree with the chosen lines.
    void click()
    {
        // Select_Hex comes first so the tree reads this hex's stack. Validate_Selection then runs
        // the current segment's checks on the chosen codes.
        Select_Hex(game, SELECT_X, SELECT_Y);
        Validate_Selection(game, codes);
    }
    // One per-weapon check on the chosen lines, without a segment check.
    int run(int (*check)(Game&))
    {
        Select_Hex(game, SELECT_X, SELECT_Y);
        // Select_Tree_Units marks the lines as chosen without any segment check, so only the given
        // per-weapon check can refuse or set flags.
        Select_Tree_Units(game, codes);
        return check(game);
    }
    std::vector<std::string> messages() const { return view.messages; }
};

// Joins the bench with gtest's Test so TEST_F can use it. SupportWeaponChecksTable builds a
// separate bench for each case instead.
struct Checks : CheckBench, ::testing::Test {};

using Texts = std::vector<std::string>;

TEST(DisplayNames, NameTheCountersOfTheExamples)
{
    // The display names by index. The message texts below embed these same names, so they are
    // pinned here too.
    EXPECT_STREQ(Unit_Type_Name(16), "[GE] LEADER: Sergeant C");
    EXPECT_STREQ(Unit_Type_Name(80), "[US] CREW");
    EXPECT_STREQ(Gun_Name(27), "[RU] 8.2cm BM 37 MTR");
    EXPECT_STREQ(Gun_Name(94), "[GB] 3.7in AA");
    EXPECT_STREQ(AFV_NAMES[44], "[GE] SPW 250/sMG");
    EXPECT_STREQ(AFV_MAIN_ARMAMENT[44], "CMG");
    EXPECT_STREQ(Support_Weapon_Name(SupportWeaponType{35}), "[GE] SW: PANZERFAUST");
}

TEST_F(Checks, ClassTestsLookAtStateAsTheirRowSays)
{
    UnitRecord& s = unit(NAT_GERMAN);
    SupportWeaponRecord& mg = b.carried_weapon(s, SW_GE_LIGHT_MG);
    SupportWeaponRecord& atr = b.carried_weapon(unit(NAT_GERMAN), SW_GE_AT_RIFLE);
    mg.malfunctioned = 1;
    atr.malfunctioned = 1;
    // The rules differ by class: the machine-gun test counts a malfunctioned weapon, the AT-rifle
    // test does not, and NONE as an id answers 0.
    EXPECT_EQ(Is_Machine_Gun_Global(doc, mg.id), 1);   // a malfunctioned MG still counts
    EXPECT_EQ(Is_ATR_Global(doc, atr.id), 0);          // a malfunctioned rifle does not
    EXPECT_EQ(Is_Machine_Gun_Global(doc, NONE), 0);
    OrdnanceRecord& ig = b.manned_gun(b.crew(SELECT_X, SELECT_Y, NAT_GERMAN), 1013);   // infantry gun
    // Gun code 1013 counts as artillery and not as an AT gun.
    EXPECT_EQ(Is_Artillery_Gun_Global(doc, ig.id), 1);
    EXPECT_EQ(Is_AT_Gun_Global(doc, ig.id), 0);
}

TEST_F(Checks, OtherSideMachineGunMarksTheSummaryWhileAMalfunctionedRifleDoesNot)
{
    UnitRecord& own = unit(NAT_AMERICAN);
    UnitRecord& enemy = unit(NAT_GERMAN);
    SupportWeaponRecord& atr = b.carried_weapon(enemy, SW_GE_AT_RIFLE);
    atr.malfunctioned = 1;
    choose(own);
    choose(atr);
    Select_Hex(game, SELECT_X, SELECT_Y);
    Select_Tree_Units(game, codes);
    EXPECT_EQ(Summarize_Selection(game, codes).otherSide, 0);
    // The type changes in place with the same codes, so only the weapon's class differs between
    // the two summaries.
    atr.type = SW_GE_LIGHT_MG;
    EXPECT_EQ(Summarize_Selection(game, codes).otherSide, 1);
}

TEST_F(Checks, FireSegmentAcceptsASquadAndRefusesInRuleOrder)
{
    // An accepted squad leaves areaDisplay at 1 and no acting leader. In each case below, the text
    // shown belongs to the earliest fault in order: out of command before fired, fired before
    // close combat, close combat before broken.
    UnitRecord& s = unit(NAT_AMERICAN);
    choose(s);
    click();
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(doc.areaDisplay, 1);
    EXPECT_EQ(doc.actingLeader, int16_t(NONE));

    struct Case {
        const char* name;
        void (*set)(UnitRecord&);
        const char* text;
    } cases[] = {
        {"out of command", [](UnitRecord& u) { u.outOfCommand = 1; u.fired = 1; }, "A UNIT Out of Command cannot fire in Fire Segment."},
        {"fired", [](UnitRecord& u) { u.fired = 1; u.broken = 1; }, "UNITs cannot Fire again"},
        {"close combat", [](UnitRecord& u) { u.closeCombat = 1; u.broken = 1; }, "UNITs involved in CLOSE COMBAT cannot Fire"},
        {"broken", [](UnitRecord& u) { u.broken = 1; }, "Broken UNITs cannot fire"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s = UnitRecord(s);
        // Clears all four fault flags so each case starts from a squad that would pass.
        s.outOfCommand = s.fired = s.closeCombat = s.broken = 0;
        c.set(s);
        view.messages.clear();
        // Reset to 1 so the 0 after the click shows the refusal cleared it.
        doc.areaDisplay = 1;
        click();
        EXPECT_EQ(messages(), Texts{c.text});
        EXPECT_EQ(doc.areaDisplay, 0);
    }
}

TEST_F(Checks, FireSegmentRefusesTwoLeadersButDefensiveFireGoesOnWithTheFirst)
{
    // In the Fire segment two leaders are refused outright and areaDisplay goes to 0. In Defensive
    // Fire the same text is shown, but the check goes on: the first chosen leader becomes the
    // acting leader and the area display stays at 1.
    UnitRecord& l1 = unit(NAT_AMERICAN, UNIT_LEADER);
    UnitRecord& l2 = unit(NAT_AMERICAN, UNIT_LEADER);
    UnitRecord& s = unit(NAT_AMERICAN);
    choose(l1);
    choose(l2);
    choose(s);
    click();
    EXPECT_EQ(messages(), Texts{"Please select only one LEADER UNIT"});
    EXPECT_EQ(doc.areaDisplay, 0);

    view.messages.clear();
    In_Segment(SEG_DEFENSIVE_FIRE_1, NAT_AMERICAN);
    click();
    EXPECT_EQ(messages(), Texts{"Please select only one LEADER UNIT"});
    EXPECT_EQ(doc.actingLeader, int16_t(l1.id));
    EXPECT_EQ(doc.areaDisplay, 1);
}

TEST_F(Checks, HalfSquadWithItsOwnRifleNamesTheRifle)
{
    // The carried weapon is made American so it counts as the half-squad's own. The refusal names
    // both lines by display name and id, in exactly the text pinned here.
    UnitRecord& hs = unit(NAT_AMERICAN, UNIT_HALF_SQUAD);
    hs.unitType = 49;
    SupportWeaponRecord& w = b.carried_weapon(hs, SW_GE_AT_RIFLE);
    w.nationality = NAT_AMERICAN;
    choose(hs);
    choose(w);
    click();
    EXPECT_EQ(messages(), Texts{"HALF-SQUAD [US] HALF-SQUAD: 1st Line ID#: " + std::to_string(hs.id) +
                                " and its MACHINE GUN [GE] SW: AT RIFLE ID#: " + std::to_string(w.id) +
                                " cannot fire together"});
}

TEST_F(Checks, WrongSideAndLoneVehicle)
{
    // The enemy vehicle chosen alone is refused as the wrong side. The same vehicle switched to
    // American passes, sets afvFires and keeps the area display.
    AfvRecord& enemy = b.vehicle(SELECT_X, SELECT_Y, NAT_GERMAN);
    choose(enemy);
    click();
    EXPECT_EQ(messages(), Texts{"Wrong side UNITs selected, please select your own UNITs to Fire"});

    view.messages.clear();
    enemy.side = NAT_AMERICAN;
    click();
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(doc.afvFires, 1);
    EXPECT_EQ(doc.areaDisplay, 1);
}

TEST_F(Checks, AfvChecksRefuseByState)
{
    // Each check runs on the vehicle alone. When shocked and stunned are both set, the shocked
    // text wins. Out of command passes in Movement but is refused in Fire, and firedThisTurn
    // blocks movement.
    AfvRecord& v = b.vehicle(SELECT_X, SELECT_Y, NAT_AMERICAN);
    choose(v);
    v.shocked = 1;
    v.stunned = 1;
    EXPECT_EQ(run(Check_AFV_Fire), 0);
    EXPECT_EQ(messages(), Texts{"Shocked AFV cannot fire"});
    v.shocked = v.stunned = 0;
    v.outOfCommand = 1;
    In_Segment(SEG_MOVEMENT_1, NAT_AMERICAN);
    EXPECT_EQ(run(Check_AFV_Fire), 1);
    In_Segment(SEG_FIRE_1, NAT_AMERICAN);
    EXPECT_EQ(run(Check_AFV_Fire), 0);
    EXPECT_EQ(view.messages.back(), "AFV that is Out of Command cannot Fire");
    v.outOfCommand = 0;
    v.firedThisTurn = 1;
    EXPECT_EQ(run([](Game& g) { return Check_AFV_Movement(g, 0); }), 0);
    EXPECT_EQ(view.messages.back(), "This AFV has Fired in Fire Segment and cannot move in Movement Segment");
    // choose appends, so from here the vehicle and a squad are chosen together, and Defensive Fire
    // refuses the pair.
    choose(unit(NAT_AMERICAN));
    v.firedThisTurn = 0;
    EXPECT_EQ(run(Check_AFV_Defensive_Fire), 0);
    EXPECT_EQ(view.messages.back(), "AFV fires alone, no Squad or another SUPPORT WEAPON/ORDNANCE can be selected");
}

TEST_F(Checks, MortarTextsOfTheDefensiveAndFireChecks)
{
    UnitRecord& crew = b.crew(SELECT_X, SELECT_Y, NAT_AMERICAN);
    OrdnanceRecord& mortar = b.manned_gun(crew, 3000);
    // With firedFire set on the crewed mortar, the Defensive Fire check reads it as already having
    // Intensive Fired, and the Fire check as already Fired.
    mortar.firedFire = 1;
    choose(mortar);
    EXPECT_EQ(run(Check_Mortar_Ordnance_Defensive_Fire), 0);
    EXPECT_EQ(messages(), Texts{"MORTAR ORDNANCE has already Intensive Fired"});
    EXPECT_EQ(run(Check_Mortar_Ordnance_Fire), 0);
    EXPECT_EQ(view.messages.back(), "MORTAR ORDNANCE has already Fired");

    OrdnanceRecord& art = b.manned_gun(b.crew(SELECT_X, SELECT_Y, NAT_AMERICAN), 3005);
    art.firedFire = 1;
    // codes is replaced so only the artillery piece is chosen.
    codes = {TREE_CODE_GUN + art.id};
    EXPECT_EQ(run(Check_Artillery_Ordnance_Defensive_Fire), 0);
    EXPECT_EQ(view.messages.back(), "Artillery ORDNANCE has already Fired");
    // The refusal leaves the artillery mode flag at 0.
    EXPECT_EQ(doc.modeArtilleryOrdnance, 0);
}

TEST_F(Checks, LeaderWithHisOwnGunGetsTheStrayLetterInTheMortarFireCheckOnly)
{
    UnitRecord& leader = unit(NAT_AMERICAN, UNIT_LEADER);
    leader.unitType = 54;
    OrdnanceRecord& gun = b.manned_gun(leader, 3002);
    gun.nameIndex = 54;
    choose(leader);
    choose(gun);
    const std::string tail = " ID#: " + std::to_string(leader.id) + " and its ORDNANCE [US] M3A1 37mm AT ID#: " +
                             std::to_string(gun.id) + " cannot fire together";
    // The leader and gun pair is refused by both checks with a shared tail. The two texts differ
    // only in the leading Y that the mortar Fire check writes.
    EXPECT_EQ(run(Check_Mortar_Ordnance_Fire), 0);
    EXPECT_EQ(view.messages.back(), "YLEADER [US] LEADER: Sergeant C" + tail);
    EXPECT_EQ(run(Check_AT_Ordnance_Advancing_Fire), 0);
    EXPECT_EQ(view.messages.back(), "LEADER [US] LEADER: Sergeant C" + tail);
}

TEST_F(Checks, UnattachedGunIsTakenOutOfTheChoiceAndACrewlessGunNeverReadsRecord9000)
{
    OrdnanceRecord& mortar = b.free_gun(SELECT_X, SELECT_Y, NAT_AMERICAN, 3000);
    mortar.crew = NONE;
    choose(mortar);
    // A gun with crew NONE is refused and its chosen flag cleared. The Defensive Fire check then
    // refuses it with the same text.
    EXPECT_EQ(run(Check_Mortar_Ordnance_Fire), 0);
    EXPECT_EQ(messages(), Texts{"Un-attached MORTAR ORDNANCE cannot fire"});
    EXPECT_EQ(doc.selOrdnanceChosen[0], 0);
    EXPECT_EQ(run(Check_Mortar_Ordnance_Defensive_Fire), 0);
    EXPECT_EQ(view.messages.back(), "Un-attached MORTAR ORDNANCE cannot fire");
}

TEST_F(Checks, OneGunPassesAndSetsItsKindFlagAssaultRefusesTheMove)
{
    UnitRecord& crew = b.crew(SELECT_X, SELECT_Y, NAT_AMERICAN);
    OrdnanceRecord& at = b.manned_gun(crew, 3002);
    choose(at);
    // An AT gun alone passes its check and sets modeAtOrdnance. The mortar check passes while no
    // mortar is chosen, but with a mortar plus the extra AT gun it returns 0 without any message.
    EXPECT_EQ(run(Check_AT_Ordnance_Fire), 1);
    EXPECT_EQ(doc.modeAtOrdnance, 1);
    EXPECT_EQ(run(Check_Mortar_Ordnance_Fire), 1);   // no mortar chosen
    choose(b.manned_gun(b.crew(SELECT_X, SELECT_Y, NAT_AMERICAN), 3000));
    EXPECT_EQ(run(Check_Mortar_Ordnance_Fire), 0);   // a mortar with an extra gun: silent
    EXPECT_TRUE(messages().empty());

    // In Movement the crew alone passes until Assault movement is chosen, which refuses it and
    // clears the AT mode flag.
    codes = {crew.id};
    In_Segment(SEG_MOVEMENT_1, NAT_AMERICAN);
    EXPECT_EQ(run(Check_AT_Ordnance_Movement), 1);
    doc.moveKindAssault = 1;
    EXPECT_EQ(run(Check_AT_Ordnance_Movement), 0);
    EXPECT_EQ(messages(), Texts{"Assault movement is not allowed for ORDNANCE"});
    EXPECT_EQ(doc.modeAtOrdnance, 0);
}

TEST_F(Checks, SupportWeaponChecksTable)
{
    struct Case {
        const char* name;
        SupportWeaponType type;
        int (*check)(Game&);
        void (*set)(UnitRecord& carrier, SupportWeaponRecord& w);
        bool withSquad;
        const char* text;   // nullptr: passes
        int32_t CQARVDoc::*flag;
    } cases[] = {
        {"bazooka alone passes", SupportWeaponType{20}, Check_Bazooka_Fire, [](UnitRecord&, SupportWeaponRecord&) {}, false, nullptr, &CQARVDoc::modeBazooka},
        {"bazooka with a squad", SupportWeaponType{20}, Check_Bazooka_Fire, [](UnitRecord&, SupportWeaponRecord&) {}, true,
         "BAZOOKA/PANZERSCHRECK SUPPORT WEAPON fires alone, no Squad or another SUPPORT WEAPON can be selected", &CQARVDoc::modeBazooka},
        {"broken carrier first", SupportWeaponType{4}, Check_Flame_Thrower_Fire, [](UnitRecord& c, SupportWeaponRecord&) { c.broken = 1; c.pinned = 1; }, false,
         "FLAME THROWER attached to Broken UNIT cannot fire", nullptr},
        {"radio on a squad", SupportWeaponType{38}, Check_Radio_Fire, [](UnitRecord&, SupportWeaponRecord&) {}, false,
         "RADIO can only be used if it is attached to a Good Order LEADER", &CQARVDoc::modeRadio},
        {"malfunctioned radio alone passes", SupportWeaponType{38}, Check_Radio_Fire, [](UnitRecord&, SupportWeaponRecord& w) { w.malfunctioned = 1; }, false,
         nullptr, &CQARVDoc::modeRadio},
        {"molotov on a German crew", SupportWeaponType{34}, Check_MOLP_Fire, [](UnitRecord& c, SupportWeaponRecord&) { c.unitType = CREW_TYPE_GE; }, false,
         "Only Russian CREW can fire MOL-P", &CQARVDoc::modeMolp},
        {"moved light mortar", SupportWeaponType{23}, Check_Light_Mortar_Advancing_Fire,
         [](UnitRecord& c, SupportWeaponRecord& w) { w.moveMode = MOVE_ALONE; c.broken = 1; }, false, "LIGHT MORTAR that moved cannot fire", &CQARVDoc::modeLightMortar},
        {"light mortar of a half-squad that first fired", SupportWeaponType{23}, Check_Light_Mortar_Defensive_Fire,
         [](UnitRecord& c, SupportWeaponRecord&) { c.unitClass = UNIT_HALF_SQUAD; c.firstFire = 1; }, false,
         "LIGHT MORTAR attached to HALF-SQUAD that has already used it's inherent FP cannot Fire", &CQARVDoc::modeLightMortar},
        {"lone malfunctioned charge", SupportWeaponType{18}, Check_Demolition_Charge, [](UnitRecord&, SupportWeaponRecord& w) { w.malfunctioned = 1; }, false,
         "Please select one DEMOLITION CHARGE attached to a UNIT that is not Broken/Pinned (a HALF-SQUAD that Fired is also not valid UNIT to place DEMOLITION CHARGE)", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh bench with an American squad carrying the weapon, so no state
        // carries over between cases.
        CheckBench f;
        UnitRecord& carrier = f.unit(NAT_AMERICAN);
        SupportWeaponRecord& w = f.b.carried_weapon(carrier, c.type);
        c.set(carrier, w);
        f.choose(w);
        if (c.withSquad) f.choose(f.unit(NAT_AMERICAN));
        // A named mode flag is preset to 7 so the check must overwrite it. It must be 1 when the
        // weapon passes unmalfunctioned, and 0 on a refusal or when the weapon is malfunctioned.
        if (c.flag) f.doc.*c.flag = 7;
        const int answer = f.run(c.check);
        // A nullptr text means the check returns 1 and writes no message.
        EXPECT_EQ(answer, c.text ? 0 : 1);
        EXPECT_EQ(f.messages(), c.text ? Texts{c.text} : Texts{});
        if (c.flag) {
            // For example, the malfunctioned radio passes with no message, yet it leaves modeRadio
            // at 0.
            EXPECT_EQ(f.doc.*c.flag, c.text || w.malfunctioned ? 0 : 1);
        }
    }
}

TEST_F(Checks, UnattachedPiatIsDeselected)
{
    // A possessed PIAT carried by no unit: the Fire check refuses it and unchooses its line.
    SupportWeaponRecord& piat = b.free_weapon(SELECT_X, SELECT_Y, NAT_AMERICAN, SupportWeaponType{30});
    piat.possessed = 1;
    choose(piat);
    EXPECT_EQ(run(Check_PIAT_Fire), 0);
    EXPECT_EQ(messages(), Texts{"Un-attached PIAT cannot fire"});
    EXPECT_EQ(doc.selSupportWeaponChosen[0], 0);
    // The Defensive Fire member has no rule of its own; it refuses rather than read a carrier.
    EXPECT_EQ(run(Check_PIAT_Defensive_Fire), 0);
    EXPECT_EQ(view.messages.back(), "Not possessed SUPPORT WEAPON(s) cannot Fire!");
}

TEST_F(Checks, MovementChainShowsEachTextThatApplies)
{
    // Movement checks go on past a refusal. A pinned unit and a broken unit give both texts, and
    // the area display stays at 1.
    In_Segment(SEG_MOVEMENT_1, NAT_AMERICAN);
    UnitRecord& a = unit(NAT_AMERICAN);
    UnitRecord& c = unit(NAT_AMERICAN);
    a.pinned = 1;
    c.broken = 1;
    choose(a);
    choose(c);
    click();
    EXPECT_EQ(messages(), (Texts{"Pinned UNITs cannot move", "Broken UNITs cannot move"}));
    EXPECT_EQ(doc.areaDisplay, 1);

    view.messages.clear();
    a.pinned = 0;
    c.broken = 0;
    // A Run refusal for a unit that ran in the previous turn, by contrast, sets areaDisplay to 0.
    doc.moveKindRun = 1;
    doc.moveKindMove = 0;
    a.ranLastTurn = 1;
    click();
    EXPECT_EQ(messages(), Texts{"A UNIT that Run (Double Time) in the previous turn cannot use Run this turn."});
    EXPECT_EQ(doc.areaDisplay, 0);
}

TEST_F(Checks, MovementLinksAnUnmovedStackToItsLeader)
{
    In_Segment(SEG_MOVEMENT_1, NAT_AMERICAN);
    UnitRecord& leader = unit(NAT_AMERICAN, UNIT_LEADER);
    UnitRecord& s = unit(NAT_AMERICAN);
    // Both units start with the same move factors and no leader link. The accepted pair makes the
    // leader acting, sets withLeader and links the squad to the leader's id.
    for (UnitRecord* u : {&leader, &s}) {
        u->moveFactorsMax = u->moveFactorsLeft = 4;
        u->moveWithLeaderMax = u->moveWithLeaderLeft = 6;
        u->leaderLink = NONE;
    }
    choose(leader);
    choose(s);
    click();
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(doc.actingLeader, int16_t(leader.id));
    EXPECT_EQ(doc.withLeader, 1);
    EXPECT_EQ(doc.moveRefused, 0);
    EXPECT_EQ(s.leaderLink, leader.id);
}

TEST_F(Checks, OtherSideInTheMovementSegmentIsADefensiveFirstFireGroup)
{
    // Choosing the non-acting side in Movement forms a defensive first-fire group with the leader
    // as acting leader. A pinned leader refuses the group and clears both flags.
    In_Segment(SEG_MOVEMENT_1, NAT_AMERICAN);
    UnitRecord& g1 = unit(NAT_GERMAN);
    UnitRecord& leader = unit(NAT_GERMAN, UNIT_LEADER);
    choose(g1);
    choose(leader);
    click();
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(doc.fireGroup, 1);
    EXPECT_EQ(doc.areaDisplay, 1);
    EXPECT_EQ(doc.actingLeader, int16_t(leader.id));

    leader.pinned = 1;
    click();
    EXPECT_EQ(messages(), Texts{"Pinned LEADERs cannot apply their Leadership Bonus"});
    EXPECT_EQ(doc.fireGroup, 0);
    EXPECT_EQ(doc.areaDisplay, 0);
}

TEST_F(Checks, AdvanceDeselectsEveryRefusedUnit)
{
    // Each refused unit is unchosen instead of the whole choice being refused. The unit that is
    // both pinned and in melee gets both texts and is dropped, while the good unit stays chosen.
    In_Segment(SEG_ADVANCE_1, NAT_AMERICAN);
    UnitRecord& a = unit(NAT_AMERICAN);
    UnitRecord& c = unit(NAT_AMERICAN);
    a.pinned = 1;
    a.melee = 1;
    choose(a);
    choose(c);
    click();
    EXPECT_EQ(messages(), (Texts{"Pinned UNIT cannot move in Advance Segment", "A UNIT in Melee cannot move in Advance Segment"}));
    EXPECT_EQ(doc.selUnitChosen[0], 0);
    EXPECT_EQ(doc.selUnitChosen[1], 1);
}

TEST_F(Checks, RoutAndInterdiction)
{
    In_Segment(SEG_ROUT_1A, NAT_AMERICAN);
    UnitRecord& broken = unit(NAT_AMERICAN);
    UnitRecord& good = unit(NAT_AMERICAN);
    broken.broken = 1;
    choose(broken);
    choose(good);
    click();
    // In Rout, the good-order squad is refused with its text and unchosen.
    EXPECT_EQ(messages(), Texts{"A Good Order SQUAD cannot move in Rout Segment"});
    EXPECT_EQ(doc.selUnitChosen[1], 0);

    view.messages.clear();
    // codes is cleared so the rout units are left out of the interdiction choice.
    codes.clear();
    UnitRecord& enemy = unit(NAT_GERMAN);
    // The other side's squad in the same Rout segment interdicts. Tired, it is refused; fresh, it
    // sets interdiction and areaDisplay.
    choose(enemy);
    enemy.tired = 1;
    click();
    EXPECT_EQ(messages(), Texts{"TIRED UNITs cannot interdict"});
    view.messages.clear();
    enemy.tired = 0;
    click();
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(doc.interdiction, 1);
    EXPECT_EQ(doc.areaDisplay, 1);

    UnitRecord& leader = unit(NAT_GERMAN, UNIT_LEADER);
    // choose appends, so the enemy squad and the leader are chosen together, and the leader is
    // refused.
    choose(leader);
    click();
    EXPECT_EQ(messages(), Texts{"LEADER cannot Interdict"});
}

TEST_F(Checks, CloseCombatSegmentOnlyClearsTheOverlay)
{
    // In Close Combat the click only clears the area display and writes no message.
    In_Segment(SEG_CLOSE_COMBAT_1, NAT_AMERICAN);
    choose(unit(NAT_AMERICAN));
    doc.areaDisplay = 1;
    click();
    EXPECT_EQ(doc.areaDisplay, 0);
    EXPECT_TRUE(messages().empty());
}

} // namespace
} // namespace gh
