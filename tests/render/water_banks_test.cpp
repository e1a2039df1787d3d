// A water hex shows a bank along each side where dry land of the map lies beyond it, and none
// where the water runs on or where the map ends.

#include "render/map_paint_fixture.h"

namespace gh {
namespace {

using test::MapPaintTest;

class WaterBanks : public MapPaintTest {
protected:
    void SetUp() override
    {
        MapPaintTest::SetUp();
        // (5, 5) is water with water to the west (side 3) and clear ground to the east (side 0).
        for (int x : {4, 5, 6}) {
            doc.hex(x, 5).onMap = 1;
            doc.hex(x, 5).noShade = 1;
            doc.hex(x, 5).terrain = TER_WATER;
        }
        doc.hex(6, 5).terrain = TER_CLEAR;
    }
    // A strip of the water hex's cell just inside one side's middle.
    QImage Near_Side(const QImage& map, int side) const
    {
        const QPoint cell = Cell(5, 5);
        return map.copy(side == 0 ? QRect(cell + QPoint(52, 30), QSize(8, 10)) : QRect(cell + QPoint(2, 30), QSize(8, 10)));
    }
};

TEST_F(WaterBanks, ABankFacesDryLandOnly)
{
    const QImage withLand = Map();
    doc.hex(6, 5).terrain = TER_WATER;
    const QImage allWater = Map();
    EXPECT_NE(Near_Side(withLand, 0), Near_Side(allWater, 0));
    EXPECT_EQ(Near_Side(withLand, 3), Near_Side(allWater, 3));
}

TEST_F(WaterBanks, NoBankWhereTheMapEnds)
{
    doc.hex(6, 5).terrain = TER_WATER;
    const QImage allWater = Map();
    doc.hex(6, 5).terrain = TER_CLEAR;
    doc.hex(6, 5).onMap = 0;
    EXPECT_EQ(Near_Side(Map(), 0), Near_Side(allWater, 0));
}

} // namespace
} // namespace gh
