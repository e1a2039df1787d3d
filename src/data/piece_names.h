#pragma once
// The display names of the pieces as log lines and messages print them ("[GE] SQUAD: 1st Line"):
// a unit's by its type, a vehicle's and a gun's by their name index, a support weapon's by its
// type. A number outside its name table gives "".

namespace gh {

struct AfvRecord;
struct OrdnanceRecord;
struct SupportWeaponRecord;
struct UnitRecord;

// A name from a table lookup, "" for none (the lookups give nullptr past their table's end).
inline const char* Or_Empty(const char* name) { return name ? name : ""; }

const char* Unit_Display_Name(const UnitRecord& u);
const char* Afv_Display_Name(const AfvRecord& v);
const char* Gun_Display_Name(const OrdnanceRecord& gun);
const char* Weapon_Display_Name(const SupportWeaponRecord& sw);

} // namespace gh
