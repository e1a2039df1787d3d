#pragma once
// The infantry fire command: one attack of the chosen units and support weapons of the selected
// hex on a target hex on the infantry fire table. One routine serves the Fire, Defensive Fire
// and Advancing Fire segments; what differs between them is a row of the segment table. Each
// named command is a one-line entry point: the right click of the segment calls it with the
// selected hex as firer and the clicked hex as target, and so does the computer opponent.

namespace gh {

class Game;

void Infantry_Fire(Game& g, int firerX, int firerY, int targetX, int targetY);
void Infantry_Defensive_Fire(Game& g, int firerX, int firerY, int targetX, int targetY);
void Infantry_Advancing_Fire(Game& g, int firerX, int firerY, int targetX, int targetY);

// The same attacks on the exposed crew of the target hex's vehicle (the commands call them after
// their line-of-sight test, when the crew is the target).
void Resolve_Infantry_Fire(Game& g, int firerX, int firerY, int targetX, int targetY);
void Resolve_Infantry_Defensive_Fire(Game& g, int firerX, int firerY, int targetX, int targetY);
void Resolve_Infantry_Advancing_Fire(Game& g, int firerX, int firerY, int targetX, int targetY);

// Texts of the refusals.
inline constexpr const char* LEADER_ALONE_MESSAGE = "A LEADER by himself cannot Fire";
inline constexpr const char* FLAME_THROWER_RANGE_MESSAGE = "FLAME THROWER can only fire maximum range of 2 Hexes";
inline constexpr const char* FLAME_THROWER_LEVEL_MESSAGE =
    "FLAME THROWER may never fire at a Target > two levels higher/lower than its own elevation";
inline constexpr const char* ATR_RANGE_MESSAGE = "ATR's maximum range is 12 Hexes";
inline constexpr const char* ATR_ADVANCING_RANGE_MESSAGE = "ATR cannot fire beyond 12 Hexes";
inline constexpr const char* TARGET_AFV_QUESTION = "Target the AFV ?";
inline constexpr const char* COWERING_LINE = "Cowering in Effect";

} // namespace gh
