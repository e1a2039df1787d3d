#pragma once
// Codes of the hex fields. Terrain, feature, overlay and edge fields share one numbering (an
// orchard is terrain code 108 held in the feature field; edges carry terrain codes), and the
// rules compare ranges of them, so they stay plain 16-bit numbers.

#include <cstdint>

namespace gh {

inline constexpr int MAP_COLUMNS = 40;
inline constexpr int MAP_ROWS = 97;
inline constexpr int MAP_HEXES = MAP_COLUMNS * MAP_ROWS; // 3880

// Base terrain (HexRecord.terrain) and edge terrain.
inline constexpr int16_t TER_CLEAR = 100;
inline constexpr int16_t TER_GRAIN = 101;    // in season in months 6..9
inline constexpr int16_t TER_HILL_1 = 102;   // levels 1..4: 102..105
inline constexpr int16_t TER_HILL_2 = 103;
inline constexpr int16_t TER_HILL_3 = 104;
inline constexpr int16_t TER_HILL_4 = 105;
inline constexpr int16_t TER_BRUSH = 106;
inline constexpr int16_t TER_WOODS = 107;
inline constexpr int16_t TER_ORCHARD = 108;  // held in HexRecord.feature; in season in months 4..10
inline constexpr int16_t TER_WOODS_1 = 109;  // woods on a hill of level 1..4: 109..112
inline constexpr int16_t TER_WOODS_2 = 110;
inline constexpr int16_t TER_WOODS_3 = 111;
inline constexpr int16_t TER_WOODS_4 = 112;
inline constexpr int16_t TER_BRUSH_1 = 113;  // brush on a hill of level 1..4: 113..116
inline constexpr int16_t TER_BRUSH_2 = 114;
inline constexpr int16_t TER_BRUSH_3 = 115;
inline constexpr int16_t TER_BRUSH_4 = 116;
inline constexpr int16_t TER_WATER = 117;    // passable only by a bridge

// Features (HexRecord.feature): rubble and buildings. A building code selects its picture.
inline constexpr int16_t FEAT_WOOD_RUBBLE = 1100;
inline constexpr int16_t FEAT_STONE_RUBBLE = 1101;
inline constexpr int16_t FEAT_WOOD_BUILDING = 1200;       // first wood building code
inline constexpr int16_t FEAT_WOOD_BUILDING_LAST = 1347;
inline constexpr int16_t FEAT_LUMBERYARD = 1326;          // wood buildings shown as "Lumberyard"
inline constexpr int16_t FEAT_LUMBERYARD_LAST = 1328;
inline constexpr int16_t FEAT_STONE_BUILDING = 4300;      // first stone building code
inline constexpr int16_t FEAT_STONE_BUILDING_LAST = 4596;

// Overlays (HexRecord.overlay).
inline constexpr int16_t OVL_SHELL_HOLES = 1102;
inline constexpr int16_t OVL_1103 = 1103;
inline constexpr int16_t OVL_TRENCH = 1104;
inline constexpr int16_t OVL_DEBRIS = 1105;
inline constexpr int16_t OVL_CRAG = 1106;
inline constexpr int16_t OVL_FORTIFIED = 1107;

// Roads and bridges (HexRecord.road). A road code minus its base selects the hexside pattern.
inline constexpr int16_t ROAD_DIRT = 500;
inline constexpr int16_t ROAD_DIRT_LAST = 551;
inline constexpr int16_t ROAD_PAVED = 600;
inline constexpr int16_t ROAD_PAVED_LAST = 651;
inline constexpr int16_t BRIDGE = 652;
inline constexpr int16_t BRIDGE_LAST = 654;
inline constexpr int ROAD_PATTERN_COUNT = 52;

// Smoke markers (HexRecord.smoke).
inline constexpr int16_t SMOKE = 700;
inline constexpr int16_t SMOKE_DISPERSED = 701;
inline constexpr int16_t WP = 702;
inline constexpr int16_t WP_DISPERSED = 703;

// Wreck of an eliminated vehicle (HexRecord.wreck).
inline constexpr int16_t WRECK = 2010;

// Set-up zones (HexRecord.setupZone, UnitRecord.setupZone): zones 1..30 of each nationality.
inline constexpr int16_t ZONE_FREE = 4700;
inline constexpr int16_t ZONE_GE = 4701;  // 4701..4730
inline constexpr int16_t ZONE_RU = 4731;  // 4731..4760
inline constexpr int16_t ZONE_US = 4761;  // 4761..4790
inline constexpr int16_t ZONE_GB = 4791;  // 4791..4820
inline constexpr int ZONES_PER_NATIONALITY = 30;

// Exit hexes (HexRecord.exitCode).
inline constexpr int16_t EXIT_HEX_GE = 4020;
inline constexpr int16_t EXIT_HEX_RU = 4021;
inline constexpr int16_t EXIT_HEX_US = 4022;
inline constexpr int16_t EXIT_HEX_GB = 4023;

// Squad stacking limits for placement (HexRecord.squadLimit).
inline constexpr int16_t HEX_SQUAD_LIMIT_NONE = 1000;
inline constexpr int16_t HEX_SQUAD_LIMIT_ONE = 1001;
inline constexpr int16_t HEX_SQUAD_LIMIT_TWO = 1002;

// A piece placed here in set-up or as a reinforcement must pass a deployment roll.
inline constexpr int16_t HEX_DEPLOY_ROLL = 5000;

// Text colour style of a hex label (HexRecord.textStyle).
inline constexpr int32_t HEX_TEXT_COLOURED = 8000;

} // namespace gh
