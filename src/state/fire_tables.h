#pragma once
// Two saved rule tables: fires counted per firer and moved target in the Movement segment, and
// the enemies in sight that the rout rules keep.

#include <cstddef>
#include <cstdint>

namespace gh {

inline constexpr int FIRE_RECORDS = 300;
inline constexpr int KNOWN_ENEMIES = 300;

struct FireRecord {
    int16_t target;        // unit or vehicle fired at
    uint8_t reserved2[2];
    int32_t targetIsAfv;
    int16_t firer;         // unit or vehicle that fired; NONE = free entry
    uint8_t reserved10[2];
    int32_t firerIsAfv;    // the firer is the selected vehicle
};

struct KnownEnemy {
    int16_t unit;          // enemy unit; NONE = free entry
    uint8_t reserved2[2];
    int32_t x;             // its hex when recorded
    int32_t y;
    int16_t distance;      // hexes when recorded
    uint8_t reserved14[2];
};

void Reset_Fire_Record(FireRecord& record);
void Reset_Known_Enemy(KnownEnemy& enemy);

static_assert(sizeof(FireRecord) == 16);
static_assert(offsetof(FireRecord, targetIsAfv) == 4);
static_assert(offsetof(FireRecord, firer) == 8);
static_assert(offsetof(FireRecord, firerIsAfv) == 12);
static_assert(sizeof(KnownEnemy) == 16);
static_assert(offsetof(KnownEnemy, x) == 4);
static_assert(offsetof(KnownEnemy, y) == 8);
static_assert(offsetof(KnownEnemy, distance) == 12);

} // namespace gh
