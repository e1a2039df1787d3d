/*
 * Empty bodies for the unit panel's turret and weapon-exchange shortcuts; calls change nothing.
 */
#include "game/awaited_key_rules.h"

namespace gh {

void Rotate_Turret_Key_E(Game&) {}
void Rotate_Turret_Key_Q(Game&) {}
void Transfer_Exchange_Weapons(Game&) {}

} // namespace gh
