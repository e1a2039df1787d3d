#include "ai/target_search/eligibility.h"

#include <cstdlib>
#include <initializer_list>

#include "ai/shared/able_pieces.h"
#include "board/hex_adjacency.h"
#include "board/hex_geometry.h"
#include "board/hex_stack_queries.h"
#include "board/hex_terrain_queries.h"
#include "board/los_queries.h"
#include "board/mortar_range.h"
#include "board/piece_lookup.h"
#include "board/terrain_effect.h"
#include "board/weapon_classes.h"
#include "board/weapon_predicates.h"
#include "game/game.h"
#include "rules/fire/ordnance/gun_ammunition.h"
#include "rules/fire/vehicles/main_armament.h"
#include "state/document.h"
#include "state/side_lookups.h"

namespace gh {
namespace {

// A closed range of type codes.
struct TypeRange {
    int first, last;
};

bool In_Ranges(int type, std::initializer_list<TypeRange> ranges)
{
    for (TypeRange r : ranges)
        if (type >= r.first && type <= r.last) return true;
    return false;
}

bool Is_One_Of(int type, std::initializer_list<int> types)
{
    for (int t : types)
        if (type == t) return true;
    return false;
}

int Sw_Type(const CQARVDoc& doc, int sw)
{
    const SupportWeaponRecord* w = Support_Weapon_At(doc, sw);
    return w ? w->type.v : int(NONE);
}

// A unit that can act in the computer's fire: on the map and neither eliminated, exited, in
// close combat or melee, nor broken. Its side is not asked.
bool Is_Able(const UnitRecord& u)
{
    return !u.eliminated && u.onMap && !u.exitedMap && !u.closeCombat && !u.melee && !u.broken;
}

// A shot between hexes of different levels is refused when the hexes are nearer than the
// levels are apart.
bool Refused_By_Levels(const CQARVDoc& doc, int fx, int fy, int tx, int ty)
{
    const int l1 = Get_Hex_Level(doc, fx, fy), l2 = Get_Hex_Level(doc, tx, ty);
    return l1 != l2 && Hex_Distance(fx, fy, tx, ty) < std::abs(l1 - l2);
}

// Calls visit(unit, weapon) for every able unit of the hex's first stack, in slot order, until
// visit answers true; the weapon is the unit's support weapon number (NONE when it has none).
template <class Visit>
bool Any_Able_Unit(const CQARVDoc& doc, int x, int y, Visit&& visit)
{
    const HexRecord* hex = Hex_At(doc, x, y);
    if (!hex) return false;
    for (uint16_t slot : hex->units) {
        const UnitRecord* u = Unit_At(doc, slot);
        if (!u || !Is_Able(*u)) continue;
        if (visit(*u, int(u->supportWeapon))) return true;
    }
    return false;
}

// Light anti-tank weapons: their longest range in hexes.
int LATW_Max_Range(int type)
{
    switch (type) {
    case 5: case 20: case 21: return 4;
    case 22: return 5;
    case 30: case 35: return 3;
    case 34: return 4;
    default: return -1;
    }
}

// Light mortars: the nearest and the farthest hex they reach.
struct MortarWindow {
    int type, nearest, farthest;
};
constexpr MortarWindow kLightMortarWindows[] = {
    {7, 2, 13}, {14, 3, 20}, {23, 3, 45}, {24, 2, 18}, {32, 2, 8}, {33, 2, 11},
};

const MortarWindow* Light_Mortar_Window(int type)
{
    for (const MortarWindow& w : kLightMortarWindows)
        if (w.type == type) return &w;
    return nullptr;
}

// Gun type families as the computer tells them apart.
bool Is_Mortar_Gun_Type(int t) { return Is_One_Of(t, {1000, 1001, 1002, 2000, 2001, 2002, 3000, 3001, 4000, 4001}); }
bool Is_AA_Gun_Type(int t) { return In_Ranges(t, {{1021, 1026}, {2021, 2024}, {3015, 3019}, {4019, 4022}}); }
bool Is_AT_Or_Field_Gun_Type(int t)
{
    return In_Ranges(t, {{1003, 1012}, {2003, 2007}, {3002, 3004}, {4002, 4006},     // anti-tank
                         {1013, 1020}, {2008, 2020}, {3005, 3014}, {4007, 4018}});   // infantry, artillery
}

// Vehicle type families.
bool Is_Vehicle_Type(int t) { return In_Ranges(t, {{5000, 5068}, {6000, 6034}, {7000, 7028}, {8000, 8028}}); }
bool Is_Gun_Vehicle_Type(int t)
{
    return In_Ranges(t, {{5000, 5042}, {5046, 5048}, {5052, 5054}, {5065, 5068}, {6000, 6033}, {7000, 7019},
                         {7025, 7025}, {7027, 7028}, {8000, 8022}, {8024, 8027}});
}
bool Is_Mortar_Carrier_Type(int t) { return Is_One_Of(t, {5045, 5051, 7023, 7024, 8028}); }

const AfvMgRecord* Vehicle_MG(const AfvRecord& a, int mg)
{
    switch (mg) {
    case AFV_WEAPON_BOW: return &a.bowMg;
    case AFV_WEAPON_COAX: return &a.coaxMg;
    case AFV_WEAPON_AAMG: return &a.aaMg;
    default: return nullptr;
    }
}

} // namespace

bool No_Human_Unit_Adjacent(const CQARVDoc& doc, int x, int y)
{
    return !Hex_Adjacent_To_Side(doc, Get_Human_Side(doc), x, y);
}

bool No_Unit_Heading_For_Weapon(const CQARVDoc& doc, int weapon)
{
    const Nationality computer = Get_Computer_Side(doc);
    for (const UnitRecord& u : doc.units)
        if (u.side == computer && Is_Able(u) && u.aiTargetIndex == weapon) return false;
    return true;
}

bool Hex_Has_MG_In_Range(const CQARVDoc& doc, int range, int x, int y)
{
    return Any_Able_Unit(doc, x, y, [&](const UnitRecord&, int sw) {
        const SupportWeaponRecord* w = Support_Weapon_At(doc, sw);
        return w && Usable(*w) && Is_SW_MG_Not_Light(doc, sw) && w->range * 2 >= range;
    });
}

bool Hex_Has_ATR_In_Range(const CQARVDoc& doc, int range, int x, int y)
{
    return Any_Able_Unit(doc, x, y, [&](const UnitRecord&, int sw) {
        const SupportWeaponRecord* w = Support_Weapon_At(doc, sw);
        return w && Usable(*w) && Is_ATR(doc, sw) && w->range >= range;
    });
}

bool Hex_Has_Fire_Group_In_Range(const CQARVDoc& doc, int range, int x, int y)
{
    return Any_Able_Unit(doc, x, y, [&](const UnitRecord& u, int sw) {
        const SupportWeaponRecord* w = Support_Weapon_At(doc, sw);
        // No weapon, or one the computer fires on its own: the unit joins with its own range.
        if (!w || Is_Light_Mortar_Unengaged(doc, sw) || Is_AT_Projector(doc, sw) || Is_SW_Flame_Thrower(doc, sw) ||
            Is_SW_MG_Not_Light(doc, sw))
            return u.normalRange >= range;
        // A light machine gun or an anti-tank rifle goes with the group and sets its reach.
        if (Usable(*w) && (Is_Light_MG(doc, sw) || Is_ATR(doc, sw)))
            return Is_Light_MG(doc, sw) ? w->range * 2 >= range : w->range >= range;
        // A charge carrier joins only when its charge has no use next door.
        if (Usable(*w) && Is_Demo_Charge(doc, sw)) {
            const HexPair none{doc.noHexX, doc.noHexY};
            return Best_Adjacent_Human_AFV_Hex(doc, x, y) == none && Best_Adjacent_Human_Unit_Hex(doc, x, y) == none &&
                   u.normalRange >= range;
        }
        // Radio carriers and engaged light mortars stay out of the group.
        return false;
    });
}

bool LATW_Can_Fire_At_Hex(Game& g, int sw, int fx, int fy, int tx, int ty)
{
    const CQARVDoc& doc = g.doc;
    const int type = Sw_Type(doc, sw);
    const int maxRange = LATW_Max_Range(type);
    if (maxRange < 0) return false;
    if (!Is_Building_Or_Rubble_Hex(doc, tx, ty) && !Hex_Has_Manned_Gun_Outside_Building(doc, tx, ty) &&
        !Hex_Has_AFV_Of_Side(doc, tx, ty, Get_Human_Side(doc)))
        return false;
    if (type == SW_GB_PIAT.v) {
        const int rise = Get_Hex_Level_Ex(doc, fx, fy, 0, 0, 0, 0) - Get_Hex_Level_Ex(doc, tx, ty, 0, 0, 0, 0);
        if (rise < -1 || rise > 1) return false;
    }
    if (Hex_Distance(fx, fy, tx, ty) > maxRange) return false;
    if (type == SW_RU_MOLOTOV_PROJECTOR.v) return !Firer_Higher_Beyond_Gap(doc, fx, fy, tx, ty);
    if (type != SW_GB_PIAT.v && Adjacent_Two_Levels_Apart(doc, fx, fy, tx, ty)) return false;
    return true;
}

bool Light_Mortar_Can_Fire_At_Hex(Game& g, int sw, int fx, int fy, int tx, int ty)
{
    const MortarWindow* window = Light_Mortar_Window(Sw_Type(g.doc, sw));
    if (!window || Is_Building_Or_Rubble_Hex(g.doc, fx, fy)) return false;
    const int d = Hex_Distance(fx, fy, tx, ty);
    return d >= window->nearest && d <= window->farthest;
}

bool Flame_Thrower_Can_Fire_At_Hex(Game& g, int sw, int fx, int fy, int tx, int ty)
{
    if (!Is_One_Of(Sw_Type(g.doc, sw), {4, 12, 19, 29})) return false;
    const int firer = Get_Hex_Level_Ex(g.doc, fx, fy, 0, 0, 0, 0), target = Get_Hex_Level_Ex(g.doc, tx, ty, 0, 0, 0, 0);
    return firer <= target && Hex_Distance(fx, fy, tx, ty) < 3;
}

bool Gun_Can_Fire_At_Hex(Game& g, int gun, int fx, int fy, int tx, int ty)
{
    const CQARVDoc& doc = g.doc;
    const OrdnanceRecord* o = Ordnance_At(doc, gun);
    if (!o) return false;
    const bool mortar = Is_Mortar_Ordnance(doc, gun);
    if ((Is_AA_Gun(doc, gun) || mortar) && Is_Lumberyard_Hex(doc, fx, fy)) return false;
    if (mortar && Is_Building_Hex(doc, fx, fy)) return false;
    const int type = o->type;
    if (Is_Mortar_Gun_Type(type) && !Check_Ordnance_Mortar_Range(g, gun, 0, fx, fy, tx, ty)) return false;
    const bool fromBuilding = Is_Building_Or_Rubble_Hex(doc, fx, fy);
    if (Is_AA_Gun_Type(type) && fromBuilding && !Gun_May_Fire_From_Building(g, gun)) return false;
    if (Is_AT_Or_Field_Gun_Type(type)) {
        if (Refused_By_Levels(doc, fx, fy, tx, ty)) return false;
        if (fromBuilding && !Gun_May_Fire_From_Building(g, gun)) return false;
    }
    return true;
}

bool AFV_MA_Can_Fire_At_Hex(Game& g, int afv, int fx, int fy, int tx, int ty)
{
    const AfvRecord* a = Afv_At(g.doc, afv);
    if (!a) return false;
    if (Is_Gun_Vehicle_Type(a->typeCode)) return !Refused_By_Levels(g.doc, fx, fy, tx, ty);
    if (Is_Mortar_Carrier_Type(a->typeCode)) return !Is_Building_Or_Rubble_Hex(g.doc, fx, fy);
    // Machine-gun halftracks and armoured cars.
    return true;
}

bool AFV_MG_Can_Fire_At_Hex(Game& g, int afv, int mg, int fx, int fy, int tx, int ty)
{
    const AfvRecord* a = Afv_At(g.doc, afv);
    if (!a) return false;
    const AfvMgRecord* gun = Vehicle_MG(*a, mg);
    if (!Is_Vehicle_Type(a->typeCode) || !gun) return true;
    if (gun->firepower == NONE || gun->disabled || gun->malfunctioned) return false;
    if (gun->normalRange * 2 < Hex_Distance(fx, fy, tx, ty)) return false;
    // The anti-aircraft machine gun on its mount fires up and down at any range.
    return mg == AFV_WEAPON_AAMG || !Refused_By_Levels(g.doc, fx, fy, tx, ty);
}

void Mark_Unit_And_Weapons_Fired(CQARVDoc& doc, int unit)
{
    if (uint16_t(unit) >= UNIT_RECORDS) return;
    UnitRecord& u = doc.units[uint16_t(unit)];
    u.fired = 1;
    if (u.supportWeapon < SUPPORT_WEAPON_RECORDS) {
        if (u.unitClass == UNIT_LEADER) u.leaderBusy = 1;
        SupportWeaponRecord& w = doc.supportWeapons[u.supportWeapon];
        w.firedFire = 1;
        w.keepsRof = 0;
        w.acquiredX = w.acquiredY = NONE;
        w.acquisition = 0;
    }
    if (u.ordnance < ORDNANCE_RECORDS) {
        OrdnanceRecord& o = doc.ordnance[u.ordnance];
        o.firedFire = 1;
        o.keepsRof = 0;
        o.acquiredX = o.acquiredY = NONE;
        o.acquisition = 0;
    }
}

void Mark_AFV_Fired(CQARVDoc& doc, int afv)
{
    if (uint16_t(afv) >= AFV_RECORDS) return;
    AfvRecord& a = doc.afvs[uint16_t(afv)];
    a.maFired = 1;
    a.maRofKept = 0;
    a.acquiredX = a.acquiredY = NONE;
    a.acquisitionDrm = 0;
}

} // namespace gh
