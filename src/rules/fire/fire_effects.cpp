/*
 * Turns a resolved shot into sounds and a hit animation. Play_Fire_Effects plays a sound for each
 * flagged weapon, using dice to pick among variants. It looks up the sound class of the gun and
 * the vehicle in the type-code tables. Choose_Hit_Effect then picks the animation kind and frame
 * count from the flags and that class. Firer_Nationality reads the selection only to choose the
 * machine-gun sound. The animation is drawn at g.ui.fireTarget.
 */
#include "rules/fire/fire_effects.h"

#include "data/sprite_sheet.h"
#include "game/game.h"
#include "state/document.h"

namespace gh {
namespace {

// The values index kClassSounds, so their order must match that array; NO_CLASS maps to its null
// entry.
enum SoundClass { NO_CLASS = 0, SMALL = 1, MEDIUM = 2, LARGE_88 = 3, LARGE_85 = 4 };

// Type codes first..last of one sound class.
struct ClassRange {
    // Both ends are inclusive.
    int first, last;
    SoundClass soundClass;
};

// Guns by type code; the mortars (1000-1002, 2000-2002, 3000-3001, 4000-4001) have no class.
constexpr ClassRange kGunClasses[] = {
    {1003, 1006, SMALL},   {1007, 1009, MEDIUM},  {1010, 1012, LARGE_88}, {1013, 1013, MEDIUM},
    {1014, 1014, LARGE_85}, {1015, 1015, MEDIUM}, {1016, 1020, LARGE_85}, {1021, 1025, SMALL},
    {1026, 1026, LARGE_88},
    {2003, 2005, SMALL},   {2006, 2006, MEDIUM},  {2007, 2007, LARGE_85}, {2008, 2008, SMALL},
    {2009, 2013, MEDIUM},  {2014, 2020, LARGE_85}, {2021, 2022, SMALL},   {2023, 2023, MEDIUM},
    {2024, 2024, LARGE_85},
    {3002, 3002, SMALL},   {3003, 3006, MEDIUM},  {3007, 3014, LARGE_85}, {3015, 3016, SMALL},
    {3017, 3017, MEDIUM},  {3018, 3019, LARGE_85},
    {4002, 4003, SMALL},   {4004, 4008, MEDIUM},  {4009, 4018, LARGE_85}, {4019, 4020, SMALL},
    {4021, 4021, MEDIUM},  {4022, 4022, LARGE_85},
};

// Vehicles by type code; 5043-5045, 5049-5051, 7020-7024 and 8028 have no class.
constexpr ClassRange kVehicleClasses[] = {
    {5000, 5011, SMALL},    {5012, 5022, MEDIUM},   {5023, 5025, LARGE_88}, {5026, 5028, MEDIUM},
    {5029, 5031, LARGE_85}, {5032, 5032, LARGE_88}, {5033, 5034, MEDIUM},   {5035, 5035, LARGE_85},
    {5036, 5038, MEDIUM},   {5039, 5039, LARGE_85}, {5040, 5040, MEDIUM},   {5041, 5042, LARGE_88},
    {5046, 5046, MEDIUM},   {5047, 5048, SMALL},    {5052, 5052, MEDIUM},   {5053, 5053, SMALL},
    {5054, 5054, MEDIUM},   {5055, 5059, SMALL},    {5060, 5060, MEDIUM},   {5061, 5062, SMALL},
    {5063, 5064, MEDIUM},   {5065, 5068, LARGE_85},
    {6000, 6006, SMALL},    {6007, 6011, MEDIUM},   {6012, 6012, LARGE_85}, {6013, 6013, MEDIUM},
    {6014, 6014, LARGE_85}, {6015, 6018, MEDIUM},   {6019, 6019, LARGE_85}, {6020, 6020, MEDIUM},
    {6021, 6024, LARGE_85}, {6025, 6026, MEDIUM},   {6027, 6032, LARGE_85}, {6033, 6034, SMALL},
    {7000, 7001, SMALL},    {7002, 7012, MEDIUM},   {7013, 7015, LARGE_85}, {7016, 7017, MEDIUM},
    {7018, 7019, LARGE_85}, {7025, 7025, MEDIUM},   {7026, 7026, SMALL},    {7027, 7027, MEDIUM},
    {7028, 7028, LARGE_85},
    {8000, 8000, SMALL},    {8001, 8006, MEDIUM},   {8007, 8008, LARGE_85}, {8009, 8009, MEDIUM},
    {8010, 8010, LARGE_85}, {8011, 8011, MEDIUM},   {8012, 8012, LARGE_85}, {8013, 8016, MEDIUM},
    {8017, 8017, LARGE_85}, {8018, 8019, MEDIUM},   {8020, 8020, LARGE_85}, {8021, 8022, MEDIUM},
    {8023, 8023, SMALL},    {8024, 8026, LARGE_85}, {8027, 8027, MEDIUM},
};

// A linear search in which the first range holding the type wins. For example, gun type 1008 falls
// in {1007, 1009} and gives MEDIUM, while a type in a gap, such as 1001, gives NO_CLASS.
template <size_t N>
int Class_Of(const ClassRange (&table)[N], int type)
{
    for (const ClassRange& r : table)
        if (type >= r.first && type <= r.last) return r.soundClass;
    return NO_CLASS;
}

// Callers test for NO_CLASS before indexing, so the null entry is never played.
constexpr const char* kClassSounds[] = {nullptr, "50MM_GUN", "76MM_GUN", "88MM_GUN", "85MM_GUN"};

// Nationality of the firer for the machine-gun sound: the first chosen unit still in play,
// else the first chosen support weapon still in play.
Nationality Firer_Nationality(const CQARVDoc& doc)
{
    // A chosen unit whose side is NONE ends the unit search at once. The search then falls through
    // to the support weapons rather than trying later units.
    for (int i = 0; i < SELECTED_UNITS; ++i)
        if (doc.selUnitChosen[i] && doc.selUnits[i] != NONE && !doc.units[doc.selUnits[i]].eliminated) {
            const Nationality side = doc.units[doc.selUnits[i]].side;
            if (side == NONE) break;
            return side;
        }
    // Support weapons are consulted only when no chosen, uneliminated unit gave a side.
    for (int i = 0; i < SUPPORT_WEAPON_RECORDS; ++i)
        if (doc.selSupportWeaponChosen[i] && doc.selSupportWeapons[i] != NONE &&
            !doc.supportWeapons[doc.selSupportWeapons[i]].eliminated)
            return doc.supportWeapons[doc.selSupportWeapons[i]].nationality;
    return NONE;
}

} // namespace

int Gun_Sound_Class(int gunType) { return Class_Of(kGunClasses, gunType); }
int Vehicle_Sound_Class(int vehicleType) { return Class_Of(kVehicleClasses, vehicleType); }

HitEffect Choose_Hit_Effect(int rifle, int machineGun, int flameThrower, int bazooka, int piat, int lightMortar,
                            int gun, int afv, int vehicleMg, int antiTankRifle, int soundClass)
{
    // The order of these tests sets precedence: small arms, then anti-tank weapons, flamethrower,
    // light mortar, and finally the sound class. For example, a rifle firing with a bazooka gets
    // the small-arms effect with 15 frames.
    if (rifle || machineGun || vehicleMg) return {FIRE_ANIM_SMALL_ARMS, 15};
    if (antiTankRifle || bazooka || piat) return {FIRE_ANIM_ANTI_TANK, 15};
    if (flameThrower) return {FIRE_ANIM_MEDIUM, 19};
    // A light mortar firing alone gets the anti-tank effect; with a gun or a vehicle also firing,
    // it gets the medium one.
    if (lightMortar) return gun == NONE && afv == NONE ? HitEffect{FIRE_ANIM_ANTI_TANK, 19} : HitEffect{FIRE_ANIM_MEDIUM, 19};
    if (soundClass == SMALL) return {FIRE_ANIM_SMALL_GUN, 18};
    if (soundClass == MEDIUM) return {FIRE_ANIM_MEDIUM, 19};
    if (soundClass == LARGE_88 || soundClass == LARGE_85) return {FIRE_ANIM_LARGE_GUN, 18};
    // Kind 0 means no animation; Play_Fire_Effects returns before playing it.
    return {0, 0};
}

void Play_Fire_Effects(Game& g, int rifle, int machineGun, int flameThrower, int bazooka, int piat,
                       int lightMortar, int gun, int afv, int vehicleMg, int antiTankRifle)
{
    const CQARVDoc& doc = g.doc;
    const bool sound = g.ui.optSoundFx;
    const Nationality nationality = Firer_Nationality(doc);

    if (rifle && !machineGun) {
        static constexpr const char* kRifles[] = {"RIFLE", "RIFLE1", "RIFLE2", "RIFLE3", "RIFLE4", "RIFLE5"};
        // Roll_Die(g, 6) gives 1 to 6, so roll - 1 indexes the six rifle sounds. A rifle is heard
        // only when no machine gun fires with it.
        const int roll = Roll_Die(g, 6);
        if (sound) g.view.Play_Sound(kRifles[roll - 1]);
    }
    if (machineGun && sound) {
        // No die is drawn here; NONE or any nationality other than these four plays no machine-gun
        // sound.
        if (nationality == NAT_GERMAN) g.view.Play_Sound("GE_MG");
        else if (nationality == NAT_RUSSIAN) g.view.Play_Sound("RUS_MG");
        else if (nationality == NAT_AMERICAN) g.view.Play_Sound("US_MG");
        else if (nationality == NAT_BRITISH) g.view.Play_Sound("GB_MG");
    }
    if (sound) {
        if (antiTankRifle) g.view.Play_Sound("ATR");
        if (flameThrower) g.view.Play_Sound("FLAME");
        if (bazooka) g.view.Play_Sound("BAZ_PSK");
        if (piat) g.view.Play_Sound("PIAT");
    }
    if (lightMortar) {
        static constexpr const char* kLaunch[] = {"LT_MTR_FIRE", "LT_MTR_FIRE2", "LT_MTR_FIRE3"};
        const int roll = Roll_Die(g, 3);
        if (sound) {
            g.view.Play_Sound(kLaunch[roll - 1]);
            // The third launch variant waits 1700 before the arrival sound, the others 1450.
            g.view.Pause(roll == 3 ? 1700 : 1450);
            g.view.Play_Sound("LT_MTR_TARGET");
        }
    }
    int soundClass = NO_CLASS;
    // The range test keeps the record index inside the table; NONE is rejected as well.
    if (gun != NONE && gun >= 0 && gun < ORDNANCE_RECORDS) {
        const int c = Gun_Sound_Class(doc.ordnance[gun].type);
        if (c != NO_CLASS) soundClass = c;
        if (c != NO_CLASS && sound) g.view.Play_Sound(kClassSounds[c]);
    }
    if (afv != NONE && afv >= 0 && afv < AFV_RECORDS) {
        const int c = Vehicle_Sound_Class(doc.afvs[afv].typeCode);
        // When both a gun and a vehicle have a class, both sounds play, and the vehicle's class is
        // the one passed to Choose_Hit_Effect.
        if (c != NO_CLASS) soundClass = c;
        if (c != NO_CLASS && sound) g.view.Play_Sound(kClassSounds[c]);
    }
    if (vehicleMg) {
        static constexpr const char* kVehicleMgs[] = {"VEH_MG1", "VEH_MG2", "VEH_MG3"};
        const int roll = Roll_Die(g, 3);
        if (sound) g.view.Play_Sound(kVehicleMgs[roll - 1]);
    }

    const HitEffect effect = Choose_Hit_Effect(rifle, machineGun, flameThrower, bazooka, piat, lightMortar, gun,
                                               afv, vehicleMg, antiTankRifle, soundClass);
    if (effect.kind == 0) return;
    g.view.Play_Hit_Animation(g.ui.fireTarget.x, g.ui.fireTarget.y, effect.kind, effect.frames);
}

} // namespace gh
