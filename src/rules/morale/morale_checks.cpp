/*
 * Runs the morale and pin checks that a fire result or a white-phosphorus hit imposes on a hex.
 * Each check first lets the LEADER of each target group roll; a LEADER who passes lends his
 * leadership modifier to the rest of his group, whose units then roll one by one. With a
 * flame-thrower group, the groups instead receive the modifier of their LEADERs taken without a
 * check. Failures pin, break, casualty-reduce or eliminate units, and broken or fallen LEADERs are
 * noted for the leader-loss checks. The loops fix the order of the dice rolls, LEADERs before
 * their groups.
 */
#include "rules/morale/morale_checks.h"

#include "board/unit_queries.h"
#include "game/game.h"
#include "rules/combat/stack_compaction.h"
#include "rules/morale/elimination.h"
#include "rules/morale/leader_loss.h"
#include "rules/morale/unit_replacement.h"
#include "state/document.h"
#include "state/side_lookups.h"

namespace gh {

TargetSelectors Make_Selectors(int32_t movedOnly, int32_t flameThrowerGroup, int32_t singleUnit, int named1,
                               int named2, int32_t emplacedCrewGroup, int32_t gunTargetGroup, int x, int y)
{
    // Copies the positional arguments into one struct; named1 and named2 are narrowed to the
    // uint16_t unit index type.
    TargetSelectors s;
    s.movedOnly = movedOnly;
    s.flameThrowerGroup = flameThrowerGroup;
    s.singleUnit = singleUnit;
    s.named1 = uint16_t(named1);
    s.named2 = uint16_t(named2);
    s.emplacedCrewGroup = emplacedCrewGroup;
    s.gunTargetGroup = gunTargetGroup;
    s.x = x;
    s.y = y;
    return s;
}

namespace {

// The members of the morale-check family differ in which units they reach and in how the
// terrain of the hex enters the totals.
struct MoraleCheckKind {
    bool wholeHex;          // white phosphorus: both stacks whole, no selectors, no spared crew
    bool flameThrowerRule;  // the flame-thrower group takes its modifier without a check
    int temSign;            // how the hex's terrain effect modifier enters every total
};
// Fire checks use the selectors, apply the flame-thrower rule and ignore terrain. White phosphorus
// takes the whole hex and subtracts the terrain effect modifier, or adds it after a critical hit.
constexpr MoraleCheckKind kFireMoraleCheck{false, true, 0};
constexpr MoraleCheckKind kWpMoraleCheck{true, false, -1};
constexpr MoraleCheckKind kWpMoraleCheckCritical{true, false, +1};

TargetGroups Whole_Hex_Groups(Game& g, int x, int y)
{
    CQARVDoc& doc = g.doc;
    TargetGroups groups;
    const HexRecord& hex = doc.hex(x, y);
    for (uint16_t unit : hex.units)
        if (unit != NONE) groups.group1.push_back(unit);
    for (uint16_t unit : hex.units2)
        if (unit != NONE) groups.group2.push_back(unit);
    // Every broken unit of the hex is marked Broken+ before any roll.
    for (const auto* group : {&groups.group1, &groups.group2})
        for (uint16_t unit : *group)
            if (doc.units[unit].broken) doc.units[unit].brokenPlus = 1;
    return groups;
}

struct LeaderStage {
    // leader stays NONE when no LEADER checked, so no unit of the group is skipped later; modifier
    // stays 0 unless the LEADER passed.
    uint16_t leader = NONE;
    int modifier = 0;
};

// The group LEADER checks first. terrain is the terrain term of the totals (0 for fire).
LeaderStage Leader_Stage(Game& g, const std::vector<uint16_t>& group, int level, int terrain)
{
    CQARVDoc& doc = g.doc;
    LeaderStage stage;
    // When the group's LEADER may not check, every member, any LEADER included, rolls in
    // Unit_Morale_Check instead.
    if (!Group_Leader_May_Check(doc, group)) return stage;
    stage.leader = Group_Leader(doc, group);
    uint16_t l = stage.leader;
    UnitRecord& leader = doc.units[l];
    int dr = Roll_Dice(g);
    // A raw 12 casualty-reduces the LEADER whatever the level and terrain. A survivor also breaks,
    // enters the task-check list and lends no modifier, and no battle-hardening roll follows.
    if (dr == 12) {
        Casualty_Reduce_Unit(g, l);
        if (leader.eliminated) return stage;
        Break_Unit(leader);
        Log_Unit_Broken(g, l);
        Enter_Leader_Loss_Task_Check(doc, l);
        Experience_Check(g, l, level + 12 + terrain);
        return stage;
    }
    int total = dr + level + terrain;
    bool broke = false;
    // A total below morale passes and lends the modifier, an equal total pins, and a higher one
    // breaks: with morale 8, level 1 and no terrain, the LEADER passes on 6, is pinned on 7 and
    // breaks on 8.
    if (total < leader.morale) {
        stage.modifier = leader.leadershipDrm;
    } else if (total == leader.morale) {
        leader.pinned = 1;
        Log_Unit_Pinned(g, l);
    } else {
        Break_Unit(leader);
        broke = true;
        Log_Unit_Broken(g, l);
        Enter_Leader_Loss_Task_Check(doc, l);
        Experience_Check(g, l, total);
    }
    // Every roll other than 12 reaches the battle-hardening roll, which is told whether the roll
    // broke the LEADER.
    Battle_Hardening_Roll(g, dr, l, broke ? 1 : 0);
    return stage;
}

// One unit's check; returns true when a 12 eliminated it.
bool Unit_Morale_Check(Game& g, uint16_t unit, int level, int modifier, int terrain, bool secondStack)
{
    CQARVDoc& doc = g.doc;
    UnitRecord& u = doc.units[unit];
    int dr = Roll_Dice(g);
    // A raw 12 eliminates a broken unit outright and clears its slot in its own stack; only a
    // first-stack LEADER not in close combat or melee enters the leader-loss morale list. An
    // unbroken unit is casualty-reduced and, if it survives, breaks.
    if (dr == 12) {
        if (u.broken) {
            Clear_Unit_Slot(doc, unit, secondStack);
            Eliminate_Unit_With_Weapons(g, unit, NONE, NONE, 0);
            if (!secondStack && u.unitClass == UNIT_LEADER && !u.closeCombat && !u.melee)
                Enter_Leader_Loss_Morale_Check(doc, unit);
            return true;
        }
        Casualty_Reduce_Unit(g, unit);
        if (u.eliminated) return false;
        Break_Unit(u);
        Log_Unit_Broken(g, unit);
        Experience_Check(g, unit, level + 12 + modifier + terrain);
        return false;
    }
    // The modifier is the LEADER's leadership modifier, so a negative one lowers the total. With
    // morale 7, level 2, modifier -1 and terrain 0, a roll of 5 passes, 6 pins (total 7) and 7
    // breaks (total 8).
    int total = level + dr + modifier + terrain;
    bool broke = false;
    if (total > u.morale && !u.broken) {
        Break_Unit(u);
        broke = true;
        Experience_Check(g, unit, total);
        Log_Unit_Broken(g, unit);
    } else if (total > u.rallyMorale && u.broken) {
        Casualty_Reduce_Unit(g, unit);
    }
    if (total == u.morale && !u.broken) {
        u.pinned = 1;
        Log_Unit_Pinned(g, unit);
    }
    Battle_Hardening_Roll(g, dr, unit, broke ? 1 : 0);
    return false;
}

void Run_Morale_Check(Game& g, const MoraleCheckKind& kind, int level, const TargetSelectors& s, int tem)
{
    CQARVDoc& doc = g.doc;
    TargetGroups groups = kind.wholeHex ? Whole_Hex_Groups(g, s.x, s.y) : Collect_Target_Groups(g, s);
    // For fire checks temSign is 0, so tem is ignored. For white phosphorus, a terrain effect
    // modifier of 2 gives -2, or +2 after a critical hit.
    int terrain = kind.temSign * tem;

    // Both LEADERs roll before any other unit, the first stack's LEADER first.
    LeaderStage stage1 = Leader_Stage(g, groups.group1, level, terrain);
    LeaderStage stage2 = Leader_Stage(g, groups.group2, level, terrain);
    // With a flame-thrower group, the modifiers from the LEADER stages are replaced by those of
    // the unchecked LEADERs, even though the group LEADERs have already rolled.
    if (kind.flameThrowerRule && s.flameThrowerGroup) {
        stage1.modifier = Group_Leader_Modifier_Stack1(g, s.movedOnly, s.singleUnit, s.named1, s.emplacedCrewGroup,
                                                       s.x, s.y);
        stage2.modifier = Group_Leader_Modifier_Stack2(g, s.x, s.y, s.singleUnit, s.named1, s.named2);
    }

    bool eliminated = false;
    for (uint16_t unit : groups.group1)
        if (unit != stage1.leader) eliminated |= Unit_Morale_Check(g, unit, level, stage1.modifier, terrain, false);
    for (uint16_t unit : groups.group2)
        if (unit != stage2.leader) eliminated |= Unit_Morale_Check(g, unit, level, stage2.modifier, terrain, true);
    if (eliminated) Redraw_After_Loss(g);
    Compact_Hex_Stacks(g, s.x, s.y);
    (void)doc;
}

// The leadership modifier of LEADERs taken without a check.
int Unchecked_Leader_Modifier(const CQARVDoc& doc, const std::vector<uint16_t>& leaders)
{
    // An empty list, or any pinned or broken LEADER in it, gives 0; otherwise the list's
    // Group_Leader supplies the modifier.
    if (leaders.empty()) return 0;
    for (uint16_t unit : leaders)
        if (doc.units[unit].pinned || doc.units[unit].broken) return 0;
    return doc.units[Group_Leader(doc, leaders)].leadershipDrm;
}

} // namespace

void Pin_Task_Check(Game& g, const TargetSelectors& s)
{
    CQARVDoc& doc = g.doc;
    TargetGroups groups = Collect_Target_Groups(g, s);
    bool check1 = Group_Leader_May_Check(doc, groups.group1);
    bool check2 = Group_Leader_May_Check(doc, groups.group2);
    // One roll serves both LEADERs. A LEADER is pinned when it exceeds his morale and otherwise
    // lends his modifier, so a roll equal to his morale passes.
    int leadersDr = Roll_Dice(g);

    uint16_t leader[2] = {NONE, NONE};
    int modifier[2] = {0, 0};
    const std::vector<uint16_t>* group[2] = {&groups.group1, &groups.group2};
    bool check[2] = {check1, check2};
    for (int k = 0; k < 2; ++k) {
        if (!check[k]) continue;
        leader[k] = Group_Leader(doc, *group[k]);
        UnitRecord& l = doc.units[leader[k]];
        if (leadersDr > l.morale) {
            l.pinned = 1;
            Log_Unit_Pinned(g, leader[k]);
        } else {
            modifier[k] = l.leadershipDrm;
        }
    }
    // As in the morale check, a flame-thrower attack overrides the modifiers with those of the
    // unchecked LEADERs.
    if (s.flameThrowerGroup) {
        modifier[0] = Group_Leader_Modifier_Stack1(g, s.movedOnly, s.singleUnit, s.named1, s.emplacedCrewGroup, s.x,
                                                   s.y);
        modifier[1] = Group_Leader_Modifier_Stack2(g, s.x, s.y, s.singleUnit, s.named1, s.named2);
    }
    // Members are taken alternately by position, first stack then second, up to HEX_UNIT_SLOTS
    // positions; the LEADER who checked and any broken unit skip the roll. A unit of morale 7 with
    // modifier -1 is pinned only on a roll of 9 or more.
    for (size_t position = 0; position < HEX_UNIT_SLOTS; ++position)
        for (int k = 0; k < 2; ++k) {
            if (position >= group[k]->size()) continue;
            uint16_t unit = (*group[k])[position];
            UnitRecord& u = doc.units[unit];
            if (unit == leader[k] || u.broken) continue;
            if (Roll_Dice(g) + modifier[k] > u.morale) {
                u.pinned = 1;
                Log_Unit_Pinned(g, unit);
            }
        }
}

// Fire checks take no terrain term: tem is 0, and the kind's temSign is 0 as well.
void Morale_Check(Game& g, int level, const TargetSelectors& s) { Run_Morale_Check(g, kFireMoraleCheck, level, s, 0); }

void Pin_Task_Check(Game& g, int32_t movedOnly, int32_t flameThrowerGroup, int32_t singleUnit, int named1,
                    int named2, int32_t emplacedCrewGroup, int32_t gunTargetGroup, int x, int y)
{
    Pin_Task_Check(g, Make_Selectors(movedOnly, flameThrowerGroup, singleUnit, named1, named2, emplacedCrewGroup,
                                     gunTargetGroup, x, y));
}

void Morale_Check(Game& g, int level, int32_t movedOnly, int32_t flameThrowerGroup, int32_t singleUnit, int named1,
                  int named2, int32_t emplacedCrewGroup, int32_t gunTargetGroup, int x, int y)
{
    Morale_Check(g, level, Make_Selectors(movedOnly, flameThrowerGroup, singleUnit, named1, named2,
                                          emplacedCrewGroup, gunTargetGroup, x, y));
}

void WP_Morale_Check(Game& g, int tem, int x, int y)
{
    // A level-0 check on the whole hex; the selectors name only the hex.
    Run_Morale_Check(g, kWpMoraleCheck, 0, TargetSelectors::Hex(x, y), tem);
}

void WP_Morale_Check_Critical(Game& g, int tem, int x, int y)
{
    Run_Morale_Check(g, kWpMoraleCheckCritical, 0, TargetSelectors::Hex(x, y), tem);
}

int Group_Leader_Modifier_Stack1(Game& g, int32_t movedOnly, int32_t singleUnit, int named1,
                                 int32_t emplacedCrewGroup, int x, int y)
{
    const CQARVDoc& doc = g.doc;
    // Selectors for the first stack's named test only, with no flame-thrower group and no second
    // named unit.
    TargetSelectors s = Make_Selectors(movedOnly, 0, singleUnit, named1, NONE, emplacedCrewGroup, 0, x, y);
    std::vector<uint16_t> leaders;
    for (uint16_t unit : doc.hex(x, y).units) {
        if (unit == NONE || doc.units[unit].unitClass != UNIT_LEADER) continue;
        if (!Passes_Named_Test_Stack1(s, unit)) continue;
        // A LEADER counts only if he passes the named test, has moved when movedOnly is set,
        // carries no flame thrower, and mans an emplaced gun outside a building exactly when
        // emplacedCrewGroup is set.
        if (movedOnly && !doc.units[unit].moved) continue;
        if (Unit_Has_Flame_Thrower(doc, unit)) continue;
        if (Unit_Mans_Emplaced_Gun_Outside_Building(doc, unit) != (emplacedCrewGroup != 0)) continue;
        leaders.push_back(unit);
    }
    return Unchecked_Leader_Modifier(doc, leaders);
}

int Group_Leader_Modifier_Stack2(Game& g, int x, int y, int32_t singleUnit, int named1, int named2)
{
    const CQARVDoc& doc = g.doc;
    TargetSelectors s = Make_Selectors(0, 0, singleUnit, named1, named2, 0, 0, x, y);
    std::vector<uint16_t> leaders;
    // The second stack's LEADERs need only pass that stack's named test.
    for (uint16_t unit : doc.hex(x, y).units2)
        if (unit != NONE && doc.units[unit].unitClass == UNIT_LEADER && Passes_Named_Test_Stack2(s, unit))
            leaders.push_back(unit);
    return Unchecked_Leader_Modifier(doc, leaders);
}

} // namespace gh
