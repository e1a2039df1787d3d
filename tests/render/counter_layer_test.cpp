// The counters pass: the stack's offsets, fog of war, free weapons, the second stack, the marks
// over every hex and the hit-animation frame.

#include "render/map_paint_fixture.h"

namespace gh {
namespace {

using test::MapPaintTest;

constexpr int SQUAD = 4;      // a German squad type
constexpr int LEADER = 16;    // a German leader type
constexpr int RIFLE = 30;     // a Russian squad type
constexpr int MG = 1;         // a German machine gun

TEST_F(MapPaintTest, ASquadCarryingAMachineGunPushesTheNextCounterUpTwoSteps)
{
    const uint16_t squad = Put_Unit(5, 5, SQUAD);
    Put_Support_Weapon(5, 5, MG, int16_t(squad));
    QImage map = Map();
    const QPoint cell = Cell(5, 5);
    EXPECT_TRUE(Shows(map, cell + QPoint(6, 10), Support_Weapon_Counter_Sprite(MG)));
    // Only the squad's bottom and right edges show below the gun.
    EXPECT_EQ(map.copy(QRect(cell + QPoint(8, 56), QSize(46, 2))),
              Sprite(Unit_Counter_Sprite(SQUAD, false)).copy(0, 44, 46, 2));

    Put_Unit(5, 5, LEADER);
    map = Map();
    EXPECT_TRUE(Shows(map, cell + QPoint(4, 8), Unit_Counter_Sprite(LEADER, false)));
}

// In its own Movement segment a vehicle with no points left carries the cannot-move marker on
// the map: below zero after spending its last half point as at zero.
TEST_F(MapPaintTest, AVehicleBelowZeroCarriesTheCannotMoveMarker)
{
    AfvRecord& afv = doc.afvs[Put_Vehicle(5, 5, 5000)];
    doc.segment = SEG_MOVEMENT_1;
    ui.optMarkers = true;
    const auto map_at = [&](float left) {
        afv.mpLeft = left;
        return Map();
    };
    const QImage spent = map_at(0.0f);
    EXPECT_NE(map_at(5.0f), spent);
    EXPECT_NE(map_at(0.5f), spent);
    EXPECT_EQ(map_at(-0.5f), spent);
}

TEST_F(MapPaintTest, ABrokenUnitShowsItsBrokenSide)
{
    const uint16_t n = Put_Unit(7, 3, RIFLE, NAT_RUSSIAN);
    doc.units[n].broken = 1;
    EXPECT_TRUE(Shows(Map(), Cell(7, 3) + QPoint(8, 12), SpriteRect{368, 2270, 46, 46}));
}

TEST_F(MapPaintTest, FogOfWarHidesTheStackOfAHexTheViewerCannotSee)
{
    doc.scenario.fogOfWar = FOW_ON;
    doc.hex(6, 6).fowState = HEX_HIDDEN;
    const QImage empty = Map();
    Put_Unit(6, 6, RIFLE, NAT_RUSSIAN);
    const QRect counter(Cell(6, 6) + QPoint(8, 12), QSize(46, 46));
    EXPECT_EQ(Map().copy(counter), empty.copy(counter));

    doc.hex(6, 6).fowState = HEX_SEEN;
    EXPECT_TRUE(Shows(Map(), counter.topLeft(), Unit_Counter_Sprite(RIFLE, false)));

    // The acting human's own hexes are always seen.
    doc.hex(6, 6).fowState = HEX_HIDDEN;
    doc.hex(6, 6).control = NAT_GERMAN;
    EXPECT_TRUE(Shows(Map(), counter.topLeft(), Unit_Counter_Sprite(RIFLE, false)));
}

TEST_F(MapPaintTest, TheSecondStackOfAMeleeIsDrawnEvenWhereTheHexIsHidden)
{
    doc.scenario.fogOfWar = FOW_ON;
    doc.hex(6, 6).fowState = HEX_HIDDEN;
    const uint16_t n = Put_Unit(6, 6, RIFLE, NAT_RUSSIAN);
    std::swap(doc.hex(6, 6).units[0], doc.hex(6, 6).units2[0]);
    const QImage unmarked = Map();
    EXPECT_TRUE(Shows(unmarked, Cell(6, 6) + QPoint(8, 12), Unit_Counter_Sprite(RIFLE, false)));
    // The melee marker lies over the unit at the offset the stack has reached.
    doc.units[n].melee = 1;
    const QRect changed = Changed_Rect(unmarked, Map());
    EXPECT_FALSE(changed.isEmpty());
    EXPECT_TRUE(QRect(Cell(6, 6) + QPoint(6, 10), QSize(46, 46)).contains(changed)) << changed.x() << "," << changed.y();
}

TEST_F(MapPaintTest, OnlyTheLowestNumberedOfTwoFreeWeaponsShowsAndLiftsTheStack)
{
    Put_Support_Weapon(4, 4, MG, NONE);
    Put_Support_Weapon(4, 4, 0, NONE);
    QImage map = Map();
    EXPECT_TRUE(Shows(map, Cell(4, 4) + QPoint(8, 12), Support_Weapon_Counter_Sprite(MG)));
    Put_Unit(4, 4, SQUAD);
    map = Map();
    EXPECT_TRUE(Shows(map, Cell(4, 4) + QPoint(6, 10), Unit_Counter_Sprite(SQUAD, false)));
}

TEST_F(MapPaintTest, AnEnemyWeaponInAHiddenHexShowsOnlyOnceSpotted)
{
    doc.scenario.fogOfWar = FOW_ON;
    const QImage empty = Map();
    const int16_t sw = Put_Support_Weapon(9, 9, 8, NONE, NAT_RUSSIAN);
    const QRect counter(Cell(9, 9) + QPoint(8, 12), QSize(46, 46));
    EXPECT_EQ(Map().copy(counter), empty.copy(counter));
    doc.swSeen[sw] = 1;
    EXPECT_TRUE(Shows(Map(), counter.topLeft(), Support_Weapon_Counter_Sprite(8)));
    // With the computer playing both sides there is no viewer, and no free weapon is shown.
    doc.controllerA = CTRL_COMPUTER;
    doc.controllerB = CTRL_COMPUTER;
    EXPECT_EQ(Map().copy(counter), empty.copy(counter));
}

TEST_F(MapPaintTest, WithCountersOffTheMarksOverTheHexStillShow)
{
    ui.unitsOn = false;
    doc.hex(3, 3).smoke = SMOKE;
    const QImage emptyHex = Map();
    Put_Unit(3, 3, SQUAD);
    EXPECT_EQ(Map(), emptyHex);

    v.fireLineHidden = 1;
    v.game().ui.fireTarget = {3, 3};
    v.fireAnimationOn = 1;
    v.fireAnimationKind = FIRE_ANIM_MEDIUM;
    v.fireAnimationFrame = 6;
    const QRect changed = Changed_Rect(emptyHex, Map());
    EXPECT_FALSE(changed.isEmpty());
    EXPECT_TRUE(QRect(Cell(3, 3) + QPoint(8, 12), QSize(52, 52)).contains(changed));

    // A frame beyond the kind's pictures draws nothing.
    v.fireAnimationKind = FIRE_ANIM_SMALL_ARMS;
    v.fireAnimationFrame = 15;
    EXPECT_EQ(Map(), emptyHex);
}

TEST_F(MapPaintTest, AHexInAllThreeArcsShowsThreeRings)
{
    ui.optCoveredArc = true;
    const int index = 6 * MAP_ROWS + 6;
    doc.arcDisplay[index][0] = doc.arcDisplay[index][1] = doc.arcDisplay[index][2] = 1;
    const QImage map = Map();
    const QPoint centre = Cell(6, 6) + QPoint(32, 32);
    EXPECT_EQ(map.pixel(centre), qRgb(0, 255, 0));
    EXPECT_EQ(map.pixel(centre + QPoint(6, 0)), qRgb(255, 0, 0));
    EXPECT_EQ(map.pixel(centre + QPoint(8, 0)), qRgb(255, 255, 0));
    EXPECT_NE(map.pixel(centre + QPoint(10, 0)), qRgb(255, 255, 0));
}

TEST_F(MapPaintTest, ObjectiveFlagsFollowTheHexsControl)
{
    struct Case {
        Nationality control;
        SpriteRect flag;
    };
    for (const Case& c : {Case{NONE, NEUTRAL_OBJECTIVE_FLAG_SPRITE}, Case{NAT_AMERICAN, OBJECTIVE_FLAG_SPRITES[2]}}) {
        doc.hex(2, 2).victoryPoints = 5;
        doc.hex(2, 2).control = c.control;
        EXPECT_TRUE(Shows(Map(), Cell(2, 2) + QPoint(19, 15), c.flag)) << c.control.v;
    }
}

TEST_F(MapPaintTest, OnAStackTheControlFlagKeepsOffTheTopCountersNamePictureAndFactors)
{
    for (int height = 1; height <= 5; ++height) {
        SCOPED_TRACE(height);
        Put_Unit(8, 8, SQUAD);
        doc.hex(8, 8).victoryPoints = 0;
        const QImage plain = Map();
        doc.hex(8, 8).victoryPoints = 3;
        doc.hex(8, 8).control = NAT_AMERICAN;
        const QImage flagged = Map();
        const QRect changed = Changed_Rect(plain, flagged);
        ASSERT_FALSE(changed.isEmpty());
        // The top counter lies two pixels up and left for every counter under it; of it the flag
        // covers only the corner right of the name and above its letters.
        const int d = -2 * (height - 1);
        const QRect top(Cell(8, 8) + QPoint(8 + d, 12 + d), QSize(46, 46));
        const QRect covered = changed & top;
        ASSERT_FALSE(covered.isEmpty());
        EXPECT_GE(covered.left() - top.left(), 37);
        EXPECT_LE(covered.bottom() - top.top(), 4);
    }
}

TEST_F(MapPaintTest, NoStateMarkerCoversTheFactorsOfTheCounterItLiesOn)
{
    // The markers are drawn in the counter's own box; the factors are printed along its bottom
    // edge (rows 35 and below of an infantry counter, 36 to 44 of a vehicle's).
    struct MarkerCase {
        const char* name;
        SpriteRect marker;
        int firstFactorRow, lastFactorRow;
    };
    const MarkerCase cases[] = {
        {"fired", FIRED_MARKER, 35, 45},
        {"first fire", FIRST_FIRE_MARKER, 35, 45},
        {"final fire", FINAL_FIRE_MARKER, 35, 45},
        {"melee", MELEE_MARKER, 35, 45},
        {"close combat", CLOSE_COMBAT_MARKER, 35, 45},
        {"wounded", WOUNDED_MARKER, 35, 45},
        {"out of command", OUT_OF_COMMAND_MARKER, 35, 45},
        {"done moving", DONE_MOVING_MARKER, 35, 45},
        {"vehicle cannot move", VEHICLE_CANNOT_MOVE_MARKER, 36, 44},
        {"vehicle out of command", VEHICLE_OUT_OF_COMMAND_MARKER, 36, 44},
    };
    for (const MarkerCase& c : cases) {
        const QImage picture = Sprite(c.marker);
        for (int y = c.firstFactorRow; y <= c.lastFactorRow; ++y)
            for (int x = 0; x < picture.width(); ++x)
                ASSERT_EQ(qAlpha(picture.pixel(x, y)), 0) << c.name << " at " << x << ", " << y;
    }
}

} // namespace
} // namespace gh
