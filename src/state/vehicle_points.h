#pragma once
// A vehicle's movement points left. A start, a stop and a hull turn in open ground each cost a
// whole point, yet only a vehicle with nothing left is refused them: one with half a point left
// spends it and stands below zero until its next Movement segment gives it its allowance again.
// A vehicle already below zero has nothing left either, so it cannot start and stop without end.
// Each of the three costs one point, so no vehicle goes as far down as a whole point below zero.

namespace gh {

constexpr float AFV_OVERDRAFT_FLOOR = -1.0f;

// True for 0.0 and below (and for a value that is no number).
inline bool Afv_Has_No_Points_Left(float mpLeft) { return !(mpLeft > 0.0f); }

// The points left that a game can hold: never below zero by a whole point.
inline bool Afv_Points_Within_Overdraft(float mpLeft) { return mpLeft > AFV_OVERDRAFT_FLOOR; }

} // namespace gh
