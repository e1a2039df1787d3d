/*
 * Routes every gun shot through one entry point. The named wrappers choose the kind of shot and
 * the fire segment and pass the coordinates on unchanged. Gun_Fire packs everything into a
 * GunShotState and hands it to the HE, vehicle or smoke routine. The choice argument carries the
 * ammunition button for shots at vehicles and the smoke choice for Smoke and WP shots; every other
 * shot passes 0.
 */
#include "rules/fire/ordnance/gun_fire.h"

#include "rules/fire/ordnance/gun_shot.h"

namespace gh {

void Gun_Fire(Game& g, GunShot shot, FireSegment segment, int choice, int fx, int fy, int tx, int ty)
{
    // The state is built with the shot kind, so the routines that share a case below still receive
    // which kind was fired.
    GunShotState s(g, shot, segment, choice, fx, fy, tx, ty);
    switch (shot) {
    case GunShot::HeAtInfantry:
    case GunShot::Area:
    // Infantry, area and mortar area shots all use the HE routine.
    case GunShot::MortarArea: return Fire_Gun_HE(s);
    case GunShot::AtVehicle: return Fire_Gun_At_Vehicle(s);
    case GunShot::MortarSmoke:
    case GunShot::AtSmoke:
    case GunShot::ArtSmoke:
    case GunShot::AaSmoke:
        // Smoke and WP are fired in the Fire and Defensive Fire segments only.
        if (segment == FireSegment::Fire || segment == FireSegment::Defensive) Fire_Gun_Smoke(s);
        return;
    }
}

using S = GunShot;
using F = FireSegment;

// These wrappers differ only in segment, and they pass choice 0.
void Ordnance_vs_Infantry_Fire(Game& g, int fx, int fy, int tx, int ty) { Gun_Fire(g, S::HeAtInfantry, F::Fire, 0, fx, fy, tx, ty); }
void Ordnance_vs_Infantry_First_Fire(Game& g, int fx, int fy, int tx, int ty) { Gun_Fire(g, S::HeAtInfantry, F::FirstFire, 0, fx, fy, tx, ty); }
void Ordnance_vs_Infantry_Defensive_Fire(Game& g, int fx, int fy, int tx, int ty) { Gun_Fire(g, S::HeAtInfantry, F::Defensive, 0, fx, fy, tx, ty); }
void Ordnance_vs_Infantry_Advancing_Fire(Game& g, int fx, int fy, int tx, int ty) { Gun_Fire(g, S::HeAtInfantry, F::Advancing, 0, fx, fy, tx, ty); }

void Ordnance_Area_Fire(Game& g, int fx, int fy, int tx, int ty) { Gun_Fire(g, S::Area, F::Fire, 0, fx, fy, tx, ty); }
void Ordnance_Area_First_Fire(Game& g, int fx, int fy, int tx, int ty) { Gun_Fire(g, S::Area, F::FirstFire, 0, fx, fy, tx, ty); }
void Ordnance_Area_Defensive_Fire(Game& g, int fx, int fy, int tx, int ty) { Gun_Fire(g, S::Area, F::Defensive, 0, fx, fy, tx, ty); }
void Ordnance_Area_Advancing_Fire(Game& g, int fx, int fy, int tx, int ty) { Gun_Fire(g, S::Area, F::Advancing, 0, fx, fy, tx, ty); }

// ammo is an ammunition button, AMMO_AP, AMMO_APCR, AMMO_APDS or AMMO_HEAT, passed through as
// choice.
void Ordnance_vs_AFV_Fire(Game& g, int ammo, int fx, int fy, int tx, int ty) { Gun_Fire(g, S::AtVehicle, F::Fire, ammo, fx, fy, tx, ty); }
void Ordnance_vs_AFV_First_Fire(Game& g, int ammo, int fx, int fy, int tx, int ty) { Gun_Fire(g, S::AtVehicle, F::FirstFire, ammo, fx, fy, tx, ty); }
void Ordnance_vs_AFV_Defensive_Fire(Game& g, int ammo, int fx, int fy, int tx, int ty) { Gun_Fire(g, S::AtVehicle, F::Defensive, ammo, fx, fy, tx, ty); }
void Ordnance_vs_AFV_Advancing_Fire(Game& g, int ammo, int fx, int fy, int tx, int ty) { Gun_Fire(g, S::AtVehicle, F::Advancing, ammo, fx, fy, tx, ty); }

// Mortar area fire has a wrapper for each of the four segments, like the other HE shots.
void Mortar_Ordnance_Area_Fire(Game& g, int fx, int fy, int tx, int ty) { Gun_Fire(g, S::MortarArea, F::Fire, 0, fx, fy, tx, ty); }
void Mortar_Ordnance_Area_First_Fire(Game& g, int fx, int fy, int tx, int ty) { Gun_Fire(g, S::MortarArea, F::FirstFire, 0, fx, fy, tx, ty); }
void Mortar_Ordnance_Area_Defensive_Fire(Game& g, int fx, int fy, int tx, int ty) { Gun_Fire(g, S::MortarArea, F::Defensive, 0, fx, fy, tx, ty); }
void Mortar_Ordnance_Area_Advancing_Fire(Game& g, int fx, int fy, int tx, int ty) { Gun_Fire(g, S::MortarArea, F::Advancing, 0, fx, fy, tx, ty); }

// Smoke and WP wrappers exist only for the Fire and Defensive Fire segments, the two that Gun_Fire
// lets through. smoke is passed through as choice.
void Mortar_Ordnance_Smoke_WP_Fire(Game& g, int smoke, int fx, int fy, int tx, int ty) { Gun_Fire(g, S::MortarSmoke, F::Fire, smoke, fx, fy, tx, ty); }
void Mortar_Ordnance_Smoke_WP_Defensive_Fire(Game& g, int smoke, int fx, int fy, int tx, int ty) { Gun_Fire(g, S::MortarSmoke, F::Defensive, smoke, fx, fy, tx, ty); }
void AT_Ordnance_Smoke_WP_Fire(Game& g, int smoke, int fx, int fy, int tx, int ty) { Gun_Fire(g, S::AtSmoke, F::Fire, smoke, fx, fy, tx, ty); }
void AT_Ordnance_Smoke_WP_Defensive_Fire(Game& g, int smoke, int fx, int fy, int tx, int ty) { Gun_Fire(g, S::AtSmoke, F::Defensive, smoke, fx, fy, tx, ty); }
void ART_Ordnance_Smoke_WP_Fire(Game& g, int smoke, int fx, int fy, int tx, int ty) { Gun_Fire(g, S::ArtSmoke, F::Fire, smoke, fx, fy, tx, ty); }
void ART_Ordnance_Smoke_WP_Defensive_Fire(Game& g, int smoke, int fx, int fy, int tx, int ty) { Gun_Fire(g, S::ArtSmoke, F::Defensive, smoke, fx, fy, tx, ty); }
void AA_Ordnance_Smoke_WP_Fire(Game& g, int smoke, int fx, int fy, int tx, int ty) { Gun_Fire(g, S::AaSmoke, F::Fire, smoke, fx, fy, tx, ty); }
void AA_Ordnance_Smoke_WP_Defensive_Fire(Game& g, int smoke, int fx, int fy, int tx, int ty) { Gun_Fire(g, S::AaSmoke, F::Defensive, smoke, fx, fy, tx, ty); }

} // namespace gh
