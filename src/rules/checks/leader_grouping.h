#pragma once
// The leader a moving or routing stack acts with. The movement and the rout checks work it out
// the same way, on different movement-factor pairs: a pair is untouched while its "left" equals
// its "max", spent once it is less. Links (UnitRecord.leaderLink) are only given to or taken
// from units whose pair is untouched, so a stack that has begun to move keeps its group.

namespace gh {

class Game;
struct UnitRecord;

namespace checks {

struct GroupingRules {
    float UnitRecord::*ownMax;
    float UnitRecord::*ownLeft;
    float UnitRecord::*withMax;
    float UnitRecord::*withLeft;
    bool routing;   // rout: a broken leader may lead, the group leader's state is not examined,
                    // a split keeps withLeader and does not ask about assault movement
};

// Works out the acting leader, links unmoved units to him or dissolves a split group, and
// leaves withLeader and the split flag (moveRefused) in the record.
void Group_With_Leader(Game& g, const GroupingRules& rules);

} // namespace checks
} // namespace gh
