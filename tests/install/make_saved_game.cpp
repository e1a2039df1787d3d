// Writes a saved game for the tests of the installed game and the hand-over:
//   make_saved_game OUT.sav [SCENARIO.scn]
// With a scenario: its first turn, the forces spread over their set-up zones, side B about to
// fire, nothing hidden, two human players. Without: the small sample game of the saved-game tests.

#include <cstdio>
#include <string>

#include "game/codes.h"
#include "session/first_turn_deployment.h"
#include "session/save_game.h"
#include "state/saved_game_samples.h"
#include "state/scenario_file.h"
#include "support/game_fixture.h"

int main(int argc, char** argv)
{
    using namespace gh;
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: make_saved_game OUT.sav [SCENARIO.scn]\n");
        return 2;
    }
    test::GameFixture fixture;
    CQARVDoc& doc = fixture.doc;
    if (argc == 2) {
        test::Put_Sample_Game(doc);
    } else {
        if (!Load_Scenario_File(fixture.game, argv[2])) {
            std::fprintf(stderr, "make_saved_game: cannot load %s\n", argv[2]);
            return 1;
        }
        doc.controllerA = CTRL_HUMAN;
        doc.controllerB = CTRL_HUMAN;
        doc.turn = 0;
        doc.turnLimit = doc.scenario.turns;
        Deploy_First_Turn_Forces(doc);
        doc.segment = SEG_FIRE_1;
        doc.nextSegment = SEG_MOVEMENT_1;
        doc.phasingSide = doc.scenario.sideB;
        doc.otherSide = doc.scenario.sideA;
        for (auto& column : doc.hexes)
            for (HexRecord& hex : column) hex.fowState = HEX_SEEN;
    }
    if (!Save_Game_File(fixture.game, argv[1])) {
        std::fprintf(stderr, "make_saved_game: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
