#pragma once
// The checks the chosen machine guns and anti-tank rifles take after an infantry attack:
// breakdown (Defensive Fire), malfunction and rate of fire. Each family is one routine; the
// segment's differences are a row.

#include <cstdint>

namespace gh {

class Game;

// Fire and Advancing Fire: at most one weapon whose breakdown number the dice reached malfunctions.
void Check_SW_Malfunction(Game& g, int diceTotal);
// Fire and Advancing Fire: a weapon keeps its rate of fire when the red die is at most its rate;
// with loseAll every one loses it, silently.
void Check_SW_ROF(Game& g, int redDie, int loseAll);

// Defensive Fire (and the Movement segment's fire): a weapon that fires again after its first
// fire may break down for good on 11 or 12.
void Check_SW_Breakdown_11_12(Game& g, int redDie, int whiteDie);
void Check_SW_Malfunction_Defensive_Fire(Game& g, int diceTotal);
void Check_SW_ROF_Defensive_Fire(Game& g, int redDie, int firerX, int firerY, int targetX, int targetY);

// A fire group with the not yet busy LEADER who directs its first usable machine gun does not cower.
int Selection_Has_Leader_With_MG(Game& g);
int SW_Group_Matches(Game& g, int unit);

} // namespace gh
