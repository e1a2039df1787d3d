/*
 * Tests the per-hex sums of what the human side has in a hex: its unit value, its vehicle value
 * and the two combined as a target value. ValueHex builds one hex at (12, 30) with the Germans on
 * side A under human control against a computer-run side B. Its helpers place a unit or vehicle
 * there with a chosen value. The cases then check which units and vehicles count, that sums pass
 * 16 bits, and what hexes off the grid answer.
 */
#include <gtest/gtest.h>

#include <functional>

#include "board/hex_values.h"
#include "support/board_builder.h"
#include "support/game_fixture.h"

namespace gh {
namespace {

constexpr int kValueX = 12;
constexpr int kValueY = 30;

// Germans (side A) human against the Russians (side B), unless the case says otherwise.
struct ValueHex {
    test::GameFixture f;
    test::BoardBuilder b{f.doc};

    ValueHex()
    {
        // The target hex is built before any unit or vehicle is added to it.
        b.hex(kValueX, kValueY);
        f.doc.scenario.sideA = NAT_GERMAN;
        f.doc.scenario.sideB = NAT_RUSSIAN;
        f.doc.controllerA = CTRL_HUMAN;
        // With only side A human, the Germans are the human side; one unit case makes both sides
        // human and expects side B's value.
        f.doc.controllerB = CTRL_COMPUTER;
    }
    UnitRecord& unit(Nationality side, uint16_t value, UnitClass unitClass = UNIT_SQUAD)
    {
        UnitRecord& u = b.unit(kValueX, kValueY, side, unitClass);
        // The reference is returned so a case can still set flags such as melee or eliminated on
        // the unit.
        u.unitValue = value;
        return u;
    }
    AfvRecord& vehicle(Nationality side, int32_t value)
    {
        AfvRecord& a = b.vehicle(kValueX, kValueY, side);
        // aiValue is 32-bit, so a value such as 0x12345 is stored whole.
        a.aiValue = value;
        return a;
    }
};

TEST(HexHumanValues, UnitsThatCount)
{
    using Setup = std::function<void(ValueHex&)>;
    struct Case { const char* what; Setup setup; int value; };
    const Case cases[] = {
        {"a squad and a leader", [](ValueHex& h) { h.unit(NAT_GERMAN, 5); h.unit(NAT_GERMAN, 3, UNIT_LEADER); }, 8},
        {"the computer's squad", [](ValueHex& h) { h.unit(NAT_RUSSIAN, 5); }, 0},
        {"in melee", [](ValueHex& h) { h.unit(NAT_GERMAN, 4); h.unit(NAT_GERMAN, 7).melee = 1; }, 4},
        {"in close combat", [](ValueHex& h) { h.unit(NAT_GERMAN, 4); h.unit(NAT_GERMAN, 7).closeCombat = 1; }, 4},
        {"eliminated", [](ValueHex& h) { h.unit(NAT_GERMAN, 4); h.unit(NAT_GERMAN, 7).eliminated = 1; }, 4},
        {"exited", [](ValueHex& h) { h.unit(NAT_GERMAN, 4); h.unit(NAT_GERMAN, 7).exitedMap = 1; }, 4},
        {"not on the map", [](ValueHex& h) { h.unit(NAT_GERMAN, 4); h.unit(NAT_GERMAN, 7).onMap = 0; }, 4},
        {"in the second stack",
         [](ValueHex& h) { h.b.unit_in_second_stack(kValueX, kValueY, NAT_GERMAN).unitValue = 9; }, 0},
        {"large values add up past 16 bits",
         [](ValueHex& h) { h.unit(NAT_GERMAN, 60000); h.unit(NAT_GERMAN, 60000); }, 120000},
        {"two humans: side B is the human side",
         [](ValueHex& h) { h.f.doc.controllerB = CTRL_HUMAN; h.unit(NAT_GERMAN, 5); h.unit(NAT_RUSSIAN, 6); }, 6},
    };
    for (const Case& c : cases) {
        ValueHex h;
        c.setup(h);
        // Without a vehicle the target value equals the unit value and the vehicle value is NONE.
        EXPECT_EQ(Hex_Human_Unit_Value(h.f.doc, kValueX, kValueY), c.value) << c.what;
        EXPECT_EQ(Hex_Human_Target_Value(h.f.doc, kValueX, kValueY), c.value) << c.what << " (no vehicle)";
        EXPECT_EQ(Hex_Human_AFV_Value(h.f.doc, kValueX, kValueY), NONE) << c.what << " (no vehicle)";
    }
}

TEST(HexHumanValues, TheVehicle)
{
    using Setup = std::function<void(AfvRecord&)>;
    struct Case { const char* what; Nationality side; Setup setup; uint16_t afvValue; int targetValue; };
    // The vehicle value keeps only the low 16 bits (0x12345 gives 0x2345), but the target adds the
    // whole 0x12345 to the squad's 8; a vehicle that does not count leaves 8 and NONE.
    const Case cases[] = {
        {"the human's vehicle: low 16 bits, whole value in the target", NAT_GERMAN, {}, 0x2345, 8 + 0x12345},
        {"the computer's vehicle", NAT_RUSSIAN, {}, NONE, 8},
        {"held in melee", NAT_GERMAN, [](AfvRecord& a) { a.meleeHeld = 1; }, NONE, 8},
        {"in close combat", NAT_GERMAN, [](AfvRecord& a) { a.ccFlag = 1; }, NONE, 8},
        {"eliminated", NAT_GERMAN, [](AfvRecord& a) { a.eliminated = 1; }, NONE, 8},
        {"exited", NAT_GERMAN, [](AfvRecord& a) { a.exitedMap = 1; }, NONE, 8},
        {"not on the map", NAT_GERMAN, [](AfvRecord& a) { a.onMap = 0; }, NONE, 8},
    };
    for (const Case& c : cases) {
        ValueHex h;
        // The German squad of 8 is always present, so the target value shows whether the vehicle
        // was added.
        h.unit(NAT_GERMAN, 8);
        AfvRecord& afv = h.vehicle(c.side, 0x12345);
        // An empty setup leaves the vehicle as built.
        if (c.setup) c.setup(afv);
        EXPECT_EQ(Hex_Human_AFV_Value(h.f.doc, kValueX, kValueY), c.afvValue) << c.what;
        EXPECT_EQ(Hex_Human_Target_Value(h.f.doc, kValueX, kValueY), c.targetValue) << c.what;
    }
}

TEST(HexHumanValues, NoHexAndHexesOffTheGrid)
{
    ValueHex h;
    h.unit(NAT_GERMAN, 5);
    h.vehicle(NAT_GERMAN, 40);
    h.f.doc.hex(kValueX, kValueY).afv = 700;  // past the end of the vehicle table: no vehicle
    EXPECT_EQ(Hex_Human_AFV_Value(h.f.doc, kValueX, kValueY), NONE);
    EXPECT_EQ(Hex_Human_Target_Value(h.f.doc, kValueX, kValueY), 5);
    // NONE in either axis, or a coordinate past the grid, answers 0, NONE and 0 even though the
    // hex at (12, 30) holds a squad.
    for (auto [x, y] : {std::pair{int(NONE), kValueY}, std::pair{kValueX, int(NONE)}, std::pair{40, 0}, std::pair{0, 97}}) {
        EXPECT_EQ(Hex_Human_Unit_Value(h.f.doc, x, y), 0);
        EXPECT_EQ(Hex_Human_AFV_Value(h.f.doc, x, y), NONE);
        EXPECT_EQ(Hex_Human_Target_Value(h.f.doc, x, y), 0);
    }
}

} // namespace
} // namespace gh
