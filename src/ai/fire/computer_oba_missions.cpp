#include "ai/fire/computer_oba_missions.h"

#include "game/game.h"
#include "state/document.h"

namespace gh {

HexPair Computer_OBA_Best_Hex(Game& g) { return HexPair{g.doc.noHexX, g.doc.noHexY}; }
HexPair Computer_OBA_Second_Hex(Game& g, HexPair) { return HexPair{g.doc.noHexX, g.doc.noHexY}; }
void Computer_OBA_Fire_Mission(Game&, int, int) {}
void Computer_OBA_Fire_Mission_Defensive_Fire(Game&, int, int) {}

} // namespace gh
