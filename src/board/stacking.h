#pragma once
// Stacking limits of one stack, counted in half-squad equivalents: a squad weighs 2, a crew
// that mans a gun 2 (and is a gun crew), any other half-squad or crew 1, a LEADER 0 but counted
// apart. A stack holds at most weight 6, at most 4 LEADERs, one gun crew and one vehicle.
//
// These read hexes without a grid test: callers pass hexes of the grid (here a hex off the grid
// is refused rather than read).

#include "game/codes.h"

namespace gh {

class CQARVDoc;

// Answers of Stacking_Check; refused is NONE.
inline constexpr int STACK_OK = 100;         // the group joins the hex's first stack
inline constexpr int STACK_OK_SECOND = 101;  // the group enters an enemy-held hex as its second stack

// May the chosen part of the selection (the chosen units, or the chosen vehicle alone) move
// from hex 1 into hex 2 for side? STACK_OK, STACK_OK_SECOND or NONE.
int Stacking_Check(const CQARVDoc& doc, Nationality side, int x1, int y1, int x2, int y2);

// May the first chosen crew of the selection bring its gun into the first stack of (x, y)?
bool Crew_Gun_Stacking_Allows(const CQARVDoc& doc, int x, int y);

// For n = 1..6: the first stack's units weigh exactly n. False for any other n.
bool Hex_Stack_Size_Is(const CQARVDoc& doc, int n, int x, int y);

} // namespace gh
