/*
 * Tests which face of a target vehicle a shot strikes. The face is worked out only from the hex
 * through which the last line of sight entered the target hex, along with the hex's control and
 * the firing side taken from the selection. AspectGame fills the whole map, chooses a German
 * vehicle at (0, 0) as the firer, and puts a Russian tank at the target. hull() and turret() write
 * doc.losEntryX and doc.losEntryY and then query the aspect.
 */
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
    HexPair at;
    AspectGame(int tx, int ty) : at{tx, ty}
    {
        // Every hex gets a record, so neighbour and onMap checks around the target find one.
        for (int x = 0; x < MAP_COLUMNS; ++x)
            for (int y = 0; y < MAP_ROWS; ++y) b.hex(x, y);
        AfvRecord& firer = b.vehicle(0, 0, NAT_GERMAN);
        // The chosen AFV is what gives the selection its German firing side.
        doc.selAfv = uint16_t(firer.id);
        doc.selAfvChosen = 1;
        target = &b.vehicle(tx, ty, NAT_RUSSIAN);
        doc.hex(tx, ty).control = NAT_RUSSIAN;
        target->hullFacing = 10;
        target->turretFacing = 0;
    }
    // The aspects when the last line of sight entered the target hex through (ex, ey).
    Aspect hull(int ex, int ey)
    {
        doc.losEntryX = ex;
        doc.losEntryY = ey;
        return Target_AFV_Hull_Aspect(game, at.x, at.y);
    }
    Aspect turret(int ex, int ey)
    {
        doc.losEntryX = ex;
        doc.losEntryY = ey;
        return Target_AFV_Turret_Aspect(game, at.x, at.y);
    }
};

TEST(TargetAspect, HullAspectFromTheEntryHexOnBothRowParities)
{
    {
        // The same entry offsets mean different directions on even and odd rows. For example, (11,
        // 20) is direction 0 from (10, 20) but direction 1 from (10, 21).
        AspectGame f(10, 20);   // even row, hull facing 10
        EXPECT_EQ(f.hull(11, 20), FACING_FRONT) << "direction 0";
        EXPECT_EQ(f.hull(9, 21), FACING_REAR) << "direction 4";
        EXPECT_EQ(f.hull(9, 19), FACING_SIDE) << "direction 2";
    }
    {
        AspectGame f(10, 21);   // odd row
        EXPECT_EQ(f.hull(11, 20), FACING_FRONT) << "direction 1";
        EXPECT_EQ(f.hull(10, 20), FACING_SIDE) << "direction 2";
        EXPECT_EQ(f.hull(10, 22), FACING_REAR) << "direction 4";
    }
}

// The firer's own position plays no part: the same entry hex gives the same aspect wherever the
// shot came from, and an entry hex that is not a neighbour on the map gives no aspect.
TEST(TargetAspect, OnlyTheEntryHexCountsNotTheFirer)
{
    AspectGame f(10, 20);
    // selectedHex changes nothing; only losEntryX and losEntryY are read for the aspect.
    f.game.ui.selectedHex = {2, 80};   // a firer far away to the lower left
    EXPECT_EQ(f.hull(11, 20), FACING_FRONT);
    f.game.ui.selectedHex = {NONE, NONE};
    EXPECT_EQ(f.hull(11, 20), FACING_FRONT) << "nothing selected: the entry hex still answers";
    EXPECT_EQ(f.hull(12, 20), Aspect{NONE}) << "two hexes away";
    EXPECT_EQ(f.hull(10, 20), Aspect{NONE}) << "the target hex itself";
    EXPECT_EQ(f.hull(NONE, NONE), Aspect{NONE}) << "no entry hex";
    // Once the neighbour is marked off the map, the same entry hex gives no aspect.
    f.doc.hex(11, 20).onMap = 0;
    EXPECT_EQ(f.hull(11, 20), Aspect{NONE}) << "a neighbour off the playing area";
}

TEST(TargetAspect, TurretAspectsAndTheCasesWithoutAnAspect)
{
    AspectGame f(10, 20);
    f.target->turretFacing = 3;
    // With facing 3, directions 3 and 4 give the turret front, 2 and 5 the side, and 0 and 1 the
    // rear.
    EXPECT_EQ(Aspect_Of(3, 3, true), FACING_TURRET_FRONT);
    EXPECT_EQ(Aspect_Of(3, 4, true), FACING_TURRET_FRONT);
    EXPECT_EQ(Aspect_Of(3, 5, true), FACING_TURRET_SIDE);
    EXPECT_EQ(Aspect_Of(3, 2, true), FACING_TURRET_SIDE);
    EXPECT_EQ(Aspect_Of(3, 0, true), FACING_TURRET_REAR);
    EXPECT_EQ(Aspect_Of(3, 1, true), FACING_TURRET_REAR);
    EXPECT_EQ(f.turret(9, 20), FACING_TURRET_FRONT) << "from the left";
    // With no turret facing there is no turret aspect, while the hull aspect is still found.
    f.target->turretFacing = NONE;
    EXPECT_EQ(f.turret(9, 20), Aspect{NONE});
    EXPECT_EQ(f.hull(9, 20), FACING_REAR) << "the hull still answers";
    // The target hex must be held by the side opposite the firer; German or neutral control gives
    // no aspect.
    f.doc.hex(10, 20).control = NAT_GERMAN;
    EXPECT_EQ(f.hull(9, 20), Aspect{NONE}) << "a hex the firing side holds";
    f.doc.hex(10, 20).control = NONE;
    EXPECT_EQ(f.hull(9, 20), Aspect{NONE}) << "a neutral hex";
    f.doc.hex(10, 20).control = NAT_RUSSIAN;
    f.doc.selAfvChosen = 0;
    EXPECT_EQ(f.hull(9, 20), Aspect{NONE}) << "nothing chosen: no firing side";
    f.doc.selAfvChosen = 1;
    // Only a vehicle in the hex's first slot is looked at.
    std::swap(f.doc.hex(10, 20).afv, f.doc.hex(10, 20).afv2);
    EXPECT_EQ(f.hull(9, 20), Aspect{NONE}) << "a vehicle of the second stack gets no aspect";
}

TEST(TargetAspect, FiringSideComesFromTheFirstChosenPieceWithASide)
{
    AspectGame f(10, 20);
    UnitRecord& u = f.b.unit(0, 1, NAT_GERMAN);
    // A chosen unit with no side is passed over. The chosen Russian support weapon then gives the
    // firing side, even though the unit belongs to Germany.
    u.side = Nationality{NONE};
    f.doc.selUnits[0] = u.id;
    f.doc.selUnitChosen[0] = 1;
    f.doc.selAfvChosen = 0;
    SupportWeaponRecord& w = f.b.free_weapon(0, 1, NAT_RUSSIAN, SupportWeaponType{1});
    f.doc.selSupportWeapons[0] = uint16_t(w.id);
    f.doc.selSupportWeaponChosen[0] = 1;
    EXPECT_EQ(Selection_Firing_Side(f.doc), NAT_RUSSIAN);
    // With both controllers human there is no computer side, so the computer version gives no
    // aspect.
    f.doc.controllerA = CTRL_HUMAN;
    f.doc.controllerB = CTRL_HUMAN;
    f.doc.losEntryX = 9;
    f.doc.losEntryY = 20;
    EXPECT_EQ(Target_AFV_Hull_Aspect_Computer(f.game, 10, 20), Aspect{NONE}) << "no computer side";
    f.doc.scenario.sideB = NAT_GERMAN;
    // With side B German and run by the computer, the entry from (9, 20) gives the rear of a
    // Russian tank in a Russian-held hex.
    f.doc.controllerB = CTRL_COMPUTER;
    EXPECT_EQ(Target_AFV_Hull_Aspect_Computer(f.game, 10, 20), FACING_REAR);
}

} // namespace
} // namespace gh
