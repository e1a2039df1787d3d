#pragma once
// What the target information window shows: the source and target hexes with their flags, who
// fires, who is fired at, and one line per odds value of the last middle click above 0. Worked
// out from the game here; the window only draws it (render/target_info_painter).

#include <string>
#include <vector>

#include "game/codes.h"

namespace gh {

class Game;

struct TargetInfoText {
    int x, y;          // top-left of the text in the 600 x 400 window
    std::string text;
};

struct TargetInfoPicture {
    Nationality sourceFlag = NONE;  // HexRecord.control of the source hex, drawn at (41, 5)
    Nationality targetFlag = NONE;  // of the target hex, drawn at (370, 5)
    std::vector<TargetInfoText> texts;
};

inline constexpr int TARGET_INFO_WIDTH = 600;
inline constexpr int TARGET_INFO_HEIGHT = 400;

// The picture for the game as it stands. An odds value above 100 is capped at 100 in the game's
// odds as the window prints it.
TargetInfoPicture Target_Info_Picture(Game& g);

} // namespace gh
