#pragma once
// The Smoke and WP availability numbers of the gun types that carry them. A scenario load gives
// every gun its type's numbers; the fire rules and the computer's smoke estimators read the
// same numbers by type (Gun_Smoke_Depletion_Number, Gun_WP_Depletion_Number).

#include <cstdint>

#include "game/code.h"

namespace gh {

// Smoke and WP availability numbers of the guns that have them, by gun type; every other type
// has neither (NONE).
struct GunSpecialAmmunition {
    int16_t firstType;
    int16_t lastType;
    int32_t smoke;
    int32_t wp;
};

inline constexpr GunSpecialAmmunition kGunSpecialAmmunition[] = {
    {1000, 1000, 8, NONE},
    {1001, 1001, 10, NONE},
    {1002, 1002, 8, NONE},
    {1007, 1008, 7, NONE},
    {1009, 1009, 6, NONE},
    {1014, 1018, 8, NONE},
    {2000, 2002, 8, NONE},
    {2009, 2018, 8, NONE},
    {3000, 3000, NONE, 8},
    {3001, 3001, NONE, 10},
    {3004, 3004, 6, NONE},
    {3005, 3006, NONE, 8},
    {3007, 3008, 7, 8},
    {3009, 3009, NONE, 8},
    {3010, 3011, 7, 8},
    {3012, 3012, NONE, 8},
    {3013, 3013, 7, 8},
    {4000, 4001, 8, 7},
    {4007, 4007, NONE, 7},
    {4008, 4008, 8, NONE},
    {4009, 4009, 8, 7},
    {4010, 4011, 8, NONE},
    {4012, 4013, 8, 7},
};

// NONE for a type without that shell.
constexpr int32_t Gun_Type_Smoke_Number(int type)
{
    for (const GunSpecialAmmunition& row : kGunSpecialAmmunition)
        if (type >= row.firstType && type <= row.lastType) return row.smoke;
    return NONE;
}

constexpr int32_t Gun_Type_WP_Number(int type)
{
    for (const GunSpecialAmmunition& row : kGunSpecialAmmunition)
        if (type >= row.firstType && type <= row.lastType) return row.wp;
    return NONE;
}

} // namespace gh
