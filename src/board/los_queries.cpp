/*
 * Answers the rule questions that depend on the map: hex levels from terrain, obstacle heights,
 * smoke hindrance, which hex owns a pixel, and whether a line meets a colour (handed to the
 * image's line summaries). Hexside crossings between neighbours are traced along the image once.
 * Their answers are then kept in the image's hexsideCrossings table, by hex and direction. A kept
 * answer is used only while both hexes still have the picture origins recorded when the table was
 * first filled.
 */
#include "board/los_queries.h"

#include <algorithm>
#include <functional>

#include "board/hex_geometry.h"
#include "board/hex_terrain_queries.h"
#include "board/los_image.h"
#include "data/los_sprites.h"
#include "game/game.h"
#include "state/document.h"

namespace gh {
namespace {

// Smoke hindrance of a marker: in the source hex, and in the destination or a hex between.
int Source_Smoke(int16_t smoke)
{
    switch (smoke) {
    case SMOKE: return 4;
    case SMOKE_DISPERSED: return 3;
    case WP: return 3;
    case WP_DISPERSED: return 2;
    default: return 0;
    }
}

int Other_Smoke(int16_t smoke)
{
    // Each marker counts one less here than in the source hex: SMOKE gives 4 there and 3 here.
    switch (smoke) {
    case SMOKE: return 3;
    case SMOKE_DISPERSED: return 2;
    case WP: return 2;
    case WP_DISPERSED: return 1;
    default: return 0;
    }
}

bool Is_Road_Colour(uint32_t colour) { return colour == LOS_ROAD_COLOURS[0] || colour == LOS_ROAD_COLOURS[1]; }

} // namespace

int Get_Hex_Level(const CQARVDoc& doc, int x, int y)
{
    int16_t terrain = doc.hex(x, y).terrain;
    // Each terrain run counts from its first code, so TER_HILL_1 gives level 1 and TER_HILL_1 + 3
    // gives level 4.
    if (terrain >= TER_HILL_1 && terrain <= TER_HILL_4) return terrain - TER_HILL_1 + 1;
    if (terrain >= TER_WOODS_1 && terrain <= TER_WOODS_4) return terrain - TER_WOODS_1 + 1;
    if (terrain >= TER_BRUSH_1 && terrain <= TER_BRUSH_4) return terrain - TER_BRUSH_1 + 1;
    return 0;
}

// The four trailing coordinates are ignored; the answer is Get_Hex_Level's.
int Get_Hex_Level_Ex(const CQARVDoc& doc, int x, int y, int, int, int, int) { return Get_Hex_Level(doc, x, y); }

int Get_Obstacle_Level(const CQARVDoc& doc, int x, int y, int x1, int y1, int x2, int y2,
                       const std::function<bool()>& lineMeetsWhite)
{
    const HexRecord& hex = doc.hex(x, y);
    // The third argument tells whether the two end hexes differ in level. The white-line test sits
    // behind &&, so it runs only for a building or rubble hex.
    return Obstacle_Height(hex.terrain, hex.feature, Get_Hex_Level(doc, x1, y1) != Get_Hex_Level(doc, x2, y2),
                           doc.scenario.month, [&] { return Is_Building_Or_Rubble_Hex(doc, x, y) && lineMeetsWhite(); });
}

int Init_Smoke_Hindrance(const CQARVDoc& doc, int x1, int y1, int x2, int y2)
{
    // Smoke in both hexes of a line counts twice: SMOKE in each gives 4 + 3 = 7.
    return Source_Smoke(doc.hex(x1, y1).smoke) + Other_Smoke(doc.hex(x2, y2).smoke);
}

int Add_Smoke_Hindrance(const CQARVDoc& doc, int x, int y) { return Other_Smoke(doc.hex(x, y).smoke); }

HexPair Pixel_To_Hex(const Game& g, int px, int py) { return g.los.pixel_owner(px, py); }

int Line_Meets_Colour(Game& g, uint32_t colour, int x1, int y1, int x2, int y2, int, int)
{
    // The bool becomes 0 or 1, and the last two arguments are ignored.
    return g.los.line_meets_colour(x1, y1, x2, y2, colour);
}

namespace {

// The walk from centre to centre: road pixels carry a step across, water stops it, and so do
// more than three pixels of the hex entered that are neither.
int Trace_Hexside_Crossing(Game& g, int x1, int y1, int x2, int y2)
{
    const HexRecord& hex1 = g.doc.hex(x1, y1);
    const HexRecord& hex2 = g.doc.hex(x2, y2);
    // Pixels 8 to 54 across and 15 to 55 down from a hex's origin in its 62 x 70 cell neither help
    // nor block the crossing.
    auto in_inner_box = [](const HexRecord& hex, int px, int py) {
        return px >= hex.losImageX + 8 && px <= hex.losImageX + 54 && py >= hex.losImageY + 15 &&
               py <= hex.losImageY + 55;
    };
    HexPair start = Hex_Centre(x1, y1), end = Hex_Centre(x2, y2);
    int c1 = 0, c2 = 0;
    bool f1 = false, f2 = false, water = false;
    Walk_Line(start.x, start.y, end.x, end.y, [&](int px, int py) {
        if (in_inner_box(hex1, px, py) || in_inner_box(hex2, px, py)) return true;
        // A pixel outside the picture has no colour: neither road nor water.
        uint32_t colour = g.los.colour_at(px, py);
        if (Is_Road_Colour(colour)) return true;
        if (colour == LOS_WATER) {
            water = true;
            return false;
        }
        HexPair h = g.los.pixel_owner(px, py);
        // Only pixels outside both boxes that are neither road nor water are counted here. The
        // fourth such pixel of an end hex sets its flag for good.
        if (h == HexPair{x1, y1}) f1 = ++c1 > 3 || f1;
        else if (h == HexPair{x2, y2}) f2 = ++c2 > 3 || f2;
        return true;
    });
    // Water anywhere, or more than three such pixels of the hex entered, blocks the crossing.
    // Otherwise, more than three pixels of the hex left gives CROSSING_ROAD_FROM.
    if (water || f2) return CROSSING_NONE;
    return f1 ? CROSSING_ROAD_FROM : CROSSING_ROAD;
}

constexpr int kCrossingAnswers[] = {CROSSING_NONE, CROSSING_ROAD_FROM, CROSSING_ROAD};

// x goes in the low 16 bits and y in the high 16, each cut to 16 bits.
uint32_t Picture_Origin(const HexRecord& hex) { return uint16_t(hex.losImageX) | uint32_t(uint16_t(hex.losImageY)) << 16; }

uint8_t Answer_Index(int crossing)
{
    // A value not in the table gives index 0, which reads back as CROSSING_NONE.
    for (uint8_t i = 0; i < 3; ++i)
        if (kCrossingAnswers[i] == crossing) return i;
    return 0;
}

} // namespace

int Check_Hexside_Crossing(Game& g, int x1, int y1, int x2, int y2)
{
    const int direction = Neighbour_Direction(x1, y1, x2, y2);
    // Pairs that are not neighbours, or that lie off the grid, are traced on every call and
    // nothing is kept.
    if (direction < 0 || !Is_Hex_In_Grid(x1, y1) || !Is_Hex_In_Grid(x2, y2)) return Trace_Hexside_Crossing(g, x1, y1, x2, y2);
    LosImage::HexsideCrossings& known = g.los.hexsideCrossings;
    const CQARVDoc& doc = g.doc;
    // The table is filled on first use and refilled after HexsideCrossings::clear empties it. The
    // origins are a snapshot of every hex taken at that moment.
    if (known.answers.empty()) {
        known.answers.assign(size_t(MAP_HEXES) * HEX_DIRECTIONS, 0);
        known.origins.resize(MAP_HEXES);
        for (int x = 0; x < MAP_COLUMNS; ++x)
            for (int y = 0; y < MAP_ROWS; ++y) known.origins[size_t(x * MAP_ROWS + y)] = Picture_Origin(doc.hex(x, y));
    }
    const int i1 = x1 * MAP_ROWS + y1, i2 = x2 * MAP_ROWS + y2;
    // A hex moved in the picture since (a test's own map): trace it every time.
    if (known.origins[size_t(i1)] != Picture_Origin(doc.hex(x1, y1)) || known.origins[size_t(i2)] != Picture_Origin(doc.hex(x2, y2)))
        return Trace_Hexside_Crossing(g, x1, y1, x2, y2);
    // Answers are kept per ordered pair, so a to b and b to a are stored apart. They are stored as
    // 1 + index so that 0 means not known: CROSSING_ROAD is stored as 3 and read back from
    // kCrossingAnswers[2].
    uint8_t& answer = known.answers[size_t(i1) * HEX_DIRECTIONS + size_t(direction)];
    if (answer == 0) answer = uint8_t(1 + Answer_Index(Trace_Hexside_Crossing(g, x1, y1, x2, y2)));
    return kCrossingAnswers[answer - 1];
}

} // namespace gh
