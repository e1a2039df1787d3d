#pragma once
// The optional rule for Russian vehicles without radio: at the start of the Russian side's
// Movement segment each such vehicle rolls to keep contact by signals; one that fails may not
// start, move or turn its hull in that segment.

#include "game/codes.h"

namespace gh {

class Game;

void AFV_Radio_Contact_Check(Game& g, Nationality side);

} // namespace gh
