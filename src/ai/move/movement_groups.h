#pragma once
// What the computer's movement, rout and advance share for moving a group: the destination of
// a moving stack, the leaders that go with it, and the path step.
// (Best_Able_Leader_In_Hex is in ai/estimate/group_support.h.)

#include "game/hex_pair.h"

namespace gh {

class Game;
class CQARVDoc;

// After a group acted (still in the selection): the units moving without a standing order
// take a fresh destination from the first of them.
void Computer_Stack_Follows_First_Unit(Game& g);
// Destination and order of a unit under posture Advance or mission Advance.
void Computer_Pick_Advance_Destination(Game& g, int unit);
// Destination and order of a unit under posture Hold.
void Computer_Pick_Hold_Destination(Game& g, int unit);

// 1 when the chosen group may leave (x, y); 0 when its leaders stay (their orders cancelled).
int Check_Leaders_May_Leave(Game& g, int x, int y);
// The leader who goes with a standing-order group, or NONE.
int Attach_Leader_To_Group(Game& g, int x, int y);
// True when unit `leader` is a leader listed in the stack of (x, y), in play, neither broken nor
// pinned: only such a leader can lead a group out of that hex and lend it his movement.
bool Leader_Stands_With_Group(const CQARVDoc& doc, int leader, int x, int y);
// The leader who goes with a move-order or mortar group, or NONE.
int Pick_Group_Leader(Game& g, int x, int y, int order);

// Marks in HexWorkRecord.pathMark the way of the group at (fromX, fromY) toward (toX, toY).
void Move_Unit_Toward_Hex(Game& g, int order, int fromX, int fromY, int toX, int toY);
// The first marked neighbour of (x, y) the computer may enter in the legal area, or the no hex.
HexPair Next_Marked_Path_Hex(Game& g, int x, int y);

} // namespace gh
