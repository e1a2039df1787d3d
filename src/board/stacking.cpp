/*
 * Checks stacking limits when the chosen part of the selection moves into a hex, or when a crew
 * brings its gun there. StackLoad sums what a group of units adds to a stack: its weight, its
 * leaders and whether it holds a gun crew. Slots_Load builds that sum from a stack's unit slots,
 * and Chosen_Selection_Load from the chosen selection slots. The three queries compare these sums
 * with the limits of weight 6 and 4 leaders.
 */
#include "board/stacking.h"

#include "board/hex_geometry.h"
#include "board/hex_occupancy.h"
#include "board/hex_stack_queries.h"
#include "board/piece_lookup.h"
#include "board/unit_queries.h"

namespace gh {
namespace {

constexpr int MAX_STACK_WEIGHT = 6;
constexpr int MAX_STACK_LEADERS = 4;

// What a group of units brings to a stack.
struct StackLoad {
    int weight = 0;
    int leaders = 0;
    bool gunCrew = false;

    void add(const UnitRecord& u)
    {
        if (u.unitClass == UNIT_SQUAD) {
            weight += 2;
        } else if (u.unitClass == UNIT_HALF_SQUAD) {
            // A half-squad weighs 2 only while it is a crew and its ordnance names a gun. Any unit
            // class other than squad, half-squad or leader adds nothing.
            bool mansGun = Is_Crew(u) && u.ordnance != NONE;
            weight += mansGun ? 2 : 1;
            gunCrew = gunCrew || mansGun;
        } else if (u.unitClass == UNIT_LEADER) {
            ++leaders;
        }
    }
    void add(const CQARVDoc& doc, int unit)
    {
        // A slot naming no unit adds nothing, so empty slots can be summed without a test.
        if (const UnitRecord* u = Unit_At(doc, unit)) add(*u);
    }
};

StackLoad Slots_Load(const CQARVDoc& doc, const uint16_t (&slots)[HEX_UNIT_SLOTS], int skipUnit = NONE)
{
    StackLoad load;
    for (uint16_t unit : slots)
        if (unit != skipUnit) load.add(doc, unit);
    return load;
}

StackLoad Chosen_Selection_Load(const CQARVDoc& doc)
{
    StackLoad load;
    for (int i = 0; i < SELECTED_UNITS; ++i)
        if (doc.selUnitChosen[i]) load.add(doc, doc.selUnits[i]);
    return load;
}

} // namespace

int Stacking_Check(const CQARVDoc& doc, Nationality side, int x1, int y1, int x2, int y2)
{
    if (!Is_Hex_In_Grid(x1, y1) || !Is_Hex_In_Grid(x2, y2)) return NONE;
    if (doc.hex(x1, y1).control != side) return NONE;

    const HexRecord& target = doc.hex(x2, y2);
    Nationality c2 = target.control;
    bool empty = Hex_Is_Empty(doc, x2, y2);
    bool secondEmpty = Hex_Second_Stack_Empty(doc, x2, y2);
    // Example: an occupied enemy-held hex with an empty second stack fails first and passes
    // second, so the answer is STACK_OK_SECOND.
    bool first = secondEmpty && (c2 == side || c2 == NONE || empty);
    bool second = !first && ((c2 != side && c2 != NONE && !empty) || (c2 == side && !secondEmpty));
    if (!first && !second) return NONE;
    int success = first ? STACK_OK : STACK_OK_SECOND;

    // A chosen vehicle is checked alone. It is refused when the stack it would join already has a
    // vehicle.
    if (doc.selAfvChosen) return (first ? target.afv : target.afv2) != NONE ? int(NONE) : success;

    StackLoad moving = Chosen_Selection_Load(doc);
    StackLoad there = Slots_Load(doc, first ? target.units : target.units2);
    // Example: two squads (4) moving onto a squad and a half-squad (3) make 7, which is over 6, so
    // the move is refused.
    if (moving.weight + there.weight > MAX_STACK_WEIGHT || moving.leaders + there.leaders > MAX_STACK_LEADERS ||
        (moving.gunCrew && there.gunCrew))
        return NONE;
    return success;
}

bool Crew_Gun_Stacking_Allows(const CQARVDoc& doc, int x, int y)
{
    if (!Is_Hex_In_Grid(x, y)) return false;
    int crew = NONE;
    for (int i = 0; i < SELECTED_UNITS && crew == NONE; ++i) {
        const UnitRecord* u = Unit_At(doc, doc.selUnits[i]);
        if (doc.selUnitChosen[i] && u && Is_Crew(*u)) crew = doc.selUnits[i];
    }
    if (crew == NONE) return false;
    const HexRecord& hex = doc.hex(x, y);
    // The crew is left out of the hex's load and counted as 2 instead, so a crew already in the
    // hex is not counted twice. A load of 5 plus 2 is refused.
    StackLoad there = Slots_Load(doc, hex.units, crew);
    return there.weight + 2 <= MAX_STACK_WEIGHT && there.leaders <= MAX_STACK_LEADERS && hex.afv == NONE &&
           !there.gunCrew;
}

bool Hex_Stack_Size_Is(const CQARVDoc& doc, int n, int x, int y)
{
    if (n < 1 || n > MAX_STACK_WEIGHT || !Is_Hex_In_Grid(x, y)) return false;
    return Slots_Load(doc, doc.hex(x, y).units).weight == n;
}

} // namespace gh
