// The command panel: which controls each segment shows for the selected hex, by who holds it and
// who acts, and what the panel's refresh changes (the movement kind).

#include <gtest/gtest.h>

#include <string>

#include "session/command_panel.h"
#include "support/board_builder.h"
#include "support/game_fixture.h"

namespace gh {
namespace {

using namespace panel;

// Every test starts from the same state: two humans with the Germans acting, no computer waiting
// to step, a running game and hex (5, 5) selected. Tests then change the segment, the pieces or
// the selection and read the panel again.
struct Panel : ::testing::Test {
    test::GameFixture f;
    CQARVDoc& doc = f.doc;
    test::BoardBuilder board{doc};
    void SetUp() override
    {
        f.Seat_Two_Humans(NAT_GERMAN, NAT_RUSSIAN, NAT_GERMAN);
        // With computerToAct at 0 the panel offers Next; setting it to 1 swaps Next for Step, as
        // the first test shows.
        doc.computerToAct = 0;
        f.game.ui.gameRunning = true;
        Select(5, 5);
    }
    // Sets the three UI flags that together make a hex count as selected; the deselection test
    // shows that clearing the first two and raising selectionControlsDown takes the selection
    // controls away.
    void Select(int x, int y)
    {
        f.game.ui.selectedHex = {x, y};
        f.game.ui.selectionShown = true;
        f.game.ui.selectionPanelUp = true;
    }
    // The own-hex controls (arcs, setup removal, movement kinds) show only on a hex held by the
    // German side, so tests call this after placing pieces.
    void Own(int x, int y) { doc.hex(x, y).control = NAT_GERMAN; }
    // The shown controls, by name, in the order of PANEL_CONTROLS.
    std::string Shown()
    {
        // The result is built in this table's order, not in the order the panel lists its
        // controls, so every expected string must name its controls in this order.
        static const std::pair<int, const char*> NAMES[] = {
            {NEXT_SEGMENT, "Next"},  {COMPUTER_STEP, "Step"}, {ROTATE_CA_A, "CA-A"},  {ROTATE_CA_D, "CA-D"},
            {TURRET_Q, "TQ"},        {TURRET_E, "TE"},        {BOG_REMOVAL, "Bog"},   {START_FORWARD, "Fwd"},
            {START_REVERSE, "Rev"},  {STOP_AFV, "Stop"},      {CREW_EXPOSED, "CE"},   {MOVE_KIND_MOVE, "Move"},
            {MOVE_KIND_ASSAULT, "Assault"}, {MOVE_KIND_RUN, "Run"}, {DEMO_CHARGE, "Demo"}, {LOW_CRAWL, "Crawl"},
            {RECOVER, "Recover"},    {EXIT_MAP, "Exit"},      {REMOVE_UNIT, "Remove"}, {AUTO_SETUP, "Auto"},
            {SETUP_TREE, "SetupTree"}, {LOG, "Log"},          {RADIO_OBA, "OBA"},
        };
        // The panel is computed again on each call, so a change to the record between two EXPECTs
        // shows up in the next string.
        const CommandPanel p = Command_Panel(f.game);
        std::string out;
        for (const auto& [id, name] : NAMES)
            if (p.Shown(id)) out += std::string(out.empty() ? "" : " ") + name;
        return out;
    }
};

TEST_F(Panel, TheComputerStepReplacesTheNextSegmentButton)
{
    doc.segment = SEG_ADMIN_1A;
    EXPECT_EQ(Shown(), "Next Log");
    doc.computerToAct = 1;
    EXPECT_EQ(Shown(), "Step Log");
}

TEST_F(Panel, SetUpShowsTheTreeWhileAPersonPlaces)
{
    doc.segment = SEG_SETUP_A;
    // An empty hex the Germans do not hold still gets Remove, Auto and the setup tree during
    // set-up, but no arcs.
    EXPECT_EQ(Shown(), "Next Remove Auto SetupTree") << "not the own hex";
    UnitRecord& crew = board.crew(5, 5, NAT_GERMAN);
    board.manned_gun(crew, 1000);
    Own(5, 5);
    // Once the hex is held and has a manned gun, the gun's arc rotations join the set-up controls.
    EXPECT_EQ(Shown(), "Next CA-A CA-D Remove Auto SetupTree") << "own hex with a gun";
    // When the computer controls side A, only Next is left, and selecting another hex at (9, 9)
    // gives the same.
    doc.controllerA = CTRL_COMPUTER;
    EXPECT_EQ(Shown(), "Next");
    Select(9, 9);
    EXPECT_EQ(Shown(), "Next");
}

TEST_F(Panel, FireSegmentsOfferTheGunsArcAndTheLog)
{
    doc.segment = SEG_DEFENSIVE_FIRE_2;
    UnitRecord& crew = board.crew(5, 5, NAT_GERMAN);
    board.manned_gun(crew, 1000);
    Own(5, 5);
    EXPECT_EQ(Shown(), "Next CA-A CA-D Log");
    // In a fire segment the arc controls go away when side A is the computer's, but the Log stays.
    doc.controllerA = CTRL_COMPUTER;
    EXPECT_EQ(Shown(), "Next Log");
}

TEST_F(Panel, AChosenRadioCallsByTheRightClickAndTheOBAButtonStaysHidden)
{
    UnitRecord& leader = board.unit(5, 5, NAT_GERMAN, UNIT_LEADER);
    const SupportWeaponRecord& radio = board.carried_weapon(leader, SW_GE_RADIO);
    Own(5, 5);
    // The radio sits in the first weapon slot and is marked as chosen; in none of the three
    // segments does that bring up the OBA button.
    doc.selSupportWeapons[0] = radio.id;
    doc.selSupportWeaponChosen[0] = 1;
    for (Segment s : {SEG_FIRE_1, SEG_DEFENSIVE_FIRE_2, SEG_MOVEMENT_1}) {
        doc.segment = s;
        // Printing s.v names the segment whose panel failed.
        EXPECT_EQ(Shown().find("OBA"), std::string::npos) << s.v;
    }
}

TEST_F(Panel, MovementOffersWhatTheStackCanDo)
{
    doc.segment = SEG_MOVEMENT_1;
    UnitRecord& squad = board.unit(5, 5, NAT_GERMAN);
    // The carried demo charge and the loose weapon in the hex bring Demo and Recover next to the
    // three movement kinds.
    board.carried_weapon(squad, SW_GE_DEMO_CHARGE);
    board.free_weapon(5, 5, NAT_GERMAN, SupportWeaponType{0});
    Own(5, 5);
    EXPECT_EQ(Shown(), "Next Move Assault Run Demo Recover Log");

    // The vehicle stands in its own hex (6, 6), so the selection moves there before its flags are
    // set.
    AfvRecord& tank = board.vehicle(6, 6, NAT_GERMAN);
    Own(6, 6);
    Select(6, 6);
    tank.stopped = 1;
    EXPECT_EQ(Shown(), "Next CA-A CA-D Fwd Rev CE Log") << "a stopped vehicle";
    // startedForward is set on top of stopped, and Stop replaces Fwd and Rev.
    tank.startedForward = 1;
    EXPECT_EQ(Shown(), "Next CA-A CA-D Stop CE Log") << "a started one";
    // bogged is set while startedForward is still 1, and Bog takes the place of Stop, so the
    // bogged state wins over the started one.
    tank.bogged = 1;
    EXPECT_EQ(Shown(), "Next CA-A CA-D Bog CE Log") << "a bogged one";
}

TEST_F(Panel, InMovementTheDefenderTurnsGunsInAHexAMoverEntered)
{
    doc.segment = SEG_MOVEMENT_2;
    UnitRecord& crew = board.crew(5, 5, NAT_RUSSIAN);
    board.manned_gun(crew, 2005);
    // The gun and the hex belong to the Russians, not to the Germans seated as acting.
    doc.hex(5, 5).control = NAT_RUSSIAN;
    EXPECT_EQ(Shown(), "Next Log");
    // The move mark on the hex alone is what opens the arcs of the Russian gun.
    doc.hex(5, 5).moveMark = 1;
    EXPECT_EQ(Shown(), "Next CA-A CA-D Log");
}

TEST_F(Panel, RoutAdministrativeAndCloseCombatSegments)
{
    UnitRecord& squad = board.unit(5, 5, NAT_GERMAN);
    Own(5, 5);
    doc.segment = SEG_ROUT_1A;
    EXPECT_EQ(Shown(), "Next Log");
    // Low crawl is offered in rout only once the squad is broken.
    squad.broken = 1;
    EXPECT_EQ(Shown(), "Next Crawl Log");
    doc.segment = SEG_ADMIN_2B;
    EXPECT_EQ(Shown(), "Next Log");
    doc.segment = SEG_CLOSE_COMBAT_1;
    EXPECT_EQ(Shown(), "Next Log");
}

TEST_F(Panel, ADeselectionTakesTheSelectionControlsAway)
{
    doc.segment = SEG_MOVEMENT_1;
    board.unit(5, 5, NAT_GERMAN);
    Own(5, 5);
    // A deselection drops both selection flags and raises selectionControlsDown; only the controls
    // that do not need a selection are left.
    f.game.ui.selectionShown = false;
    f.game.ui.selectionPanelUp = false;
    f.game.ui.selectionControlsDown = true;
    EXPECT_EQ(Shown(), "Next Log");
}

TEST_F(Panel, NothingWhileNoGameRuns)
{
    f.game.ui.gameRunning = false;
    EXPECT_EQ(Shown(), "");
}

TEST_F(Panel, TheRefreshResetsTheMovementKindOffTheOwnHexAndChoosesRunForRunners)
{
    doc.segment = SEG_MOVEMENT_1;
    // Start with Run and the demo-charge box on and Move off, on an unowned empty hex (9, 9); the
    // refresh puts Move back and turns both others off.
    doc.moveKindMove = 0;
    doc.moveKindRun = 1;
    doc.demoChargeBox = 1;
    Select(9, 9);
    Update_Command_Buttons(f.game);
    EXPECT_EQ(doc.moveKindMove, 1);
    EXPECT_EQ(doc.moveKindRun, 0);
    EXPECT_EQ(doc.demoChargeBox, 0);

    // Two German units that have moved while running alone; on their own hex the refresh chooses
    // Run and turns Move off.
    for (int i = 0; i < 2; ++i) {
        UnitRecord& u = board.unit(5, 5, NAT_GERMAN);
        u.moveMode = RUN_ALONE;
        u.moved = 1;
    }
    Own(5, 5);
    Select(5, 5);
    Update_Command_Buttons(f.game);
    EXPECT_EQ(doc.moveKindRun, 1);
    EXPECT_EQ(doc.moveKindMove, 0);
}

TEST_F(Panel, EveryButtonWithAControlIsOneOfThePanels)
{
    // Each command button's control must be one of PANEL_CONTROLS, except TransferWeapons, which
    // is expected to map to control 0.
    for (int b = 0; b < COMMAND_BUTTON_COUNT; ++b) {
        const int id = Command_Button_Control(COMMAND_BUTTONS[b].button);
        if (COMMAND_BUTTONS[b].button == CommandButton::TransferWeapons) {
            EXPECT_EQ(id, 0);
            continue;
        }
        EXPECT_NE(std::find(std::begin(PANEL_CONTROLS), std::end(PANEL_CONTROLS), id), std::end(PANEL_CONTROLS))
            << COMMAND_BUTTONS[b].name;
    }
}

} // namespace
} // namespace gh
