/*
 * Sums what the human side's pieces in a hex are worth to the computer opponent: the unitValue of
 * each counting unit in the first stack plus the aiValue of the first stack's vehicle. A piece
 * counts only when it is the human side's, on the map, not eliminated, not exited, and in neither
 * melee nor close combat.
 */
#include "board/hex_values.h"

#include "board/piece_lookup.h"
#include "state/side_lookups.h"

namespace gh {
namespace {

bool Unit_Counts(const UnitRecord& u, Nationality human)
{
    // The human side is passed in, so Get_Human_Side is called once per hex and not once per unit.
    return u.side == human && u.onMap && !u.eliminated && !u.exitedMap && !u.closeCombat && !u.melee;
}

// The hex's vehicle when it is the human side's and counts; nullptr otherwise.
const AfvRecord* Counting_Human_Vehicle(const CQARVDoc& doc, int x, int y)
{
    const HexRecord* hex = Hex_At(doc, x, y);
    // Afv_At receives the vehicle slot as stored; a null result there leaves counts false.
    const AfvRecord* afv = hex ? Afv_At(doc, hex->afv) : nullptr;
    bool counts = afv && afv->side == Get_Human_Side(doc) && afv->onMap && !afv->eliminated && !afv->exitedMap &&
                  !afv->ccFlag && !afv->meleeHeld;
    return counts ? afv : nullptr;
}

} // namespace

int Hex_Human_Unit_Value(const CQARVDoc& doc, int x, int y)
{
    const HexRecord* hex = Hex_At(doc, x, y);
    if (!hex) return 0;
    Nationality human = Get_Human_Side(doc);
    int value = 0;
    for (uint16_t slot : hex->units)
        if (const UnitRecord* unit = Unit_At(doc, slot); unit && Unit_Counts(*unit, human)) value += unit->unitValue;
    return value;
}

uint16_t Hex_Human_AFV_Value(const CQARVDoc& doc, int x, int y)
{
    const AfvRecord* afv = Counting_Human_Vehicle(doc, x, y);
    // With no counting vehicle this returns NONE cast to uint16_t, not 0. Callers must compare the
    // result with that value.
    return afv ? uint16_t(afv->aiValue) : uint16_t(NONE);
}

int Hex_Human_Target_Value(const CQARVDoc& doc, int x, int y)
{
    if (!Is_Hex_In_Grid(x, y)) return 0;
    const AfvRecord* afv = Counting_Human_Vehicle(doc, x, y);
    // Here a hex without a counting vehicle adds 0, unlike Hex_Human_AFV_Value, so the sum is
    // never lowered by NONE.
    return Hex_Human_Unit_Value(doc, x, y) + (afv ? afv->aiValue : 0);
}

} // namespace gh
