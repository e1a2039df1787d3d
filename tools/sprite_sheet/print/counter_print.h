#pragma once
// What each counter prints besides its picture: the factors the rules play it with, in the
// manner of the printed board game. The numbers are taken from the counter record the scenario
// compiler fills for the type (the same rows the rules read in a game), so a counter can never
// show one value and play another.
//
//   squad, half-squad, crew   "4-6-7"   firepower-range-morale (firepower underlined: assault fire)
//   broken side               "7"       the rally number it must roll against
//   leader                    "8-1"     morale-leadership modifier ("8+1" once wounded)
//   support weapon            "3-8"     firepower-range, with "B12" (breakdown) or "X10" (removal)
//   gun                       "8-48"    HE firepower-range, with the rate of fire and "B12"
//   vehicle                   "14"      movement points, armour "8/3" (hull front/side), rate of fire

#include <string>

namespace gh::art {

struct CounterPrint {
    std::string factors;       // the large line of factors; empty when the counter has none
    std::string note;          // breakdown or removal number, or the armour of a vehicle
    int rof = 0;               // rate of fire printed in a box; 0 for none
    bool assaultFire = false;  // a squad whose firepower is underlined
};

// By unit type 0..81 (the broken side prints the rally number).
CounterPrint Unit_Print(int unitType, bool broken);
// By support-weapon type 0..39.
CounterPrint Weapon_Print(int weaponType);
// By gun type (1000..1026, 2000..2024, 3000..3019, 4000..4022).
CounterPrint Gun_Print(int gunType);
// By vehicle type (5000.., 6000.., 7000.., 8000..).
CounterPrint Vehicle_Print(int vehicleType);

} // namespace gh::art
