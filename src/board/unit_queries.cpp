#include "board/unit_queries.h"

#include "board/hex_terrain_queries.h"
#include "board/piece_lookup.h"

namespace gh {
namespace {

// The gun the unit mans, when it is in play (possessed, neither exited nor eliminated).
const OrdnanceRecord* Manned_Gun_In_Play(const CQARVDoc& doc, int unit)
{
    const UnitRecord* u = Unit_At(doc, unit);
    const OrdnanceRecord* gun = u ? Ordnance_At(doc, u->ordnance) : nullptr;
    return gun && gun->possessed && !gun->exitedMap && !gun->eliminated ? gun : nullptr;
}

template <class Test>
bool Any_Chosen_Unit(const CQARVDoc& doc, Test test)
{
    for (int slot = 0; slot < SELECTED_UNITS; ++slot) {
        if (!doc.selUnitChosen[slot]) continue;
        if (const UnitRecord* unit = Unit_At(doc, doc.selUnits[slot]); unit && test(*unit)) return true;
    }
    return false;
}

} // namespace

bool Is_Crew_Unit(const CQARVDoc& doc, int unit)
{
    const UnitRecord* u = Unit_At(doc, unit);
    return u && Is_Crew_Type(u->unitType);
}

bool Unit_Mans_Emplaced_Gun_Outside_Building(const CQARVDoc& doc, int unit)
{
    const OrdnanceRecord* gun = Manned_Gun_In_Play(doc, unit);
    return gun && gun->emplaced && !Is_Building_Or_Rubble_Hex(doc, gun->x, gun->y);
}

bool Unit_Gun_Marked_In_Target(const CQARVDoc& doc, int unit)
{
    const OrdnanceRecord* gun = Manned_Gun_In_Play(doc, unit);
    return gun && gun->inTargetHex;
}

bool Selection_Has_Tired_Unit(const CQARVDoc& doc)
{
    return Any_Chosen_Unit(doc, [](const UnitRecord& u) { return u.tired != 0; });
}

bool Selection_Has_Move_Marked_Unit(const CQARVDoc& doc)
{
    return Any_Chosen_Unit(doc, [](const UnitRecord& u) { return u.moveKindUsed != 0; });
}

} // namespace gh
