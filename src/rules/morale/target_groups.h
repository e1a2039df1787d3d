#pragma once
// Target groups: the units of a target hex that one fire-table result reaches. The selectors of
// a fire pick the group out of the hex's two stacks: group 1 from the first stack, group 2 from
// the second (the other side's units sharing the hex in melee). Also what breaking a unit
// writes, and the log lines the result routines share.

#include <cstdint>
#include <vector>

#include "game/codes.h"

namespace gh {

class Game;
class CQARVDoc;
struct UnitRecord;

struct TargetSelectors {
    int32_t movedOnly = 0;          // first stack: only units that moved
    int32_t flameThrowerGroup = 0;  // first stack: 1 = only flame-thrower holders, 0 = all but them
    int32_t singleUnit = 0;         // with a named unit: 1 = that unit alone, 0 = all but that unit
    uint16_t named1 = NONE;         // a unit of the first stack
    uint16_t named2 = NONE;         // a unit of the second stack (only when named1 is NONE)
    int32_t emplacedCrewGroup = 0;  // first stack: 1 = only crews of emplaced guns outside buildings
    int32_t gunTargetGroup = 0;     // first stack: 1 = only crews of guns marked in the target hex
    int x = NONE;
    int y = NONE;

    // The whole hex: every unit of both stacks but flame-thrower holders and emplaced crews.
    static TargetSelectors Hex(int x, int y)
    {
        TargetSelectors s;
        s.x = x;
        s.y = y;
        return s;
    }
};

struct TargetGroups {
    std::vector<uint16_t> group1;  // slot order of the first stack, no gaps
    std::vector<uint16_t> group2;
};

// Collects both groups of the selectors' hex. Every broken member is marked Broken+; then the
// crew of the gun the shot singles out (CQARVDoc.targetHexGun) is taken out.
TargetGroups Collect_Target_Groups(Game& g, const TargetSelectors& s);

// The named-unit tests of the two stacks.
bool Passes_Named_Test_Stack1(const TargetSelectors& s, uint16_t unit);
bool Passes_Named_Test_Stack2(const TargetSelectors& s, uint16_t unit);

// Counts the members of one group of hex (x, y) and marks its broken members Broken+: the larger
// of the two stacks' member counts.
int Collect_Target_Units(Game& g, int32_t flameThrowerGroup, int excludedUnit, int excludedUnit2,
                         int32_t emplacedGroup, int32_t gunCrewGroup, int x, int y);

// A unit breaks: broken and Broken+, the computer's orders dropped, its command to be settled.
void Break_Unit(UnitRecord& unit);

// The group LEADER: the lowest type code among the group's LEADERs (the last LEADER of the
// group stands unless a strictly lower one is found from the front); NONE without a LEADER.
uint16_t Group_Leader(const CQARVDoc& doc, const std::vector<uint16_t>& group);
// A leader may check for the group: it has a LEADER and none of its LEADERs is pinned or broken.
bool Group_Leader_May_Check(const CQARVDoc& doc, const std::vector<uint16_t>& group);

// Takes the unit out of the first (or second) stack of its own hex.
void Clear_Unit_Slot(CQARVDoc& doc, uint16_t unit, bool secondStack);

// The shared log lines of the results: "%s ID#: %d is Pinned" in orange, "%s ID#: %d is Broken"
// in red (the second stack's survivors of a kill result end theirs with a full stop).
void Log_Unit_Pinned(Game& g, uint16_t unit);
void Log_Unit_Broken(Game& g, uint16_t unit);
void Log_Unit_Broken_Stop(Game& g, uint16_t unit);

// A DR: the red die, then the white die.
int Roll_Dice(Game& g);

// Redraws after an elimination: fog of war first, then the map.
void Redraw_After_Loss(Game& g);

} // namespace gh
