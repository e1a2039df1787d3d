#pragma once
// Whether the computer's routs and advances keep to the rules a human's rout and advance keep
// to. The check is called after every input and every computer step with the game as it stands;
// it compares the computer's units with the record it noted at the previous call and names, in
// words, every unit of the computer that moved in its own Rout or Advance segment in a way a
// human's rout or advance could not:
//   rout: only broken units (and one good-order leader going with them) move; never a unit in
//         close combat or melee, manning a gun or out of command; never into a hex of the enemy
//         or water; a low crawl is one hex from a unit that had not routed; no rout factor is
//         overdrawn;
//   advance: only units in good order that are neither pinned, out of command, in close combat
//         or melee, manning a gun nor in from a fortified building this turn; exactly one hex;
//         marked as advanced; into an enemy hex only as the second stack, locked in close combat
//         or melee;
//   movement: a unit moves one hex with no movement factor overdrawn, not broken, pinned, in
//         close combat or melee, into neither the enemy's hex nor water nor an overstacked
//         hex; a vehicle moves one hex with no movement point overdrawn, into the hex's vehicle
//         slot, onto ground it may enter and not into the enemy's hex.

#include <string>
#include <vector>

#include "state/document.h"

namespace gh::test {

class ComputerMoveCheck {
public:
    // The breaches since the previous call, one line each (empty when none); then notes the
    // game for the next call.
    std::string Check(const CQARVDoc& doc);

private:
    std::vector<UnitRecord> before_;
    std::vector<AfvRecord> vehiclesBefore_;
    Segment segment_ = NONE;  // the segment the noted record was in
};

} // namespace gh::test
