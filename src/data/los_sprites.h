#pragma once
// The flat-coloured pictures of the sprite sheet that the line-of-sight image is painted from,
// and the colours the line-of-sight and hexside tests read in it.
//
// A hex is painted with pairs of whole-cell draws: OR of a white shape on black, then AND of a
// coloured picture on white, which puts the picture's colours inside the shape and leaves the
// rest of the cell as it was. Some steps draw only the OR shape.

#include <cstdint>

#include "data/sheet_sprites.h"
#include "data/sprite_sheet.h"

namespace gh {

// Colours as 0x00BBGGRR values.
inline constexpr uint32_t LOS_WHITE = 0xFFFFFF;                // brush, woods, buildings, rubble
inline constexpr uint32_t LOS_LEVEL_COLOURS[5] = {
    0x000000,  // level 0 has no colour of its own
    0xFF40FF,  // (255, 64, 255) level 1
    0xC000C0,  // (192, 0, 192) level 2
    0x800080,  // (128, 0, 128) level 3
    0x400040,  // (64, 0, 64) level 4
};
inline constexpr uint32_t LOS_ROAD_COLOURS[2] = {
    0x79B7C9,  // (201, 183, 121) dirt roads
    0xB6B2AC,  // (172, 178, 182) paved roads and bridges
};
inline constexpr uint32_t LOS_WATER = 0xD1A288;                // (136, 162, 209)

// The grain picture is ORed onto the background without a hex shape first.
inline constexpr SpriteRect LOS_GRAIN_SPRITE = Hex_Sprite_At(1860, 70);

// An OR shape and an AND picture; either may be NO_SPRITE (nothing drawn in that step).
struct LosDraw {
    SpriteRect orShape;
    SpriteRect andPicture;

    constexpr bool operator==(const LosDraw&) const = default;
};

// Base terrain: grain ORs its picture; brush and woods of any level OR the white hex shape;
// clear, the hills and water OR the hex shape and AND their ground colour.
LosDraw Los_Terrain_Sprites(int terrain);

// A hexside (0..5) by its edge code: edge terrain 100..105, edge cover 106, 107, 109..116.
// Edge terrain 117 and other codes draw nothing.
LosDraw Los_Hexside_Sprites(int edgeCode, int side);

// Roads (dirt 500..551, paved 600..651) and bridges (652..654).
LosDraw Los_Road_Sprites(int road);

// The white shape of a building or rubble (ORed only); NO_SPRITE for 4427, the orchard and
// every code without a building.
SpriteRect Los_Building_Sprite(int feature);

} // namespace gh
