#include "data/sprite_sheet.h"

#include "state/hex_codes.h"

namespace gh {

namespace {

// The visible hexside pictures lie in a block of their own; the document's hexside table gives
// each picture's offset in it (the line-of-sight pictures sit at the offsets themselves).
constexpr int HEXSIDE_BLOCK_X = 2542;

// Groups of the document's hexside table by edge code.
struct HexsideGroup {
    int16_t code;
    int16_t group;
};

constexpr HexsideGroup HEXSIDE_GROUPS_BY_CODE[] = {
    {106, 0},
    {107, 0},
    {109, 1},
    {113, 1},
    {110, 2},
    {114, 2},
    {111, 3},
    {115, 3},
    {112, 4},
    {116, 4},
    {100, 5},
    {117, 5},
    {101, 6},
    {102, 7},
    {103, 8},
    {104, 9},
    {105, 10},
};

// Rubble, lumberyards and buildings: each run steps 62 pixels to the right per code.

constexpr FeatureRun FEATURE_RUNS[] = {
    {1100, 1100, 124, 70},
    {1101, 1101, 248, 70},
    {1200, 1247, 0, 1000},
    {1248, 1304, 0, 1140},
    {1305, 1306, 2976, 1000},
    {1307, 1307, 3534, 1140},
    {1308, 1315, 3100, 1000},
    {1316, 1325, 1364, 860},
    {1326, 1326, 992, 70},
    {1327, 1327, 1116, 70},
    {1328, 1328, 1240, 70},
    {1329, 1347, 1984, 860},
    {4300, 4347, 0, 1280},
    {4348, 4395, 0, 1420},
    {4396, 4426, 0, 1560},
    {4428, 4444, 1922, 1560},
    {4445, 4492, 0, 1700},
    {4493, 4540, 0, 1840},
    {4541, 4596, 0, 1980},
};

// Support-weapon counters, by type.
struct SheetPoint {
    int16_t x;
    int16_t y;
};

constexpr SheetPoint SUPPORT_WEAPON_COUNTERS[] = {
    {1012, 2120},
    {1058, 2120},
    {1104, 2120},
    {1150, 2120},
    {1196, 2120},
    {1242, 2120},
    {1288, 2120},
    {1334, 2120},
    {920, 2224},
    {966, 2224},
    {1012, 2224},
    {1058, 2224},
    {1104, 2224},
    {1150, 2224},
    {1196, 2224},
    {828, 2328},
    {874, 2328},
    {920, 2328},
    {966, 2328},
    {1012, 2328},
    {1058, 2328},
    {1104, 2328},
    {1150, 2328},
    {1196, 2328},
    {1242, 2328},
    {828, 2432},
    {874, 2432},
    {920, 2432},
    {966, 2432},
    {1012, 2432},
    {1058, 2432},
    {1104, 2432},
    {1150, 2432},
    {1196, 2432},
    {1242, 2224},
    {1656, 2120},
    {1472, 2166},
    {1380, 2270},
    {1380, 2374},
    {1334, 2478},
};

// Gun counters: X = 1750 + 52 x (index - shift), index = type mod 1000. The shifted runs are
// the codes after a shared picture (3014 shows 3013's, 4019 shows 4018's).
constexpr int GUN_BLOCK_X = 1750;

struct GunRun {
    int16_t first;
    int16_t last;
    int16_t y;
    int16_t shift;
};

constexpr GunRun GUN_RUNS[] = {
    {1000, 1026, 2120, 0},
    {2000, 2024, 2224, 0},
    {3000, 3013, 2328, 0},
    {3014, 3019, 2328, 1},
    {4000, 4018, 2432, 0},
    {4019, 4022, 2432, 1},
};

// In the second stack of a melee the British guns after the shared picture take plain columns.
constexpr GunRun SECOND_STACK_GUN_RUN = {4019, 4022, 2432, 0};

// Vehicle counters: cells of a grid, column c at X = 52 c, row r at Y = 2536 + 52 r. The codes
// of a run take the columns first..last of its row in order.
constexpr int VEHICLE_BLOCK_Y = 2536;

struct VehicleRun {
    int16_t firstCode;
    int8_t row;
    int8_t firstColumn;
    int8_t lastColumn;
};

constexpr VehicleRun VEHICLE_RUNS[] = {
    {5000, 0, 1, 2},
    {5002, 0, 4, 14},
    {5013, 0, 16, 34},
    {5032, 0, 36, 36},
    {5033, 0, 38, 38},
    {5034, 0, 41, 43},
    {5037, 0, 45, 61},
    {5054, 0, 64, 64},
    {5055, 0, 66, 68},
    {5058, 1, 51, 57},
    {5065, 1, 59, 62},
    {6000, 1, 3, 7},
    {6005, 1, 9, 11},
    {6008, 1, 14, 15},
    {6010, 1, 17, 21},
    {6015, 1, 23, 27},
    {6020, 1, 29, 42},
    {6034, 1, 44, 44},
    {7000, 2, 1, 3},
    {7003, 2, 5, 21},
    {7020, 2, 23, 28},
    {7026, 2, 30, 32},
    {8000, 2, 33, 61},
};

// Hit-animation kinds in the order of the document's effect sequences.
constexpr int EFFECT_KINDS[EFFECT_SEQUENCES] = {
    FIRE_ANIM_SMALL_ARMS,
    FIRE_ANIM_ANTI_TANK,
    FIRE_ANIM_SMALL_GUN,
    FIRE_ANIM_MEDIUM,
    FIRE_ANIM_LARGE_GUN,
};

constexpr int Effect_Sequence(int kind) {
    for (int s = 0; s < EFFECT_SEQUENCES; ++s) {
        if (EFFECT_KINDS[s] == kind) {
            return s;
        }
    }
    return -1;
}

constexpr SpriteRect Counter_At(int x, int y, int size) {
    return SpriteRect{int16_t(x), int16_t(y), int16_t(size), int16_t(size)};
}

} // namespace

bool Hex_Sprite_Contains(int px, int py) {
    // Doubled coordinates of the pixel's centre; the hexagon's corners, doubled, are (62, 0),
    // (124, 34), (124, 106), (62, 140), (0, 106), (0, 34).
    const int X = 2 * px + 1;
    const int Y = 2 * py + 1;
    if (X <= 0 || X >= 124) {
        return false;
    }
    return 62 * Y + 34 * X > 2108        // below the upper-left side
        && 62 * Y - 34 * X > -2108       // below the upper-right side
        && 62 * Y - 34 * X < 6572        // above the lower-left side
        && 62 * Y + 34 * X < 10788;      // above the lower-right side
}

SpriteRect Terrain_Sprite(int terrain) {
    if (terrain >= TER_CLEAR && terrain <= TER_HILL_4) {
        return Hex_Sprite_At(2542 + 62 * (terrain - TER_CLEAR), 0);
    }
    if (terrain >= TER_BRUSH && terrain <= TER_ORCHARD) {
        const SpriteOrigin o = kSpriteTables.terrain[terrain - TER_CLEAR];
        return Hex_Sprite_At(o.x, o.y);
    }
    if (terrain >= TER_WOODS_1 && terrain <= TER_WOODS_4) {
        return Terrain_Sprite(TER_HILL_1 + (terrain - TER_WOODS_1));
    }
    if (terrain >= TER_BRUSH_1 && terrain <= TER_BRUSH_4) {
        return Terrain_Sprite(TER_HILL_1 + (terrain - TER_BRUSH_1));
    }
    if (terrain == TER_WATER) {
        return Hex_Sprite_At(806, 0);
    }
    return NO_SPRITE;
}

SpriteRect Terrain_Overlay_Sprite(int terrain) {
    if (terrain >= TER_WOODS_1 && terrain <= TER_WOODS_4) {
        return Hex_Sprite_At(558, 0);
    }
    if (terrain >= TER_BRUSH_1 && terrain <= TER_BRUSH_4) {
        return Hex_Sprite_At(496, 0);
    }
    return NO_SPRITE;
}

int Hexside_Group(int edgeCode) {
    for (const HexsideGroup& g : HEXSIDE_GROUPS_BY_CODE) {
        if (g.code == edgeCode) return g.group;
    }
    return -1;
}

SpriteRect Hexside_Sprite(int edgeCode, int side) {
    int group = Hexside_Group(edgeCode);
    if (side < 0 || side > 5 || group < 0) {
        return NO_SPRITE;
    }
    const SpriteOrigin o = kSpriteTables.hexsides[group][side].first;
    return Hex_Sprite_At(HEXSIDE_BLOCK_X + o.x, o.y);
}

SpriteRect Road_Sprite(int road) {
    if (road >= ROAD_DIRT && road <= ROAD_DIRT_LAST) {
        return Hex_Sprite_At(62 * (road - ROAD_DIRT), 2814);
    }
    if (road >= ROAD_PAVED && road <= ROAD_PAVED_LAST) {
        return Hex_Sprite_At(62 * (road - ROAD_PAVED), 2744);
    }
    switch (road) {
    case 652: return Hex_Sprite_At(2170, 70);
    case 653: return Hex_Sprite_At(2294, 70);
    case 654: return Hex_Sprite_At(2418, 70);
    default: return NO_SPRITE;
    }
}

SpriteRect Building_Sprite(int feature) { return Feature_Run_Sprite(FEATURE_RUNS, feature); }

SpriteRect Unit_Counter_Sprite(int unitType, bool broken) {
    if (unitType < 0 || unitType >= COUNTER_TYPES) {
        return NO_SPRITE;
    }
    const SpriteOrigin o = kSpriteTables.counters[unitType];
    return Counter_At(o.x, o.y + (broken ? BROKEN_SIDE_OFFSET : 0), COUNTER_SPRITE_SIZE);
}

SpriteRect Support_Weapon_Counter_Sprite(int type) {
    constexpr int count = int(sizeof(SUPPORT_WEAPON_COUNTERS) / sizeof(SUPPORT_WEAPON_COUNTERS[0]));
    if (type < 0 || type >= count) {
        return NO_SPRITE;
    }
    const SheetPoint p = SUPPORT_WEAPON_COUNTERS[type];
    return Counter_At(p.x, p.y, COUNTER_SPRITE_SIZE);
}

SpriteRect Gun_Counter_Sprite(int type, bool secondStack) {
    auto cut = [type](const GunRun& run) {
        const int index = type % 1000;
        return Counter_At(GUN_BLOCK_X + LARGE_COUNTER_SPRITE_SIZE * (index - run.shift), run.y,
                          LARGE_COUNTER_SPRITE_SIZE);
    };
    if (secondStack && type >= SECOND_STACK_GUN_RUN.first && type <= SECOND_STACK_GUN_RUN.last) {
        return cut(SECOND_STACK_GUN_RUN);
    }
    for (const GunRun& run : GUN_RUNS) {
        if (type >= run.first && type <= run.last) {
            return cut(run);
        }
    }
    return NO_SPRITE;
}

SpriteRect Vehicle_Counter_Sprite(int typeCode) {
    for (const VehicleRun& run : VEHICLE_RUNS) {
        const int lastCode = run.firstCode + (run.lastColumn - run.firstColumn);
        if (typeCode >= run.firstCode && typeCode <= lastCode) {
            const int column = run.firstColumn + (typeCode - run.firstCode);
            return Counter_At(LARGE_COUNTER_SPRITE_SIZE * column,
                              VEHICLE_BLOCK_Y + LARGE_COUNTER_SPRITE_SIZE * run.row,
                              LARGE_COUNTER_SPRITE_SIZE);
        }
    }
    return NO_SPRITE;
}

SpriteRect Effect_Frame_Sprite(int kind, int frame) {
    const int sequence = Effect_Sequence(kind);
    if (sequence < 0 || frame < 0 || frame >= kEffectFrameCounts[sequence]) {
        return NO_SPRITE;
    }
    const SpriteOrigin o = kSpriteTables.effectFrames[sequence][frame];
    return Counter_At(o.x, o.y, EFFECT_FRAME_SIZE);
}

int Effect_Frame_Count(int kind) {
    const int sequence = Effect_Sequence(kind);
    return sequence < 0 ? 0 : kEffectFrameCounts[sequence];
}

} // namespace gh
