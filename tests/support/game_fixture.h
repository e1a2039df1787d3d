#pragma once
// A whole game for a test: a freshly reset record, the recording view, and dice at a known
// state.

#include <memory>

#include "game/game.h"
#include "support/recording_view.h"

namespace gh::test {

struct GameFixture {
    std::unique_ptr<CQARVDoc> docStorage = std::make_unique<CQARVDoc>();
    RecordingView view;
    Dice dice{[] { return 0u; }};
    Game game{*docStorage, view, dice};
    CQARVDoc& doc = *docStorage;

    explicit GameFixture(uint16_t diceState = 0)
    {
        doc.OnNewDocument();
        dice.set_state(diceState);
    }
};

} // namespace gh::test
