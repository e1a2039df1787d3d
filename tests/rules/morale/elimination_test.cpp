// Elimination of units with their weapons, of support weapons and guns, and the compaction of a
// hex's two stacks after losses.

#include <gtest/gtest.h>

#include "game/text_format.h"
#include "morale_fixture.h"
#include "rules/combat/stack_compaction.h"
#include "rules/morale/elimination.h"

namespace gh {
namespace {

using test::HX;
using test::HY;

// The fire-table column whose rows 1..6 give the wanted result for a die, and that die.
struct Cell {
    // Index of a fire-table column, from 0 to FIRE_TABLE_COLUMNS - 1.
    int column;
    // Die value, from 1 to 6, whose row in that column holds the wanted result.
    int die;
};
// Scans the columns in order, and dice 1 to 6 within each, returning the first match. The result
// is the lowest qualifying column and the lowest die in it. When nothing matches, it records a
// test failure and returns {0, 1} so the caller can go on.
Cell Cell_With(const CQARVDoc& doc, bool (*wanted)(IftResult))
{
    for (int column = 0; column < FIRE_TABLE_COLUMNS; ++column)
        for (int die = 1; die <= 6; ++die)
            if (wanted(doc.fireTable.at(die, column))) return {column, die};
    ADD_FAILURE() << "no such cell";
    return {0, 1};
}

// The fixture alone is FreshElimination, so a loop can build a new one for each case.
struct Elimination : testing::Test, test::MoraleFixture {};
using FreshElimination = test::MoraleFixture;

// These ranges rely on the order of the IftResult values. Is_Other takes everything outside both
// ranges.
bool Is_Kill(IftResult r) { return r >= IFT_1KIA && r <= IFT_7KIA; }
bool Is_Casualty(IftResult r) { return r >= IFT_K1 && r <= IFT_K4; }
bool Is_Other(IftResult r) { return !Is_Kill(r) && !Is_Casualty(r); }

TEST_F(Elimination, UnitEliminatedWithoutFireDropsItsWeapons)
{
    UnitRecord& squad = rated(4);
    SupportWeaponRecord& mg = b.carried_weapon(squad, SW_GE_LIGHT_MG);
    mg.possessed = 1;
    mg.acquiredX = 3;
    mg.acquiredY = 4;
    mg.acquisition = -1;
    doc.hex(HX, HY).units[0] = NONE;
    // With a NONE result and column there is nothing to roll on, so the weapon is only dropped.
    Eliminate_Unit_With_Weapons(game, squad.id, NONE, NONE, 0);

    EXPECT_EQ(squad.eliminated, 1);
    EXPECT_EQ(squad.onMap, 0);
    EXPECT_EQ(squad.supportWeapon, NONE);
    // A dropped weapon keeps its possessed flag but loses its owner, its acquisition and the
    // acquisition modifier.
    EXPECT_EQ(mg.owner, NONE);
    EXPECT_EQ(mg.possessed, 1);
    EXPECT_EQ(mg.acquiredX, NONE);
    EXPECT_EQ(mg.acquisition, 0);
    EXPECT_EQ(doc.casualtiesA[0], 1);
    ASSERT_GE(view.log.size(), 2u);
    EXPECT_EQ(view.log[0].text, "");
    EXPECT_EQ(view.log[1], (test::LoggedLine{"[GE] SQUAD: 1st Line ID#: 0   has been eliminated", true, LOG_RED}));
}

TEST_F(Elimination, CloseCombatLineNamesTheHex)
{
    UnitRecord& squad = rated(24);
    // A last argument of 1 adds the hex to the elimination line, where 0 in the test above leaves
    // it out.
    Eliminate_Unit_With_Weapons(game, squad.id, NONE, NONE, 1);
    EXPECT_TRUE(logged("[RU] SQUAD: 1st Line ID#: 0   has been eliminated   in HEX: [ 10, 20 ]", LOG_RED));
    EXPECT_EQ(doc.casualtiesB[0], 1);
}

TEST_F(Elimination, CasualtyCounterByClass)
{
    UnitRecord& crew = rated(CREW_TYPE_GE);
    UnitRecord& half = rated(12);
    UnitRecord& leader = rated(15);
    for (UnitRecord* u : {&crew, &half, &leader}) Eliminate_Unit_With_Weapons(game, u->id, NONE, NONE, 0);
    // crew counts in slot 3, half in slot 1 and leader in slot 2; slot 0 stays empty.
    EXPECT_EQ(doc.casualtiesA[3], 1);
    EXPECT_EQ(doc.casualtiesA[1], 1);
    EXPECT_EQ(doc.casualtiesA[2], 1);
    EXPECT_EQ(doc.casualtiesA[0], 0);
}

// A crew killed by a kill result while no gun fires: its gun rolls one die in the column.
TEST_F(Elimination, KilledCrewsGunRollsOnTheFireTable)
{
    struct Case {
        bool (*result)(IftResult);
        bool eliminated, malfunctioned;
    };
    for (const Case& c : {Case{Is_Kill, true, false}, Case{Is_Casualty, false, true}, Case{Is_Other, false, false}}) {
        // A new fixture for each case keeps the gun and crew records from carrying over.
        FreshElimination f;
        UnitRecord& crew = f.rated(CREW_TYPE_GE);
        OrdnanceRecord& gun = f.b.manned_gun(crew, 1004);
        gun.possessed = 1;
        gun.nameIndex = 4;
        Cell cell = Cell_With(f.doc, c.result);
        // Picks a dice state whose first six-sided roll equals cell.die, so the gun's roll lands
        // on the chosen row.
        f.dice_for([&](Dice& d) { return d.Roll_Die(6) == cell.die; });
        Eliminate_Unit_With_Weapons(f.game, crew.id, IFT_1KIA, cell.column, 0);
        // A kill row eliminates the gun, a casualty row malfunctions it, and any other row leaves
        // it whole. In every case the gun ends unmanned.
        EXPECT_EQ(gun.eliminated, c.eliminated ? 1 : 0);
        EXPECT_EQ(gun.malfunctioned, c.malfunctioned ? 1 : 0);
        EXPECT_EQ(gun.crew, NONE);
        EXPECT_EQ(crew.ordnance, NONE);
        EXPECT_EQ(f.logged("[GE] 3.7cm PaK 35/36 AT ID#: 0   Malfunctioned", LOG_YELLOW), c.malfunctioned);
        EXPECT_EQ(f.logged("[GE] 3.7cm PaK 35/36 AT ID#: 0 has been eliminated", LOG_RED), c.eliminated);
    }
}

TEST_F(Elimination, CrewKilledByAFiringGunGroupLosesItsGunOutright)
{
    UnitRecord& crew = rated(CREW_TYPE_GE);
    OrdnanceRecord& gun = b.manned_gun(crew, 1004);
    gun.possessed = 1;
    // With the gun's firing group chosen, the gun is lost outright with no die roll. The unchanged
    // dice state at the end confirms this.
    doc.selOrdnanceChosen[0] = 1;
    dice.set_state(123);
    Eliminate_Unit_With_Weapons(game, crew.id, IFT_1KIA, 5, 0);
    EXPECT_EQ(gun.eliminated, 1);
    EXPECT_EQ(gun.possessed, 0);
    EXPECT_EQ(dice.state(), 123);  // no roll
}

TEST_F(Elimination, KilledCarriersWeapon)
{
    // A flame thrower never malfunctions: a casualty result only drops it.
    UnitRecord& squad = rated(4);
    SupportWeaponRecord& flame = b.carried_weapon(squad, SW_GE_FLAME_THROWER);
    flame.possessed = 1;
    Cell cell = Cell_With(doc, Is_Casualty);
    dice_for([&](Dice& d) { return d.Roll_Die(6) == cell.die; });
    Eliminate_Unit_With_Weapons(game, squad.id, IFT_1KIA, cell.column, 0);
    EXPECT_EQ(flame.malfunctioned, 0);
    EXPECT_EQ(flame.owner, NONE);
    EXPECT_EQ(squad.supportWeapon, NONE);

    // A machine gun on a casualty result malfunctions.
    UnitRecord& second = rated(4);
    SupportWeaponRecord& mg = b.carried_weapon(second, SW_GE_MEDIUM_MG);
    mg.possessed = 1;
    dice_for([&](Dice& d) { return d.Roll_Die(6) == cell.die; });
    Eliminate_Unit_With_Weapons(game, second.id, IFT_1KIA, cell.column, 0);
    EXPECT_EQ(mg.malfunctioned, 1);
    EXPECT_EQ(mg.owner, NONE);
    EXPECT_TRUE(logged("[GE] SW: MEDIUM MG ID#: 1   Malfunctioned", LOG_YELLOW));

    // A placed charge stays tied to the unit that placed it.
    UnitRecord& sapper = rated(4);
    SupportWeaponRecord& charge = b.carried_weapon(sapper, SW_GE_DEMO_CHARGE);
    charge.possessed = 1;
    // Marks the charge as placed, so even a kill row neither eliminates it nor takes it from the
    // sapper.
    sapper.demoChargePlaced = 1;
    Cell kill = Cell_With(doc, Is_Kill);
    dice_for([&](Dice& d) { return d.Roll_Die(6) == kill.die; });
    Eliminate_Unit_With_Weapons(game, sapper.id, IFT_1KIA, kill.column, 0);
    EXPECT_EQ(charge.eliminated, 0);
    EXPECT_EQ(charge.owner, sapper.id);
}

TEST_F(Elimination, SupportWeaponAndGun)
{
    // A NONE id returns before any call reaches the view.
    Eliminate_Support_Weapon(game, NONE);
    EXPECT_TRUE(view.calls.empty());

    UnitRecord& squad = rated(4);
    SupportWeaponRecord& mg = b.carried_weapon(squad, SW_GE_LIGHT_MG);
    mg.possessed = 1;
    Eliminate_Support_Weapon(game, mg.id);
    EXPECT_EQ(mg.eliminated, 1);
    EXPECT_EQ(mg.possessed, 0);
    EXPECT_EQ(mg.owner, NONE);
    EXPECT_EQ(squad.supportWeapon, NONE);
    EXPECT_TRUE(logged("[GE] SW: LIGHT MG ID#: 0 has been eliminated", LOG_RED));

    UnitRecord& crew = rated(CREW_TYPE_RU);
    OrdnanceRecord& gun = b.manned_gun(crew, 2000);
    gun.nameIndex = 27;
    // Unmans the gun on both sides of the link, but the crew itself survives.
    Eliminate_Ordnance(game, gun.id);
    EXPECT_EQ(gun.eliminated, 1);
    EXPECT_EQ(gun.crew, NONE);
    EXPECT_EQ(crew.ordnance, NONE);
    EXPECT_EQ(crew.eliminated, 0);
}

struct Compaction : testing::Test, test::MoraleFixture {};

TEST_F(Compaction, SecondStackMovesIntoTheEmptyFirst)
{
    HexRecord& hex = doc.hex(HX, HY);
    hex.control = NAT_GERMAN;
    UnitRecord& a = rated(24, true);
    UnitRecord& c = rated(25, true);
    // The units sit at slots 2 and 7 with gaps between. Compaction keeps each slot index, so they
    // land in units[2] and units[7].
    hex.units2[0] = NONE;
    hex.units2[2] = a.id;
    hex.units2[1] = NONE;
    hex.units2[7] = c.id;
    // Combat flags are set on both the unit and the tank to check that moving to the first stack
    // clears them.
    a.melee = a.closeCombat = a.vsAfv = 1;
    AfvRecord& tank = b.vehicle_in_second_stack(HX, HY, NAT_RUSSIAN);
    tank.meleeHeld = tank.ccFlag = 1;

    Compact_Hex_Stacks(game, HX, HY);
    EXPECT_EQ(hex.units[2], a.id);
    EXPECT_EQ(hex.units[7], c.id);
    EXPECT_EQ(hex.afv, tank.id);
    EXPECT_EQ(hex.afv2, NONE);
    // Every moved piece is Russian, so control passes from German to Russian.
    EXPECT_EQ(hex.control, NAT_RUSSIAN);
    EXPECT_EQ(a.melee + a.closeCombat + a.vsAfv, 0);
    EXPECT_EQ(tank.meleeHeld + tank.ccFlag, 0);
    for (uint16_t slot : hex.units2) EXPECT_EQ(slot, NONE);
}

TEST_F(Compaction, NothingMovesWhileTheFirstStackHoldsAPiece)
{
    HexRecord& hex = doc.hex(HX, HY);
    hex.control = NAT_GERMAN;
    b.vehicle(HX, HY, NAT_GERMAN);
    rated(24, true);
    Compact_Hex_Stacks(game, HX, HY);
    // A vehicle in the first stack blocks compaction, so the unit with id 0 stays in the second
    // stack.
    EXPECT_EQ(hex.units2[0], 0);
    EXPECT_EQ(hex.control, NAT_GERMAN);

    // Both stacks empty: nothing changes, control included.
    b.hex(3, 3).control = NAT_BRITISH;
    Compact_Hex_Stacks(game, 3, 3);
    EXPECT_EQ(doc.hex(3, 3).control, NAT_BRITISH);
}

TEST_F(Compaction, LoneVehicleOfTheSecondStack)
{
    HexRecord& hex = doc.hex(HX, HY);
    AfvRecord& tank = b.vehicle_in_second_stack(HX, HY, NAT_AMERICAN);
    tank.ccFlag = 1;
    Compact_Hex_Stacks(game, HX, HY);
    // A vehicle alone is enough to move, and it gives the hex its side's control.
    EXPECT_EQ(hex.afv, tank.id);
    EXPECT_EQ(hex.control, NAT_AMERICAN);
    EXPECT_EQ(tank.ccFlag, 0);
}

} // namespace
} // namespace gh
