/*
 * Answers per-gun questions about ammunition and to-kill numbers from the type rows of the gun
 * tables. Each accessor maps a gun record number to its row through Row_Of. It returns 0 or NONE
 * when the number is out of range or the type has no row. Date-dependent numbers use the
 * scenario's year and month. kAmmoKinds ties each ammunition button to these accessors, the
 * record's exhausted flag and the message formats. Gun_Has_Ammunition combines them into what the
 * dialog offers.
 */
#include "rules/fire/ordnance/gun_ammunition.h"

#include "board/hex_geometry.h"
#include "data/gun_tables.h"
#include "game/game.h"
#include "state/document.h"
#include "state/gun_smoke_wp_numbers.h"

namespace gh {

namespace {

const OrdnanceRecord* Gun_Of(Game& g, int gun)
{
    // Any number outside 0..ORDNANCE_RECORDS-1 yields nullptr, so the accessors return their
    // fallback instead of indexing past the table.
    if (gun < 0 || gun >= ORDNANCE_RECORDS) return nullptr;
    return &g.doc.ordnance[gun];
}

// The type row of a gun record; nullptr for the record number NONE or a record of no gun type.
const GunTypeRow* Row_Of(Game& g, int gun)
{
    const OrdnanceRecord* record = Gun_Of(g, gun);
    return record ? Gun_Type_Row(record->type) : nullptr;
}

int Year(Game& g) { return g.doc.scenario.year; }
int Month(Game& g) { return g.doc.scenario.month; }

int Range(int x1, int y1, int x2, int y2)
{
    // A missing coordinate gives range NONE. The range-modifier lookups then receive NONE as the
    // range.
    if (x1 == NONE || y1 == NONE || x2 == NONE || y2 == NONE) return NONE;
    return Hex_Distance(x1, y1, x2, y2);
}

} // namespace

int Gun_HE_Firepower(Game& g, int gun)
{
    const GunTypeRow* row = Row_Of(g, gun);
    if (!row) return 0;
    // The reduced firepower applies only when the row defines one and this gun's heExhausted flag
    // is set; otherwise the full HE firepower.
    if (row->heFirepowerExhausted != NONE && g.doc.ordnance[gun].heExhausted)
        return row->heFirepowerExhausted;
    return row->heFirepower;
}

int Gun_AP_Depletion_Number(Game& g, int gun)
{
    const GunTypeRow* row = Row_Of(g, gun);
    return row ? row->apDepletion : int(NONE);
}

int Gun_APCR_Depletion_Number(Game& g, int gun)
{
    const GunTypeRow* row = Row_Of(g, gun);
    return row ? Apcr_Depletion_By_Year(row->type, Year(g)) : int(NONE);
}

int Gun_APDS_Depletion_Number(Game& g, int gun)
{
    const GunTypeRow* row = Row_Of(g, gun);
    return row ? Dated_Gun_Number(DatedAmmo::Apds, row->type, Year(g), Month(g)) : int(NONE);
}

int Gun_HEAT_Depletion_Number(Game& g, int gun)
{
    const GunTypeRow* row = Row_Of(g, gun);
    if (!row) return NONE;
    // HEAT_BY_DATE in the row sends the lookup to the dated table by year and month. Any other
    // value is the depletion number itself.
    if (row->heatDepletion == HEAT_BY_DATE) return Dated_Gun_Number(DatedAmmo::Heat, row->type, Year(g), Month(g));
    return row->heatDepletion;
}

int Gun_HE_Depletion_Number(Game& g, int gun)
{
    const GunTypeRow* row = Row_Of(g, gun);
    return row ? Dated_Gun_Number(DatedAmmo::He, row->type, Year(g), Month(g)) : int(NONE);
}

int Gun_Does_Not_Fire_AP(Game& g, int gun)
{
    const GunTypeRow* row = Row_Of(g, gun);
    return row ? row->noAp : 0;
}

int Gun_Fires_APCR(Game& g, int gun)
{
    const GunTypeRow* row = Row_Of(g, gun);
    // A positive APCR to-kill number in the row is what makes a gun count as firing APCR. HEAT is
    // decided the same way from heatToKill.
    return row && row->apcrToKill > 0 ? 1 : 0;
}

int Gun_Fires_APDS(Game& g, int gun)
{
    const GunTypeRow* row = Row_Of(g, gun);
    return row && Is_APDS_Gun_Type(row->type) ? 1 : 0;
}

int Gun_Fires_HEAT(Game& g, int gun)
{
    const GunTypeRow* row = Row_Of(g, gun);
    return row && row->heatToKill > 0 ? 1 : 0;
}

int Gun_AP_Basic_To_Kill(Game& g, int gun)
{
    const GunTypeRow* row = Row_Of(g, gun);
    return row ? row->apToKill : 0;
}

int Gun_APCR_Basic_To_Kill(Game& g, int gun)
{
    const GunTypeRow* row = Row_Of(g, gun);
    return row ? row->apcrToKill : 0;
}

// APDS has one Basic To-Kill number for every type that fires it, and 0 otherwise.
int Gun_APDS_Basic_To_Kill(Game& g, int gun) { return Gun_Fires_APDS(g, gun) ? APDS_BASIC_TO_KILL : 0; }

int Gun_HEAT_Basic_To_Kill(Game& g, int gun)
{
    const GunTypeRow* row = Row_Of(g, gun);
    return row ? row->heatToKill : 0;
}

int Gun_AP_To_Kill_Range_Modifier(Game& g, int gun, int x1, int y1, int x2, int y2)
{
    const GunTypeRow* row = Row_Of(g, gun);
    return row ? AP_Range_Modifier(row->apColumn, Range(x1, y1, x2, y2)) : 0;
}

int Gun_APCR_APDS_To_Kill_Range_Modifier(Game& g, int gun, int x1, int y1, int x2, int y2)
{
    const GunTypeRow* row = Row_Of(g, gun);
    return row ? APCR_Range_Modifier(row->apcrColumn, Range(x1, y1, x2, y2)) : 0;
}

int ATR_Basic_To_Kill(Game& g, int sw)
{
    if (sw < 0 || sw >= SUPPORT_WEAPON_RECORDS) return 0;
    return ATR_Basic_To_Kill_Of_Type(g.doc.supportWeapons[sw].type.v);
}

int ATR_To_Kill_Range_Modifier(Game& g, int sw, int x1, int y1, int x2, int y2)
{
    // A weapon with Basic To-Kill 0 gets no range modifier. Otherwise only the range band counts,
    // not the weapon type.
    if (ATR_Basic_To_Kill(g, sw) == 0) return 0;
    return ATR_Range_Band_Modifier(Range(x1, y1, x2, y2));
}

int Gun_May_Fire_From_Building(Game& g, int gun)
{
    const GunTypeRow* row = Row_Of(g, gun);
    return row ? row->fromBuilding : 0;
}

int Gun_Smoke_Depletion_Number(Game& g, int gun)
{
    const GunTypeRow* row = Row_Of(g, gun);
    return row ? int(Gun_Type_Smoke_Number(row->type)) : int(NONE);
}

int Gun_WP_Depletion_Number(Game& g, int gun)
{
    const GunTypeRow* row = Row_Of(g, gun);
    return row ? int(Gun_Type_WP_Number(row->type)) : int(NONE);
}

namespace {

// A gun fires AP unless its row sets noAp; a gun with no row fires none.
int Gun_Fires_AP(Game& g, int gun) { return Row_Of(g, gun) && !Gun_Does_Not_Fire_AP(g, gun) ? 1 : 0; }

// The formats take the arguments noted at the AmmoKind fields. HEAT has no range modifier and no
// no-effect text, so users must check those pointers for nullptr.
constexpr AmmoKind kAmmoKinds[] = {
    {AMMO_AP, Gun_Fires_AP, &OrdnanceRecord::apExhausted, Gun_AP_Depletion_Number, Gun_AP_Basic_To_Kill,
     Gun_AP_To_Kill_Range_Modifier,
     "%s ID#: %d  does not fire  Armor Piercing  ammunition.",
     "%s ID#: %d  run out of  Armor Piercing  ammunition.",
     "%s ID#:  %d  Armor Piercing  is Not Available for Scenario Date of  %d.",
     "Armor Piercing  is no longer available.",
     "%s ID#: %d  firing  Armor Piercing  has no effect at distance of %d Hexes"},
    {AMMO_APCR, Gun_Fires_APCR, &OrdnanceRecord::apcrExhausted, Gun_APCR_Depletion_Number,
     Gun_APCR_Basic_To_Kill, Gun_APCR_APDS_To_Kill_Range_Modifier,
     "%s ID#: %d  does not fire  Armor Piercing Composite Rigid  ammunition.",
     "%s ID#: %d  MA run out of  Armor Piercing Composite Rigid  ammunition.",
     "%s ID#:  %d  Armor Piercing Composite Rigid  is Not Available for Scenario Date of  %d.",
     "Armor Piercing Composite Rigid  is no longer available.",
     "%s ID#: %d  firing  Armor Piercing Composite Rigid  has no effect at distance of %d Hexes"},
    {AMMO_APDS, Gun_Fires_APDS, &OrdnanceRecord::apdsExhausted, Gun_APDS_Depletion_Number,
     Gun_APDS_Basic_To_Kill, Gun_APCR_APDS_To_Kill_Range_Modifier,
     "%s ID#: %d  does not fire  Armor Piercing Discarding Sabot  ammunition.",
     "%s ID#: %d  run out of  Armor Piercing Discarding Sabot  ammunition.",
     "%s ID#:  %d  Armor Piercing Discarding Sabot  is Not Available for Scenario Date of  %d.",
     "Armor Piercing Discarding Sabot  is no longer available.",
     "%s ID#: %d  firing  Armor Piercing Discarding Sabot  has no effect at distance of %d Hexes"},
    {AMMO_HEAT, Gun_Fires_HEAT, &OrdnanceRecord::heatExhausted, Gun_HEAT_Depletion_Number,
     Gun_HEAT_Basic_To_Kill, nullptr,
     "%s ID#: %d  MA does not fire  High Explosive Anti-Tank  ammunition.",
     "%s ID#: %d  MA run out of  High Explosive Anti-Tank  ammunition.",
     "%s ID#:  %d  High Explosive Anti-Tank  is Not Available for Scenario Date of  %d.",
     "High Explosive Anti-Tank  is no longer available.",
     nullptr},
};

} // namespace

const AmmoKind* Ammo_Kind(int ammoButton)
{
    // A linear search of the four rows; the first row with the button wins.
    for (const AmmoKind& kind : kAmmoKinds)
        if (kind.button == ammoButton) return &kind;
    return nullptr;
}

bool Gun_Has_Ammunition(Game& g, int gun, int ammoButton)
{
    const AmmoKind* kind = Ammo_Kind(ammoButton);
    // Checked before the member pointer is applied to the record.
    if (!kind || !Gun_Of(g, gun)) return false;
    // All three must hold: the type fires it, the record's exhausted flag is clear, and the
    // depletion number is not NONE. For example, AP on a row with noAp fails the first test, and
    // APDS before its date gets NONE and fails the third.
    return kind->hasIt(g, gun) && !(g.doc.ordnance[gun].*kind->exhausted) && kind->depletion(g, gun) != NONE;
}

} // namespace gh
