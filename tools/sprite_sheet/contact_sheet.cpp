// The contact sheet: a sample board put together from the sheet the way the map painter layers
// it, regions of the sheet at full size, and the whole sheet scaled down, on one picture.

#include <QPainter>

#include <array>
#include <cstring>
#include <vector>

#include "art_common.h"
#include "data/los_sprites.h"
#include "data/road_patterns.h"
#include "data/sheet_sprites.h"
#include "game/code.h"
#include "sheet_art.h"
#include "state/hex_codes.h"

namespace gh::art {

namespace {

// The sample board is 14 columns by 9 rows of hexes. BOARD_GROUND must have exactly these
// dimensions.
constexpr int BOARD_COLUMNS = 14;
constexpr int BOARD_ROWS = 9;

// Ground of the sample board, one letter per hex: . clear, g grain, 1-4 hills, b brush,
// w woods, W woods on a level-1 hill, B brush on a level-2 hill, ~ water.
constexpr const char* BOARD_GROUND[BOARD_ROWS] = {
    "..ggg..1112221",
    ".wwgg.12223221",
    "www...12334321",
    "ww..b.W1233221",
    "b......1B2211.",
    "..~~~~~~.11..b",
    "~~~.....~~~.bb",
    ".........~~~~.",
    ".gg........~..",
};

// What one sample hex shows, as the sheet's codes. edgeTerrain and edgeCover are indexed by
// hexside direction 0–5, and roadSides has one bit for each side a road leaves by.
struct SampleHex {
    int terrain = TER_CLEAR;
    int road = NONE;
    int feature = NONE;
    int overlay = NONE;
    int smoke = NONE;
    std::array<int, 6> edgeTerrain{NONE, NONE, NONE, NONE, NONE, NONE};
    std::array<int, 6> edgeCover{NONE, NONE, NONE, NONE, NONE, NONE};
    HexsideSet roadSides = 0;
};

using Board = std::array<std::array<SampleHex, BOARD_COLUMNS>, BOARD_ROWS>;

// Level 1–4 for hill, woods and brush codes, and 0 for everything else, water included.
int Level_Of(int terrain) {
    if (terrain >= TER_HILL_1 && terrain <= TER_HILL_4) return terrain - TER_HILL_1 + 1;
    if (terrain >= TER_WOODS_1 && terrain <= TER_WOODS_4) return terrain - TER_WOODS_1 + 1;
    if (terrain >= TER_BRUSH_1 && terrain <= TER_BRUSH_4) return terrain - TER_BRUSH_1 + 1;
    return 0;
}

// Rows are offset: odd rows sit half a hex to the right, matching Cell_Origin's 31 px shift. For a
// diagonal step the column is e + dx, with e = x + (y & 1). So from (3, 2) direction 1 reaches (3,
// 1), while from (3, 1) it reaches (4, 0). nx and ny are set even when the result is false.
bool Neighbour(int x, int y, int d, int& nx, int& ny) {
    const int e = x + (y & 1);
    static const int dx[6] = {1, 0, -1, -1, -1, 0};
    static const int dy[6] = {0, -1, -1, 0, 1, 1};
    nx = d == 0 ? x + 1 : d == 3 ? x - 1 : e + dx[d];
    ny = y + dy[d];
    return nx >= 0 && ny >= 0 && nx < BOARD_COLUMNS && ny < BOARD_ROWS;
}

// Returns −1 when the target is not one of the six neighbours.
int Direction_To(int x, int y, int tx, int ty) {
    for (int d = 0; d < 6; ++d) {
        int nx, ny;
        if (Neighbour(x, y, d, nx, ny) && nx == tx && ny == ty) return d;
    }
    return -1;
}

// First marks every step on both hexes: side d on the first and the opposite side (d + 3) % 6 on
// the second. Only then does it pick each hex's road code from its accumulated sides. Bits from
// earlier calls stay, and the code type comes from the last call. So (5, 7), laid paved and then
// dirt, ends up as dirt with the sides of both roads.
void Lay_Road(Board& b, std::initializer_list<std::pair<int, int>> path, bool paved) {
    std::vector<std::pair<int, int>> hexes(path);
    for (size_t i = 0; i + 1 < hexes.size(); ++i) {
        const auto [x, y] = hexes[i];
        const auto [tx, ty] = hexes[i + 1];
        const int d = Direction_To(x, y, tx, ty);
        b[y][x].roadSides |= Hexside_Bit(d);
        b[ty][tx].roadSides |= Hexside_Bit((d + 3) % 6);
    }
    for (auto [x, y] : hexes) {
        SampleHex& h = b[y][x];
        if (h.terrain == TER_WATER) {
            // On water the road becomes a bridge variant: 0 if the road leaves by side 0,
            // otherwise 1 if it leaves by side 1, otherwise 2.
            h.road = BRIDGE + ((h.roadSides & Hexside_Bit(0)) ? 0 : (h.roadSides & Hexside_Bit(1)) ? 1 : 2);
        } else {
            h.road = (paved ? ROAD_PAVED : ROAD_DIRT) + Road_Pattern_For_Sides(h.roadSides);
        }
    }
}

Board Sample_Board() {
    Board b;
    for (int y = 0; y < BOARD_ROWS; ++y) {
        for (int x = 0; x < BOARD_COLUMNS; ++x) {
            const char c = BOARD_GROUND[y][x];
            int t = TER_CLEAR;
            if (c == 'g') t = TER_GRAIN;
            else if (c >= '1' && c <= '4') t = TER_HILL_1 + (c - '1');
            else if (c == 'b') t = TER_BRUSH;
            else if (c == 'w') t = TER_WOODS;
            else if (c == 'W') t = TER_WOODS_1;
            else if (c == 'B') t = TER_BRUSH_2;
            else if (c == '~') t = TER_WATER;
            b[y][x].terrain = t;
        }
    }
    // Hexside edges: the lower ground reaches over the side of a higher hex (its crest line).
    for (int y = 0; y < BOARD_ROWS; ++y) {
        for (int x = 0; x < BOARD_COLUMNS; ++x) {
            for (int d = 0; d < 6; ++d) {
                int nx, ny;
                if (!Neighbour(x, y, d, nx, ny)) continue;
                const int here = Level_Of(b[y][x].terrain);
                const int there = Level_Of(b[ny][nx].terrain);
                if (there < here && b[ny][nx].terrain != TER_WATER) {
                    b[y][x].edgeTerrain[d] = there == 0 ? TER_CLEAR : TER_HILL_1 + there - 1;
                }
            }
        }
    }
    // Hand-placed hexside covers, an extra edge, roads and features that put each kind of sprite
    // on the board at least once.
    b[4][4].edgeCover[0] = 106;
    b[4][4].edgeCover[5] = 106;
    b[8][3].edgeCover[1] = 107;
    b[2][5].edgeTerrain[3] = TER_GRAIN;
    Lay_Road(b, {{0, 7}, {1, 7}, {2, 7}, {3, 7}, {4, 7}, {5, 7}, {6, 7}, {7, 7}, {8, 7}, {9, 6}, {9, 5}, {10, 4}}, true);
    Lay_Road(b, {{5, 0}, {5, 1}, {5, 2}, {5, 3}, {5, 4}, {5, 5}, {5, 6}, {5, 7}}, false);
    Lay_Road(b, {{5, 4}, {6, 4}, {7, 4}, {8, 4}}, false);
    b[7][1].feature = 4301;
    b[8][0].feature = 1203;
    b[8][3].feature = 1214;
    b[6][4].feature = 4360;
    b[8][5].feature = 4455;
    b[6][6].feature = FEAT_STONE_RUBBLE;
    b[8][7].feature = 1327;
    b[8][12].feature = 4520;
    b[7][13].feature = 1330;
    b[8][9].feature = 4410;
    b[8][10].feature = 1262;
    b[3][4].feature = TER_ORCHARD;
    b[4][3].feature = TER_ORCHARD;
    b[4][5].feature = TER_ORCHARD;
    b[2][4].overlay = OVL_SHELL_HOLES;
    b[1][6].overlay = OVL_TRENCH;
    b[2][10].overlay = OVL_CRAG;
    b[7][4].overlay = OVL_DEBRIS;
    b[3][3].overlay = 1103;
    b[7][1].overlay = OVL_FORTIFIED;
    b[3][9].smoke = SMOKE;
    b[4][11].smoke = WP_DISPERSED;
    return b;
}

// Columns are 62 px apart and rows 53 px apart, so the 70 px tall hex cells of neighbouring rows
// overlap. Odd rows move 31 px right: (2, 3) starts at (155, 159).
QPoint Cell_Origin(int x, int y) { return QPoint(62 * x + 31 * (y % 2), 53 * y); }

// Uses the painter's normal source-over blending, unlike Sheet::place. Rects that do not exist
// draw nothing, so codes without a sprite are simply skipped.
void Blend(QPainter& p, const QImage& sheet, SpriteRect r, QPoint at) {
    if (r.exists()) {
        p.drawImage(at, sheet, QRect(r.x, r.y, r.w, r.h));
    }
}

} // namespace

// The sample board, painted in the painter's order: board layer, then counters and markers.
QImage Draw_Sample_Board(const QImage& sheet) {
    const Board b = Sample_Board();
    // 14·62 + 31 covers the odd-row shift, and 8·53 + 70 reaches the bottom of the last row. The
    // extra 20 is a 10 px margin on each side, giving 919×514.
    QImage board(BOARD_COLUMNS * 62 + 31 + 20, (BOARD_ROWS - 1) * 53 + 70 + 20, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&board);
    // Tiles the background every 256 px from the image's own origin, before the translation below.
    for (int ty = 0; ty < board.height(); ty += 256) {
        for (int tx = 0; tx < board.width(); tx += 256) {
            Blend(p, sheet, BACKGROUND_TILE, QPoint(tx, ty));
        }
    }
    // Hexes start inside the 10 px margin, while the background already covers the margin.
    p.translate(10, 10);
    for (int y = 0; y < BOARD_ROWS; ++y) {
        for (int x = 0; x < BOARD_COLUMNS; ++x) {
            const SampleHex& h = b[y][x];
            const QPoint o = Cell_Origin(x, y);
            // Layer order inside a hex: ground, ground overlay, each side's terrain edge and
            // cover, road, building, other overlays, orchard, outline, extra marks, then the
            // shade.
            Blend(p, sheet, Terrain_Sprite(h.terrain), o);
            Blend(p, sheet, Terrain_Overlay_Sprite(h.terrain), o);
            for (int d = 0; d < 6; ++d) {
                Blend(p, sheet, Hexside_Sprite(h.edgeTerrain[d], d), o);
                Blend(p, sheet, Hexside_Sprite(h.edgeCover[d], d), o);
            }
            Blend(p, sheet, Road_Sprite(h.road), o);
            Blend(p, sheet, Building_Sprite(h.feature), o);
            switch (h.overlay) {
            case 1103: Blend(p, sheet, OVERLAY_1103_SPRITE, o); break;
            case OVL_TRENCH: Blend(p, sheet, TRENCH_SPRITE, o); break;
            case OVL_SHELL_HOLES: Blend(p, sheet, SHELL_HOLES_SPRITE, o); break;
            case OVL_DEBRIS: Blend(p, sheet, DEBRIS_SPRITE, o); break;
            case OVL_CRAG: Blend(p, sheet, CRAG_SPRITE, o); break;
            // The fortified marker is a small sprite placed at a fixed offset inside the hex, not
            // a whole-hex picture.
            case OVL_FORTIFIED: Blend(p, sheet, FORTIFIED_SPRITE, o + QPoint(22, 37)); break;
            default: break;
            }
            if (h.feature == TER_ORCHARD) Blend(p, sheet, ORCHARD_SPRITE, o);
            Blend(p, sheet, HEX_OUTLINE_SPRITE, o);
            if (x == 13 && y < 2) Blend(p, sheet, OFF_MAP_SHADING_SPRITE, o);
            if (y == 0 && x == 0) Blend(p, sheet, EXIT_HEX_SPRITES[2], o);
            Blend(p, sheet, SHADE_SPRITE, o);
        }
    }
    // Legal moves around the German stack, a moved-into mark and the line-of-sight tool.
    for (auto [x, y] : {std::pair{1, 4}, {3, 4}, {2, 3}, {1, 3}, {1, 5}, {2, 5}}) {
        Blend(p, sheet, LEGAL_MOVE_SPRITE, Cell_Origin(x, y));
    }
    Blend(p, sheet, LEGAL_MOVE_EXACT_SPRITE, Cell_Origin(3, 3));
    Blend(p, sheet, MOVED_INTO_SPRITE, Cell_Origin(11, 3));

    // Counters and markers.
    auto unit = [&](int x, int y, int& d, int type, bool broken) {
        Blend(p, sheet, Unit_Counter_Sprite(type, broken), Cell_Origin(x, y) + QPoint(8 + d, 12 + d));
        d -= 2;
    };
    auto weapon = [&](int x, int y, int& d, int type) {
        Blend(p, sheet, Support_Weapon_Counter_Sprite(type), Cell_Origin(x, y) + QPoint(6 + d, 10 + d));
        d -= 2;
    };
    auto marker = [&](int x, int y, int d, SpriteRect r, QPoint offset) {
        Blend(p, sheet, r, Cell_Origin(x, y) + QPoint(d, d) + offset);
    };
    int d = 0;
    unit(2, 4, d, 16, false);
    unit(2, 4, d, 4, false);
    weapon(2, 4, d, 1);
    // d + 2 undoes the last step, so the marker shares the offset of the counter drawn last.
    marker(2, 4, d + 2, FIRED_MARKER, QPoint(8, 12));
    d = 0;
    unit(11, 3, d, 24, false);
    marker(11, 3, d + 2, PINNED_MARKER, QPoint(-2, 2));
    unit(11, 3, d, 30, true);
    d = 0;
    unit(3, 6, d, 62, false);
    weapon(3, 6, d, 30);
    marker(3, 6, d + 2, FIRST_FIRE_MARKER, QPoint(8, 12));
    d = 0;
    Blend(p, sheet, Vehicle_Counter_Sprite(7005), Cell_Origin(6, 6) + QPoint(6, 10));
    // A vehicle's hull arrow lies one stack step up from its place (8, 12), (8, 51) ...
    Blend(p, sheet, HULL_ARROWS_BUTTONED[2], Cell_Origin(6, 6) + QPoint(8 - 2, 12 - 2));
    Blend(p, sheet, Vehicle_Counter_Sprite(5019), Cell_Origin(8, 2) + QPoint(6, 10));
    Blend(p, sheet, HULL_ARROWS_EXPOSED[3], Cell_Origin(8, 2) + QPoint(8 - 2, 51 - 2));
    Blend(p, sheet, Gun_Counter_Sprite(4008, false), Cell_Origin(12, 5) + QPoint(5, 10));
    Blend(p, sheet, FACING_PIPS[2], Cell_Origin(12, 5) + QPoint(5, 10));
    unit(1, 1, d, 78, false);
    d = 0;
    unit(9, 8, d, 44, false);
    marker(9, 8, d + 2, WOUNDED_MARKER, QPoint(8, 12));
    Blend(p, sheet, OBJECTIVE_FLAG_SPRITES[0], Cell_Origin(2, 8) + QPoint(19, 15));
    Blend(p, sheet, NEUTRAL_OBJECTIVE_FLAG_SPRITE, Cell_Origin(8, 5) + QPoint(19, 15));
    Blend(p, sheet, RESIDUAL_FIRE_MARKER, Cell_Origin(7, 2) + QPoint(13, 24));
    // Smoke is drawn after all counters, so it covers them.
    for (int y = 0; y < BOARD_ROWS; ++y) {
        for (int x = 0; x < BOARD_COLUMNS; ++x) {
            const int s = b[y][x].smoke;
            Blend(p, sheet, s == SMOKE ? SMOKE_SPRITE : s == WP_DISPERSED ? WP_DISPERSED_SPRITE : NO_SPRITE, Cell_Origin(x, y));
        }
    }
    Blend(p, sheet, Effect_Frame_Sprite(FIRE_ANIM_MEDIUM, 6), Cell_Origin(11, 3) + QPoint(4, 8));
    p.setPen(QPen(QColor(255, 177, 0), 2, Qt::DashDotLine));
    // A dashed line joins the centres (31, 35) of the two hexes.
    p.drawLine(Cell_Origin(2, 4) + QPoint(31, 35), Cell_Origin(11, 3) + QPoint(31, 35));
    return board;
}

namespace {

// OR or AND of a sheet rectangle into a picture, colour channels only.
void Raster(QImage& target, const QImage& sheet, SpriteRect r, QPoint at, bool orDraw) {
    if (!r.exists()) {
        return;
    }
    for (int y = 0; y < r.h; ++y) {
        for (int x = 0; x < r.w; ++x) {
            const int tx = at.x() + x, ty = at.y() + y;
            if (tx >= target.width() || ty >= target.height()) {
                continue;
            }
            const QRgb s = sheet.pixel(r.x + x, r.y + y);
            const QRgb d = target.pixel(tx, ty);
            const QRgb c = orDraw ? (d | s) : (d & s);
            target.setPixel(tx, ty, qRgb(qRed(c), qGreen(c), qBlue(c)));
        }
    }
}

} // namespace

// The line-of-sight picture of the sample board, painted as the game paints it.
QImage Draw_Sample_Los(const QImage& sheetImage) {
    // Non-premultiplied, so pixel() returns the stored channel bits that the OR and AND work on.
    const QImage sheet = sheetImage.convertToFormat(QImage::Format_ARGB32);
    const Board b = Sample_Board();
    // No margin, and it starts black: OR shapes add light and AND pictures take it away again.
    QImage image(BOARD_COLUMNS * 62 + 31, (BOARD_ROWS - 1) * 53 + 70, QImage::Format_RGB32);
    image.fill(Qt::black);
    for (int y = 0; y < BOARD_ROWS; ++y) {
        for (int x = 0; x < BOARD_COLUMNS; ++x) {
            const SampleHex& h = b[y][x];
            const QPoint o = Cell_Origin(x, y);
            const LosDraw ground = Los_Terrain_Sprites(h.terrain);
            // For each layer the OR shape comes first and then the AND picture, in the same layer
            // order as the visible board.
            Raster(image, sheet, ground.orShape, o, true);
            Raster(image, sheet, ground.andPicture, o, false);
            for (int d = 0; d < 6; ++d) {
                for (int code : {h.edgeTerrain[d], h.edgeCover[d]}) {
                    const LosDraw edge = Los_Hexside_Sprites(code, d);
                    Raster(image, sheet, edge.orShape, o, true);
                    Raster(image, sheet, edge.andPicture, o, false);
                }
            }
            const LosDraw road = Los_Road_Sprites(h.road);
            Raster(image, sheet, road.orShape, o, true);
            Raster(image, sheet, road.andPicture, o, false);
            // Buildings have only a shape and no AND picture.
            Raster(image, sheet, Los_Building_Sprite(h.feature), o, true);
        }
    }
    return image;
}

namespace {

void Checkerboard(QPainter& p, QRect r) {
    // Squares are 8 px and are clipped to r, so the pattern does not spill out of the target.
    for (int y = r.top(); y < r.bottom(); y += 8) {
        for (int x = r.left(); x < r.right(); x += 8) {
            p.fillRect(QRect(x, y, 8, 8).intersected(r), ((x / 8 + y / 8) % 2) ? QColor(200, 200, 200) : QColor(235, 235, 235));
        }
    }
}

struct Region {
    const char* title;
    QRect source;
    int scale;
};

} // namespace

// Copies one sheet region, scaled by an integer factor, over the checkerboard.
QImage Draw_Region(const QImage& sheet, QRect source, int scale) {
    QImage out(source.width() * scale, source.height() * scale, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&out);
    Checkerboard(p, out.rect());
    p.drawImage(out.rect(), sheet, source);
    return out;
}

QImage Draw_Contact_Sheet(const QImage& sheet) {
    // Each region is a title, a sheet rectangle in sheet pixels, and an integer zoom.
    const Region regions[] = {
        {"Row 0: line-of-sight ground, brush, woods, water, hex shape, outline, tints, highlights", QRect(0, 0, 1800, 140), 1},
        {"Row 0 (right): exits, ground of the map, shade, smoke; overlays, rubble, bridges", QRect(1800, 0, 1796, 140), 1},
        {"Hexsides (line of sight | visible), facing arrows, background tiles", QRect(0, 350, 1800, 560), 1},
        {"Visible hexsides", QRect(2542, 350, 760, 420), 1},
        {"Markers, flags, pips and facing marks (2x)", QRect(842, 800, 620, 182), 2},
        {"Buildings: wood (y 1000) and their shapes; stone (y 1280)", QRect(0, 860, 1800, 560), 1},
        {"Infantry and support weapons", QRect(0, 2120, 1750, 404), 1},
        {"Guns and hit-animation frames", QRect(1750, 2120, 1846, 416), 1},
        {"Vehicles (left half)", QRect(0, 2536, 1800, 156), 1},
        {"Vehicles (right half)", QRect(1800, 2536, 1796, 156), 1},
        {"Roads: paved and dirt, patterns 0..28", QRect(0, 2744, 1800, 140), 1},
    };
    const QImage board = Draw_Sample_Board(sheet);
    const QImage los = Draw_Sample_Los(sheet);
    const int width = 1860;
    // The reserved height per block (30 + image + 10 per region) matches what the drawing below
    // uses (26 + image + 14). The board block reserves 80 and uses 60, leaving some slack.
    int height = 40 + board.height() + 40;
    for (const Region& r : regions) {
        height += 30 + r.source.height() * r.scale + 10;
    }
    const double overviewScale = 0.5;
    height += 30 + int(SPRITE_SHEET_HEIGHT * overviewScale) + 20;

    QImage out(width, height, QImage::Format_ARGB32_Premultiplied);
    out.fill(QColor(64, 64, 64));
    QPainter p(&out);
    // Smoothing is off so the 2× regions show every sheet pixel as a crisp square. It is turned on
    // again only for the 50% overview.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.setFont(Small_Font(16, true, false));
    p.setPen(Qt::white);
    int y = 10;
    p.drawText(QPoint(10, y + 18), "Sample board at 100% (painted from the sheet in the map painter's order), "
                                   "and its line-of-sight picture");
    y += 30;
    p.drawImage(10, y, board);
    // The line-of-sight picture sits beside the board: the board is 919 px wide, so it starts at x
    // 939, and its 899 px width ends at 1838, inside the 1860 px page.
    p.drawImage(board.width() + 20, y + 10, los);
    y += board.height() + 20;
    for (const Region& r : regions) {
        p.setPen(Qt::white);
        p.drawText(QPoint(10, y + 18), QString("%1   [%2, %3, %4 x %5]").arg(r.title).arg(r.source.x()).arg(r.source.y())
                                            .arg(r.source.width()).arg(r.source.height()));
        y += 26;
        const QRect target(10, y, r.source.width() * r.scale, r.source.height() * r.scale);
        Checkerboard(p, target);
        p.drawImage(target, sheet, r.source);
        y += target.height() + 14;
    }
    p.setPen(Qt::white);
    p.drawText(QPoint(10, y + 18), "The whole sheet at 50%");
    y += 26;
    const QRect target(10, y, int(SPRITE_SHEET_WIDTH * overviewScale), int(SPRITE_SHEET_HEIGHT * overviewScale));
    Checkerboard(p, target);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.drawImage(target, sheet);
    return out;
}

} // namespace gh::art

namespace gh::art {

// Lists every infantry, support weapon, gun and vehicle counter at twice its size, each with its
// code below it. The rows are grouped by nation.
QImage Draw_Counter_Sheet(const QImage& sheet) {
    constexpr int SCALE = 2;
    // 52·2 + 8 = 112 px per counter slot.
    constexpr int PITCH = 52 * SCALE + 8;    // room for the largest counter and a gap
    constexpr int LABEL = 12;
    constexpr int PER_ROW = 16;
    struct Item {
        SpriteRect rect;
        int code;
    };
    struct Row {
        QString title;
        std::vector<Item> items;
    };
    std::vector<Row> rows;
    static const char* NATIONS[4] = {"German", "Russian", "American", "British"};
    // Inclusive ranges of counter codes per nation, in the order German, Russian, American,
    // British. Each nation's crew code is added after its infantry in both the front and the
    // broken row.
    const int unitRanges[4][2] = {{0, 21}, {22, 41}, {42, 59}, {60, 77}};
    const int crews[4] = {78, 79, 80, 81};
    const int weaponRanges[4][2] = {{0, 7}, {8, 14}, {15, 24}, {25, 33}};
    const int extraWeapons[4][2] = {{35, 36}, {34, 37}, {38, 38}, {39, 39}};
    for (int n = 0; n < 4; ++n) {
        Row front{QString("%1 infantry").arg(NATIONS[n]), {}};
        Row broken{QString("%1 infantry, broken side").arg(NATIONS[n]), {}};
        for (int t = unitRanges[n][0]; t <= unitRanges[n][1]; ++t) {
            front.items.push_back({Unit_Counter_Sprite(t, false), t});
            broken.items.push_back({Unit_Counter_Sprite(t, true), t});
        }
        front.items.push_back({Unit_Counter_Sprite(crews[n], false), crews[n]});
        broken.items.push_back({Unit_Counter_Sprite(crews[n], true), crews[n]});
        rows.push_back(front);
        rows.push_back(broken);
        Row weapons{QString("%1 support weapons").arg(NATIONS[n]), {}};
        for (int t = weaponRanges[n][0]; t <= weaponRanges[n][1]; ++t) weapons.items.push_back({Support_Weapon_Counter_Sprite(t), t});
        // Extra weapons are added only if they have a sprite. A pair naming the same code twice,
        // such as {38, 38}, adds it once because of the check against the last item.
        for (int t : extraWeapons[n])
            if (Support_Weapon_Counter_Sprite(t).exists() &&
                (weapons.items.empty() || weapons.items.back().code != t))
                weapons.items.push_back({Support_Weapon_Counter_Sprite(t), t});
        rows.push_back(weapons);
        Row guns{QString("%1 guns").arg(NATIONS[n]), {}};
        // Scans upwards from the nation's first gun code (German 1000, Russian 2000 and so on) and
        // stops at the first code with no sprite. Vehicles do the same from 5000 + 1000·n.
        for (int t = 1000 * (n + 1); Gun_Counter_Sprite(t, false).exists(); ++t) guns.items.push_back({Gun_Counter_Sprite(t, false), t});
        rows.push_back(guns);
        Row vehicles{QString("%1 vehicles").arg(NATIONS[n]), {}};
        for (int t = 5000 + 1000 * n; Vehicle_Counter_Sprite(t).exists(); ++t) vehicles.items.push_back({Vehicle_Counter_Sprite(t), t});
        rows.push_back(vehicles);
    }
    int lines = 0;
    // Each row needs one title line plus one line per 16 items, rounded up: 23 items take 1 + 2 =
    // 3 lines. The picture height is a generous bound that the final copy trims.
    for (const Row& r : rows) lines += 1 + (int(r.items.size()) + PER_ROW - 1) / PER_ROW;
    QImage out(PER_ROW * PITCH + 16, lines * (PITCH + LABEL) / 1 + 16, QImage::Format_ARGB32_Premultiplied);
    out.fill(QColor(182, 196, 128));   // on clear ground, as on the map
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    int y = 8;
    for (const Row& r : rows) {
        p.setPen(QColor(20, 20, 20));
        p.setFont(Small_Font(14, true, false));
        p.drawText(QPointF(8, y + 20), r.title);
        y += 28;
        for (size_t i = 0; i < r.items.size(); ++i) {
            const Item& it = r.items[i];
            const int x = 8 + int(i % PER_ROW) * PITCH;
            // After every 16 items the next item starts a new line of counters.
            if (i > 0 && i % PER_ROW == 0) y += PITCH + LABEL;
            p.drawImage(QRect(x, y, it.rect.w * SCALE, it.rect.h * SCALE), sheet,
                        QRect(it.rect.x, it.rect.y, it.rect.w, it.rect.h));
            p.setFont(Small_Font(10, false, true));
            p.drawText(QPointF(x, y + it.rect.h * SCALE + 11), QString::number(it.code));
        }
        y += PITCH + LABEL;
    }
    p.end();
    // Crops the picture to the height actually used, plus an 8 px margin.
    return out.copy(0, 0, out.width(), y + 8);
}

} // namespace gh::art
