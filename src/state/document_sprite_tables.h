#pragma once
// Sprite-sheet origins the game-state record keeps for the painters and the line-of-sight
// image: terrain base sprites, effect animation frames, hexside sprites and counter sprites.

#include <array>
#include <cstdint>

namespace gh {

struct SpriteOrigin {
    int16_t x;
    int16_t y;
    constexpr bool operator==(const SpriteOrigin&) const = default;
};

inline constexpr int TERRAIN_SPRITES = 9;
inline constexpr int EFFECT_SEQUENCES = 5;
inline constexpr int EFFECT_FRAMES_MAX = 19;
inline constexpr int EFFECT_FRAME_SIZE = 52;
inline constexpr int HEXSIDE_GROUPS = 11;
inline constexpr int COUNTER_TYPES = 82;
inline constexpr int COUNTER_SPRITE_SIZE = 46;
inline constexpr int WATER_SPRITE_X = 620;

// Frames of each effect sequence.
inline constexpr std::array<int, EFFECT_SEQUENCES> kEffectFrameCounts = {15, 15, 18, 19, 19};

struct HexsideSprite {
    SpriteOrigin first;
    SpriteOrigin second;
};

struct SpriteTables {
    // Entry i is the base sprite of terrain 100 + i. Woods on a hill use entry 7, brush on a hill
    // entry 6; water is drawn from (WATER_SPRITE_X, 0).
    std::array<SpriteOrigin, TERRAIN_SPRITES> terrain;
    // Effect frames, 52 x 52; unused frames of the shorter sequences are (0, 0).
    std::array<std::array<SpriteOrigin, EFFECT_FRAMES_MAX>, EFFECT_SEQUENCES> effectFrames;
    // [group][hexside]: two origins per hexside sprite.
    std::array<std::array<HexsideSprite, 6>, HEXSIDE_GROUPS> hexsides;
    // Counter sprite of each unit type, 46 x 46; the broken face is 46 pixels lower.
    std::array<SpriteOrigin, COUNTER_TYPES> counters;
};

constexpr SpriteTables Build_Sprite_Tables()
{
    SpriteTables t{};
    for (int i = 0; i < TERRAIN_SPRITES; ++i) t.terrain[i] = {int16_t(62 * i), 0};

    struct Sequence { int x0, y; };
    constexpr Sequence kSequences[EFFECT_SEQUENCES] = {
        {1750, 2172}, {1750, 2276}, {2530, 2276}, {1750, 2380}, {1750, 2484}};
    for (int s = 0; s < EFFECT_SEQUENCES; ++s)
        for (int i = 0; i < kEffectFrameCounts[s]; ++i)
            t.effectFrames[s][i] = {int16_t(kSequences[s].x0 + 52 * i), int16_t(kSequences[s].y)};

    for (int g = 0; g < HEXSIDE_GROUPS; ++g)
        for (int s = 0; s < 6; ++s) {
            int k = (s + 3) % 6;
            HexsideSprite& e = t.hexsides[g][s];
            if (g <= 5) {
                e.first = {int16_t(62 * k), int16_t(350 + 70 * g)};
                e.second = {int16_t(62 * k), int16_t(g <= 4 ? 770 : 840)};
            } else {
                e.first = {int16_t(372 + 62 * k), int16_t(350 + 70 * (g - 6))};
                e.second = {int16_t(62 * k), 840};
            }
        }

    for (int type = 0; type < COUNTER_TYPES; ++type) {
        SpriteOrigin& o = t.counters[type];
        if (type <= 21) o = {int16_t(46 * type), 2120};
        else if (type <= 41) o = {int16_t(46 * (type - 22)), 2224};
        else if (type <= 59) o = {int16_t(46 * (type - 42)), 2328};
        else if (type <= 77) o = {int16_t(46 * (type - 60)), 2432};
    }
    t.counters[78] = {1380, 2120};
    t.counters[79] = {1288, 2224};
    t.counters[80] = {1288, 2328};
    t.counters[81] = {1242, 2432};
    return t;
}

inline constexpr SpriteTables kSpriteTables = Build_Sprite_Tables();

} // namespace gh
