#pragma once
// The acting side's vehicles in the Administrative segment: recovery from Shock and Unconfirmed
// Kill, repair of the main armament and machine guns, and under automatic rally the repair of a
// disabled main armament and the immobilization removal check.

namespace gh {

class Game;

void Recover_AFV_Shock(Game& g);
void Repair_AFV_Weapons(Game& g);

} // namespace gh
