// Roads drawn by the sheet's line-of-sight pictures are what the hexside crossing walk finds.
//
// A small line-of-sight picture is painted from the generated sheet the way the game paints it
// (OR of a white shape, AND of a coloured picture, hex by hex in row order), then the line from
// one hex centre to its neighbour's is walked with the crossing rules: pixels in the two hexes'
// inner boxes and road pixels are skipped, water ends the walk, and more than three other pixels
// of a hex mark it as left (first hex) or entered (second hex) off the road.

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <map>
#include <vector>

#include "data/los_sprites.h"
#include "data/road_patterns.h"
#include "data/sheet_png.h"
#include "data/sheet_sprites.h"
#include "state/hex_codes.h"

namespace gh {
namespace {

using test::Rgba;

constexpr int COLUMNS = 6;
constexpr int ROWS = 6;
constexpr int ROAD_ALONG = 100;      // the step follows the road across the hexside
constexpr int ROAD_LEFT_ONLY = 101;  // the road leaves the first hex but does not enter the second
constexpr int OFF_ROAD = 9000;

struct CrossingHex {
    int x;
    int y;
    bool operator<(const CrossingHex& o) const { return y != o.y ? y < o.y : x < o.x; }
    bool operator==(const CrossingHex&) const = default;
};

CrossingHex Neighbour(CrossingHex h, int d) {
    const int e = h.x + (h.y & 1);
    switch (d) {
    case 0: return {h.x + 1, h.y};
    case 1: return {e, h.y - 1};
    case 2: return {e - 1, h.y - 1};
    case 3: return {h.x - 1, h.y};
    case 4: return {e - 1, h.y + 1};
    default: return {e, h.y + 1};
    }
}

struct Origin {
    int x;
    int y;
};

Origin Cell(CrossingHex h) { return {62 * h.x + 31 * (h.y % 2), 53 * h.y}; }

class LosPicture {
public:
    LosPicture() : pixels_(size_t(W) * H, {0, 0, 0, 255}) {}

    // Paints one hex: its ground, then its road or bridge.
    void paint(const test::SheetPng& sheet, CrossingHex h, int terrain, int road) {
        const LosDraw ground = Los_Terrain_Sprites(terrain);
        apply(sheet, h, ground.orShape, true);
        apply(sheet, h, ground.andPicture, false);
        const LosDraw r = Los_Road_Sprites(road);
        apply(sheet, h, r.orShape, true);
        apply(sheet, h, r.andPicture, false);
    }

    Rgba at(int x, int y) const { return pixels_[size_t(y) * W + x]; }

    static constexpr int W = 62 * COLUMNS + 31;
    static constexpr int H = 53 * (ROWS - 1) + 70;

private:
    void apply(const test::SheetPng& sheet, CrossingHex h, SpriteRect r, bool orDraw) {
        if (!r.exists()) {
            return;
        }
        const Origin o = Cell(h);
        for (int y = 0; y < r.h; ++y) {
            for (int x = 0; x < r.w; ++x) {
                if (o.x + x >= W || o.y + y >= H) {
                    continue;
                }
                Rgba& d = pixels_[size_t(o.y + y) * W + o.x + x];
                const Rgba s = sheet.at(r, x, y);
                d = orDraw ? Rgba{uint8_t(d.r | s.r), uint8_t(d.g | s.g), uint8_t(d.b | s.b), 255}
                           : Rgba{uint8_t(d.r & s.r), uint8_t(d.g & s.g), uint8_t(d.b & s.b), 255};
            }
        }
    }

    std::vector<Rgba> pixels_;
};

// The hex whose hexagon holds the pixel, or (-1, -1) on a boundary.
CrossingHex Owner(int px, int py) {
    for (int y = 0; y < ROWS; ++y) {
        for (int x = 0; x < COLUMNS; ++x) {
            const Origin o = Cell({x, y});
            if (px >= o.x && py >= o.y && Hex_Sprite_Contains(px - o.x, py - o.y)) {
                return {x, y};
            }
        }
    }
    return {-1, -1};
}

bool In_Inner_Box(CrossingHex h, int px, int py) {
    const Origin o = Cell(h);
    return px >= o.x + 8 && px <= o.x + 54 && py >= o.y + 15 && py <= o.y + 55;
}

int Crossing(const LosPicture& image, CrossingHex from, CrossingHex to) {
    const Rgba dirt = test::Opaque(LOS_ROAD_COLOURS[0]);
    const Rgba paved = test::Opaque(LOS_ROAD_COLOURS[1]);
    const Rgba water = test::Opaque(LOS_WATER);
    const int sx = Cell(from).x + 31, sy = Cell(from).y + 35;
    const int ex = Cell(to).x + 31, ey = Cell(to).y + 35;
    const int dx = std::abs(ex - sx), dy = std::abs(ey - sy);
    const bool xMajor = dx >= dy;
    const int m = xMajor ? dx : dy;
    const int minor = xMajor ? dy : dx;
    const int stepX = ex > sx ? 1 : -1, stepY = ey > sy ? 1 : -1;
    int px = sx, py = sy, acc = m / 2, c1 = 0, c2 = 0;
    bool f1 = false, f2 = false;
    for (int i = 0; i <= m; ++i) {
        if (!In_Inner_Box(from, px, py) && !In_Inner_Box(to, px, py)) {
            const Rgba c = image.at(px, py);
            if (c == water) {
                return OFF_ROAD;
            }
            if (!(c == dirt) && !(c == paved)) {
                const CrossingHex h = Owner(px, py);
                if (h == from && ++c1 > 3) f1 = true;
                if (h == to && ++c2 > 3) f2 = true;
            }
        }
        (xMajor ? px : py) += xMajor ? stepX : stepY;
        acc += minor;
        if (acc >= m) {
            acc -= m;
            (xMajor ? py : px) += xMajor ? stepY : stepX;
        }
    }
    return f2 ? OFF_ROAD : f1 ? ROAD_LEFT_ONLY : ROAD_ALONG;
}

struct Board {
    std::map<CrossingHex, std::pair<int, int>> hexes;   // terrain and road of the hexes that are not clear

    LosPicture paint(const test::SheetPng& sheet) const {
        LosPicture image;
        for (int y = 0; y < ROWS; ++y) {
            for (int x = 0; x < COLUMNS; ++x) {
                const auto it = hexes.find({x, y});
                const auto [terrain, road] = it == hexes.end() ? std::pair{int(TER_CLEAR), 9000} : it->second;
                image.paint(sheet, {x, y}, terrain, road);
            }
        }
        return image;
    }
};

int Road_Code(int base, HexsideSet sides) { return base + Road_Pattern_For_Sides(sides); }

class RoadCrossing : public ::testing::Test {
protected:
    void SetUp() override {
        sheet_ = test::Built_Sheet();
        ASSERT_NE(sheet_, nullptr) << test::Built_Sheet_Path() << " cannot be read";
    }
    const test::SheetPng* sheet_ = nullptr;
};

TEST_F(RoadCrossing, AStepAlongARoadFollowsIt) {
    for (int base : {int(ROAD_DIRT), int(ROAD_PAVED)}) {
        for (int row : {2, 3}) {
            for (int d = 0; d < 6; ++d) {
                const CrossingHex a{2, row};
                const CrossingHex b = Neighbour(a, d);
                const int back = (d + 3) % 6;
                Board board;
                // A straight road through the first hex, a bend in the second.
                board.hexes[a] = {TER_CLEAR, Road_Code(base, Hexside_Bit(d) | Hexside_Bit(back))};
                board.hexes[b] = {TER_CLEAR, Road_Code(base, Hexside_Bit(back) | Hexside_Bit((d + 1) % 6))};
                const LosPicture image = board.paint(*sheet_);
                EXPECT_EQ(Crossing(image, a, b), ROAD_ALONG) << "road " << base << " row " << row << " side " << d;
                EXPECT_EQ(Crossing(image, b, a), ROAD_ALONG) << "road " << base << " row " << row << " side " << d;
            }
        }
    }
}

TEST_F(RoadCrossing, AStepOffTheRoadIsFound) {
    for (int row : {2, 3}) {
        for (int d = 0; d < 6; ++d) {
            const CrossingHex a{2, row};
            const CrossingHex b = Neighbour(a, d);
            Board board;
            // The first hex's road leaves towards the second, whose road runs elsewhere.
            board.hexes[a] = {TER_CLEAR, Road_Code(ROAD_DIRT, Hexside_Bit(d))};
            board.hexes[b] = {TER_CLEAR, Road_Code(ROAD_DIRT, Hexside_Bit((d + 4) % 6))};
            const LosPicture image = board.paint(*sheet_);
            EXPECT_EQ(Crossing(image, a, b), OFF_ROAD) << "row " << row << " side " << d;
            EXPECT_EQ(Crossing(image, b, a), ROAD_LEFT_ONLY) << "row " << row << " side " << d;
        }
    }
}

TEST_F(RoadCrossing, BridgesAreEnteredOnlyAlongTheirRoad) {
    for (int bridge = BRIDGE; bridge <= BRIDGE_LAST; ++bridge) {
        const HexsideSet sides = Road_Sides(bridge);
        for (int d = 0; d < 6; ++d) {
            const CrossingHex water{2, 3};
            const CrossingHex bank = Neighbour(water, d);
            Board board;
            board.hexes[water] = {TER_WATER, bridge};
            board.hexes[bank] = {TER_CLEAR, Road_Code(ROAD_PAVED, Hexside_Bit((d + 3) % 6))};
            const LosPicture image = board.paint(*sheet_);
            const bool along = (sides & Hexside_Bit(d)) != 0;
            EXPECT_EQ(Crossing(image, bank, water), along ? ROAD_ALONG : OFF_ROAD) << "bridge " << bridge << " side " << d;
        }
    }
}

} // namespace
} // namespace gh
