#pragma once
// The selection of a hex: the lists of its pieces in the game-state record, the selection mark
// on the map, and the marks of the legal-area overlay that go with it.

#include <cstdint>
#include <vector>

namespace gh {

class Game;
class CQARVDoc;

// Item codes of the unit tree: what each line stands for. A unit line carries the unit's
// number; the others carry a base plus the piece's number.
inline constexpr int32_t TREE_CODE_SUPPORT_WEAPON = 2000;
inline constexpr int32_t TREE_CODE_GUN = 3000;
inline constexpr int32_t TREE_CODE_AFV_GE = 5000;
inline constexpr int32_t TREE_CODE_AFV_RU = 6000;
inline constexpr int32_t TREE_CODE_AFV_US = 7000;
inline constexpr int32_t TREE_CODE_AFV_GB = 8000;
inline constexpr int32_t TREE_CODE_ROOT = 30000;

// Loads the selection lists from hex (x, y), nothing chosen: the ten slots of its first stack,
// its vehicle, and every support weapon and gun in play in the hex (carried or lying), packed
// in record order. No hex (a coordinate off the map, as the no-hex pair) leaves them empty.
void Select_Hex(Game& g, int x, int y);

// As Select_Hex, keeping the chosen units that are still in the hex and the chosen vehicle
// (which stays chosen even when it is not in the new hex). Weapon and gun choices are dropped.
void Reselect_Hex_Keep_Chosen(Game& g, int x, int y);

// Sets the chosen flags from the item codes of the tree lines the player selected. Against the
// computer, its own pieces are never chosen; a STUNNED vehicle never is.
void Select_Tree_Units(Game& g, const std::vector<int32_t>& selectedCodes);

// Whether hex (x, y) holds something the player may select: a squad, half-squad, crew or
// leader of its first stack, a vehicle, or a support weapon or gun lying free.
bool Hex_Has_Selectable_Pieces(const CQARVDoc& doc, int x, int y);

// Selects the hex of the last click (g.ui.targetHex): moves the selection mark there, empties
// the lists and loads them, rebuilds and shows the unit tree. A hex outside the map, a hidden
// enemy hex under fog of war, the selected hex itself or a hex with nothing to select changes
// nothing.
void Select_Units_In_Hex(Game& g);

// Clears the area marks (legal move, move cost, move flag) of every hex and redraws.
void Clear_Move_Area_Marks(Game& g);

// When hex (x, y) (a coordinate off the map counts as 0) carries the selection mark: clears the
// area marks and trails of every hex, the mark and the area overlay, redraws and empties the
// unit tree.
void Clear_Selected_Hex_Mark(Game& g, int x, int y);

// Ends the selection after a player's action: the mark, the unit and weapon lists, the chosen
// vehicle, the weapon-kind flags and the overlays go; the gun list and the radio mode stay.
void End_Action_Selection(Game& g);

// Ends the selection after a computer action: as End_Action_Selection, after clearing every
// mark, trail and overlay of the map and the acting leader.
void Reset_Selection_And_Overlays(Game& g);

// Clears the whole selection: the selection mark and the area, adjacency and path marks of every
// hex, the four selection lists with their chosen flags, the acting leader, and the unit panel.
// When hex (x, y) is empty (or no hex) the movement trails and the covered-arc, fire-range and
// line-of-sight tool overlays go too. The selected hex of the interface is left as it was.
void Deselect_Hex(Game& g, int x, int y);
// Empties the unit, weapon and gun selection lists with their chosen flags, and the vehicle.
void Clear_Selection_Lists(Game& g);

// Recomputes the fire overlays of the selection (fire range, covered arc, and the move area of a
// chosen vehicle); with the area overlay off it clears the area marks. See rules/selection/area_refresh.h.
void Refresh_Fire_Overlays(Game& g);

// The record's request to the view to bring its fire overlays up to date.
void Refresh_Active_View(Game& g);

} // namespace gh
