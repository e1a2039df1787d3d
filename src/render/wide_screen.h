#pragma once
// The largest screen the game supports (3840 x 2160): the panels, the header and the button
// column stand at places of their own there rather than at their usual distance from an edge.

namespace gh {

inline constexpr int WIDE_SCREEN_WIDTH = 3840;
inline constexpr int WIDE_SCREEN_HEIGHT = 2160;

} // namespace gh
