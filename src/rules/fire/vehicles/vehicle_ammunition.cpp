/*
 * Reads a vehicle's gunnery numbers from the table row of its type code. Firepower and basic
 * to-kill numbers come straight from the row, or 0 when the vehicle or row is missing. AP, HEAT
 * and HE depletion numbers also come from the row, or NONE when missing. APCR and APDS depletion
 * depend on the scenario year, and WP and smoke on its year and month. Each of these goes through
 * the first table entry that lists the type.
 */
#include "rules/fire/vehicles/vehicle_ammunition.h"

#include <span>

#include "board/hex_geometry.h"
#include "board/piece_lookup.h"
#include "data/vehicle_gunnery.h"

namespace gh {
namespace {

const AfvRecord* Vehicle(const CQARVDoc& doc, int afv) { return afv == NONE ? nullptr : Afv_At(doc, afv); }

const VehicleGunneryRow* Row(const CQARVDoc& doc, int afv)
{
    const AfvRecord* v = Vehicle(doc, afv);
    return v ? Vehicle_Gunnery(v->typeCode) : nullptr;
}

template <class Field>
int Number(const CQARVDoc& doc, int afv, Field field)
{
    const VehicleGunneryRow* row = Row(doc, afv);
    // The two templates differ only on a missing vehicle or row: a firepower or to-kill number
    // falls back to 0, a depletion number to NONE.
    return row ? int(row->*field) : 0;
}

template <class Field>
int16_t Depletion(const CQARVDoc& doc, int afv, Field field)
{
    const VehicleGunneryRow* row = Row(doc, afv);
    return row ? row->*field : int16_t(NONE);
}

int16_t By_Year(const CQARVDoc& doc, int afv, std::span<const YearAmmoRow> rows)
{
    const AfvRecord* v = Vehicle(doc, afv);
    if (!v) return NONE;
    const int year = doc.scenario.year;
    for (const YearAmmoRow& r : rows) {
        if (!r.types.contains(v->typeCode)) continue;
        const int i = year - FIRST_AMMO_YEAR;
        // Only the first entry listing the type counts. A year inside the per-year list is indexed
        // from FIRST_AMMO_YEAR, so FIRST_AMMO_YEAR + 2 reads byYear[2]; an earlier or later year
        // takes otherYears.
        return i >= 0 && i < int(r.byYear.size()) ? r.byYear[size_t(i)] : r.otherYears;
    }
    return NONE;
}

int16_t By_Date(const CQARVDoc& doc, int afv, std::span<const DatedAmmoRow> rows)
{
    const AfvRecord* v = Vehicle(doc, afv);
    if (!v) return NONE;
    const int year = doc.scenario.year;
    // True from June 1944 on within 1944, or for any month of 1945. A May 1944 scenario makes a
    // FROM_JUNE_1944 entry give NONE, and any year after 1945 counts as before June 1944.
    const bool fromJune1944 = (year == 1944 && doc.scenario.month >= 6) || year == 1945;
    for (const DatedAmmoRow& r : rows) {
        if (!r.types.contains(v->typeCode)) continue;
        switch (r.from) {
        case AmmoDate::ALWAYS: return r.number;
        case AmmoDate::FROM_JUNE_1944: return fromJune1944 ? r.number : int16_t(NONE);
        case AmmoDate::YEAR_1945: return year == 1945 ? r.number : int16_t(NONE);
        }
    }
    return NONE;
}

} // namespace

int AFV_HE_Firepower(const CQARVDoc& doc, int afv) { return Number(doc, afv, &VehicleGunneryRow::heFirepower); }
int AFV_AP_Basic_To_Kill(const CQARVDoc& doc, int afv) { return Number(doc, afv, &VehicleGunneryRow::apToKill); }
int AFV_APCR_Basic_To_Kill(const CQARVDoc& doc, int afv) { return Number(doc, afv, &VehicleGunneryRow::apcrToKill); }
int AFV_APDS_Basic_To_Kill(const CQARVDoc& doc, int afv) { return Number(doc, afv, &VehicleGunneryRow::apdsToKill); }
int AFV_HEAT_Basic_To_Kill(const CQARVDoc& doc, int afv) { return Number(doc, afv, &VehicleGunneryRow::heatToKill); }

int AFV_AP_To_Kill_Range_Modifier(const CQARVDoc& doc, int afv, int x1, int y1, int x2, int y2)
{
    const VehicleGunneryRow* row = Row(doc, afv);
    if (!row || row->apRange == ApRangeClass::NO_AP_MOD) return 0;
    const int d = Hex_Distance(x1, y1, x2, y2);
    for (const KillRangeBand& band : AP_KILL_RANGE) {
        // Bands are taken in table order, and the first whose upTo is at least the distance gives
        // the modifier for the gun's range class. A distance beyond every band gives NONE, while a
        // gun with no class gives 0.
        if (d > band.upTo) continue;
        switch (row->apRange) {
        case ApRangeClass::LIGHT: return band.light;
        case ApRangeClass::MEDIUM: return band.medium;
        default: return band.heavy;
        }
    }
    return NONE;
}

int AFV_APCR_APDS_To_Kill_Range_Modifier(const CQARVDoc& doc, int afv, int x1, int y1, int x2, int y2)
{
    const VehicleGunneryRow* row = Row(doc, afv);
    if (!row || row->apcrRange == ApcrRangeClass::NO_APCR_MOD) return 0;
    const int d = Hex_Distance(x1, y1, x2, y2);
    for (const ApcrKillRangeBand& band : APCR_KILL_RANGE)
        if (d <= band.upTo) return row->apcrRange == ApcrRangeClass::CLASS_A ? band.classA : band.classB;
    return NONE;
}

int16_t AFV_AP_Depletion_Number(const CQARVDoc& doc, int afv) { return Depletion(doc, afv, &VehicleGunneryRow::apDepletion); }
int16_t AFV_HEAT_Depletion_Number(const CQARVDoc& doc, int afv)
{
    return Depletion(doc, afv, &VehicleGunneryRow::heatDepletion);
}
int16_t AFV_HE_Depletion_Number(const CQARVDoc& doc, int afv) { return Depletion(doc, afv, &VehicleGunneryRow::heDepletion); }
int16_t AFV_APCR_Depletion_Number(const CQARVDoc& doc, int afv) { return By_Year(doc, afv, APCR_BY_YEAR); }
int16_t AFV_APDS_Depletion_Number(const CQARVDoc& doc, int afv) { return By_Year(doc, afv, APDS_BY_YEAR); }
int16_t AFV_WP_Depletion_Number(const CQARVDoc& doc, int afv) { return By_Date(doc, afv, WP_BY_DATE); }
int16_t AFV_Smoke_Depletion_Number(const CQARVDoc& doc, int afv) { return By_Date(doc, afv, SMOKE_BY_DATE); }

} // namespace gh
