/*
 * Re-aims a computer weapon by running its target searches in preference order and marking the
 * firer with the outcome. Try_Searches is the common core: it calls searches left to right until
 * one yields a hex, then sets aiPlanned or ORDER_NO_TARGET. The single-firer pickers check record
 * numbers first. The group pickers walk the unit slots of one hex and search for every able unit
 * that qualifies.
 */
#include "ai/fire/target_pickers.h"

#include "ai/estimate/group_support.h"
#include "ai/shared/able_pieces.h"
#include "ai/shared/order_codes.h"
#include "ai/target_search/search_wrappers.h"
#include "board/afv_classes.h"
#include "board/hex_pair_ops.h"
#include "board/weapon_classes.h"
#include "game/game.h"
#include "rules/fire/vehicles/main_armament.h"
#include "rules/fire/vehicles/vehicle_ammunition.h"
#include "state/document.h"
#include "state/side_lookups.h"

namespace gh {
namespace {

// A hex counts as found when either coordinate differs from the document's no-hex pair, so
// (noHexX, 5) is still found.
bool Found(const CQARVDoc& doc, HexPair hex) { return hex.x != doc.noHexX || hex.y != doc.noHexY; }

// A number outside its table (NONE among them) names no piece: the picker passes it over.
UnitRecord* Unit_Of(CQARVDoc& doc, int unit) { return unit >= 0 && unit < UNIT_RECORDS ? &doc.units[unit] : nullptr; }
AfvRecord* AFV_Of(CQARVDoc& doc, int afv) { return afv >= 0 && afv < AFV_RECORDS ? &doc.afvs[afv] : nullptr; }
bool Weapon_Number(int sw) { return sw >= 0 && sw < SUPPORT_WEAPON_RECORDS; }

// Runs the searches in order until one finds a hex; the planned mark on success, ORDER_NO_TARGET
// when none did. Returns the hex (or the no hex).
template <class Record, class... Search>
HexPair Try_Searches(CQARVDoc& doc, Record& firer, Search&&... searches)
{
    HexPair hex = No_Hex(doc);
    // The || fold stops at the first search that returns a found hex, so later searches are never
    // called. hex keeps the last result, which on failure is the final search's no hex. With an
    // empty pack the fold is false, and the firer gets ORDER_NO_TARGET.
    const bool found = ((hex = searches(), Found(doc, hex)) || ...);
    if (found) firer.aiPlanned = 1;
    else firer.aiOrder = decltype(firer.aiOrder)(ORDER_NO_TARGET);
    return hex;
}

bool Gun_Can_Still_Fire_Smoke(const OrdnanceRecord& gun)
{
    // Both Smoke and WP need a gun that has fired neither special nor ordinary rounds; then either
    // one counts when its number is not NONE and its supply is not exhausted.
    const bool fresh = !gun.firedSpecial && !gun.firedOrdinary;
    const bool smoke = gun.smokeNumber != NONE && !gun.smokeExhausted && fresh;
    const bool wp = gun.wpNumber != NONE && !gun.wpExhausted && fresh;
    return smoke || wp;
}

bool MA_Can_Still_Fire_Smoke(const CQARVDoc& doc, const AfvRecord& v)
{
    // This is the same test for main armament, but the Smoke and WP numbers come from the
    // vehicle's depletion lookups.
    const bool fresh = !v.smokeWpFired && !v.maOtherFired;
    const bool smoke = AFV_Smoke_Depletion_Number(doc, v.id) != NONE && !v.outOfSmoke && fresh;
    const bool wp = AFV_WP_Depletion_Number(doc, v.id) != NONE && !v.outOfWp && fresh;
    return smoke || wp;
}

// The AFV and hex searches of one vehicle class, with its smoke search.
struct MASearches {
    HexPair (*afv)(Game&, int, Nationality);
    HexPair (*hex)(Game&, int);
    HexPair (*smoke)(Game&, int);
};

constexpr MASearches TURRET_MA{Find_AFV_MA_AFV_Target_Turret, Find_AFV_MA_Hex_Target_Turret,
                               Find_AFV_MA_Smoke_Target_Turret};
constexpr MASearches HULL_MA{Find_AFV_MA_AFV_Target_Hull, Find_AFV_MA_Hex_Target_Hull, Find_AFV_MA_Smoke_Target_Hull};

bool Turret_Class(const CQARVDoc& doc, int afv)
{
    return Is_AFV_Turreted_Tank(doc, afv) || Is_AFV_Turreted_Armoured_Car(doc, afv);
}

bool Hull_Class(const CQARVDoc& doc, int afv)
{
    return Is_AFV_Casemate(doc, afv) || Is_AFV_Halftrack(doc, afv) || Is_AFV_Turretless_Armoured_Car(doc, afv) ||
           Is_AFV_SP_Artillery(doc, afv);
}

// Pick_AFV_MG_Target tests these type-code ranges in place of Is_AFV_Casemate, so its hull set can
// differ from Hull_Class.
bool Casemate_Type(int type) { return (type >= 5026 && type <= 5042) || (type >= 6025 && type <= 6032); }

bool Able_Group_Unit(const CQARVDoc& doc, const UnitRecord& u)
{
    // A group unit must be the computer's, on the map, not eliminated or exited, and not in close
    // combat, melee or broken.
    return u.side == Get_Computer_Side(doc) && !u.eliminated && u.onMap && !u.exitedMap && !u.closeCombat &&
           !u.melee && !u.broken;
}

// Each qualifying unit of the hex searched in slot order; the last one searched gives the result.
template <class Qualifies>
HexPair Pick_Group_Target(Game& g, int x, int y, Qualifies&& qualifies, HexPair (*afvSearch)(Game&, int),
                          HexPair (*hexSearch)(Game&, int))
{
    CQARVDoc& doc = g.doc;
    HexPair result = No_Hex(doc);
    // An off-map hex yields the no hex and touches no unit.
    if (x < 0 || x >= MAP_COLUMNS || y < 0 || y >= MAP_ROWS) return result;
    for (uint16_t slot : doc.hex(x, y).units) {
        if (slot >= UNIT_RECORDS) continue;
        UnitRecord& u = doc.units[slot];
        if (!Able_Group_Unit(doc, u) || !qualifies(u)) continue;
        // Every qualifying unit is searched and marked separately, and result is overwritten each
        // time. If the first unit finds (3,4) but the last finds nothing, the picker returns the
        // no hex while the first unit stays planned.
        result = Try_Searches(doc, u, [&] { return afvSearch(g, u.id); }, [&] { return hexSearch(g, u.id); });
    }
    return result;
}

} // namespace

HexPair Pick_Gun_Target(Game& g, int crew, int gun)
{
    CQARVDoc& doc = g.doc;
    UnitRecord* u = Unit_Of(doc, crew);
    if (!u) return No_Hex(doc);
    const int mortarFlag = Is_Mortar_Ordnance(doc, gun) ? 1 : 0;
    const Nationality human = Get_Human_Side(doc);
    // Mortar ordnance passes flag 1 to the vehicle search and other guns pass 0. A hex search runs
    // only if no vehicle was found.
    HexPair hex = Find_Gun_AFV_Target(g, crew, u->ordnance, human, mortarFlag);
    if (!Found(doc, hex)) hex = Find_Gun_Hex_Target(g, crew, gun);
    if (Found(doc, hex)) {
        u->aiPlanned = 1;
        return hex;
    }
    // A gun that can still lay smoke tries that last, and keeps its order whatever it finds.
    if (u->ordnance < ORDNANCE_RECORDS && gun >= 0 && gun < ORDNANCE_RECORDS && Gun_Can_Still_Fire_Smoke(doc.ordnance[gun]))
        return Find_Gun_Smoke_Target(g, crew, gun);
    // This is reached when no vehicle, hex or usable smoke was found, or when either ordnance
    // number is out of range.
    u->aiOrder = ORDER_NO_TARGET;
    return No_Hex(doc);
}

HexPair Pick_AFV_MA_Target(Game& g, int afv)
{
    CQARVDoc& doc = g.doc;
    AfvRecord* v = AFV_Of(doc, afv);
    if (!v) return No_Hex(doc);
    // A vehicle in neither class returns the no hex with its order and planned mark unchanged.
    const MASearches* s = Turret_Class(doc, afv) ? &TURRET_MA : Hull_Class(doc, afv) ? &HULL_MA : nullptr;
    if (!s) return No_Hex(doc);
    HexPair hex = s->afv(g, afv, Get_Human_Side(doc));
    if (!Found(doc, hex)) hex = s->hex(g, afv);
    if (Found(doc, hex)) {
        v->aiPlanned = 1;
        return hex;
    }
    // The smoke search's hex is returned as is: no planned mark is set and no ORDER_NO_TARGET is
    // given, even when that search finds nothing.
    if (MA_Can_Still_Fire_Smoke(doc, *v)) return s->smoke(g, afv);
    v->aiOrder = ORDER_NO_TARGET;
    return No_Hex(doc);
}

HexPair Pick_AFV_MG_Target(Game& g, int afv, int mg)
{
    CQARVDoc& doc = g.doc;
    AfvRecord* v = AFV_Of(doc, afv);
    if (!v) return No_Hex(doc);
    const bool turret = Turret_Class(doc, afv);
    // hull is computed only for non-turreted vehicles, so a vehicle is never both. A vehicle in
    // neither class gets nothing.
    const bool hull = !turret && (Casemate_Type(v->typeCode) || Is_AFV_Halftrack(doc, afv) ||
                                  Is_AFV_Turretless_Armoured_Car(doc, afv) || Is_AFV_SP_Artillery(doc, afv));
    if (!turret && !hull) return No_Hex(doc);
    // A turret's bow gun bears through the hull; every other gun of a turreted vehicle through
    // the turret. A hull-class vehicle fires all of them through the hull.
    const bool throughHull = hull || mg == AFV_WEAPON_BOW;
    const Nationality human = Get_Human_Side(doc);
    const HexPair hex = Try_Searches(
        doc, *v,
        [&] {
            return throughHull ? Find_AFV_MG_AFV_Target_Hull(g, afv, human, mg)
                               : Find_AFV_MG_AFV_Target_Turret(g, afv, human, mg);
        },
        [&] { return throughHull ? Find_AFV_MG_Hex_Target_Hull(g, afv, mg) : Find_AFV_MG_Hex_Target_Turret(g, afv, mg); });
    // The AA gun fires without turning turret or hull, except on the vehicles that carry it in
    // the hull.
    if (Found(doc, hex) && mg == AFV_WEAPON_AAMG && !(hull && AA_MG_Turns_With_Hull(v->typeCode)))
        v->turretArcChange = v->hullArcChange = NONE;
    return hex;
}

HexPair Pick_Light_Mortar_Target(Game& g, int unit, int sw)
{
    UnitRecord* u = Unit_Of(g.doc, unit);
    if (!u || !Weapon_Number(sw)) return No_Hex(g.doc);
    return Try_Searches(g.doc, *u, [&] { return Find_Light_Mortar_Target(g, unit, sw); },
                        [&] { return Find_SW_Hex_Target(g, unit, sw); });
}

HexPair Pick_Flame_Thrower_Target(Game& g, int unit, int sw)
{
    UnitRecord* u = Unit_Of(g.doc, unit);
    if (!u || !Weapon_Number(sw)) return No_Hex(g.doc);
    return Try_Searches(g.doc, *u, [&] { return Find_Flame_Thrower_AFV_Target(g, unit); },
                        [&] { return Find_SW_Hex_Target(g, unit, sw); });
}

HexPair Pick_LATW_Target(Game& g, int unit, int sw)
{
    UnitRecord* u = Unit_Of(g.doc, unit);
    if (!u || !Weapon_Number(sw)) return No_Hex(g.doc);
    return Try_Searches(g.doc, *u, [&] { return Find_LATW_AFV_Target(g, unit); },
                        [&] { return Find_SW_Hex_Target(g, unit, sw); });
}

HexPair Pick_ATR_Target(Game& g, int unit)
{
    UnitRecord* u = Unit_Of(g.doc, unit);
    if (!u) return No_Hex(g.doc);
    // The ATR has a single vehicle search, so if it fails the unit gets ORDER_NO_TARGET at once.
    return Try_Searches(g.doc, *u, [&] { return Find_ATR_AFV_Target(g, unit); });
}

HexPair Pick_MG_Group_Target(Game& g, int x, int y)
{
    const CQARVDoc& doc = g.doc;
    return Pick_Group_Target(
        g, x, y,
        [&](const UnitRecord& u) {
            // Only machine guns other than light ones qualify, and only while usable.
            return Is_SW_MG_Not_Light(doc, u.supportWeapon) && Usable(doc.supportWeapons[u.supportWeapon]);
        },
        Find_MG_Group_AFV_Target, Find_MG_Group_Hex_Target);
}

HexPair Pick_Fire_Group_Target(Game& g, int x, int y)
{
    const CQARVDoc& doc = g.doc;
    return Pick_Group_Target(
        g, x, y,
        [&](const UnitRecord& u) {
            // A unit already ordered to fire its ATR at a vehicle stays out of the group.
            if (u.aiOrder == uint16_t(ORDER_ATR_AFV)) return false;
            const int sw = u.supportWeapon;
            // Units without a weapon qualify, as do units carrying any listed class; a light
            // mortar qualifies only while unengaged.
            return sw == NONE || Is_Light_Mortar_Unengaged(doc, sw) || Is_AT_Projector(doc, sw) ||
                   Is_SW_Flame_Thrower(doc, sw) || Is_SW_MG_Not_Light(doc, sw) || Is_Light_MG(doc, sw) ||
                   Is_Demo_Charge(doc, sw) || Is_ATR(doc, sw);
        },
        Find_Fire_Group_AFV_Target, Find_Fire_Group_Hex_Target);
}

int Choose_Directing_Leader(Game& g, int x, int y)
{
    const CQARVDoc& doc = g.doc;
    if (x < 0 || x >= MAP_COLUMNS || y < 0 || y >= MAP_ROWS) return NONE;
    int candidates[HEX_UNIT_SLOTS];
    int n = 0;
    for (uint16_t slot : doc.hex(x, y).units) {
        if (slot >= UNIT_RECORDS) continue;
        const UnitRecord& u = doc.units[slot];
        // Only leaders that are neither pinned nor broken may direct.
        if (u.unitClass == UNIT_LEADER && !u.pinned && !u.broken) candidates[n++] = slot;
    }
    if (n == 0) return NONE;
    // The last candidate starts as the best; a strictly higher rank replaces it.
    int best = candidates[n - 1];
    // Example: candidates with unitType 3, 5 and 5 keep the last 5, since the earlier 5 is not
    // strictly higher, so ties go to the later slot.
    for (int i = 0; i < n; ++i)
        if (doc.units[candidates[i]].unitType > doc.units[best].unitType) best = candidates[i];
    return best;
}

} // namespace gh
