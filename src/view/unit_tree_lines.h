#pragma once
// The lines of the unit tree for one hex, worked out from the record without any widget: each
// piece's text with its status tags, its item code, its icon, its bold and expanded states and
// its colour. The view turns the lines into tree items (unit_tree.cpp).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "state/document.h"

namespace gh {

struct TreeColour {
    uint8_t r, g, b;
    constexpr bool operator==(const TreeColour&) const = default;
};

inline constexpr TreeColour TREE_WHITE{255, 255, 255};
inline constexpr TreeColour TREE_RED{255, 0, 0};
inline constexpr TreeColour TREE_ORANGE{255, 127, 39};
inline constexpr TreeColour TREE_YELLOW{255, 255, 0};
inline constexpr TreeColour TREE_LIGHT_BLUE{153, 217, 234};
inline constexpr TreeColour TREE_LIGHT_GREEN{128, 255, 128};

// Tree icons: the hex root, and one per nationality.
inline constexpr int TREE_ICON_ROOT = 16;
int Tree_Icon_Of(Nationality side);

struct UnitTreeLine {
    int parent;                  // index of the parent line; -1 for the root
    std::string text;
    int32_t code;                // item data: see the TREE_CODE_ constants of rules/selection/selection.h
    int icon;
    bool bold;
    bool expanded;
    std::optional<TreeColour> colour;  // none: drawn in the tree's own colour
};

// The lines of hex (x, y) in tree order, the root first. `coloured` is the Color Unit Control
// Panel option: without it only the root has a colour.
std::vector<UnitTreeLine> Unit_Tree_Lines(const CQARVDoc& doc, int x, int y, bool coloured);

} // namespace gh
