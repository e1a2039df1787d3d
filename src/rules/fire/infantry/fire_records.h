#pragma once
// The fire records of the Movement segment: per firer and moved target, the shots already taken
// in the hex the target has just entered. A moved unit may be fired at by each firer as often as
// the movement it spent there allows (a vehicle by its last step's cost). The records are
// cleared at every new movement step, so they always count the hex just entered.

#include <cstdint>

namespace gh {

class Game;

// 1 when the shot may be taken; 0 after the refusal's message. vehicleFirer: the selected
// vehicle fires (else the chosen units and their weapons); vehicleTarget: at the hex's vehicle.
int Check_Fire_Count(Game& g, int targetX, int targetY, int vehicleFirer, int vehicleTarget);
// The same answer without a message: the computer's target searches ask it for every hex they
// rate, and must not stop the game with a message box.
int Check_Fire_Count_Silent(Game& g, int targetX, int targetY, int vehicleFirer, int vehicleTarget);
// The per-firer limits alone (without the test that the shot's records fit in the table).
int Check_Fire_Count_Limits(Game& g, int targetX, int targetY, int vehicleFirer, int vehicleTarget);
// The refusal of a shot whose records would not fit in the table of 300.
inline constexpr const char* FIRE_RECORDS_FULL_MESSAGE =
    "Too many Defensive First Fire shots in this HEX: the fire records are full";
// Records one resolved shot (Check_Fire_Count has made sure they fit).
void Record_Fire(Game& g, int targetX, int targetY, int vehicleFirer, int vehicleTarget);
void Clear_Fire_Records(Game& g);

// A chosen weapon that fires for its (unchosen) carrier: a support weapon (neither charge nor
// radio) or a gun in play with an owner.
int Unit_Has_Usable_SW(Game& g, int supportWeapon);
int Unit_Has_Usable_Ordnance(Game& g, int gun);

} // namespace gh
