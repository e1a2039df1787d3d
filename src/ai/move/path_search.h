#pragma once
// The computer's route finding: an A* search over the hex grid from a start hex to a goal hex
// for the chosen units of the selection (personnel) or for one vehicle. When the goal is
// reached every hex of the route but the start gets HexWorkRecord.pathMark = 1; the movement
// steps take their next hex from these marks.
//
// What decides the route is fixed by the game: the open list ordered by f = g + h with a new
// node placed before the first node whose f is not smaller (so the newest of equal f is taken
// first), no reordering of an open node whose cost falls, no reopening of a closed node, h the
// squared hex distance to the goal, and every step costing its (banded, for personnel) movement
// cost plus the step constant of the path quality.

#include <cstdint>

#include "game/hex_pair.h"

namespace gh {

class CQARVDoc;
class Game;

// No route walks more hexes than the map has.
inline constexpr int PATH_MAX_ROUTE_HEXES = 3880;

// 1 when a route was found and marked, else 0 (and no hex is marked).
int Find_Path_Personnel(Game& g, int fromX, int fromY, int toX, int toY);
int Find_Path_AFV(Game& g, int afv, int fromX, int fromY, int toX, int toY);

// The step tests: may the movers standing in (startX, startY) step from (x, y) into (nx, ny)?
int Path_Step_Allowed_Personnel(Game& g, int startX, int startY, int x, int y, int nx, int ny);
int Path_Step_Allowed_AFV(Game& g, int afv, int startX, int startY, int x, int y, int nx, int ny);

// The cost a step adds to a route before the step constant: for personnel the movement cost
// banded so that costlier terrain weighs less; for a vehicle its own unbanded movement cost.
float Path_Step_Cost_Personnel(Game& g, int x1, int y1, int x2, int y2);
float Path_Step_Cost_AFV(Game& g, int afv, int x1, int y1, int x2, int y2);

// How many searches (personnel and vehicle, found or not) this thread has run, for the
// benchmarks to count them.
int64_t Route_Searches_Run();

// The constant every step adds by CQARVDoc.pathQuality: 20 low, 100 medium, 200 otherwise.
double Path_Step_Constant(const CQARVDoc& doc);

} // namespace gh
