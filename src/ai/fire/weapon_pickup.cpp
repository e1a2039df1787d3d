#include "ai/fire/weapon_pickup.h"

namespace gh {

void Computer_Assign_Weapon_Pickups(Game&) {}

} // namespace gh
