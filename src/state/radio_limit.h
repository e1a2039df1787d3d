#pragma once
// A side may bring at most two radios into a game, one for each of its artillery modules. The
// scenario and saved-game loaders count the radios that units carry and refuse a side with more;
// on the same pass they give the American 60mm mortars their fixed rate of fire.

#include <array>
#include <span>

#include "game/codes.h"
#include "state/support_weapon_record.h"

namespace gh {

inline constexpr int RADIOS_PER_SIDE = 2;

// Radios carried by units (number and owner not NONE), per side in the order German, Russian,
// American, British (index nationality - NAT_GERMAN). On the same pass every weapon in use of
// type SW_US_MTR_60_M2 gets rate of fire 3 and every SW_US_MTR_60_M19 rate of fire 2.
std::array<int, NATIONALITY_COUNT> Count_Radios_Fix_Mortars(std::span<SupportWeaponRecord> weapons);

// The refusal of a side with too many radios ("Sorry, GERMAN Side may only have maxium of 2
// Radios, one radio per one OBA." and its siblings); side is one of the four nationalities.
const char* Radio_Limit_Message(Nationality side);

} // namespace gh
