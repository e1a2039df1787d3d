/*
 * Tests the fire helpers that mark guns in a target hex, draw a random unit from a stack, and find
 * a side's gun, vehicle or gunless unit in a hex. Each test builds its own HelperGame, so marks,
 * dice state and the target-hex gun never carry over between cases. HelperGame places a hex at
 * every map coordinate, and its face() turns a gun until its covered arc holds a given hex.
 */
#include <gtest/gtest.h>

#include "board/covered_arcs.h"
#include "rules/fire/ordnance/fire_helpers.h"
#include "support/board_builder.h"
#include "support/game_fixture.h"

namespace gh {
namespace {

struct HelperGame : test::GameFixture {
    test::BoardBuilder b{doc};
    HelperGame()
    {
        // Builds every hex of the map, so any coordinate a test uses exists before units are
        // placed on it.
        for (int x = 0; x < MAP_COLUMNS; ++x)
            for (int y = 0; y < MAP_ROWS; ++y) b.hex(x, y);
    }
    // A facing whose covered arc from the gun's hex holds (x, y), or NONE whose arc holds nothing.
    void face(OrdnanceRecord& gun, int x, int y)
    {
        // Tries the facings 0 to 5 in order and keeps the first whose arc holds (x, y); if none
        // does, the facing is left at the last one tried.
        for (int16_t f = 0; f < 6; ++f) {
            gun.facing = f;
            if (Gun_Arc_Contains(doc, gun.id, x, y)) return;
        }
        // A non-fatal failure: the case goes on to its expectations with whatever facing is left.
        ADD_FAILURE() << "no facing covers " << x << "," << y;
    }
};

TEST(FireHelpers, GunMarksOnlyForUnemplacedAntiTankAndLightInfantryGunsFacingTheFirer)
{
    // Each case gives the gun's type, whether it is emplaced, whether it faces the firer's hex,
    // the TEM passed in, and the number of guns expected to be marked.
    struct Case { const char* what; int16_t type; bool emplaced; bool facing; int tem; int expected; };
    const Case cases[] = {
        {"an anti-tank gun facing the firer", 1003, false, true, 0, 1},
        {"a light infantry gun", 2008, false, true, 1, 1},
        {"an artillery piece", 1019, false, true, 0, 0},
        {"an emplaced gun", 1003, true, true, 0, 0},
        {"a gun facing away", 1003, false, false, 0, 0},
        {"a hex of TEM 2", 1003, false, true, 2, 0},
    };
    for (const Case& c : cases) {
        // A fresh game per case, so the mark set by one case cannot be seen by the next.
        HelperGame f;
        UnitRecord& crew = f.b.crew(10, 20, NAT_RUSSIAN);
        OrdnanceRecord& gun = f.b.manned_gun(crew, c.type);
        gun.emplaced = c.emplaced;
        // The crew and gun stand at (10, 20), and the firer is at (10, 10), so "facing" means an
        // arc that holds the firer's hex.
        if (c.facing) f.face(gun, 10, 10);
        else gun.facing = NONE;
        // The returned count and the gun's own flag are both checked, and Clear_Gun_Target_Marks
        // must reset the flag to 0.
        EXPECT_EQ(Mark_Guns_In_Target_Hex(f.game, c.tem, 10, 10, 10, 20), c.expected) << c.what;
        EXPECT_EQ(gun.inTargetHex, c.expected) << c.what;
        Clear_Gun_Target_Marks(f.game);
        EXPECT_EQ(gun.inTargetHex, 0) << c.what;
    }
}

TEST(FireHelpers, RandomUnitDrawsAmongCandidatesAndAlwaysTakesOneStep)
{
    HelperGame f;
    UnitRecord& a = f.b.unit(5, 5, NAT_GERMAN);
    UnitRecord& flamer = f.b.unit(5, 5, NAT_GERMAN);
    // Support weapon 4 keeps this unit out of the draw, leaving the candidates a, c and crew.
    f.b.carried_weapon(flamer, SupportWeaponType{4});
    UnitRecord& c = f.b.unit(5, 5, NAT_GERMAN);
    UnitRecord& crew = f.b.crew(5, 5, NAT_GERMAN);
    OrdnanceRecord& gun = f.b.manned_gun(crew, 1003);
    c.broken = 1;

    // Candidates a, c, crew. State 65535 after the step gives k = 4, held at 3: the crew.
    // The step is state' = state * 25173 + 13849; find the state that steps to 65535 and to 0.
    auto before = [](uint16_t after) {
        // 25173 is odd, so the step is a one-to-one map on 16-bit states, and this search always
        // finds exactly one predecessor.
        for (uint32_t s = 0; s < 65536; ++s)
            if (uint16_t(s * 25173u + 13849u) == after) return uint16_t(s);
        return uint16_t(0);
    };
    f.dice.set_state(before(65535));
    EXPECT_EQ(Random_Unit_In_Stack1(f.game, 5, 5, 0), crew.id);
    EXPECT_EQ(c.brokenPlus, 1) << "a broken candidate gets Broken+ even when not drawn";
    // A state of 21844 after the step draws the first candidate, a.
    f.dice.set_state(before(21844));
    EXPECT_EQ(Random_Unit_In_Stack1(f.game, 5, 5, 0), a.id);

    // The crew of the gun the shot did not strike stays out; the others are drawn among themselves.
    f.doc.targetHexGun = gun.id;
    // With the crew left out, only a and c remain, so the same top state now lands on c.
    f.dice.set_state(before(65535));
    EXPECT_EQ(Random_Unit_In_Stack1(f.game, 5, 5, 0), c.id);

    // Only moved units: none moved, so no candidate, yet one step of the dice is taken.
    f.dice.set_state(100);
    EXPECT_EQ(Stack1_Has_Random_Candidate(f.game, 5, 5, 1), 0);
    EXPECT_EQ(f.dice.state(), 100) << "asking does not roll";
    EXPECT_EQ(Random_Unit_In_Stack1(f.game, 5, 5, 1), int(NONE));
    // Drawing takes exactly one step even with no candidate: 100 * 25173 + 13849 = 2531149, which
    // is 40781 mod 65536.
    EXPECT_EQ(f.dice.state(), uint16_t(100 * 25173u + 13849u));
    // Nothing was placed in the second stack at (5, 5), so it has no candidate.
    EXPECT_EQ(Stack2_Has_Random_Candidate(f.game, 5, 5, 0), 0);
}

TEST(FireHelpers, LoneGunCrewOfTheSparedGunIsNoCandidate)
{
    HelperGame f;
    UnitRecord& crew = f.b.crew(6, 6, NAT_GERMAN);
    OrdnanceRecord& gun = f.b.manned_gun(crew, 1003);
    EXPECT_EQ(Stack1_Has_Random_Candidate(f.game, 6, 6, 0), 1);
    f.doc.targetHexGun = gun.id;
    EXPECT_EQ(Stack1_Has_Random_Candidate(f.game, 6, 6, 0), 0);
}

TEST(FireHelpers, OccupantsBySideGoSlotBySlotFirstStackFirst)
{
    HelperGame f;
    f.b.unit(7, 7, NAT_AMERICAN);                                    // first stack, slot 0: no gun
    UnitRecord& crew1 = f.b.crew(7, 7, NAT_AMERICAN);                // first stack, slot 1
    OrdnanceRecord& gun1 = f.b.manned_gun(crew1, 3002);
    UnitRecord& crew2 = f.b.unit_in_second_stack(7, 7, NAT_AMERICAN, UNIT_HALF_SQUAD);  // second, slot 0
    OrdnanceRecord& gun2 = f.b.manned_gun(crew2, 3003);
    // The search order is slot 0 of the first stack, then slot 0 of the second stack, so gun2 is
    // found before gun1, which is in slot 1 of the first stack.
    EXPECT_EQ(Find_Gun_Of_Side_In_Hex(f.game, 7, 7, NAT_AMERICAN, 0), gun2.id);
    EXPECT_EQ(Find_Gun_Of_Side_In_Hex(f.game, 7, 7, NAT_GERMAN, 0), int16_t(NONE));
    crew1.moved = 1;
    // With the moved-only flag set, only crew1 qualifies, so its gun is returned.
    EXPECT_EQ(Find_Gun_Of_Side_In_Hex(f.game, 7, 7, NAT_AMERICAN, 1), gun1.id);
    EXPECT_EQ(Hex_Has_Side_Unit_Without_Gun(f.game, 7, 7, NAT_AMERICAN, 0), 1);
    // The only moved unit, crew1, mans a gun, so no moved unit without a gun is found.
    EXPECT_EQ(Hex_Has_Side_Unit_Without_Gun(f.game, 7, 7, NAT_AMERICAN, 1), 0);

    AfvRecord& still = f.b.vehicle(8, 8, NAT_GERMAN);
    AfvRecord& moving = f.b.vehicle_in_second_stack(8, 8, NAT_GERMAN);
    moving.movedThisSegment = 1;
    EXPECT_EQ(Find_AFV_Of_Side_In_Hex(f.game, 8, 8, NAT_GERMAN, 0), still.id);
    EXPECT_EQ(Find_AFV_Of_Side_In_Hex(f.game, 8, 8, NAT_GERMAN, 1), moving.id);
    EXPECT_EQ(Find_AFV_Of_Side_In_Hex(f.game, 8, 8, NAT_BRITISH, 0), int16_t(NONE));
}

} // namespace
} // namespace gh
