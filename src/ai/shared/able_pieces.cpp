/*
 * Tells whether a unit or vehicle number names an able piece of the computer side, reading only
 * that piece's own record.
 */
#include "ai/shared/able_pieces.h"

#include "state/document.h"
#include "state/side_lookups.h"

namespace gh {

bool Is_Able_Computer_Unit(const CQARVDoc& doc, int unit)
{
    // The range check comes first, so an out-of-table number never indexes doc.units.
    if (unit < 0 || unit >= UNIT_RECORDS) return false;
    const UnitRecord& u = doc.units[unit];
    return u.side == Get_Computer_Side(doc) && u.onMap && !u.eliminated && !u.exitedMap && !u.closeCombat &&
           !u.melee && !u.broken;
}

bool Is_Able_Computer_AFV(const CQARVDoc& doc, int afv)
{
    if (afv < 0 || afv >= AFV_RECORDS) return false;
    const AfvRecord& v = doc.afvs[afv];
    return v.side == Get_Computer_Side(doc) && v.onMap && !v.eliminated && !v.exitedMap && !v.ccFlag &&
           !v.meleeHeld && !v.stunned && !v.stunnedSevere && !v.shocked && !v.unconfirmedKill;
}

} // namespace gh
