#include "ai/shared/nearest_hex.h"

#include "ai/shared/hex_side_composition.h"
#include "ai/shared/map_scan.h"
#include "ai/shared/order_codes.h"
#include "ai/shared/step_toward_goal.h"
#include "board/afv_classes.h"
#include "board/hex_geometry.h"
#include "board/hex_occupancy.h"
#include "board/hex_pair_ops.h"
#include "board/hex_piece_state.h"
#include "board/hex_stack_queries.h"
#include "board/hex_terrain_queries.h"
#include "board/legal_moves.h"
#include "board/los_trace.h"
#include "board/piece_lookup.h"
#include "board/terrain_effect.h"
#include "board/weapon_predicates.h"
#include "game/game.h"
#include "rules/movement/exit_map.h"
#include "state/document.h"
#include "state/side_lookups.h"

namespace gh {
namespace {

// --- what a hex holds, as the searches ask it

bool Is_Objective(const HexRecord& h) { return uint16_t(h.victoryPoints) != 0; }
bool Is_Exit_Hex(const HexRecord& h) { return h.exitCode != NONE; }

bool Human_Unit_Hex(const CQARVDoc& doc, int x, int y, Nationality human)
{
    return Valid_Hex_Has_Piece_Of_Side(doc, x, y, human) && Hex_Has_Unit_Of_Side(doc, x, y, human);
}
bool Human_Vehicle_Hex(const CQARVDoc& doc, int x, int y, Nationality human)
{
    return Valid_Hex_Has_AFV_Of_Side(doc, x, y, human);
}
bool Strong_Human_Force(const CQARVDoc& doc, int x, int y, Nationality human)
{
    return Valid_Hex_Has_Piece_Of_Side(doc, x, y, human) && Hex_Has_Strong_Force_Of_Side(doc, x, y, human);
}
bool In_Sight(Game& g, int x, int y, int hx, int hy) { return Kept_LOS_FOW_Both(g, x, y, hx, hy) != 0; }
// --- the nearest-hex scan

enum class StartHex { MayQualify, Excluded };

// The hex nearest to (x, y) that passes `qualifies` and `then`; of equally near ones the first in
// scan order. `then` (a dearer test) is asked only of a hex nearer than the best found so far:
// one no nearer cannot be the answer.
template <class Qualifies, class Then>
HexPair Nearest_Hex(Game& g, int x, int y, StartHex start, Qualifies&& qualifies, Then&& then)
{
    HexPair best = No_Hex(g.doc);
    if (x == NONE || y == NONE) return best;
    int bestDistance = NONE;
    Scan_Map([&](int hx, int hy) {
        if (start == StartHex::Excluded && hx == x && hy == y) return;
        if (!qualifies(hx, hy)) return;
        const int d = Hex_Distance(x, y, hx, hy);
        if (d < bestDistance && then(hx, hy)) {
            bestDistance = d;
            best = {hx, hy};
        }
    });
    return best;
}

template <class Qualifies>
HexPair Nearest_Hex(Game& g, int x, int y, StartHex start, Qualifies&& qualifies)
{
    return Nearest_Hex(g, x, y, start, qualifies, [](int, int) { return true; });
}

// The hex nearest to (x, y), other than itself, that holds what `holds` asks (a piece of some
// kind: a hex without any, most of the map, is passed over unasked), is seen from (x, y) (the two-way silent test)
// and passes `then`; of equally near ones the first in scan order. Every hex that holds it is
// tested for sight, in scan order. One no nearer than the best found so far cannot be the answer:
// its test is passed over (the last test's marks and hindrances stay those of the plain scan,
// board/los_trace.h), and `then` is not asked.
template <class Holds, class Then>
HexPair Nearest_Hex_In_Sight(Game& g, int x, int y, Holds&& holds, Then&& then)
{
    if (x == NONE || y == NONE) return No_Hex(g.doc);
    struct Search {
        Game& g;
        int x, y;
        Holds& holds;
        Then& then;
        FogLosRun sight{g};
        HexPair best = No_Hex(g.doc);
        int bestDistance = NONE;

        // A hex with a piece. Kept out of the scan's loop, which then walks the map on the
        // emptiness test alone.
        [[gnu::noinline]] void consider(int hx, int hy)
        {
            if ((hx == x && hy == y) || !holds(hx, hy)) return;
            const int d = Hex_Distance(x, y, hx, hy);
            if (d >= bestDistance) {
                sight.pass(x, y, hx, hy);
                return;
            }
            if (sight.test(x, y, hx, hy) && then(hx, hy)) {
                bestDistance = d;
                best = {hx, hy};
            }
        }
    } search{g, x, y, holds, then};
    const CQARVDoc& doc = g.doc;
    Scan_Map([&](int hx, int hy) {
        if (!First_Stack_Empty(doc.hex(hx, hy))) search.consider(hx, hy);
    });
    return search.best;
}

// A vehicle keeps a found hex it may enter; otherwise it heads for the step next to it (or two
// hexes off) that is nearest to itself, and for the hex itself when there is none.
HexPair Vehicle_Step_Aside(Game& g, int afv, HexPair best)
{
    if (afv == NONE || Is_No_Hex(g.doc, best)) return best;
    if (AFV_May_Enter_Hex_Terrain(g.doc, afv, best.x, best.y)) return best;
    const AfvRecord* a = Afv_At(g.doc, afv);
    const int ax = a ? a->x : int(NONE), ay = a ? a->y : int(NONE);
    HexPair step = Step_Toward_Goal(g, afv, ax, ay, best.x, best.y);
    if (!Is_No_Hex(g.doc, step)) return step;
    step = Step_Toward_Goal_B(g, afv, ax, ay, best.x, best.y);
    if (!Is_No_Hex(g.doc, step)) return step;
    return best;
}

// The victory-point hexes whose control passes `controlled`, with the step-aside for a vehicle.
template <class Controlled>
HexPair Nearest_Objective_Controlled(Game& g, int afv, int x, int y, Controlled&& controlled)
{
    const CQARVDoc& doc = g.doc;
    const HexPair best = Nearest_Hex(g, x, y, StartHex::MayQualify, [&](int hx, int hy) {
        const HexRecord& h = doc.hex(hx, hy);
        return Is_Objective(h) && controlled(h, hx, hy);
    });
    return Vehicle_Step_Aside(g, afv, best);
}

// The exit hexes of a side's code. Without a vehicle an exit hex holding a human unit is passed
// over; a vehicle takes the nearest exit hex it may enter, else the nearest of the code with the
// step-aside.
HexPair Nearest_Exit_Hex(Game& g, int afv, int x, int y, Nationality side)
{
    const CQARVDoc& doc = g.doc;
    const int16_t code = Exit_Code_Of_Side(side);
    if (code == NONE || x == NONE || y == NONE) return No_Hex(doc);
    auto bearsCode = [&](int hx, int hy) { return doc.hex(hx, hy).exitCode == code; };
    if (afv == NONE) {
        const Nationality human = Get_Human_Side(doc);
        return Nearest_Hex(g, x, y, StartHex::MayQualify, bearsCode,
                           [&](int hx, int hy) { return !Hex_Has_Unit_Of_Side(doc, hx, hy, human); });
    }
    const HexPair enterable = Nearest_Hex(g, x, y, StartHex::MayQualify, bearsCode,
                                          [&](int hx, int hy) { return AFV_May_Enter_Hex_Terrain(doc, afv, hx, hy); });
    if (!Is_No_Hex(doc, enterable)) return enterable;
    return Vehicle_Step_Aside(g, afv, Nearest_Hex(g, x, y, StartHex::MayQualify, bearsCode));
}

// A hex of the computer side holding its units, none of them a leader, in the state `test` asks.
HexPair Nearest_Computer_Leaderless(Game& g, int x, int y,
                                    int (*test)(const CQARVDoc&, int, int, Nationality))
{
    const CQARVDoc& doc = g.doc;
    const Nationality computer = Get_Computer_Side(doc);
    return Nearest_Hex(g, x, y, StartHex::Excluded, [&](int hx, int hy) {
        return doc.hex(hx, hy).control == computer && Hex_Has_Unit_Of_Side(doc, hx, hy, computer) &&
               test(doc, hx, hy, computer);
    });
}

// --- the map-scan tests: the first hex other than (x, y) at a distance in [nearest, farthest]
// that `qualifies`; the line of sight, when asked, only for hexes that qualify. The distance is
// asked before the pieces (both only read the map, and it costs far less), and only hexes within
// `farthest` columns and rows are looked at: no other hex is that near.

enum class Sight { Needed, NotNeeded };

template <class Qualifies>
HexPair First_Hex_Around(Game& g, int x, int y, int nearest, int farthest, Sight sight, Qualifies&& qualifies)
{
    if (x == NONE || y == NONE) return No_Hex(g.doc);
    const HexPair found = First_Hex_In_Scan_Within(x, y, farthest, [&](int hx, int hy) {
        if (hx == x && hy == y) return false;
        const int d = Hex_Distance(x, y, hx, hy);
        if (d < nearest || d > farthest) return false;
        if (!qualifies(hx, hy)) return false;
        return sight == Sight::NotNeeded || In_Sight(g, x, y, hx, hy);
    });
    return found == NO_HEX ? No_Hex(g.doc) : found;
}

} // namespace

HexPair Nearest_Objective_Hex(Game& g, int x, int y)
{
    return Nearest_Hex(g, x, y, StartHex::MayQualify, [&](int hx, int hy) {
        const HexRecord& h = g.doc.hex(hx, hy);
        return Is_Objective(h) || Is_Exit_Hex(h);
    });
}

HexPair Nearest_Computer_Objective_Hex(Game& g, int afv, int x, int y)
{
    const Nationality computer = Get_Computer_Side(g.doc);
    return Nearest_Objective_Controlled(g, afv, x, y, [&](const HexRecord& h, int, int) { return h.control == computer; });
}

HexPair Nearest_Human_Objective_Hex(Game& g, int afv, int x, int y)
{
    const Nationality human = Get_Human_Side(g.doc);
    return Nearest_Objective_Controlled(g, afv, x, y, [&](const HexRecord& h, int, int) { return h.control == human; });
}

HexPair Nearest_Neutral_Objective_Hex(Game& g, int afv, int x, int y)
{
    return Nearest_Objective_Controlled(g, afv, x, y, [](const HexRecord& h, int, int) { return h.control == NONE; });
}

HexPair Nearest_Empty_Computer_Objective_Hex(Game& g, int afv, int x, int y)
{
    const Nationality computer = Get_Computer_Side(g.doc);
    return Nearest_Objective_Controlled(g, afv, x, y, [&](const HexRecord& h, int hx, int hy) {
        return h.control == computer && Hex_Controlled_And_Empty(g.doc, hx, hy, computer);
    });
}

HexPair Nearest_Computer_Exit_Hex(Game& g, int afv, int x, int y)
{
    return Nearest_Exit_Hex(g, afv, x, y, Get_Computer_Side(g.doc));
}

HexPair Nearest_Human_Exit_Hex(Game& g, int afv, int x, int y)
{
    return Nearest_Exit_Hex(g, afv, x, y, Get_Human_Side(g.doc));
}

HexPair Nearest_Human_Hex_In_LOS(Game& g, int x, int y)
{
    const Nationality human = Get_Human_Side(g.doc);
    // A hex with a human unit (Human_Unit_Hex) or vehicle (Human_Vehicle_Hex): a valid hex with a
    // human piece, asked in one look.
    return Nearest_Hex_In_Sight(
        g, x, y, [&](int hx, int hy) { return Valid_Hex_Has_Piece_Of_Side(g.doc, hx, hy, human); },
        [](int, int) { return true; });
}

HexPair Nearest_Human_Unit_Hex(Game& g, int x, int y)
{
    const Nationality human = Get_Human_Side(g.doc);
    return Nearest_Hex(g, x, y, StartHex::MayQualify,
                       [&](int hx, int hy) { return Human_Unit_Hex(g.doc, hx, hy, human); });
}

HexPair Nearest_Human_Unit_Hex_In_LOS(Game& g, int x, int y)
{
    const Nationality human = Get_Human_Side(g.doc);
    return Nearest_Hex_In_Sight(
        g, x, y,
        [&](int hx, int hy) { return Human_Unit_Hex(g.doc, hx, hy, human); },
        [&](int hx, int hy) { return Get_Hex_TEM(g.doc, hx, hy, NONE) > 0; });
}

HexPair Nearest_Computer_Broken_Leaderless_Hex(Game& g, int x, int y)
{
    return Nearest_Computer_Leaderless(g, x, y, Hex_Side_Broken_Without_Leader);
}

HexPair Nearest_Computer_Leaderless_Hex(Game& g, int x, int y)
{
    return Nearest_Computer_Leaderless(g, x, y, Hex_Side_Good_Order_Without_Leader);
}

bool Human_Unit_Within_6_In_LOS(Game& g, int x, int y)
{
    const Nationality human = Get_Human_Side(g.doc);
    return !Is_No_Hex(g.doc, First_Hex_Around(g, x, y, 0, 6, Sight::Needed, [&](int hx, int hy) {
        return Strong_Human_Force(g.doc, hx, hy, human);
    }));
}

bool Human_Force_At_2_Or_3_In_LOS(Game& g, int x, int y)
{
    const Nationality human = Get_Human_Side(g.doc);
    return !Is_No_Hex(g.doc, First_Hex_Around(g, x, y, 2, 3, Sight::Needed, [&](int hx, int hy) {
        return Strong_Human_Force(g.doc, hx, hy, human);
    }));
}

bool Human_Ready_Piece_Adjacent(Game& g, int x, int y)
{
    const Nationality human = Get_Human_Side(g.doc);
    return !Is_No_Hex(g.doc, First_Hex_Around(g, x, y, 1, 1, Sight::NotNeeded, [&](int hx, int hy) {
        return Valid_Hex_Has_Piece_Of_Side(g.doc, hx, hy, human) && Hex_Has_Ready_Piece_Of_Side(g.doc, hx, hy, human);
    }));
}

bool Hex_Not_Objective_Or_Fortified(Game& g, int x, int y)
{
    const HexRecord* h = Hex_At(g.doc, x, y);
    if (!h) return true;
    if (Is_Objective(*h) || Is_Exit_Hex(*h) || h->overlay == OVL_FORTIFIED) return false;
    return !Hex_Has_Manned_Gun_Outside_Building(g.doc, x, y);
}

bool Nearby_Human_Die_Check(Game& g, int x, int y)
{
    const Nationality human = Get_Human_Side(g.doc);
    const HexPair force = First_Hex_Around(g, x, y, 0, 5, Sight::Needed, [&](int hx, int hy) {
        return Strong_Human_Force(g.doc, hx, hy, human);
    });
    if (Is_No_Hex(g.doc, force)) return false;
    const int die = Roll_Die(g, 6);
    const Nationality computer = Get_Computer_Side(g.doc);
    const bool steady = computer == NAT_GERMAN || computer == NAT_AMERICAN || computer == NAT_BRITISH;
    return die >= (steady ? 4 : 5);
}

int Count_Human_Hexes_In_LOS(Game& g, int x, int y)
{
    if (x == NONE || y == NONE) return 0;
    const Nationality human = Get_Human_Side(g.doc);
    int count = 0;
    Scan_Map([&](int hx, int hy) {
        if (hx == x && hy == y) return;
        if ((Human_Unit_Hex(g.doc, hx, hy, human) || Human_Vehicle_Hex(g.doc, hx, hy, human)) &&
            In_Sight(g, x, y, hx, hy))
            ++count;
    });
    return count;
}

bool AFV_Avoids_Hex_Terrain(const CQARVDoc& doc, int afv, int x, int y)
{
    const AfvRecord* a = Afv_At(doc, afv);
    if (!a) return true;
    const HexRecord* h = Hex_At(doc, x, y);
    if (!h) return false;
    const bool heavyCover = (h->feature >= FEAT_STONE_BUILDING && h->feature <= FEAT_STONE_BUILDING_LAST) ||
                            Is_Wood_Building_Hex(doc, x, y) || h->feature == FEAT_STONE_RUBBLE ||
                            Is_Wood_Rubble_Hex(doc, x, y) || Is_Woods_Hex(doc, x, y);
    if (a->movementKind == MOVE_FULLY_TRACKED) return heavyCover;
    if (a->movementKind == MOVE_HALFTRACK || a->movementKind == MOVE_ARMOURED_CAR)
        return heavyCover || Is_Trench_Hex(doc, x, y) || Is_Debris_Hex(doc, x, y);
    return false;
}

bool AFV_Adjacent_To_Own_Objective(Game& g, int afv)
{
    const AfvRecord* a = Afv_At(g.doc, afv);
    if (!a || a->x == NONE || a->y == NONE) return false;
    const Nationality computer = Get_Computer_Side(g.doc);
    // Only a hex within one column and row can lie next to it.
    return First_Hex_In_Scan_Within(a->x, a->y, 1, [&](int hx, int hy) {
               const HexRecord& h = g.doc.hex(hx, hy);
               return Is_Objective(h) && h.control == computer && Hex_Distance(a->x, a->y, hx, hy) == 1;
           }) != NO_HEX;
}

bool AFV_Near_Foreign_Objective(Game& g, int afv)
{
    const AfvRecord* a = Afv_At(g.doc, afv);
    if (!a || a->x == NONE || a->y == NONE) return false;
    const Nationality computer = Get_Computer_Side(g.doc);
    // A buttoned-up closed tank does not count an objective two hexes off: it sees too little.
    const bool blind = a->movementKind == MOVE_FULLY_TRACKED && Is_AFV_Turreted_Tank(g.doc, afv) &&
                       a->topKind == 303 && a->crewExposed == 0 && (a->kindCode == 202 || a->kindCode == 203);
    // Only hexes within two columns and rows can be that near, and the window visits them in the
    // map's order: the sight tests are the whole scan's, one after the other.
    return First_Hex_In_Scan_Within(a->x, a->y, 2, [&](int hx, int hy) {
               const HexRecord& h = g.doc.hex(hx, hy);
               if (!Is_Objective(h) || h.control == computer || !AFV_Avoids_Hex_Terrain(g.doc, afv, hx, hy)) return false;
               const int d = Hex_Distance(a->x, a->y, hx, hy);
               if (d == 1) return true;
               return d == 2 && !blind && Check_LOS(g, 0, a->x, a->y, hx, hy) != 0;
           }) != NO_HEX;
}

namespace {

// The answer of the goal test once the vehicle stands in a hex its side controls: drive on
// while an objective is foreign or stands empty, or while the vehicle has no objective of its
// side next to it.
bool Objectives_Call_For_Driving(Game& g, int afv, const HexRecord& here)
{
    const CQARVDoc& doc = g.doc;
    const Nationality computer = Get_Computer_Side(doc);
    bool foreign = false, emptyOne = false, anyObjective = false;
    Scan_Map([&](int hx, int hy) {
        const HexRecord& h = doc.hex(hx, hy);
        if (!Is_Objective(h)) return;
        anyObjective = true;
        if (h.control != computer) foreign = true;
        if (!Hex_Held_By_Side(doc, hx, hy, computer)) emptyOne = true;
    });
    if (Is_Objective(here)) return foreign;
    if (foreign || emptyOne) return true;
    return anyObjective && !AFV_Adjacent_To_Own_Objective(g, afv);
}

// 1 drive on, 0 stay, -1 neither (a hex the computer does not control).
int Goal_Answer(Game& g, int afv)
{
    const AfvRecord* a = Afv_At(g.doc, afv);
    if (!a) return -1;
    if (a->aiOrder == ORDER_AFV_TO_MISSION_HEX) return (a->x != a->aiTargetX || a->y != a->aiTargetY) ? 1 : 0;
    const HexRecord* here = Hex_At(g.doc, a->x, a->y);
    if (!here || here->control != Get_Computer_Side(g.doc)) return -1;
    return Objectives_Call_For_Driving(g, afv, *here) ? 1 : 0;
}

} // namespace

bool Vehicle_Goal_Test(Game& g, int afv) { return Goal_Answer(g, afv) == 1; }
bool Vehicle_Goal_Test_2(Game& g, int afv) { return Goal_Answer(g, afv) == 0; }

bool AFV_Goals_Complete(Game& g, int afv)
{
    // Whether an exit search finds a hex does not depend on where it starts, nor (for a vehicle)
    // on the step-aside: it finds one exactly when a hex bears the side's exit code and, without
    // a vehicle, holds no human unit. So one pass over the map asks for any such exit hex of
    // either side, or any victory-point hex the computer does not control.
    const CQARVDoc& doc = g.doc;
    const Nationality computer = Get_Computer_Side(doc), human = Get_Human_Side(doc);
    const int16_t computerExit = Exit_Code_Of_Side(computer), humanExit = Exit_Code_Of_Side(human);
    return First_Hex_In_Scan([&](int hx, int hy) {
               const HexRecord& h = doc.hex(hx, hy);
               if (Is_Objective(h) && h.control != computer) return true;
               if (h.exitCode == NONE || (h.exitCode != computerExit && h.exitCode != humanExit)) return false;
               return afv != NONE || !Hex_Has_Unit_Of_Side(doc, hx, hy, human);
           }) == NO_HEX;
}

} // namespace gh
