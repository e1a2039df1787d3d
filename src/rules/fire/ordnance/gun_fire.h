#pragma once
// Gun fire: one shot of a gun (mortar, anti-tank, infantry, artillery or anti-aircraft gun,
// manned by its crew) from the selected hex at a target hex, in every fire segment. One routine,
// Gun_Fire, resolves every shot: the kind of shot and the segment it is fired in are its
// parameters; the named routines below are its entry points, one per kind and segment.
//
// The caller has selected the firer hex, chosen the gun in the selection lists, set the acting
// leader and, through the segment's selection check, CQARVDoc.areaDisplay. The outcome is read
// from the gun's record afterwards (its fired flag of the segment, keepsRof, malfunctioned and
// the exhausted-ammunition flags).

namespace gh {

class Game;

enum class GunShot {
    HeAtInfantry,  // HE at the personnel of a hex
    Area,          // HE area fire at everything in a hex
    AtVehicle,     // AP, APCR, APDS or HEAT at the vehicle of a hex
    MortarArea,    // a mortar's area fire
    // A Smoke or WP round (Fire and Defensive Fire only), by the kind of gun that fires it.
    MortarSmoke,
    AtSmoke,
    ArtSmoke,       // artillery and infantry guns
    AaSmoke,        // always refused: anti-aircraft guns fire neither
};

enum class FireSegment { Fire, FirstFire, Defensive, Advancing };

// `choice` is the ammunition button for a shot at a vehicle, 1 (Smoke) or 0 (WP) for a smoke
// round, and unused otherwise.
void Gun_Fire(Game& g, GunShot shot, FireSegment segment, int choice, int fx, int fy, int tx, int ty);

void Ordnance_vs_Infantry_Fire(Game& g, int fx, int fy, int tx, int ty);
void Ordnance_vs_Infantry_First_Fire(Game& g, int fx, int fy, int tx, int ty);
void Ordnance_vs_Infantry_Defensive_Fire(Game& g, int fx, int fy, int tx, int ty);
void Ordnance_vs_Infantry_Advancing_Fire(Game& g, int fx, int fy, int tx, int ty);

void Ordnance_Area_Fire(Game& g, int fx, int fy, int tx, int ty);
void Ordnance_Area_First_Fire(Game& g, int fx, int fy, int tx, int ty);
void Ordnance_Area_Defensive_Fire(Game& g, int fx, int fy, int tx, int ty);
void Ordnance_Area_Advancing_Fire(Game& g, int fx, int fy, int tx, int ty);

void Ordnance_vs_AFV_Fire(Game& g, int ammo, int fx, int fy, int tx, int ty);
void Ordnance_vs_AFV_First_Fire(Game& g, int ammo, int fx, int fy, int tx, int ty);
void Ordnance_vs_AFV_Defensive_Fire(Game& g, int ammo, int fx, int fy, int tx, int ty);
void Ordnance_vs_AFV_Advancing_Fire(Game& g, int ammo, int fx, int fy, int tx, int ty);

void Mortar_Ordnance_Area_Fire(Game& g, int fx, int fy, int tx, int ty);
void Mortar_Ordnance_Area_First_Fire(Game& g, int fx, int fy, int tx, int ty);
void Mortar_Ordnance_Area_Defensive_Fire(Game& g, int fx, int fy, int tx, int ty);
void Mortar_Ordnance_Area_Advancing_Fire(Game& g, int fx, int fy, int tx, int ty);

// Smoke and WP: `smoke` 1 for Smoke, 0 for WP. The member is chosen by the gun's kind; the
// anti-aircraft guns fire neither.
void Mortar_Ordnance_Smoke_WP_Fire(Game& g, int smoke, int fx, int fy, int tx, int ty);
void Mortar_Ordnance_Smoke_WP_Defensive_Fire(Game& g, int smoke, int fx, int fy, int tx, int ty);
void AT_Ordnance_Smoke_WP_Fire(Game& g, int smoke, int fx, int fy, int tx, int ty);
void AT_Ordnance_Smoke_WP_Defensive_Fire(Game& g, int smoke, int fx, int fy, int tx, int ty);
void ART_Ordnance_Smoke_WP_Fire(Game& g, int smoke, int fx, int fy, int tx, int ty);
void ART_Ordnance_Smoke_WP_Defensive_Fire(Game& g, int smoke, int fx, int fy, int tx, int ty);
void AA_Ordnance_Smoke_WP_Fire(Game& g, int smoke, int fx, int fy, int tx, int ty);
void AA_Ordnance_Smoke_WP_Defensive_Fire(Game& g, int smoke, int fx, int fy, int tx, int ty);

} // namespace gh
