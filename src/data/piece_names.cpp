/*
 * Each record hands the field that indexes its name table (the unit or weapon type, or the vehicle
 * or gun name index) to that table's lookup. Or_Empty turns a missing name into "", so callers can
 * always print the result.
 */
#include "data/piece_names.h"

#include "data/afv_names.h"
#include "data/gun_names.h"
#include "data/support_weapon_names.h"
#include "data/unit_names.h"
#include "state/afv_record.h"
#include "state/ordnance_record.h"
#include "state/support_weapon_record.h"
#include "state/unit_record.h"

namespace gh {

const char* Unit_Display_Name(const UnitRecord& u) { return Or_Empty(Unit_Type_Name(u.unitType)); }
const char* Afv_Display_Name(const AfvRecord& v) { return Or_Empty(Afv_Name(v.nameIndex)); }
const char* Gun_Display_Name(const OrdnanceRecord& gun) { return Or_Empty(Gun_Name(gun.nameIndex)); }
const char* Weapon_Display_Name(const SupportWeaponRecord& sw) { return Or_Empty(Support_Weapon_Name(sw.type)); }

} // namespace gh
