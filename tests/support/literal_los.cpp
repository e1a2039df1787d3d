/*
 * Decides whether one hex sees another by walking the pixel line between their centres on the
 * line-of-sight image, resolving each pixel to a hex through the hex mask and applying level,
 * obstacle, hindrance and smoke rules as each new hex is met. Pixel_To_Hex serves every walk;
 * Line_Meets_Colour walks the whole line again to look for a colour outside the two end hexes.
 * Check_LOS_FOW combines them for one direction, Check_LOS_FOW_Both for both, and Trace_LOS_Entry
 * reuses the walk to find the hex before the target.
 */
#include "support/literal_los.h"

#include <algorithm>

#include "board/hex_geometry.h"
#include "board/hex_terrain_queries.h"
#include "board/los_image.h"
#include "board/los_queries.h"
#include "data/los_sprites.h"
#include "game/game.h"
#include "state/document.h"

namespace gh::literal {
namespace {

// A pixel belongs to a cell only where the mask is pure white; outside the mask's bounds it
// belongs to none.
bool Mask_White(const Game& g, int mx, int my)
{
    const Raster& mask = g.los.mask();
    return mask.contains(mx, my) && mask.at(mx, my) == 0xFFFFFFu;
}

uint32_t Image_Colour(const Game& g, int px, int py)
{
    return g.los.colour_at(px, py);
}

// Height of what stands in the hex, compared below with the levels of the line: zero for clear
// ground, one more when a building or rubble hex also puts white on the line, and fixed heights
// for the woods and brush grades.
int Obstacle(Game& g, int x, int y, int x1, int y1, int x2, int y2)
{
    const CQARVDoc& doc = g.doc;
    const HexRecord& hex = doc.hex(x, y);
    auto building = [&] { return Is_Building_Or_Rubble_Hex(doc, x, y) && literal::Line_Meets_Colour(g, LOS_WHITE, x1, y1, x2, y2); };
    int h = 0;
    if (hex.terrain == TER_CLEAR) h = building() ? 1 : 0;
    else if (hex.terrain >= TER_HILL_1 && hex.terrain <= TER_HILL_4) h = hex.terrain - 101 + (building() ? 1 : 0);
    else if (hex.terrain == TER_WOODS || hex.terrain == TER_BRUSH_1) h = 1;
    else if (hex.terrain == TER_WOODS_1 || hex.terrain == TER_BRUSH_2) h = 2;
    else if (hex.terrain == TER_WOODS_2 || hex.terrain == TER_BRUSH_3) h = 3;
    else if (hex.terrain == TER_WOODS_3 || hex.terrain == TER_BRUSH_4) h = 4;
    else if (hex.terrain == TER_WOODS_4) h = 5;
    // Between hexes at different levels, an in-season orchard (months 4 to 10) stands one higher.
    if (Get_Hex_Level(doc, x1, y1) != Get_Hex_Level(doc, x2, y2) && hex.feature == TER_ORCHARD &&
        doc.scenario.month >= 4 && doc.scenario.month <= 10)
        ++h;
    return h;
}

// Smoke in the viewer's hex counts one more than the same smoke elsewhere: SMOKE there gives 4 and
// in the target 3, together 7, which blocks the line at its first pixel.
int Smoke(int16_t code, bool source)
{
    if (code == SMOKE) return source ? 4 : 3;
    if (code == SMOKE_DISPERSED || code == WP) return source ? 3 : 2;
    if (code == WP_DISPERSED) return source ? 2 : 1;
    return 0;
}

} // namespace

bool skipRowsOffThePixel = false;

HexPair Pixel_To_Hex(const Game& g, int px, int py)
{
    // The cells in order, row by row. With skipRowsOffThePixel a row that starts below the pixel
    // ends the scan and a row that ends above it is passed over whole: neither can hold the
    // pixel, so the first match is the same as with every cell tested.
    for (int y = 0; y < MAP_ROWS; ++y) {
        // Rows are 53 pixels apart and odd rows shift by half a 62-pixel column, so column 0 of
        // row 1 has its box at x 31 to 93, y 53 to 123.
        int cy = 53 * y;
        if (skipRowsOffThePixel && py < cy) break;
        if (skipRowsOffThePixel && py > cy + 70) continue;
        for (int x = 0; x < MAP_COLUMNS; ++x) {
            int cx = 62 * x + 31 * (y % 2);
            if (cx <= px && px <= cx + 62 && cy <= py && py <= cy + 70 && Mask_White(g, px - cx, py - cy))
                return {x, y};
        }
    }
    // A pixel that falls in no cell gives (-1, -1), which the walks pass over.
    return {-1, -1};
}

int Line_Meets_Colour(const Game& g, uint32_t colour, int x1, int y1, int x2, int y2)
{
    HexPair a = Hex_Centre(x1, y1), b = Hex_Centre(x2, y2);
    bool met = false;
    // The walk stops at the first match; pixels inside either end hex never count.
    Walk_Line(a.x, a.y, b.x, b.y, [&](int px, int py) {
        HexPair h = literal::Pixel_To_Hex(g, px, py);
        if (h != HexPair{x1, y1} && h != HexPair{x2, y2} && Image_Colour(g, px, py) == colour) met = true;
        return !met;
    });
    return met;
}

int Check_LOS_FOW(Game& g, int x1, int y1, int x2, int y2)
{
    CQARVDoc& doc = g.doc;
    int16_t v = doc.scenario.currentVisibility;
    int distance = Hex_Distance(x1, y1, x2, y2);
    // NONE visibility means no range limit; beyond the limit the answer is 0 with no walk.
    if (v != NONE && distance > v) return 0;
    int l1 = Get_Hex_Level(doc, x1, y1), l2 = Get_Hex_Level(doc, x2, y2);
    HexPair high = l1 < l2 ? HexPair{x2, y2} : HexPair{x1, y1};
    HexPair low = l1 < l2 ? HexPair{x1, y1} : HexPair{x2, y2};
    int startLevel = std::max(l1, l2), endLevel = std::min(l1, l2);
    int hindrance = 0;
    int smoke = Smoke(doc.hex(x1, y1).smoke, true) + Smoke(doc.hex(x2, y2).smoke, false);
    std::vector<int> visited(MAP_HEXES, 0), marked(MAP_HEXES, 0);
    int result = 1, blind = 0, lastDistance = distance;
    HexPair last{-2, -2};
    // The walk runs from the higher hex to the lower one; on equal levels hex 1 counts as the
    // higher.
    HexPair a = Hex_Centre(high.x, high.y), b = Hex_Centre(low.x, low.y);
    // Terrain hindrance counts once per hex, however many of its pixels lie on the line.
    auto once = [&](int hx, int hy) {
        if (!visited[hx * MAP_ROWS + hy]) {
            visited[hx * MAP_ROWS + hy] = 1;
            ++hindrance;
        }
    };
    auto white = [&](int hx, int hy) {
        return (Is_Building_Or_Rubble_Hex(doc, hx, hy) && literal::Line_Meets_Colour(g, LOS_WHITE, x1, y1, x2, y2)) ||
               (Is_Woods_Hex(doc, hx, hy) && literal::Line_Meets_Colour(g, LOS_WHITE, x1, y1, x2, y2));
    };
    Walk_Line(a.x, a.y, b.x, b.y, [&](int px, int py) {
        // Six points of hindrance and smoke together block the line; the same test after the walk
        // catches points added by the last hex.
        if (hindrance + smoke >= 6) {
            result = 0;
            return false;
        }
        HexPair h = literal::Pixel_To_Hex(g, px, py);
        // Further pixels of the same hex, pixels in no hex and pixels of hex 1 add nothing.
        if (h == last || h == HexPair{-1, -1} || h == HexPair{x1, y1}) return true;
        bool isHex2 = h == HexPair{x2, y2};
        // A blind zone still open when the walk reaches hex 2 hides it.
        if (isHex2 && blind > 0) result = 0;
        int d = Hex_Distance(high.x, high.y, h.x, h.y);
        // The blind zone shrinks by one for each new hex whose distance from the high hex differs
        // from the last distance recorded below.
        if (blind > 0 && d != lastDistance) --blind;
        if (isHex2) {
            last = h;
            return result != 0;
        }
        // Smoke in an intermediate hex counts at the non-source weight, once per hex.
        if (!marked[h.x * MAP_ROWS + h.y]) {
            smoke += Smoke(doc.hex(h.x, h.y).smoke, false);
            marked[h.x * MAP_ROWS + h.y] = 1;
        }
        const HexRecord& hex = doc.hex(h.x, h.y);
        int o = Obstacle(g, h.x, h.y, x1, y1, x2, y2);
        bool orchard = hex.feature == TER_ORCHARD;
        bool inSeason = doc.scenario.month >= 4 && doc.scenario.month <= 10;
        // On equal levels an obstacle above the level blocks when the ground rises above it or
        // white lies on the line; at the level, rubble blocks, and the listed hindrance terrain,
        // wrecks and stopped vehicles add one point each.
        if (startLevel == endLevel) {
            int L = startLevel;
            if (o > L) {
                int gl = Get_Hex_Level(doc, h.x, h.y);
                if (gl > L && (!orchard || hex.terrain == 101 + gl)) result = 0;
                if (white(h.x, h.y)) result = 0;
            } else if (o == L) {
                if (hex.feature == FEAT_WOOD_RUBBLE || hex.feature == FEAT_STONE_RUBBLE) result = 0;
                if ((hex.terrain == TER_GRAIN && doc.scenario.month >= 6 && doc.scenario.month <= 9) ||
                    hex.terrain == TER_BRUSH || (hex.terrain >= 113 && hex.terrain <= 116) || orchard ||
                    hex.overlay == OVL_CRAG || hex.overlay == OVL_DEBRIS || hex.wreck == WRECK ||
                    (hex.afv != NONE && doc.afvs[hex.afv].stopped))
                    once(h.x, h.y);
            }
        } else {
            // Between levels an out-of-season orchard adds one hindrance point whatever its
            // height.
            if (orchard && !inSeason) once(h.x, h.y);
            if (o > startLevel) {
                int gl = Get_Hex_Level(doc, h.x, h.y);
                if (gl > startLevel) {
                    if (orchard && !inSeason) result = 0;
                    else if (hex.terrain == 101 + gl) result = 0;
                } else if (gl == startLevel) {
                    result = 0;
                }
                if (white(h.x, h.y)) result = 0;
            } else if (distance > 1) {
                lastDistance = d;
                if (o == startLevel) {
                    if (literal::Line_Meets_Colour(g, LOS_LEVEL_COLOURS[startLevel], x1, y1, x2, y2) ||
                        literal::Line_Meets_Colour(g, LOS_ROAD_COLOURS[0], x1, y1, x2, y2) ||
                        literal::Line_Meets_Colour(g, LOS_ROAD_COLOURS[1], x1, y1, x2, y2))
                        result = 0;
                    if (hex.terrain == 112 + startLevel && literal::Line_Meets_Colour(g, LOS_WHITE, x1, y1, x2, y2)) result = 0;
                    if (white(h.x, h.y)) result = 0;
                    if (orchard && inSeason) result = 0;
                }
                if (o > endLevel && o < startLevel &&
                    (Is_Woods_Hex(doc, h.x, h.y) || Is_Stone_Building_Hex(doc, h.x, h.y) ||
                     Is_Wood_Building_Hex(doc, h.x, h.y))) {
                    // A woods or building obstacle between the two levels opens a blind zone: with
                    // d 6, o 1, endLevel 0 and startLevel 2, n is max(1, 1 + 2 - 0 - 2 + 1) = 2,
                    // so blind becomes 3 unless it is already 2 or more.
                    int n = std::max(1, d / 5 + 2 * o - endLevel - startLevel + 1);
                    if (n > blind) blind = n + 1;
                }
            }
        }
        last = h;
        return result != 0;
    });
    if (hindrance + smoke >= 6) result = 0;
    return result;
}

HexPair Trace_LOS_Entry(const Game& g, int levelsDiffer, int x1, int y1, int x2, int y2)
{
    const CQARVDoc& doc = g.doc;
    // Stays the no-hex pair when the walk meets no hex between the two; adjacent hexes start from
    // hex 1.
    HexPair entry{doc.noHexX, doc.noHexY};
    if (Hex_Distance(x1, y1, x2, y2) == 1) entry = {x1, y1};
    int l1 = Get_Hex_Level(doc, x1, y1), l2 = Get_Hex_Level(doc, x2, y2);
    HexPair high = l1 < l2 ? HexPair{x2, y2} : HexPair{x1, y1};
    HexPair low = l1 < l2 ? HexPair{x1, y1} : HexPair{x2, y2};
    const bool firstStays = l1 < l2 && levelsDiffer;
    bool fixed = false;
    HexPair last{-2, -2};
    HexPair a = Hex_Centre(high.x, high.y), b = Hex_Centre(low.x, low.y);
    Walk_Line(a.x, a.y, b.x, b.y, [&](int px, int py) {
        HexPair h = literal::Pixel_To_Hex(g, px, py);
        if (h == last || h == HexPair{-1, -1} || h == HexPair{x1, y1}) return true;
        last = h;
        if (h == HexPair{x2, y2}) return true;
        // Each new intermediate hex replaces the entry, so the last one met wins, except that with
        // firstStays only the first is kept.
        if (!firstStays || !fixed) entry = h;
        fixed = true;
        return true;
    });
    return entry;
}

int Check_LOS_FOW_Both(Game& g, int x1, int y1, int x2, int y2)
{
    // The reverse trace runs only when the forward one sees.
    return literal::Check_LOS_FOW(g, x1, y1, x2, y2) && literal::Check_LOS_FOW(g, x2, y2, x1, y1);
}

} // namespace gh::literal
