#pragma once
// Into which neighbour a computer stack advances in the Advance segment: the units of the stack
// that may go are counted, four strategies pick a neighbour in a fixed order, and a two-dice
// willingness check of the stack's best-morale unit accepts or refuses the pick. Nothing here
// changes the game; the willingness check rolls its two dice, silently.
//
// Every strategy walks the six neighbours in the computer's neighbour order
// (ai/shared/neighbour_order.h) and keeps a candidate only with a score strictly above the best
// so far (which starts at 0): a score of 0 or less is never chosen, and of equal scores the
// earlier neighbour wins.

#include "game/hex_pair.h"

namespace gh {

class CQARVDoc;
class Game;

// The movers counted in the advancing hex: squads, half-squads (crews never count) and leaders,
// and the lead unit (the counted mover of the highest morale, the first of equals; NONE when
// every counted mover has morale 0).
struct AdvanceMovers {
    int squads = 0;
    int halfSquads = 0;
    int leaders = 0;
    int leadUnit = -1;
};

AdvanceMovers Count_Advance_Movers(const CQARVDoc& doc, int x, int y);

// The neighbour to advance into from (x, y), or the no hex. Rolls the willingness check's two
// dice exactly once when a strategy found a hex.
HexPair Computer_Choose_Advance_Hex(Game& g, int x, int y);

// Whether S squads, H half-squads and L leaders of (x, y) may advance into its neighbour
// (nx, ny): both on the playing area and not water without a bridge, an enemy to meet there
// when the computer holds (x, y), and room in the neighbour's second stack (6 squad points,
// 4 leaders).
bool Advance_Neighbour_Allowed(const CQARVDoc& doc, int s, int h, int l, int nx, int ny, int x, int y);

// The four strategies, tried in this order.
HexPair Advance_Pick_Objective_Hex(Game& g, int s, int h, int l, int x, int y);
HexPair Advance_Pick_Weapon_Target_Hex(Game& g, int s, int h, int l, int x, int y);
HexPair Advance_Pick_Weakened_Enemy_Hex(Game& g, int s, int h, int l, int x, int y);
HexPair Advance_Pick_Cover_Target_Hex(Game& g, int s, int h, int l, int x, int y);

// Two dice, less 2 into an objective, less 1 under posture Advance or the lead unit's mission
// Advance, less the weakened human units, the human heavy weapons and the computer's own units
// in (hx, hy): willing when the result is not above the lead unit's morale. Without a lead unit
// (NONE) the dice are rolled and the stack is not willing.
bool Advance_Willingness_Check(Game& g, int leadUnit, int hx, int hy);

// Woods (on any level), rubble or a building.
bool Is_Cover_Terrain_Hex(const CQARVDoc& doc, int x, int y);
// Human units of the first stack that are broken, pinned or out of command and not wounded
// (the two names count the same).
int Count_Weakened_Human_Units(const CQARVDoc& doc, int x, int y);
int Count_Weakened_Human_Units_B(const CQARVDoc& doc, int x, int y);
// Human units of the first stack that man a gun in play or carry a light mortar or a machine
// gun heavier than a LIGHT MG; each counts once.
int Count_Human_Heavy_Weapon_Units(const CQARVDoc& doc, int x, int y);
// Computer units of the first stack on the map.
int Count_Computer_Units_In_Hex(const CQARVDoc& doc, int x, int y);

} // namespace gh
