#pragma once
// The colours the player sees on the Administrative segment's lines of the action log, as the
// tests expect them: a success light green, a failure red.

#include "game/view_services.h"

namespace gh::test {

inline constexpr LogColour ADMIN_GREEN{128, 255, 0};
inline constexpr LogColour ADMIN_RED{255, 0, 0};

} // namespace gh::test
