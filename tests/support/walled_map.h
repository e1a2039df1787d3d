#pragma once
// A full map of open level-0 ground cut into four quarters by two walls of woods, column 20 and
// row 48, painted once per test program. Hexes of one quarter see each other; hexes of
// different quarters do not. Each WalledMapGame is a fresh game on that map: it borrows the
// painted line-of-sight image while it lives.

#include "support/game_fixture.h"

namespace gh::test {

inline constexpr int WALL_COLUMN = 20;
inline constexpr int WALL_ROW = 48;

struct WalledMapGame : GameFixture {
    WalledMapGame();
    ~WalledMapGame();
    WalledMapGame(const WalledMapGame&) = delete;
    WalledMapGame& operator=(const WalledMapGame&) = delete;
};

} // namespace gh::test
