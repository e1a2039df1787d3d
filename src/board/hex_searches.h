#pragma once
// Searches of a stack or of the whole board that return a choice: the unit that stands for its
// side in a melee or close combat, an objective hex for a stack to head for, and the list of
// leaders lost in the attack being resolved.

#include "game/codes.h"
#include "game/hex_pair.h"
#include "state/hex_record.h"

namespace gh {

class CQARVDoc;
class Game;

// The unit of side that fights for it in hex (x, y): its squads and half-squads (crews count)
// of the second stack, or when side has no unit there, of the first stack; the lowest unit type
// wins. Ties: the highest-slot candidate is taken first and a lower slot replaces it only with
// a strictly lower type. NONE when side has only leaders there, or nothing, or the hex is off
// the grid.
int Pick_CC_Unit_Of_Side(const CQARVDoc& doc, int x, int y, Nationality side);

// An objective hex: it scores victory points or is an exit hex.
inline bool Is_Objective_Hex(const HexRecord& hex) { return hex.victoryPoints != 0 || hex.exitCode != NONE; }

// The objective hex (victory points or an exit hex) farthest from (x, y), a die deciding among
// equally far ones; (x, y) itself when it is an objective, the no-hex pair when the map has
// none. At most the first 200 objectives in row order are considered.
HexPair Pick_Farthest_Objective_Hex(Game& g, int x, int y);

// Registers a leader lost in the current attack in the first free slot of
// CQARVDoc.leaderLossMoraleChecks; a fifth leader of one attack is dropped.
void Add_To_Marker_List_B(CQARVDoc& doc, int leader);

} // namespace gh
