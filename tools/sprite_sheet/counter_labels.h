#pragma once
// What each counter face shows: its class symbol or silhouette and a short name that fits on
// a 46 or 52 pixel counter.

namespace gh::art {

enum class UnitClass { Squad, HalfSquad, Leader, Crew };

struct UnitFace {
    UnitClass unitClass;
    const char* label;
};

enum class WeaponKind { LightMg, MediumMg, HeavyMg, DemoCharge, FlameThrower, Launcher, Panzerfaust, AtRifle, Mortar, MolotovProjector, Radio };

struct WeaponFace {
    WeaponKind kind;
    const char* label;
};

enum class GunKind { Mortar, AntiTank, Infantry, Artillery, AntiAircraft };

struct GunFace {
    GunKind kind;
    const char* calibre;
    const char* model;
};

enum class VehicleKind { Tank, Casemate, OpenTopped, Halftrack, ArmouredCar };

struct VehicleFace {
    VehicleKind kind;
    const char* label;
};

// Nationality of a counter: 0 German, 1 Russian, 2 American, 3 British.
int Unit_Nation(int unitType);
int Weapon_Nation(int weaponType);
int Gun_Nation(int gunType);
int Vehicle_Nation(int vehicleType);

const UnitFace& Unit_Face(int unitType);          // 0..81
const WeaponFace& Weapon_Face(int weaponType);    // 0..39
const GunFace& Gun_Face(int gunType);             // 1000..1026, 2000..2024, 3000..3019, 4000..4022
const VehicleFace& Vehicle_Face(int vehicleType); // 5000..5068, 6000..6034, 7000..7028, 8000..8028

} // namespace gh::art
