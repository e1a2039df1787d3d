#pragma once
// Reading the pieces a hex slot or a record field names. Every number is taken as the 16-bit
// value the records hold; NONE, or any number past the end of its table, names no piece and
// gives nullptr. The board queries treat such a slot as empty, so a stray number in a record
// can never make them read outside a table.

#include <cstddef>
#include <cstdint>
#include <utility>

#include "board/hex_geometry.h"
#include "state/document.h"

namespace gh {

template <class Record, size_t N>
const Record* Record_At(const Record (&table)[N], int number)
{
    uint16_t n = uint16_t(number);
    return n < N ? &table[n] : nullptr;
}

inline const UnitRecord* Unit_At(const CQARVDoc& doc, int number) { return Record_At(doc.units, number); }
inline UnitRecord* Unit_At(CQARVDoc& doc, int number)
{
    return const_cast<UnitRecord*>(Record_At(std::as_const(doc).units, number));
}
inline const SupportWeaponRecord* Support_Weapon_At(const CQARVDoc& doc, int number)
{
    return Record_At(doc.supportWeapons, number);
}
inline const OrdnanceRecord* Ordnance_At(const CQARVDoc& doc, int number) { return Record_At(doc.ordnance, number); }
inline const AfvRecord* Afv_At(const CQARVDoc& doc, int number) { return Record_At(doc.afvs, number); }

// The unit that holds a support weapon, or nullptr when no unit does.
inline const UnitRecord* Weapon_Owner(const CQARVDoc& doc, const SupportWeaponRecord& w)
{
    return w.owner >= 0 && w.owner < UNIT_RECORDS ? &doc.units[w.owner] : nullptr;
}
inline UnitRecord* Weapon_Owner(CQARVDoc& doc, const SupportWeaponRecord& w)
{
    return w.owner >= 0 && w.owner < UNIT_RECORDS ? &doc.units[w.owner] : nullptr;
}

// The hex record of (x, y), or nullptr off the 40 x 97 grid (NONE included).
inline const HexRecord* Hex_At(const CQARVDoc& doc, int x, int y)
{
    return Is_Hex_In_Grid(x, y) ? &doc.hex(x, y) : nullptr;
}

} // namespace gh
