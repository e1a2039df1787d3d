/*
 * Answers questions about units from the document: whether a unit is a crew, what state its manned
 * gun is in, whether its movement is spent, and what the chosen selection holds. Pieces are read
 * through the piece_lookup accessors, so a number naming no piece gives false rather than an
 * out-of-table read.
 */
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
    // A gun counts only while it is possessed, still on the map and not eliminated. Otherwise the
    // two gun queries answer false.
    return gun && gun->possessed && !gun->exitedMap && !gun->eliminated ? gun : nullptr;
}

template <class Test>
bool Any_Chosen_Unit(const CQARVDoc& doc, Test test)
{
    for (int slot = 0; slot < SELECTED_UNITS; ++slot) {
        if (!doc.selUnitChosen[slot]) continue;
        // Unchosen slots and slots naming no unit are skipped.
        if (const UnitRecord* unit = Unit_At(doc, doc.selUnits[slot]); unit && test(*unit)) return true;
    }
    return false;
}

// The factors left of each kind of movement.
struct SpentRow {
    MoveMode mode;
    // A pointer to the UnitRecord member that holds the factors left for this mode.
    float UnitRecord::*left;
};
const SpentRow SPENT_ROWS[] = {
    {MOVE_ALONE, &UnitRecord::moveFactorsLeft},
    {RUN_ALONE, &UnitRecord::runLeft},
    {MOVE_WOUNDED_LEADER, &UnitRecord::woundedMoveLeft},
    {MOVE_WITH_LEADER, &UnitRecord::moveWithLeaderLeft},
    {RUN_WITH_LEADER, &UnitRecord::runWithLeaderLeft},
};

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

bool Movement_Spent(const UnitRecord& unit)
{
    for (const SpentRow& row : SPENT_ROWS)
        if (unit.moveMode == row.mode) return unit.*row.left == 0;
    return false;
}

bool Support_Weapon_Chosen(const CQARVDoc& doc, int sw)
{
    // Every support-weapon slot is scanned, and any chosen slot holding sw is enough.
    for (int slot = 0; slot < SUPPORT_WEAPON_RECORDS; ++slot)
        if (doc.selSupportWeaponChosen[slot] && doc.selSupportWeapons[slot] == sw) return true;
    return false;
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
