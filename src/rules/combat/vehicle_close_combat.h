#pragma once
// Close combat and melee in a hex with a vehicle. The infantry marked against the vehicle
// attack it in bouts, one attack group at a time (a squad, crew or half-squad with a leader, or
// a leader alone); the vehicle answers once with its machine guns; then the acting side's other
// infantry and the defending infantry attack each other, each result applied at once; the
// pieces that still share the hex pass into melee. Melee is fought the same way in later
// segments, with the differences of a melee as a row of data.

#include "game/codes.h"

namespace gh {

class Game;

// Attack groups against a vehicle.
inline constexpr int CC_GROUP_SQUAD_LEADER = 1;
inline constexpr int CC_GROUP_SQUAD = 2;
inline constexpr int CC_GROUP_CREW_LEADER = 3;
inline constexpr int CC_GROUP_CREW = 4;
inline constexpr int CC_GROUP_HALF_SQUAD_LEADER = 5;
inline constexpr int CC_GROUP_HALF_SQUAD = 6;
inline constexpr int CC_GROUP_LEADER = 7;

void Close_Combat_With_AFV(Game& g, Nationality side, int x, int y);
int CC_Against_AFV(Game& g, Nationality side, int ambush, int x, int y);
void CC_Units_After_AFV(Game& g, Nationality side, int ambush, int x, int y);

// The melee's attacking side comes from the vehicle itself; `side` is not read.
void Melee_With_AFV(Game& g, Nationality side, int x, int y);
int Melee_Against_AFV(Game& g, Nationality side, int x, int y);
void Melee_Units_After_AFV(Game& g, Nationality side, Nationality vehicleSide, int x, int y);

// The vehicle's machine guns against one attack group (the group's kill number is the defence).
void CC_Odds_And_Roll(Game& g, int drm, int squad, int crew, int halfSquad, int leader, int groupCode, int x, int y,
                      float attackStrength, float defenceStrength);
void CC_Odds_And_Roll_Melee(Game& g, int drm, int squad, int crew, int halfSquad, int leader, int groupCode, int x,
                            int y, float attackStrength, float defenceStrength);

void Remove_Unit_From_CC_Slots(Game& g, int unit, int x, int y);
bool Is_Unit_CC_Special_Kind(const Game& g, int unit);
bool AFV_Lacks_CC_MG(const Game& g, int afv);
int AFV_CC_MG_Firepower(const Game& g, int afv);
void Immobilize_AFV_In_CC(Game& g, int afv, int x, int y);

// A vehicle held in close combat or melee drives out of hex (x, y): the hold ends, and a lone
// enemy second stack becomes the hex's first.
void Release_AFV_From_Melee(Game& g, int afv, int x, int y);

} // namespace gh
