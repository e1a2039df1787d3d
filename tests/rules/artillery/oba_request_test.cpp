/*
 * Tests the off-board artillery call made by a radio: the drift roll, the radio contact and
 * battery access numbers, the call button's refusal texts, the request's refusals and module
 * dialog measured against the fire report, shell holes, and fire-for-effect missions. Fixtures
 * build clear ground with a board builder and seed the dice, either through test::State_For_Rolls
 * or with a fixed state. A dice state left unchanged after a call shows that no die was rolled.
 * Messages, dialog choices and log lines are all read back from the fixture's view.
 */
#include <gtest/gtest.h>

#include "rules/artillery/oba_fire_for_effect.h"
#include "rules/artillery/oba_modules.h"
#include "rules/artillery/oba_request.h"
#include "rules/fire/fire_choice.h"
#include "support/board_builder.h"
#include "support/dice_script.h"
#include "support/game_fixture.h"
#include "support/los_fixture.h"

namespace gh {
namespace {

// A playing area of clear hexes around (20, 40) and (20, 41).
struct OpenGround : test::GameFixture {
    test::BoardBuilder board{doc};
    OpenGround()
    {
        // Only the hexes from (14, 34) to (26, 47) get noShade set. A drift of three east from
        // (26, 40) would land at (29, 40), beyond them, which the off-area test relies on.
        for (int x = 14; x <= 26; ++x)
            for (int y = 34; y <= 47; ++y) board.hex(x, y).noShade = 1;
    }
};

// Each case scripts a six-sided roll for the direction, then a three-sided roll for the distance.
// Direction 1 moves east along the row. On the slanting directions the column shift depends on the
// starting row: direction 2 at distance 3 gives (20, 37) from row 40 but (23, 38) from row 41.
TEST(ObaDrift, DirectionAndDistanceFollowTheStartingRowsParity)
{
    struct Case { int y, direction, distance, dx, dy; };
    const Case cases[] = {
        {40, 1, 1, 1, 0},  {40, 2, 3, 0, -3}, {41, 2, 3, 3, -3}, {40, 3, 2, -2, -2}, {41, 3, 2, 0, -2},
        {40, 4, 3, -3, 0}, {40, 5, 1, -1, 1}, {41, 5, 1, 0, 1},  {40, 6, 2, 0, 2},   {41, 6, 2, 2, 2},
    };
    for (const Case& c : cases) {
        // A fresh fixture for each case, so every drift starts from the same board and a newly set
        // dice state.
        OpenGround f;
        f.dice.set_state(test::State_For_Rolls({{6, c.direction}, {3, c.distance}}));
        EXPECT_EQ(Roll_OBA_Drift(f.game, 20, c.y), (HexPair{20 + c.dx, c.y + c.dy}))
            << "row " << c.y << " direction " << c.direction;
    }
}

TEST(ObaDrift, OffThePlayingAreaIsTheNoHex)
{
    OpenGround f;
    f.dice.set_state(test::State_For_Rolls({{6, 1}, {3, 3}}));
    // Off the marked hexes, the result is the document's own no-hex coordinates, not the computed
    // hex.
    EXPECT_EQ(Roll_OBA_Drift(f.game, 26, 40), (HexPair{f.doc.noHexX, f.doc.noHexY}));
}

TEST(ObaRequest, RadioContactNumbersByNationalityAndDate)
{
    // Russian contact numbers rise from 6 through 7 to 8 as the scenario date advances across
    // these cases, while battery access takes only the nationality.
    EXPECT_EQ(Radio_Contact_Number(NAT_RUSSIAN, 1942, 5), 6);
    EXPECT_EQ(Radio_Contact_Number(NAT_RUSSIAN, 1941, 12), 6);
    EXPECT_EQ(Radio_Contact_Number(NAT_RUSSIAN, 1942, 8), 7);
    EXPECT_EQ(Radio_Contact_Number(NAT_RUSSIAN, 1943, 6), 7);
    EXPECT_EQ(Radio_Contact_Number(NAT_RUSSIAN, 1943, 7), 8);
    EXPECT_EQ(Radio_Contact_Number(NAT_RUSSIAN, 1945, 1), 8);
    EXPECT_EQ(Radio_Contact_Number(NAT_GERMAN, 1939, 9), 8);
    EXPECT_EQ(Battery_Access_Number(NAT_GERMAN), 7);
    EXPECT_EQ(Battery_Access_Number(NAT_RUSSIAN), 6);
    EXPECT_EQ(Battery_Access_Number(NAT_AMERICAN), 8);
    EXPECT_EQ(Battery_Access_Number(NAT_BRITISH), 8);
}

// A German leader carrying a radio, chosen alone in the selection.
struct RadioSelected : OpenGround {
    UnitRecord* leader;
    SupportWeaponRecord* radio;
    RadioSelected()
    {
        leader = &board.unit(20, 40, NAT_GERMAN, UNIT_LEADER);
        radio = &board.carried_weapon(*leader, SupportWeaponType{36});
        // Only the weapon line is chosen; the unit lines stay unchosen until a case sets one.
        doc.selSupportWeapons[0] = uint16_t(radio->id);
        doc.selSupportWeaponChosen[0] = 1;
    }
    std::vector<std::string> press()
    {
        // Clears earlier messages so each press returns only what that call said.
        view.messages.clear();
        OnCallOBA(game);
        return view.messages;
    }
};

TEST(ObaRequest, CallButtonExplainsTheFirstFaultOnly)
{
    // Every case breaks exactly one condition and restores it before the next, so each text is
    // tied to a single state. A malfunctioned radio and a pinned leader read the same text.
    RadioSelected s;
    EXPECT_TRUE(s.press().empty());  // a good selection: nothing to say

    s.radio->malfunctioned = 1;  // no usable radio left: that is said first
    EXPECT_EQ(s.press(), (std::vector<std::string>{"Please select RADIO attached to Good Order LEADER to call OBA"}));
    s.radio->malfunctioned = 0;

    s.leader->pinned = 1;
    EXPECT_EQ(s.press(), (std::vector<std::string>{"Please select RADIO attached to Good Order LEADER to call OBA"}));
    s.leader->pinned = 0;

    s.leader->broken = 1;
    EXPECT_EQ(s.press(), (std::vector<std::string>{"RADIO attached to Broken UNIT cannot call OBA"}));
    s.leader->broken = 0;

    s.radio->firedFire = 1;
    EXPECT_EQ(s.press(), (std::vector<std::string>{"RADIO has already called OBA"}));
    s.radio->firedFire = 0;

    // A squad as carrier gets its own text, distinct from the pinned-leader one.
    s.leader->unitClass = UNIT_SQUAD;
    EXPECT_EQ(s.press(), (std::vector<std::string>{"RADIO can only be used if it is attached to a Good Order LEADER"}));
    s.leader->unitClass = UNIT_LEADER;

    // Left set: the last case chooses a unit line beside the weapon.
    s.doc.selUnitChosen[0] = 1;
    EXPECT_EQ(s.press(),
              (std::vector<std::string>{"RADIO is used alone, no Squad or another SUPPORT WEAPON can be selected"}));
}

// A German leader with a radio at (20, 40) calls on a Russian squad at (20, 44) across open
// ground in the Fire segment; side A (German) has the module entries 0 and 1.
struct RadioCall : test::LosFixture {
    test::BoardBuilder board{doc};
    UnitRecord* leader;
    SupportWeaponRecord* radio;
    RadioCall()
    {
        Seat_Two_Humans(NAT_GERMAN, NAT_RUSSIAN, NAT_GERMAN);
        doc.segment = SEG_FIRE_1;
        doc.scenario.fogOfWar = FOW_OFF;
        doc.scenario.contentsHidden = 0;
        open_map();
        leader = &board.unit(20, 40, NAT_GERMAN, UNIT_LEADER);
        doc.hex(20, 40).control = NAT_GERMAN;
        radio = &board.carried_weapon(*leader, SupportWeaponType{36});
        radio->possessed = 1;
        board.unit(20, 44, NAT_RUSSIAN);
        doc.hex(20, 44).control = NAT_RUSSIAN;
        // Every module entry starts with no module, no radio, available and with no failures, so
        // each test sets only the entries it needs.
        for (ObaRecord& entry : doc.scenario.oba) {
            entry.moduleType = NONE;
            entry.radio = NONE;
            entry.available = 1;
            entry.accessFailures = 0;
        }
        paint();
        doc.selSupportWeapons[0] = uint16_t(radio->id);
        doc.selSupportWeaponChosen[0] = 1;
        // Set to 1 so the refusal tests can show the call left it unchanged.
        doc.areaDisplay = 1;
        // A fixed dice state: tests compare against 4242 to show the call rolled nothing.
        dice.set_state(4242);
    }
    void call() { Request_OBA_Fire(game, 20, 40, 20, 44); }
    bool reported() const
    {
        // The FIRE banner as the first log line also shows the log was cleared before the report;
        // otherwise the line written earlier as from before would come first.
        return !view.log.empty() &&
               view.log[0].text ==
                   "==================================================== FIRE ==================================================";
    }
};

// The association box and the refusals of a module in use or lost come after the log has been
// cleared and the fire report written; they roll no die and mark nothing.
TEST(ObaRequest, RefusalsOfTheModulesComeAfterTheFireReport)
{
    {
        RadioCall f;
        f.doc.scenario.oba[0].moduleType = OBA_GE_120;
        f.doc.scenario.oba[0].radio = 77;   // held by another radio
        f.view.Log_Write("from before");
        f.call();
        // Entry 0 has a module held by radio 77 and entry 1 has none, so this radio has no free
        // module to take. The text names the radio as ID# 0.
        EXPECT_EQ(f.view.messages,
                  std::vector<std::string>{"[GE] SW: RADIO   ID#: 0  there is no OBA to associate with."});
        EXPECT_TRUE(f.reported());
        // The third report line names the source and target hexes of the call.
        EXPECT_EQ(f.view.log_lines()[2], "Source HEX: [ 20, 40 ]   >>> FIRE VS >>>   Target HEX: [ 20, 44 ]");
        EXPECT_EQ(f.dice.state(), 4242);
        EXPECT_EQ(f.radio->firedFire, 0);
        EXPECT_EQ(f.doc.areaDisplay, 1);
    }
    {
        RadioCall f;
        ObaRecord& entry = f.doc.scenario.oba[0];
        entry.moduleType = OBA_GE_120;
        // The entry is bound to this radio but not available, so a mission is under way.
        entry.radio = int16_t(f.radio->id);
        entry.available = 0;
        f.call();
        ASSERT_EQ(f.view.messages.size(), 1u);
        // The refusal text is built on the module's name exactly as Format_OBA_Name returns it.
        EXPECT_EQ(f.view.messages[0], Format_OBA_Name(f.doc, f.radio->id) + " is currenly performing OBA missions");
        EXPECT_TRUE(f.reported());
        EXPECT_EQ(f.dice.state(), 4242);
        EXPECT_EQ(f.radio->firedFire, 0);

        entry.available = 1;
        // Available again but with two access failures, so the lost-contact refusal takes over, as
        // it does in the status text.
        entry.accessFailures = 2;
        f.view.messages.clear();
        f.call();
        EXPECT_EQ(f.view.messages,
                  std::vector<std::string>{Format_OBA_Name(f.doc, f.radio->id) +
                                           " contact was permanently lost and the OBA is no longer available for the "
                                           "rest of the scenario"});
        EXPECT_TRUE(f.reported());
        EXPECT_EQ(f.dice.state(), 4242);
    }
}

// A new association is logged after the report; closing the module dialog without a choice
// associates nothing and rolls nothing.
TEST(ObaRequest, TheModuleDialogClosedAssociatesNothingAfterTheReport)
{
    RadioCall f;
    // Two unbound modules on side A, so the request asks through the view's choice dialog which
    // one to take.
    f.doc.scenario.oba[0].moduleType = OBA_GE_120;
    f.doc.scenario.oba[1].moduleType = OBA_GE_150;
    f.call();   // the script answers nothing: the dialog is closed
    // Exactly one dialog was shown for the call.
    EXPECT_EQ(f.view.choices.size(), 1u);
    EXPECT_TRUE(f.reported());
    EXPECT_EQ(f.doc.scenario.oba[0].radio, NONE);
    EXPECT_EQ(f.doc.scenario.oba[1].radio, NONE);
    EXPECT_EQ(f.dice.state(), 4242);
    EXPECT_EQ(f.radio->firedFire, 0);

    // Chosen: associated, logged after the report, and the contact rolled.
    f.view.choiceAnswers.push_back(IDC_OBA_2);
    f.call();
    EXPECT_EQ(f.doc.scenario.oba[1].radio, int16_t(f.radio->id));
    ASSERT_GE(f.view.log.size(), 5u);
    bool associated = false;
    for (const std::string& line : f.view.log_lines())
        associated = associated || line == "[GE] SW: RADIO   ID#: 0 was associated with " + Format_OBA_Name(f.doc, f.radio->id);
    EXPECT_TRUE(associated);
    EXPECT_EQ(f.radio->firedFire, 1);
    // The dice state moved, so the contact roll happened only once a module was chosen.
    EXPECT_NE(f.dice.state(), 4242);
}

TEST(ObaFireForEffect, ShellHolesOnlyWhereTheGroundTakesThem)
{
    OpenGround f;
    // Open ground takes shell holes. A hex with a trench overlay keeps the trench, and a stone
    // building or a woods hex gets no overlay at all.
    Create_Shell_Holes(f.game, 20, 40);
    EXPECT_EQ(f.doc.hex(20, 40).overlay, OVL_SHELL_HOLES);

    f.doc.hex(21, 40).overlay = OVL_TRENCH;
    Create_Shell_Holes(f.game, 21, 40);
    EXPECT_EQ(f.doc.hex(21, 40).overlay, OVL_TRENCH);

    f.doc.hex(22, 40).feature = FEAT_STONE_BUILDING;
    Create_Shell_Holes(f.game, 22, 40);
    EXPECT_EQ(f.doc.hex(22, 40).overlay, NONE);

    f.doc.hex(23, 40).terrain = TER_WOODS;
    Create_Shell_Holes(f.game, 23, 40);
    EXPECT_EQ(f.doc.hex(23, 40).overlay, NONE);
}

TEST(ObaFireForEffect, AMissionFiresTwiceThenTheModuleIsIdle)
{
    OpenGround f;
    f.doc.phasingSide = NAT_GERMAN;
    // Entry 0 is bound to the weapon with id 0 and is on a mission with two fire-for-effect rounds
    // left at (20, 40), while the Germans are phasing. Each call spends one round and marks the
    // weapon as fired.
    ObaRecord& entry = f.doc.scenario.oba[0];
    entry.moduleType = OBA_GE_120;
    entry.radio = 0;
    f.doc.supportWeapons[0].id = 0;
    entry.available = 0;
    entry.ffeCounter = 2;
    entry.targetX = 20;
    entry.targetY = 40;
    // Seeds the dice so the attacks roll from a known state.
    f.dice.set_state(11);
    Resolve_OBA_Missions_Fire(f.game);
    EXPECT_EQ(entry.ffeCounter, 1);
    EXPECT_EQ(f.doc.supportWeapons[0].firedFire, 1);
    // The target hex and its six neighbours were attacked, one banner each.
    int banners = 0;
    for (const std::string& line : f.view.log_lines())
        if (line.rfind("===> Processing Off Board Artillery Attack in HEX: [ ", 0) == 0) ++banners;
    EXPECT_EQ(banners, 7);
    // The target hex's banner comes first, right after the opening log line.
    EXPECT_EQ(f.view.log_lines()[1], "===> Processing Off Board Artillery Attack in HEX: [ 20, 40 ]");

    Resolve_OBA_Missions_Fire(f.game);
    EXPECT_EQ(entry.ffeCounter, 0);
    // At a counter of 0 the entry becomes available again and its target is cleared to NONE.
    EXPECT_EQ(entry.available, 1);
    EXPECT_EQ(entry.targetX, NONE);

    // Another side's segment, or an idle module, fires nothing.
    f.view.log.clear();
    // A third call finds the module idle, so nothing is logged.
    Resolve_OBA_Missions_Fire(f.game);
    EXPECT_TRUE(f.view.log.empty());
}

} // namespace
} // namespace gh
