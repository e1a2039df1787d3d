#pragma once
// The computer side's target searches written out for a transcript: every weapon of the side
// that plays against the human, in record order (units and the guns they man, then vehicles),
// asked through the game's search wrappers for its targets, one line per search with the hex
// found (or "-"), the order it wrote and the arc change it left.

#include <string>
#include <vector>

namespace gh {
class Game;
}

namespace gh::test {

std::vector<std::string> Computer_Target_Search_Lines(Game& g);

} // namespace gh::test
