/*
 * Fills every hex with a random terrain (clear four times in nine), with occasional building or
 * orchard features, then lays a terraced hill block over it and sets the scenario month.
 */
#include "support/rough_terrain.h"

#include <algorithm>
#include <iterator>

#include "support/los_fixture.h"

namespace gh::test {

void Shape_Rough_Terrain(LosFixture& f, std::mt19937& random)
{
    const int16_t terrains[] = {TER_CLEAR, TER_CLEAR, TER_CLEAR, TER_CLEAR, TER_GRAIN,
                                TER_BRUSH, TER_WOODS, TER_HILL_1, TER_HILL_2};
    for (int x = 0; x < MAP_COLUMNS; ++x)
        for (int y = 0; y < MAP_ROWS; ++y) {
            HexRecord& hex = f.hex(x, y);
            hex.terrain = terrains[random() % std::size(terrains)];
            if (random() % 25 == 0) hex.feature = int16_t(FEAT_STONE_BUILDING + random() % 100);
            if (random() % 30 == 0) hex.feature = TER_ORCHARD;
        }
    for (int x = 14; x < 26; ++x)
        for (int y = 40; y < 56; ++y) {
            // ring is the distance to the block's nearest edge: x=16, y=45 gives min(2, 9, 5, 10)
            // = 2, so the hex gets TER_HILL_1 + 2.
            int ring = std::min({x - 14, 25 - x, y - 40, 55 - y});
            f.hex(x, y).terrain = int16_t(TER_HILL_1 + std::min(ring, 3));
        }
    f.doc.scenario.month = 7;
}

} // namespace gh::test
