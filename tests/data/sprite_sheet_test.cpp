// Lookups of the sprite sheet's indexed families: the shared pictures, the gaps in the runs,
// the ends of every run and the codes just outside them.

#include <gtest/gtest.h>

#include <string>

#include "data/los_sprites.h"
#include "data/sprite_sheet.h"

namespace gh {
namespace {

// One lookup to check: a label that is printed on failure, the rect the lookup returned, and the
// rect expected. Every lookup in a braced list runs while the vector is built, so all of them run
// before any comparison.
struct LookupCase {
    const char* what;
    SpriteRect actual;
    SpriteRect expected;
};

// Board pictures take their size from Hex_Sprite_At. The positions used below step 62 across and
// 70 down, which matches the 62-wide cell that Hex_Sprite_Contains accepts further down.
SpriteRect Hex(int x, int y) { return Hex_Sprite_At(x, y); }
// Infantry and support weapon counters are 46 square. For example, unit 59 at x 782 is column 17
// (17 * 46).
SpriteRect Small(int x, int y) { return SpriteRect{int16_t(x), int16_t(y), 46, 46}; }
// Gun, vehicle and animation pictures are 52 square. For example, gun 3015 at 2478 is one 52-wide
// column right of gun 3013 at 2426.
SpriteRect Large(int x, int y) { return SpriteRect{int16_t(x), int16_t(y), 52, 52}; }

// Compares whole rects. On a mismatch it prints the label and every field of the rect actually
// returned, so the wrong column or row can be read straight from the log.
void Expect_Cases(const std::vector<LookupCase>& cases) {
    for (const LookupCase& c : cases) {
        EXPECT_EQ(c.actual, c.expected) << c.what << ": got (" << c.actual.x << ", " << c.actual.y << ", "
                                        << c.actual.w << " x " << c.actual.h << ")";
    }
}

// Runs are one 52-wide column per code: gun 1000 at 1750 and gun 1026 at 3102 are 26 columns
// apart. In a melee's second stack, guns 4019 and 4022 move one column right (2686 to 2738), while
// 3014 keeps 3013's picture. Vehicles from 5058 on start a row 52 lower. Every code one past
// either end of a run gives NO_SPRITE.
TEST(SpriteSheetLookup, CounterEdgeCases) {
    Expect_Cases({
        {"gun 3013", Gun_Counter_Sprite(3013, false), Large(2426, 2328)},
        {"gun 3014 shows 3013's picture", Gun_Counter_Sprite(3014, false), Large(2426, 2328)},
        {"gun 3015 one column left of the rule", Gun_Counter_Sprite(3015, false), Large(2478, 2328)},
        {"gun 3019, last American", Gun_Counter_Sprite(3019, false), Large(2686, 2328)},
        {"gun 3020 has no counter", Gun_Counter_Sprite(3020, false), NO_SPRITE},
        {"gun 4018", Gun_Counter_Sprite(4018, false), Large(2686, 2432)},
        {"gun 4019 shows 4018's picture", Gun_Counter_Sprite(4019, false), Large(2686, 2432)},
        {"gun 4022", Gun_Counter_Sprite(4022, false), Large(2842, 2432)},
        {"gun 4019 in a melee's second stack", Gun_Counter_Sprite(4019, true), Large(2738, 2432)},
        {"gun 4022 in a melee's second stack", Gun_Counter_Sprite(4022, true), Large(2894, 2432)},
        {"gun 3014 in a melee's second stack is unchanged", Gun_Counter_Sprite(3014, true), Large(2426, 2328)},
        {"gun 1000", Gun_Counter_Sprite(1000, false), Large(1750, 2120)},
        {"gun 1026", Gun_Counter_Sprite(1026, false), Large(3102, 2120)},
        {"gun 1027 has no counter", Gun_Counter_Sprite(1027, false), NO_SPRITE},
        {"gun 2024", Gun_Counter_Sprite(2024, false), Large(2998, 2224)},
        {"gun 999 has no counter", Gun_Counter_Sprite(999, false), NO_SPRITE},
        {"unit 0", Unit_Counter_Sprite(0, false), Small(0, 2120)},
        {"broken unit 30", Unit_Counter_Sprite(30, true), Small(368, 2270)},
        {"unit 59", Unit_Counter_Sprite(59, false), Small(782, 2328)},
        {"crew 78", Unit_Counter_Sprite(78, false), Small(1380, 2120)},
        {"broken crew 81", Unit_Counter_Sprite(81, true), Small(1242, 2478)},
        {"unit 82 has no counter", Unit_Counter_Sprite(82, false), NO_SPRITE},
        {"support weapon 0", Support_Weapon_Counter_Sprite(0), Small(1012, 2120)},
        {"support weapon 14", Support_Weapon_Counter_Sprite(14), Small(1196, 2224)},
        {"support weapon 34, Molotov projector", Support_Weapon_Counter_Sprite(34), Small(1242, 2224)},
        {"support weapon 36, German radio", Support_Weapon_Counter_Sprite(36), Small(1472, 2166)},
        {"support weapon 39, British radio", Support_Weapon_Counter_Sprite(39), Small(1334, 2478)},
        {"support weapon 40 has no counter", Support_Weapon_Counter_Sprite(40), NO_SPRITE},
        {"vehicle 5000", Vehicle_Counter_Sprite(5000), Large(52, 2536)},
        {"vehicle 5002", Vehicle_Counter_Sprite(5002), Large(208, 2536)},
        {"vehicle 5032 after the gap at column 35", Vehicle_Counter_Sprite(5032), Large(1872, 2536)},
        {"vehicle 5057", Vehicle_Counter_Sprite(5057), Large(3536, 2536)},
        {"vehicle 5058 on the second row", Vehicle_Counter_Sprite(5058), Large(2652, 2588)},
        {"vehicle 5068", Vehicle_Counter_Sprite(5068), Large(3224, 2588)},
        {"vehicle 5069 has no counter", Vehicle_Counter_Sprite(5069), NO_SPRITE},
        {"vehicle 6000", Vehicle_Counter_Sprite(6000), Large(156, 2588)},
        {"vehicle 6034", Vehicle_Counter_Sprite(6034), Large(2288, 2588)},
        {"vehicle 7003", Vehicle_Counter_Sprite(7003), Large(260, 2640)},
        {"vehicle 7028", Vehicle_Counter_Sprite(7028), Large(1664, 2640)},
        {"vehicle 8000", Vehicle_Counter_Sprite(8000), Large(1716, 2640)},
        {"vehicle 8028", Vehicle_Counter_Sprite(8028), Large(3172, 2640)},
        {"vehicle 8029 has no counter", Vehicle_Counter_Sprite(8029), NO_SPRITE},
    });
}

// A frame's x is the kind's first x plus 52 per frame. Small arms: 1750 + 14 * 52 = 2478. Small
// gun: 2530 + 17 * 52 = 3414. Medium frame 18 lands on 2686, so medium also starts at 1750, on row
// 2380. A frame past the last, a negative frame or an unknown kind all give NO_SPRITE.
TEST(SpriteSheetLookup, AnimationFrames) {
    Expect_Cases({
        {"small arms frame 0", Effect_Frame_Sprite(FIRE_ANIM_SMALL_ARMS, 0), Large(1750, 2172)},
        {"small arms frame 14", Effect_Frame_Sprite(FIRE_ANIM_SMALL_ARMS, 14), Large(2478, 2172)},
        {"small arms frame 15 is beyond the pictures", Effect_Frame_Sprite(FIRE_ANIM_SMALL_ARMS, 15), NO_SPRITE},
        {"anti-tank frame 14", Effect_Frame_Sprite(FIRE_ANIM_ANTI_TANK, 14), Large(2478, 2276)},
        {"small gun frame 0", Effect_Frame_Sprite(FIRE_ANIM_SMALL_GUN, 0), Large(2530, 2276)},
        {"small gun frame 17", Effect_Frame_Sprite(FIRE_ANIM_SMALL_GUN, 17), Large(3414, 2276)},
        {"small gun frame 18 is beyond the pictures", Effect_Frame_Sprite(FIRE_ANIM_SMALL_GUN, 18), NO_SPRITE},
        {"medium frame 18", Effect_Frame_Sprite(FIRE_ANIM_MEDIUM, 18), Large(2686, 2380)},
        {"large gun frame 18", Effect_Frame_Sprite(FIRE_ANIM_LARGE_GUN, 18), Large(2686, 2484)},
        {"frame -1", Effect_Frame_Sprite(FIRE_ANIM_MEDIUM, -1), NO_SPRITE},
        {"unknown kind", Effect_Frame_Sprite(7775, 0), NO_SPRITE},
    });
}

TEST(SpriteSheetLookup, BoardPictures) {
    Expect_Cases({
        {"clear", Terrain_Sprite(100), Hex(2542, 0)},
        {"hill level 4", Terrain_Sprite(105), Hex(2852, 0)},
        {"brush", Terrain_Sprite(106), Hex(372, 0)},
        {"woods", Terrain_Sprite(107), Hex(434, 0)},
        {"code 108", Terrain_Sprite(108), Hex(496, 0)},
        {"woods on a level-1 hill: the hill", Terrain_Sprite(109), Hex(2666, 0)},
        {"brush on a level-4 hill: the hill", Terrain_Sprite(116), Hex(2852, 0)},
        {"water", Terrain_Sprite(117), Hex(806, 0)},
        {"terrain 118", Terrain_Sprite(118), NO_SPRITE},
        {"woods overlay on a hill", Terrain_Overlay_Sprite(112), Hex(558, 0)},
        {"brush overlay on a hill", Terrain_Overlay_Sprite(113), Hex(496, 0)},
        {"no overlay on plain woods", Terrain_Overlay_Sprite(107), NO_SPRITE},
        {"edge 100, side 0", Hexside_Sprite(100, 0), Hex(2728, 700)},
        {"edge 117 shares 100's picture", Hexside_Sprite(117, 3), Hex(2542, 700)},
        {"edge 101, side 0", Hexside_Sprite(101, 0), Hex(3100, 350)},
        {"edge 105, side 5", Hexside_Sprite(105, 5), Hex(3038, 630)},
        {"cover 107, side 1", Hexside_Sprite(107, 1), Hex(2790, 350)},
        {"cover 116 shares 112's picture", Hexside_Sprite(116, 2), Hex(2852, 630)},
        {"edge 118", Hexside_Sprite(118, 0), NO_SPRITE},
        {"side 6", Hexside_Sprite(100, 6), NO_SPRITE},
        {"dirt road 500", Road_Sprite(500), Hex(0, 2814)},
        {"dirt road 551", Road_Sprite(551), Hex(3162, 2814)},
        {"road 552 draws nothing", Road_Sprite(552), NO_SPRITE},
        {"road 599 draws nothing", Road_Sprite(599), NO_SPRITE},
        {"paved road 600", Road_Sprite(600), Hex(0, 2744)},
        {"paved road 651", Road_Sprite(651), Hex(3162, 2744)},
        {"bridge 652", Road_Sprite(652), Hex(2170, 70)},
        {"bridge 653", Road_Sprite(653), Hex(2294, 70)},
        {"bridge 654", Road_Sprite(654), Hex(2418, 70)},
        {"road 655", Road_Sprite(655), NO_SPRITE},
    });
}

// Codes 1200..1247 fill row 1000 at column code minus 1200, so 1247 sits at 47 * 62 = 2914. 1248
// restarts at column 0 on row 1140, giving 1304 at 56 * 62 = 3472. 4427 is skipped: 4426 takes
// column 30 (1860) and 4428 column 31 (1922). Codes just past each run give NO_SPRITE.
TEST(SpriteSheetLookup, BuildingsAndRubble) {
    Expect_Cases({
        {"wood rubble", Building_Sprite(1100), Hex(124, 70)},
        {"stone rubble", Building_Sprite(1101), Hex(248, 70)},
        {"orchard has no building", Building_Sprite(108), NO_SPRITE},
        {"1199", Building_Sprite(1199), NO_SPRITE},
        {"1200", Building_Sprite(1200), Hex(0, 1000)},
        {"1247", Building_Sprite(1247), Hex(2914, 1000)},
        {"1248", Building_Sprite(1248), Hex(0, 1140)},
        {"1304", Building_Sprite(1304), Hex(3472, 1140)},
        {"1306", Building_Sprite(1306), Hex(3038, 1000)},
        {"1307", Building_Sprite(1307), Hex(3534, 1140)},
        {"1315", Building_Sprite(1315), Hex(3534, 1000)},
        {"1316", Building_Sprite(1316), Hex(1364, 860)},
        {"lumberyard 1327", Building_Sprite(1327), Hex(1116, 70)},
        {"1347", Building_Sprite(1347), Hex(3100, 860)},
        {"1348", Building_Sprite(1348), NO_SPRITE},
        {"4426", Building_Sprite(4426), Hex(1860, 1560)},
        {"stone building 4427 has no picture", Building_Sprite(4427), NO_SPRITE},
        {"4428 takes the column after 4426", Building_Sprite(4428), Hex(1922, 1560)},
        {"4444", Building_Sprite(4444), Hex(2914, 1560)},
        {"4596", Building_Sprite(4596), Hex(3410, 1980)},
        {"4597", Building_Sprite(4597), NO_SPRITE},
    });
}

// For clear, the white hex shape comes first and the terrain picture second; codes with a picture
// of their own leave the second half empty. A hill at level 3 is Hex(248, 0), four columns from
// clear at 0. A building's shape lies 70 below its picture (4428: picture row 1560, shape row
// 1630), and wood rubble's shape is the next column over (186 against 124).
TEST(LosSprites, PositionsOfTheLineOfSightPictures) {
    const LosDraw none{NO_SPRITE, NO_SPRITE};
    // A separate case type is needed because LosDraw holds two rects and Expect_Cases only takes
    // single SpriteRects.
    struct Case {
        const char* what;
        LosDraw actual;
        LosDraw expected;
    };
    const Case cases[] = {
        {"grain ORs its own picture", Los_Terrain_Sprites(101), {Hex(1860, 70), NO_SPRITE}},
        {"brush is the white hex shape", Los_Terrain_Sprites(106), {Hex(868, 0), NO_SPRITE}},
        {"woods on a hill is the white hex shape", Los_Terrain_Sprites(111), {Hex(868, 0), NO_SPRITE}},
        {"clear", Los_Terrain_Sprites(100), {Hex(868, 0), Hex(0, 0)}},
        {"hill level 3", Los_Terrain_Sprites(104), {Hex(868, 0), Hex(248, 0)}},
        {"water", Los_Terrain_Sprites(117), {Hex(868, 0), Hex(620, 0)}},
        {"terrain 118", Los_Terrain_Sprites(118), none},
        {"edge 100, side 0", Los_Hexside_Sprites(100, 0), {Hex(186, 840), Hex(186, 700)}},
        {"edge 103, side 4", Los_Hexside_Sprites(103, 4), {Hex(62, 840), Hex(434, 490)}},
        {"edge 117 draws nothing", Los_Hexside_Sprites(117, 0), none},
        {"cover 106, side 1", Los_Hexside_Sprites(106, 1), {Hex(248, 770), Hex(248, 350)}},
        {"cover 115, side 3", Los_Hexside_Sprites(115, 3), {Hex(0, 770), Hex(0, 560)}},
        {"dirt road 551", Los_Road_Sprites(551), {Hex(3162, 280), Hex(3162, 210)}},
        {"paved road 600", Los_Road_Sprites(600), {Hex(0, 280), Hex(0, 140)}},
        {"bridge 653", Los_Road_Sprites(653), {Hex(2356, 70), Hex(2604, 70)}},
        {"road 552", Los_Road_Sprites(552), none},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.actual, c.expected) << c.what;
    }
    Expect_Cases({
        {"wood rubble shape", Los_Building_Sprite(1100), Hex(186, 70)},
        {"lumberyard 1326 shape", Los_Building_Sprite(1326), Hex(1054, 70)},
        {"1305 shape", Los_Building_Sprite(1305), Hex(2976, 1070)},
        {"1329 shape", Los_Building_Sprite(1329), Hex(1984, 930)},
        {"4427 has no shape", Los_Building_Sprite(4427), NO_SPRITE},
        {"4428 shape", Los_Building_Sprite(4428), Hex(1922, 1630)},
        {"orchard has no shape", Los_Building_Sprite(108), NO_SPRITE},
    });
}

TEST(HexSpriteShape, HexagonsOfNeighbouringCellsTile) {
    // Inside at the centre, outside at the cell's corners, the corner points of the hexagon
    // just inside.
    EXPECT_TRUE(Hex_Sprite_Contains(31, 35));
    // The corners of the 62 by 70 cell lie outside the hexagon.
    EXPECT_FALSE(Hex_Sprite_Contains(0, 0));
    EXPECT_FALSE(Hex_Sprite_Contains(61, 69));
    EXPECT_TRUE(Hex_Sprite_Contains(30, 0));
    EXPECT_TRUE(Hex_Sprite_Contains(0, 35));
    EXPECT_TRUE(Hex_Sprite_Contains(61, 35));
    // x 62 is the first column past the cell, so it must be outside.
    EXPECT_FALSE(Hex_Sprite_Contains(62, 35));
    // Laid out as the map is (rows 53 apart, odd rows shifted 31), no pixel belongs to two
    // hexagons, and the pixels that belong to none are only the few whose centre lies exactly
    // on a shared side.
    int uncovered = 0;
    // The window starts at 62, 70, so any cell that can own one of its pixels has an origin at 1
    // or more in both directions. That means every possible owner is among the grid cells the
    // loops build. The grid reaches origins up to 341 across and 212 down, which covers the
    // window's far edges.
    for (int py = 70; py < 3 * 53; ++py) {
        for (int px = 62; px < 4 * 62; ++px) {
            int owners = 0;
            for (int y = 0; y < 5; ++y) {
                for (int x = 0; x < 6; ++x) {
                    // Odd rows shift half a cell: x 2, y 1 gives an origin of 155, 53.
                    const int cx = 62 * x + 31 * (y % 2);
                    const int cy = 53 * y;
                    // The >= guards keep both offsets non-negative, so Hex_Sprite_Contains is only
                    // asked about points at or after the cell's origin.
                    owners += (px >= cx && py >= cy && Hex_Sprite_Contains(px - cx, py - cy)) ? 1 : 0;
                }
            }
            EXPECT_LE(owners, 1) << "pixel " << px << ", " << py;
            uncovered += owners == 0 ? 1 : 0;
        }
    }
    // Pixels that lie exactly on shared sides have no owner; this bound keeps those gaps to a few.
    EXPECT_LT(uncovered, 40);
}

} // namespace
} // namespace gh
