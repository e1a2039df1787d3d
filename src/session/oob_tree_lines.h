#pragma once
// The order of battle: every unit, support weapon, gun and vehicle of the scenario that the
// viewing player may know of, grouped under the game turn in which it enters, one line each with
// its number, set-up zone, position and state tags. Built in full from the record each time the
// player opens the panel; the view only draws the lines.

#include <cstdint>
#include <string>
#include <vector>

#include "game/codes.h"

namespace gh {

class CQARVDoc;
struct AfvRecord;

inline constexpr int32_t OOB_ROOT_CODE = 20000;
inline constexpr int32_t OOB_TURN_CODE = 30000;  // + turn - 1

struct OobTreeLine {
    int parent;          // index of the parent line; -1 for the root
    std::string text;
    int32_t code;        // item data: root 20000, turn 30000 + n - 1, unit, 2000 + weapon, 3000 + gun, vehicle
    int icon;            // index of the tree image list
    bool bold;
    bool expanded;
};

// A vehicle's item data in the trees (the order of battle's and the set-up's): 5000, 6000, 7000
// or 8000 by nationality, plus the vehicle's number.
int32_t Vehicle_Code(const AfvRecord& a);

// The side whose pieces the panel leaves out: the computer's, unless fog of war is off.
Nationality OOB_Hidden_Side(const CQARVDoc& doc);

// The lines, root first, each child after its parent. A piece whose entry turn has no turn line
// (at or past the scenario's last turn) goes under the last turn, so that nothing is lost.
std::vector<OobTreeLine> OOB_Tree_Lines(const CQARVDoc& doc);

} // namespace gh
