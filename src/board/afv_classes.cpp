/*
 * Classifies a vehicle by the gunnery row of its record's typeCode. The mounting tests compare the
 * row's single mount value, so each type falls in at most one mounting class. The other tests
 * check a bit of the row's flags, and a type may carry several. Each public predicate resolves the
 * row again through Row_Of.
 */
#include "board/afv_classes.h"

#include "board/piece_lookup.h"
#include "data/vehicle_gunnery.h"

namespace gh {
namespace {

// Two lookups: vehicle number to record, then typeCode to gunnery row. NONE skips both, and a
// missing record or row gives nullptr, which makes every predicate below answer false.
const VehicleGunneryRow* Row_Of(const CQARVDoc& doc, int afv)
{
    if (afv == NONE) return nullptr;
    const AfvRecord* v = Afv_At(doc, afv);
    return v ? Vehicle_Gunnery(v->typeCode) : nullptr;
}

bool Mount_Is(const CQARVDoc& doc, int afv, VehicleMount mount)
{
    const VehicleGunneryRow* row = Row_Of(doc, afv);
    return row && row->mount == mount;
}

// True when any bit of `flag` is set; with a single-bit flag this is a plain membership test.
bool Has_Flag(const CQARVDoc& doc, int afv, uint16_t flag)
{
    const VehicleGunneryRow* row = Row_Of(doc, afv);
    return row && (row->flags & flag) != 0;
}

} // namespace

bool Is_AFV_Turreted_Tank(const CQARVDoc& doc, int afv) { return Mount_Is(doc, afv, VehicleMount::TURRETED_TANK); }
bool Is_AFV_Turreted_Armoured_Car(const CQARVDoc& doc, int afv)
{
    return Mount_Is(doc, afv, VehicleMount::TURRETED_ARMOURED_CAR);
}
bool Is_AFV_Casemate(const CQARVDoc& doc, int afv) { return Mount_Is(doc, afv, VehicleMount::CASEMATE); }
bool Is_AFV_Halftrack(const CQARVDoc& doc, int afv) { return Mount_Is(doc, afv, VehicleMount::HALFTRACK); }
bool Is_AFV_Turretless_Armoured_Car(const CQARVDoc& doc, int afv)
{
    return Mount_Is(doc, afv, VehicleMount::TURRETLESS_ARMOURED_CAR);
}
bool Is_AFV_SP_Artillery(const CQARVDoc& doc, int afv) { return Mount_Is(doc, afv, VehicleMount::SP_ARTILLERY); }

bool Is_AFV_Turreted(const CQARVDoc& doc, int afv)
{
    return Is_AFV_Turreted_Tank(doc, afv) || Is_AFV_Turreted_Armoured_Car(doc, afv);
}

// Each of the four tests repeats the row lookup, so a vehicle in no hull class costs four lookups.
bool Is_AFV_Hull_Mounted(const CQARVDoc& doc, int afv)
{
    return Is_AFV_Casemate(doc, afv) || Is_AFV_Halftrack(doc, afv) || Is_AFV_Turretless_Armoured_Car(doc, afv) ||
           Is_AFV_SP_Artillery(doc, afv);
}

bool Is_AFV_Gun_Halftrack(const CQARVDoc& doc, int afv) { return Has_Flag(doc, afv, vehicle_flags::GUN_HT); }
bool Is_AFV_Mortar_Carrier(const CQARVDoc& doc, int afv) { return Has_Flag(doc, afv, vehicle_flags::MORTAR); }
bool Is_AFV_MG_Halftrack(const CQARVDoc& doc, int afv) { return Has_Flag(doc, afv, vehicle_flags::MG_HT); }
bool Is_AFV_Open_Topped(const CQARVDoc& doc, int afv) { return Has_Flag(doc, afv, vehicle_flags::OPEN); }

// True when NO_AP is set, so a missing row also answers false here, the same as "fires AP".
bool AFV_Does_Not_Fire_AP(const CQARVDoc& doc, int afv) { return Has_Flag(doc, afv, vehicle_flags::NO_AP); }
bool AFV_Fires_HEAT(const CQARVDoc& doc, int afv) { return Has_Flag(doc, afv, vehicle_flags::HEAT); }
bool AFV_Fires_APCR(const CQARVDoc& doc, int afv) { return Has_Flag(doc, afv, vehicle_flags::APCR); }
bool AFV_Fires_APDS(const CQARVDoc& doc, int afv) { return Has_Flag(doc, afv, vehicle_flags::APDS); }

} // namespace gh
