#pragma once
// The computer's path search written as the game describes it, for the tests and the bench to
// hold the engine's search against: nodes allocated one by one, an open list and a closed list
// walked from their heads for every look-up, children lists, and a linked relax stack. It
// carries the one change the engine makes to the rule (a cost is passed on only when it is an
// improvement, and the walk back from the goal is bounded), so both must mark the same routes.

namespace gh {

class Game;

namespace test {

// As Find_Path_Personnel / Find_Path_AFV: 1 and the route marked in HexWorkRecord.pathMark, or 0.
int Literal_Find_Path_Personnel(Game& g, int fromX, int fromY, int toX, int toY);
int Literal_Find_Path_AFV(Game& g, int afv, int fromX, int fromY, int toX, int toY);

// Relaxation and propagation steps of the last literal search, to show what it worked through.
long Literal_Last_Search_Work();

} // namespace test
} // namespace gh
