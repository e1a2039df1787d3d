/*
 * Answers questions about a side's units in a hex's first stack. Count_Side counts them once into
 * a SideCount, and each question is a rule over those counts. A hex off the grid, or one not free
 * or held by the side, yields no count, and Test_Side turns that into 0 before any rule runs.
 */
#include "ai/shared/hex_side_composition.h"

#include <optional>

#include "board/hex_geometry.h"
#include "board/hex_stack_queries.h"
#include "state/document.h"

namespace gh {
namespace {

// The side's able units of the hex's first stack, counted once for every test.
struct SideCount {
    // A leader always adds to leaders, and to unbrokenLeaders when unbroken; a unit of another
    // class adds to exactly one of unbrokenOthers or brokenOthers.
    int leaders = 0, unbrokenLeaders = 0;
    int unbrokenOthers = 0, brokenOthers = 0;
    // Every counted unit, leaders included, adds to exactly one of these two, so their sum is the
    // number counted.
    int outOfCommand = 0, inCommand = 0;
};

std::optional<SideCount> Count_Side(const CQARVDoc& doc, int x, int y, Nationality side)
{
    if (!Is_Hex_In_Grid(x, y) || !Hex_Free_Or_Held_By_Side(doc, side, x, y)) return std::nullopt;
    SideCount c;
    for (uint16_t slot : doc.hex(x, y).units) {
        if (slot == NONE) continue;
        const UnitRecord& u = doc.units[slot];
        if (u.side != side || u.eliminated) continue;
        if (!u.onMap || u.exitedMap || u.closeCombat || u.melee) continue;
        if (u.unitClass == UNIT_LEADER) {
            ++c.leaders;
            if (!u.broken) ++c.unbrokenLeaders;
        } else if (u.broken) {
            ++c.brokenOthers;
        } else {
            ++c.unbrokenOthers;
        }
        if (u.outOfCommand) ++c.outOfCommand;
        else ++c.inCommand;
    }
    return c;
}

template <class Rule>
int Test_Side(const CQARVDoc& doc, int x, int y, Nationality side, Rule rule)
{
    const std::optional<SideCount> c = Count_Side(doc, x, y, side);
    return c && rule(*c) ? 1 : 0;
}

} // namespace

int Hex_Side_Leaders_Only(const CQARVDoc& doc, int x, int y, Nationality side)
{
    // Example: with an unbroken leader, another unbroken unit and a broken one, unbrokenOthers is
    // 1, so this answers 0. Hex_Side_Mostly_Good_Order also answers 0 there, since 1 is not more
    // than 1.
    return Test_Side(doc, x, y, side, [](const SideCount& c) { return c.unbrokenLeaders > 0 && c.unbrokenOthers == 0; });
}

int Hex_Side_Leader_Majority_Test(const CQARVDoc& doc, int x, int y, Nationality side)
{
    return Test_Side(doc, x, y, side,
                     [](const SideCount& c) { return c.unbrokenLeaders > 0 && c.outOfCommand >= c.inCommand; });
}

int Hex_Side_Good_Order_Without_Leader(const CQARVDoc& doc, int x, int y, Nationality side)
{
    return Test_Side(doc, x, y, side, [](const SideCount& c) { return c.leaders == 0 && c.unbrokenOthers > 0; });
}

int Hex_Side_Broken_Without_Leader(const CQARVDoc& doc, int x, int y, Nationality side)
{
    return Test_Side(doc, x, y, side, [](const SideCount& c) { return c.leaders == 0 && c.brokenOthers > 0; });
}

int Hex_Side_Mostly_Good_Order(const CQARVDoc& doc, int x, int y, Nationality side)
{
    return Test_Side(doc, x, y, side, [](const SideCount& c) { return c.unbrokenOthers > c.brokenOthers; });
}

} // namespace gh
