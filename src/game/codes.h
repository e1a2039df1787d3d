#pragma once
// Codes that belong to the game as a whole: sides, controllers, the computer's settings,
// segments and fire-table results.

#include "game/code.h"

namespace gh {

using Nationality = Code<struct NationalityTag>;
inline constexpr Nationality NAT_GERMAN{2000};
inline constexpr Nationality NAT_RUSSIAN{2001};
inline constexpr Nationality NAT_AMERICAN{2002};
inline constexpr Nationality NAT_BRITISH{2003};
inline constexpr int NATIONALITY_COUNT = 4;

using Controller = Code<struct ControllerTag>;
inline constexpr Controller CTRL_HUMAN{5000};
inline constexpr Controller CTRL_COMPUTER{5001};

using Difficulty = Code<struct DifficultyTag>;
inline constexpr Difficulty DIFF_EASY{7700};
inline constexpr Difficulty DIFF_NORMAL{7701};
inline constexpr Difficulty DIFF_HARD{7702};
inline constexpr Difficulty DIFF_VERY_HARD{7703};

// Fog of war of the game as a whole.
using FogOfWar = Code<struct FogOfWarTag>;
inline constexpr FogOfWar FOW_ON{1000};
inline constexpr FogOfWar FOW_OFF{1001};

// Fog-of-war state of one hex for the viewing player.
using HexVisibility = Code<struct HexVisibilityTag>;
inline constexpr HexVisibility HEX_SEEN{8000};
inline constexpr HexVisibility HEX_HIDDEN{8001};

using PathQuality = Code<struct PathQualityTag>;
inline constexpr PathQuality PATH_LOW{4000};
inline constexpr PathQuality PATH_MEDIUM{4001};
inline constexpr PathQuality PATH_HIGH{4002};

using LosQuality = Code<struct LosQualityTag>;
inline constexpr LosQuality LOS_FINE{9990};
inline constexpr LosQuality LOS_QUICK{9991};

using Posture = Code<struct PostureTag>;
inline constexpr Posture POSTURE_ADVANCE{3000};
inline constexpr Posture POSTURE_HOLD{3001};

using Segment = Code<struct SegmentTag>;
inline constexpr Segment SEG_SETUP_A{6000};
inline constexpr Segment SEG_SETUP_B{6001};
inline constexpr Segment SEG_REINFORCEMENTS_1{6002};
inline constexpr Segment SEG_ADMIN_1A{6003};
inline constexpr Segment SEG_ADMIN_1B{6004};
inline constexpr Segment SEG_FIRE_1{6005};
inline constexpr Segment SEG_MOVEMENT_1{6006};
inline constexpr Segment SEG_DEFENSIVE_FIRE_1{6007};
inline constexpr Segment SEG_ADVANCING_FIRE_1{6008};
inline constexpr Segment SEG_ROUT_1A{6009};
inline constexpr Segment SEG_ROUT_1B{6010};
inline constexpr Segment SEG_ADVANCE_1{6011};
inline constexpr Segment SEG_CLOSE_COMBAT_1{6012};
inline constexpr Segment SEG_REINFORCEMENTS_2{6013};
inline constexpr Segment SEG_ADMIN_2A{6014};
inline constexpr Segment SEG_ADMIN_2B{6015};
inline constexpr Segment SEG_FIRE_2{6016};
inline constexpr Segment SEG_MOVEMENT_2{6017};
inline constexpr Segment SEG_DEFENSIVE_FIRE_2{6018};
inline constexpr Segment SEG_ADVANCING_FIRE_2{6019};
inline constexpr Segment SEG_ROUT_2A{6020};
inline constexpr Segment SEG_ROUT_2B{6021};
inline constexpr Segment SEG_ADVANCE_2{6022};
inline constexpr Segment SEG_CLOSE_COMBAT_2{6023};
// The segment is one of the two given (most segments come once in each player turn: _1 and _2).
constexpr bool Is_One_Of(Segment s, Segment a, Segment b) { return s == a || s == b; }

// The name the turn header shows for a segment; nullptr for a code that is no segment.
const char* Segment_Header_Name(Segment segment);

// Results of the infantry fire table.
using IftResult = Code<struct IftResultTag>;
inline constexpr IftResult IFT_PTC{1000};
inline constexpr IftResult IFT_NMC{1001};
inline constexpr IftResult IFT_1MC{1002};
inline constexpr IftResult IFT_2MC{1003};
inline constexpr IftResult IFT_3MC{1004};
inline constexpr IftResult IFT_4MC{1005};
inline constexpr IftResult IFT_K1{1006};
inline constexpr IftResult IFT_K2{1007};
inline constexpr IftResult IFT_K3{1008};
inline constexpr IftResult IFT_K4{1009};
inline constexpr IftResult IFT_1KIA{1010};
inline constexpr IftResult IFT_2KIA{1011};
inline constexpr IftResult IFT_3KIA{1012};
inline constexpr IftResult IFT_4KIA{1013};
inline constexpr IftResult IFT_5KIA{1014};
inline constexpr IftResult IFT_6KIA{1015};
inline constexpr IftResult IFT_7KIA{1016};
inline constexpr IftResult IFT_NO_EFFECT{9000};

} // namespace gh
