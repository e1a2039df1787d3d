// The hover panel of the hex under the pointer: its lines of text for hand-built hexes, where it
// sits on each screen, what fog of war hides, its picture, and how the view shows it.

#include <QDir>

#include "render/hex_info_panel.h"
#include "render/map_paint_fixture.h"
#include "render/sprite_painter.h"

namespace gh {
namespace {

using test::MapPaintTest;

// Colour of the heading line, the one at y 100, as Lines checks for every line.
constexpr QRgb PALE = qRgb(255, 247, 223);
// Colour of every other panel line.
constexpr QRgb TEXT = qRgb(255, 247, 188);

// Gives the panel tests a hex reset to a known empty state, its text lines in comparable form, the
// view as pixels, and a colour count.
class HexInfo : public MapPaintTest {
protected:
    // A hex of plain clear ground in the playing area, nobody's, with nothing on it.
    HexRecord& Plain(int x, int y)
    {
        // Each field is reset, because LinesNameWhatTheHexHolds reuses hex (3, 4) for every case
        // and one case's terrain, road or smoke would otherwise carry into the next.
        HexRecord& hex = doc.hex(x, y);
        hex.terrain = TER_CLEAR;
        hex.feature = NONE;
        hex.overlay = NONE;
        hex.road = NONE;
        hex.residualFire = NONE;
        hex.control = NONE;
        hex.victoryPoints = 0;
        hex.wreck = NONE;
        hex.smoke = NONE;
        hex.setupZone = NONE;
        hex.setupFacing = NONE;
        hex.entryRoll = NONE;
        hex.squadLimit = HEX_SQUAD_LIMIT_NONE;
        // onMap and noShade are set so the picture is the ordinary one.
        // PictureCoversAnOffMapHexAndShadesAShadedOne shows that clearing either changes it.
        hex.onMap = 1;
        hex.noShade = 1;
        for (int side = 0; side < 6; ++side) hex.edgeTerrain[side] = hex.edgeCover[side] = NONE;
        return hex;
    }

    // The lines as "y text" for easy comparison.
    std::vector<std::string> Lines(int x, int y)
    {
        std::vector<std::string> out;
        for (const HexInfoLine& line : Hex_Info_Lines(doc, x, y)) {
            // As well as turning the lines into strings, every line's colour is checked: pale for
            // the heading at y 100, TEXT for the rest.
            EXPECT_EQ(line.colour.rgb(), line.y == 100 ? PALE : TEXT) << line.text.toStdString();
            out.push_back(std::to_string(line.y) + " " + line.text.toStdString());
        }
        return out;
    }

    QImage View()
    {
        // gameRunning is set before each grab of the whole view.
        ui.gameRunning = true;
        return v.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }

    // Pixels of about the colour (the texts are anti-aliased) in a band of the picture.
    static int Count(const QImage& image, QRect band, QRgb colour)
    {
        // A channel within 24 of the target counts as a match, so anti-aliased edges of the glyphs
        // are counted too.
        auto near = [](int a, int b) { return std::abs(a - b) <= 24; };
        int n = 0;
        // QRect's bottom() and right() are inclusive, so the loops take in every pixel of the
        // band.
        for (int y = band.top(); y <= band.bottom(); ++y)
            for (int x = band.left(); x <= band.right(); ++x) {
                const QRgb p = image.pixel(x, y);
                if (near(qRed(p), qRed(colour)) && near(qGreen(p), qGreen(colour)) && near(qBlue(p), qBlue(colour)))
                    ++n;
            }
        return n;
    }
};

TEST_F(HexInfo, LinesNameWhatTheHexHolds)
{
    struct Case {
        const char* what;
        std::function<void(HexRecord&)> build;
        int month;
        std::vector<std::string> lines;
    };
    // Lines sit at fixed heights 12 apart: 112 terrain, 124 feature and overlay, 136 road, 148
    // residual fire, 160 control, 172 victory points, 184 wreck, 196 smoke. A missing item leaves
    // its gap instead of moving the lines below up. Grain counts as in season in month 9 but not
    // 5, and orchard in month 4 but not 11.
    const std::vector<Case> cases = {
        {"clear, neutral", [](HexRecord&) {}, 1, {"100 HEX: [ 3, 4 ]", "112 Clear", "160 Control: Neutral"}},
        {"grain out of season", [](HexRecord& h) { h.terrain = TER_GRAIN; }, 5,
         {"100 HEX: [ 3, 4 ]", "112 Grain", "160 Control: Neutral"}},
        {"grain in season", [](HexRecord& h) { h.terrain = TER_GRAIN; }, 9,
         {"100 HEX: [ 3, 4 ]", "112 Grain in Season", "160 Control: Neutral"}},
        {"orchard in season, dirt road", [](HexRecord& h) { h.feature = TER_ORCHARD; h.road = 551; }, 4,
         {"100 HEX: [ 3, 4 ]", "112 Clear", "124 Orchard in Season", "136 Dirt Road", "160 Control: Neutral"}},
        {"orchard out of season", [](HexRecord& h) { h.feature = TER_ORCHARD; }, 11,
         {"100 HEX: [ 3, 4 ]", "112 Clear", "124 Orchard", "160 Control: Neutral"}},
        {"fortified stone building on a wooded hill, paved road, German",
         [](HexRecord& h) {
             h.terrain = TER_WOODS_2; h.feature = 4301; h.overlay = OVL_FORTIFIED; h.road = 600;
             h.control = NAT_GERMAN;
         }, 1,
         {"100 HEX: [ 3, 4 ]", "112 Level 2, Woods", "124 Fortified Stone Building", "136 Paved Road",
          "160 Control: GERMAN"}},
        {"wood building, brush hill", [](HexRecord& h) { h.terrain = TER_BRUSH_4; h.feature = 1200; }, 1,
         {"100 HEX: [ 3, 4 ]", "112 Level 4, Brush", "124 Wood Building", "160 Control: Neutral"}},
        {"lumberyard", [](HexRecord& h) { h.feature = 1327; }, 1,
         {"100 HEX: [ 3, 4 ]", "112 Clear", "124 Lumberyard", "160 Control: Neutral"}},
        {"stone rubble and trench, hill", [](HexRecord& h) { h.terrain = TER_HILL_3; h.feature = FEAT_STONE_RUBBLE; h.overlay = OVL_TRENCH; }, 1,
         {"100 HEX: [ 3, 4 ]", "112 Level 3, Hill", "124 Stone Rubble, Trench", "160 Control: Neutral"}},
        {"bridge over water, crag", [](HexRecord& h) { h.terrain = TER_WATER; h.road = 653; h.overlay = OVL_CRAG; }, 1,
         {"100 HEX: [ 3, 4 ]", "112 Water", "124 Crag", "136 Bridge", "160 Control: Neutral"}},
        {"objective held by the British, residual fire, wreck, white phosphorus",
         [](HexRecord& h) {
             h.control = NAT_BRITISH; h.victoryPoints = 12; h.residualFire = 7002; h.wreck = WRECK;
             h.smoke = WP_DISPERSED;
         }, 1,
         {"100 HEX: [ 3, 4 ]", "112 Clear", "148 Residual Fire", "160 Control: BRITISH", "172 Victory Points: 12",
          "184 Wreck", "196 WHITE PHOSPHORUS DISPERSED"}},
        {"smoke, wood rubble, Russian", [](HexRecord& h) { h.smoke = SMOKE; h.feature = FEAT_WOOD_RUBBLE; h.control = NAT_RUSSIAN; }, 1,
         {"100 HEX: [ 3, 4 ]", "112 Clear", "124 Wood Rubble", "160 Control: RUSSIAN", "196 SMOKE"}},
        {"unknown terrain code, American", [](HexRecord& h) { h.terrain = 108; h.control = NAT_AMERICAN; h.smoke = WP; }, 1,
         {"100 HEX: [ 3, 4 ]", "160 Control: AMERICAN", "196 WHITE PHOSPHORUS"}},
    };
    // Plain rebuilds the hex, and the month is set for each case, so each case depends only on its
    // own build.
    for (const Case& c : cases) {
        HexRecord& hex = Plain(3, 4);
        c.build(hex);
        doc.scenario.month = int16_t(c.month);
        EXPECT_EQ(Lines(3, 4), c.lines) << c.what;
    }
}

TEST_F(HexInfo, CoordinatesPrintAsStoredWhileTheLookupIsClamped)
{
    // Lines(45, 120) shows the brush of (39, 96), and (-1, -1) the woods of (0, 0). The lookup is
    // held inside 0–39 and 0–96, while the heading prints the coordinates asked for.
    Plain(39, 96).terrain = TER_BRUSH;
    Plain(0, 0).terrain = TER_WOODS;
    EXPECT_EQ(Lines(45, 120), (std::vector<std::string>{"100 HEX: [ 45, 120 ]", "112 Brush", "160 Control: Neutral"}));
    EXPECT_EQ(Lines(-1, -1)[1], "112 Woods");
}

TEST_F(HexInfo, FogOfWarHidesOnlyTheControlLine)
{
    HexRecord& hex = Plain(6, 7);
    hex.control = NAT_RUSSIAN;
    hex.victoryPoints = 2;
    doc.scenario.fogOfWar = FOW_ON;
    hex.fowState = HEX_HIDDEN;
    // The control line at 160 is dropped, but victory points still print at 172, at their usual
    // height.
    EXPECT_EQ(Lines(6, 7), (std::vector<std::string>{"100 HEX: [ 6, 7 ]", "112 Clear", "172 Victory Points: 2"}));
    hex.fowState = HEX_SEEN;
    EXPECT_EQ(Lines(6, 7)[2], "160 Control: RUSSIAN");
    // The objective's flag shows in the picture either way, in its place.
    hex.fowState = HEX_HIDDEN;
    // The last argument is off here; PictureCoversAnOffMapHexAndShadesAShadedOne shows that
    // turning it on adds the hex dot.
    const QImage flagged = Hex_Info_Picture(doc, v.resources.terrainBitmap, 6, 7, false);
    hex.victoryPoints = 0;
    const QRect changed = Changed_Rect(flagged, Hex_Info_Picture(doc, v.resources.terrainBitmap, 6, 7, false));
    EXPECT_FALSE(changed.isEmpty());
    // Removing the victory points changes only pixels inside 19,15 24 x 18, which is where the
    // flag is drawn while the hex is hidden.
    EXPECT_TRUE(QRect(19, 15, 24, 18).contains(changed)) << changed.x() << "," << changed.y();
    hex.fowState = HEX_SEEN;
    doc.scenario.contentsHidden = 1;
    // With contentsHidden set, both control and victory points disappear, even though the hex is
    // seen.
    EXPECT_EQ(Lines(6, 7), (std::vector<std::string>{"100 HEX: [ 6, 7 ]", "112 Clear"}));
}

TEST_F(HexInfo, SitsAtTheTopRightOfEveryScreen)
{
    struct Case {
        QSize screen;
        QRect picture;
        int textX;
    };
    // The picture starts 186 pixels left of the right edge, at y 100, and is 200 x 170; the text
    // starts 71 pixels right of the picture. For 1280: 1094 and 1165. The 3840 x 2160 case is the
    // exception, at x 2570.
    const Case cases[] = {
        {{1024, 768}, {838, 100, 200, 170}, 909},
        {{1280, 960}, {1094, 100, 200, 170}, 1165},
        {{2560, 1440}, {2374, 100, 200, 170}, 2445},
        {{3840, 2160}, {2570, 100, 200, 170}, 2641},
        {{3840, 1600}, {3654, 100, 200, 170}, 3725},
    };
    for (const Case& c : cases) {
        const HexInfoPlaces at = Hex_Info_Places(c.screen);
        EXPECT_EQ(at.picture, c.picture) << c.screen.width() << "x" << c.screen.height();
        EXPECT_EQ(at.textX, c.textX) << c.screen.width() << "x" << c.screen.height();
    }
}

TEST_F(HexInfo, PictureCoversAnOffMapHexAndShadesAShadedOne)
{
    const QPixmap& sheet = v.resources.terrainBitmap;
    Plain(2, 2);
    const QImage plain = Hex_Info_Picture(doc, sheet, 2, 2, false);
    // Outside the hex cell only the background tile shows.
    EXPECT_EQ(plain.copy(70, 0, 130, 170), Sprite(BACKGROUND_TILE).copy(70, 0, 130, 170));
    EXPECT_NE(plain.copy(0, 0, 62, 70), Sprite(BACKGROUND_TILE).copy(0, 0, 62, 70));

    doc.hex(2, 2).onMap = 0;
    const QImage offMap = Hex_Info_Picture(doc, sheet, 2, 2, false);
    // An off-map hex changes the picture, but the terrain line still reads Clear.
    EXPECT_NE(offMap, plain);
    EXPECT_EQ(Lines(2, 2)[1], "112 Clear");
    doc.hex(2, 2).onMap = 1;
    doc.hex(2, 2).noShade = 0;
    EXPECT_NE(Hex_Info_Picture(doc, sheet, 2, 2, false), plain);
    doc.hex(2, 2).noShade = 1;
    EXPECT_NE(Hex_Info_Picture(doc, sheet, 2, 2, true), plain);   // the hex dot
}

TEST_F(HexInfo, SetUpZonesShowForTheActingHumanOnly)
{
    const QPixmap& sheet = v.resources.terrainBitmap;
    doc.segment = SEG_SETUP_A;
    doc.controllerB = CTRL_COMPUTER;   // the Russians are the computer's
    HexRecord& german = Plain(4, 4);
    HexRecord& russian = Plain(5, 4);
    Plain(6, 4);
    german.setupZone = int16_t(ZONE_GE + 2);
    russian.setupZone = int16_t(ZONE_RU + 2);
    // The hex at (6, 4) has no zone and gives the baseline for a zone that is not shown.
    const QImage none = Hex_Info_Picture(doc, sheet, 6, 4, false);

    doc.phasingSide = NAT_GERMAN;
    // In Set Up A the acting human's zone is drawn. The Russian zone under Russian phasing
    // (computer-controlled) and the German zone in the Fire segment both match the baseline.
    EXPECT_NE(Hex_Info_Picture(doc, sheet, 4, 4, false), none);
    doc.phasingSide = NAT_RUSSIAN;
    EXPECT_EQ(Hex_Info_Picture(doc, sheet, 5, 4, false), none);
    doc.segment = SEG_FIRE_1;
    doc.phasingSide = NAT_GERMAN;
    EXPECT_EQ(Hex_Info_Picture(doc, sheet, 4, 4, false), none);

    // The deployment roll note of a German hex in the German colour, whoever acts.
    doc.segment = SEG_SETUP_B;
    doc.phasingSide = NAT_RUSSIAN;
    HexRecord& roll = Plain(7, 4);
    roll.entryRoll = HEX_DEPLOY_ROLL;
    roll.control = NAT_GERMAN;
    const QImage note = Hex_Info_Picture(doc, sheet, 7, 4, false);
    // The band 20,20 42 x 20 is searched for pixels near qRgb(100, 124, 144).
    EXPECT_GT(Count(note, QRect(20, 20, 42, 20), qRgb(100, 124, 144)), 0);
}

TEST_F(HexInfo, TheViewShowsThePanelOfTheHexUnderThePointerUntilTheMapIsDrawn)
{
    HexRecord& hex = Plain(8, 9);
    hex.terrain = TER_WOODS;
    hex.control = NAT_GERMAN;
    hex.victoryPoints = 5;
    hex.wreck = WRECK;
    hex.smoke = WP_DISPERSED;
    hex.feature = 4400;
    hex.overlay = OVL_FORTIFIED;
    hex.road = 610;
    v.game().ui.targetHex = {8, 9};
    const QRect panel = Hex_Info_Places(v.screenSize).picture;
    const int textX = Hex_Info_Places(v.screenSize).textX;

    // Before Draw_Hex_Info, no pale heading pixels are in the text band.
    EXPECT_EQ(Count(View(), QRect(textX, 100, 80, 12), PALE), 0);
    v.Draw_Hex_Info();
    const QImage shown = View();
    EXPECT_GT(Count(shown, QRect(textX, 100, 80, 12), PALE), 10);
    // The band at 184 holds the Wreck line, since the hex's build puts something on every line
    // from 100 to 196.
    EXPECT_GT(Count(shown, QRect(textX, 184, 60, 12), TEXT), 10);      // "Wreck"
    // The longest line is narrowed to end at the screen's edge, not cut off by it.
    const QRect lastLine(textX, 196, v.screenSize.width() - textX, 14);
    EXPECT_GT(Count(shown, lastLine.adjusted(lastLine.width() - 12, 0, -2, 0), TEXT), 0);
    EXPECT_EQ(Count(shown, lastLine.adjusted(lastLine.width() - 2, 0, 0, 0), TEXT), 0);
    // The hex cell of the picture is not under any text.
    EXPECT_EQ(shown.copy(panel.x(), panel.y(), 62, 70),
              Hex_Info_Picture(doc, v.resources.terrainBitmap, 8, 9, false).copy(0, 0, 62, 70));
    const QString shots = qEnvironmentVariable("GH_SCREENSHOTS");
    if (!shots.isEmpty()) shown.copy(panel.adjusted(-200, -100, 0, 40)).save(QDir(shots).filePath("hex_info_panel.png"));

    // A paint of the panel's rectangle alone (the pointer moved) draws nothing but the panel.
    QImage alone(v.size(), QImage::Format_ARGB32_Premultiplied);
    // A black background shows which pixels the panel paint touched.
    alone.fill(Qt::black);
    {
        QPainter painter(&alone);
        // A rectangle inside the panel is painted and returns true. A rectangle reaching one pixel
        // left of the panel returns false.
        EXPECT_TRUE(v.Paint_Hex_Info_Panel(painter, panel.adjusted(10, 10, -10, -10)));
        EXPECT_FALSE(v.Paint_Hex_Info_Panel(painter, panel.adjusted(-1, 0, 0, 0)));
    }
    EXPECT_EQ(alone.copy(panel.x(), panel.y(), 62, 70), shown.copy(panel.x(), panel.y(), 62, 70));
    // The pixel just left of the panel stays black, so nothing was drawn outside it.
    EXPECT_EQ(alone.pixel(panel.x() - 1, panel.y()), qRgb(0, 0, 0));

    // After Draw_Map the panel is gone from the view, and painting its own rectangle returns
    // false.
    v.Draw_Map();
    EXPECT_EQ(Count(View(), QRect(textX, 100, 80, 12), PALE), 0);
    QPainter painter(&alone);
    EXPECT_FALSE(v.Paint_Hex_Info_Panel(painter, panel));
}

} // namespace
} // namespace gh
