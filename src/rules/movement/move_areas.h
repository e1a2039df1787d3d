#pragma once
// The movement areas of infantry: before each step the neighbours of the selected hex that the
// chosen units may enter with the movement kind in force are marked in the hex work table
// (HexWorkRecord.legalMove with its cost in HexWorkRecord.moveCost; moveFlag for a hex they
// could afford but whose units are locked in close combat or melee). One search serves the four
// kinds; they differ only in the movement-factor pair they spend (MoveAreaKind).

#include "game/codes.h"

namespace gh {

class Game;
struct UnitRecord;

enum class MoveAreaKind { Own, WithLeader, Run, RunWithLeader };

// The factors the unit has left in the pair of the movement kind (a wounded unit moving on its
// own factors reads its wounded pair).
float Move_Area_Factors_Left(const UnitRecord& u, MoveAreaKind kind);

// One search for all four kinds: clears the area cells, lists the neighbours of the selected
// hex that may be entered and marks those the chosen units can afford.
void Build_Move_Area(Game& g, MoveAreaKind kind, Nationality side);
// The hex test of the search: 1 when it marked (x, y) at its full cost.
int Move_Area_Hex_Test_Kind(Game& g, MoveAreaKind kind, Nationality side, int fromX, int fromY, int x, int y);

void Mark_Move_Area(Game& g, Nationality side);
void Mark_Move_Area_With_Leader(Game& g, Nationality side);
void Mark_Run_Area(Game& g, Nationality side);
void Mark_Run_Area_With_Leader(Game& g, Nationality side);

int Move_Area_Hex_Test(Game& g, Nationality side, int fromX, int fromY, int x, int y);
int Move_Area_Hex_Test_With_Leader(Game& g, Nationality side, int fromX, int fromY, int x, int y);
int Run_Area_Hex_Test(Game& g, Nationality side, int fromX, int fromY, int x, int y);
int Run_Area_Hex_Test_With_Leader(Game& g, Nationality side, int fromX, int fromY, int x, int y);

// The gun rules of every personnel area: a chosen crew that has not fired and mans a gun keeps
// the stack out of crags, a building-barred gun out of buildings and rubble, a gun its crew
// cannot move out of everything, and all guns stay put while the computer plays a side.
bool Gun_Crew_Refuses_Hex(Game& g, int x, int y);

// Marks the neighbours of the selected hex that hold a piece of the other side.
void Mark_Adjacent_Hexes(Game& g);

} // namespace gh
