#pragma once
// A game whose line-of-sight image is painted from the game's own sprite sheet (built beside the
// executable), on an open level-0 map that a test then shapes hex by hex.

#include <string>

#include "data/raster.h"
#include "support/game_fixture.h"

namespace gh::test {

// The generated sprite sheet, read once per test program.
const Raster& Game_Sprite_Sheet();

struct LosFixture : GameFixture {
    LosFixture();

    // Every hex on the map, clear terrain.
    void open_map();
    // Paints the line-of-sight image and the hex mask of the map as it now stands.
    void paint();

    HexRecord& hex(int x, int y) { return doc.hex(x, y); }
};

} // namespace gh::test
