// The generated sprite sheet keeps the contract the line-of-sight image and the painters rely
// on: the hex shape, the flat colours of the line-of-sight pictures, roads along exactly the
// hexsides of their pattern, a white shape for every building, and a picture in every
// rectangle that is cut. Reads Graphics/Terrain.png as the build leaves it beside the game.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "data/los_sprites.h"
#include "data/road_patterns.h"
#include "data/sheet_png.h"
#include "data/sheet_rectangles.h"
#include "data/sheet_sprites.h"
#include "data/sprite_sheet.h"
#include "state/hex_codes.h"

namespace gh {
namespace {

using test::BLACK;
using test::Opaque;
using test::Rgba;
using test::WHITE;

std::string Describe(Rgba c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ", " +
           std::to_string(c.a) + ")";
}

struct Point {
    int x;
    int y;
};

// The pixel a fraction t of the way from the centre pixel (31, 35), where every line of sight
// starts, to the middle of hexside `side` (half way to the neighbour's centre).
Point Towards_Side(int side, double t) {
    static const double middleX[6] = {62, 46.5, 15.5, 0, 15.5, 46.5};
    static const double middleY[6] = {35, 8.5, 8.5, 35, 61.5, 61.5};
    return {int(std::lround(31 + (middleX[side] - 31) * t)), int(std::lround(35 + (middleY[side] - 35) * t))};
}

class SpriteSheetContract : public ::testing::Test {
protected:
    void SetUp() override {
        sheet_ = test::Built_Sheet();
        ASSERT_NE(sheet_, nullptr) << test::Built_Sheet_Path()
                                   << " cannot be read (the build's sprite_sheet_png target draws it)";
    }

    static Rgba At(SpriteRect r, int x, int y) { return sheet_->at(r, x, y); }

    // Counts the pixels of a hex cell inside (or outside) the hexagon that are not `colour`.
    static int Count_Other(SpriteRect r, bool inside, Rgba colour) {
        int count = 0;
        for (int y = 0; y < r.h; ++y) {
            for (int x = 0; x < r.w; ++x) {
                if (Hex_Sprite_Contains(x, y) == inside && !(At(r, x, y) == colour)) {
                    ++count;
                }
            }
        }
        return count;
    }

    static inline const test::SheetPng* sheet_ = nullptr;
};

TEST_F(SpriteSheetContract, SheetIsLargeEnough) {
    EXPECT_GE(sheet_->width(), SPRITE_SHEET_WIDTH);
    EXPECT_GE(sheet_->height(), SPRITE_SHEET_HEIGHT);
}

TEST_F(SpriteSheetContract, HexShapeIsPureWhiteExactlyInsideTheHexagon) {
    const SpriteRect shape = HEX_SHAPE_SPRITE;
    for (int y = 0; y < shape.h; ++y) {
        for (int x = 0; x < shape.w; ++x) {
            const Rgba c = At(shape, x, y);
            const bool white = c.r == 255 && c.g == 255 && c.b == 255;
            EXPECT_EQ(white, Hex_Sprite_Contains(x, y)) << "pixel " << x << ", " << y << " is " << Describe(c);
            EXPECT_EQ(c.a, 255) << "pixel " << x << ", " << y;
        }
    }
}

TEST_F(SpriteSheetContract, GroundPicturesCarryTheirColourInsideAndWhiteOutside) {
    struct Case {
        int terrain;
        Rgba colour;
    };
    const Case cases[] = {
        {TER_HILL_1, Opaque(LOS_LEVEL_COLOURS[1])},
        {TER_HILL_2, Opaque(LOS_LEVEL_COLOURS[2])},
        {TER_HILL_3, Opaque(LOS_LEVEL_COLOURS[3])},
        {TER_HILL_4, Opaque(LOS_LEVEL_COLOURS[4])},
        {TER_WATER, Opaque(LOS_WATER)},
    };
    for (const Case& c : cases) {
        const SpriteRect picture = Los_Terrain_Sprites(c.terrain).andPicture;
        EXPECT_EQ(Count_Other(picture, true, c.colour), 0) << "terrain " << c.terrain;
        EXPECT_EQ(Count_Other(picture, false, WHITE), 0) << "terrain " << c.terrain;
    }
    // Clear ground is some other colour: none of those the tests look for.
    const SpriteRect clear = Los_Terrain_Sprites(TER_CLEAR).andPicture;
    const Rgba ground = At(clear, 31, 35);
    EXPECT_EQ(Count_Other(clear, true, ground), 0);
    std::vector<Rgba> special = {WHITE, Opaque(LOS_WATER), Opaque(LOS_ROAD_COLOURS[0]), Opaque(LOS_ROAD_COLOURS[1])};
    for (int level = 1; level <= 4; ++level) {
        special.push_back(Opaque(LOS_LEVEL_COLOURS[level]));
    }
    for (Rgba s : special) {
        EXPECT_NE(ground, s);
    }
    // Grain is ORed onto the background without a hex shape: black outside the hexagon.
    const SpriteRect grain = LOS_GRAIN_SPRITE;
    EXPECT_EQ(Count_Other(grain, false, BLACK), 0);
    const Rgba grainColour = At(grain, 31, 35);
    EXPECT_EQ(Count_Other(grain, true, grainColour), 0);
    for (Rgba s : special) {
        EXPECT_NE(grainColour, s);
    }
}

TEST_F(SpriteSheetContract, HexsideLevelStripsCarryTheLevelColourAlongTheirSide) {
    for (int level = 1; level <= 4; ++level) {
        for (int side = 0; side < 6; ++side) {
            const LosDraw draw = Los_Hexside_Sprites(TER_HILL_1 + level - 1, side);
            const Rgba colour = Opaque(LOS_LEVEL_COLOURS[level]);
            int coloured = 0;
            for (int y = 0; y < HEX_SPRITE_HEIGHT; ++y) {
                for (int x = 0; x < HEX_SPRITE_WIDTH; ++x) {
                    const Rgba picture = At(draw.andPicture, x, y);
                    const Rgba shape = At(draw.orShape, x, y);
                    // Coloured exactly where the shape is white, white elsewhere.
                    EXPECT_EQ(picture, shape == WHITE ? colour : WHITE) << "level " << level << " side " << side;
                    coloured += picture == colour ? 1 : 0;
                }
            }
            EXPECT_GT(coloured, 100) << "level " << level << " side " << side;
            // The middle of the side is in the strip, the far side of the hex is not.
            const Point mid = Towards_Side(side, 0.93);
            EXPECT_EQ(At(draw.andPicture, mid.x, mid.y), colour) << "level " << level << " side " << side;
            const Point far = Towards_Side((side + 3) % 6, 0.93);
            EXPECT_EQ(At(draw.andPicture, far.x, far.y), WHITE) << "level " << level << " side " << side;
        }
    }
}

TEST_F(SpriteSheetContract, CoverStripsAreWhiteAlongTheirSide) {
    for (int code : {106, 107, 109, 110, 111, 112, 113, 114, 115, 116}) {
        for (int side = 0; side < 6; ++side) {
            const LosDraw draw = Los_Hexside_Sprites(code, side);
            EXPECT_EQ(Count_Other(draw.andPicture, true, WHITE) + Count_Other(draw.andPicture, false, WHITE), 0)
                << "cover " << code << " side " << side;
            const Point mid = Towards_Side(side, 0.93);
            const Point far = Towards_Side((side + 3) % 6, 0.93);
            EXPECT_EQ(At(draw.orShape, mid.x, mid.y), WHITE) << "cover " << code << " side " << side;
            EXPECT_EQ(At(draw.orShape, far.x, far.y), BLACK) << "cover " << code << " side " << side;
        }
    }
}

// A road picture pair: the AND picture in the road colour exactly where the OR shape is white;
// the road along every listed hexside, from the centre to the side; nothing near the others.
void Expect_Road(int road, HexsideSet sides, Rgba colour, Rgba (*at)(SpriteRect, int, int)) {
    const LosDraw draw = Los_Road_Sprites(road);
    int painted = 0;
    for (int y = 0; y < HEX_SPRITE_HEIGHT; ++y) {
        for (int x = 0; x < HEX_SPRITE_WIDTH; ++x) {
            const Rgba shape = at(draw.orShape, x, y);
            const Rgba picture = at(draw.andPicture, x, y);
            ASSERT_TRUE(shape == WHITE || shape == BLACK) << "road " << road << " pixel " << x << ", " << y;
            ASSERT_EQ(picture, shape == WHITE ? colour : WHITE) << "road " << road << " pixel " << x << ", " << y;
            painted += shape == WHITE ? 1 : 0;
        }
    }
    EXPECT_GT(painted, 0) << "road " << road;
    for (int side = 0; side < 6; ++side) {
        const bool listed = (sides & Hexside_Bit(side)) != 0;
        for (double t : {0.35, 0.5, 0.65, 0.8, 0.93}) {
            if (!listed && t < 0.6) {
                continue;
            }
            const Point p = Towards_Side(side, t);
            EXPECT_EQ(at(draw.andPicture, p.x, p.y), listed ? colour : WHITE)
                << "road " << road << " side " << side << " at " << t;
        }
    }
}

TEST_F(SpriteSheetContract, RoadsRunAlongExactlyTheHexsidesOfTheirPattern) {
    for (int pattern = 0; pattern < ROAD_PATTERN_COUNT; ++pattern) {
        const HexsideSet sides = Road_Pattern_Sides(pattern);
        Expect_Road(ROAD_DIRT + pattern, sides, Opaque(LOS_ROAD_COLOURS[0]), &At);
        Expect_Road(ROAD_PAVED + pattern, sides, Opaque(LOS_ROAD_COLOURS[1]), &At);
    }
    for (int bridge = BRIDGE; bridge <= BRIDGE_LAST; ++bridge) {
        Expect_Road(bridge, Road_Sides(bridge), Opaque(LOS_ROAD_COLOURS[1]), &At);
    }
}

TEST_F(SpriteSheetContract, EveryBuildingHasAWhiteShapeOfItsOwn) {
    std::set<std::vector<bool>> shapes;
    int buildings = 0;
    for (int feature = FEAT_WOOD_RUBBLE; feature <= FEAT_STONE_BUILDING_LAST; ++feature) {
        const SpriteRect visible = Building_Sprite(feature);
        const SpriteRect shape = Los_Building_Sprite(feature);
        EXPECT_EQ(visible.exists(), shape.exists()) << "feature " << feature;
        if (!shape.exists()) {
            continue;
        }
        ++buildings;
        std::vector<bool> mask;
        int white = 0;
        int covered = 0;
        for (int y = 0; y < shape.h; ++y) {
            for (int x = 0; x < shape.w; ++x) {
                const Rgba c = At(shape, x, y);
                ASSERT_TRUE(c == WHITE || c == BLACK) << "feature " << feature << " pixel " << x << ", " << y;
                const bool in = c == WHITE;
                mask.push_back(in);
                if (in) {
                    ++white;
                    EXPECT_TRUE(Hex_Sprite_Contains(x, y)) << "feature " << feature << " pixel " << x << ", " << y;
                    covered += At(visible, x, y).a >= 128 ? 1 : 0;
                }
            }
        }
        EXPECT_GE(white, 150) << "feature " << feature;
        EXPECT_GE(covered * 10, white * 9) << "feature " << feature << ": the picture does not cover its shape";
        EXPECT_TRUE(shapes.insert(mask).second) << "feature " << feature << " repeats another building's shape";
    }
    // Rubble, 145 wood buildings with 3 lumberyards, and the stone buildings but 4427.
    EXPECT_EQ(buildings, 2 + 148 + 296);
}

TEST_F(SpriteSheetContract, EveryCutRectangleHoldsAPicture) {
    for (const test::NamedRect& r : test::Visible_Sheet_Rects()) {
        int drawn = 0;
        for (int y = 0; y < r.rect.h; ++y) {
            for (int x = 0; x < r.rect.w; ++x) {
                drawn += At(r.rect, x, y).a > 0 ? 1 : 0;
            }
        }
        EXPECT_GT(drawn, 0) << r.name << " is empty";
    }
    // Line-of-sight pictures are combined with OR and AND, so every pixel is opaque.
    for (const test::NamedRect& r : test::Los_Sheet_Rects()) {
        int seeThrough = 0;
        for (int y = 0; y < r.rect.h; ++y) {
            for (int x = 0; x < r.rect.w; ++x) {
                seeThrough += At(r.rect, x, y).a != 255 ? 1 : 0;
            }
        }
        EXPECT_EQ(seeThrough, 0) << r.name;
    }
}

TEST_F(SpriteSheetContract, CountersFlagsAndTilesAreOpaque) {
    // Support weapons, vehicles, second-stack guns, the window flags, the fortified badge, the hex
    // dot and the background tile are copied without blending: a transparent pixel shows black.
    for (const test::NamedRect& r : test::Visible_Sheet_Rects()) {
        const bool opaque = r.rect.w == COUNTER_SPRITE_SIZE && r.rect.h == COUNTER_SPRITE_SIZE && r.rect.y >= 2120;
        const bool large = r.rect.w == LARGE_COUNTER_SPRITE_SIZE && r.rect.y >= 2120 && r.name.rfind("frame", 0) != 0;
        const bool flag = r.name.rfind("objective flag", 0) == 0 || r.name.rfind("nationality flag", 0) == 0 ||
                          r.name.find("neutral") != std::string::npos || r.name == "background tile" ||
                          r.name == "fortified" || r.name == "hex dot";
        if (!(opaque || large || flag)) {
            continue;
        }
        int seeThrough = 0;
        for (int y = 0; y < r.rect.h; ++y) {
            for (int x = 0; x < r.rect.w; ++x) {
                seeThrough += At(r.rect, x, y).a != 255 ? 1 : 0;
            }
        }
        EXPECT_EQ(seeThrough, 0) << r.name;
    }
}

} // namespace
} // namespace gh
