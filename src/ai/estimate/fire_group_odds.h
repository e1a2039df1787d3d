#pragma once
// The odds of the human's chosen fire group (the selection's units and weapons) against a hex,
// for the target information window: personnel against personnel, and against the exposed crew
// of a vehicle there. Display mode only; the group is the player's, read and never changed.

#include "ai/estimate/estimate_frame.h"

namespace gh {

class Game;

int Fire_Group_Odds(Game& g, EstimateCopy copy, int fx, int fy, int tx, int ty);

// The personnel kill number of a fire-table column (column 0: no shot) and the exposed crew's.
int Fire_Group_Personnel_Number(int column);
int Fire_Group_Crew_Number(int column);

inline int Odds_Fire_Group_Fire(Game& g, int, int fx, int fy, int tx, int ty) { return Fire_Group_Odds(g, EstimateCopy::Fire, fx, fy, tx, ty); }
inline int Odds_Fire_Group_Advancing_Fire(Game& g, int, int fx, int fy, int tx, int ty) { return Fire_Group_Odds(g, EstimateCopy::AdvancingFire, fx, fy, tx, ty); }
inline int Odds_Fire_Group_First_Fire(Game& g, int, int fx, int fy, int tx, int ty) { return Fire_Group_Odds(g, EstimateCopy::FirstFire, fx, fy, tx, ty); }

} // namespace gh
