#pragma once
// Where the map painter finds its pictures in the sprite sheet "Graphics/Terrain.png".
//
// Every picture of the map, the counters and the hit animation is a rectangle of the one sheet.
// The indexed families are looked up here by the code the painter holds (terrain, hexside,
// road, feature, unit type, support-weapon type, gun type, vehicle type, animation frame).
// Single pictures (markers, flags, highlights, tints) are in data/sheet_sprites.h, and the
// flat-coloured pictures the line-of-sight image is painted from in data/los_sprites.h.
//
// A lookup that has no picture for its code answers NO_SPRITE; the painter then draws nothing.

#include <cstddef>
#include <cstdint>

#include "state/document_sprite_tables.h"

namespace gh {

inline constexpr int SPRITE_SHEET_WIDTH = 3596;
inline constexpr int SPRITE_SHEET_HEIGHT = 2884;

// Sizes by family: hex pictures (terrain, hexsides, roads, buildings, overlays, tints,
// highlights, smoke); infantry and support-weapon counters; guns, vehicles, animation frames.
inline constexpr int HEX_SPRITE_WIDTH = 62;
inline constexpr int HEX_SPRITE_HEIGHT = 70;
inline constexpr int LARGE_COUNTER_SPRITE_SIZE = 52;   // infantry counters: COUNTER_SPRITE_SIZE

// The broken side of an infantry counter lies this far below its good-order side.
inline constexpr int BROKEN_SIDE_OFFSET = 46;

// A source rectangle of the sheet: top-left corner and size, in pixels.
struct SpriteRect {
    int16_t x;
    int16_t y;
    int16_t w;
    int16_t h;

    constexpr bool exists() const { return w > 0 && h > 0; }
    constexpr bool operator==(const SpriteRect&) const = default;
};

inline constexpr SpriteRect NO_SPRITE{0, 0, 0, 0};

constexpr SpriteRect Hex_Sprite_At(int x, int y) {
    return SpriteRect{int16_t(x), int16_t(y), int16_t(HEX_SPRITE_WIDTH), int16_t(HEX_SPRITE_HEIGHT)};
}

// Hit-animation kinds (the view's current effect) and how many pictures each has in the sheet.
inline constexpr int FIRE_ANIM_SMALL_ARMS = 7770;
inline constexpr int FIRE_ANIM_ANTI_TANK = 7771;
inline constexpr int FIRE_ANIM_SMALL_GUN = 7772;
inline constexpr int FIRE_ANIM_MEDIUM = 7773;
inline constexpr int FIRE_ANIM_LARGE_GUN = 7774;

// Whether pixel (px, py) of a 62 x 70 hex cell lies inside the hexagon (corner at the top and
// at the bottom, cells of consecutive rows 53 pixels apart and shifted by 31). The hexagons of
// neighbouring cells tile the plane: a pixel belongs to one hexagon, or to none when its centre
// lies exactly on a shared side. Every hex picture of the sheet is cut to this shape.
bool Hex_Sprite_Contains(int px, int py);

// Base terrain of the visible map by HexRecord.terrain: clear, grain and the four hill levels
// from row 0 at x 2542..2852; brush, woods and 108 from the document's terrain table; woods
// and brush on a hill (109..116) take the hill of their level; water. Other codes: NO_SPRITE.
SpriteRect Terrain_Sprite(int terrain);

// What is drawn over the base terrain of woods or brush on a hill: the woods overlay for
// 109..112, the brush overlay for 113..116; NO_SPRITE for every other code.
SpriteRect Terrain_Overlay_Sprite(int terrain);

// The visible picture of a hexside (side 0..5, numbered as the neighbour directions) by its
// edge code: edge terrain 100..105 and 117, edge cover 106, 107, 109..116. Other codes or a
// side outside 0..5: NO_SPRITE.
SpriteRect Hexside_Sprite(int edgeCode, int side);
// The group of the document's hexside table that draws an edge code, or -1.
int Hexside_Group(int edgeCode);

// The visible road or bridge by HexRecord.road: dirt roads 500..551, paved roads 600..651,
// bridges 652..654. Road codes 552..599 and every other code: NO_SPRITE.
SpriteRect Road_Sprite(int road);

// Rubble, lumberyards and buildings by HexRecord.feature. The stone building 4427 and every
// code outside the runs (the orchard 108 among them) have no picture.
SpriteRect Building_Sprite(int feature);

// A run of consecutive feature codes whose pictures stand side by side in one row of the sheet,
// 62 pixels apart, the first at (x, y).
struct FeatureRun {
    int16_t first;
    int16_t last;
    int16_t x;
    int16_t y;
};

// The cell of a feature code in a table of runs; NO_SPRITE when no run holds it.
template <size_t N>
constexpr SpriteRect Feature_Run_Sprite(const FeatureRun (&runs)[N], int feature) {
    for (const FeatureRun& run : runs) {
        if (feature >= run.first && feature <= run.last) {
            return Hex_Sprite_At(run.x + HEX_SPRITE_WIDTH * (feature - run.first), run.y);
        }
    }
    return NO_SPRITE;
}

// Infantry counter by UnitRecord.unitType (0..81); the broken side when broken is set.
SpriteRect Unit_Counter_Sprite(int unitType, bool broken);

// Support-weapon counter by SupportWeaponRecord.type (0..39).
SpriteRect Support_Weapon_Counter_Sprite(int type);

// Gun counter by OrdnanceRecord.type. Gun 3014 shows the picture of 3013 and 4019 that of 4018;
// the codes after them sit one column to the left. In the second stack of a melee the British
// guns 4019..4022 take the plain columns (secondStack set).
SpriteRect Gun_Counter_Sprite(int type, bool secondStack);

// Vehicle counter by AfvRecord.typeCode (5000..5068, 6000..6034, 7000..7028, 8000..8028).
SpriteRect Vehicle_Counter_Sprite(int typeCode);

// Frame (from 0) of a hit-animation kind; NO_SPRITE for a frame beyond the kind's pictures.
SpriteRect Effect_Frame_Sprite(int kind, int frame);

// Number of pictures the sheet holds for a hit-animation kind (0 for an unknown kind).
int Effect_Frame_Count(int kind);

} // namespace gh
