/*
 * Resolves one contested hex without a vehicle and decides whether close combat there begins with
 * an ambush. Check_Ambush_Core gathers the hex's close-combat units into the acting side's group
 * and everyone else's, scores each group's handicaps and compares two dice. With an ambush the
 * ambusher's attack takes effect at once and the reply follows only if it eliminated nothing.
 * Otherwise, and in melee, the work record is cleared, both attacks are recorded, and
 * Apply_CC_Results applies them together.
 */
#include "rules/combat/close_combat_hex.h"

#include "game/game.h"
#include "game/text_format.h"
#include "rules/combat/close_combat_attack.h"
#include "rules/combat/close_combat_results.h"
#include "state/document.h"

namespace gh {
namespace {

// Woods, rubble and buildings hide an ambush; woods on hills, brush and orchards do not.
bool Is_Ambush_Terrain(const HexRecord& hex)
{
    const int f = hex.feature;
    // Both building ranges include their first and last feature codes.
    return hex.terrain == TER_WOODS || f == FEAT_WOOD_RUBBLE || f == FEAT_STONE_RUBBLE || (f >= FEAT_WOOD_BUILDING && f <= FEAT_WOOD_BUILDING_LAST) ||
           (f >= FEAT_STONE_BUILDING && f <= FEAT_STONE_BUILDING_LAST);
}

// The two ambush checks differ only in how quality counts and in the defending vehicle.
struct AmbushRules {
    bool greenCountsOnlyWithoutLeader;  // infantry: a green unit counts only when its group has no unbroken leader
    // When set, a close-combat vehicle of the other side in the hex adds 2 to 4 points to the
    // defenders' total.
    bool vehicleHelpsDefenders;
};


// Each group's total counts handicaps (conscript, green, pinned, tired, out of command twice) plus
// each leader's leadershipDrm, so a low attacker total and a high defender total favour the
// ambush.
int Check_Ambush_Core(Game& g, const AmbushRules& rules, Nationality side, int x, int y)
{
    const HexRecord& hex = g.doc.hex(x, y);
    // Outside covering terrain no dice are rolled and nothing is logged.
    if (!Is_Ambush_Terrain(hex)) return 0;

    const UnitRecord* members[2][HEX_UNIT_SLOTS];
    int counts[2] = {0, 0};
    bool unbrokenLeader[2] = {false, false};
    for (const UnitRecord& u : g.doc.units) {
        if (u.id == NONE || u.side == NONE || u.eliminated || !u.onMap || u.exitedMap) continue;
        if (u.hexX != x || u.hexY != y || !u.closeCombat) continue;
        const int group = u.side == side ? 0 : 1;
        // Units beyond HEX_UNIT_SLOTS in one group are left out of the check.
        if (counts[group] == HEX_UNIT_SLOTS) continue;
        members[group][counts[group]++] = &u;
        // The leader flag must be complete before any green unit is scored, hence the separate
        // scoring pass.
        if (u.unitClass == UNIT_LEADER && !u.broken) unbrokenLeader[group] = true;
    }
    int totals[2] = {0, 0};
    for (int group = 0; group < 2; ++group) {
        for (int i = 0; i < counts[group]; ++i) {
            const UnitRecord& u = *members[group][i];
            if (u.quality == QUALITY_CONSCRIPT) ++totals[group];
            if (u.quality == QUALITY_GREEN && !(rules.greenCountsOnlyWithoutLeader && unbrokenLeader[group]))
                ++totals[group];
            if (u.pinned) ++totals[group];
            if (u.tired) ++totals[group];
            if (u.outOfCommand) totals[group] += 2;
            if (u.unitClass == UNIT_LEADER) totals[group] += u.leadershipDrm;
        }
    }
    if (rules.vehicleHelpsDefenders && hex.afv != NONE) {
        const AfvRecord& v = g.doc.afvs[hex.afv];
        if (v.side != side && v.onMap && !v.exitedMap && !v.eliminated && v.ccFlag) {
            totals[1] += 2;
            if (!v.crewExposed) totals[1] += 1;
            if (v.stunned || v.stunnedSevere) totals[1] += 1;
        }
    }

    const int dieA = Roll_Die(g, 6);
    const int dieB = Roll_Die(g, 6);
    // Three times the ambusher's sum must stay below the defender's: surprise is rare.
    const bool ambush = 3 * (dieA + totals[0]) < dieB + totals[1];
    g.view.Log_Write(Format_Text(ambush ? "Ambush check: %s Attacker vs %s Defender  - Ambush!"
                                        : "Ambush check: %s Attacker vs %s Defender  - Ambush fails.",
                                 CC_Nationality_Word(side), CC_Nationality_Word(g.doc.otherSide)));
    return ambush ? 1 : 0;
}

} // namespace

int Check_Ambush(Game& g, Nationality side, int x, int y)
{
    return Check_Ambush_Core(g, AmbushRules{true, false}, side, x, y);
}

int Check_Ambush_With_AFV(Game& g, Nationality side, int x, int y)
{
    return Check_Ambush_Core(g, AmbushRules{false, true}, side, x, y);
}

void Resolve_Melee(Game& g, Nationality side, int x, int y)
{
    // Clearing first keeps results recorded for an earlier hex from being applied here.
    g.closeCombatWork.reset();
    Melee_Attack_First_Side(g, side, x, y);
    Melee_Attack_Second_Side(g, side, x, y);
    Apply_CC_Results(g, x, y);
    g.view.Draw_Map();
}

void Resolve_Close_Combat(Game& g, Nationality side, int x, int y)
{
    // The immediate ambush attack and its reply apply their own results, so this branch neither
    // clears nor applies the recorded work.
    if (Check_Ambush(g, side, x, y) == 1) {
        if (CC_Ambush_Attack(g, side, x, y) == 0) CC_Ambush_Reply(g, side, x, y);
    } else {
        g.closeCombatWork.reset();
        CC_Attack_First_Side(g, side, x, y);
        CC_Attack_Second_Side(g, side, x, y);
        Apply_CC_Results(g, x, y);
    }
    g.view.Draw_Map();
}

} // namespace gh
