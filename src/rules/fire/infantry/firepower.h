#pragma once
// The firepower of a fire group at a distance, as each fire segment counts it. A pure function
// of the record: it decides, the fire command acts.

#include <cstdint>

namespace gh {

class CQARVDoc;

// The fire segments whose group firepower differs.
enum class FirepowerSegment { Fire, DefensiveFire, AdvancingFire };

struct GroupFirepower {
    int inherent = 0;            // the units' part (Advancing Fire: before the fraction is dropped, see total)
    int weapons = 0;             // the machine guns' and anti-tank rifles' part
    int total = 0;               // the attack's firepower
    bool inherentPresent = false;  // some unit adds firepower (the rifle sound)
    const char* refusal = nullptr;  // the out-of-range message, or nullptr
};

// Firepower of the chosen units and weapons of the selection at distance d.
GroupFirepower Group_Firepower(const CQARVDoc& doc, FirepowerSegment kind, int d);

// The next whole number above x (a whole x rises by one) for 0 <= x < 100; else 0.
float Round_Up_To_Whole(float x);

inline constexpr const char* OUT_OF_RANGE_MESSAGE = "Target Outside of Maximum Range";

} // namespace gh
