#pragma once
// The working record of one light mortar shot and the steps its HE effects take; the frame of
// the shot (checks, to-hit roll, rate of fire, acquisition) is in light_mortar_shot.cpp.

#include "rules/fire/support/support_shot.h"
#include "rules/fire/support/support_weapon_fire.h"

namespace gh {

struct LightMortarShot {
    SupportShot& s;
    MortarRound round;
    int firepower = 0;
    int toHit = 0;
    int modified = 0;       // the to-hit dice with every modifier
    bool hit = false;
    bool critical = false;
    bool gunHex = false;    // the target hex holds a manned gun outside a building
    int vehicle = NONE;     // the target side's vehicle the shot found
    bool vehicleHit = false;
    bool marked = false;    // guns of the hex were marked as a group of their own
    int drawn = NONE;       // the unit a critical hit strikes alone
    int drawnStack = 0;
    bool drawnCrew = false;
    bool drawnAttacked = false;
    int effectRed = 0, effectWhite = 0;
};

// The gun and vehicle of the target side that the shot may strike, the guns it marks and the
// unit a critical hit would strike (drawn whatever the outcome).
void Find_Light_Mortar_Targets(LightMortarShot& m);
// The hit on the hex's personnel: the drawn unit of a critical hit, then the groups in order.
void Light_Mortar_HE_Effects(LightMortarShot& m);
// The hit on the vehicle found, when the shot struck it too.
void Light_Mortar_Vehicle_Attack(LightMortarShot& m);

} // namespace gh
