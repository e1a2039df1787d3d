/*
 * Decides, as 1 or 0, whether a unit or vehicle of the automatic set-up may stand in a hex;
 * nothing changes. Setup_Hex_Accepts_Unit runs its tests in order and stops at the first that
 * fails. It counts the hex's placement stack twice: once inside Setup_Stacking_Ok for its weight,
 * and again for the gun-crew and class tests.
 */
#include "ai/setup/setup_hex_tests.h"

#include "board/afv_classes.h"
#include "board/hex_terrain_queries.h"
#include "board/weapon_classes.h"
#include "rules/turn/placement.h"
#include "state/document.h"

namespace gh {
namespace {

bool Feature_Is_Building(int16_t feature)
{
    // Each building kind is a range of feature codes, inclusive at both ends.
    return (feature >= FEAT_STONE_BUILDING && feature <= FEAT_STONE_BUILDING_LAST) ||
           (feature >= FEAT_WOOD_BUILDING && feature <= FEAT_WOOD_BUILDING_LAST);
}

bool Gun_Suits_Hex(const CQARVDoc& doc, int gun, int x, int y)
{
    if (Is_Building_Barred_Gun(doc, gun) && Is_Building_Or_Rubble_Hex(doc, x, y)) return false;
    if (Is_AA_Gun(doc, gun) && Is_Lumberyard_Hex(doc, x, y)) return false;
    if (Is_Mortar_Ordnance(doc, gun) && (Is_Lumberyard_Hex(doc, x, y) || Is_Building_Hex(doc, x, y))) return false;
    return true;
}

bool Half_Track_Or_Armoured_Car(const CQARVDoc& doc, int afv)
{
    return Is_AFV_Halftrack(doc, afv) || Is_AFV_MG_Halftrack(doc, afv) || Is_AFV_Gun_Halftrack(doc, afv) ||
           Is_AFV_Turreted_Armoured_Car(doc, afv) || Is_AFV_Turretless_Armoured_Car(doc, afv);
}

} // namespace

int Setup_Stacking_Ok(const CQARVDoc& doc, int unit, int x, int y, int16_t squadLimit)
{
    const int weight = Count_Placement_Stack(doc, x, y).Weight();
    return Squad_Limit_Allows(doc.units[unit].unitClass.v, weight, squadLimit) ? 1 : 0;
}

int Setup_Hex_Accepts_Unit(const CQARVDoc& doc, int unit, int x, int y)
{
    const UnitRecord& u = doc.units[unit];
    const bool gunCrew = Is_Gun_Crew(doc, unit);
    // Only a gun crew is tested against its gun, u.ordnance; other units skip this test whatever
    // they hold.
    if (gunCrew && !Gun_Suits_Hex(doc, u.ordnance, x, y)) return 0;
    if (u.supportWeapon != NONE && Is_Light_Mortar(doc, u.supportWeapon) &&
        (Feature_Is_Building(doc.hex(x, y).feature) || Is_Lumberyard_Hex(doc, x, y)))
        return 0;
    // The limit passed here is always the hex's own squadLimit.
    if (!Setup_Stacking_Ok(doc, unit, x, y, doc.hex(x, y).squadLimit)) return 0;
    const PlacementStack stack = Count_Placement_Stack(doc, x, y);
    // One gun crew already in the hex bars another, whatever class stacking would allow.
    if (gunCrew && stack.gunCrews > 0) return 0;
    return Class_Stacking_Allows(u.unitClass.v, stack) ? 1 : 0;
}

int Hex_Suits_AFV(const CQARVDoc& doc, int afv, int x, int y)
{
    if (doc.hex(x, y).afv != NONE) return 0;
    if (Is_Crag_Hex(doc, x, y) || Is_Building_Or_Rubble_Hex(doc, x, y)) return 0;
    const int16_t overlay = doc.hex(x, y).overlay;
    if (Half_Track_Or_Armoured_Car(doc, afv) && (overlay == OVL_TRENCH || overlay == OVL_DEBRIS)) return 0;
    return 1;
}

} // namespace gh
