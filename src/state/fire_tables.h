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

// An enemy piece a routing unit knows of: a unit may not rout closer to it.
struct KnownEnemyRecord {
    int16_t unit;          // the routing unit that knows the enemy; NONE = free entry
    uint8_t reserved2[2];
    int32_t enemyX;        // the enemy piece's hex; 0 when free
    int32_t enemyY;
    int16_t distance;      // hexes from the routing unit's hex to it when last taken; NONE when free
    uint8_t reserved14[2];
};

void Reset_Fire_Record(FireRecord& record);
void Reset_Known_Enemy(KnownEnemyRecord& enemy);

static_assert(sizeof(FireRecord) == 16);
static_assert(offsetof(FireRecord, targetIsAfv) == 4);
static_assert(offsetof(FireRecord, firer) == 8);
static_assert(offsetof(FireRecord, firerIsAfv) == 12);
static_assert(sizeof(KnownEnemyRecord) == 16);
static_assert(offsetof(KnownEnemyRecord, enemyX) == 4);
static_assert(offsetof(KnownEnemyRecord, enemyY) == 8);
static_assert(offsetof(KnownEnemyRecord, distance) == 12);

} // namespace gh
