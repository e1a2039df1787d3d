#pragma once
// The computer's orders before fire: the per-segment resets of its pieces' orders, whether each
// stack moves or stays this player turn, and where the movers go. The order codes are in
// ai/shared/order_codes.h.

namespace gh {

class Game;

// Clears the computer's orders and the human side's command state (Reinforcements and
// Administrative segments).
void Computer_Reset_Orders(Game& g);
// Clears the orders, targets and working marks of the computer's pieces before a Fire segment.
void Computer_Reset_Fire(Game& g);
// Decides for each computer stack whether it moves or stays this player turn (two dice a hex).
void Computer_Set_Move_Or_Stay_Orders(Game& g);
// The units of hex (x, y) after doubles on the hex's roll: on the easy and hard settings some
// are frozen for the turn.
void Computer_Doubles_Units(Game& g, int x, int y, int die1, int die2);
// The vehicle of hex (x, y) after doubles on its roll.
void Computer_Doubles_AFV(Game& g, int x, int y, int die1, int die2);
// Turns ORDER_MOVE into a destination order, or ORDER_STAY, after the fire planning.
void Computer_Set_Move_Destinations(Game& g);

} // namespace gh
