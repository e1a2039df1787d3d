/*
 * Maps a support-weapon type to its tagged or untagged display name through one shared,
 * bounds-checked row lookup.
 */
#include "data/support_weapon_names.h"

namespace gh {

namespace {

const char* Row(const std::array<const char*, SUPPORT_WEAPON_TYPE_COUNT>& names, SupportWeaponType type)
{
    // Rows count from SW_GE_LIGHT_MG; a type below it or past the table gives nullptr.
    int row = type - SW_GE_LIGHT_MG;
    return row >= 0 && row < SUPPORT_WEAPON_TYPE_COUNT ? names[row] : nullptr;
}

} // namespace

const char* Support_Weapon_Name(SupportWeaponType type) { return Row(SUPPORT_WEAPON_NAMES, type); }

const char* Support_Weapon_Name_Untagged(SupportWeaponType type)
{
    return Row(SUPPORT_WEAPON_NAMES_UNTAGGED, type);
}

} // namespace gh
