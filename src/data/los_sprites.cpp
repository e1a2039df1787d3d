/*
 * Picks the sprite-sheet cells that paint each kind of map content into the line-of-sight image,
 * as an OR shape and an AND picture. Terrain and roads are chosen by code range here. Hexsides
 * read the shared hexside table with its two origins swapped. Buildings and rubble go through
 * Feature_Run_Sprite over the runs below.
 */
#include "data/los_sprites.h"

#include "state/hex_codes.h"

namespace gh {

namespace {

// White shapes of rubble, lumberyards and buildings; each run steps 62 pixels per code.

constexpr FeatureRun LOS_FEATURE_RUNS[] = {
    {1100, 1100, 186, 70},
    {1101, 1101, 310, 70},
    {1200, 1247, 0, 1070},
    {1248, 1304, 0, 1210},
    {1305, 1306, 2976, 1070},
    {1307, 1307, 3534, 1210},
    {1308, 1315, 3100, 1070},
    {1316, 1325, 1364, 930},
    {1326, 1326, 1054, 70},
    {1327, 1327, 1178, 70},
    {1328, 1328, 1302, 70},
    {1329, 1347, 1984, 930},
    {4300, 4347, 0, 1350},
    {4348, 4395, 0, 1490},
    {4396, 4426, 0, 1630},
    {4428, 4444, 1922, 1630},
    {4445, 4492, 0, 1770},
    {4493, 4540, 0, 1910},
    {4541, 4596, 0, 2050},
};

// Bridges: OR shape and AND picture of 652, 653, 654.
constexpr LosDraw LOS_BRIDGES[] = {
    {Hex_Sprite_At(2232, 70), Hex_Sprite_At(2542, 70)},
    {Hex_Sprite_At(2356, 70), Hex_Sprite_At(2604, 70)},
    {Hex_Sprite_At(2480, 70), Hex_Sprite_At(2666, 70)},
};

// Each road pattern has its own column on these three rows: the white shape on row 280, the dirt
// picture on row 210 and the paved picture on row 140.
constexpr int ROAD_SHAPE_Y = 280;
constexpr int DIRT_ROAD_Y = 210;
constexpr int PAVED_ROAD_Y = 140;

} // namespace

LosDraw Los_Terrain_Sprites(int terrain) {
    if (terrain == TER_GRAIN) {
        return {LOS_GRAIN_SPRITE, NO_SPRITE};
    }
    // Brush and woods need only the white shape, because white is already their line-of-sight
    // colour, so no AND picture follows.
    if (terrain == TER_BRUSH || terrain == TER_WOODS ||
        (terrain >= TER_WOODS_1 && terrain <= TER_BRUSH_4)) {
        return {HEX_SHAPE_SPRITE, NO_SPRITE};
    }
    if (terrain == TER_CLEAR || (terrain >= TER_HILL_1 && terrain <= TER_HILL_4)) {
        // Clear and the hill levels sit in consecutive cells 62 pixels apart from x 0; for
        // example, a code two above TER_CLEAR takes the cell at x 124.
        return {HEX_SHAPE_SPRITE, Hex_Sprite_At(62 * (terrain - TER_CLEAR), 0)};
    }
    if (terrain == TER_WATER) {
        return {HEX_SHAPE_SPRITE, Hex_Sprite_At(620, 0)};
    }
    return {NO_SPRITE, NO_SPRITE};
}

LosDraw Los_Hexside_Sprites(int edgeCode, int side) {
    // Edge terrain 117 shares a visible picture with 100 but draws nothing in the line-of-sight
    // image.
    int group = Hexside_Group(edgeCode);
    // A side outside 0..5, or a code with no hexside group, draws nothing; water draws nothing
    // even when it has a group.
    if (side < 0 || side > 5 || group < 0 || edgeCode == TER_WATER) {
        return {NO_SPRITE, NO_SPRITE};
    }
    // The table's first origin is the coloured picture, the second the white shape.
    const HexsideSprite& e = kSpriteTables.hexsides[group][side];
    return {Hex_Sprite_At(e.second.x, e.second.y), Hex_Sprite_At(e.first.x, e.first.y)};
}

LosDraw Los_Road_Sprites(int road) {
    if (road >= ROAD_DIRT && road <= ROAD_DIRT_LAST) {
        // For example, dirt pattern 3 uses x 186, with its shape at y 280 and its picture at y
        // 210.
        const int column = 62 * (road - ROAD_DIRT);
        return {Hex_Sprite_At(column, ROAD_SHAPE_Y), Hex_Sprite_At(column, DIRT_ROAD_Y)};
    }
    if (road >= ROAD_PAVED && road <= ROAD_PAVED_LAST) {
        const int column = 62 * (road - ROAD_PAVED);
        return {Hex_Sprite_At(column, ROAD_SHAPE_Y), Hex_Sprite_At(column, PAVED_ROAD_Y)};
    }
    if (road >= BRIDGE && road <= BRIDGE_LAST) {
        // Bridge codes index LOS_BRIDGES in order, so BRIDGE..BRIDGE_LAST must span exactly its
        // three rows.
        return LOS_BRIDGES[road - BRIDGE];
    }
    return {NO_SPRITE, NO_SPRITE};
}

// Code 4427 falls in the gap between the run ending at 4426 and the run starting at 4428.
SpriteRect Los_Building_Sprite(int feature) { return Feature_Run_Sprite(LOS_FEATURE_RUNS, feature); }

} // namespace gh
