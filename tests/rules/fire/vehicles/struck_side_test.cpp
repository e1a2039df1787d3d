#include <gtest/gtest.h>

#include "rules/fire/vehicles/struck_side.h"
#include "support/board_builder.h"
#include "support/game_fixture.h"

namespace gh {
namespace {

// A Russian tank in the target hex held by Russia; a German vehicle chosen as the firer.
struct AspectGame : test::GameFixture {
    test::BoardBuilder b{doc};
    AfvRecord* target = nullptr;
    AspectGame(int tx, int ty)
    {
        for (int x = 0; x < MAP_COLUMNS; ++x)
            for (int y = 0; y < MAP_ROWS; ++y) b.hex(x, y);
        AfvRecord& firer = b.vehicle(0, 0, NAT_GERMAN);
        doc.selAfv = uint16_t(firer.id);
        doc.selAfvChosen = 1;
        target = &b.vehicle(tx, ty, NAT_RUSSIAN);
        doc.hex(tx, ty).control = NAT_RUSSIAN;
        target->hullFacing = 10;
        target->turretFacing = 0;
        losTarget = {int16_t(tx), int16_t(ty)};
    }
    HexPair losTarget;
    Aspect hull(int fx, int fy) { return Target_AFV_Hull_Aspect_From(game, fx, fy, losTarget.x, losTarget.y); }
    Aspect turret(int fx, int fy) { return Target_AFV_Turret_Aspect_From(game, fx, fy, losTarget.x, losTarget.y); }
};

TEST(TargetAspect, HullAspectFromTheFirersPositionOnBothRowParities)
{
    {
        AspectGame f(10, 20);   // even row, hull facing 10
        EXPECT_EQ(f.hull(15, 20), FACING_FRONT) << "from the right, through (11, 20)";
        EXPECT_EQ(f.hull(7, 26), FACING_REAR) << "from the lower left, through (9, 21)";
        EXPECT_EQ(f.hull(7, 14), FACING_SIDE) << "from the upper left, through (9, 19)";
        EXPECT_EQ(f.hull(10, 20), Aspect{NONE}) << "a firer in the target hex has no direction";
    }
    {
        AspectGame f(10, 21);   // odd row
        EXPECT_EQ(f.hull(13, 15), FACING_FRONT) << "direction 1 (11, 20)";
        EXPECT_EQ(f.hull(7, 15), FACING_SIDE) << "direction 2 (10, 20)";
        EXPECT_EQ(f.hull(7, 27), FACING_REAR) << "direction 4 (10, 22)";
    }
}

TEST(TargetAspect, AFirerAlongAHexspineTakesTheLineOfSightEntryHex)
{
    AspectGame f(10, 20);
    // (12, 18) is as near to (11, 20)'s upper neighbour... both (11, 20) and (10, 19) lie two
    // hexes from it; the trace decides.
    const int fx = 11, fy = 18;
    f.doc.losEntryX = 10;
    f.doc.losEntryY = 19;
    EXPECT_EQ(f.hull(fx, fy), FACING_FRONT);
    f.target->hullFacing = 12;   // facing 2: direction 0 is rear, direction 1 side
    f.doc.losEntryX = 11;
    f.doc.losEntryY = 20;
    const Aspect viaEast = f.hull(fx, fy);
    f.doc.losEntryX = 10;
    f.doc.losEntryY = 19;
    const Aspect viaNorthEast = f.hull(fx, fy);
    EXPECT_EQ(viaNorthEast, FACING_SIDE);
    EXPECT_TRUE(viaEast == FACING_REAR || viaEast == FACING_SIDE);
}

TEST(TargetAspect, TurretAspectsAndTheCasesWithoutAnAspect)
{
    AspectGame f(10, 20);
    f.target->turretFacing = 3;
    EXPECT_EQ(Aspect_Of(3, 3, true), FACING_TURRET_FRONT);
    EXPECT_EQ(Aspect_Of(3, 4, true), FACING_TURRET_FRONT);
    EXPECT_EQ(Aspect_Of(3, 5, true), FACING_TURRET_SIDE);
    EXPECT_EQ(Aspect_Of(3, 2, true), FACING_TURRET_SIDE);
    EXPECT_EQ(Aspect_Of(3, 0, true), FACING_TURRET_REAR);
    EXPECT_EQ(Aspect_Of(3, 1, true), FACING_TURRET_REAR);
    EXPECT_EQ(f.turret(5, 20), FACING_TURRET_FRONT) << "from the left";
    f.target->turretFacing = NONE;
    EXPECT_EQ(f.turret(5, 20), Aspect{NONE});
    EXPECT_EQ(f.hull(5, 20), FACING_REAR) << "the hull still answers";
    f.doc.hex(10, 20).control = NAT_GERMAN;
    EXPECT_EQ(f.hull(5, 20), Aspect{NONE}) << "a hex the firing side holds";
    f.doc.hex(10, 20).control = NONE;
    EXPECT_EQ(f.hull(5, 20), Aspect{NONE}) << "a neutral hex";
    f.doc.hex(10, 20).control = NAT_RUSSIAN;
    f.doc.selAfvChosen = 0;
    EXPECT_EQ(f.hull(5, 20), Aspect{NONE}) << "nothing chosen: no firing side";
    f.doc.selAfvChosen = 1;
    std::swap(f.doc.hex(10, 20).afv, f.doc.hex(10, 20).afv2);
    EXPECT_EQ(f.hull(5, 20), Aspect{NONE}) << "a vehicle of the second stack gets no aspect";
}

TEST(TargetAspect, FiringSideComesFromTheFirstChosenPieceWithASide)
{
    AspectGame f(10, 20);
    UnitRecord& u = f.b.unit(0, 1, NAT_GERMAN);
    u.side = Nationality{NONE};
    f.doc.selUnits[0] = u.id;
    f.doc.selUnitChosen[0] = 1;
    f.doc.selAfvChosen = 0;
    SupportWeaponRecord& w = f.b.free_weapon(0, 1, NAT_RUSSIAN, SupportWeaponType{1});
    f.doc.selSupportWeapons[0] = uint16_t(w.id);
    f.doc.selSupportWeaponChosen[0] = 1;
    EXPECT_EQ(Selection_Firing_Side(f.doc), NAT_RUSSIAN);
    f.doc.controllerA = CTRL_HUMAN;
    f.doc.controllerB = CTRL_HUMAN;
    f.game.ui.selectedHex = {5, 20};
    EXPECT_EQ(Target_AFV_Hull_Aspect_Computer(f.game, 10, 20), Aspect{NONE}) << "no computer side";
    f.doc.scenario.sideB = NAT_GERMAN;
    f.doc.controllerB = CTRL_COMPUTER;
    EXPECT_EQ(Target_AFV_Hull_Aspect_Computer(f.game, 10, 20), FACING_REAR);
}

} // namespace
} // namespace gh
