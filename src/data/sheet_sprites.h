#pragma once
// Single pictures of the sprite sheet: background tiles, flags, highlights, tints, markers,
// pips and facing marks. The painter and the information windows cut them at these places;
// the sheet generator draws them there.

#include "data/sprite_sheet.h"

namespace gh {

namespace sheet_detail {
constexpr SpriteRect At(int x, int y, int w, int h) {
    return SpriteRect{int16_t(x), int16_t(y), int16_t(w), int16_t(h)};
}
constexpr SpriteRect Marker(int x, int y) { return At(x, y, COUNTER_SPRITE_SIZE, COUNTER_SPRITE_SIZE); }
constexpr SpriteRect Large_Marker(int x, int y) {
    return At(x, y, LARGE_COUNTER_SPRITE_SIZE, LARGE_COUNTER_SPRITE_SIZE);
}
} // namespace sheet_detail

// Backgrounds. The view, the map, the scenario manager, the turn message and the information
// windows are tiled with the first; the line-of-sight image is filled with the second.
inline constexpr SpriteRect BACKGROUND_TILE = sheet_detail::At(842, 544, 256, 256);
inline constexpr SpriteRect LOS_BACKGROUND_TILE = sheet_detail::At(1610, 544, 256, 256);

// Board layer, whole hex cells.
inline constexpr SpriteRect HEX_SHAPE_SPRITE = Hex_Sprite_At(868, 0);
inline constexpr SpriteRect HEX_OUTLINE_SPRITE = Hex_Sprite_At(930, 0);
inline constexpr SpriteRect ORCHARD_SPRITE = Hex_Sprite_At(0, 70);
inline constexpr SpriteRect OVERLAY_1103_SPRITE = Hex_Sprite_At(496, 70);
inline constexpr SpriteRect TRENCH_SPRITE = Hex_Sprite_At(620, 70);
inline constexpr SpriteRect SHELL_HOLES_SPRITE = Hex_Sprite_At(372, 70);
inline constexpr SpriteRect DEBRIS_SPRITE = Hex_Sprite_At(744, 70);
inline constexpr SpriteRect CRAG_SPRITE = Hex_Sprite_At(868, 70);
inline constexpr SpriteRect FORTIFIED_SPRITE = sheet_detail::At(1258, 935, 16, 16);
inline constexpr SpriteRect WRECK_SPRITE = sheet_detail::Large_Marker(1364, 70);
inline constexpr SpriteRect OFF_MAP_SHADING_SPRITE = Hex_Sprite_At(1488, 0);
inline constexpr SpriteRect SHADE_SPRITE = Hex_Sprite_At(2914, 0);
inline constexpr SpriteRect HEX_DOT_SPRITE = sheet_detail::At(1354, 544, 2, 2);

// Set-up zone tints by nationality (German, Russian, American, British).
inline constexpr SpriteRect ZONE_TINT_SPRITES[4] = {
    Hex_Sprite_At(1054, 0),
    Hex_Sprite_At(1116, 0),
    Hex_Sprite_At(1178, 0),
    Hex_Sprite_At(2294, 0),
};

// Set-up facing arrows by hexspine 0..5 (Setup_Facing_Hexspine of a hex's set-up facing).
constexpr SpriteRect Setup_Facing_Sprite(int hexspine) {
    return Hex_Sprite_At(842 + 62 * hexspine, 350);
}

// Highlights and marks of whole hexes.
inline constexpr SpriteRect LEGAL_MOVE_SPRITE = Hex_Sprite_At(1612, 0);
inline constexpr SpriteRect LEGAL_MOVE_EXACT_SPRITE = Hex_Sprite_At(2480, 0);
inline constexpr SpriteRect MOVE_FLAG_SPRITE = Hex_Sprite_At(1860, 0);
inline constexpr SpriteRect ADJACENT_SPRITE = Hex_Sprite_At(1922, 0);
inline constexpr SpriteRect MOVED_INTO_SPRITE = Hex_Sprite_At(1240, 0);   // also the fire target
inline constexpr SpriteRect LOS_TOOL_SPRITE = Hex_Sprite_At(1302, 0);
inline constexpr SpriteRect ROUT_TOOL_SPRITE = Hex_Sprite_At(1364, 0);

// Exit hexes by nationality (German, Russian, American, British).
inline constexpr SpriteRect EXIT_HEX_SPRITES[4] = {
    Hex_Sprite_At(2046, 0),
    Hex_Sprite_At(2108, 0),
    Hex_Sprite_At(2170, 0),
    Hex_Sprite_At(2418, 0),
};

// Smoke and white phosphorus, fresh and dispersed.
inline constexpr SpriteRect SMOKE_SPRITE = Hex_Sprite_At(3100, 0);
inline constexpr SpriteRect SMOKE_DISPERSED_SPRITE = Hex_Sprite_At(3162, 0);
inline constexpr SpriteRect WP_SPRITE = Hex_Sprite_At(2976, 0);
inline constexpr SpriteRect WP_DISPERSED_SPRITE = Hex_Sprite_At(3038, 0);

// The bank of a water hex along hexside 0..5, drawn where the neighbour across it is dry land.
inline constexpr SpriteRect RIVER_BANK_SPRITES[6] = {
    Hex_Sprite_At(3224, 0), Hex_Sprite_At(3286, 0), Hex_Sprite_At(3348, 0),
    Hex_Sprite_At(3410, 0), Hex_Sprite_At(3472, 0), Hex_Sprite_At(3534, 0),
};

// Flags. Objective flags (24 x 18) by controlling nationality, and the neutral one; the hex
// information panel cuts the neutral flag one pixel lower and to the right.
inline constexpr SpriteRect OBJECTIVE_FLAG_SPRITES[4] = {
    sheet_detail::At(842, 800, 24, 18),
    sheet_detail::At(866, 800, 24, 18),
    sheet_detail::At(890, 800, 24, 18),
    sheet_detail::At(914, 800, 24, 18),
};
inline constexpr SpriteRect NEUTRAL_OBJECTIVE_FLAG_SPRITE = sheet_detail::At(1010, 818, 24, 18);
inline constexpr SpriteRect PANEL_NEUTRAL_FLAG_SPRITE = sheet_detail::At(1011, 819, 24, 18);

// Nationality flags (38 x 25) of the turn header and the turn message.
inline constexpr SpriteRect NATIONALITY_FLAG_SPRITES[4] = {
    sheet_detail::At(842, 818, 38, 25),
    sheet_detail::At(880, 818, 38, 25),
    sheet_detail::At(918, 818, 38, 25),
    sheet_detail::At(972, 818, 38, 25),
};

// State markers of counters (46 x 46).
inline constexpr SpriteRect FIRED_MARKER = sheet_detail::Marker(842, 843);
inline constexpr SpriteRect FINAL_FIRE_MARKER = sheet_detail::Marker(980, 843);
inline constexpr SpriteRect FIRST_FIRE_MARKER = sheet_detail::Marker(934, 843);
inline constexpr SpriteRect WOUNDED_MARKER = sheet_detail::Marker(1164, 843);
inline constexpr SpriteRect OUT_OF_COMMAND_MARKER = sheet_detail::Marker(1164, 889);
inline constexpr SpriteRect DONE_MOVING_MARKER = sheet_detail::Marker(1072, 889);
inline constexpr SpriteRect BROKEN_PLUS_MARKER = sheet_detail::Marker(888, 843);
inline constexpr SpriteRect PINNED_MARKER = sheet_detail::Marker(1118, 843);
inline constexpr SpriteRect CLOSE_COMBAT_MARKER = sheet_detail::Marker(1210, 843);
inline constexpr SpriteRect MELEE_MARKER = sheet_detail::Marker(1256, 843);
inline constexpr SpriteRect RESIDUAL_FIRE_MARKER = sheet_detail::Marker(842, 889);

// Off-board artillery target marks by fire-for-effect counter 1 and 2; the hex information
// panel cuts the second one eight pixels further left.
inline constexpr SpriteRect ARTILLERY_FFE1_MARKER = sheet_detail::Marker(1102, 935);
inline constexpr SpriteRect ARTILLERY_FFE2_MARKER = sheet_detail::Marker(1210, 889);
inline constexpr SpriteRect PANEL_ARTILLERY_FFE2_MARKER = sheet_detail::Marker(1110, 889);

// Vehicle and gun-crew markers (52 x 52).
inline constexpr SpriteRect VEHICLE_CANNOT_MOVE_MARKER = sheet_detail::Large_Marker(1406, 800);
inline constexpr SpriteRect VEHICLE_OUT_OF_COMMAND_MARKER = sheet_detail::Large_Marker(1354, 800);

// Movement pips.
inline constexpr SpriteRect MOVEMENT_SPENT_PIP = sheet_detail::At(957, 800, 9, 9);
inline constexpr SpriteRect ASSAULT_MOVED_PIP = sheet_detail::At(966, 800, 9, 9);
inline constexpr SpriteRect ADVANCED_PIP = sheet_detail::At(985, 800, 9, 9);
inline constexpr SpriteRect LOW_CRAWL_PIP = sheet_detail::At(995, 800, 9, 9);
inline constexpr SpriteRect MOVED_PIP = sheet_detail::At(956, 827, 8, 9);
inline constexpr SpriteRect SECOND_STACK_MOVED_PIP = sheet_detail::At(956, 818, 8, 9);

// Facing pips of a gun or turret by facing 0..5 (corner upper right, top, upper left, lower
// left, bottom, lower right).
inline constexpr SpriteRect FACING_PIPS[6] = {
    sheet_detail::At(1016, 800, 9, 9),
    sheet_detail::At(1025, 800, 11, 9),
    sheet_detail::At(1036, 800, 9, 9),
    sheet_detail::At(1045, 800, 9, 9),
    sheet_detail::At(1054, 800, 11, 9),
    sheet_detail::At(1065, 800, 9, 9),
};

// Hull arrows by hull facing 10..15, crew exposed and buttoned up.
inline constexpr SpriteRect HULL_ARROWS_EXPOSED[6] = {
    sheet_detail::At(1194, 800, 13, 13),
    sheet_detail::At(1207, 800, 17, 9),
    sheet_detail::At(1224, 800, 13, 13),
    sheet_detail::At(1237, 800, 13, 13),
    sheet_detail::At(1250, 800, 17, 9),
    sheet_detail::At(1267, 800, 13, 13),
};
inline constexpr SpriteRect HULL_ARROWS_BUTTONED[6] = {
    sheet_detail::At(1108, 800, 13, 13),
    sheet_detail::At(1121, 800, 17, 9),
    sheet_detail::At(1138, 800, 13, 13),
    sheet_detail::At(1151, 800, 13, 13),
    sheet_detail::At(1164, 800, 17, 9),
    sheet_detail::At(1181, 800, 13, 13),
};

} // namespace gh
