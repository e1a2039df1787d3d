/*
 * Range checks for mortar fire. Light mortar support weapons are checked against a fixed table of
 * bounds, and the refusal message is always shown. Mortar guns are checked against their record's
 * minimum and maximum range, except that the British 3-inch mortar uses fixed wider bounds in
 * scenarios dated September 1942 or later. A refused target returns false. The message for a gun
 * is shown only on request and only when the gun is not the computer side's.
 */
#include "board/mortar_range.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "board/piece_lookup.h"
#include "board/weapon_classes.h"
#include "data/gun_names.h"
#include "game/game.h"
#include "game/text_format.h"
#include "state/document.h"
#include "state/side_lookups.h"

namespace gh {
namespace {

// One row per light mortar type: the inclusive range bounds and the message shown when each bound
// is broken.
struct LightMortarRange {
    SupportWeaponType type;
    int minimum;
    int maximum;
    const char* tooClose;
    const char* tooFar;
};

constexpr LightMortarRange kLightMortarRanges[] = {
    {SW_GE_LIGHT_MTR, 2, 13, "German 50mm LIGHT MORTAR has minimum firing range of 2 Hexes", "German 50mm LIGHT MORTAR has maximum firing range of 13 Hexes"},
    {SW_RU_LIGHT_MTR, 3, 20, "Russian 50mm LIGHT MORTAR has minimum firing range of 3 Hexes", "Russian 50mm LIGHT MORTAR has maximum firing range of 20 Hexes"},
    {SW_US_MTR_60_M19, 2, 18, "American 60mm M19 LIGHT MORTAR has minimum firing range of 2 Hexes", "American 60mm M19 LIGHT MORTAR has maximum firing range of 18 Hexes"},
    {SW_US_MTR_60_M2, 3, 45, "American 60mm M2 LIGHT MORTAR has minimum firing range of 3 Hexes", "American 60mm M2 LIGHT MORTAR has maximum firing range of 45 Hexes"},
    {SW_GB_MTR_51_AIRBORNE, 2, 8, "British 51mm Airborne LIGHT MORTAR has minimum firing range of 2 Hexes", "British 51mm Airborne LIGHT MORTAR has maximum firing range of 8 Hexes"},
    {SW_GB_MTR_51, 2, 11, "British 51mm LIGHT MORTAR has minimum firing range of 2 Hexes", "British 51mm LIGHT MORTAR has maximum firing range of 11 Hexes"},
};

// The British 3-inch mortar reached further from September 1942 on.
constexpr int16_t kBritish3InchMortar = GUN_TYPE_CODE(NAT_BRITISH, 0);
constexpr int kLongRangeYear = 1942;
constexpr int kLongRangeMonth = 9;
constexpr int kLongRangeMinimum = 3;
constexpr int kLongRangeMaximum = 63;

// The scenario date test: a year after 1942, or 1942 with month 9 or later. So 1943/1 qualifies
// and 1942/8 does not.
bool Long_Range_3_Inch_Mortar(const CQARVDoc& doc, const OrdnanceRecord& gun)
{
    const ScenarioRecord& s = doc.scenario;
    return gun.type == kBritish3InchMortar &&
           (s.year > kLongRangeYear || (s.year == kLongRangeYear && s.month >= kLongRangeMonth));
}

} // namespace

bool Check_Light_Mortar_Range(Game& g, int sw, int x1, int y1, int x2, int y2)
{
    const SupportWeaponRecord* weapon = Support_Weapon_At(g.doc, sw);
    if (!weapon) return false;
    int distance = Hex_Distance(x1, y1, x2, y2);
    // The first row matching the weapon's type decides the answer.
    for (const LightMortarRange& row : kLightMortarRanges) {
        if (row.type != weapon->type) continue;
        // Both bounds are inclusive. A German 50mm at 2 or 13 hexes passes, at 1 it is too close,
        // and at 14 it is too far.
        const char* refusal = distance < row.minimum ? row.tooClose : distance > row.maximum ? row.tooFar : nullptr;
        if (!refusal) return true;
        g.view.Message_Box(refusal);
        return false;
    }
    // A type with no table row passes with no range limit.
    return true;
}

bool Check_Ordnance_Mortar_Range(Game& g, int gun, int show, int x1, int y1, int x2, int y2)
{
    const OrdnanceRecord* o = Ordnance_At(g.doc, gun);
    if (!o) return false;
    int distance = Hex_Distance(x1, y1, x2, y2);
    // The refusal is reported only when show is non-zero and the gun does not belong to the
    // computer side.
    bool tell = show != 0 && o->nationality != Get_Computer_Side(g.doc);
    const char* name = Gun_Name(o->nameIndex);
    // An unknown name prints as empty text rather than passing null to the formatter.
    if (!name) name = "";

    std::string refusal;
    // For the long-range mortar, the fixed bounds 3..63 replace the record's minRange and
    // maxRange.
    if (Long_Range_3_Inch_Mortar(g.doc, *o)) {
        if (distance < kLongRangeMinimum)
            refusal = Format_Text("%s ID#: %d  after September 1942 has minimum firing range of 3 Hexes [ before September 1942 the minimum range is 6 Hexes].", name, gun);
        else if (distance > kLongRangeMaximum)
            refusal = Format_Text("%s ID#: %d  after September 1942 has maximum firing range of 63 Hexes [ before September 1942 the maximum range is 36 Hexes].", name, gun);
    } else if (distance < o->minRange) {
        refusal = Format_Text("%s ID#: %d  has minimum firing range of %d Hexes", name, gun, o->minRange);
    } else if (distance > o->maxRange) {
        refusal = Format_Text("%s ID#: %d  has maximum firing range of %d Hexes", name, gun, o->maxRange);
    }
    if (!refusal.empty()) {
        if (tell) g.view.Message_Box(refusal);
        return false;
    }
    // A target within range still fails unless the gun is a mortar.
    return Is_Mortar_Ordnance(g.doc, gun);
}

} // namespace gh
