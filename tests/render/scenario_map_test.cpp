// The shipped scenarios on the map, painted as the player sees them. With GRIMHOLLOW_SHOT_DIR set,
// a picture of each map is left there (render_<scenario>.png) for a person to look at.

#include <cstdlib>

#include <QDir>
#include <QPainter>

#include "render/map_paint_fixture.h"
#include "view/scenario_preview.h"
#include "support/build_paths.h"

namespace gh {
namespace {

using test::MapPaintTest;

QString Scenario_Path(const char* title)
{
    return QString(GRIMHOLLOW_RUNTIME_DIR) + "/Scenarios/" + title + ".scn";
}

// The first hex of the window that shows nothing but woods and its hexsides (no road,
// building, overlay, counter or label).
QPoint Plain_Woods_Hex(const CQARVDoc& doc)
{
    for (int x = 0; x < MAP_COLUMNS; ++x)
        for (int y = 0; y < MAP_ROWS; ++y) {
            const HexRecord& hex = doc.hex(x, y);
            bool plain = hex.onScreen && hex.terrain == TER_WOODS && hex.road == NONE && hex.feature == NONE &&
                         hex.overlay == NONE && hex.units[0] == NONE && hex.victoryPoints == 0 &&
                         hex.textStyle == NONE;
            if (plain) return QPoint(x, y);
        }
    return QPoint(-1, -1);
}

class ScenarioMap : public MapPaintTest {
protected:
    void Save(const QImage& map, const char* title) const
    {
        // Only on request: a picture written to the working folder ends up among the sources.
        if (const char* dir = std::getenv("GRIMHOLLOW_SHOT_DIR"))
            map.save(QDir(dir).filePath(QString("render_%1.png").arg(title).replace(' ', '_')));
    }
};

TEST_F(ScenarioMap, AWoodsHexShowsTheWoodsPictureAtItsCentre)
{
    ASSERT_TRUE(Preview_Scenario(v, Scenario_Path("First Light at Hollin Cross"), {}));
    doc.segment = SEG_FIRE_1;  // no set-up zones over the hexes
    doc.scrollX = doc.scrollY = 0;  // the woods north-west of the village
    const QImage map = Map();
    Save(map, "First Light at Hollin Cross");
    const QPoint woods = Plain_Woods_Hex(doc);
    ASSERT_NE(woods, QPoint(-1, -1));

    // Terrain, hexsides, outline (and shade) blended in that order over the background.
    const QPoint centre(31, 35);
    const QPoint at = Cell(woods.x(), woods.y()) + centre;
    QImage expected(1, 1, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter p(&expected);
        p.drawImage(0, 0, sheet, BACKGROUND_TILE.x + at.x() % 256, BACKGROUND_TILE.y + at.y() % 256, 1, 1);
        const HexRecord& hex = doc.hex(woods.x(), woods.y());
        std::vector<SpriteRect> layers{Terrain_Sprite(TER_WOODS)};
        for (int side = 0; side < 6; ++side)
            for (int code : {hex.edgeTerrain[side], hex.edgeCover[side]}) layers.push_back(Hexside_Sprite(code, side));
        layers.push_back(HEX_OUTLINE_SPRITE);
        if (hex.noShade == 0) layers.push_back(SHADE_SPRITE);
        for (const SpriteRect& r : layers)
            if (r.exists()) p.drawImage(0, 0, sheet, r.x + centre.x(), r.y + centre.y(), 1, 1);
    }
    const QRgb shown = map.pixel(at);
    EXPECT_EQ(shown, expected.pixel(0, 0));
    EXPECT_GT(qGreen(shown), qRed(shown));
    EXPECT_GT(qGreen(shown), qBlue(shown));
}

TEST_F(ScenarioMap, DeployedCountersStandInTheirHexes)
{
    ASSERT_TRUE(Preview_Scenario(v, Scenario_Path("The Brennmark Crossroads"), {true, true}));
    const QImage map = Map();
    Save(map, "The Brennmark Crossroads");
    int checked = 0;
    for (int x = 0; x < MAP_COLUMNS; ++x)
        for (int y = 0; y < MAP_ROWS; ++y) {
            const HexRecord& hex = doc.hex(x, y);
            if (!hex.onScreen || hex.afv == NONE || hex.units[0] != NONE) continue;
            // A lone vehicle: its counter copied at (6, 10); hull arrow and markers lie over it,
            // so its lower half is compared.
            const SpriteRect counter = Vehicle_Counter_Sprite(doc.afvs[hex.afv].typeCode);
            const QRect lower(Cell(x, y) + QPoint(6, 10 + 30), QSize(52, 22));
            if (QRect(QPoint(0, 0), map.size()).contains(lower)) {
                EXPECT_EQ(map.copy(lower), Sprite(counter).copy(0, 30, 52, 22)) << x << "," << y;
                ++checked;
            }
        }
    EXPECT_GT(checked, 0);
}

TEST_F(ScenarioMap, UnderFogOfWarTheHiddenHexesShowNoCounters)
{
    ASSERT_TRUE(Preview_Scenario(v, Scenario_Path("The Brennmark Crossroads"), {false, true}));
    doc.scenario.fogOfWar = FOW_ON;
    const QImage map = Map();
    // The stacks of the hexes the acting side cannot see, taken away, change nothing.
    int hidden = 0;
    for (int x = 0; x < MAP_COLUMNS; ++x)
        for (int y = 0; y < MAP_ROWS; ++y) {
            HexRecord& hex = doc.hex(x, y);
            if (!hex.onScreen || (hex.units[0] == NONE && hex.afv == NONE) || hex.control == doc.phasingSide) continue;
            ASSERT_EQ(hex.fowState, HEX_HIDDEN);
            std::fill(std::begin(hex.units), std::end(hex.units), uint16_t(NONE));
            hex.afv = NONE;
            ++hidden;
        }
    ASSERT_GT(hidden, 0);
    EXPECT_EQ(Map(), map);
}

TEST_F(ScenarioMap, OnceSeenTheHexesShowTheirStacks)
{
    ASSERT_TRUE(Preview_Scenario(v, Scenario_Path("The Brennmark Crossroads"), {false, true}));
    doc.scenario.fogOfWar = FOW_ON;
    const QImage hidden = Map();
    for (auto& column : doc.hexes)
        for (HexRecord& hex : column) hex.fowState = HEX_SEEN;
    EXPECT_NE(Map(), hidden);
}

} // namespace
} // namespace gh
