/*
 * Scans all unit records, skipping empty ones and those of other sides; the first that is neither
 * eliminated nor on the map gives 0.
 */
#include "ai/estimate/off_map_reserves.h"

#include "state/document.h"

namespace gh {

int Side_Has_No_Unit_Off_Map(const CQARVDoc& doc, Nationality side)
{
    for (const UnitRecord& u : doc.units) {
        if (u.id == NONE || u.side == NONE || u.side != side) continue;
        if (!u.eliminated && !u.onMap) return 0;
    }
    return 1;
}

} // namespace gh
