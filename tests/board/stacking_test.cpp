/*
 * Tests the stacking rules for a group moving from FROM to TO: weight, leader and gun-crew limits,
 * whether the group joins the first or the second stack, vehicle slots, and how stack size is
 * counted. StackBoard owns a fresh game whose source hex is German; select() turns a string of
 * letters into units in the source hex and appends them to the selection, and stack() puts units
 * in the target hex. Each case builds its own StackBoard, so no units or selection carry over
 * between cases.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "board/stacking.h"
#include "support/board_builder.h"
#include "support/game_fixture.h"

namespace gh {
namespace {

// Every case moves from FROM and checks TO, so only the letters in each case change from one case
// to the next.
constexpr int FROM_X = 20, FROM_Y = 20, TO_X = 21, TO_Y = 20;

// Groups of units written as letters: S squad, H half-squad, C crew without a gun, G crew
// manning a gun, L leader. In a selection a lower-case letter is a unit selected but not chosen.
struct StackBoard {
    test::GameFixture f;
    test::BoardBuilder b{f.doc};
    CQARVDoc& doc = f.doc;
    // Next free index in selUnits/selUnitChosen, so a second select() call appends to the group
    // instead of overwriting it.
    int selected = 0;

    StackBoard()
    {
        b.hex(FROM_X, FROM_Y).control = NAT_GERMAN;
        b.hex(TO_X, TO_Y);
    }

    // The letter is upper-cased, so a lower-case selection letter builds the same kind of unit. A
    // crew meant for the second stack is first placed normally, then its id is cleared from units
    // and written into the first NONE slot of units2. The gun is added only after that move.
    UnitRecord& unit(int x, int y, Nationality side, char letter, bool secondStack)
    {
        char kind = char(std::toupper(letter));
        if (kind == 'C' || kind == 'G') {
            UnitRecord& crew = b.crew(x, y, side);
            if (secondStack) {  // move it to the second stack
                HexRecord& hex = doc.hex(x, y);
                for (uint16_t& slot : hex.units)
                    if (slot == crew.id) slot = NONE;
                for (uint16_t& slot : hex.units2)
                    if (slot == NONE) { slot = crew.id; break; }
            }
            if (kind == 'G') b.manned_gun(crew, 0);
            return crew;
        }
        // Any letter other than S, H, C or G becomes a leader, so 'L' is not tested explicitly.
        UnitClass unitClass = kind == 'S' ? UNIT_SQUAD : kind == 'H' ? UNIT_HALF_SQUAD : UNIT_LEADER;
        return secondStack ? b.unit_in_second_stack(x, y, side, unitClass) : b.unit(x, y, side, unitClass);
    }

    // Creates each unit in the German source hex, in string order. For example, "Ss" selects two
    // squads but marks only the first as chosen.
    void select(const std::string& group)
    {
        for (char letter : group) {
            UnitRecord& u = unit(FROM_X, FROM_Y, NAT_GERMAN, letter, false);
            doc.selUnits[selected] = u.id;
            doc.selUnitChosen[selected] = std::isupper(letter) ? 1 : 0;
            ++selected;
        }
    }

    // With secondStack the units go into the hex's second stack; the tests use this to build melee
    // or to fill the enemy side of a hex.
    void stack(const std::string& group, Nationality side = NAT_GERMAN, bool secondStack = false)
    {
        for (char letter : group) unit(TO_X, TO_Y, side, letter, secondStack);
    }
};

// Example: "S" into "SSS" fails while "Ss" into "SS" passes, so a selected squad that is not
// chosen adds no weight. "" into "SSSH" fails, so a target that is already overfull is refused
// even when nothing moves.
TEST(Stacking, WeightLeaderAndGunCrewLimits)
{
    struct Case {
        const char* moving;
        const char* there;
        int expected;
    };
    const Case cases[] = {
        {"SSS", "", STACK_OK},      {"S", "SS", STACK_OK},         {"S", "SSS", NONE},
        {"SSSS", "", NONE},         {"SSSH", "", NONE},            {"SSHC", "", STACK_OK},
        {"H", "SSHC", NONE},        {"HH", "SS", STACK_OK},        {"Ss", "SS", STACK_OK},
        {"G", "SS", STACK_OK},      {"G", "SSH", NONE},            {"G", "G", NONE},
        {"C", "G", STACK_OK},       {"G", "C", STACK_OK},          {"G", "HHHH", STACK_OK},
        {"S", "LLLL", STACK_OK},    {"SL", "LLLL", NONE},          {"LL", "LL", STACK_OK},
        {"LLLLL", "", NONE},        {"LLLL", "SSS", STACK_OK},     {"", "SSSH", NONE},
    };
    for (const Case& c : cases) {
        StackBoard s;
        s.select(c.moving);
        s.stack(c.there);
        // Control is set after stack() places the units, so every case targets a hex the moving
        // side holds.
        s.doc.hex(TO_X, TO_Y).control = NAT_GERMAN;
        EXPECT_EQ(Stacking_Check(s.doc, NAT_GERMAN, FROM_X, FROM_Y, TO_X, TO_Y), c.expected)
            << c.moving << " into " << c.there;
    }
}

TEST(Stacking, WhichStackTheGroupJoins)
{
    // Each Target value names how the switch below fills and controls the target hex before the
    // check.
    enum Target { EMPTY_NEUTRAL, EMPTY_ENEMY, ENEMY_HELD, ENEMY_HELD_FULL_MELEE, OWN_MELEE, OWN_MELEE_FULL,
                  NEUTRAL_WITH_SECOND, ENEMY_EMPTY_WITH_SECOND };
    struct Case {
        const char* what;
        Nationality source;
        Target target;
        int expected;
    };
    const Case cases[] = {
        {"source held by the enemy", NAT_RUSSIAN, EMPTY_NEUTRAL, NONE},
        {"source held by nobody", Nationality(NONE), EMPTY_NEUTRAL, NONE},
        {"neutral empty hex", NAT_GERMAN, EMPTY_NEUTRAL, STACK_OK},
        {"enemy-controlled empty hex", NAT_GERMAN, EMPTY_ENEMY, STACK_OK},
        {"enemy-held hex: into its second stack", NAT_GERMAN, ENEMY_HELD, STACK_OK_SECOND},
        {"enemy-held hex whose second stack is full", NAT_GERMAN, ENEMY_HELD_FULL_MELEE, NONE},
        {"own hex in melee: counted against the second stack", NAT_GERMAN, OWN_MELEE, STACK_OK_SECOND},
        {"own hex in melee, second stack full", NAT_GERMAN, OWN_MELEE_FULL, NONE},
        {"neutral hex with a second stack", NAT_GERMAN, NEUTRAL_WITH_SECOND, NONE},
        {"enemy empty hex with a second stack", NAT_GERMAN, ENEMY_EMPTY_WITH_SECOND, NONE},
    };
    for (const Case& c : cases) {
        StackBoard s;
        // Overrides the constructor's German control. A source held by the enemy, or by nobody, is
        // refused whatever the target holds.
        s.doc.hex(FROM_X, FROM_Y).control = c.source;
        s.select("SS");
        HexRecord& to = s.doc.hex(TO_X, TO_Y);
        switch (c.target) {
        case EMPTY_NEUTRAL: break;
        case EMPTY_ENEMY: to.control = NAT_RUSSIAN; break;
        case ENEMY_HELD: s.stack("SSS", NAT_RUSSIAN); to.control = NAT_RUSSIAN; break;
        case ENEMY_HELD_FULL_MELEE:
            s.stack("S", NAT_RUSSIAN);
            // Two German squads already in the second stack, plus the two moving, make this case
            // expect NONE.
            s.stack("SS", NAT_GERMAN, true);
            to.control = NAT_RUSSIAN;
            break;
        case OWN_MELEE: s.stack("SSS"); s.stack("H", NAT_RUSSIAN, true); to.control = NAT_GERMAN; break;
        case OWN_MELEE_FULL: s.stack("H"); s.stack("SSH", NAT_RUSSIAN, true); to.control = NAT_GERMAN; break;
        case NEUTRAL_WITH_SECOND: s.stack("H", NAT_RUSSIAN, true); break;
        case ENEMY_EMPTY_WITH_SECOND: s.stack("H", NAT_GERMAN, true); to.control = NAT_RUSSIAN; break;
        }
        EXPECT_EQ(Stacking_Check(s.doc, NAT_GERMAN, FROM_X, FROM_Y, TO_X, TO_Y), c.expected) << c.what;
    }
}

TEST(Stacking, AChosenVehicleNeedsOnlyAFreeVehicleSlot)
{
    StackBoard s;
    s.select("SSSS");  // not counted while the vehicle is the mover
    // The vehicle's id with its chosen flag makes the vehicle the mover, so the four chosen squads
    // are ignored.
    s.doc.selAfv = uint16_t(s.b.vehicle(FROM_X, FROM_Y, NAT_GERMAN).id);
    s.doc.selAfvChosen = 1;
    s.stack("SSS");
    s.doc.hex(TO_X, TO_Y).control = NAT_GERMAN;
    EXPECT_EQ(Stacking_Check(s.doc, NAT_GERMAN, FROM_X, FROM_Y, TO_X, TO_Y), STACK_OK);
    // A second German vehicle in TO takes the only vehicle slot, so the same move now fails.
    s.b.vehicle(TO_X, TO_Y, NAT_GERMAN);
    EXPECT_EQ(Stacking_Check(s.doc, NAT_GERMAN, FROM_X, FROM_Y, TO_X, TO_Y), NONE);

    // Into an enemy-held hex only the second stack's vehicle slot counts.
    StackBoard e;
    e.doc.selAfv = uint16_t(e.b.vehicle(FROM_X, FROM_Y, NAT_GERMAN).id);
    e.doc.selAfvChosen = 1;
    e.b.vehicle(TO_X, TO_Y, NAT_RUSSIAN);
    e.doc.hex(TO_X, TO_Y).control = NAT_RUSSIAN;
    EXPECT_EQ(Stacking_Check(e.doc, NAT_GERMAN, FROM_X, FROM_Y, TO_X, TO_Y), STACK_OK_SECOND);
    e.b.vehicle_in_second_stack(TO_X, TO_Y, NAT_GERMAN);
    EXPECT_EQ(Stacking_Check(e.doc, NAT_GERMAN, FROM_X, FROM_Y, TO_X, TO_Y), NONE);
}

TEST(Stacking, CrewBringingItsGun)
{
    struct Case {
        const char* moving;
        const char* there;
        bool vehicleThere;
        bool expected;
    };
    const Case cases[] = {
        {"G", "SS", false, true},   {"G", "SSH", false, false}, {"C", "SS", false, true},
        {"G", "G", false, false},   {"C", "G", false, false},   {"G", "C", false, true},
        {"G", "LLLL", false, true}, {"SG", "SS", false, true},  {"G", "", true, false},
        {"S", "", false, false},    {"g", "", false, false},
    };
    // Crew_Gun_Stacking_Allows is given only the target, so it reads the group from the selection.
    // "S" (no crew) and "g" (crew not chosen) are both refused.
    for (const Case& c : cases) {
        StackBoard s;
        s.select(c.moving);
        s.stack(c.there);
        if (c.vehicleThere) s.b.vehicle(TO_X, TO_Y, NAT_GERMAN);
        EXPECT_EQ(Crew_Gun_Stacking_Allows(s.doc, TO_X, TO_Y), c.expected) << c.moving << " into " << c.there;
    }
    // A crew already standing in the hex is not counted against itself.
    StackBoard s;
    s.stack("SS");
    // The crew is created in TO itself and selected there, so it would be counted twice if it were
    // counted against itself.
    UnitRecord& crew = s.unit(TO_X, TO_Y, NAT_GERMAN, 'G', false);
    s.doc.selUnits[0] = crew.id;
    s.doc.selUnitChosen[0] = 1;
    EXPECT_TRUE(Crew_Gun_Stacking_Allows(s.doc, TO_X, TO_Y));
}

TEST(Stacking, StackSizeOfAHex)
{
    StackBoard s;
    s.stack("SSHHL");
    // "SSHHL" sums to 6 and matches only 6.
    EXPECT_TRUE(Hex_Stack_Size_Is(s.doc, 6, TO_X, TO_Y));
    EXPECT_FALSE(Hex_Stack_Size_Is(s.doc, 5, TO_X, TO_Y));
    EXPECT_FALSE(Hex_Stack_Size_Is(s.doc, 7, TO_X, TO_Y));
    s.stack("S", NAT_RUSSIAN, true);  // the second stack is not counted
    EXPECT_TRUE(Hex_Stack_Size_Is(s.doc, 6, TO_X, TO_Y));
    StackBoard g;
    g.stack("GC");
    EXPECT_TRUE(Hex_Stack_Size_Is(g.doc, 3, TO_X, TO_Y));
    // The source hex holds no units, so no size from 0 to 7 matches it; even an empty hex does not
    // count as size 0.
    for (int n = 0; n <= 7; ++n) EXPECT_FALSE(Hex_Stack_Size_Is(g.doc, n, FROM_X, FROM_Y)) << n;
}

} // namespace
} // namespace gh
