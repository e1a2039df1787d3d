#pragma once
// Display names of the support-weapon types, indexed by SupportWeaponRecord.type. Log lines and
// the set-up tree use the names with the nationality tag ("[GE] SW: LIGHT MG"); the unit tree
// uses them without it ("SW: LIGHT MG").

#include <array>
#include <cstddef>

#include "state/counter_codes.h"

namespace gh {

inline constexpr std::array<const char*, SUPPORT_WEAPON_TYPE_COUNT> SUPPORT_WEAPON_NAMES = {
    "[GE] SW: LIGHT MG",          // 0
    "[GE] SW: MEDIUM MG",         // 1
    "[GE] SW: HEAVY MG",          // 2
    "[GE] SW: DEMO CHARGE",       // 3
    "[GE] SW: FLAME THROWER",     // 4
    "[GE] SW: PANZERSCHRECK",     // 5
    "[GE] SW: AT RIFLE",          // 6
    "[GE] SW: LIGHT MTR",         // 7
    "[RU] SW: LIGHT MG",          // 8
    "[RU] SW: MEDIUM MG",         // 9
    "[RU] SW: HEAVY MG",          // 10
    "[RU] SW: DEMO CHARGE",       // 11
    "[RU] SW: FLAME THROWER",     // 12
    "[RU] SW: AT RIFLE",          // 13
    "[RU] SW: LIGHT MTR",         // 14
    "[US] SW: MEDIUM MG",         // 15
    "[US] SW: HMG M1917",         // 16
    "[US] SW: HMG M2HB .50 Cal",  // 17
    "[US] SW: DEMO CHARGE",       // 18
    "[US] SW: FLAME THROWER",     // 19
    "[US] SW: BAZOOKA 43",        // 20
    "[US] SW: BAZOOKA 44",        // 21
    "[US] SW: BAZOOKA 45",        // 22
    "[US] SW: MTR 60 M2",         // 23
    "[US] SW: MTR 60 M19",        // 24
    "[GB] SW: LIGHT MG",          // 25
    "[GB] SW: MEDIUM MG",         // 26
    "[GB] SW: HEAVY MG",          // 27
    "[GB] SW: DEMO CHARGE",       // 28
    "[GB] SW: FLAME THROWER",     // 29
    "[GB] SW: PIAT",              // 30
    "[GB] SW: AT RIFLE",          // 31
    "[GB] SW: MTR 51 AIRBORNE",   // 32
    "[GB] SW: MTR 51",            // 33
    "[RU] SW: MOLOTOV PROJECTOR", // 34
    "[GE] SW: PANZERFAUST",       // 35
    "[GE] SW: RADIO",             // 36
    "[RU] SW: RADIO",             // 37
    "[US] SW: RADIO",             // 38
    "[GB] SW: RADIO",             // 39
};

namespace detail {

// The name without its leading nationality tag "[GE] ", "[RU] ", "[US] " or "[GB] ". A row
// without a tag fails to compile (a throw in a constant expression).
constexpr const char* Without_Nationality_Tag(const char* name)
{
    constexpr const char* kTags[] = {"[GE] ", "[RU] ", "[US] ", "[GB] "};
    for (const char* tag : kTags) {
        int i = 0;
        while (i < 5 && name[i] == tag[i]) ++i;
        if (i == 5) return name + 5;
    }
    throw "display name without a nationality tag";
}

template <std::size_t N>
constexpr std::array<const char*, N> Without_Nationality_Tags(const std::array<const char*, N>& names)
{
    std::array<const char*, N> out{};
    for (std::size_t i = 0; i < N; ++i) out[i] = Without_Nationality_Tag(names[i]);
    return out;
}

} // namespace detail

// The same rows without the nationality tag.
inline constexpr std::array<const char*, SUPPORT_WEAPON_TYPE_COUNT> SUPPORT_WEAPON_NAMES_UNTAGGED =
    detail::Without_Nationality_Tags(SUPPORT_WEAPON_NAMES);

// Name of a support-weapon type with and without its nationality tag; nullptr for a code
// outside 0..39.
const char* Support_Weapon_Name(SupportWeaponType type);
const char* Support_Weapon_Name_Untagged(SupportWeaponType type);

} // namespace gh
