// The painter's frame: the visible range and the cells' places, the pending jump and the
// on-screen marks, the row parity, and the fire line of an animated shot.

#include "render/map_paint_fixture.h"

namespace gh {
namespace {

using test::MapPaintTest;

constexpr QRgb FIRE_LINE = qRgb(255, 177, 0);

TEST_F(MapPaintTest, CellsStepByColumnAndRowWithAlternateShifts)
{
    doc.scrollX = 3;
    doc.scrollY = 1;  // an odd first row is shifted
    Map();
    EXPECT_EQ(Cell(3, 1), QPoint(31, 0));
    EXPECT_EQ(Cell(4, 1), QPoint(93, 0));
    EXPECT_EQ(Cell(3, 2), QPoint(0, 53));
    EXPECT_EQ(Cell(5, 3), QPoint(155, 106));
    EXPECT_EQ(v.mapOrigin, QPoint(3, 1));
    EXPECT_EQ(v.firstRowEven, 0);
}

TEST_F(MapPaintTest, ColumnsPastTheMapsEdgeKeepTheBackground)
{
    v.hexMetrics.visibleColumns = 9;
    doc.scrollX = 35;
    const QImage map = Map();
    EXPECT_EQ(doc.hex(35, 0).onScreen, 1);
    EXPECT_EQ(doc.hex(39, 0).onScreen, 1);
    EXPECT_EQ(doc.hex(34, 0).onScreen, 0);
    EXPECT_EQ(Cell(39, 0), QPoint(4 * 62, 0));
    // Right of column 39's cells (the shifted rows end at 31 + 5 x 62) lies the tile, laid
    // from the window's corner every 256 pixels.
    EXPECT_EQ(map.copy(512, 0, 256, 256), Sprite(BACKGROUND_TILE));
    EXPECT_EQ(map.copy(512, 512, 256, 256), Sprite(BACKGROUND_TILE));
}

TEST_F(MapPaintTest, APendingJumpIsTakenBeforeDrawingAndForgetsTheOldWindow)
{
    Map();
    ASSERT_EQ(doc.hex(0, 0).onScreen, 1);
    doc.jumpOriginX = 20;
    doc.jumpOriginY = 41;
    doc.jumpPending = 1;
    Map();
    EXPECT_EQ(doc.jumpPending, 0);
    EXPECT_EQ(QPoint(doc.scrollX, doc.scrollY), QPoint(20, 41));
    EXPECT_EQ(doc.hex(0, 0).onScreen, 0);
    EXPECT_EQ(doc.hex(20, 41).onScreen, 1);
    EXPECT_EQ(Cell(20, 41), QPoint(31, 0));
}

TEST_F(MapPaintTest, OrdinaryScrollingLeavesEarlierHexesMarkedOnScreen)
{
    Map();
    doc.scrollX = 10;
    Map();
    EXPECT_EQ(doc.hex(0, 0).onScreen, 1);
}

TEST_F(MapPaintTest, AnEvenRowOtherThanZeroKeepsTheParityTheScrollingGaveIt)
{
    for (int parity : {0, 1}) {
        v.firstRowEven = parity;
        doc.scrollY = 2;
        Map();
        EXPECT_EQ(v.firstRowEven, parity);
        EXPECT_EQ(Cell(0, 2).x(), parity ? 0 : 31);
    }
    doc.scrollY = 0;
    v.firstRowEven = 0;
    Map();
    EXPECT_EQ(v.firstRowEven, 1);
}

class FireLine : public MapPaintTest {
protected:
    void SetUp() override
    {
        MapPaintTest::SetUp();
        v.game().ui.fireSource = {2, 4};
        v.game().ui.fireTarget = {8, 4};
    }
    QImage Animated()
    {
        v.fireAnimationOn = 1;
        return Map();
    }
    QImage Plain()
    {
        v.fireAnimationOn = 0;
        return Map();
    }
    QImage Cell_Picture(const QImage& map, QPoint cell) const { return map.copy(QRect(cell, QSize(62, 70))); }
    static bool Has_Line_Colour(const QImage& map)
    {
        for (int y = 0; y < map.height(); ++y)
            for (int x = 0; x < map.width(); ++x)
                if ((map.pixel(x, y) | 0xff000000) == FIRE_LINE) return true;
        return false;
    }
};

TEST_F(FireLine, TheFirstAnimatedDrawingShowsTheHighlightAndTheSecondTheLine)
{
    const QImage plain = Plain();
    const QImage first = Animated();
    EXPECT_NE(Cell_Picture(first, Cell(8, 4)), Cell_Picture(plain, Cell(8, 4)));
    EXPECT_FALSE(Has_Line_Colour(first));
    EXPECT_EQ(v.fireLineReady, 1);
    const QImage second = Animated();
    const QPoint middle = (Cell(2, 4) + Cell(8, 4)) / 2 + QPoint(31, 35);
    EXPECT_EQ(second.pixel(middle) | 0xff000000, FIRE_LINE);
}

TEST_F(FireLine, AFirerOffTheWindowDrawsNoLineButTheHighlightStays)
{
    v.fireLineReady = 1;
    Plain();
    const QPoint targetAt = Cell(8, 4);
    doc.scrollY = 5;  // row 4 has left the window but stays marked on screen
    v.game().ui.fireSource = {39, 96};
    const QImage plain = Plain();
    const QImage animated = Animated();
    ASSERT_EQ(doc.hex(39, 96).onScreen, 0);
    EXPECT_NE(Cell_Picture(animated, targetAt), Cell_Picture(plain, targetAt));
    EXPECT_FALSE(Has_Line_Colour(animated));
}

TEST_F(FireLine, AHiddenFireLineIsNeverDrawn)
{
    v.fireLineHidden = 1;
    v.fireLineReady = 1;
    v.fireAnimationFrame = 99;  // no frame of the effect over the target either
    const QImage plain = Plain();
    EXPECT_EQ(Animated(), plain);
}

} // namespace
} // namespace gh
