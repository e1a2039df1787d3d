#pragma once
// The computer's Rout segment. Its broken units decide whether they must rout (a held objective,
// gun, building or fortification keeps them, sometimes on the dice), and the routing groups
// move one hex per visit through the human's own rout and low-crawl moves, so the rout area,
// the costs and the known enemies are the human's rules. The step ends at the first move the
// human sees (STEP_PAUSED) and is called again by the resume; STEP_DONE when the map scan is
// through. All dice are silent; nothing is logged by the computer itself.
//
// The hex choosers scan the rout area of the group in map-scan order. A candidate is a hex of
// the area other than the group's own, free or held by the computer, into which the chosen
// units may stack. The two leader choosers keep the nearest (the first in scan order of
// equals); the cover and nearest walks keep or take candidates on the dice.

#include "game/codes.h"
#include "game/hex_pair.h"

namespace gh {

class CQARVDoc;
class Game;

void Computer_Reset_Rout_Marks(Game& g);
void Computer_Decide_Routs(Game& g);
int Computer_Rout_Moves(Game& g);

// The unbroken leader who routs with the group at (x, y) (joined to the selection), or NONE.
int Rout_Group_Best_Leader(Game& g, int x, int y);
// The hex the group at (x, y) routs toward, or the no hex (it stays).
HexPair Next_Rout_Hex(Game& g, int x, int y);

// The nearest candidate out of open ground holding an able computer leader.
HexPair Rout_Hex_Cover_With_Leader(Game& g, Nationality side, int x, int y);
// The nearest candidate holding an able computer leader, open ground or not.
HexPair Rout_Hex_With_Leader(Game& g, int x, int y);
// A near candidate out of open ground with the best terrain, buildings and rubble first, on
// the dice.
HexPair Rout_Hex_Best_Cover(Game& g, Nationality side, int x, int y);
// A near candidate, on the dice.
HexPair Rout_Hex_Nearest(Game& g, int x, int y);

// An unbroken, unpinned computer leader in the hex.
int Hex_Has_Able_Computer_Leader(const CQARVDoc& doc, int x, int y);
// A ready unit of the other side could fire at (x, y) with a clear line of sight.
int Hex_Under_Enemy_Fire(Game& g, int x, int y);
// Every chosen unit still has its whole rout allowance.
int Rout_Group_Unmoved(const CQARVDoc& doc);

} // namespace gh
