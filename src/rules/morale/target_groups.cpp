/*
 * Picks out the units of one hex that a fire result reaches, and supplies small steps the result
 * routines share: breaking a unit, finding a group's leader, clearing a stack slot, logging,
 * rolling and redrawing. Collect_Target_Groups filters the first stack through the named, moved,
 * flame-thrower, gun-target and emplaced-crew tests and the second stack through its named test
 * only. It then marks broken members Broken+ and drops the crew of the document's target gun.
 * Collect_Target_Units applies a similar filter from loose arguments and only counts. Both write
 * brokenPlus into the shared document, so calling either one changes state even when its result is
 * discarded.
 */
#include "rules/morale/target_groups.h"

#include <algorithm>

#include "board/fog_of_war.h"
#include "board/unit_queries.h"
#include "data/unit_names.h"
#include "game/game.h"
#include "game/text_format.h"
#include "state/document.h"
#include "state/side_lookups.h"

namespace gh {

// With singleUnit set, only named1 passes when it is given; when only named2 is given, the named
// unit is in the second stack, so every first-stack unit fails. Without singleUnit, named1 is the
// one unit left out.
bool Passes_Named_Test_Stack1(const TargetSelectors& s, uint16_t unit)
{
    if (s.singleUnit) {
        if (s.named1 != NONE) return unit == s.named1;
        if (s.named2 != NONE) return false;
        return true;
    }
    if (s.named1 != NONE) return unit != s.named1;
    return true;
}

// Second-stack mirror of the test above: a set named1 means the named unit sits in the first
// stack, so with singleUnit every unit here fails. named2 is left out only when named1 is NONE.
bool Passes_Named_Test_Stack2(const TargetSelectors& s, uint16_t unit)
{
    if (s.singleUnit) {
        if (s.named1 != NONE) return false;
        if (s.named2 != NONE) return unit == s.named2;
        return true;
    }
    if (s.named1 == NONE && s.named2 != NONE) return unit != s.named2;
    return true;
}

namespace {

// The flame-thrower flag must match exactly, so 0 excludes holders and nonzero keeps only them.
// When the gun-target selector is set it decides alone, and the emplaced-crew test is skipped.
bool Passes_Group_Tests_Stack1(const CQARVDoc& doc, const TargetSelectors& s, uint16_t unit)
{
    if (!Passes_Named_Test_Stack1(s, unit)) return false;
    if (s.movedOnly && !doc.units[unit].moved) return false;
    if ((Unit_Has_Flame_Thrower(doc, unit) != 0) != (s.flameThrowerGroup != 0)) return false;
    if (s.gunTargetGroup) return Unit_Gun_Marked_In_Target(doc, unit);
    return Unit_Mans_Emplaced_Gun_Outside_Building(doc, unit) == (s.emplacedCrewGroup != 0);
}

void Mark_Broken_Plus(CQARVDoc& doc, const std::vector<uint16_t>& group)
{
    for (uint16_t unit : group)
        if (doc.units[unit].broken) doc.units[unit].brokenPlus = 1;
}

} // namespace

TargetGroups Collect_Target_Groups(Game& g, const TargetSelectors& s)
{
    CQARVDoc& doc = g.doc;
    TargetGroups groups;
    const HexRecord& hex = doc.hex(s.x, s.y);
    for (uint16_t unit : hex.units)
        if (unit != NONE && Passes_Group_Tests_Stack1(doc, s, unit)) groups.group1.push_back(unit);
    for (uint16_t unit : hex.units2)
        if (unit != NONE && Passes_Named_Test_Stack2(s, unit)) groups.group2.push_back(unit);
    // Marking happens before the target gun's crew is erased, so a broken crew still ends up
    // Broken+ even though it leaves both groups.
    Mark_Broken_Plus(doc, groups.group1);
    Mark_Broken_Plus(doc, groups.group2);

    if (doc.targetHexGun != NONE && doc.targetHexGun >= 0 && doc.targetHexGun < ORDNANCE_RECORDS) {
        int16_t crew = doc.ordnance[doc.targetHexGun].crew;
        if (crew != NONE) {
            // std::erase removes every occurrence, so the crew drops out of whichever group holds
            // it.
            std::erase(groups.group1, uint16_t(crew));
            std::erase(groups.group2, uint16_t(crew));
        }
    }
    return groups;
}

// Unlike Collect_Target_Groups, this has no moved or singleUnit filter and returns only a count.
// excludedUnit2 is skipped in the second stack only when excludedUnit is NONE.
int Collect_Target_Units(Game& g, int32_t flameThrowerGroup, int excludedUnit, int excludedUnit2,
                         int32_t emplacedGroup, int32_t gunCrewGroup, int x, int y)
{
    CQARVDoc& doc = g.doc;
    const HexRecord& hex = doc.hex(x, y);
    int count1 = 0;
    for (uint16_t unit : hex.units) {
        if (unit == NONE || (excludedUnit != NONE && unit == excludedUnit)) continue;
        bool flameMatches = (Unit_Has_Flame_Thrower(doc, unit) != 0) == (flameThrowerGroup != 0);
        // With gunCrewGroup set, the emplaced test is ignored, but the flame-thrower match must
        // still hold in both branches.
        bool taken = gunCrewGroup ? Unit_Gun_Marked_In_Target(doc, unit) && flameMatches
                                  : flameMatches && Unit_Mans_Emplaced_Gun_Outside_Building(doc, unit) ==
                                                        (emplacedGroup != 0);
        if (!taken) continue;
        ++count1;
        if (doc.units[unit].broken) doc.units[unit].brokenPlus = 1;
    }
    int count2 = 0;
    for (uint16_t unit : hex.units2) {
        if (unit == NONE) continue;
        if (excludedUnit == NONE && excludedUnit2 != NONE && unit == excludedUnit2) continue;
        ++count2;
        if (doc.units[unit].broken) doc.units[unit].brokenPlus = 1;
    }
    // Example: three matching first-stack units and two second-stack units give 3; the counts are
    // not added.
    return std::max(count1, count2);
}

void Break_Unit(UnitRecord& unit)
{
    unit.broken = 1;
    unit.brokenPlus = 1;
    unit.aiOrder = NONE;
    unit.aiPlanned = 0;
    unit.aiTargetX = NONE;
    unit.aiTargetY = NONE;
    unit.aiTargetIndex = NONE;
    unit.gunArcChange = NONE;
    unit.commandState = NONE;
    unit.outOfCommand = 0;
}

uint16_t Group_Leader(const CQARVDoc& doc, const std::vector<uint16_t>& group)
{
    // Pass one finds the last LEADER; pass two replaces it only with a strictly lower unitType.
    // Example: types 15, 16, 15 give the third unit, because ties keep the later one.
    uint16_t best = NONE;
    for (uint16_t unit : group)
        if (doc.units[unit].unitClass == UNIT_LEADER) best = unit;
    if (best == NONE) return NONE;
    for (uint16_t unit : group)
        if (doc.units[unit].unitClass == UNIT_LEADER && doc.units[unit].unitType < doc.units[best].unitType)
            best = unit;
    return best;
}

bool Group_Leader_May_Check(const CQARVDoc& doc, const std::vector<uint16_t>& group)
{
    bool anyLeader = false;
    for (uint16_t unit : group) {
        const UnitRecord& u = doc.units[unit];
        if (u.unitClass != UNIT_LEADER) continue;
        anyLeader = true;
        // A single pinned or broken LEADER refuses the check, even if another LEADER is in good
        // order; an empty group gives false.
        if (u.pinned || u.broken) return false;
    }
    return anyLeader;
}

void Clear_Unit_Slot(CQARVDoc& doc, uint16_t unit, bool secondStack)
{
    const UnitRecord& u = doc.units[unit];
    // A unit whose coordinates are off the map is ignored. Only the first matching slot is
    // cleared.
    if (u.hexX >= MAP_COLUMNS || u.hexY >= MAP_ROWS) return;
    HexRecord& hex = doc.hex(u.hexX, u.hexY);
    for (uint16_t& slot : secondStack ? hex.units2 : hex.units)
        if (slot == unit) {
            slot = NONE;
            return;
        }
}

namespace {
void Log_Unit_Line(Game& g, const char* format, uint16_t unit, LogColour colour)
{
    const UnitRecord& u = g.doc.units[unit];
    const char* name = Unit_Type_Name(u.unitType);
    g.view.Log_Write_Color(Format_Text(format, name ? name : "", int(u.id)), colour);
}
} // namespace

void Log_Unit_Pinned(Game& g, uint16_t unit) { Log_Unit_Line(g, "%s ID#: %d is Pinned", unit, LOG_ORANGE); }
void Log_Unit_Broken(Game& g, uint16_t unit) { Log_Unit_Line(g, "%s ID#: %d is Broken", unit, LOG_RED); }
void Log_Unit_Broken_Stop(Game& g, uint16_t unit) { Log_Unit_Line(g, "%s ID#: %d is Broken.", unit, LOG_RED); }

int Roll_Dice(Game& g)
{
    // Two six-sided rolls, so the total runs from 2 to 12.
    int red = Roll_Die(g, 6);
    int white = Roll_Die(g, 6);
    return red + white;
}

void Redraw_After_Loss(Game& g)
{
    Update_FOW(g);
    g.view.Draw_Map();
}

} // namespace gh
