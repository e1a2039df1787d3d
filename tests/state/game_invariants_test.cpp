// The game invariants: each hand-made breach is named in words, and the shipped scenarios are
// consistent at their start and after a set-up.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "state/game_invariants.h"
#include "state/saved_game.h"
#include "support/game_driver.h"
#include "support/game_fixture.h"

namespace gh {
namespace {


// "First Light at Hollin Cross" with the German set-up made: squads 0 and 1 (each with its light
// machine gun) and the sergeant in hex (5, 14), the half-squads in (4, 15), squad 3 in (3, 16).
const std::vector<uint8_t>& Set_Up_Game()
{
    // The bytes are built once, on the first call, and reused by every test. Each test loads them
    // into its own fixture, so a breach made by one test never reaches another.
    static const std::vector<uint8_t> bytes = [] {
        test::GameDriver driver;
        const bool ran = driver.Run_Script("scenario \"First Light at Hollin Cross\"\n"
                                           "lines 0\nclick 5 14\nlines 1\nclick 5 14\nlines 6\nclick 5 14\n"
                                           "lines 4\nclick 4 15\nlines 5\nclick 4 15\nlines 3\nclick 3 16\n");
        // ASSERT_* cannot be used here, because on failure it returns void, and this lambda
        // returns the saved bytes.
        EXPECT_TRUE(ran) << driver.error();
        return Saved_Game_Bytes(driver.game().doc);
    }();
    return bytes;
}

// One hand-made case. name becomes the test's name, make damages a loaded game, and expected is
// the exact list of messages in the order the checker gives them.
struct Breach {
    const char* name;
    std::function<void(CQARVDoc&)> make;
    std::vector<std::string> expected;
};

class HandMadeBreach : public testing::TestWithParam<Breach> {};

TEST_P(HandMadeBreach, IsNamed)
{
    test::GameFixture f;
    ASSERT_TRUE(Load_Saved_Game(f.game, Set_Up_Game(), "set-up"));
    // The loaded set-up must show no breach first, so every expected message comes from make
    // alone.
    ASSERT_EQ(Check_Game_Invariants(f.doc), std::vector<std::string>{});
    GetParam().make(f.doc);
    // The vectors are compared element by element, so both the wording and the order of the
    // messages matter; UnitInTwoHexes, for one, expects a message about the unit followed by one
    // about the hex.
    EXPECT_EQ(Check_Game_Invariants(f.doc), GetParam().expected);
}

// Writes the unit into the first free slot of the stack. If no slot is free, the hex is left
// unchanged. The unit is not checked against the slots already filled, which is how
// UnitTwiceInOneStack lists a unit twice.
void Add_To_Stack(HexRecord& hex, uint16_t unit)
{
    for (uint16_t& slot : hex.units)
        if (slot == NONE) {
            slot = unit;
            return;
        }
}

// Several expected lists end with a "refused on reading" line, so the checker's output also
// carries what the saved-game reader would refuse in the same document.
const Breach BREACHES[] = {
    {"UnitInTwoHexes", [](CQARVDoc& d) { Add_To_Stack(d.hex(6, 14), 0); },
     {"unit 0 is listed in hex (5, 14) and in hex (6, 14)", "hex (6, 14) lists unit 0, which stands in hex (5, 14)"}},
    {"UnitTwiceInOneStack", [](CQARVDoc& d) { Add_To_Stack(d.hex(5, 14), 1); },
     {"unit 1 is listed in hex (5, 14) and in hex (5, 14)"}},
    {"UnitMissingFromItsHex",
     [](CQARVDoc& d) {
         // Clears only the hex's slot; unit 3's own record still places it on the map in (3, 16).
         for (uint16_t& slot : d.hex(3, 16).units)
             if (slot == 3) slot = NONE;
     },
     {"unit 3 is on the map in hex (3, 16) but not listed there"}},
    {"SlotOfAFreeRecord", [](CQARVDoc& d) { Add_To_Stack(d.hex(7, 12), 450); },
     {"hex (7, 12) lists unit 450, whose record is not in use"}},
    {"SlotOfAUnitOffTheMap", [](CQARVDoc& d) { Add_To_Stack(d.hex(7, 12), 2); },
     {"hex (7, 12) lists unit 2, which is not on the map"}},
    {"WeaponOwnedInAnotherHex", [](CQARVDoc& d) { d.supportWeapons[d.units[0].supportWeapon].x = 6; },
     {"support weapon 0 in hex (6, 14) is owned by unit 0 in hex (5, 14)"}},
    {"PlacedChargeOffTheMap",
     [](CQARVDoc& d) {
         // The record to change is the support weapon of unit 0, whose hex the set-up fixes at (5,
         // 14); only x moves, so the message shows y still at 14.
         SupportWeaponRecord& charge = d.supportWeapons[d.units[0].supportWeapon];
         charge.placedCharge = 1;
         charge.x = 9000;
     },
     {"support weapon 0, a placed charge, lies at (9000, 14), off the map"}},
    {"WeaponOwnedByAFreeRecord", [](CQARVDoc& d) { d.supportWeapons[0].owner = 450; },
     {"support weapon 0 is owned by unit 450, whose record is not in use"}},
    {"NaNMovementFactor", [](CQARVDoc& d) { d.units[4].moveFactorsLeft = std::nanf(""); },
     {"unit 4 has a movement factor moveFactorsLeft that is not a number (nan)",
      "the saved game is refused on reading: unit record 4: movement factors left nan is not a finite number"}},
    {"NegativeMovementFactor", [](CQARVDoc& d) { d.units[6].routMax = -2.0f; },
     {"unit 6 has a negative movement factor routMax (-2)"}},
    {"LeaderLinkToAnotherSide", [](CQARVDoc& d) { d.units[0].leaderLink = 15; },
     {"unit 0 acts with leader 15 of the other side"}},
    {"LeaderLinkToASquad", [](CQARVDoc& d) { d.units[0].leaderLink = 1; },
     {"unit 0 acts with unit 1, which is no leader"}},
    {"GunWithoutItsCrew",
     [](CQARVDoc& d) {
         // Giving record 0 its own number puts it in use with whatever its other fields held, so
         // both the crew check and the reader's check on the gun's other fields fire.
         d.ordnance[0].id = 0;
         d.ordnance[0].crew = 4;
     },
     {"gun 0 is manned by unit 4, whose gun is 9000",
      "the saved game is refused on reading: gun record 0: nationality 9000 is unknown"}},
    {"CrewOfAFreeGun", [](CQARVDoc& d) { d.units[5].ordnance = 7; },
     {"unit 5 mans gun 7, whose record is not in use"}},
    {"NoSegment", [](CQARVDoc& d) { d.segment = Segment{6100}; }, 
     {"segment 6100 is no segment", "the saved game is refused on reading: turn block: segment 6100 is unknown"}},
    {"ActingSideOfNeitherSide", [](CQARVDoc& d) { d.phasingSide = NAT_BRITISH; },
     {"the acting side 2003 and the other side 2002 are not the scenario's two sides"}},
    // Nothing would clear it: the next-segment button would stay hidden for ever.
    {"ComputerStepBetweenTwoHumans",
     [](CQARVDoc& d) {
         // Both controllers must be human for the breach; with a computer player the same flag is
         // allowed (see the saved-game tests).
         d.controllerA = d.controllerB = CTRL_HUMAN;
         d.computerToAct = 1;
     },
     {"the computer is to act in a game of two human players"}},
    {"TurnBeyondTheScenario", [](CQARVDoc& d) { d.turn = 9; }, {"turn 9 is outside the scenario's 5 turns"}},
    {"SavedGameTheReaderRefuses", [](CQARVDoc& d) { d.units[2].supportWeapon = 4000; },
     {"the saved game is refused on reading: unit record 2: support weapon 4000 does not exist"}},
};

// The fourth argument names each generated test after Breach::name, so the names must be unique
// and usable as test names.
INSTANTIATE_TEST_SUITE_P(Invariants, HandMadeBreach, testing::ValuesIn(BREACHES),
                         [](const testing::TestParamInfo<Breach>& info) { return info.param.name; });

// A vehicle counts for the stacks as units do: one that is eliminated (or taken off) must leave
// its slot, and it stands in one slot only.
// A demolition charge placed in the next hex lies there until it goes off, while its placer
// stays where it is.
TEST(WeaponInvariants, APlacedChargeLiesInTheHexItWasPlacedIn)
{
    test::GameFixture f;
    ASSERT_TRUE(Load_Saved_Game(f.game, Set_Up_Game(), "set-up"));
    // Unit 0's weapon, which the set-up places with it in (5, 14).
    SupportWeaponRecord& charge = f.doc.supportWeapons[f.doc.units[0].supportWeapon];
    charge.placedCharge = 1;
    charge.x = 6;
    // Marked as placed, the weapon may lie in the next hex away from its owner.
    EXPECT_EQ(Check_Game_Invariants(f.doc), std::vector<std::string>{});
    // Unmarked, the same position is an ordinary weapon away from its owner, and is named as a
    // breach.
    charge.placedCharge = 0;
    EXPECT_EQ(Check_Game_Invariants(f.doc),
              std::vector<std::string>{"support weapon 0 in hex (6, 14) is owned by unit 0 in hex (5, 14)"});
}

// A placer eliminated before its charge goes off leaves the charge where it lies, to be called
// off when the charges go off; any other weapon goes with its owner.
TEST(WeaponInvariants, APlacedChargeOutlivesItsPlacer)
{
    test::GameFixture f;
    ASSERT_TRUE(Load_Saved_Game(f.game, Set_Up_Game(), "set-up"));
    UnitRecord& placer = f.doc.units[0];
    SupportWeaponRecord& charge = f.doc.supportWeapons[placer.supportWeapon];
    charge.placedCharge = 1;
    charge.x = 6;
    // Takes unit 0 out of its stack first, so the only breach left to report concerns the charge
    // and not a stack entry of an eliminated unit.
    for (uint16_t& slot : f.doc.hex(placer.hexX, placer.hexY).units)
        if (slot == 0) slot = NONE;
    placer.eliminated = 1;
    placer.onMap = 0;
    EXPECT_EQ(Check_Game_Invariants(f.doc), std::vector<std::string>{});
    charge.placedCharge = 0;
    // Without the placed mark, a weapon still in play whose owner has left the map is a breach.
    EXPECT_EQ(Check_Game_Invariants(f.doc),
              std::vector<std::string>{"support weapon 0 in play is owned by unit 0, which is not on the map"});
}

TEST(VehicleInvariants, AnEliminatedVehicleLeavesNoSlotBehind)
{
    test::GameDriver driver;
    // The script must leave vehicle 0 in hex (20, 41); the next assertion checks this before the
    // test builds on it.
    ASSERT_TRUE(driver.Run_Script("scenario \"The Brennmark Crossroads\"\nlines 5000\nclick 20 41\n")) << driver.error();
    CQARVDoc& doc = driver.game().doc;
    ASSERT_EQ(doc.hex(20, 41).afv, 0);
    ASSERT_EQ(Check_Game_Invariants_Quick(doc), std::vector<std::string>{});

    // Eliminated but still listed in its hex gives exactly one message.
    doc.afvs[0].eliminated = 1;
    EXPECT_EQ(Check_Game_Invariants_Quick(doc), std::vector<std::string>{"hex (20, 41) lists vehicle 0, which is not on the map"});
    doc.hex(20, 41).afv = NONE;
    EXPECT_EQ(Check_Game_Invariants_Quick(doc), std::vector<std::string>{});

    doc.afvs[0].eliminated = 0;
    doc.hex(20, 41).afv = 0;
    // Restores the listing, then lists the same vehicle again in the second vehicle slot of
    // another hex. This gives two messages, one for the vehicle and one for the extra hex.
    doc.hex(21, 41).afv2 = 0;
    EXPECT_EQ(Check_Game_Invariants_Quick(doc),
              (std::vector<std::string>{"vehicle 0 is listed in hex (20, 41) and in hex (21, 41)",
                                        "hex (21, 41) lists vehicle 0, which stands in hex (20, 41)"}));
    doc.hex(21, 41).afv2 = NONE;
    // With both listings gone, the vehicle is on the map in (20, 41) but listed nowhere.
    doc.hex(20, 41).afv = NONE;
    EXPECT_EQ(Check_Game_Invariants_Quick(doc),
              std::vector<std::string>{"vehicle 0 is on the map in hex (20, 41) but not listed there"});
}

class ShippedScenarioInvariants : public testing::TestWithParam<const char*> {};

TEST_P(ShippedScenarioInvariants, HoldAtTheStart)
{
    test::GameDriver driver;
    // Runs only the scenario line, without any set-up, so the check sees each scenario exactly as
    // it starts.
    ASSERT_TRUE(driver.Run_Line(std::string("scenario \"") + GetParam() + "\"", 1)) << driver.error();
    EXPECT_EQ(Check_Game_Invariants(driver.game().doc), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Scenarios, ShippedScenarioInvariants,
                         testing::Values("First Light at Hollin Cross", "Ice on the Vessna",
                                         "The Brennmark Crossroads", "The Hohenkamm Crags",
                                         "The Lanes of Beauclerc"));

} // namespace
} // namespace gh
