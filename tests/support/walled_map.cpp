/*
 * Paints the walled map once, then gives each WalledMapGame a copy of its hexes and, while the
 * game lives, the painted line-of-sight image.
 */
#include "support/walled_map.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "support/los_fixture.h"

namespace gh::test {
namespace {

LosFixture& Painted_Walled_Map()
{
    static const std::unique_ptr<LosFixture> map = [] {
        auto f = std::make_unique<LosFixture>();
        for (int y = 0; y < MAP_ROWS; ++y) f->hex(WALL_COLUMN, y).terrain = TER_WOODS;
        for (int x = 0; x < MAP_COLUMNS; ++x) f->hex(x, WALL_ROW).terrain = TER_WOODS;
        f->paint();
        return f;
    }();
    return *map;
}

} // namespace

WalledMapGame::WalledMapGame()
{
    LosFixture& painted = Painted_Walled_Map();
    std::copy(&painted.doc.hexes[0][0], &painted.doc.hexes[0][0] + MAP_HEXES, &doc.hexes[0][0]);
    // Swapped rather than copied; the destructor swaps the image back into the painted map for the
    // next game.
    std::swap(game.los, painted.game.los);
    game.los.marksNeedFullClear = true;
}

WalledMapGame::~WalledMapGame() { std::swap(game.los, Painted_Walled_Map().game.los); }

} // namespace gh::test
