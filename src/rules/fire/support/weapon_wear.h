#pragma once
// What a shot costs the weapon that fired it, by the last two-dice total of the shot (the check
// roll): removal, malfunction, and the Panzerfaust that is used up and may hurt its firer.

namespace gh {

struct SupportShot;

// Bazookas and Panzerschreck removed, a PIAT malfunctioned, the Panzerfaust used up (its firer
// hurt and broken on a bad roll). The breakdown reduction counts for all but the Panzerfaust.
void Light_Anti_Tank_Weapon_Wear(SupportShot& s, int checkRoll);
// Removed at or above its removal number, then malfunctioned on its breakdown number exactly.
void Molotov_Projector_Wear(SupportShot& s, int checkRoll);
// Malfunctioned on its breakdown number exactly (anti-tank rifles).
void Malfunction_On_Breakdown_Number(SupportShot& s, int checkRoll);
// The flame thrower's removal test with the shot's dice: a LEADER loses it on a red die at most
// its removal number; a squad or half-squad on a total at least the removal number (2 less for
// a carrier that is not elite).
void Flame_Thrower_Removal(SupportShot& s);

} // namespace gh
