/*
 * Checks how a right click on the map becomes a routine to run. Play_Choice calls
 * Choose_Click_Step in a loop and feeds scripted answers into one ClickAnswers until a step runs,
 * ends or refuses. It spells that path as one string, which each table row compares. DispatchBoard
 * builds the same small board every time, and Clear_Flags zeroes the mode, move and box flags so
 * that a row's lambda alone decides the weapon or move kind. The last tests go through
 * Right_Click_Start, which picks between the hex's contents, the dispatch and nothing, and through
 * Right_Click_Dispatch, whose dialogs and messages show up in the view's recorded calls.
 */
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>

#include "rules/fire/fire_choice.h"
#include "rules/selection/selection.h"
#include "session/right_click.h"
#include "support/board_builder.h"
#include "support/game_fixture.h"

namespace gh {
namespace {

// Plays the choice of one pass of a click with scripted answers (line of sight, then the dialog
// answers in the order asked) and writes what it did as one line:
// "LOS Target(I-A) Run Ordnance_vs_Infantry_Fire after=Tree". No state changes: the choice is
// a function of the record.
std::string Play_Choice(Game& g, ClickPass pass, std::deque<int> script, HexPair s = {4, 4},
                        HexPair t = {6, 4})
{
    // All answers start at their defaults; each asked step fills one field, and the next call to
    // Choose_Click_Step sees it.
    ClickAnswers a;
    std::string out;
    // Hands out the scripted answers in order; once the script runs out it gives NONE, the same
    // value the rows use for a cancelled dialog.
    auto next = [&] {
        if (script.empty()) return int(NONE);
        const int v = script.front();
        script.pop_front();
        return v;
    };
    // Ten steps is well above what any row asks; a choice that keeps asking ends in LOOP and fails
    // its row instead of looping forever.
    for (int guard = 0; guard < 10; ++guard) {
        const ClickStep step = Choose_Click_Step(g, s, t, pass, a);
        switch (step.kind) {
        // Each asking step appends its tag and continues, so the next call sees the new answer.
        case ClickStepKind::CheckLos: out += "LOS "; a.lineOfSight = next(); continue;
        case ClickStepKind::AskVehicleWeapon: out += "Weapon "; a.weapon = next(); continue;
        case ClickStepKind::AskTargetType:
            out += std::string("Target(") + (step.allowInfantry ? "I" : "-") + (step.allowAfv ? "A" : "-") + ") ";
            a.target = next();
            continue;
        case ClickStepKind::AskMortarTargetType: out += "Mortar "; a.target = next(); continue;
        case ClickStepKind::AskAmmunition: out += "Ammo "; a.ammunition = next(); continue;
        // A refusal returns at once with its message and no after= part.
        case ClickStepKind::Refuse: return out + "Refuse: " + step.message;
        case ClickStepKind::Run:
            out += std::string("Run ") + Click_Routine_Name(step.routine);
            // The button prints only when the step carries one, as in AFV_MG_Fire(1049); a step
            // left at kUnasked prints no parentheses.
            if (step.button != kUnasked) out += "(" + std::to_string(step.button) + ")";
            out += " ";
            break;
        case ClickStepKind::Done: out += "Done "; break;
        }
        // step.after is used as an index: 0 gives after=-, 1 gives after=Tree and 2 gives
        // after=Reselect.
        const char* after[] = {"after=-", "after=Tree", "after=Reselect"};
        return out + after[int(step.after)];
    }
    // Reached only after ten asking steps in a row.
    return out + "LOOP";
}

// A German firer at (4, 4); at (6, 4) a Russian squad that has moved and a Russian vehicle that
// has moved; the Germans act.
struct DispatchBoard : test::GameFixture {
    test::BoardBuilder b{doc};
    DispatchBoard()
    {
        // The firer's hex; every row uses (4, 4) as the source unless it names another.
        b.unit(4, 4, NAT_GERMAN);
        UnitRecord& enemy = b.unit(6, 4, NAT_RUSSIAN);
        // The squad and the vehicle at (6, 4) are both marked moved, and this is the hex where the
        // defensive first-fire pass offers both target kinds.
        enemy.moved = 1;
        b.vehicle(6, 4, NAT_RUSSIAN).movedThisSegment = 1;
        // In the Fire segment this hex offers infantry only; in the defensive first-fire pass it
        // offers nothing.
        b.unit(8, 4, NAT_RUSSIAN);  // an enemy that has not moved
        // The Germans act; the target-type test swaps both fields to make the Russians the movers.
        doc.phasingSide = NAT_GERMAN;
        doc.otherSide = NAT_RUSSIAN;
    }
    void Clear_Flags()
    {
        // Every row's flags lambda runs after this, so a row starts with no weapon kind, move
        // kind, leader or box set, and holds only the flags it names.
        doc.afvFires = doc.afvChosen = doc.fireGroup = 0;
        doc.modeBazooka = doc.modePiat = doc.modeLightMortar = doc.modeMolp = 0;
        doc.modeMortarOrdnance = doc.modeAaOrdnance = doc.modeAtOrdnance = 0;
        doc.modeArtilleryOrdnance = doc.modeRadio = 0;
        doc.moveKindMove = doc.moveKindAssault = doc.moveKindRun = 0;
        doc.withLeader = doc.woundedLeader = doc.moveRefused = 0;
        doc.lowCrawlBox = doc.demoChargeBox = doc.interdiction = 0;
    }
};

// One Fire row: its segment, the flags to set, the answers in the order they are asked, and the
// expected trail.
struct FireCase {
    const char* name;
    Segment segment;
    std::function<void(CQARVDoc&)> flags;
    std::deque<int> script;
    const char* expected;
};

using D = CQARVDoc;

TEST(RightClickChoice, FireRowsInEverySegmentCopy)
{
    // A row such as "AT gun at a vehicle, APCR" answers 1 to line of sight, AFV to the target type
    // and APCR to the ammunition, and expects Ordnance_vs_AFV_Fire with button 1055 passed
    // through; a line-of-sight answer of 0 ends in Done before any dialog.
    const FireCase cases[] = {
        {"squad, Fire", SEG_FIRE_1, [](D&) {}, {}, "Run Infantry_Fire after=Tree"},
        {"squad, Defensive Fire", SEG_DEFENSIVE_FIRE_2, [](D&) {}, {}, "Run Infantry_Defensive_Fire after=Tree"},
        {"squad, Advancing Fire", SEG_ADVANCING_FIRE_1, [](D&) {}, {}, "Run Infantry_Advancing_Fire after=Tree"},
        {"radio, Fire", SEG_FIRE_2, [](D& d) { d.modeRadio = 1; }, {}, "Run Request_OBA_Fire after=Tree"},
        {"radio, Defensive Fire", SEG_DEFENSIVE_FIRE_1, [](D& d) { d.modeRadio = 1; }, {},
         "Run Request_OBA_Defensive_Fire after=Tree"},
        {"radio, Advancing Fire: no such shot", SEG_ADVANCING_FIRE_1, [](D& d) { d.modeRadio = 1; }, {},
         "Done after=Tree"},
        {"bazooka", SEG_FIRE_1, [](D& d) { d.modeBazooka = 1; }, {}, "Run LATW_Fire after=Tree"},
        {"PIAT with a bazooka", SEG_FIRE_1, [](D& d) { d.modeBazooka = d.modePiat = 1; }, {},
         "Run LATW_Fire after=Tree"},
        {"bazooka with a radio fires nothing", SEG_FIRE_1, [](D& d) { d.modeBazooka = d.modeRadio = 1; }, {},
         "Done after=Tree"},
        {"MOL-P, Advancing Fire", SEG_ADVANCING_FIRE_2, [](D& d) { d.modeMolp = 1; }, {},
         "Run MOL_P_Advancing_Fire after=Tree"},
        {"MOL-P with a mortar gun fires nothing", SEG_FIRE_1,
         [](D& d) { d.modeMolp = d.modeMortarOrdnance = 1; }, {}, "Done after=Tree"},
        {"light mortar AREA", SEG_FIRE_1, [](D& d) { d.modeLightMortar = 1; }, {1, CHOICE_AREA},
         "LOS Mortar Run Light_Mortar_Fire after=Tree"},
        {"light mortar SMOKE", SEG_DEFENSIVE_FIRE_1, [](D& d) { d.modeLightMortar = 1; }, {1, CHOICE_SMOKE},
         "LOS Mortar Run Light_Mortar_Smoke_WP_Defensive_Fire(1) after=Tree"},
        {"light mortar WP", SEG_FIRE_2, [](D& d) { d.modeLightMortar = 1; }, {1, CHOICE_WP},
         "LOS Mortar Run Light_Mortar_Smoke_WP_Fire(0) after=Tree"},
        {"light mortar, Advancing Fire: HE at once", SEG_ADVANCING_FIRE_1, [](D& d) { d.modeLightMortar = 1; },
         {}, "Run Light_Mortar_Advancing_Fire after=Tree"},
        {"mortar gun out of sight", SEG_FIRE_1, [](D& d) { d.modeMortarOrdnance = 1; }, {0},
         "LOS Done after=Tree"},
        {"mortar gun SMOKE", SEG_FIRE_1, [](D& d) { d.modeMortarOrdnance = 1; }, {1, CHOICE_SMOKE},
         "LOS Mortar Run Mortar_Ordnance_Smoke_WP_Fire(1) after=Tree"},
        {"mortar gun, dialog cancelled", SEG_FIRE_1, [](D& d) { d.modeMortarOrdnance = 1; }, {1, NONE},
         "LOS Mortar Done after=Tree"},
        {"mortar gun, Advancing Fire", SEG_ADVANCING_FIRE_2, [](D& d) { d.modeMortarOrdnance = 1; }, {},
         "Run Mortar_Ordnance_Area_Advancing_Fire after=Tree"},
        {"AT gun at infantry", SEG_FIRE_1, [](D& d) { d.modeAtOrdnance = 1; }, {1, CHOICE_INFANTRY},
         "LOS Target(IA) Run Ordnance_vs_Infantry_Fire after=Tree"},
        {"AT gun at a vehicle, APCR", SEG_FIRE_1, [](D& d) { d.modeAtOrdnance = 1; },
         {1, CHOICE_AFV, CHOICE_APCR}, "LOS Target(IA) Ammo Run Ordnance_vs_AFV_Fire(1055) after=Tree"},
        {"AT gun, ammunition cancelled", SEG_FIRE_1, [](D& d) { d.modeAtOrdnance = 1; }, {1, CHOICE_AFV, NONE},
         "LOS Target(IA) Ammo Done after=Tree"},
        {"AA gun at a vehicle, Advancing Fire", SEG_ADVANCING_FIRE_2, [](D& d) { d.modeAaOrdnance = 1; },
         {1, CHOICE_AFV, CHOICE_AP}, "LOS Target(IA) Ammo Run Ordnance_vs_AFV_Advancing_Fire(1051) after=Tree"},
        {"artillery gun at a vehicle, Advancing Fire", SEG_ADVANCING_FIRE_1,
         [](D& d) { d.modeArtilleryOrdnance = 1; }, {1, CHOICE_AFV, CHOICE_HEAT},
         "LOS Target(IA) Ammo Run Ordnance_vs_AFV_Advancing_Fire(1059) after=Tree"},
        {"AA gun SMOKE", SEG_DEFENSIVE_FIRE_2, [](D& d) { d.modeAaOrdnance = 1; }, {1, CHOICE_SMOKE},
         "LOS Target(IA) Run AA_Ordnance_Smoke_WP_Defensive_Fire(1) after=Tree"},
        {"AT gun WP", SEG_FIRE_1, [](D& d) { d.modeAtOrdnance = 1; }, {1, CHOICE_WP},
         "LOS Target(IA) Run AT_Ordnance_Smoke_WP_Fire(0) after=Tree"},
        {"artillery gun SMOKE", SEG_FIRE_2, [](D& d) { d.modeArtilleryOrdnance = 1; }, {1, CHOICE_SMOKE},
         "LOS Target(IA) Run ART_Ordnance_Smoke_WP_Fire(1) after=Tree"},
        {"artillery gun AREA", SEG_FIRE_1, [](D& d) { d.modeArtilleryOrdnance = 1; }, {1, CHOICE_AREA},
         "LOS Target(IA) Run Ordnance_Area_Fire after=Tree"},
        {"AT gun AREA, Defensive Fire", SEG_DEFENSIVE_FIRE_2, [](D& d) { d.modeAtOrdnance = 1; }, {1, CHOICE_AREA},
         "LOS Target(IA) Run Ordnance_Area_Defensive_Fire after=Tree"},
        {"infantry gun AREA, Advancing Fire", SEG_ADVANCING_FIRE_1, [](D& d) { d.modeArtilleryOrdnance = 1; },
         {1, CHOICE_AREA}, "LOS Target(IA) Run Ordnance_Area_Advancing_Fire after=Tree"},
        {"AT gun out of sight: no dialog", SEG_DEFENSIVE_FIRE_1, [](D& d) { d.modeAtOrdnance = 1; }, {0},
         "LOS Done after=Tree"},
    };
    // Each row gets a fresh board, so no flag set by one row carries into the next.
    for (const FireCase& c : cases) {
        DispatchBoard f;
        f.Clear_Flags();
        f.doc.segment = c.segment;
        c.flags(f.doc);
        // The row's name goes out with a failure, so the failing row can be found.
        EXPECT_EQ(Play_Choice(f.game, ClickPass::Main, c.script), c.expected) << c.name;
    }
}

TEST(RightClickChoice, TargetTypeOffersOnlyWhatTheHexHolds)
{
    DispatchBoard f;
    f.Clear_Flags();
    f.doc.modeAtOrdnance = 1;
    f.doc.segment = SEG_FIRE_1;
    // Unmoved enemy squad alone at (8, 4): INFANTRY only.
    EXPECT_EQ(Play_Choice(f.game, ClickPass::Main, {1, CHOICE_INFANTRY}, {4, 4}, {8, 4}),
              "LOS Target(I-) Run Ordnance_vs_Infantry_Fire after=Tree");
    // Own squad only at (4, 4)... an empty hex offers neither.
    EXPECT_EQ(Play_Choice(f.game, ClickPass::Main, {1, NONE}, {4, 4}, {10, 10}), "LOS Target(--) Done after=Tree");
    // Defensive first fire counts only moved enemies, of the mover's side.
    f.doc.segment = SEG_MOVEMENT_1;
    // In the movement rows, first-fire runs appear only with fireGroup set, so the defender's pass
    // needs it here.
    f.doc.fireGroup = 1;
    // With the Russians moving, only moved Russian pieces count: the unmoved squad at (8, 4)
    // offers nothing, while the moved squad and vehicle at (6, 4) offer both kinds.
    f.doc.phasingSide = NAT_RUSSIAN;
    f.doc.otherSide = NAT_GERMAN;
    EXPECT_EQ(Play_Choice(f.game, ClickPass::DefensiveFirstFire, {1, NONE}, {4, 4}, {8, 4}),
              "LOS Target(--) Done after=Tree");
    // Default hexes (4, 4) to (6, 4); the AP answer runs the first-fire form with button 1051.
    EXPECT_EQ(Play_Choice(f.game, ClickPass::DefensiveFirstFire, {1, CHOICE_AFV, CHOICE_AP}),
              "LOS Target(IA) Ammo Run Ordnance_vs_AFV_First_Fire(1051) after=Tree");
}

TEST(RightClickChoice, VehicleFlow)
{
    // Like FireCase but with no flags, since the loop sets the same vehicle flags for every row.
    struct Case {
        const char* name;
        Segment segment;
        std::deque<int> script;
        const char* expected;
    };
    // Vehicle rows ask for the weapon first and never ask about line of sight; the bow and AA
    // machine guns skip the target dialog, and every row ends after=-.
    const Case cases[] = {
        {"MA at infantry", SEG_FIRE_1, {CHOICE_MA, CHOICE_INFANTRY}, "Weapon Target(IA) Run AFV_MA_vs_Infantry_Fire after=-"},
        {"MA at a vehicle", SEG_DEFENSIVE_FIRE_2, {CHOICE_MA, CHOICE_AFV, CHOICE_AP},
         "Weapon Target(IA) Ammo Run AFV_MA_vs_AFV_Defensive_Fire(1051) after=-"},
        {"MA smoke passes the button", SEG_FIRE_2, {CHOICE_MA, CHOICE_SMOKE},
         "Weapon Target(IA) Run AFV_MA_Smoke_WP_Fire(1017) after=-"},
        {"MA smoke in Advancing Fire: no shot", SEG_ADVANCING_FIRE_1, {CHOICE_MA, CHOICE_SMOKE},
         "Weapon Target(IA) Done after=-"},
        {"bow MG", SEG_ADVANCING_FIRE_2, {CHOICE_BOW}, "Weapon Run AFV_MG_Advancing_Fire(1045) after=-"},
        {"AA MG", SEG_FIRE_1, {CHOICE_AAMG}, "Weapon Run AFV_MG_Fire(1049) after=-"},
        {"weapon dialog cancelled", SEG_FIRE_1, {NONE}, "Weapon Done after=-"},
    };
    for (const Case& c : cases) {
        DispatchBoard f;
        f.Clear_Flags();
        f.doc.segment = c.segment;
        f.doc.afvFires = 1;
        f.doc.modeAtOrdnance = 1;  // weapon-kind flags do not count when the vehicle fires
        // Chooses vehicle record 0 as the firer.
        f.doc.selAfv = 0;
        f.doc.selAfvChosen = 1;
        EXPECT_EQ(Play_Choice(f.game, ClickPass::Main, c.script), c.expected) << c.name;
    }
    DispatchBoard f;
    f.Clear_Flags();
    f.doc.afvFires = 1;
    f.doc.segment = SEG_FIRE_1;
    f.doc.selAfv = 0;
    // With afvFires on but no vehicle chosen, the choice ends at once without the weapon dialog.
    f.doc.selAfvChosen = 0;
    EXPECT_EQ(Play_Choice(f.game, ClickPass::Main, {}), "Done after=-") << "no chosen vehicle";
}

TEST(RightClickChoice, OutOfCommandVehicleMayFinalFireOnlyIntoAnAdjacentHex)
{
    DispatchBoard f;
    f.Clear_Flags();
    // A second vehicle, placed on the firer's own hex.
    AfvRecord& tank = f.b.vehicle(4, 4, NAT_RUSSIAN);
    tank.outOfCommand = 1;
    f.doc.segment = SEG_MOVEMENT_2;
    f.doc.afvFires = 1;
    // Chooses this tank rather than record 0, so its outOfCommand flag is the one read.
    f.doc.selAfv = uint16_t(tank.id);
    f.doc.selAfvChosen = 1;
    // (6, 4) is two hexes away, so the first-fire pass refuses with the message.
    EXPECT_EQ(Play_Choice(f.game, ClickPass::DefensiveFirstFire, {}, {4, 4}, {6, 4}),
              "Refuse: AFV that is out of command may only Final Fire into adjacent HEX");
    // (5, 4) is next to (4, 4), so the weapon dialog is asked and the coaxial gun fires.
    EXPECT_EQ(Play_Choice(f.game, ClickPass::DefensiveFirstFire, {CHOICE_COAX}, {4, 4}, {5, 4}),
              "Weapon Run AFV_MG_First_Fire(1047) after=-");
    // In the Defensive Fire segment the restriction does not apply.
    f.doc.segment = SEG_DEFENSIVE_FIRE_2;
    // In the Main pass of Defensive Fire the same vehicle fires at (6, 4), two hexes away.
    EXPECT_EQ(Play_Choice(f.game, ClickPass::Main, {CHOICE_BOW}, {4, 4}, {6, 4}),
              "Weapon Run AFV_MG_Defensive_Fire(1045) after=-");
}

TEST(RightClickChoice, MovementRows)
{
    // Each row gives the trail for the Main pass and the trail for the DefensiveFirstFire pass.
    struct Case {
        const char* name;
        std::function<void(CQARVDoc&)> flags;
        const char* main;
        const char* firstFire;
    };
    // The D. Charge box outranks both the move kind and the fire group, moveRefused stops a Move,
    // and a radio flag is ignored in the defender's pass.
    const Case cases[] = {
        {"Move", [](D& d) { d.moveKindMove = 1; }, "Run Move_Stack after=Reselect", "Done after=-"},
        {"Move with a wounded leader", [](D& d) { d.moveKindMove = d.withLeader = d.woundedLeader = 1; },
         "Run Move_Stack_Wounded_Leader after=Reselect", "Done after=-"},
        {"Move with a leader", [](D& d) { d.moveKindMove = d.withLeader = 1; },
         "Run Move_Stack_With_Leader after=Reselect", "Done after=-"},
        {"Move refused", [](D& d) { d.moveKindMove = d.moveRefused = 1; }, "Done after=-", "Done after=-"},
        {"Assault", [](D& d) { d.moveKindAssault = 1; }, "Run Assault_Move_Stack after=Reselect", "Done after=-"},
        {"Run", [](D& d) { d.moveKindRun = 1; }, "Run Run_Stack after=Reselect", "Done after=-"},
        {"Run with a leader", [](D& d) { d.moveKindRun = d.withLeader = 1; },
         "Run Run_Stack_With_Leader after=Reselect", "Done after=-"},
        {"D. Charge box", [](D& d) { d.moveKindMove = d.demoChargeBox = 1; },
         "Run Place_Demolition_Charge after=Tree", "Done after=-"},
        {"vehicle moves", [](D& d) { d.afvChosen = 1; }, "Run Move_Selected_AFV after=Reselect", "Done after=-"},
        {"defender's fire group", [](D& d) { d.moveKindMove = d.fireGroup = 1; }, "Done after=-",
         "Run Infantry_First_Fire after=Tree"},
        {"defender's fire group with the D. Charge box", [](D& d) { d.fireGroup = d.demoChargeBox = 1; },
         "Run Place_Demolition_Charge after=Tree", "Done after=-"},
        {"defender's bazooka; the radio is no weapon kind here",
         [](D& d) { d.fireGroup = d.modeBazooka = d.modeRadio = 1; }, "Done after=-",
         "Run LATW_First_Fire after=Tree"},
        {"defender's light mortar fires HE at once", [](D& d) { d.fireGroup = d.modeLightMortar = 1; },
         "Done after=-", "Run Light_Mortar_First_Fire after=Tree"},
    };
    for (const Case& c : cases) {
        DispatchBoard f;
        f.Clear_Flags();
        f.doc.segment = SEG_MOVEMENT_1;
        c.flags(f.doc);
        // Both passes read one board; neither call changes it, so their order does not matter.
        EXPECT_EQ(Play_Choice(f.game, ClickPass::Main, {}), c.main) << c.name;
        EXPECT_EQ(Play_Choice(f.game, ClickPass::DefensiveFirstFire, {}), c.firstFire) << c.name;
    }
}

TEST(RightClickChoice, RunRefusedForAStackThatMovedWithMoveInBothPlayerTurns)
{
    // One Movement segment for each player turn.
    for (Segment seg : {SEG_MOVEMENT_1, SEG_MOVEMENT_2}) {
        DispatchBoard f;
        f.Clear_Flags();
        f.doc.segment = seg;
        f.doc.moveKindRun = 1;
        // Unit record 0, chosen next, is marked as having used its move kind; Run then ends in
        // Done rather than in a Refuse step.
        f.doc.units[0].moveKindUsed = 1;
        f.doc.selUnits[0] = 0;
        f.doc.selUnitChosen[0] = 1;
        EXPECT_EQ(Play_Choice(f.game, ClickPass::Main, {}), "Done after=-");
    }
}

TEST(RightClickChoice, RoutAdvanceAndTheSegmentsWithoutActions)
{
    struct Case {
        const char* name;
        Segment segment;
        std::function<void(CQARVDoc&)> flags;
        std::deque<int> script;
        const char* expected;
    };
    // Rout steps A and B differ: a refused rout ends in step A but goes ahead in step B,
    // interdiction wins over the low crawl box, and a vehicle interdicts through the weapon dialog
    // only in step A.
    const Case cases[] = {
        {"rout", SEG_ROUT_1A, [](D&) {}, {}, "Run Rout_Move_Stack after=Reselect"},
        {"low crawl", SEG_ROUT_2A, [](D& d) { d.lowCrawlBox = 1; }, {}, "Run Low_Crawl_Stack after=Reselect"},
        {"refused rout, first step", SEG_ROUT_1A, [](D& d) { d.moveRefused = 1; }, {}, "Done after=-"},
        {"refused rout, second step", SEG_ROUT_1B, [](D& d) { d.moveRefused = 1; }, {},
         "Run Rout_Move_Stack after=Reselect"},
        {"low crawl, second step", SEG_ROUT_2B, [](D& d) { d.lowCrawlBox = 1; }, {},
         "Run Low_Crawl_Stack after=Reselect"},
        {"interdiction by infantry", SEG_ROUT_1A, [](D& d) { d.interdiction = 1; }, {},
         "Run Interdict_Infantry after=Tree"},
        {"interdiction with the low crawl box", SEG_ROUT_1A, [](D& d) { d.interdiction = d.lowCrawlBox = 1; }, {},
         "Run Interdict_Infantry after=Tree"},
        {"vehicle interdicts with MA", SEG_ROUT_2A, [](D& d) { d.interdiction = d.afvFires = 1; }, {CHOICE_MA},
         "Weapon Run Interdict_AFV_MA after=Tree"},
        {"vehicle interdicts with COAX", SEG_ROUT_1A, [](D& d) { d.interdiction = d.afvFires = 1; },
         {CHOICE_COAX}, "Weapon Run Interdict_AFV_MG(1047) after=Tree"},
        {"vehicle interdiction cancelled", SEG_ROUT_1A, [](D& d) { d.interdiction = d.afvFires = 1; }, {NONE},
         "Weapon Done after=Tree"},
        {"second step: no weapon dialog", SEG_ROUT_1B, [](D& d) { d.interdiction = d.afvFires = 1; }, {},
         "Run Interdict_Infantry after=Tree"},
        {"advance", SEG_ADVANCE_2, [](D&) {}, {}, "Run Advance_Stack after=Reselect"},
        {"close combat", SEG_CLOSE_COMBAT_1, [](D&) {}, {}, "Done after=-"},
        {"administrative", SEG_ADMIN_2B, [](D&) {}, {}, "Done after=-"},
        {"reinforcements", SEG_REINFORCEMENTS_1, [](D&) {}, {}, "Done after=-"},
        {"set-up", SEG_SETUP_A, [](D&) {}, {}, "Done after=-"},
    };
    for (const Case& c : cases) {
        DispatchBoard f;
        f.Clear_Flags();
        f.doc.segment = c.segment;
        c.flags(f.doc);
        EXPECT_EQ(Play_Choice(f.game, ClickPass::Main, c.script), c.expected) << c.name;
        // In none of these segments does the defender's first-fire pass act.
        EXPECT_EQ(Play_Choice(f.game, ClickPass::DefensiveFirstFire, {}), "Done after=-") << c.name;
    }
}

TEST(RightClickStart, HexContentsWithNothingChosen)
{
    DispatchBoard f;
    // With nothing chosen, a click on an occupied hex shows that hex's contents.
    EXPECT_EQ(Right_Click_Start(f.doc, {6, 4}, false, false), RightClickStart::HexContents);
    EXPECT_EQ(Right_Click_Start(f.doc, {10, 10}, false, false), RightClickStart::Nothing) << "empty hex";
    // noHexX and noHexY as the clicked hex give Nothing, as an empty hex does.
    EXPECT_EQ(Right_Click_Start(f.doc, {f.doc.noHexX, f.doc.noHexY}, false, false), RightClickStart::Nothing);
    EXPECT_EQ(Right_Click_Start(f.doc, {6, 4}, true, false), RightClickStart::Nothing) << "order of battle shown";
    EXPECT_EQ(Right_Click_Start(f.doc, {10, 10}, false, true), RightClickStart::Dispatch)
        << "the target information window sends the click to the dispatch";

    // A chosen unit, or a chosen vehicle, sends the click on.
    f.doc.selUnits[0] = 0;
    f.doc.selUnitChosen[0] = 1;
    EXPECT_EQ(Right_Click_Start(f.doc, {6, 4}, false, false), RightClickStart::Dispatch);
    f.doc.selUnitChosen[0] = 0;
    f.doc.selAfvChosen = 1;
    EXPECT_EQ(Right_Click_Start(f.doc, {6, 4}, false, false), RightClickStart::Dispatch);
    f.doc.selAfvChosen = 0;

    // A chosen weapon counts only with a living owner.
    UnitRecord& carrier = f.b.unit(12, 12, NAT_GERMAN);
    SupportWeaponRecord& mg = f.b.carried_weapon(carrier, SW_GE_LIGHT_MG);
    f.doc.selSupportWeapons[0] = uint16_t(mg.id);
    f.doc.selSupportWeaponChosen[0] = 1;
    EXPECT_EQ(Right_Click_Start(f.doc, {6, 4}, false, false), RightClickStart::Dispatch);
    // With its owner eliminated, the chosen gun no longer counts, so the occupied hex falls back
    // to showing its contents.
    carrier.eliminated = 1;
    EXPECT_EQ(Right_Click_Start(f.doc, {6, 4}, false, false), RightClickStart::HexContents);
}

// The executor: the questions go to the view in order, the answers steer the choice, and a
// refusal shows its message.
TEST(RightClickDispatch, AsksTheDialogsThroughTheViewAndRebuildsTheTree)
{
    DispatchBoard f;
    f.Clear_Flags();
    f.doc.segment = SEG_FIRE_1;
    f.doc.afvFires = 1;
    f.doc.selAfv = 0;
    f.doc.selAfvChosen = 1;
    f.game.ui.selectedHex = {4, 4};
    f.game.ui.targetHex = {6, 4};
    // Answers are handed out in the order the view asks: weapon, target type, ammunition.
    f.view.choiceAnswers = {CHOICE_MA, CHOICE_AFV, CHOICE_AP};
    Right_Click_Dispatch(f.game, false);
    EXPECT_EQ(f.view.calls, (std::vector<std::string>{"Ask_Choice: VehicleWeapon", "Ask_Choice: FireTargetType",
                                                      "Ask_Choice: Ammunition"}));
    ASSERT_EQ(f.view.choiceOffers.size(), 3u);
    // The second offer is the target-type dialog, and its second button is AFV, shown enabled.
    EXPECT_EQ(f.view.choiceOffers[1][1], (ChoiceButton{CHOICE_AFV, "AFV", true}));

    // Infantry fire rebuilds the tree even when the routine refused.
    f.Clear_Flags();
    f.view.calls.clear();
    Right_Click_Dispatch(f.game, false);
    EXPECT_EQ(f.view.calls, (std::vector<std::string>{"Display_Hex_Units"}));

    // Out of command in the Movement segment: the message and nothing else.
    f.doc.segment = SEG_MOVEMENT_1;
    f.doc.afvFires = 1;
    // afvs[0] is the vehicle chosen above, and (6, 4) is not next to (4, 4), so only the message
    // box is called.
    f.doc.afvs[0].outOfCommand = 1;
    f.view.calls.clear();
    Right_Click_Dispatch(f.game, false);
    EXPECT_EQ(f.view.calls,
              (std::vector<std::string>{"Message_Box: AFV that is out of command may only Final Fire into adjacent HEX"}));
}

TEST(RightClickDispatch, MovementCopiesTheDemolitionBoxAndAClickOnTheSelectedHexEndsTheSelection)
{
    DispatchBoard f;
    f.Clear_Flags();
    f.doc.segment = SEG_MOVEMENT_2;
    // Selects the firer's hex, then marks its first unit chosen; the target is that same hex.
    Select_Hex(f.game, 4, 4);
    f.game.ui.selectedHex = {4, 4};
    f.doc.selUnitChosen[0] = 1;
    f.game.ui.targetHex = {4, 4};
    f.doc.demoChargeBox = 1;  // checked by the player before the click
    Right_Click_Dispatch(f.game, true);
    // The box checked before the click is still set afterwards.
    EXPECT_EQ(f.doc.demoChargeBox, 1);
    EXPECT_EQ(f.doc.selUnitChosen[0], 1) << "placing a charge keeps the selection";

    f.view.calls.clear();
    f.doc.demoChargeBox = 0;  // the box unchecked
    // With the box unchecked, a click on the selected hex ends the selection.
    Right_Click_Dispatch(f.game, false);
    EXPECT_EQ(f.doc.demoChargeBox, 0);
    EXPECT_EQ(f.doc.selUnits[0], NONE) << "the click on the selected hex ended the selection";
}

} // namespace
} // namespace gh
