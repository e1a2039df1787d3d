/*
 * Defines the computer's pre-fire order routines with empty bodies, so each call leaves the game
 * unchanged.
 */
#include "ai/fire/orders_before_fire.h"

namespace gh {

void Computer_Reset_Orders(Game&) {}
void Computer_Reset_Fire(Game&) {}
void Computer_Set_Move_Or_Stay_Orders(Game&) {}
void Computer_Doubles_Units(Game&, int, int, int, int) {}
void Computer_Doubles_AFV(Game&, int, int, int, int) {}
void Computer_Set_Move_Destinations(Game&) {}

} // namespace gh
