#pragma once
// Command and control of the human side in a game against the computer: at the start of each
// Fire segment every able human piece is settled In Command or Out of Command. At EASY and
// NORMAL everything is simply In Command; at HARD and VERY HARD the leaders roll by rank, a
// leader In Command puts the pieces around him In Command, and whatever is still unsettled
// rolls for itself. An Out of Command piece is marked as having used its fire for the segment.

namespace gh {

class Game;

// The whole check for the human side (the computer's Fire segment driver calls it; a game
// between two humans never does).
void Human_Command_Control_Check(Game& g);

// Marks the able, unsettled pieces of hex (x, y) In Command: every unit but the marking leader
// and the leaders of his own type, and the hex's human vehicle when its crew is exposed. The
// two dice are carried along for the record only.
void Mark_Hex_In_Command(Game& g, int x, int y, int leaderType, int leader, int die1, int die2);
// Mark_Hex_In_Command on the six hexes around the leader's hex (x, y) that are free or held by
// the human side.
void Mark_Command_Around_Leader(Game& g, int leaderType, int leader, int die1, int die2, int x, int y);
// The same on the twelve hexes two away that the leader can see (silent two-way line of sight).
void Mark_Command_Around_Leader_B(Game& g, int leaderType, int leader, int die1, int die2, int x, int y);

} // namespace gh
