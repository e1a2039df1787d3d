#include "ai/fire/weapon_pickup.h"

#include <algorithm>
#include <iterator>

#include "ai/estimate/group_support.h"
#include "ai/shared/hex_side_composition.h"
#include "ai/shared/nearest_hex.h"
#include "ai/shared/order_codes.h"
#include "ai/target_search/eligibility.h"
#include "board/hex_geometry.h"
#include "board/legal_moves.h"
#include "board/stacking.h"
#include "board/unit_queries.h"
#include "board/weapon_classes.h"
#include "game/game.h"
#include "state/document.h"
#include "state/side_lookups.h"

namespace gh {
namespace {

// One member of the pick-up family: the weapons it goes for, how far it sends a unit, and the
// orders it gives (adjacent, near band, far band).
struct PickupRow {
    bool gun;                                  // a gun record, else a support weapon
    bool (*isClass)(const CQARVDoc&, int sw);  // the support weapon's class (unused for guns)
    int nearLast;                              // near band 2..nearLast
    int farLast;                               // far band nearLast+1..farLast; 0 = no far band
    int16_t adjacent, near, far;
};

bool Any_Gun(const CQARVDoc&, int) { return true; }

constexpr PickupRow GUN_ROW{true, Any_Gun, 4, 6, ORDER_GET_GUN_ADJACENT, ORDER_GET_GUN_NEAR, ORDER_GET_GUN_FAR};
constexpr PickupRow MG_ROW{false, Is_SW_MG_Not_Light, 3, 5, ORDER_GET_MG_ADJACENT, ORDER_GET_MG_NEAR, ORDER_GET_MG_FAR};
constexpr PickupRow LATW_ROW{false, Is_SW_LATW, 3, 5, ORDER_GET_LATW_ADJACENT, ORDER_GET_LATW_NEAR, ORDER_GET_LATW_FAR};
constexpr PickupRow MORTAR_ROW{false, Is_Light_Mortar, 3, 5, ORDER_GET_MORTAR_ADJACENT, ORDER_GET_MORTAR_NEAR,
                               ORDER_GET_MORTAR_FAR};
// A light machine gun is simply walked to; a broken one is left lying (Is_Light_MG wants it usable).
constexpr PickupRow LIGHT_MG_ROW{false, Is_Light_MG, 3, 0, ORDER_MOVE_HEX_ADJACENT, ORDER_MOVE_HEX_NEAR, NONE};
constexpr PickupRow FT_ROW{false, Is_SW_Flame_Thrower, 3, 5, ORDER_GET_FT_ADJACENT, ORDER_GET_FT_NEAR,
                           ORDER_GET_FT_FAR};

// The stacking test for the unit being sent: the selection lists hold that unit alone, chosen,
// while the test runs, and the player's selection is put back afterwards.
int Stacking_Check_For_Unit(CQARVDoc& doc, const UnitRecord& u, Nationality side, int x, int y)
{
    uint16_t units[SELECTED_UNITS];
    int32_t chosen[SELECTED_UNITS];
    std::copy(std::begin(doc.selUnits), std::end(doc.selUnits), units);
    std::copy(std::begin(doc.selUnitChosen), std::end(doc.selUnitChosen), chosen);
    const int32_t afvChosen = doc.selAfvChosen;
    std::fill(std::begin(doc.selUnits), std::end(doc.selUnits), uint16_t(NONE));
    std::fill(std::begin(doc.selUnitChosen), std::end(doc.selUnitChosen), 0);
    doc.selUnits[0] = u.id;
    doc.selUnitChosen[0] = 1;
    doc.selAfvChosen = 0;
    const int answer = Stacking_Check(doc, side, u.hexX, u.hexY, x, y);
    std::copy(units, units + SELECTED_UNITS, doc.selUnits);
    std::copy(chosen, chosen + SELECTED_UNITS, doc.selUnitChosen);
    doc.selAfvChosen = afvChosen;
    return answer;
}

struct Candidate {
    int number = NONE;
    int x = NONE, y = NONE;
};

// The weapon record `n` of the row as a candidate for the unit, or nothing.
bool Is_Candidate(CQARVDoc& doc, const PickupRow& row, const UnitRecord& u, Nationality side, int n, Candidate& c)
{
    if (row.gun) {
        const OrdnanceRecord& gun = doc.ordnance[n];
        if (gun.nationality != side || !gun.possessed || gun.eliminated || gun.exitedMap || gun.crew != NONE)
            return false;
        c = {n, gun.x, gun.y};
    } else {
        const SupportWeaponRecord& sw = doc.supportWeapons[n];
        if (sw.nationality != side || !row.isClass(doc, n) || !sw.possessed || sw.eliminated || sw.exitedMap ||
            sw.owner != NONE)
            return false;
        c = {n, sw.x, sw.y};
    }
    return No_Human_Unit_Adjacent(doc, c.x, c.y) && Hex_Open_To_Phasing_Side(doc, c.x, c.y) &&
           Stacking_Check_For_Unit(doc, u, side, c.x, c.y) == STACK_OK && No_Unit_Heading_For_Weapon(doc, n);
}

void Get_Weapon(Game& g, const PickupRow& row, int unit, int side)
{
    CQARVDoc& doc = g.doc;
    if (unit < 0 || unit >= UNIT_RECORDS) return;
    UnitRecord& u = doc.units[unit];
    const Nationality nat{int16_t(side)};
    const int records = row.gun ? ORDNANCE_RECORDS : SUPPORT_WEAPON_RECORDS;

    // The nearest candidate; the one with the highest number is the first choice, so it wins a
    // tie with the nearest, else the lowest number among the nearest does.
    Candidate best;
    int bestDistance = 0;
    for (int n = records - 1; n >= 0 && best.number == NONE; --n) {
        Candidate c;
        if (Is_Candidate(doc, row, u, nat, n, c)) best = c;
    }
    if (best.number == NONE) return;
    bestDistance = Hex_Distance(u.hexX, u.hexY, best.x, best.y);
    for (int n = 0; n < best.number; ++n) {
        Candidate c;
        if (!Is_Candidate(doc, row, u, nat, n, c)) continue;
        const int d = Hex_Distance(u.hexX, u.hexY, c.x, c.y);
        if (d < bestDistance) best = c, bestDistance = d;
    }

    if ((row.gun ? u.ordnance : u.supportWeapon) != NONE) return;
    int16_t order = NONE;
    const int d = bestDistance;
    if (d == 1) order = row.adjacent;
    else if (d >= 2 && d <= row.nearLast) order = row.near;
    else if (row.farLast && d > row.nearLast && d <= row.farLast) order = u.tired ? row.near : row.far;
    if (order == int16_t(NONE)) return;
    u.aiOrder = uint16_t(order);
    u.aiTargetIndex = int16_t(best.number);
    u.aiTargetX = int16_t(best.x);
    u.aiTargetY = int16_t(best.y);
    u.aiPlanned = 1;
}

bool Able_For_Pickup(const UnitRecord& u, Nationality computer)
{
    return u.side == computer && u.onMap && !u.eliminated && !u.exitedMap && !u.closeCombat && !u.melee &&
           !u.broken && !u.aiPlanned && !u.outOfCommand;
}

constexpr int16_t OVERLAY_FORTIFIED = 1107;

} // namespace

void Computer_Get_Gun(Game& g, int unit, int side) { Get_Weapon(g, GUN_ROW, unit, side); }
void Computer_Get_MG(Game& g, int unit, int side) { Get_Weapon(g, MG_ROW, unit, side); }
void Computer_Get_LATW(Game& g, int unit, int side) { Get_Weapon(g, LATW_ROW, unit, side); }
void Computer_Get_Light_Mortar(Game& g, int unit, int side) { Get_Weapon(g, MORTAR_ROW, unit, side); }
void Computer_Get_Light_MG(Game& g, int unit, int side) { Get_Weapon(g, LIGHT_MG_ROW, unit, side); }
void Computer_Get_Flame_Thrower(Game& g, int unit, int side) { Get_Weapon(g, FT_ROW, unit, side); }

void Computer_Assign_Weapon_Pickups(Game& g)
{
    CQARVDoc& doc = g.doc;
    const Nationality computer = Get_Computer_Side(doc);
    const int side = computer.v;
    const auto weaponless = [&](const UnitRecord& u) {
        return Able_For_Pickup(u, computer) && u.supportWeapon == NONE && u.ordnance == NONE;
    };
    for (UnitRecord& u : doc.units)
        if (weaponless(u) && Is_Crew_Unit(doc, u.id)) Computer_Get_Gun(g, u.id, side);
    // Each kind of weapon in its own pass over the units, most wanted first; a unit sent in one
    // pass is planned and sits out the rest.
    for (void (*get)(Game&, int, int) :
         {Computer_Get_MG, Computer_Get_LATW, Computer_Get_Light_Mortar, Computer_Get_Light_MG, Computer_Get_Flame_Thrower})
        for (UnitRecord& u : doc.units)
            if (weaponless(u) && u.unitClass != UNIT_LEADER) get(g, u.id, side);
    const bool hold = Get_Computer_Posture(doc) == POSTURE_HOLD;
    for (UnitRecord& u : doc.units) {
        if (!Able_For_Pickup(u, computer)) continue;
        if (u.unitClass == UNIT_LEADER && Hex_Side_Leaders_Only(doc, u.hexX, u.hexY, computer)) {
            Computer_Leader_Move(g, u.id);
        } else if (hold) {
            const HexRecord& hex = doc.hex(u.hexX, u.hexY);
            if (hex.victoryPoints != 0 || hex.exitCode != int16_t(NONE) || hex.overlay == OVERLAY_FORTIFIED)
                u.aiOrder = ORDER_STAY;
        }
    }
}

void Computer_Leader_Move(Game& g, int unit)
{
    CQARVDoc& doc = g.doc;
    if (unit < 0 || unit >= UNIT_RECORDS) return;
    UnitRecord& u = doc.units[unit];
    const int x = u.hexX, y = u.hexY;
    if (Hex_Side_Leader_Majority_Test(doc, x, y, Get_Computer_Side(doc)) || u.outOfCommand) return;
    HexPair to = Nearest_Computer_Broken_Leaderless_Hex(g, x, y);
    if (to.x == doc.noHexX && to.y == doc.noHexY) to = Nearest_Computer_Leaderless_Hex(g, x, y);
    if (to.x == doc.noHexX && to.y == doc.noHexY) return;
    const int d = Hex_Distance(x, y, to.x, to.y);
    int16_t order = ORDER_MOVE_HEX_FAR;
    if (d == 1) order = ORDER_MOVE_HEX_ADJACENT;
    else if ((d >= 2 && d <= 5) || u.tired || u.wounded) order = ORDER_MOVE_HEX_NEAR;
    u.aiOrder = uint16_t(order);
    u.aiTargetX = int16_t(to.x);
    u.aiTargetY = int16_t(to.y);
    u.aiTargetIndex = NONE;
    u.aiPlanned = 1;
}

} // namespace gh
