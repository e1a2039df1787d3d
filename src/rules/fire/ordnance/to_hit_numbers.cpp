/*
 * Turns the firer and target hexes into a range band and reads to-hit numbers and range modifiers
 * from fixed tables. The basic and anti-tank rifle tables use 6-hex bands; the class modifier and
 * mortar tables use 12-hex bands. The firer's nationality (and for American firers, the scenario
 * year) chooses a full or reduced column, and type codes are matched against listed codes or code
 * ranges to pick a class or a mortar column. Each function only reads the document and the tables.
 */
#include "rules/fire/ordnance/to_hit_numbers.h"

#include <algorithm>
#include <span>

#include "board/hex_geometry.h"
#include "board/piece_lookup.h"
#include "data/to_hit_tables.h"

namespace gh {
namespace {

// Range band of `hexes` hexes each, the first band starting at 0 and running to `hexes` (so 0-6,
// 7-12, ...); the last band takes every longer range and NONE.
int Band(int range, int hexes, int count)
{
    // With 6-hex bands: range 7 gives (7-1)/6 = 1, range 12 gives 11/6 = 1, and range 13 gives 2;
    // std::min stops any longer range at band count-1.
    if (range <= hexes) return 0;
    return std::min((range - 1) / hexes, count - 1);
}

int Band6(int x1, int y1, int x2, int y2)
{
    // Used by the basic to-hit table and the anti-tank rifle table.
    return Band(Hex_Distance(x1, y1, x2, y2), TO_HIT_BAND6_HEXES, TO_HIT_BAND6_COUNT);
}

int Band12(int x1, int y1, int x2, int y2)
{
    // Used by the class modifier table and both mortar tables.
    return Band(Hex_Distance(x1, y1, x2, y2), TO_HIT_BAND12_HEXES, TO_HIT_BAND12_COUNT);
}

template <size_t N>
bool Listed(const std::array<int16_t, N>& list, int value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

ToHitClass Class_Of(std::span<const ToHitClassRange> classes, int type)
{
    // The first range that contains the type wins, so table order settles any overlap; an
    // unmatched type gives NONE_CLASS, which the caller uses as a row index like any other class.
    for (const ToHitClassRange& c : classes)
        if (c.types.contains(type)) return c.cls;
    return ToHitClass::NONE_CLASS;
}

// NO_COLUMN is a firer nationality without a column; Basic_To_Hit_Number returns 0 for it.
enum class Column { FULL, REDUCED, NO_COLUMN };

Column American_Column(const CQARVDoc& doc)
{
    // Only the year is compared: any 1943 date gives REDUCED, and 1944 onward gives FULL.
    return doc.scenario.year < 1944 ? Column::REDUCED : Column::FULL;
}

Column Gun_Column(const CQARVDoc& doc, const OrdnanceRecord& gun)
{
    if (gun.nationality == NAT_GERMAN || gun.nationality == NAT_BRITISH) return Column::FULL;
    if (gun.nationality == NAT_RUSSIAN) return Column::REDUCED;
    if (gun.nationality == NAT_AMERICAN) return American_Column(doc);
    return Column::NO_COLUMN;
}

Column Vehicle_Column(const CQARVDoc& doc, const AfvRecord& afv)
{
    if (afv.side == NAT_GERMAN) return Column::FULL;
    if (afv.side == NAT_RUSSIAN) return Column::REDUCED;
    if (afv.side == NAT_AMERICAN) return American_Column(doc);
    // British vehicles in BRITISH_REDUCED_BEFORE_1944 follow the American year rule; all other
    // British vehicles take the full column.
    if (afv.side == NAT_BRITISH)
        return Listed(BRITISH_REDUCED_BEFORE_1944, afv.typeCode) ? American_Column(doc) : Column::FULL;
    return Column::NO_COLUMN;
}

} // namespace

int Basic_To_Hit_Number(const CQARVDoc& doc, int gun, int afv, int firerIsVehicle, int x1, int y1, int x2, int y2)
{
    Column column = Column::NO_COLUMN;
    // A gun number other than NONE wins and the vehicle number is ignored; a number without a
    // record leaves NO_COLUMN, so the result is 0.
    if (gun != NONE) {
        if (const OrdnanceRecord* g = Ordnance_At(doc, gun)) column = Gun_Column(doc, *g);
    } else if (const AfvRecord* v = Afv_At(doc, afv)) {
        column = Vehicle_Column(doc, *v);
    }
    if (column == Column::NO_COLUMN) return 0;

    const BasicToHitRow& row = BASIC_TO_HIT[size_t(Band6(x1, y1, x2, y2))];
    const bool full = column == Column::FULL;
    // Any nonzero firerIsVehicle picks the vehicle columns of the same range row.
    if (firerIsVehicle) return full ? row.vehicleFull : row.vehicleReduced;
    return full ? row.gunFull : row.gunReduced;
}

int Gun_Class_Range_To_Hit_Modifier(int gunType, int afvType, int unused, int x1, int y1, int x2, int y2)
{
    // afvType is read only when gunType is NONE.
    const ToHitClass cls = gunType != NONE ? Class_Of(GUN_TO_HIT_CLASSES, gunType)
                                           : Class_Of(VEHICLE_TO_HIT_CLASSES, afvType);
    // The row is the class and the column is the 12-hex band.
    return CLASS_RANGE_MODIFIER[size_t(cls)][size_t(Band12(x1, y1, x2, y2))];
}

int Mortar_To_Hit_Number(int x1, int y1, int x2, int y2)
{
    // The number and the modifier come from the same row, so both always use the same band.
    return MORTAR_TO_HIT[size_t(Band12(x1, y1, x2, y2))].mortarNumber;
}

int Mortar_Range_Modifier(int x1, int y1, int x2, int y2)
{
    return MORTAR_TO_HIT[size_t(Band12(x1, y1, x2, y2))].mortarModifier;
}

int Light_Mortar_Range_Modifier(int swType, int x1, int y1, int x2, int y2)
{
    const MortarToHitRow& row = MORTAR_TO_HIT[size_t(Band12(x1, y1, x2, y2))];
    // Any type not in the 50 mm list, including a type that is not a mortar, reads the other
    // column.
    return Listed(LIGHT_MORTARS_50MM, swType) ? row.lightMortar50mm : row.lightMortarOther;
}

int ATR_To_Hit_Number(int unused, int x1, int y1, int x2, int y2)
{
    return ATR_TO_HIT[size_t(Band6(x1, y1, x2, y2))].number;
}

int ATR_Range_Modifier(const CQARVDoc& doc, int sw, int x1, int y1, int x2, int y2)
{
    const SupportWeaponRecord* w = Support_Weapon_At(doc, sw);
    // No record, or a type that is not an anti-tank rifle, gives 0 without reading the table.
    if (!w || !Listed(AT_RIFLE_TYPES, w->type.v)) return 0;
    return ATR_TO_HIT[size_t(Band6(x1, y1, x2, y2))].rifleModifier;
}

int Is_Heavy_Artillery_Gun(const CQARVDoc& doc, int gun)
{
    const OrdnanceRecord* g = Ordnance_At(doc, gun);
    // A missing record gives 0, as does an unlisted type.
    return g && Listed(HEAVY_ARTILLERY_GUNS, g->type) ? 1 : 0;
}

int Is_INF_Or_ART_Gun(const CQARVDoc& doc, int gun)
{
    const OrdnanceRecord* g = Ordnance_At(doc, gun);
    if (!g) return 0;
    // A type inside any listed code range gives 1.
    for (const CodeRange& r : INF_OR_ART_GUNS)
        if (r.contains(g->type)) return 1;
    return 0;
}

} // namespace gh
