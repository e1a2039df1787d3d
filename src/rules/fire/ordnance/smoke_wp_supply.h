#pragma once
// Smoke and WP: whether the shell is there at the moment of the shot. The check compares the
// shot's own to-hit dice total with the piece's availability number: at or below it the shell is
// there; above it the piece has run out from now on and the shot does not take place.

#include <cstdint>

namespace gh {

class Game;

inline constexpr int16_t SPECIAL_AMMO_AVAILABLE = 0;
inline constexpr int16_t SPECIAL_AMMO_RAN_OUT = 1;
inline constexpr int16_t SPECIAL_AMMO_UNAVAILABLE = 3;

int16_t Gun_Smoke_Check(Game& g, uint16_t gun, int roll);
int16_t Gun_WP_Check(Game& g, uint16_t gun, int roll);
int16_t Light_Mortar_Smoke_Check(Game& g, uint16_t sw, int roll);
int16_t Light_Mortar_WP_Check(Game& g, uint16_t sw, int roll);

} // namespace gh
