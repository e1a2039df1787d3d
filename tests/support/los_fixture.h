#pragma once
// A game whose line-of-sight image is painted from the game's own sprite sheet (built beside the
// executable), on an open level-0 map that a test then shapes hex by hex.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "data/raster.h"
#include "support/game_fixture.h"

namespace gh::test {

// The generated sprite sheet, read once per test program (through the suite's decoded copy).
const Raster& Game_Sprite_Sheet();

struct LosFixture : GameFixture {
    LosFixture();

    // Every hex on the map, clear terrain.
    void open_map();
    // Paints the line-of-sight image and the hex mask of the map as it now stands.
    void paint();

    HexRecord& hex(int x, int y) { return doc.hex(x, y); }
};

// What line-of-sight traces leave in the game: the count of fog-of-war tests, the hindrances,
// and the hex marks of the last trace (losVisited and losMark of every hex).
struct TraceLeavings {
    int32_t losCheckCount;
    int16_t hindrance, smokeHindrance;
    std::vector<std::pair<int32_t, int32_t>> marks;
    std::vector<uint16_t> markedHexes;

    explicit TraceLeavings(const Game& g);
    bool operator==(const TraceLeavings&) const = default;
};

} // namespace gh::test
