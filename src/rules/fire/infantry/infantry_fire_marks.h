#pragma once
// What an infantry attack leaves on its firers (the fire marks of each segment) and the checks
// its machine guns and rifles take afterwards. Rows of the fire command's segment table.

#include <cstdint>

#include "game/codes.h"
#include "rules/fire/infantry/firepower.h"

namespace gh {

class Game;

// What one resolved attack hands to its marking and after-fire steps.
struct FireOutcome {
    GroupFirepower firepower;
    bool flameThrowerMode = false;
    int flameThrower = NONE;  // the firing flame thrower and its carrier
    int carrier = NONE;
    bool machineGun = false;  // a chosen machine gun / anti-tank rifle takes part
    bool rifle = false;
    bool counted = false;     // a machine gun or rifle was counted in the group
    bool cowers = false;
    int red = 0, white = 0;
    int firerX = NONE, firerY = NONE, targetX = NONE, targetY = NONE;
};

void Mark_Firers_Fire_Segment(Game& g, const FireOutcome& o);
void Mark_Firers_Defensive_Fire(Game& g, const FireOutcome& o);
void Mark_Firers_Advancing_Fire(Game& g, const FireOutcome& o);

void After_Fire_Checks_Fire_Segment(Game& g, const FireOutcome& o);
void After_Fire_Checks_Defensive_Fire(Game& g, const FireOutcome& o);
void After_Fire_Checks_Advancing_Fire(Game& g, const FireOutcome& o);

} // namespace gh
