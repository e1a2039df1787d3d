/*
 * Looks up the fixed support weapon rows by linear search, returning nullptr for a type without a
 * row, and turns a range or a scenario date into a table value.
 */
#include "rules/fire/support/support_weapon_tables.h"

namespace gh {

const AntiTankWeaponRow* Anti_Tank_Weapon_Row(SupportWeaponType type)
{
    for (const AntiTankWeaponRow& row : ANTI_TANK_WEAPONS)
        if (row.type == type) return &row;
    return nullptr;
}

int Anti_Tank_Weapon_To_Hit(const AntiTankWeaponRow& row, int range)
{
    // Range 0, or a range beyond the row's five entries, gives NO_TO_HIT.
    if (range < 1 || range > int(std::size(row.toHit))) return NO_TO_HIT;
    return row.toHit[range - 1];
}

int Panzerfaust_Range_Limit(int year, int month)
{
    int date = year * 12 + month;
    if (date < 1943 * 12 + 10) return 0;
    if (date < 1944 * 12 + 6) return 1;
    if (date < 1945 * 12 + 1) return 2;
    return 3;
}

const LightMortarRow* Light_Mortar_Row(SupportWeaponType type)
{
    for (const LightMortarRow& row : LIGHT_MORTARS)
        if (row.type == type) return &row;
    return nullptr;
}

} // namespace gh
