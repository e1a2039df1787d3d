/*
 * Shared helpers of the movement rules: they read the chosen units and vehicle out of the
 * selection slots, move unit ids between the fixed slots of a hex stack, clear per-move marks and
 * area cells, and test the controllers. The unit and vehicle lookups check the stored record index
 * against the table size before returning a pointer, so callers need only test for nullptr.
 */
#include "rules/movement/movement_common.h"

#include <cstdio>

#include "game/game.h"
#include "state/document.h"
#include "state/hex_work_passes.h"

namespace gh {

UnitRecord* Slot_Unit(CQARVDoc& doc, int slot)
{
    // Callers pass slots 0 to SELECTED_UNITS-1; only the stored record index is range-checked.
    const uint16_t n = doc.selUnits[slot];
    if (n == NONE || n >= UNIT_RECORDS) return nullptr;
    return &doc.units[n];
}

UnitRecord* Chosen_Unit(CQARVDoc& doc, int slot)
{
    return doc.selUnitChosen[slot] ? Slot_Unit(doc, slot) : nullptr;
}

bool Chosen_Units_Stand_In(CQARVDoc& doc, HexPair from)
{
    for (int i = 0; i < SELECTED_UNITS; ++i)
        if (const UnitRecord* u = Chosen_Unit(doc, i); u && (u->hexX != from.x || u->hexY != from.y)) return false;
    return true;
}

AfvRecord* Chosen_Vehicle(CQARVDoc& doc)
{
    if (!doc.selAfvChosen || doc.selAfv == NONE || doc.selAfv >= AFV_RECORDS) return nullptr;
    return &doc.afvs[doc.selAfv];
}

bool Take_From_Stack(uint16_t (&stack)[HEX_UNIT_SLOTS], uint16_t unit)
{
    // Only the first matching slot is cleared; a duplicate entry would stay.
    for (uint16_t& slot : stack)
        if (slot == unit) {
            slot = NONE;
            return true;
        }
    return false;
}

bool Put_Into_Stack(uint16_t (&stack)[HEX_UNIT_SLOTS], uint16_t unit)
{
    // Does not check whether the unit is already in the stack.
    for (uint16_t& slot : stack)
        if (slot == NONE) {
            slot = unit;
            return true;
        }
    return false;
}

bool Stack_Has_Free_Slot(const uint16_t (&stack)[HEX_UNIT_SLOTS])
{
    for (uint16_t slot : stack)
        if (slot == NONE) return true;
    return false;
}

int Free_Slots(const uint16_t (&stack)[HEX_UNIT_SLOTS])
{
    int n = 0;
    for (uint16_t s : stack) n += s == NONE;
    return n;
}

bool Room_For_Movers(Game& g, const uint16_t (&stack)[HEX_UNIT_SLOTS], int movers)
{
    // Example: two free slots and three movers give a message and false. Zero movers always pass.
    if (movers <= Free_Slots(stack)) return true;
    g.view.Message_Box("There is no room in the target HEX for the moving UNITs");
    return false;
}

void Clear_Unit_Mover_Marks(CQARVDoc& doc)
{
    for (UnitRecord& u : doc.units) {
        if (u.id == NONE) continue;
        u.moved = 0;
        u.moveKindUsed = 0;
        u.moveFireFactor = 0.0f;
    }
}

void Clear_Vehicle_Mover_Marks(CQARVDoc& doc)
{
    for (AfvRecord& v : doc.afvs) {
        if (v.id == int16_t(NONE)) continue;
        v.movedThisSegment = 0;
        v.mpLastCost = 0.0f;
    }
}

void Clear_Area_Cells(CQARVDoc& doc)
{
    For_Every_Work_Record(doc, Clear_Move_Area_Fields);
}

void Swap_Move_Marks(CQARVDoc& doc, int fx, int fy, int tx, int ty)
{
    doc.hex(fx, fy).moveMark = 0;
    // Set after the clear, so when both hexes are the same the mark stays on.
    doc.hex(tx, ty).moveMark = 1;
}

void Mark_Trail_If_Seen(CQARVDoc& doc, int x, int y)
{
    if (doc.hex(x, y).fowState == HEX_SEEN) doc.work(x, y).moveTrail = 1;
}

void Play_Infantry_Step_Sound(Game& g)
{
    static constexpr const char* STEPS[] = {"INFANTRY", "INFANTRY1", "INFANTRY2"};
    // The die is rolled whether or not sound is on. die - 1 turns a roll of 1 to 3 into an index 0
    // to 2.
    const int die = Roll_Die(g, 3);
    if (g.ui.optSoundFx) g.view.Play_Sound(STEPS[die - 1]);
}

bool Computer_Side_Phasing(const CQARVDoc& doc)
{
    return (doc.phasingSide == doc.scenario.sideA && doc.controllerA == CTRL_COMPUTER) ||
           (doc.phasingSide == doc.scenario.sideB && doc.controllerB == CTRL_COMPUTER);
}

bool Computer_Plays_A_Side(const CQARVDoc& doc)
{
    return doc.controllerA == CTRL_COMPUTER || doc.controllerB == CTRL_COMPUTER;
}

} // namespace gh
