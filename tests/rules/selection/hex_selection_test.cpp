/*
 * Tests the functions that fill the selection lists from a hex and set their chosen flags.
 * MixedHex puts on one hex pieces that must be listed beside pieces that must not, and its builder
 * calls fix their ids. Select_Hex must load the hex and clear every chosen flag;
 * Reselect_Hex_Keep_Chosen reloads a hex and keeps only unit and vehicle choices;
 * Select_Tree_Units turns item codes from the unit tree into chosen flags;
 * Hex_Has_Selectable_Pieces tells whether a hex has anything to select. Listed and Nothing_Chosen
 * reduce the arrays to what the checks compare.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "rules/selection/selection.h"
#include "support/board_builder.h"
#include "support/game_fixture.h"

namespace gh {
namespace {

// Keeps the non-NONE entries in order and drops the gaps, so {0, NONE, 1} gives {0, 1}.
std::vector<uint16_t> Listed(const uint16_t* list, int size)
{
    std::vector<uint16_t> out;
    for (int i = 0; i < size; ++i)
        if (list[i] != NONE) out.push_back(list[i]);
    return out;
}

// True only when all unit, weapon and ordnance flags and the vehicle flag are zero.
bool Nothing_Chosen(const CQARVDoc& d)
{
    // Generic, so the one lambda walks each fixed-size flag array whatever its length.
    auto zero = [](auto& flags) { return std::all_of(std::begin(flags), std::end(flags), [](int32_t f) { return f == 0; }); };
    return zero(d.selUnitChosen) && zero(d.selSupportWeaponChosen) && zero(d.selOrdnanceChosen) &&
           d.selAfvChosen == 0;
}

// Hex (6, 9): two German squads (0, 1), a German crew (2) with its gun (0), a weapon carried
// by squad 0 (0), a lying weapon (1), an eliminated weapon (2), a vehicle (0); a Russian melee
// opponent in the second stack (3).
struct MixedHex : test::GameFixture {
    test::BoardBuilder b{doc};
    MixedHex()
    {
        UnitRecord& squad = b.unit(6, 9, NAT_GERMAN);
        b.unit(6, 9, NAT_GERMAN);
        UnitRecord& crew = b.crew(6, 9, NAT_GERMAN);
        b.manned_gun(crew, 0);
        b.carried_weapon(squad, SW_GE_LIGHT_MG);
        b.free_weapon(6, 9, NAT_GERMAN, SW_GE_LIGHT_MG);
        b.free_weapon(6, 9, NAT_GERMAN, SW_GE_LIGHT_MG).eliminated = 1;
        b.vehicle(6, 9, NAT_GERMAN);
        b.unit_in_second_stack(6, 9, NAT_RUSSIAN);
        // This weapon takes id 3 and must stay out of the list of (6, 9).
        b.free_weapon(7, 9, NAT_GERMAN, SW_GE_LIGHT_MG);  // the next hex
    }
};

// A chosen unit, a chosen vehicle and a stray weapon in slot 50 are set first, so the test shows
// Select_Hex clears leftovers instead of only writing the front of each list.
TEST(SelectHex, LoadsTheFirstStackTheVehicleAndThePiecesInPlayNothingChosen)
{
    MixedHex f;
    f.doc.selUnitChosen[4] = 1;
    f.doc.selAfvChosen = 1;
    f.doc.selSupportWeapons[50] = 7;

    Select_Hex(f.game, 6, 9);

    const CQARVDoc& d = f.doc;
    EXPECT_EQ(f.game.ui.selectionListHex, (HexPair{6, 9}));
    // Units keep their hex slot order; the Russian unit 3 in the second stack is not loaded.
    EXPECT_EQ(std::vector<uint16_t>(std::begin(d.selUnits), std::end(d.selUnits)),
              (std::vector<uint16_t>{0, 1, 2, NONE, NONE, NONE, NONE, NONE, NONE, NONE}))
        << "slot order, the second stack not loaded";
    EXPECT_EQ(d.selAfv, 0);
    EXPECT_EQ(Listed(d.selSupportWeapons, SUPPORT_WEAPON_RECORDS), (std::vector<uint16_t>{0, 1}))
        << "carried and lying, packed from the front; the eliminated one and the next hex's left out";
    // Packed from the front: no gap is left where a skipped weapon would have been.
    EXPECT_EQ(d.selSupportWeapons[0], 0);
    EXPECT_EQ(d.selSupportWeapons[1], 1);
    EXPECT_EQ(Listed(d.selOrdnance, ORDNANCE_RECORDS), (std::vector<uint16_t>{0}));
    EXPECT_TRUE(Nothing_Chosen(d));
}

TEST(ReselectHexKeepChosen, KeepsChosenUnitsStillThereAndTheChosenVehicleWherever)
{
    MixedHex f;
    test::BoardBuilder& b = f.b;
    b.vehicle(8, 9, NAT_GERMAN);  // vehicle 1 stands elsewhere
    Select_Hex(f.game, 6, 9);
    CQARVDoc& d = f.doc;
    d.selUnitChosen[1] = 1;            // unit 1
    d.selUnitChosen[2] = 1;            // the crew, which will leave
    d.selSupportWeaponChosen[0] = 1;   // weapon choices are not kept
    d.selOrdnanceChosen[0] = 1;
    d.selAfvChosen = 1;                // vehicle 0 ...
    // ... which moved to (8, 9) with unit 1; the crew stayed behind.
    d.hex(6, 9).units[1] = NONE;
    d.hex(8, 9).units[3] = 1;
    d.hex(6, 9).afv = NONE;

    Reselect_Hex_Keep_Chosen(f.game, 8, 9);

    // Unit 1 lands in list slot 3 because it fills slot 3 of the hex.
    EXPECT_EQ(d.selUnits[3], 1);
    EXPECT_EQ(d.selUnitChosen[3], 1);
    // The crew, not in (8, 9), loses its choice, so only one flag is left.
    EXPECT_EQ(std::count(std::begin(d.selUnitChosen), std::end(d.selUnitChosen), 1), 1);
    EXPECT_EQ(d.selAfv, 0) << "the chosen vehicle replaces the one of the hex";
    EXPECT_EQ(d.selAfvChosen, 1);
    EXPECT_EQ(d.selSupportWeaponChosen[0], 0);
    EXPECT_EQ(d.selOrdnanceChosen[0], 0);

    d.selAfvChosen = 0;
    Reselect_Hex_Keep_Chosen(f.game, 8, 9);
    // With no vehicle chosen, vehicle 1 standing in (8, 9) is listed.
    EXPECT_EQ(d.selAfv, 1) << "without a chosen vehicle the hex's own is listed";
    EXPECT_EQ(d.selAfvChosen, 0);
}

TEST(SelectTreeUnits, ChoosesTheSelectedLinesButNeverTheComputersPiecesOrAStunnedVehicle)
{
    struct Case {
        const char* what;
        bool computerPlaysGermans;
        bool stunned;
        std::vector<int32_t> codes;
        std::vector<int32_t> units;  // chosen flags of slots 0..2
        int32_t weapon0, weapon1, gun0, afv;
    };
    // The cases show item codes falling in a separate block for each kind of piece; the first
    // lists a code of each chosen kind.
    const Case cases[] = {
        {"two humans: everything selected is chosen", false, false,
         {30000, 0, 2000, 2001, 3000, 5000}, {1, 0, 0}, 1, 1, 1, 1},
        {"codes of other kinds choose nothing", false, false, {30000, 4000, 4999, 2005, 3007}, {0, 0, 0}, 0, 0, 0, 0},
        {"the computer's own pieces stay unchosen", true, false, {1, 2, 2001, 3000, 5000}, {0, 0, 0}, 0, 0, 0, 0},
        {"a STUNNED vehicle is never chosen", false, true, {5000}, {0, 0, 0}, 0, 0, 0, 0},
        {"a vehicle code of another nationality base names the same number", false, false, {8000}, {0, 0, 0}, 0, 0, 0, 1},
    };
    for (const Case& c : cases) {
        MixedHex f;
        CQARVDoc& d = f.doc;
        d.scenario.sideA = NAT_GERMAN;
        d.scenario.sideB = NAT_RUSSIAN;
        d.controllerA = c.computerPlaysGermans ? CTRL_COMPUTER : CTRL_HUMAN;
        d.controllerB = CTRL_HUMAN;
        // Only vehicle 0, the hex's vehicle, is stunned.
        d.afvs[0].stunnedSevere = c.stunned;
        Select_Hex(f.game, 6, 9);

        Select_Tree_Units(f.game, c.codes);

        EXPECT_EQ(std::vector<int32_t>(d.selUnitChosen, d.selUnitChosen + 3), c.units) << c.what;
        EXPECT_EQ(d.selSupportWeaponChosen[0], c.weapon0) << c.what;
        EXPECT_EQ(d.selSupportWeaponChosen[1], c.weapon1) << c.what;
        EXPECT_EQ(d.selOrdnanceChosen[0], c.gun0) << c.what;
        EXPECT_EQ(d.selAfvChosen, c.afv) << c.what;
    }
}

TEST(SelectTreeUnits, BritishVehiclesOfTheLastNumbersAreChosenByTheirOwnLines)
{
    // The British block of item codes reaches 8099: vehicles 89 to 99 are chosen by them too.
    for (int afv : {88, 89, 95, 99}) {
        test::GameFixture f;
        f.doc.scenario.sideA = NAT_GERMAN;
        f.doc.scenario.sideB = NAT_BRITISH;
        f.doc.controllerA = f.doc.controllerB = CTRL_HUMAN;
        f.doc.afvs[afv].side = NAT_BRITISH;
        f.doc.selAfv = uint16_t(afv);
        // Each British vehicle is chosen by the code 8000 plus its number, up to 8099.
        Select_Tree_Units(f.game, {8000 + afv});
        EXPECT_EQ(f.doc.selAfvChosen, 1) << afv;
    }
    test::GameFixture f;
    f.doc.selAfv = 99;
    // Even with vehicle 99 listed, 8100 and 9000 choose nothing.
    Select_Tree_Units(f.game, {8100, 9000});
    EXPECT_EQ(f.doc.selAfvChosen, 0) << "codes past the last vehicle choose nothing";
}

TEST(SelectTreeUnits, AUnitNumberChoosesEverySlotHoldingIt)
{
    test::GameFixture f;
    f.doc.selUnits[0] = 5;
    f.doc.selUnits[7] = 5;
    // The one unit number sets the flag of both slots it occupies.
    Select_Tree_Units(f.game, {5});
    EXPECT_EQ(f.doc.selUnitChosen[0], 1);
    EXPECT_EQ(f.doc.selUnitChosen[7], 1);
}

TEST(HexHasSelectablePieces, SquadsLeadersVehiclesAndLyingWeaponsOrGunsCount)
{
    struct Case { const char* what; void (*build)(test::BoardBuilder&); bool selectable; };
    const Case cases[] = {
        {"an empty hex", [](test::BoardBuilder&) {}, false},
        {"a leader", [](test::BoardBuilder& b) { b.unit(3, 3, NAT_GERMAN, UNIT_LEADER); }, true},
        {"a crew", [](test::BoardBuilder& b) { b.crew(3, 3, NAT_GERMAN); }, true},
        {"a vehicle", [](test::BoardBuilder& b) { b.vehicle(3, 3, NAT_GERMAN); }, true},
        {"a lying weapon", [](test::BoardBuilder& b) { b.free_weapon(3, 3, NAT_GERMAN, SW_GE_LIGHT_MG); }, true},
        {"a lying gun", [](test::BoardBuilder& b) { b.free_gun(3, 3, NAT_GERMAN, 0); }, true},
        {"an eliminated lying weapon",
         [](test::BoardBuilder& b) { b.free_weapon(3, 3, NAT_GERMAN, SW_GE_LIGHT_MG).eliminated = 1; }, false},
        {"a weapon not yet in play",
         [](test::BoardBuilder& b) { b.free_weapon(3, 3, NAT_GERMAN, SW_GE_LIGHT_MG).possessed = 0; }, false},
        {"only a melee opponent in the second stack",
         [](test::BoardBuilder& b) { b.unit_in_second_stack(3, 3, NAT_RUSSIAN); }, false},
    };
    for (const Case& c : cases) {
        test::GameFixture f;
        // A fresh fixture and builder for each case, so each hex (3, 3) holds only the case's
        // piece.
        test::BoardBuilder b(f.doc);
        c.build(b);
        EXPECT_EQ(Hex_Has_Selectable_Pieces(f.doc, 3, 3), c.selectable) << c.what;
    }
}

} // namespace
} // namespace gh
