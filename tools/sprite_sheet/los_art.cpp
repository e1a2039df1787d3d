// The flat-coloured pictures the line-of-sight image is painted from. Every pixel is written
// one by one, fully opaque: an OR shape is white where it paints and black elsewhere, an AND
// picture is coloured where it paints and white elsewhere, so each leaves the rest of the cell
// untouched when the line-of-sight image is built.

#include <functional>

#include "art_common.h"
#include "data/los_sprites.h"
#include "palette.h"
#include "road_geometry.h"
#include "sheet_art.h"
#include "state/hex_codes.h"

namespace gh::art {

namespace {

using PixelTest = std::function<bool(int, int)>;

QImage Flat_Picture(int w, int h, const PixelTest& inside, QColor in, QColor out) {
    QImage cell(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(cell.scanLine(y));
        for (int x = 0; x < w; ++x) {
            line[x] = (inside(x, y) ? in : out).rgba();
        }
    }
    return cell;
}

QImage Or_Shape(const PixelTest& inside) {
    return Flat_Picture(HEX_SPRITE_WIDTH, HEX_SPRITE_HEIGHT, inside, Qt::white, Qt::black);
}

QImage And_Picture(const PixelTest& inside, QColor colour) {
    return Flat_Picture(HEX_SPRITE_WIDTH, HEX_SPRITE_HEIGHT, inside, colour, Qt::white);
}

bool In_Hex(int x, int y) { return Hex_Sprite_Contains(x, y); }

PixelTest Hexside_Strip(int side, bool mitred) {
    return [side, mitred](int x, int y) { return Hexside_Strip_Contains(side, x, y, mitred); };
}

QColor Ground_Colour(int terrain) {
    switch (terrain) {
    case TER_CLEAR: return LOS_CLEAR_GROUND;
    case TER_GRAIN: return LOS_GRAIN_GROUND;
    case TER_WATER: return From_Colorref(LOS_WATER);
    default: return From_Colorref(LOS_LEVEL_COLOURS[terrain - TER_HILL_1 + 1]);
    }
}

void Draw_Los_Terrain(Sheet& sheet) {
    sheet.place(Or_Shape(In_Hex), HEX_SHAPE_SPRITE);
    for (int terrain : {TER_CLEAR, TER_HILL_1, TER_HILL_2, TER_HILL_3, TER_HILL_4, TER_WATER}) {
        sheet.place(And_Picture(In_Hex, Ground_Colour(terrain)), Los_Terrain_Sprites(terrain).andPicture);
    }
    // The document's terrain table lists grain beside clear although the image builder ORs the
    // grain picture instead; the cell gets the grain colour all the same.
    sheet.place(And_Picture(In_Hex, LOS_GRAIN_GROUND), Hex_Sprite_At(62, 0));
    sheet.place(Flat_Picture(HEX_SPRITE_WIDTH, HEX_SPRITE_HEIGHT, In_Hex, LOS_GRAIN_GROUND, Qt::black),
                Los_Terrain_Sprites(TER_GRAIN).orShape);
    QImage background(LOS_BACKGROUND_TILE.w, LOS_BACKGROUND_TILE.h, QImage::Format_ARGB32_Premultiplied);
    background.fill(LOS_BACKGROUND);
    sheet.place(background, LOS_BACKGROUND_TILE);
}

void Draw_Los_Hexsides(Sheet& sheet) {
    for (int side = 0; side < 6; ++side) {
        // Edge terrain: the ground of the hex beyond the side reaches over it, in a strip
        // mitred at the corners so strips of neighbouring sides join into one band.
        const PixelTest strip = Hexside_Strip(side, true);
        for (int code : {TER_CLEAR, TER_GRAIN, TER_HILL_1, TER_HILL_2, TER_HILL_3, TER_HILL_4}) {
            const LosDraw draw = Los_Hexside_Sprites(code, side);
            sheet.place(Or_Shape(strip), draw.orShape);
            sheet.place(And_Picture(strip, Ground_Colour(code)), draw.andPicture);
        }
        // Edge cover: woods or brush along the whole side, white like woods and brush hexes.
        const PixelTest cover = Hexside_Strip(side, false);
        for (int code : {106, 109, 110, 111, 112}) {
            const LosDraw draw = Los_Hexside_Sprites(code, side);
            sheet.place(Or_Shape(cover), draw.orShape);
            sheet.place(And_Picture(cover, Qt::white), draw.andPicture);
        }
    }
}

void Draw_Los_Roads(Sheet& sheet) {
    const QColor dirt = From_Colorref(LOS_ROAD_COLOURS[0]);
    const QColor paved = From_Colorref(LOS_ROAD_COLOURS[1]);
    auto band = [](HexsideSet sides) {
        return [sides](int x, int y) { return Road_Band_Contains(sides, x, y, LOS_ROAD_HALF_WIDTH); };
    };
    for (int pattern = 0; pattern < ROAD_PATTERN_COUNT; ++pattern) {
        const HexsideSet sides = Road_Pattern_Sides(pattern);
        const LosDraw dirtDraw = Los_Road_Sprites(ROAD_DIRT + pattern);
        const LosDraw pavedDraw = Los_Road_Sprites(ROAD_PAVED + pattern);
        sheet.place(Or_Shape(band(sides)), dirtDraw.orShape);
        sheet.place(And_Picture(band(sides), dirt), dirtDraw.andPicture);
        sheet.place(And_Picture(band(sides), paved), pavedDraw.andPicture);
    }
    for (int bridge = BRIDGE; bridge <= BRIDGE_LAST; ++bridge) {
        const LosDraw draw = Los_Road_Sprites(bridge);
        sheet.place(Or_Shape(band(Road_Sides(bridge))), draw.orShape);
        sheet.place(And_Picture(band(Road_Sides(bridge)), paved), draw.andPicture);
    }
}

} // namespace

QImage Los_Silhouette(const QImage& picture) {
    // White wherever the visible picture is mostly opaque.
    return Flat_Picture(picture.width(), picture.height(),
                        [&picture](int x, int y) { return qAlpha(picture.pixel(x, y)) >= 128; },
                        Qt::white, Qt::black);
}

void Draw_Los_Sprites(Sheet& sheet) {
    Draw_Los_Terrain(sheet);
    Draw_Los_Hexsides(sheet);
    Draw_Los_Roads(sheet);
}

} // namespace gh::art
