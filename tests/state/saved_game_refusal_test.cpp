// Saved games that are damaged or made up: refused with a message that names the file and the
// fault, and the game in memory stays exactly as it was.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "state/saved_game.h"
#include "support/game_fixture.h"
#include "state/saved_game_samples.h"

namespace gh {
namespace {

using test::GameFixture;

// Gives unit `from` the number `to` and stands it in hex (x, y), its stack slot going with it.
void Move_Unit(CQARVDoc& d, int from, int to, int x, int y)
{
    // The unit leaves its old stack first, while its record still holds the old hex to find it by.
    for (uint16_t& slot : d.hex(d.units[from].hexX, d.units[from].hexY).units)
        if (slot == from) slot = NONE;
    // Copying the whole record keeps every other field. The old record is then freed by marking
    // its number NONE, and only the new number and position are written.
    d.units[to] = d.units[from];
    d.units[from].id = NONE;
    d.units[to].id = uint16_t(to);
    d.units[to].hexX = uint16_t(x);
    d.units[to].hexY = uint16_t(y);
    // Takes the first free slot of the new hex; if all slots are full, the unit is left unlisted
    // there.
    for (uint16_t& slot : d.hex(x, y).units)
        if (slot == NONE) {
            slot = uint16_t(to);
            break;
        }
    // Leader links and gun crews that named the old number are moved to the new one.
    for (UnitRecord& u : d.units)
        if (u.id != NONE && u.leaderLink == from) u.leaderLink = uint16_t(to);
    for (OrdnanceRecord& gun : d.ordnance)
        if (gun.id != NONE && gun.crew == from) gun.crew = int16_t(to);
}

// The same for a vehicle, into the second vehicle slot of hex (x, y).
void Move_Vehicle(CQARVDoc& d, int from, int to, int x, int y)
{
    // Vacates the first vehicle slot of the old hex and fills the second slot of the new one.
    d.hex(d.afvs[from].x, d.afvs[from].y).afv = NONE;
    d.afvs[to] = d.afvs[from];
    d.afvs[from].id = NONE;
    d.afvs[to].id = int16_t(to);
    d.afvs[to].x = int16_t(x);
    d.afvs[to].y = int16_t(y);
    d.hex(x, y).afv2 = uint16_t(to);
}

// source holds a sample game to save, damage and load, and current holds the game that loads go
// into. before keeps current's saved bytes so a refused load can be shown to change nothing.
class DamagedSavedGame : public ::testing::Test {
protected:
    GameFixture source;
    GameFixture current;
    std::vector<uint8_t> before;  // the saved stretches of the current game before the load

    void SetUp() override
    {
        test::Put_Sample_Game(source.doc);
        // current gets a game different from source, so a load that wrongly went through would
        // show up as changed bytes.
        test::Put_Current_Game(current.doc);
        before = Saved_Game_Bytes(current.doc);
    }

    // Loads the file into the current game and checks that it was refused and changed nothing.
    // Returns the refusal message.
    std::string Expect_Refused(const std::vector<uint8_t>& file, const std::string& what)
    {
        current.view.messages.clear();
        // Both the messages and this flag are reset first, so what the checks below see comes from
        // this load alone.
        current.doc.radioLimitExceeded = 0;
        EXPECT_FALSE(Load_Saved_Game(current.game, file, "damaged.sav")) << what;
        EXPECT_EQ(current.doc.radioLimitExceeded, 1) << what;
        // Compares whole saved bytes, so a partial write into any saved part of the game counts as
        // a change.
        EXPECT_TRUE(Saved_Game_Bytes(current.doc) == before) << what << ": the game in memory changed";
        EXPECT_EQ(current.view.messages.size(), 1u) << what;
        // If no message was shown, an empty string is returned, so the caller's comparison fails
        // instead of reading front() of an empty list.
        return current.view.messages.empty() ? std::string() : current.view.messages.front();
    }
};

TEST_F(DamagedSavedGame, RefusesAFileOfTheWrongLength)
{
    struct Case { size_t size; const char* message; };
    // A good file is 1488846 bytes. Any shorter length, down to 0, is reported as truncated with
    // both counts, and any longer one as too long.
    const Case cases[] = {
        {0, "The saved game \"damaged.sav\" cannot be loaded: it is truncated (0 of 1488846 bytes)."},
        {1, "The saved game \"damaged.sav\" cannot be loaded: it is truncated (1 of 1488846 bytes)."},
        {2, "The saved game \"damaged.sav\" cannot be loaded: it is truncated (2 of 1488846 bytes)."},
        {1488845, "The saved game \"damaged.sav\" cannot be loaded: it is truncated (1488845 of 1488846 bytes)."},
        {1488847, "The saved game \"damaged.sav\" cannot be loaded: it is too long (1488847 bytes instead of 1488846)."},
        {2000000, "The saved game \"damaged.sav\" cannot be loaded: it is too long (2000000 bytes instead of 1488846)."},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> file = Saved_Game_Bytes(source.doc);
        // resize cuts the saved bytes or pads them with zeros up to the case's size.
        file.resize(c.size, 0);
        EXPECT_EQ(Expect_Refused(file, std::to_string(c.size) + " bytes"), c.message);
    }
}

TEST_F(DamagedSavedGame, RefusesANumberOutsideItsTable)
{
    struct Case { const char* fault; std::function<void(CQARVDoc&)> damage; };
    // Each case sets one field out of its range. The expected message is "cannot be loaded: "
    // followed by the fault and a full stop.
    const Case cases[] = {
        {"unit record 12: number 13 is not its own", [](CQARVDoc& d) { d.units[12].id = 13; }},
        {"support weapon record 3: number 0 is not its own", [](CQARVDoc& d) { d.supportWeapons[3].id = 0; }},
        {"gun record 99: number -1 is not its own", [](CQARVDoc& d) { d.ordnance[99].id = -1; }},
        {"vehicle record 0: number 100 is not its own", [](CQARVDoc& d) { d.afvs[0].id = 100; }},
        {"hex (3, 5): unit 500 does not exist", [](CQARVDoc& d) { d.hex(3, 5).units[2] = 500; }},
        {"hex (39, 96): unit 9001 does not exist", [](CQARVDoc& d) { d.hex(39, 96).units2[9] = 9001; }},
        {"hex (3, 5): vehicle 100 does not exist", [](CQARVDoc& d) { d.hex(3, 5).afv = 100; }},
        {"hex (0, 0): vehicle 65535 does not exist", [](CQARVDoc& d) { d.hex(0, 0).afv2 = 65535; }},
        {"hex (4, 7): controlling side 2004 is unknown", [](CQARVDoc& d) { d.hex(4, 7).control = Nationality{2004}; }},
        {"hex (4, 7): smoke side 0 is unknown", [](CQARVDoc& d) { d.hex(4, 7).smokeSide = Nationality{0}; }},
        {"hex (1, 1): terrain 118 is unknown", [](CQARVDoc& d) { d.hex(1, 1).terrain = 118; }},
        {"hex (1, 1): road 552 is unknown", [](CQARVDoc& d) { d.hex(1, 1).road = 552; }},
        {"hex (1, 1): feature 1102 is unknown", [](CQARVDoc& d) { d.hex(1, 1).feature = 1102; }},
        {"hex (1, 1): set-up facing 106 is unknown", [](CQARVDoc& d) { d.hex(1, 1).setupFacing = 106; }},
        {"unit record 0: hex (40, 7) is off the map", [](CQARVDoc& d) { d.units[0].hexX = 40; }},
        {"unit record 0: hex (4, 97) is off the map", [](CQARVDoc& d) { d.units[0].hexY = 97; }},
        {"unit record 0: mission hex (0, 200) is off the map", [](CQARVDoc& d) { d.units[0].missionY = 200; }},
        {"unit record 0: support weapon 100 does not exist", [](CQARVDoc& d) { d.units[0].supportWeapon = 100; }},
        {"unit record 1: gun 100 does not exist", [](CQARVDoc& d) { d.units[1].ordnance = 100; }},
        {"unit record 1: leader 500 does not exist", [](CQARVDoc& d) { d.units[1].leaderLink = 500; }},
        {"unit record 1: linked unit 777 does not exist", [](CQARVDoc& d) { d.units[1].linkedUnit = 777; }},
        {"unit record 0: side 9000 is unknown", [](CQARVDoc& d) { d.units[0].side = NONE; }},
        {"unit record 0: unit type 82 is unknown", [](CQARVDoc& d) { d.units[0].unitType = 82; }},
        {"support weapon record 0: owner 500 does not exist", [](CQARVDoc& d) { d.supportWeapons[0].owner = 500; }},
        {"support weapon record 0: owner -2 does not exist", [](CQARVDoc& d) { d.supportWeapons[0].owner = -2; }},
        {"support weapon record 0: directing leader 501 does not exist",
         [](CQARVDoc& d) { d.supportWeapons[0].directingLeader = 501; }},
        {"support weapon record 0: hex (-1, 7) is off the map", [](CQARVDoc& d) { d.supportWeapons[0].x = -1; }},
        {"support weapon record 0: acquired hex (9000, 97) is off the map",
         [](CQARVDoc& d) { d.supportWeapons[0].acquiredY = 97; }},
        {"support weapon record 0: nationality 1999 is unknown",
         [](CQARVDoc& d) { d.supportWeapons[0].nationality = Nationality{1999}; }},
        {"support weapon record 0: type 40 is unknown", [](CQARVDoc& d) { d.supportWeapons[0].type = SupportWeaponType{40}; }},
        {"gun record 0: crew 500 does not exist", [](CQARVDoc& d) { d.ordnance[0].crew = 500; }},
        {"gun record 0: directing leader 600 does not exist", [](CQARVDoc& d) { d.ordnance[0].directingLeader = 600; }},
        {"gun record 0: hex (4, -7) is off the map", [](CQARVDoc& d) { d.ordnance[0].y = -7; }},
        {"gun record 0: type 1027 is unknown", [](CQARVDoc& d) { d.ordnance[0].type = 1027; }},
        {"gun record 0: name row 95 is unknown", [](CQARVDoc& d) { d.ordnance[0].nameIndex = 95; }},
        {"gun record 0: facing 6 is unknown", [](CQARVDoc& d) { d.ordnance[0].facing = 6; }},
        {"vehicle record 0: hex (10, 98) is off the map", [](CQARVDoc& d) { d.afvs[0].y = 98; }},
        {"vehicle record 0: acquired hex (40, 9000) is off the map", [](CQARVDoc& d) { d.afvs[0].acquiredX = 40; }},
        {"vehicle record 0: mission hex (0, -3) is off the map", [](CQARVDoc& d) { d.afvs[0].missionY = -3; }},
        {"vehicle record 0: type 6035 is unknown", [](CQARVDoc& d) { d.afvs[0].typeCode = 6035; }},
        {"vehicle record 0: name row 162 is unknown", [](CQARVDoc& d) { d.afvs[0].nameIndex = 162; }},
        {"vehicle record 0: movement kind 103 is unknown", [](CQARVDoc& d) { d.afvs[0].movementKind = MovementKind{103}; }},
        {"vehicle record 0: hull facing 16 is unknown", [](CQARVDoc& d) { d.afvs[0].hullFacing = 16; }},
        {"vehicle record 0: turret facing -1 is unknown", [](CQARVDoc& d) { d.afvs[0].turretFacing = -1; }},
        {"turn block: phasing side 2 is unknown", [](CQARVDoc& d) { d.phasingSide = Nationality{2}; }},
        {"turn block: segment 6024 is unknown", [](CQARVDoc& d) { d.segment = Segment{6024}; }},
        {"turn block: next segment 5999 is unknown", [](CQARVDoc& d) { d.nextSegment = Segment{5999}; }},
        {"turn block: target hex (40, 0) is off the map", [](CQARVDoc& d) { d.targetHexX = 40; d.targetHexY = 0; }},
        {"scenario: side B 9000 is unknown", [](CQARVDoc& d) { d.scenario.sideB = NONE; }},
        {"scenario: month 13 is unknown", [](CQARVDoc& d) { d.scenario.month = 13; }},
        {"scenario: board rows 4 is unknown", [](CQARVDoc& d) { d.scenario.boardRows = 4; }},
        {"scenario: board columns 0 is unknown", [](CQARVDoc& d) { d.scenario.boardColumns = 0; }},
        {"artillery module record 2: module 5007 is unknown", [](CQARVDoc& d) { d.scenario.oba[2].moduleType = ObaModule{5007}; }},
        {"artillery module record 3: radio 100 does not exist", [](CQARVDoc& d) { d.scenario.oba[3].radio = 100; }},
        {"artillery module record 0: target hex (12, 97) is off the map",
         [](CQARVDoc& d) { d.scenario.oba[0].targetX = 12; d.scenario.oba[0].targetY = 97; }},
        {"known enemy record 299: unit 500 does not exist", [](CQARVDoc& d) { d.knownEnemies[299].unit = 500; }},
        {"known enemy record 0: hex (-5, 20) is off the map", [](CQARVDoc& d) { d.knownEnemies[0].enemyX = -5; }},
        {"fire record 0: target vehicle 100 does not exist",
         [](CQARVDoc& d) { d.fireRecords[0].target = 100; d.fireRecords[0].targetIsAfv = 1; }},
        {"fire record 0: firing unit 500 does not exist", [](CQARVDoc& d) { d.fireRecords[0].firer = 500; }},
    };
    for (const Case& c : cases) {
        // Each case starts again from a fresh sample game, so damages never pile up and the
        // message names that single fault.
        GameFixture file;
        test::Put_Sample_Game(file.doc);
        c.damage(file.doc);
        EXPECT_EQ(Expect_Refused(Saved_Game_Bytes(file.doc), c.fault),
                  std::string("The saved game \"damaged.sav\" cannot be loaded: ") + c.fault + ".");
    }
}

// Files whose every number is in range but whose game contradicts itself: the game's own
// invariants refuse them, naming the first breach; a movement value that is not a finite number
// makes a file damaged wherever it stands, free records included.
TEST_F(DamagedSavedGame, RefusesAGameThatBreaksItsInvariants)
{
    // Captured by copy in the lambdas below, which mark themselves [=] for that reason.
    constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    struct Case { const char* fault; std::function<void(CQARVDoc&)> damage; };
    // Every value here is in range on its own, so these faults are caught by the invariants and
    // not by the range checks above.
    const Case cases[] = {
        {"hex (4, 7) lists unit 0, which is not on the map", [](CQARVDoc& d) { d.units[0].onMap = 0; }},
        {"turn 9 is outside the scenario's 8 turns", [](CQARVDoc& d) { d.turn = 9; }},
        {"hex (4, 7) lists unit 2, which stands in hex (9000, 9000)",
         [](CQARVDoc& d) { d.units[2].hexX = NONE; d.units[2].hexY = NONE; }},
        {"unit 2 is on the map at (9000, 9000), off the map",
         [](CQARVDoc& d) { d.units[2].hexX = NONE; d.units[2].hexY = NONE; d.hex(4, 7).units[2] = NONE; }},
        {"unit record 1: movement factors left nan is not a finite number",
         [=](CQARVDoc& d) { d.units[1].moveFactorsLeft = kNan; }},
        {"unit record 0: rout factors inf is not a finite number", [=](CQARVDoc& d) { d.units[0].routMax = kInfinity; }},
        {"unit record 400: moving fire factor -inf is not a finite number",
         [=](CQARVDoc& d) { d.units[400].moveFireFactor = -kInfinity; }},
        {"vehicle record 0: movement points left nan is not a finite number",
         [=](CQARVDoc& d) { d.afvs[0].mpLeft = kNan; }},
        {"hex (3, 5): marked movement cost inf is not a finite number",
         [=](CQARVDoc& d) { d.work(3, 5).moveCost = kInfinity; }},
        {"the computer is to act in a game of two human players",
         [](CQARVDoc& d) { d.controllerA = CTRL_HUMAN; d.controllerB = CTRL_HUMAN; d.computerToAct = 1; }},
        {"gun 0 in hex (4, 7) is manned by unit 1 in hex (4, 8)",
         [](CQARVDoc& d) { d.units[1].hexY = 8; d.hex(4, 7).units[1] = NONE; d.hex(4, 8).units[0] = 1; }},
        {"segment 9000 is no segment", [](CQARVDoc& d) { d.segment = NONE; }},
        {"the acting side 9000 and the other side 2001 are not the scenario's two sides",
         [](CQARVDoc& d) { d.phasingSide = NONE; }},
        {"unit 1 acts with unit 0, which is no leader", [](CQARVDoc& d) { d.units[1].leaderLink = 0; }},
        {"vehicle 0 has its points left mpLeft overdrawn by a whole point or more (-1)",
         [](CQARVDoc& d) { d.afvs[0].mpLeft = -1.0f; }},
    };
    // Each case starts again from a fresh sample game, so each message names one breach.
    for (const Case& c : cases) {
        GameFixture file;
        test::Put_Sample_Game(file.doc);
        c.damage(file.doc);
        EXPECT_EQ(Expect_Refused(Saved_Game_Bytes(file.doc), c.fault),
                  std::string("The saved game \"damaged.sav\" cannot be loaded: ") + c.fault + ".");
    }
}

// A start, a stop or a hull turn may spend a vehicle's last half point and leave it below zero
// until its next Movement segment: a game saved then loads back as it was.
TEST_F(DamagedSavedGame, AVehicleBelowZeroByItsLastHalfPointLoadsBack)
{
    // Both values lie above -1, and the case above refuses -1 as a whole point overdrawn, so the
    // line falls between -0.75 and -1.
    for (float left : {-0.5f, -0.75f}) {
        GameFixture file;
        test::Put_Sample_Game(file.doc);
        file.doc.afvs[0].mpLeft = left;
        current.view.messages.clear();
        EXPECT_TRUE(Load_Saved_Game(current.game, Saved_Game_Bytes(file.doc), "overdrawn.sav")) << left;
        EXPECT_EQ(current.view.messages, std::vector<std::string>{}) << left;
        EXPECT_EQ(current.doc.afvs[0].mpLeft, left);
        // The loaded game saves back to the same bytes, so nothing was rounded or cleared on the
        // way in.
        EXPECT_TRUE(Saved_Game_Bytes(current.doc) == Saved_Game_Bytes(file.doc)) << left;
    }
}

TEST_F(DamagedSavedGame, AcceptsEveryValueARealGameCanHold)
{
    struct Case { const char* what; std::function<void(CQARVDoc&)> change; };
    // Each change puts a value at the very edge of what the reader accepts, next to the values
    // refused above.
    const Case cases[] = {
        {"last unit and vehicle numbers in the last hex of the grid",
         [](CQARVDoc& d) { Move_Unit(d, 2, 499, 39, 96); Move_Vehicle(d, 0, 99, 39, 96); }},
        {"a counter off the map",
         [](CQARVDoc& d) { d.afvs[0].x = NONE; d.afvs[0].y = NONE; d.afvs[0].onMap = 0; d.hex(10, 20).afv = NONE; }},
        {"last weapon, gun and unit references",
         [](CQARVDoc& d) { d.units[0].supportWeapon = 99; Move_Unit(d, 1, 499, 4, 7);
                           // Moves gun 0 to number 99 by copying it and freeing the old record,
                           // then points the unit now numbered 499 at it.
                           d.ordnance[99] = d.ordnance[0]; d.ordnance[99].id = 99; d.ordnance[0].id = NONE;
                           d.units[499].ordnance = 99; }},
        {"free records hold anything but their number",
         [](CQARVDoc& d) { d.units[300].unitType = 30000; d.units[300].supportWeapon = 5000;
                           d.supportWeapons[70].type = SupportWeaponType{-4}; d.supportWeapons[70].owner = -5;
                           d.ordnance[70].crew = 700; d.afvs[70].side = Nationality{12}; d.afvs[70].x = 40; }},
        {"every terrain, road and feature at the edges",
         [](CQARVDoc& d) { d.hex(1, 1).terrain = TER_WATER; d.hex(1, 1).road = BRIDGE_LAST;
                           d.hex(1, 1).feature = FEAT_STONE_BUILDING_LAST; d.hex(1, 2).road = ROAD_DIRT_LAST;
                           d.hex(1, 2).feature = TER_ORCHARD; d.hex(1, 2).setupFacing = 105; }},
        {"facings and name rows at the edges",
         [](CQARVDoc& d) { d.ordnance[0].facing = 5; d.ordnance[0].nameIndex = 94; d.afvs[0].nameIndex = 161;
                           d.afvs[0].hullFacing = 15; d.afvs[0].turretFacing = 0;
                           d.afvs[0].movementKind = MOVE_ARMOURED_CAR; }},
        {"a vehicle not yet placed", [](CQARVDoc& d) { d.afvs[0].hullFacing = NONE; d.ordnance[0].facing = NONE; }},
        {"every side and type at the edges",
         [](CQARVDoc& d) { d.units[0].side = NAT_BRITISH; d.units[0].unitType = 81;
                           d.supportWeapons[0].type = SW_GB_RADIO; d.ordnance[0].type = 4022;
                           d.afvs[0].typeCode = 8028; }},
        {"the computer to act with a computer player",
         [](CQARVDoc& d) { d.controllerA = CTRL_COMPUTER; d.controllerB = CTRL_HUMAN; d.computerToAct = 1; }},
        {"a vehicle number in a fire record", [](CQARVDoc& d) { d.fireRecords[5].firer = 99; d.fireRecords[5].firerIsAfv = 1; }},
    };
    for (const Case& c : cases) {
        GameFixture file;
        test::Put_Sample_Game(file.doc);
        c.change(file.doc);
        current.view.messages.clear();
        EXPECT_TRUE(Load_Saved_Game(current.game, Saved_Game_Bytes(file.doc), "good.sav")) << c.what;
        // gtest builds the streamed text only when the expectation fails, so front() is read only
        // when at least one message exists.
        EXPECT_TRUE(current.view.messages.empty()) << c.what << ": " << current.view.messages.front();
    }
}

TEST_F(DamagedSavedGame, CutsTextsThatDoNotEndInTheirField)
{
    // Filling every byte leaves no terminator inside the fields.
    std::memset(source.doc.hex(2, 3).label, 'L', sizeof source.doc.hex(2, 3).label);
    std::memset(source.doc.hex(2, 3).text, 'T', sizeof source.doc.hex(2, 3).text);
    std::memset(source.doc.scenario.title, 'A', sizeof source.doc.scenario.title);
    std::memset(source.doc.scenario.scenarioFile, 'F', sizeof source.doc.scenario.scenarioFile);

    ASSERT_TRUE(Load_Saved_Game(current.game, Saved_Game_Bytes(source.doc), "texts.sav"));

    // The std::string constructor reads up to a terminator, so these lengths show that the reader
    // cut each text inside its field.
    EXPECT_EQ(std::string(current.doc.hex(2, 3).label), std::string(4, 'L'));
    EXPECT_EQ(std::string(current.doc.hex(2, 3).text), std::string(30, 'T'));
    EXPECT_EQ(std::string(current.doc.scenario.title), std::string(39, 'A'));
    EXPECT_EQ(std::string(current.doc.scenario.scenarioFile), std::string(399, 'F'));
}

TEST_F(DamagedSavedGame, EveryTruncationIsRefusedWithoutChange)
{
    const std::vector<uint8_t> good = Saved_Game_Bytes(source.doc);
    // The step of good.size() / 50 + 1 tries about 50 lengths from 0 upward; the + 1 keeps the
    // step positive for a file under 50 bytes. The full length is never tried, since that would
    // load.
    for (size_t size = 0; size < good.size(); size += good.size() / 50 + 1) {
        std::vector<uint8_t> file(good.begin(), good.begin() + ptrdiff_t(size));
        Expect_Refused(file, std::to_string(size) + " bytes");
    }
}

// Random flips anywhere in a good file: the file either loads or is refused, leaving the game as
// it was; nothing else may happen. The blocks are picked evenly so that the small ones are hit.
TEST_F(DamagedSavedGame, RandomByteFlipsLoadOrLeaveTheGameAlone)
{
    // Thirteen boundaries mark twelve blocks, and the last boundary is the file's full length.
    // Choosing the block first gives each block the same chance, so the two bytes from 0 to 2 are
    // hit about as often as the largest block.
    const size_t blockStart[] = {0, 2, 70, 1008870, 1170870, 1184470, 1205270, 1261270, 1261854,
                                 1261966, 1479246, 1484046, 1488846};
    const std::vector<uint8_t> good = Saved_Game_Bytes(source.doc);
    // A fixed seed makes every run flip the same bytes, so a failing round can be repeated.
    std::mt19937 random(20240611);
    int loaded = 0, refused = 0;
    for (int round = 0; round < 300; ++round) {
        std::vector<uint8_t> file = good;
        // One to four flips per round.
        int flips = 1 + int(random() % 4);
        for (int i = 0; i < flips; ++i) {
            size_t block = random() % 12;
            size_t offset = blockStart[block] + random() % (blockStart[block + 1] - blockStart[block]);
            // XOR with 1 to 255 changes the byte at each flip, though two flips at the same offset
            // can undo each other.
            file[offset] ^= uint8_t(1 + random() % 255);
        }
        // Taken again each round, since a load that went through replaced the current game.
        before = Saved_Game_Bytes(current.doc);
        current.view.messages.clear();
        // A load that goes through replaces the current game, so it is set back before the next
        // round.
        if (Load_Saved_Game(current.game, file, "flipped.sav")) {
            ++loaded;
            // Back to the game of the other cases.
            test::Put_Current_Game(current.doc);
        } else {
            ++refused;
            // ASSERT stops the test at the first round that breaks the rule, naming that round.
            ASSERT_TRUE(Saved_Game_Bytes(current.doc) == before) << "round " << round;
            ASSERT_EQ(current.view.messages.size(), 1u) << "round " << round;
        }
    }
    // Both outcomes occur, so the test exercises both paths.
    EXPECT_GT(loaded, 0);
    // Checks that the rounds did both load and refuse, so each path was exercised.
    EXPECT_GT(refused, 0);
}

} // namespace
} // namespace gh
