#pragma once
// The computer's orders before fire: the per-segment resets of its pieces' orders, and whether
// each stack moves or stays this player turn, and where the movers go.
// Not built yet: each does nothing until the computer's fire planning arrives.

namespace gh {

class Game;

// Clears the computer's orders of the previous segment (Reinforcements and Administrative).
void Computer_Reset_Orders(Game& g);
// Clears the fire marks of the computer's pieces before a Fire segment.
void Computer_Reset_Fire(Game& g);
// Decides for each computer stack whether it moves or stays this player turn.
void Computer_Set_Move_Or_Stay_Orders(Game& g);
// The hex each moving computer stack heads for.
void Computer_Set_Move_Destinations(Game& g);

} // namespace gh
