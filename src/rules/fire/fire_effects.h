#pragma once
// A shot heard and seen: the sounds of the weapons that fired (when sound effects are on) and the
// hit effect on the target hex. The dice that choose among a weapon's sounds are drawn whether or
// not sound is on, so a seeded game does not depend on the sound option.

namespace gh {

class Game;

// The hit effect kinds (the sheet's effect sequences) and the frame steps each runs.
struct HitEffect {
    int kind;    // FIRE_ANIM_SMALL_ARMS .. FIRE_ANIM_LARGE_GUN, or 0 for none
    int frames;
};

// Sound class of a gun type or a vehicle type: 0 none, 1 small, 2 medium, 3 large (88 mm),
// 4 large (85 mm).
int Gun_Sound_Class(int gunType);
int Vehicle_Sound_Class(int vehicleType);

// Every resolved attack calls this once, after storing the firer's and target's hexes in
// g.ui.fireSource and g.ui.fireTarget. Flags are 0 or not; gun and afv are record numbers or NONE.
void Play_Fire_Effects(Game& g, int rifle, int machineGun, int flameThrower, int bazooka, int piat,
                       int lightMortar, int gun, int afv, int vehicleMg, int antiTankRifle);

// The effect the flags and the sound class give (the first rule that holds).
HitEffect Choose_Hit_Effect(int rifle, int machineGun, int flameThrower, int bazooka, int piat, int lightMortar,
                            int gun, int afv, int vehicleMg, int antiTankRifle, int soundClass);

} // namespace gh
