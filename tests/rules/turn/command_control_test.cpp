// Command and control of the human side: everyone In Command at the easy levels; at the hard
// levels leaders roll by rank and put the pieces around them In Command, the rest roll, and an
// Out of Command piece is marked as having used its fire.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/los_image.h"
#include "game/game.h"
#include "rules/turn/admin_log_colours.h"
#include "rules/turn/command_control.h"
#include "state/document.h"
#include "support/board_builder.h"
#include "support/dice_script.h"
#include "support/game_fixture.h"
#include "support/los_fixture.h"

namespace gh {
namespace {

using test::State_For_Rolls;
using test::LoggedLine;

using test::ADMIN_GREEN;
using test::ADMIN_RED;
// Pieces are placed relative to this hex: at x plus or minus 1 and at y plus 1 for the adjacent
// cases, and at x plus 2 for the two-hex reach, so the expectations below depend on these offsets
// staying put.
constexpr int COMMAND_X = 10, COMMAND_Y = 10;   // an even row

// Paints the line-of-sight image of an open map once and keeps it in a function-local static, so
// every bench copies the finished image instead of repainting the whole map for each case.
const LosImage& Open_Map_Image()
{
    // The lambda runs only on the first call; it builds a throwaway fixture, paints it and returns
    // that fixture's image by value into the static.
    static const LosImage image = [] {
        test::LosFixture painted;
        painted.open_map();
        painted.paint();
        return painted.game.los;
    }();
    return image;
}

// The human plays side A against the computer; the hexes the test uses are the human's.
struct CommandBench : test::LosFixture {
    // Declared after the base class, so the fixture's document already exists when the builder
    // binds to it.
    test::BoardBuilder b{doc};
    // The side every piece built through unit() and vehicle() belongs to, and the side that takes
    // control of their hexes.
    Nationality human = NAT_GERMAN;

    // Defaults to a German human at the hard level. The computer plays Russian unless the human is
    // Russian, in which case it plays German. The phasing side starts as the human's, so a test is
    // in the human's own segment unless it sets phasingSide to the computer's side.
    explicit CommandBench(Nationality side = NAT_GERMAN, Difficulty difficulty = DIFF_HARD) : human(side)
    {
        open_map();
        // Replaces the fixture's image with the cached open map. A test that changes terrain must
        // call paint() again, as the woods test does.
        game.los = Open_Map_Image();
        doc.scenario.sideA = side;
        doc.scenario.sideB = side == NAT_RUSSIAN ? NAT_GERMAN : NAT_RUSSIAN;
        doc.controllerA = CTRL_HUMAN;
        doc.controllerB = CTRL_COMPUTER;
        doc.scenario.fogOfWar = FOW_OFF;
        doc.difficulty = difficulty;
        doc.phasingSide = side;
        doc.otherSide = doc.scenario.sideB;
    }
    // Hands the hex to the human before adding the piece. Type and morale are narrowed to the
    // record's 16-bit fields.
    UnitRecord& unit(int x, int y, UnitClass cls, int type, int morale)
    {
        b.hex(x, y).control = human;
        UnitRecord& u = b.unit(x, y, human, cls);
        u.unitType = uint16_t(type);
        u.morale = uint16_t(morale);
        return u;
    }
    // Only the bow MG gets firepower, so an Out of Command result can mark nothing but the main
    // armament and that gun. acquisitionDrm 0 means no target is acquired through it.
    AfvRecord& vehicle(int x, int y)
    {
        b.hex(x, y).control = human;
        AfvRecord& v = b.vehicle(x, y, human);
        v.nameIndex = 44;   // "[GE] SPW 250/sMG"
        v.typeCode = 5001;
        v.bowMg.firepower = 4;
        v.coaxMg.firepower = NONE;
        v.aaMg.firepower = NONE;
        v.acquisitionDrm = 0;
        return v;
    }
    // Each {6, n} pair is one die of six that comes up n; State_For_Rolls turns the list into the
    // seed that yields those dice in order.
    void roll(std::initializer_list<test::Roll> rolls) { dice.set_state(State_For_Rolls(rolls)); }
    // The three lines the check writes before any piece: a blank line, the title and another blank
    // line, all uncoloured.
    std::vector<LoggedLine> header() const
    {
        return {{"", false, {}}, {"===> Processing Human Command & Control", false, {}}, {"", false, {}}};
    }
};

std::string Id(const UnitRecord& u) { return std::to_string(u.id); }

// At the normal level there is no roll: the line reads "is  In Cmd" rather than "In Cmd", the
// broken squad is skipped and left unsettled, the dice state stays at its arbitrary start of 77
// and the map is never redrawn.
TEST(CommandControl, AtNormalEveryAblePieceIsInCommandWithoutADie)
{
    CommandBench f(NAT_GERMAN, DIFF_NORMAL);
    UnitRecord& squad = f.unit(COMMAND_X, COMMAND_Y, UNIT_SQUAD, 4, 7);
    UnitRecord& broken = f.unit(COMMAND_X, COMMAND_Y, UNIT_SQUAD, 4, 7);
    broken.broken = 1;
    AfvRecord& v = f.vehicle(COMMAND_X + 1, COMMAND_Y);
    f.dice.set_state(77);
    Human_Command_Control_Check(f.game);

    std::vector<LoggedLine> expected = f.header();
    expected.push_back({"[GE] SQUAD: 1st Line ID#: " + Id(squad) + "  is  In Cmd", true, ADMIN_GREEN});
    expected.push_back({"[GE] SPW 250/sMG ID#: " + std::to_string(v.id) + "  is  In Cmd", true, ADMIN_GREEN});
    EXPECT_EQ(f.view.log, expected);
    EXPECT_EQ(squad.commandState, CMD_IN_COMMAND);
    EXPECT_EQ(broken.commandState, CommandState(NONE));
    EXPECT_EQ(v.commandState, CMD_IN_COMMAND);
    EXPECT_EQ(squad.outOfCommand, 0);
    EXPECT_EQ(f.dice.state(), 77);   // nothing rolled
    EXPECT_EQ(f.view.drawMapCount, 0);
}

// Majors (type 21) roll before the captain (type 20). The first Major rolls 1 + 1 = 2 and holds,
// and his In Cmd line is followed at once by the lines of the captain and the adjacent squad he
// marks. The second Major has equal rank, so he is not marked. He rolls 6 + 6 = 12 last and fails,
// which settles his state but sets outOfCommand, leaderBusy and fired.
TEST(CommandControl, TheHigherRankRollsFirstAndMarksTheLowerButNotHisEqual)
{
    CommandBench f;
    UnitRecord& captain = f.unit(COMMAND_X, COMMAND_Y, UNIT_LEADER, 20, 8);
    UnitRecord& major1 = f.unit(COMMAND_X, COMMAND_Y, UNIT_LEADER, 21, 8);
    UnitRecord& major2 = f.unit(COMMAND_X, COMMAND_Y, UNIT_LEADER, 21, 8);
    UnitRecord& squad = f.unit(COMMAND_X + 1, COMMAND_Y, UNIT_SQUAD, 4, 7);
    f.roll({{6, 1}, {6, 1}, {6, 6}, {6, 6}});   // first Major 2: In; second Major 12: Out
    Human_Command_Control_Check(f.game);

    std::vector<LoggedLine> expected = f.header();
    expected.push_back({"[GE] LEADER: Major A*** ID#: " + Id(major1) + "  In Cmd", true, ADMIN_GREEN});
    expected.push_back({"[GE] LEADER: Captain A** ID#: " + Id(captain) + "  In Cmd", true, ADMIN_GREEN});
    expected.push_back({"[GE] SQUAD: 1st Line ID#: " + Id(squad) + "  In Cmd", true, ADMIN_GREEN});
    expected.push_back({"[GE] LEADER: Major A*** ID#: " + Id(major2) + "  Out of Cmd", true, ADMIN_RED});
    EXPECT_EQ(f.view.log, expected);
    EXPECT_EQ(major2.commandState, CMD_IN_COMMAND);   // settled, and Out of Command
    EXPECT_EQ(major2.outOfCommand, 1);
    EXPECT_EQ(major2.leaderBusy, 1);
    EXPECT_EQ(major2.fired, 1);
    EXPECT_EQ(captain.outOfCommand, 0);
    EXPECT_GT(f.view.drawMapCount, 0);
}

// One threshold case: the piece, whether its crew's gun has acquired a target, the two dice, and
// whether that total should fail.
struct Threshold {
    Nationality side;
    UnitClass cls;
    int type;
    int morale;
    bool gunAcquired;
    int die1, die2;
    bool out;
};

// Traced limits: a German leader of morale 8 holds up to 9 and fails at 10, and an American one
// holds to 10. A squad of morale 7 holds to 7, or 8 if American. A half squad manning a gun holds
// to 8, goes to 9 when its gun has a target, and to 10 when it is also American.
TEST(CommandControl, EachPieceHoldsUpToItsMoraleAndItsBonuses)
{
    const Threshold cases[] = {
        {NAT_GERMAN, UNIT_LEADER, 16, 8, false, 6, 3, false},   // leader: morale + 1
        {NAT_GERMAN, UNIT_LEADER, 16, 8, false, 6, 4, true},
        {NAT_AMERICAN, UNIT_LEADER, 54, 8, false, 6, 4, false}, // American: one more
        {NAT_AMERICAN, UNIT_LEADER, 54, 8, false, 6, 5, true},
        {NAT_GERMAN, UNIT_SQUAD, 4, 7, false, 6, 1, false},     // squad: its morale
        {NAT_GERMAN, UNIT_SQUAD, 4, 7, false, 6, 2, true},
        {NAT_AMERICAN, UNIT_SQUAD, 44, 7, false, 6, 2, false},
        {NAT_AMERICAN, UNIT_SQUAD, 44, 7, false, 6, 3, true},
        {NAT_GERMAN, UNIT_HALF_SQUAD, 78, 7, false, 6, 2, false}, // crew: morale + 1
        {NAT_GERMAN, UNIT_HALF_SQUAD, 78, 7, false, 6, 3, true},
        {NAT_GERMAN, UNIT_HALF_SQUAD, 78, 7, true, 6, 3, false},  // its gun has a target: + 1
        {NAT_GERMAN, UNIT_HALF_SQUAD, 78, 7, true, 6, 4, true},
        {NAT_AMERICAN, UNIT_HALF_SQUAD, 80, 7, true, 6, 4, false},
        {NAT_AMERICAN, UNIT_HALF_SQUAD, 80, 7, true, 6, 5, true},
    };
    // A fresh bench for each case, so that no command state or dice state carries from one case
    // into the next.
    for (const Threshold& c : cases) {
        CommandBench f(c.side);
        UnitRecord& u = f.unit(COMMAND_X, COMMAND_Y, c.cls, c.type, c.morale);
        // Only the half squad gets a gun, and its acquired hex is either 12,12 or NONE depending
        // on the case.
        if (c.cls == UNIT_HALF_SQUAD) {
            OrdnanceRecord& gun = f.b.manned_gun(u, 1);
            gun.acquiredX = c.gunAcquired ? 12 : NONE;
            gun.acquiredY = c.gunAcquired ? 12 : NONE;
        }
        f.roll({{6, c.die1}, {6, c.die2}});
        Human_Command_Control_Check(f.game);
        // Checks only the tail of the last log line: 10 characters for "Out of Cmd" or 6 for "In
        // Cmd". On failure the line and the dice total are printed.
        const std::string line = f.view.log.back().text;
        EXPECT_EQ(line.substr(line.size() - (c.out ? 10 : 6)), c.out ? "Out of Cmd" : "In Cmd")
            << line << " DR " << c.die1 + c.die2;
        EXPECT_EQ(u.outOfCommand, c.out ? 1 : 0) << line;
        // The state is settled as CMD_IN_COMMAND whatever the roll; a failure shows only in
        // outOfCommand.
        EXPECT_EQ(u.commandState, CMD_IN_COMMAND);
    }
}

TEST(CommandControl, OutOfCommandMeansFiredInItsOwnSegmentAndFirstAndFinalFireInTheEnemys)
{
    {
        // In the human's own segment a failure counts as Fire used. The squad gets fired but not
        // firstFire, and as a non-leader it is not made busy. Its MG is marked as fired, loses its
        // kept rate of fire and its acquisition, and its acquired hex is cleared.
        CommandBench f;   // the human's own Fire segment
        UnitRecord& u = f.unit(COMMAND_X, COMMAND_Y, UNIT_SQUAD, 4, 7);
        SupportWeaponRecord& mg = f.b.carried_weapon(u, SW_GE_LIGHT_MG);
        mg.keepsRof = 1;
        mg.acquisition = -1;
        mg.acquiredX = mg.acquiredY = 3;
        f.roll({{6, 6}, {6, 6}});
        Human_Command_Control_Check(f.game);
        EXPECT_EQ(f.view.log.back(), (LoggedLine{"[GE] SQUAD: 1st Line ID#: " + Id(u) + "  Out of Cmd", true, ADMIN_RED}));
        EXPECT_EQ(u.fired, 1);
        EXPECT_EQ(u.firstFire, 0);
        EXPECT_EQ(u.leaderBusy, 0);
        EXPECT_EQ(mg.firedFire, 1);
        EXPECT_EQ(mg.firedFirstFire, 0);
        EXPECT_EQ(mg.keepsRof, 0);
        EXPECT_EQ(mg.acquisition, 0);
        EXPECT_EQ(mg.acquiredX, NONE);
        EXPECT_EQ(mg.acquiredY, NONE);
    }
    // In the computer's segment both units roll 12 and fail. Each is marked for First Fire and
    // Final Fire instead of Fire. A light MG gets its First, Defensive and Final Fire flags, while
    // a flame thrower gets only First Fire. The crew at x plus 2 has no leader near it and rolls
    // for itself, and its gun also loses its kept rate of fire.
    for (bool flameThrower : {false, true}) {
        CommandBench f;
        f.doc.phasingSide = NAT_RUSSIAN;   // the computer's Fire segment
        UnitRecord& u = f.unit(COMMAND_X, COMMAND_Y, UNIT_SQUAD, 4, 7);
        SupportWeaponRecord& w = f.b.carried_weapon(u, flameThrower ? SW_GE_FLAME_THROWER : SW_GE_LIGHT_MG);
        UnitRecord& crew = f.unit(COMMAND_X + 2, COMMAND_Y, UNIT_HALF_SQUAD, 78, 7);
        OrdnanceRecord& gun = f.b.manned_gun(crew, 1);
        gun.acquiredX = gun.acquiredY = NONE;
        gun.keepsRof = 1;
        f.roll({{6, 6}, {6, 6}, {6, 6}, {6, 6}});
        Human_Command_Control_Check(f.game);
        EXPECT_EQ(u.fired, 0);
        EXPECT_EQ(u.firstFire, 1);
        EXPECT_EQ(u.finalFire, 1);
        EXPECT_EQ(u.finalFireMark, 1);
        EXPECT_EQ(w.firedFire, 0);
        EXPECT_EQ(w.firedFirstFire, 1);
        EXPECT_EQ(w.firedDefensive, flameThrower ? 0 : 1);
        EXPECT_EQ(w.firedFinalFire, flameThrower ? 0 : 1);
        EXPECT_EQ(gun.firedFire, 0);
        EXPECT_EQ(gun.firedFirstFire, 1);
        EXPECT_EQ(gun.firedDefensive, 1);
        EXPECT_EQ(gun.keepsRof, 0);
    }
}

TEST(CommandControl, AVehicleHoldsBetterExposedMovingOrWithATarget)
{
    // The vehicle in each case has an acquired hex, which accounts for the first + 1 in both sums:
    // exposed and moving holds to 11, and neither holds to 9.
    struct Case { bool exposed, moving; int die1, die2; bool out; } cases[] = {
        {true, true, 6, 5, false}, {true, true, 6, 6, true},     // 8 + 1 + 1 + 1
        {false, false, 6, 3, false}, {false, false, 6, 4, true}, // 8 + 1
    };
    for (const Case& c : cases) {
        CommandBench f;
        // A failure marks the main armament and the bow MG as fired and drops the acquired hex and
        // the kept rate of fire. The coaxial gun stays unmarked because it has no firepower.
        AfvRecord& v = f.vehicle(COMMAND_X, COMMAND_Y);
        v.crewExposed = c.exposed;
        v.inMotion = c.moving;
        v.acquiredX = v.acquiredY = 4;
        v.maRofKept = 1;
        f.roll({{6, c.die1}, {6, c.die2}});
        Human_Command_Control_Check(f.game);
        const std::string id = std::to_string(v.id);
        EXPECT_EQ(f.view.log.back(), (LoggedLine{"[GE] SPW 250/sMG ID#: " + id + (c.out ? "  Out of Cmd" : "  In Cmd"), true,
                                                 c.out ? ADMIN_RED : ADMIN_GREEN}));
        EXPECT_EQ(v.outOfCommand, c.out ? 1 : 0);
        EXPECT_EQ(v.maFired, c.out ? 1 : 0);
        EXPECT_EQ(v.bowMg.fired, c.out ? 1 : 0);
        EXPECT_EQ(v.coaxMg.fired, 0);   // no such gun
        EXPECT_EQ(v.acquiredX, c.out ? NONE : 4);
        EXPECT_EQ(v.maRofKept, c.out ? 0 : 1);
    }
    // With no acquired hex, acquisitionDrm -1 still counts as a target. The roll of 12 fails,
    // marking the defensive flags of the main armament and the First and Final Fire flags of the
    // bow MG, and the drm is reset to 0.
    CommandBench f;   // in the computer's segment: its defensive fire is used instead
    f.doc.phasingSide = NAT_RUSSIAN;
    AfvRecord& v = f.vehicle(COMMAND_X, COMMAND_Y);
    v.acquisitionDrm = -1;   // a target acquired: DR 11 holds
    f.roll({{6, 6}, {6, 6}});
    Human_Command_Control_Check(f.game);
    EXPECT_EQ(v.maFired, 0);
    EXPECT_EQ(v.maDefensiveFirstFired, 1);
    EXPECT_EQ(v.maDefensiveFired, 1);
    EXPECT_EQ(v.bowMg.firstFired, 1);
    EXPECT_EQ(v.bowMg.finalFired, 1);
    EXPECT_EQ(v.acquisitionDrm, 0);
}

TEST(CommandControl, ALeaderReachesTwoHexesOnlyUnpinnedAndInSightAndOnlyExposedCrews)
{
    // An unpinned leader reaches the squad two hexes away, but a pinned one reaches only adjacent
    // hexes. The exposed adjacent vehicle is marked either way. The buttoned one is never marked,
    // so it rolls its own 12 and fails. Five pieces each log one line after the header, which puts
    // the far squad's line at index 6 in both cases.
    for (bool pinned : {false, true}) {
        CommandBench f;
        UnitRecord& leader = f.unit(COMMAND_X, COMMAND_Y, UNIT_LEADER, 16, 8);
        leader.pinned = pinned;
        UnitRecord& near = f.unit(COMMAND_X - 1, COMMAND_Y, UNIT_SQUAD, 4, 7);
        UnitRecord& far = f.unit(COMMAND_X + 2, COMMAND_Y, UNIT_SQUAD, 4, 7);
        AfvRecord& exposed = f.vehicle(COMMAND_X + 1, COMMAND_Y);
        exposed.crewExposed = 1;
        AfvRecord& buttoned = f.vehicle(COMMAND_X, COMMAND_Y + 1);
        buttoned.crewExposed = 0;
        // Leader DR 2; then whatever is left rolls 12: the far squad (when pinned) and the
        // buttoned-up vehicle.
        if (pinned)
            f.roll({{6, 1}, {6, 1}, {6, 6}, {6, 6}, {6, 6}, {6, 6}});
        else
            f.roll({{6, 1}, {6, 1}, {6, 6}, {6, 6}});
        Human_Command_Control_Check(f.game);
        EXPECT_EQ(near.outOfCommand, 0);
        EXPECT_EQ(far.outOfCommand, pinned ? 1 : 0) << pinned;
        ASSERT_EQ(f.view.log.size(), 8u);
        EXPECT_EQ(f.view.log[6].text, "[GE] SQUAD: 1st Line ID#: " + Id(far) + (pinned ? "  Out of Cmd" : "  In Cmd"));
        EXPECT_EQ(exposed.outOfCommand, 0);
        EXPECT_EQ(buttoned.outOfCommand, 1);
    }
}

// Woods in the hex between blocks sight, so the leader's roll of 2 does not mark the squad beyond.
// The squad rolls 12 for itself and fails. paint() rebuilds the image after the terrain change.
TEST(CommandControl, AHexTwoAwayBehindWoodsIsNotMarked)
{
    CommandBench f;
    f.hex(COMMAND_X + 1, COMMAND_Y).terrain = TER_WOODS;
    f.paint();
    f.unit(COMMAND_X, COMMAND_Y, UNIT_LEADER, 16, 8);
    UnitRecord& hidden = f.unit(COMMAND_X + 2, COMMAND_Y, UNIT_SQUAD, 4, 7);
    f.roll({{6, 1}, {6, 1}, {6, 6}, {6, 6}});
    Human_Command_Control_Check(f.game);
    EXPECT_EQ(hidden.outOfCommand, 1);
}

// The log is emptied before the header is written. A leader already In Command neither rolls nor
// writes his own line, but he still marks the squad in his hex. No dice are scripted here.
TEST(CommandControl, ALeaderAlreadyInCommandPassesItOnAfterTheLogIsEmptied)
{
    CommandBench f;
    f.view.Log_Write("left from before");
    UnitRecord& leader = f.unit(COMMAND_X, COMMAND_Y, UNIT_LEADER, 16, 8);
    leader.commandState = CMD_IN_COMMAND;
    UnitRecord& squad = f.unit(COMMAND_X, COMMAND_Y, UNIT_SQUAD, 4, 7);
    Human_Command_Control_Check(f.game);
    std::vector<LoggedLine> expected = f.header();
    expected.push_back({"[GE] SQUAD: 1st Line ID#: " + Id(squad) + "  In Cmd", true, ADMIN_GREEN});
    EXPECT_EQ(f.view.log, expected);
}

// 210 leaders of the same type, three rows apart and all at morale 12, so no roll can fail. The
// log must hold exactly one line for each of them after the header, which shows that no leader of
// the type is dropped however many there are.
TEST(CommandControl, EveryLeaderOfATypeRollsHoweverManyThereAre)
{
    CommandBench f;
    std::vector<UnitRecord*> leaders;
    for (int i = 0; i < 210; ++i) {
        UnitRecord& l = f.unit(i % MAP_COLUMNS, 20 + i / MAP_COLUMNS * 3, UNIT_LEADER, 21, 12);
        leaders.push_back(&l);
    }
    Human_Command_Control_Check(f.game);
    for (const UnitRecord* l : leaders) EXPECT_EQ(l->outOfCommand, 0);   // morale 12: every roll holds
    EXPECT_EQ(f.view.log.size(), 3u + 210u);
}

} // namespace
} // namespace gh
