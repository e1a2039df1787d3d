// The jump map's cell picture. Each cell is a 4 x 4 block; the jump map draws a cell by OR with
// the all-white mask, then AND with the cell, so the cell's own colours end up on the miniature.

#include "pictures.h"

#include <QFile>

#include <cstdint>
#include <vector>

namespace gh::pictures {
namespace {

using namespace gh::ui;

// Two colours per cell, laid out in a fixed 4 x 4 pattern (1 marks the second colour), so
// woods, grain and buildings keep a little texture on the miniature.
struct Cell {
    int x, y;
    QColor base, detail;
    uint16_t pattern;  // bit (row * 4 + column)
};

constexpr uint16_t PLAIN = 0x0000;
constexpr uint16_t SPECKLE = 0x2814;   // a few scattered pixels
constexpr uint16_t TREES = 0x5A5A;     // chequer
constexpr uint16_t FURROWS = 0x0F00;   // one stripe
constexpr uint16_t ROOF = 0x0660;      // centre block
constexpr uint16_t RIDGE = 0x000F;     // top row darker: the contour line

const Cell CELLS[] = {
    {0, 0, QColor(176, 194, 112), QColor(160, 180, 98), SPECKLE},    // 100 clear
    {4, 0, QColor(222, 200, 112), QColor(196, 170, 86), FURROWS},    // 101 grain
    {8, 0, QColor(194, 172, 112), QColor(160, 136, 84), RIDGE},      // 102 level 1 hill
    {12, 0, QColor(174, 146, 92), QColor(140, 112, 66), RIDGE},      // 103 level 2 hill
    {16, 0, QColor(152, 120, 74), QColor(118, 90, 52), RIDGE},       // 104 level 3 hill
    {20, 0, QColor(130, 96, 58), QColor(98, 70, 40), RIDGE},         // 105 level 4 hill
    {24, 0, QColor(128, 158, 76), QColor(96, 128, 56), SPECKLE},     // 106 brush
    {28, 0, QColor(54, 104, 46), QColor(38, 80, 34), TREES},         // 107 woods
    {JUMP_WATER_X, JUMP_WATER_Y, QColor(72, 124, 196), QColor(98, 150, 214), SPECKLE},
    {36, 0, QColor(78, 104, 46), QColor(58, 82, 34), TREES},         // 109 level 1 woods
    {40, 0, QColor(88, 98, 44), QColor(66, 76, 32), TREES},          // 110 level 2 woods
    {44, 0, QColor(94, 90, 42), QColor(72, 66, 30), TREES},          // 111 level 3 woods
    {JUMP_MASK_X, JUMP_MASK_Y, QColor(255, 255, 255), QColor(255, 255, 255), PLAIN},
    // Hexes off the scenario's boards: the table the map lies on, as the jump map's ground.
    {JUMP_SHADE_X, JUMP_SHADE_Y, QColor(50, 56, 44), QColor(50, 56, 44), PLAIN},
    {56, 0, QColor(150, 150, 82), QColor(118, 122, 62), SPECKLE},    // 114 level 2 brush
    {60, 0, QColor(146, 126, 72), QColor(114, 100, 54), SPECKLE},    // 115 level 3 brush
    {JUMP_LEVEL4_BRUSH_X, JUMP_LEVEL4_BRUSH_Y, QColor(132, 104, 62), QColor(104, 82, 46), SPECKLE},
    {JUMP_LEVEL4_WOODS_X, JUMP_LEVEL4_WOODS_Y, QColor(96, 80, 40), QColor(72, 58, 28), TREES},
    {JUMP_LEVEL1_BRUSH_X, JUMP_LEVEL1_BRUSH_Y, QColor(150, 168, 84), QColor(118, 140, 62), SPECKLE},
    {JUMP_STONE_BUILDING_X, JUMP_STONE_BUILDING_Y, QColor(96, 96, 108), QColor(150, 150, 160), ROOF},
    {JUMP_WOOD_BUILDING_X, JUMP_WOOD_BUILDING_Y, QColor(120, 66, 36), QColor(170, 100, 56), ROOF},
    {JUMP_PAVED_ROAD_X, JUMP_PAVED_ROAD_Y, QColor(120, 120, 120), QColor(150, 150, 150), SPECKLE},
    {JUMP_DIRT_ROAD_X, JUMP_DIRT_ROAD_Y, QColor(176, 120, 62), QColor(150, 98, 48), SPECKLE},
};

} // namespace

QImage Draw_Jump_Map() {
    QImage img(JUMP_MAP_WIDTH, JUMP_MAP_HEIGHT, QImage::Format_RGB32);
    img.fill(Qt::black);
    for (const Cell& c : CELLS) {
        for (int dy = 0; dy < JUMP_CELL_SIZE; ++dy) {
            for (int dx = 0; dx < JUMP_CELL_SIZE; ++dx) {
                const bool detail = (c.pattern >> (dy * 4 + dx)) & 1;
                img.setPixelColor(c.x + dx, c.y + dy, detail ? c.detail : c.base);
            }
        }
    }
    // Unit dots: German dark grey, the Allies red.
    for (int dy = 0; dy < JUMP_DOT_SIZE; ++dy) {
        for (int dx = 0; dx < JUMP_DOT_SIZE; ++dx) {
            img.setPixelColor(JUMP_DOT_GERMAN_X + dx, JUMP_DOT_GERMAN_Y + dy, QColor(16, 16, 20));
            img.setPixelColor(JUMP_DOT_ALLIED_X + dx, JUMP_DOT_ALLIED_Y + dy, QColor(230, 24, 24));
        }
    }
    return img;
}

bool Write_Bmp24(const QImage& img, const QString& path) {
    const int w = img.width(), h = img.height();
    const int stride = (w * 3 + 3) & ~3;
    const uint32_t pixelBytes = uint32_t(stride * h);
    std::vector<uint8_t> out(54 + pixelBytes, 0);
    auto put16 = [&](size_t at, uint16_t v) {
        out[at] = uint8_t(v);
        out[at + 1] = uint8_t(v >> 8);
    };
    auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) out[at + i] = uint8_t(v >> (8 * i));
    };
    out[0] = 'B';
    out[1] = 'M';
    put32(2, uint32_t(out.size()));
    put32(10, 54);             // pixel data offset
    put32(14, 40);             // BITMAPINFOHEADER
    put32(18, uint32_t(w));
    put32(22, uint32_t(h));    // positive: rows stored bottom-up
    put16(26, 1);              // planes
    put16(28, 24);             // bits per pixel
    put32(34, pixelBytes);
    put32(38, 2835);           // 72 dpi
    put32(42, 2835);
    for (int y = 0; y < h; ++y) {
        uint8_t* row = out.data() + 54 + size_t(h - 1 - y) * stride;
        for (int x = 0; x < w; ++x) {
            const QRgb c = img.pixel(x, y);
            row[x * 3] = uint8_t(qBlue(c));
            row[x * 3 + 1] = uint8_t(qGreen(c));
            row[x * 3 + 2] = uint8_t(qRed(c));
        }
    }
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    return f.write(reinterpret_cast<const char*>(out.data()), qint64(out.size())) ==
           qint64(out.size());
}

} // namespace gh::pictures
