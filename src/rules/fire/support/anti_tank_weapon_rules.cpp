/*
 * Weapon checks that run before any dice are rolled for the light anti-tank weapons and the
 * Molotov projector. Each refusal passes its text to s.refuse and returns false. The first check
 * that fails stops the others, so the order of the checks decides which text the player sees. The
 * Panzerfaust's range limit comes from the scenario year and month.
 */
#include "rules/fire/support/anti_tank_weapon_rules.h"

#include <cstdlib>

#include "board/los_queries.h"
#include "board/terrain_effect.h"
#include "rules/fire/support/support_shot.h"
#include "rules/fire/support/support_weapon_tables.h"

namespace gh {

namespace {

// Links a weapon type to its refusal text; the limit that is enforced is the weapon table's
// rangeLimit, not the number in the text.
struct RangeRefusal {
    SupportWeaponType type;
    const char* text;
};

constexpr RangeRefusal kRangeRefusals[] = {
    {SW_US_BAZOOKA_43, "BAZ43 can only fire maximum range of 4 Hexes"},
    {SW_US_BAZOOKA_44, "BAZ44 can only fire maximum range of 4 Hexes"},
    {SW_US_BAZOOKA_45, "BAZ45 can only fire maximum range of 5 Hexes"},
    {SW_GE_PANZERSCHRECK, "PSK can only fire maximum range of 4 Hexes"},
};

bool Panzerfaust_Date_Rule(SupportShot& s)
{
    const ScenarioRecord& scenario = s.doc().scenario;
    int limit = Panzerfaust_Range_Limit(scenario.year, scenario.month);
    // A limit of 0 means no Panzerfaust for the scenario date; the comma expression shows the
    // refusal and then yields false.
    if (limit == 0) return s.refuse("PF is only available from October 1943 onward, not before."), false;
    if (s.range() <= limit) return true;
    // The text is picked by the limit: 1 and 2 have their own texts, and any other nonzero limit
    // gets the 3-hex text.
    switch (limit) {
    case 1: s.refuse("PF can only fire maximum range of 1 Hexes, From November 1943 to May 1944."); break;
    case 2: s.refuse("PF can only fire maximum range of 2 Hexes, From June 1944 to December 1944."); break;
    default: s.refuse("PF can only fire maximum range of 3 Hexes, From January 1945."); break;
    }
    return false;
}

} // namespace

bool Light_Anti_Tank_Weapon_Rules(SupportShot& s)
{
    CQARVDoc& doc = s.doc();
    SupportWeaponType type = s.w->type;
    int range = s.range();
    bool piat = type == SW_GB_PIAT;
    // The level difference is absolute and is checked before range, so a PIAT that fails both
    // checks shows the level text.
    if (piat && std::abs(Get_Hex_Level(doc, s.fx, s.fy) - Get_Hex_Level(doc, s.tx, s.ty)) >= 2)
        return s.refuse("A PIAT cannot be fired at a Target HEX that is one or more levels lower than the firing HEX"), false;
    for (const RangeRefusal& r : kRangeRefusals)
        if (r.type == type && range > Anti_Tank_Weapon_Row(type)->rangeLimit) return s.refuse(r.text), false;
    if (type == SW_GE_PANZERFAUST && !Panzerfaust_Date_Rule(s)) return false;
    // The PIAT's range check is separate; every other type, including the Panzerfaust, is given
    // the adjacent two-level test instead.
    if (piat) {
        if (range > Anti_Tank_Weapon_Row(type)->rangeLimit)
            return s.refuse("PIAT can only fire maximum range of 3 Hexes"), false;
    } else if (Adjacent_Two_Levels_Apart(doc, s.fx, s.fy, s.tx, s.ty)) {
        return s.refuse("BAZOOKA/PANZERSCHRECK may not fire at a Target two or more levels higher in an adjacent HEX"), false;
    }
    return true;
}

bool Molotov_Projector_Rules(SupportShot& s)
{
    CQARVDoc& doc = s.doc();
    int range = s.range();
    if (range > Anti_Tank_Weapon_Row(SW_RU_MOLOTOV_PROJECTOR)->rangeLimit)
        return s.refuse("MOL-P LATW can only fire maximum range of 4 Hexes"), false;
    // With range 2 and the firer at level 0, a target at level 3 (difference 3) is refused, and a
    // target at level 2 is allowed.
    if (std::abs(Get_Hex_Level(doc, s.fx, s.fy) - Get_Hex_Level(doc, s.tx, s.ty)) > range)
        return s.refuse("MOL-P LATW cannot fire at a Target that lies at a different elevation than the firer if the elevation difference between them exceeds the range."), false;
    return true;
}

} // namespace gh
