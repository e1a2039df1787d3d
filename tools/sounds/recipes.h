#pragma once
// One recipe per sound file. A recipe gets its own fixed-seed generator and returns the finished
// mono buffer at RATE, already scaled to its playing level.

#include "dsp.h"

namespace gh::sounds {

struct Recipe {
    const char* file;
    Buffer (*make)(Rng&);
    double minSeconds;  // the decoded file must last this long ...
    double maxSeconds;  // ... and no longer than this
};

// Small arms, support weapons (weapons.cpp).
Buffer Rifle(Rng&);
Buffer Rifle1(Rng&);
Buffer Rifle2(Rng&);
Buffer Rifle3(Rng&);
Buffer Rifle4(Rng&);
Buffer Rifle5(Rng&);
Buffer German_Mg(Rng&);
Buffer Russian_Mg(Rng&);
Buffer American_Mg(Rng&);
Buffer British_Mg(Rng&);
Buffer Vehicle_Mg1(Rng&);
Buffer Vehicle_Mg2(Rng&);
Buffer Vehicle_Mg3(Rng&);
Buffer Anti_Tank_Rifle(Rng&);
Buffer Flame_Thrower(Rng&);
Buffer Bazooka(Rng&);
Buffer Piat(Rng&);

// Guns, mortars, artillery, demolition (artillery.cpp).
Buffer Gun_50mm(Rng&);
Buffer Gun_76mm(Rng&);
Buffer Gun_85mm(Rng&);
Buffer Gun_88mm(Rng&);
Buffer Mortar_Fire(Rng&);
Buffer Mortar_Fire2(Rng&);
Buffer Mortar_Fire3(Rng&);
Buffer Mortar_Target(Rng&);
Buffer Incoming(Rng&);
Buffer Oba(Rng&);
Buffer Oba1(Rng&);
Buffer Oba2(Rng&);
Buffer Oba3(Rng&);
Buffer Oba4(Rng&);
Buffer Oba5(Rng&);
Buffer Artillery_Radio(Rng&);
Buffer Demolition_Charge(Rng&);
Buffer Rubble(Rng&);
Buffer Shell_Miss(Rng&);

// Vehicles (vehicles.cpp).
Buffer Afv_Start(Rng&);
Buffer Afv_Stop(Rng&);
Buffer Afv_Move1(Rng&);
Buffer Afv_Move2(Rng&);
Buffer Afv_Move3(Rng&);
Buffer Afv_Move4(Rng&);
Buffer Afv_Move5(Rng&);
Buffer Afv_Move6(Rng&);
Buffer Car_Halftrack1(Rng&);
Buffer Car_Halftrack2(Rng&);
Buffer Car_Halftrack3(Rng&);
Buffer Crew_Exposed(Rng&);
Buffer Buttoned_Up(Rng&);

// Men, close combat, interface and background (ambience.cpp).
Buffer Click(Rng&);
Buffer Background(Rng&);
Buffer Infantry(Rng&);
Buffer Infantry1(Rng&);
Buffer Infantry2(Rng&);
Buffer Close_Combat_Cr(Rng&);
Buffer Close_Combat_Ne(Rng&);
Buffer Close_Combat_Cc(Rng&);

} // namespace gh::sounds
