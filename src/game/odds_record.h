#pragma once
// The odds the target information window shows, as the middle click's estimators leave them.
// Not saved.

#include <array>
#include <cstdint>

namespace gh {

// The odds of the selected firers against one hex, in percent, as the target information window
// shows them; the middle click's estimators write them. Values per weapon in the window's order.
struct OddsRecord {
    std::array<float, 3> oddsMortar{};         // personnel, ordnance crew, vehicle
    std::array<float, 3> oddsLightMortar{};    // personnel, ordnance crew, vehicle
    std::array<float, 2> oddsHe{};
    std::array<float, 8> oddsAmmo{};           // to hit and to kill per ammunition
    std::array<float, 3> oddsMgVsPersonnel{};  // COAX, BOW, AA
    std::array<float, 3> oddsMgVsAfv{};        // COAX, BOW, AA
    std::array<float, 3> oddsLatw{};           // personnel, to hit, to kill
    std::array<float, 3> oddsMolotov{};        // personnel, to hit, to kill
    std::array<float, 2> oddsFlame{};          // personnel, vehicle
    std::array<float, 3> oddsAtr{};            // personnel, to hit, to kill
    std::array<float, 2> oddsPersonnel{};      // fire group; crew of an exposed vehicle

    void Clear() { *this = OddsRecord{}; }
};

static_assert(sizeof(OddsRecord) == 35 * sizeof(float));

} // namespace gh
