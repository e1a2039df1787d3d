#pragma once
// The computer's own vehicle commands: the human's rules applied to the vehicle passed in,
// refusing silently and taking no input. The movement step has made the vehicle the selected
// one and its hex the selected hex before it calls them.

#include "game/hex_pair.h"

namespace gh {

class Game;

// A goal for the vehicle (ORDER_AFV_TO_MISSION_HEX and the hex); unchanged when none is found.
void Computer_AFV_Pick_Goal(Game& g, int afv);
// Marks the vehicle's path from (x, y) toward the goal.
void Computer_AFV_Path_Move(Game& g, int afv, int x, int y, int goalX, int goalY);

void Computer_AFV_Start_Forward(Game& g, int afv);
void Computer_AFV_Stop(Game& g, int afv);
void Computer_AFV_Bog_Removal(Game& g, int afv);
void Computer_AFV_Turn_Hull_Plus(Game& g, int afv);
void Computer_AFV_Turn_Hull_Minus(Game& g, int afv);

// The vehicle's next marked step from (x, y), or the no hex.
HexPair AFV_Next_Path_Hex(Game& g, int afv, int x, int y);
// 1 when the vehicle's next marked step lies in the hull arc of facing (10..15).
int AFV_Path_Step_In_Hull_Facing(Game& g, int afv, int facing);

} // namespace gh
