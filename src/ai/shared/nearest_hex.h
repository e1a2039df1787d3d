#pragma once
// The whole-map questions of the computer opponent: which hex of a kind lies nearest to a hex,
// whether such a hex lies near it, how many there are, and whether a computer vehicle still has
// somewhere to go. Every search walks the map scan (ai/shared/map_scan.h), so of equally near
// hexes the first in scan order wins (the smaller y, then the smaller x). Nothing is written;
// only Nearby_Human_Die_Check rolls a die.
//
// The human and the computer side are Get_Human_Side and Get_Computer_Side. A start hex with a
// NONE coordinate gives the no hex, false or 0 without a scan. The neighbour choosers of a
// carried demolition charge (Best_Adjacent_Human_Unit_Hex, Best_Adjacent_Human_AFV_Hex) and
// Hex_Seen_By_Human belong to this family too; they live in ai/estimate/group_support.h and
// board/hex_seen_by_human.h.

#include "game/hex_pair.h"

namespace gh {

class CQARVDoc;
class Game;

// --- nearest hexes. `afv` is a vehicle number or NONE: for a vehicle, a found hex whose terrain
// the vehicle may not enter is replaced by a step toward it from the vehicle's own hex.
// A victory-point or exit hex of any side; the start hex may be it.
HexPair Nearest_Objective_Hex(Game& g, int x, int y);
// Victory-point hexes controlled by the computer side, the human side, nobody; the computer's
// that are also empty.
HexPair Nearest_Computer_Objective_Hex(Game& g, int afv, int x, int y);
HexPair Nearest_Human_Objective_Hex(Game& g, int afv, int x, int y);
HexPair Nearest_Neutral_Objective_Hex(Game& g, int afv, int x, int y);
HexPair Nearest_Empty_Computer_Objective_Hex(Game& g, int afv, int x, int y);
// Exit hexes of the computer's (the human's) exit code. Without a vehicle, hexes holding a human
// unit are passed over; with one, the nearest enterable exit hex, else the nearest exit hex
// with the step-aside.
HexPair Nearest_Computer_Exit_Hex(Game& g, int afv, int x, int y);
HexPair Nearest_Human_Exit_Hex(Game& g, int afv, int x, int y);
// A hex with a human unit or vehicle in sight of (x, y) (two-way silent line of sight); never
// (x, y) itself.
HexPair Nearest_Human_Hex_In_LOS(Game& g, int x, int y);
// A hex with a human unit; (x, y) itself may be it.
HexPair Nearest_Human_Unit_Hex(Game& g, int x, int y);
// A hex with a human unit, in sight, whose terrain gives cover (TEM above 0); never (x, y).
HexPair Nearest_Human_Unit_Hex_In_LOS(Game& g, int x, int y);
// A hex of the computer side holding its broken (good-order) units without a leader; never
// (x, y).
HexPair Nearest_Computer_Broken_Leaderless_Hex(Game& g, int x, int y);
HexPair Nearest_Computer_Leaderless_Hex(Game& g, int x, int y);

// --- tests and the count (the start hex never counts)
// A strong human force within 6 hexes in sight.
bool Human_Unit_Within_6_In_LOS(Game& g, int x, int y);
// A strong human force at exactly 2 or 3 hexes in sight.
bool Human_Force_At_2_Or_3_In_LOS(Game& g, int x, int y);
// A ready human piece next door (no sight test).
bool Human_Ready_Piece_Adjacent(Game& g, int x, int y);
// Neither an objective, nor fortified, nor holding a manned gun outside a building (true for a
// NONE coordinate).
bool Hex_Not_Objective_Or_Fortified(Game& g, int x, int y);
// The first strong human force within 5 hexes in sight makes the computer roll one die: true on
// 4-6 (5-6 for a Russian computer side). No force, no roll.
bool Nearby_Human_Die_Check(Game& g, int x, int y);
// The hexes with a human unit or vehicle in sight of (x, y).
int Count_Human_Hexes_In_LOS(Game& g, int x, int y);

// --- vehicle goals. `afv` is a vehicle number (never NONE unless said).
// Terrain a vehicle of this movement kind keeps out of (true for NONE).
bool AFV_Avoids_Hex_Terrain(const CQARVDoc& doc, int afv, int x, int y);
// A victory-point hex of the computer side next to the vehicle.
bool AFV_Adjacent_To_Own_Objective(Game& g, int afv);
// A foreign victory-point hex of avoided terrain next to the vehicle, or two hexes off in sight.
bool AFV_Near_Foreign_Objective(Game& g, int afv);
// Whether the vehicle should drive on (Vehicle_Goal_Test) or stay (Vehicle_Goal_Test_2).
bool Vehicle_Goal_Test(Game& g, int afv);
bool Vehicle_Goal_Test_2(Game& g, int afv);
// No exit hex left for either side and every victory-point hex the computer's (afv may be NONE).
bool AFV_Goals_Complete(Game& g, int afv);

} // namespace gh
