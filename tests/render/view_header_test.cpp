// The view's paint: the background tile and, while a game runs, the turn/segment header at the
// top right: the acting side's flag, the turn counter and the segment's name in its colour.

#include <QFontMetrics>

#include "render/map_paint_fixture.h"
#include "render/sprite_painter.h"
#include "render/view_header.h"

namespace gh {
namespace {

using test::MapPaintTest;

class Header : public MapPaintTest {
protected:
    QImage View()
    {
        ui.gameRunning = true;
        return v.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    // Columns holding pixels of exactly the colour, in a band of the view.
    static std::pair<int, int> Extent(const QImage& view, QRect band, QRgb colour)
    {
        int first = -1, last = -1;
        for (int x = band.left(); x <= band.right(); ++x)
            for (int y = band.top(); y <= band.bottom(); ++y)
                if (x < view.width() && view.pixel(x, y) == colour) {
                    if (first < 0) first = x;
                    last = x;
                }
        return {first, last};
    }
};

TEST_F(Header, ShowsTheSegmentsNameInItsColourAndTheActingSidesFlag)
{
    doc.segment = SEG_MOVEMENT_2;
    doc.phasingSide = NAT_BRITISH;
    const QImage view = View();
    const int w = 1280;
    EXPECT_TRUE(Shows(view, QPoint(w - 135 + 79, 18), NATIONALITY_FLAG_SPRITES[3]));
    const auto [first, last] = Extent(view, QRect(w - 186, 60, 186, 30), qRgb(138, 248, 104));
    ASSERT_GE(first, w - 182);
    ASSERT_LE(first, w - 178);
    // As wide as the name in the header's font.
    const int width = QFontMetrics(Cell_Font("Times New Roman", 18, 700)).horizontalAdvance("Movement Segment");
    EXPECT_NEAR(last - first + 1, width, 4);
}

TEST_F(Header, BothRoutStepsReadTheSameNameAndAnUnknownSideShowsTheTile)
{
    EXPECT_EQ(Segment_Heading(SEG_ROUT_1A).name, "Rout Segment");
    EXPECT_EQ(Segment_Heading(SEG_ROUT_2B).name, Segment_Heading(SEG_ROUT_1A).name);
    EXPECT_EQ(Segment_Heading(SEG_ADMIN_2A).name, "Administrative Segment");
    EXPECT_EQ(Segment_Heading(NONE).name, "");

    doc.segment = SEG_DEFENSIVE_FIRE_1;
    doc.phasingSide = NONE;
    const QImage view = View();
    EXPECT_EQ(view.copy(1280 - 135 + 79, 18, 38, 25), Sprite(BACKGROUND_TILE).copy(79, 18, 38, 25));
    EXPECT_GT(Extent(view, QRect(1280 - 186, 60, 186, 30), qRgb(255, 77, 0)).first, 0);
}

TEST_F(Header, TheTurnCounterCountsFromOne)
{
    doc.turn = 0;
    doc.scenario.turns = 6;
    const QImage view = View();
    const auto [first, last] = Extent(view, QRect(1280 - 125, 21, 125, 20), qRgb(255, 247, 223));
    ASSERT_GE(first, 1280 - 125);
    const int width = QFontMetrics(Cell_Font("Arial", 16, 700)).horizontalAdvance("1 of 6");
    EXPECT_NEAR(last - first + 1, width, 4);
}

TEST_F(Header, AGamePlayedToItsLastTurnReadsTheLastTurnBehindTheOutcome)
{
    doc.segment = SEG_CLOSE_COMBAT_2;
    doc.phasingSide = NAT_GERMAN;
    doc.scenario.turns = 12;
    doc.turn = 11;
    doc.scenario.ended = 0;
    const QImage lastTurn = View().copy(1280 - 125, 21, 125, 20);
    // The end of turn 12 advances the counter and the variable end's roll ends the scenario.
    doc.turn = 12;
    doc.scenario.ended = 1;
    EXPECT_EQ(View().copy(1280 - 125, 21, 125, 20), lastTurn) << "the counter does not read 12 of 12";
}

// The second Close Combat segment ends the game turn while it is still on screen: the counter
// names the turn that segment belongs to until the next segment begins.
TEST_F(Header, TheLastSegmentOfAGameTurnReadsItsOwnTurnAfterTheTurnPassed)
{
    doc.segment = SEG_CLOSE_COMBAT_2;
    doc.phasingSide = NAT_GERMAN;
    doc.scenario.turns = 12;
    doc.turn = 0;
    const QImage firstTurn = View().copy(1280 - 125, 21, 125, 20);
    doc.turn = 1;
    const QImage secondTurn = View().copy(1280 - 125, 21, 125, 20);
    ASSERT_NE(firstTurn, secondTurn);
    ui.gameTurnPassed = true;
    EXPECT_EQ(View().copy(1280 - 125, 21, 125, 20), firstTurn) << "the counter reads 2 of 12";
}

TEST_F(Header, NoHeaderBeforeAGameRuns)
{
    doc.segment = SEG_FIRE_1;
    ui.gameRunning = false;
    const QImage view = v.grab().toImage();
    EXPECT_EQ(Extent(view, QRect(1280 - 186, 60, 186, 30), qRgb(246, 184, 128)).first, -1);
}

TEST(HeaderPlaces, FixedOnTheWideScreenAndFromTheRightEdgeElsewhere)
{
    const HeaderPlaces wide = Header_Places(QSize(3840, 2160));
    EXPECT_EQ(std::vector<int>({wide.flagBlockX, wide.turnX, wide.bandX, wide.nameX}),
              std::vector<int>({2621, 2631, 2570, 2574}));
    const HeaderPlaces other = Header_Places(QSize(3840, 2400));
    EXPECT_EQ(std::vector<int>({other.flagBlockX, other.turnX, other.bandX, other.nameX}),
              std::vector<int>({3705, 3715, 3654, 3658}));
}

} // namespace
} // namespace gh
