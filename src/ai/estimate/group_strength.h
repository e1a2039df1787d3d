#pragma once
// The fire-group strength of a hex, for the computer's infantry target searches: the units of the
// firing hex that may fire now, with the weapons that may join them, gathered into a group; its
// firepower's kill number less the modifier sum of the fire line. No display mode, no odds, no
// attack code; every copy keeps the number only above 1. The group is built in the selection
// lists, which are put back exactly as they were.

#include "ai/estimate/estimate_frame.h"

namespace gh {

class Game;

enum class GroupFamily { MGvsPersonnel, MGvsAFV, FireGroupVsPersonnel, FireGroupVsAFV };

int Group_Strength(Game& g, GroupFamily family, EstimateCopy copy, int distance, int fx, int fy, int tx, int ty);

// The kill number of a fire-table column (column 0 already 5).
int Group_Kill_Number(int column);

inline int Group_Strength_MG_vs_Personnel_Fire(Game& g, int d, int fx, int fy, int tx, int ty) { return Group_Strength(g, GroupFamily::MGvsPersonnel, EstimateCopy::Fire, d, fx, fy, tx, ty); }
inline int Group_Strength_MG_vs_Personnel_Defensive_Fire(Game& g, int d, int fx, int fy, int tx, int ty) { return Group_Strength(g, GroupFamily::MGvsPersonnel, EstimateCopy::DefensiveFire, d, fx, fy, tx, ty); }
inline int Group_Strength_MG_vs_Personnel_Advancing_Fire(Game& g, int d, int fx, int fy, int tx, int ty) { return Group_Strength(g, GroupFamily::MGvsPersonnel, EstimateCopy::AdvancingFire, d, fx, fy, tx, ty); }
inline int Group_Strength_MG_vs_Personnel_First_Fire(Game& g, int d, int fx, int fy, int tx, int ty) { return Group_Strength(g, GroupFamily::MGvsPersonnel, EstimateCopy::FirstFire, d, fx, fy, tx, ty); }
inline int Group_Strength_MG_vs_AFV_Fire(Game& g, int d, int fx, int fy, int tx, int ty) { return Group_Strength(g, GroupFamily::MGvsAFV, EstimateCopy::Fire, d, fx, fy, tx, ty); }
inline int Group_Strength_MG_vs_AFV_Defensive_Fire(Game& g, int d, int fx, int fy, int tx, int ty) { return Group_Strength(g, GroupFamily::MGvsAFV, EstimateCopy::DefensiveFire, d, fx, fy, tx, ty); }
inline int Group_Strength_MG_vs_AFV_Advancing_Fire(Game& g, int d, int fx, int fy, int tx, int ty) { return Group_Strength(g, GroupFamily::MGvsAFV, EstimateCopy::AdvancingFire, d, fx, fy, tx, ty); }
inline int Group_Strength_MG_vs_AFV_First_Fire(Game& g, int d, int fx, int fy, int tx, int ty) { return Group_Strength(g, GroupFamily::MGvsAFV, EstimateCopy::FirstFire, d, fx, fy, tx, ty); }
inline int Group_Strength_vs_Personnel_Fire(Game& g, int d, int fx, int fy, int tx, int ty) { return Group_Strength(g, GroupFamily::FireGroupVsPersonnel, EstimateCopy::Fire, d, fx, fy, tx, ty); }
inline int Group_Strength_vs_Personnel_Defensive_Fire(Game& g, int d, int fx, int fy, int tx, int ty) { return Group_Strength(g, GroupFamily::FireGroupVsPersonnel, EstimateCopy::DefensiveFire, d, fx, fy, tx, ty); }
inline int Group_Strength_vs_Personnel_Advancing_Fire(Game& g, int d, int fx, int fy, int tx, int ty) { return Group_Strength(g, GroupFamily::FireGroupVsPersonnel, EstimateCopy::AdvancingFire, d, fx, fy, tx, ty); }
inline int Group_Strength_vs_Personnel_First_Fire(Game& g, int d, int fx, int fy, int tx, int ty) { return Group_Strength(g, GroupFamily::FireGroupVsPersonnel, EstimateCopy::FirstFire, d, fx, fy, tx, ty); }
inline int Group_Strength_vs_AFV_Fire(Game& g, int d, int fx, int fy, int tx, int ty) { return Group_Strength(g, GroupFamily::FireGroupVsAFV, EstimateCopy::Fire, d, fx, fy, tx, ty); }
inline int Group_Strength_vs_AFV_Defensive_Fire(Game& g, int d, int fx, int fy, int tx, int ty) { return Group_Strength(g, GroupFamily::FireGroupVsAFV, EstimateCopy::DefensiveFire, d, fx, fy, tx, ty); }
inline int Group_Strength_vs_AFV_Advancing_Fire(Game& g, int d, int fx, int fy, int tx, int ty) { return Group_Strength(g, GroupFamily::FireGroupVsAFV, EstimateCopy::AdvancingFire, d, fx, fy, tx, ty); }
inline int Group_Strength_vs_AFV_First_Fire(Game& g, int d, int fx, int fy, int tx, int ty) { return Group_Strength(g, GroupFamily::FireGroupVsAFV, EstimateCopy::FirstFire, d, fx, fy, tx, ty); }

} // namespace gh
