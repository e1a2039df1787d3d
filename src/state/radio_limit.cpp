/*
 * Pairs each side with its radio type and refusal text. The counter files each counted radio under
 * its table index, and the saved-game loader reports a side as `NAT_GERMAN + index`. The rows must
 * therefore stay in nationality order.
 */
#include "state/radio_limit.h"

namespace gh {
namespace {

struct SideRadio {
    Nationality side;
    SupportWeaponType radio;
    const char* message;
};

constexpr SideRadio kSideRadios[NATIONALITY_COUNT] = {
    {NAT_GERMAN, SW_GE_RADIO, "Sorry, GERMAN Side may only have maxium of 2 Radios, one radio per one OBA."},
    {NAT_RUSSIAN, SW_RU_RADIO, "Sorry, SOVIET Side may only have maxium of 2 Radios, one radio per one OBA."},
    {NAT_AMERICAN, SW_US_RADIO, "Sorry, US Side may only have maxium of 2 Radios, one radio per one OBA."},
    {NAT_BRITISH, SW_GB_RADIO, "Sorry, BRITISH Side may only have maxium of 2 Radios, one radio per one OBA."},
};

} // namespace

std::array<int, NATIONALITY_COUNT> Count_Radios_Fix_Mortars(std::span<SupportWeaponRecord> weapons)
{
    std::array<int, NATIONALITY_COUNT> radios{};
    for (SupportWeaponRecord& weapon : weapons) {
        // Free records are skipped whole, so the mortar fix-up does not touch them either.
        if (weapon.id == NONE) continue;
        // A radio with no owner is not counted, but the mortar fix-up below still runs for that
        // record.
        if (weapon.owner != NONE)
            for (int side = 0; side < NATIONALITY_COUNT; ++side)
                if (weapon.type == kSideRadios[side].radio && weapon.nationality == kSideRadios[side].side)
                    ++radios[side];
        if (weapon.type == SW_US_MTR_60_M2) weapon.rof = 3;
        if (weapon.type == SW_US_MTR_60_M19) weapon.rof = 2;
    }
    // Sides start at zero, so a side with no radios reports 0.
    return radios;
}

const char* Radio_Limit_Message(Nationality side)
{
    for (const SideRadio& entry : kSideRadios)
        if (entry.side == side) return entry.message;
    return nullptr;
}

} // namespace gh
