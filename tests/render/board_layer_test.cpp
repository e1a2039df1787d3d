// The board pass: set-up zones of the acting human, the legal-move highlights, and the text
// labels of the scenario.

#include <cmath>
#include <cstdlib>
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

TEST_F(SetupZones, AZoneWithAPieceToPlaceNowIsOutlinedAndTheOthersKeepTheirMarks)
{
    // A Reinforcements segment: German zone 1 (hex 7, 5 now) is the set-up zone, all placed;
    // zone 3 (hex 5, 5) holds the reinforcements' entry.
    doc.segment = SEG_REINFORCEMENTS_1;
    doc.turn = 2;
    doc.hex(7, 5).setupZone = ZONE_GE;
    doc.hex(5, 5).entryRoll = NONE;
    UnitRecord& reinforcement = doc.units[40];
    reinforcement.id = 40;
    reinforcement.side = NAT_GERMAN;
    reinforcement.unitClass = UNIT_SQUAD;
    reinforcement.unitType = 0;
    reinforcement.experience = EXP_AVERAGE;
    reinforcement.supportWeapon = NONE;
    reinforcement.setupZone = ZONE_GE + 2;
    reinforcement.entryTurn = 2;
    reinforcement.onMap = 0;
    reinforcement.placedSegment = NONE;
    auto outlinePixels = [&](const QImage& map, int x, int y) {
        // The upper left edge of the hex, a little inside it: the outline's run.
        const QImage cell = map.copy(Cell_Rect(x, y));
        int n = 0;
        for (int step = 0; step <= 10; ++step) {
            const int px = 8 + 2 * step;
            const int py = int(std::lround(19 - (px - 3.5) * 16 / 27.5));  // on the edge from (3.5, 19) to (31, 3)
            const QColor c = cell.pixelColor(px, py);
            n += std::abs(c.red() - 66) < 40 && std::abs(c.green() - 162) < 40 && std::abs(c.blue() - 252) < 40;
        }
        return n;
    };
    const QImage waiting = Map();
    EXPECT_GE(outlinePixels(waiting, 5, 5), 6) << "zone 3, where the reinforcements go, is outlined";
    EXPECT_EQ(outlinePixels(waiting, 7, 5), 0) << "zone 1 keeps only its tint and number";
    EXPECT_NE(waiting.copy(Cell_Rect(7, 5)), plain.copy(Cell_Rect(7, 5))) << "zone 1 is still tinted";
    // Once the piece is placed the outline goes.
    reinforcement.onMap = 1;
    reinforcement.placedSegment = SEG_SETUP_A;
    reinforcement.placedTurn = 0;
    EXPECT_EQ(outlinePixels(Map(), 5, 5), 0);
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
