// The board pass: set-up zones of the acting human, the legal-move highlights, and the text
// labels of the scenario.

#include <cstring>

#include <QPainter>

#include "render/map_paint_fixture.h"

namespace gh {
namespace {

using test::MapPaintTest;

class SetupZones : public MapPaintTest {
protected:
    void SetUp() override
    {
        MapPaintTest::SetUp();
        doc.segment = SEG_SETUP_A;
        for (int x : {5, 7}) {
            doc.hex(x, 5).onMap = 1;      // no off-map hatching
            doc.hex(x, 5).noShade = 1;    // and no shade over the zone's texts
        }
        plain = Map();
        doc.hex(5, 5).setupZone = ZONE_GE + 2;       // German zone 3
        doc.hex(5, 5).entryRoll = HEX_DEPLOY_ROLL;
        doc.hex(7, 5).setupZone = ZONE_RU;            // the other side's zone
    }
    QRect Cell_Rect(int x, int y) const { return QRect(Cell(x, y), QSize(62, 70)); }
    QImage plain;
};

TEST_F(SetupZones, OnlyTheActingHumansZonesAreTinted)
{
    const QImage map = Map();
    EXPECT_NE(map.copy(Cell_Rect(5, 5)), plain.copy(Cell_Rect(5, 5)));
    EXPECT_EQ(map.copy(Cell_Rect(7, 5)), plain.copy(Cell_Rect(7, 5)));
    // The zone number is written in the German zone colour.
    const QImage cell = map.copy(Cell_Rect(5, 5));
    int zoneTextPixels = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 62; ++x) zoneTextPixels += cell.pixel(x, y) == qRgb(66, 162, 252);
    EXPECT_GT(zoneTextPixels, 10);
}

TEST_F(SetupZones, NothingOfTheZonesWhileTheComputerSetsUp)
{
    doc.controllerA = CTRL_COMPUTER;
    EXPECT_EQ(Map().copy(Cell_Rect(5, 5)), plain.copy(Cell_Rect(5, 5)));
}

TEST_F(SetupZones, NothingOfTheZonesOutsideThePlacementSegments)
{
    doc.segment = SEG_MOVEMENT_1;
    const QImage moving = Map();
    doc.hex(5, 5).setupZone = NONE;
    doc.hex(5, 5).entryRoll = NONE;
    EXPECT_EQ(Map(), moving);
}

TEST_F(MapPaintTest, AVehiclesExactCostHexGetsItsOwnHighlight)
{
    doc.segment = SEG_MOVEMENT_1;
    doc.afvs[0].id = 0;
    doc.afvs[0].mpLeft = 4.0f;
    doc.selAfv = 0;
    doc.selAfvChosen = 1;
    doc.hex(3, 3).noShade = 1;
    doc.hex(4, 3).noShade = 1;
    const QImage plain = Map();
    for (int x : {3, 4}) doc.work(x, 3).legalMove = 1;
    doc.work(3, 3).moveCost = 4.0f;
    doc.work(4, 3).moveCost = 2.5f;
    const QImage map = Map();
    // Each highlight is blended over the hex's own picture.
    auto blended = [&](const QImage& under, QPoint at, const SpriteRect& sprite) {
        QImage expected = under.copy(QRect(at, QSize(62, 70)));
        QPainter p(&expected);
        p.drawImage(0, 0, Sprite(sprite));
        p.end();
        return expected;
    };
    EXPECT_EQ(map.copy(QRect(Cell(3, 3), QSize(62, 70))), blended(plain, Cell(3, 3), LEGAL_MOVE_EXACT_SPRITE));
    EXPECT_EQ(map.copy(QRect(Cell(4, 3), QSize(62, 70))), blended(plain, Cell(4, 3), LEGAL_MOVE_SPRITE));

    // With the area-display box on the adjacency marks take their place.
    doc.demoChargeBox = 1;
    EXPECT_EQ(Map(), plain);
}

TEST_F(MapPaintTest, HexLabelsNeedBothAStyleAndAColour)
{
    const QImage plain = Map();
    HexRecord& hex = doc.hex(4, 4);
    std::strcpy(hex.text, "Mill");
    hex.textStyle = 8001;
    hex.textColour = NONE;
    EXPECT_EQ(Map(), plain);
    hex.textColour = 8101;
    const QRect changed = Changed_Rect(plain, Map());
    EXPECT_FALSE(changed.isEmpty());
    EXPECT_GE(changed.left(), Cell(4, 4).x() + 24);
    EXPECT_GE(changed.top(), Cell(4, 4).y() + 22);
    ui.optTextLabels = false;
    EXPECT_EQ(Map(), plain);
}

} // namespace
} // namespace gh
