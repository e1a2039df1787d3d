// The hex contents window's picture: the stacks of a hex at counter size with their markers, the
// vehicle in its column, and the counts of free pieces, under fog of war.

#include <QDir>

#include "render/hex_contents.h"
#include "render/map_paint_fixture.h"
#include "render/sprite_painter.h"
#include "view/info_windows.h"

namespace gh {
namespace {

using test::MapPaintTest;

// Builds the expected contents-window picture from pieces, so each test compares two whole images.
// Picture paints what the window shows for a hex. Expected paints the same hex with its unit slots
// and vehicle emptied, then draws the listed sprites on top.
class HexContents : public MapPaintTest {
protected:
    // One sprite to draw over the emptied hex, at a point of the window picture. It is blended
    // unless Copy is given, as the cases here do for vehicle and support-weapon counters.
    struct Piece {
        SpriteRect sprite;
        QPoint at;
        Blit blit = Blit::Blend;
    };

    QImage Picture(int x, int y, bool markers = true)
    {
        // markers is passed straight to the painter and defaults to on. The third case shows that
        // with it off, fired and done-moving markers are left out.
        return Paint_Hex_Contents(doc, v.resources.terrainBitmap, x, y, markers);
    }

    // The picture of an empty hex (x, y) with the pieces drawn on it in the order given.
    QImage Expected(int x, int y, const std::vector<Piece>& pieces)
    {
        HexRecord& hex = doc.hex(x, y);
        // The hex is copied so it can be put back after the empty paint; otherwise later Picture
        // calls in the same test would see an empty hex.
        const HexRecord saved = hex;
        // Only the two unit rows and the vehicle slot are emptied, so everything else the painter
        // reads from doc goes into the base picture just as it does in Picture.
        for (uint16_t& slot : hex.units) slot = NONE;
        for (uint16_t& slot : hex.units2) slot = NONE;
        hex.afv = NONE;
        QImage picture = Picture(x, y);
        // The hex is restored before drawing the pieces, so the doc stays as the test built it.
        hex = saved;
        QPainter painter(&picture);
        SpritePainter draw(painter, v.resources.terrainBitmap);
        // The pieces are drawn in the order listed, each over the ones before, so a case must list
        // them in the order the painter layers them.
        for (const Piece& piece : pieces) draw.Draw(piece.sprite, piece.at, piece.blit);
        return picture;
    }

};

TEST_F(HexContents, UnitsRunFromTheLastSlotWithTheirWeaponsBeneath)
{
    // The squad takes slot 0 and the leader slot 5. In the expected picture the leader comes first
    // at x 2 and the squad next at x 56, 54 pixels on, so the painter starts from the highest
    // filled slot. The squad's weapon sits 48 pixels below it, at y 73.
    const uint16_t squad = Put_Unit(3, 3, 0);
    const uint16_t leader = Put_Unit(3, 3, 5);
    Put_Support_Weapon(3, 3, 0, int16_t(squad));
    doc.units[leader].wounded = 1;
    EXPECT_EQ(Picture(3, 3), Expected(3, 3, {{Unit_Counter_Sprite(5, false), {2, 25}},
                                             {WOUNDED_MARKER, {2, 25}},
                                             {Unit_Counter_Sprite(0, false), {56, 25}},
                                             {Support_Weapon_Counter_Sprite(0), {56, 73}, Blit::Copy}}));
}

TEST_F(HexContents, PinnedAndBrokenPlusBothShowBrokenPlusOnTop)
{
    const uint16_t unit = Put_Unit(4, 4, 1);
    // With broken set the counter shows its second face (true). The pinned marker goes on first,
    // and broken-plus goes on it, at the same point.
    doc.units[unit].broken = 1;
    doc.units[unit].pinned = 1;
    doc.units[unit].brokenPlus = 1;
    EXPECT_EQ(Picture(4, 4), Expected(4, 4, {{Unit_Counter_Sprite(1, true), {2, 25}},
                                             {PINNED_MARKER, {2, 25}},
                                             {BROKEN_PLUS_MARKER, {2, 25}}}));
}

TEST_F(HexContents, WithoutTheMarkersOptionOnlyPipsAndCommandShow)
{
    const uint16_t unit = Put_Unit(5, 5, 0);
    doc.units[unit].assaultMoved = 1;
    doc.units[unit].fired = 1;
    // Put_Vehicle sets turret facing 2, which matches the hull arrows sprite with index 2. The
    // vehicle's column starts at x 542.
    const uint16_t afv = Put_Vehicle(5, 5, 5000);
    doc.afvs[afv].outOfCommand = 1;
    doc.afvs[afv].maFired = 1;
    const std::vector<Piece> pieces = {{Vehicle_Counter_Sprite(5000), {542, 25}, Blit::Copy},
                                       {HULL_ARROWS_BUTTONED[2], {542, 25}},
                                       {VEHICLE_OUT_OF_COMMAND_MARKER, {542, 25}},
                                       {Unit_Counter_Sprite(0, false), {2, 25}},
                                       {ASSAULT_MOVED_PIP, {39, 25}}};
    // With markers off, only the out-of-command marker and the assault-moved pip at x 39, 37
    // pixels right of the counter, join the counters. The fired and main-armament-fired flags add
    // nothing.
    EXPECT_EQ(Picture(5, 5, false), Expected(5, 5, pieces));
    // With the option the fired and done-moving markers join them.
    EXPECT_NE(Picture(5, 5, true), Expected(5, 5, pieces));
}

// In its own Movement segment a vehicle with no points left carries the cannot-move marker: at
// zero, and below zero after spending its last half point.
TEST_F(HexContents, AVehicleBelowZeroCannotMove)
{
    const uint16_t afv = Put_Vehicle(5, 5, 5000);
    // Put_Vehicle makes the vehicle German, and the fixture has the German side acting, so this
    // Movement segment is the vehicle's own.
    doc.segment = SEG_MOVEMENT_1;
    const std::vector<Piece> moving = {{Vehicle_Counter_Sprite(5000), {542, 25}, Blit::Copy},
                                       {HULL_ARROWS_BUTTONED[2], {542, 25}}};
    std::vector<Piece> spent = moving;
    spent.push_back({VEHICLE_CANNOT_MOVE_MARKER, {542, 25}});
    // The choice is left > 0.0f: 5 and 0.5 still move, while 0 and -0.5 both get the cannot-move
    // marker.
    for (float left : {5.0f, 0.5f, 0.0f, -0.5f}) {
        doc.afvs[afv].mpLeft = left;
        EXPECT_EQ(Picture(5, 5), Expected(5, 5, left > 0.0f ? moving : spent)) << left;
    }
}

TEST_F(HexContents, APlacedChargeIsNotDrawnAndAHiddenHexShowsNoPieces)
{
    const uint16_t unit = Put_Unit(6, 6, 0);
    const int16_t charge = Put_Support_Weapon(6, 6, SW_GE_DEMO_CHARGE.v, int16_t(unit));
    // A charge flagged as placed is not drawn, so only its owner's counter shows.
    doc.supportWeapons[charge].placedCharge = 1;
    EXPECT_EQ(Picture(6, 6), Expected(6, 6, {{Unit_Counter_Sprite(0, false), {2, 25}}}));

    // The other side's units in melee take the second row.
    const uint16_t enemy = Put_Unit(7, 7, 20, NAT_RUSSIAN);
    // Moving the unit from the first row's slot 0 to units2 slot 0 puts it in the second row,
    // drawn at y 132, 107 pixels below the first row.
    doc.hex(7, 7).units2[0] = enemy;
    doc.hex(7, 7).units[0] = NONE;
    doc.units[enemy].moveFactorsLeft = 1.0f;
    EXPECT_EQ(Picture(7, 7), Expected(7, 7, {{Unit_Counter_Sprite(20, false), {2, 132}}}));

    // With fog on, a hidden hex controlled by the side that is not acting shows the same picture
    // as an emptied hex: no counters at all.
    doc.scenario.fogOfWar = FOW_ON;
    doc.hex(6, 6).fowState = HEX_HIDDEN;
    doc.hex(6, 6).control = NAT_RUSSIAN;
    EXPECT_EQ(Picture(6, 6), Expected(6, 6, {}));
}

TEST_F(HexContents, TheFreeCountsShowEvenWhereThePiecesAreHidden)
{
    // With no owner the weapon is free. On the fixture's empty map it takes index 0, which the
    // lines below rely on.
    Put_Support_Weapon(8, 8, 0, NONE);
    const QImage one = Picture(8, 8);
    doc.supportWeapons[0].x = 9;
    // Moving the weapon's x to 9 changes the picture of hex (8, 8), so the free count is found
    // from each weapon's stored coordinates.
    EXPECT_NE(Picture(8, 8), one);
    doc.supportWeapons[0].x = 8;
    doc.scenario.fogOfWar = FOW_ON;
    doc.hex(8, 8).fowState = HEX_HIDDEN;
    // Hiding the hex under fog leaves the picture exactly as it was with the count showing.
    EXPECT_EQ(Picture(8, 8), one);
}

TEST_F(HexContents, OpensBesideThePointerWhereItFits)
{
    struct Case {
        QSize screen;
        QPoint mouse;
        QPoint at;
    };
    // When the window fits, it opens 50 pixels right of and below the pointer. On the 1280 x 960
    // screen, 678 + 602 = 1280 and 660 + 300 = 960 just fit. One pixel more, and it moves back 648
    // in x and 200 in y: 679 − 648 = 31 and 661 − 200 = 461. The 4K case follows the same steps.
    const Case cases[] = {
        {{1024, 768}, {900, 700}, {200, 120}},
        {{1280, 960}, {100, 100}, {150, 150}},
        {{1280, 960}, {678, 660}, {728, 710}},     // 678 + 602 and 660 + 300 just fit
        {{1280, 960}, {679, 661}, {31, 461}},
        {{3840, 2160}, {3500, 2000}, {2852, 1800}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Hex_Contents_Position(c.screen, c.mouse), c.at) << c.mouse.x() << "," << c.mouse.y();
}

TEST_F(HexContents, TheWindowShowsTheTargetHexUntilTheRightButtonIsReleased)
{
    const uint16_t squad = Put_Unit(10, 12, 2);
    Put_Support_Weapon(10, 12, 1, int16_t(squad));
    Put_Unit(10, 12, 6);
    const uint16_t afv = Put_Vehicle(10, 12, 5003);
    // The crew-exposed flag gives the vehicle state beyond the defaults, and the grabbed window
    // must match it too.
    doc.afvs[afv].crewExposed = 1;
    ui.targetHex = {10, 12};
    v.mousePoint = QPoint(300, 200);
    // The window takes the hex from ui.targetHex and places itself from v.mousePoint, so both are
    // set before it is shown.
    v.Show_Hex_Display_Window();
    XHexDisplayWindow& window = *v.hexDisplayWindow;
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(v.hexDisplayShown, 1);
    // Its top-left is the pointer plus 50 in each axis, and its size is the 602 x 260 picture.
    EXPECT_EQ(window.geometry(), QRect(350, 250, 602, 260));
    // The grab is converted to the format Picture returns, so the equality compares pixels rather
    // than formats.
    const QImage shown = window.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(shown, Picture(10, 12));
    // When GH_SCREENSHOTS names a folder, the grabbed window is saved there; otherwise nothing is
    // written.
    const QString shots = qEnvironmentVariable("GH_SCREENSHOTS");
    if (!shots.isEmpty()) shown.save(QDir(shots).filePath("hex_contents.png"));

    // Releasing the right button hides the window and clears hexDisplayShown.
    v.OnRButtonUp();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(v.hexDisplayShown, 0);
}

} // namespace
} // namespace gh
