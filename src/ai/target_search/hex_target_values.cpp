#include "ai/target_search/hex_target_values.h"

#include "ai/estimate/group_support.h"
#include "board/piece_lookup.h"
#include "board/weapon_classes.h"
#include "state/document.h"

namespace gh {
namespace {

// What one unit adds on each of the three scales. A leader is worth a fixed amount, any other
// unit its own value; then its support weapon by kind, then the gun it mans.
struct UnitWorth {
    int general = 0;
    int weapons = 0;
    int antiTank = 0;
};

UnitWorth Unit_Worth(const CQARVDoc& doc, const UnitRecord& u)
{
    UnitWorth w;
    const bool leader = u.unitClass == UNIT_LEADER;
    w.general = leader ? 1 : int(u.unitValue);
    w.antiTank = leader ? 5 : int(u.unitValue);

    const int sw = u.supportWeapon;
    // Usable light machine guns, anti-tank rifles and charges add a little to the general value.
    if (Is_Light_MG(doc, sw) || Is_ATR(doc, sw) || Is_Demo_Charge(doc, sw)) w.general += 1;
    // The heavier weapons count whatever their state.
    if (Is_SW_MG_Not_Light(doc, sw)) {
        w.general += 2;
        w.weapons += 2;
        w.antiTank += 2;
    }
    if (Is_Light_Mortar(doc, sw)) {
        w.general += 3;
        w.weapons += 3;
        w.antiTank += 3;
    }
    if (Is_SW_LATW(doc, sw)) {
        w.general += 3;
        w.antiTank += 10;
    }
    if (Is_SW_Flame_Thrower(doc, sw)) w.general += 3;

    if (const OrdnanceRecord* gun = Ordnance_At(doc, u.ordnance)) {
        w.general += gun->targetValueBonus;
        w.weapons += gun->targetValueBonus;
        w.antiTank += 2 * gun->targetValueBonus;
    }
    return w;
}

UnitWorth Hex_Worth(const CQARVDoc& doc, int x, int y)
{
    UnitWorth sum;
    const HexRecord* hex = Hex_At(doc, x, y);
    if (!hex) return sum;
    for (uint16_t slot : hex->units) {
        const UnitRecord* u = Unit_At(doc, slot);
        if (!u) continue;
        UnitWorth w = Unit_Worth(doc, *u);
        sum.general += w.general;
        sum.weapons += w.weapons;
        sum.antiTank += w.antiTank;
    }
    // The vehicle of the first stack weighs three times its value against anti-tank fire.
    if (const AfvRecord* afv = Afv_At(doc, hex->afv)) sum.antiTank += 3 * afv->aiValue;
    return sum;
}

} // namespace

int Hex_Target_Value(const CQARVDoc& doc, int x, int y) { return Hex_Worth(doc, x, y).general; }
int Hex_Weapon_Target_Value(const CQARVDoc& doc, int x, int y) { return Hex_Worth(doc, x, y).weapons; }
int Hex_AFV_Target_Value(const CQARVDoc& doc, int x, int y) { return Hex_Worth(doc, x, y).antiTank; }

} // namespace gh
