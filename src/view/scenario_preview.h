#pragma once
// A scenario put on the map for looking at it, without the game start: its map and the forces
// it places, both sides human-played, side A in its set-up segment (its zones shown). Used to
// take pictures of the map (the program's --scenario option) and by the painter's tests.

#include <QString>

namespace gh {

class CQARVView;

struct PreviewOptions {
    bool revealAll = true;   // every hex counts as seen by the viewer: fog of war hides nothing
    bool deploy = false;     // the first turn's forces spread over their set-up zones (a few
                             // units to a hex, vehicles one to a hex), side B's Fire segment
    int originColumn = -1;   // when both are set, the map shows this column and row top left
    int originRow = -1;      // (an even row other than 0 is taken one row up)
};

// Loads the scenario file into the view's game, moves the map to its forces and redraws.
// False when the file was refused (the refusal has been shown).
bool Preview_Scenario(CQARVView& view, const QString& path, const PreviewOptions& options);

} // namespace gh
