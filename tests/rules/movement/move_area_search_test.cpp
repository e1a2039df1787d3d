// The move area of a selection against a literal search: on the maps of the shipped scenarios,
// random stacks with random factors left; each of the six neighbours is judged on its own with
// the step's entry rules, the stacking rule and the personnel cost, and the area must mark
// exactly the hexes (and costs) this judgement allows.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "board/hex_geometry.h"
#include "board/legal_moves.h"
#include "board/los_queries.h"
#include "board/movement_cost.h"
#include "board/stacking.h"
#include "rules/movement/move_areas.h"
#include "rules/selection/selection.h"
#include "session/game_start.h"
#include "support/board_builder.h"
#include "support/game_fixture.h"
#include "support/los_fixture.h"
#include "support/build_paths.h"

namespace gh {
namespace {

// Scenario files are found as this directory, plus the test parameter, plus ".scn".
const std::string SCENARIOS = std::string(GRIMHOLLOW_RUNTIME_DIR) + "/Scenarios/";

// The judged outcome of one step: whether it is legal, whether only the road bonus makes it legal,
// and its cost in factors (0 for the bonus).
struct Expected {
    bool legal = false;
    bool road = false;
    float cost = 0.0f;
};

// Returns the factors left for the kind of move being judged. A wounded unit under Own uses its
// wounded allowance, and the default branch covers RunWithLeader.
float Left_Of(const UnitRecord& u, MoveAreaKind kind)
{
    switch (kind) {
    case MoveAreaKind::Own: return u.wounded ? u.woundedMoveLeft : u.moveFactorsLeft;
    case MoveAreaKind::WithLeader: return u.moveWithLeaderLeft;
    case MoveAreaKind::Run: return u.runLeft;
    default: return u.runWithLeaderLeft;
    }
}

// The literal judgement of one step from `from` into neighbour n.
Expected Judge(Game& g, MoveAreaKind kind, HexPair from, HexPair n)
{
    CQARVDoc& doc = g.doc;
    Expected e;
    if (!Is_Hex_In_Grid(n.x, n.y) || !Hex_Enterable_From(g, n.x, n.y, from.x, from.y)) return e;
    // 9000 is a ceiling for the minimum over the chosen units, so the stack's budget is that of
    // its slowest eligible member. If no unit is eligible, the budget becomes 0.
    float budget = 9000.0f;
    bool anyone = false, allRoad = true;
    for (int i = 0; i < SELECTED_UNITS; ++i) {
        if (!doc.selUnitChosen[i] || doc.selUnits[i] == NONE) continue;
        const UnitRecord& u = doc.units[doc.selUnits[i]];
        // The road-bonus flag is gathered before the fired skip, so a unit that fired still counts
        // against the bonus.
        allRoad = allRoad && u.movePhaseFlag;
        if (u.fired) continue;
        // Wounded units cannot Run, so they neither add to nor limit a Run budget.
        if (u.wounded && (kind == MoveAreaKind::Run || kind == MoveAreaKind::RunWithLeader)) continue;
        anyone = true;
        budget = std::min(budget, Left_Of(u, kind));
    }
    if (!anyone) budget = 0.0f;
    // An illegal stack in the neighbour refuses the step, whatever the budget.
    if (Stacking_Check(doc, doc.phasingSide, from.x, from.y, n.x, n.y) != STACK_OK) return e;
    const float cost = Move_Cost_Personnel(g, from.x, from.y, n.x, n.y);
    // The factors must cover the cost. For example, a budget of 1.5 reaches a clear hex costing 1
    // but not woods costing 2.
    if (budget >= cost) return {true, false, cost};
    // With nothing left, the only way on is the road bonus. It needs a road in the neighbour, a
    // road crossing at the hexside, and movePhaseFlag on every chosen unit; it costs nothing.
    if (budget == 0.0f && doc.hex(n.x, n.y).road != NONE &&
        Check_Hexside_Crossing(g, from.x, from.y, n.x, n.y) == CROSSING_ROAD && allRoad)
        return {true, true, 0.0f};
    return e;
}

class MoveAreaSearch : public testing::TestWithParam<const char*> {};

TEST_P(MoveAreaSearch, MarksExactlyTheStepsTheRulesAllow)
{
    test::LosFixture f;
    ASSERT_EQ(Start_New_Game(f.game, SCENARIOS + GetParam() + ".scn", test::Game_Sprite_Sheet()), SessionStart::Started);
    CQARVDoc& doc = f.doc;
    doc.phasingSide = doc.scenario.sideB;
    doc.otherSide = doc.scenario.sideA;
    // A fixed seed makes every trial, and every failure message, repeatable.
    std::mt19937 random(1234);
    auto pick = [&](int n) { return int(random() % unsigned(n)); };
    int compared = 0, legal = 0;
    for (int trial = 0; trial < 1500; ++trial) {
        const HexPair from{pick(MAP_COLUMNS), pick(MAP_ROWS)};
        // Judging the hex as enterable from itself screens out hexes no stack may stand in.
        if (!Hex_Enterable_From(f.game, from.x, from.y, from.x, from.y)) continue;
        const HexRecord& hex = doc.hex(from.x, from.y);
        // Only hexes with no vehicles and no units in either stack are used, so the built stack is
        // the whole stack.
        bool free = hex.afv == NONE && hex.afv2 == NONE;
        for (uint16_t s : hex.units) free = free && s == NONE;
        for (uint16_t s : hex.units2) free = free && s == NONE;
        if (!free) continue;
        // Build a stack of the moving side with our own records at the end of the table.
        int next = UNIT_RECORDS - 1;
        const int size = 1 + pick(3);
        for (int k = 0; k < size; ++k, --next) {
            UnitRecord& u = doc.units[next];
            ASSERT_EQ(u.id, NONE) << "record in use by the scenario";
            u.id = uint16_t(next);
            u.side = doc.phasingSide;
            u.unitClass = pick(4) == 0 ? UNIT_LEADER : UNIT_SQUAD;
            u.hexX = uint16_t(from.x);
            u.hexY = uint16_t(from.y);
            u.onMap = 1;
            u.eliminated = u.closeCombat = u.melee = 0;
            u.ordnance = NONE;
            u.supportWeapon = NONE;
            // Factors are random multiples of 0.5. About one unit in eight has fired and one
            // leader in three is wounded, so both skips in Judge are exercised.
            u.fired = pick(8) == 0;
            u.wounded = u.unitClass == UNIT_LEADER && pick(3) == 0;
            u.movePhaseFlag = pick(2);
            u.moveFactorsLeft = 0.5f * float(pick(9));
            u.moveWithLeaderLeft = 0.5f * float(pick(13));
            u.runLeft = 0.5f * float(pick(13));
            u.runWithLeaderLeft = 0.5f * float(pick(17));
            u.woundedMoveLeft = 0.5f * float(pick(7));
            doc.hex(from.x, from.y).units[k] = u.id;
        }
        const Nationality oldControl = doc.hex(from.x, from.y).control;
        doc.hex(from.x, from.y).control = doc.phasingSide;
        // Now and then a neighbour held by a piece of either side (an enemy refuses the step,
        // a friend may fill the stack).
        HexPair occupied = NO_HEX;
        Nationality occupiedControl = NONE;
        if (pick(2) == 0) {
            const HexPair n = Hex_Neighbours(from.x, from.y)[pick(6)];
            if (Is_Hex_In_Grid(n.x, n.y) && doc.hex(n.x, n.y).units[0] == NONE) {
                UnitRecord& other = doc.units[next--];
                ASSERT_EQ(other.id, NONE);
                other.id = uint16_t(&other - doc.units);
                other.side = pick(2) ? doc.phasingSide : doc.otherSide;
                other.unitClass = UNIT_SQUAD;
                other.hexX = uint16_t(n.x);
                other.hexY = uint16_t(n.y);
                other.onMap = 1;
                other.melee = pick(4) == 0;
                doc.hex(n.x, n.y).units[0] = other.id;
                occupied = n;
                occupiedControl = doc.hex(n.x, n.y).control;
                // The neighbour takes its occupant's side as control, so the entry and stacking
                // rules see the hex as held.
                doc.hex(n.x, n.y).control = other.side;
            }
        }
        f.game.ui.selectedHex = from;
        Select_Hex(f.game, from.x, from.y);
        // Each listed unit is chosen with a chance of four in five, so partial selections are
        // judged too.
        for (int i = 0; i < SELECTED_UNITS; ++i) doc.selUnitChosen[i] = doc.selUnits[i] != NONE && pick(5) != 0;
        const MoveAreaKind kind = MoveAreaKind(pick(4));
        Build_Move_Area(f.game, kind, doc.phasingSide);
        for (const HexPair& n : Hex_Neighbours(from.x, from.y)) {
            const Expected e = Judge(f.game, kind, from, n);
            const bool inGrid = Is_Hex_In_Grid(n.x, n.y);
            const HexWorkRecord* w = inGrid ? &doc.work(n.x, n.y) : nullptr;
            // Either flag counts as a mark, and Judge must agree with it in both directions.
            const bool marked = w && (w->legalMove || w->moveFlag);
            EXPECT_EQ(marked, e.legal) << GetParam() << " trial " << trial << " from " << from.x << "," << from.y
                                       << " to " << n.x << "," << n.y;
            // Costs are compared only where both sides agree the step is legal; a disagreement is
            // already reported above.
            if (marked && e.legal) {
                EXPECT_EQ(w->moveCost, e.cost) << GetParam() << " trial " << trial;
            }
            ++compared;
            legal += e.legal;
        }
        // Nothing is marked beyond the neighbours.
        int marks = 0;
        // Only the six neighbours may be marked, so no more than six hexes of the whole map may
        // carry a mark.
        for (const HexWorkRecord& w : doc.hexWork) marks += w.legalMove || w.moveFlag;
        EXPECT_LE(marks, 6);
        // The trial's changes are undone so the next trial starts from the scenario's own state:
        // the stack slots, both hex controls, and every record taken.
        for (int k = 0; k < HEX_UNIT_SLOTS; ++k) doc.hex(from.x, from.y).units[k] = NONE;
        doc.hex(from.x, from.y).control = oldControl;
        if (!occupied.is_none()) {
            doc.hex(occupied.x, occupied.y).units[0] = NONE;
            doc.hex(occupied.x, occupied.y).control = occupiedControl;
        }
        // next now sits one below the last record used, so this loop clears exactly the records
        // this trial took.
        for (int u = next + 1; u < UNIT_RECORDS; ++u) {
            doc.units[u].id = NONE;
            doc.units[u].melee = 0;
        }
    }
    // Floors on the totals catch a run where most trials are skipped or every area is empty.
    EXPECT_GT(compared, 500);
    EXPECT_GT(legal, 200) << "the trials reach real areas";
}

INSTANTIATE_TEST_SUITE_P(ShippedScenarios, MoveAreaSearch,
                         testing::Values("First Light at Hollin Cross", "Ice on the Vessna", "The Brennmark Crossroads",
                                         "The Hohenkamm Crags", "The Lanes of Beauclerc"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // title loses its spaces: "Ice on the Vessna" becomes
                             // "IceontheVessna".
                             std::string name;
                             for (const char* c = info.param; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });

} // namespace
} // namespace gh
