#include "ai/fire/weapon_pickup.h"

namespace gh {

void Computer_Assign_Weapon_Pickups(Game&) {}
void Computer_Get_Gun(Game&, int, int) {}
void Computer_Get_MG(Game&, int, int) {}
void Computer_Get_LATW(Game&, int, int) {}
void Computer_Get_Light_Mortar(Game&, int, int) {}
void Computer_Get_Light_MG(Game&, int, int) {}
void Computer_Get_Flame_Thrower(Game&, int, int) {}
void Computer_Leader_Move(Game&, int) {}

} // namespace gh
