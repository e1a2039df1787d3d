#pragma once
// Every rectangle the painters, the information windows and the line-of-sight image cut from
// the sprite sheet, gathered from the lookups and the single-sprite constants, with a name.

#include <string>
#include <vector>

#include "data/sprite_sheet.h"

namespace gh::test {

struct NamedRect {
    std::string name;
    SpriteRect rect;
};

// Pictures of the visible map, the counters, markers, flags and backgrounds.
std::vector<NamedRect> Visible_Sheet_Rects();

// Pictures of the line-of-sight image (shapes and flat-coloured pictures).
std::vector<NamedRect> Los_Sheet_Rects();

} // namespace gh::test
