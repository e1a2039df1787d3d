#pragma once
// A whole game for a test: a freshly reset record, the recording view, and dice at a known
// state.

#include <memory>

#include "board/los_image.h"
#include "game/game.h"
#include "state/document.h"
#include "support/recording_view.h"

namespace gh::test {

struct GameFixture {
    std::unique_ptr<CQARVDoc> docStorage = std::make_unique<CQARVDoc>();
    RecordingView view;
    Dice dice{[] { return 0u; }};
    std::unique_ptr<LosImage> losStorage = std::make_unique<LosImage>();
    Game game{*docStorage, view, dice, *losStorage};
    CQARVDoc& doc = *docStorage;

    explicit GameFixture(uint16_t diceState = 0)
    {
        doc.OnNewDocument();
        dice.set_state(diceState);
    }

    // Two human players at one machine, sideA against sideB, with `phasing` the side to act.
    void Seat_Two_Humans(Nationality sideA, Nationality sideB, Nationality phasing)
    {
        doc.scenario.sideA = sideA;
        doc.scenario.sideB = sideB;
        doc.controllerA = CTRL_HUMAN;
        doc.controllerB = CTRL_HUMAN;
        doc.phasingSide = phasing;
        doc.otherSide = phasing == sideA ? sideB : sideA;
    }
};

} // namespace gh::test
