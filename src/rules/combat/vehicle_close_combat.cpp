/*
 * Resolves close combat and melee between infantry and a vehicle in one hex. Both entry points run
 * the same two stages, set by a VehicleFight. In Against_AFV, the side's groups attack the vehicle
 * in bouts, and the vehicle's machine guns reply once; the side's remaining engaged infantry then
 * attack the defending infantry. When Against_AFV returns 0, Units_After_AFV lets the enemy reply
 * and then sets the melee and vehicle marks for whoever stays. Stacks are compacted whenever the
 * vehicle, or the defenders with no vehicle left, are eliminated.
 */
#include "rules/combat/vehicle_close_combat.h"

#include <algorithm>
#include <vector>

#include "board/hex_occupancy.h"
#include "board/hex_searches.h"
#include "board/hex_stack_queries.h"
#include "data/unit_names.h"
#include "game/awaited_rules.h"
#include "game/game.h"
#include "game/text_format.h"
#include "rules/combat/close_combat_hex.h"
#include "rules/combat/close_combat_odds.h"
#include "rules/combat/close_combat_results.h"
#include "rules/combat/stack_compaction.h"
#include "rules/combat/vehicle_hits.h"
#include "rules/fire/vehicles/vehicle_elimination.h"
#include "rules/morale/elimination.h"
#include "rules/morale/unit_replacement.h"
#include "rules/turn/leader_creation.h"
#include "state/document.h"

namespace gh {
namespace {

// What differs between a new close combat and a melee against a vehicle.
struct VehicleFight {
    bool melee;                        // the engagement mark: UnitRecord.melee, else closeCombat
    bool greenCountsAloneOnly;         // close combat: Green counts only without a leader
    int leaderCreatedInMelee;          // the flag handed to leader creation
    int ambushSign;                    // close combat: -1 on the side's attack, +1 on the reply
    bool whiteEliminationOnReply;      // close combat writes the defenders' elimination in white
};

// Only whether ambushSign is nonzero is read, so melee never applies the ambush term, while close
// combat applies it as -1 on the attack and +1 on the reply.
constexpr VehicleFight kCloseCombat{false, true, 0, 1, true};
constexpr VehicleFight kMelee{true, false, 1, 0, false};

// Vehicles whose machine guns the close-combat tests treat apart.
bool In_Group_A(int16_t type)
{
    // Type codes are compared exactly as listed; these three group tests feed only AFV_Lacks_CC_MG
    // and AFV_CC_MG_Firepower.
    static constexpr int16_t kTypes[] = {5027, 5028, 5029, 5030, 5044, 5046, 5050, 6033, 7025, 8027};
    return std::find(std::begin(kTypes), std::end(kTypes), type) != std::end(kTypes);
}
bool In_Group_B(int16_t type) { return type == 5048 || type == 5053 || type == 5054; }
bool In_Group_C(int16_t type) { return type == 5036; }

// A machine gun whose firepower is NONE is absent; a working gun must be present, not disabled and
// not malfunctioned.
bool Mg_Exists(const AfvMgRecord& mg) { return mg.firepower != NONE; }
bool Mg_Works(const AfvMgRecord& mg) { return Mg_Exists(mg) && !mg.disabled && !mg.malfunctioned; }

bool In_Hex(const UnitRecord& u, int x, int y)
{
    // Only live, on-map pieces standing in (x, y) count.
    return u.id != NONE && u.hexX == x && u.hexY == y && u.onMap && !u.exitedMap && !u.eliminated;
}

bool Engaged(const UnitRecord& u, const VehicleFight& fight) { return fight.melee ? u.melee != 0 : u.closeCombat != 0; }

// A half-squad with unit type 78 to 81 counts as a crew; every other half-squad counts as plain.
bool Is_Crew_Type(const UnitRecord& u) { return u.unitClass == UNIT_HALF_SQUAD && u.unitType >= 78 && u.unitType <= 81; }

const char* Unit_Name(const Game& g, int unit)
{
    const char* name = Unit_Type_Name(g.doc.units[unit].unitType);
    return name ? name : "";
}

// One attack group against the vehicle: its main piece (squad, crew or half-squad) and leader.
struct AttackGroup {
    int squad = NONE, crew = NONE, halfSquad = NONE, leader = NONE;
    int code = 0;
    // The main piece is the squad if there is one, else the crew, else the half-squad; a group may
    // be a leader alone.
    int piece() const { return squad != NONE ? squad : crew != NONE ? crew : halfSquad; }
};

// Makes one pass over the units marked vsAfv, keeping the first squad, leader, crew and half-squad
// not yet in attacked. The squad outranks the crew, which outranks the half-squad, and a leader
// joins whichever is chosen. For example, if only a crew and a leader are left, the code is
// CC_GROUP_CREW_LEADER. Code 0 means no group and ends the bouts.
AttackGroup Choose_Group(const Game& g, Nationality side, int x, int y, const std::vector<int>& attacked)
{
    int squad = NONE, crew = NONE, halfSquad = NONE, leader = NONE;
    for (const UnitRecord& u : g.doc.units) {
        if (!In_Hex(u, x, y) || u.side != side || !u.vsAfv) continue;
        // Skipping units already listed means each unit attacks the vehicle at most once per call.
        if (std::find(attacked.begin(), attacked.end(), int(u.id)) != attacked.end()) continue;
        if (u.unitClass == UNIT_SQUAD && squad == NONE) squad = u.id;
        else if (u.unitClass == UNIT_LEADER && leader == NONE) leader = u.id;
        else if (u.unitClass == UNIT_HALF_SQUAD && Is_Crew_Type(u) && crew == NONE) crew = u.id;
        else if (u.unitClass == UNIT_HALF_SQUAD && !Is_Crew_Type(u) && halfSquad == NONE) halfSquad = u.id;
    }
    AttackGroup group;
    const bool withLeader = leader != NONE;
    if (squad != NONE) {
        group.squad = squad;
        group.code = withLeader ? CC_GROUP_SQUAD_LEADER : CC_GROUP_SQUAD;
    } else if (crew != NONE) {
        group.crew = crew;
        group.code = withLeader ? CC_GROUP_CREW_LEADER : CC_GROUP_CREW;
    } else if (halfSquad != NONE) {
        group.halfSquad = halfSquad;
        group.code = withLeader ? CC_GROUP_HALF_SQUAD_LEADER : CC_GROUP_HALF_SQUAD;
    } else if (withLeader) {
        group.code = CC_GROUP_LEADER;
    } else {
        return group;  // no candidate: no group
    }
    if (withLeader) group.leader = leader;
    return group;
}

// The group's kill number against the vehicle, and its tired modifier (0 or -1).
int Group_Kill_Number(const Game& g, const VehicleFight& fight, const AttackGroup& group, int& tiredModifier)
{
    // The base is 5 for a squad, 4 for a crew, 3 for a half-squad and 2 for a leader alone. Add 1
    // for a leader with a piece, 1 for a special infantry kind, and the tired modifier. Green or
    // Conscript then costs 1, except in close combat with a leader, where only Conscript does. A
    // Green squad with a leader scores 6 in close combat and 5 in melee.
    const UnitRecord* leader = group.leader != NONE ? &g.doc.units[group.leader] : nullptr;
    const int pieceNumber = group.piece();
    const UnitRecord* piece = pieceNumber != NONE ? &g.doc.units[pieceNumber] : nullptr;
    int k = group.squad != NONE ? 5 : group.crew != NONE ? 4 : group.halfSquad != NONE ? 3 : 2;
    if (piece && leader) ++k;
    const bool infantry = group.squad != NONE || group.halfSquad != NONE;  // a crew's kind and quality never count
    if (infantry && Is_Unit_CC_Special_Kind(g, pieceNumber)) ++k;
    tiredModifier = ((piece && piece->tired) || (leader && leader->tired)) ? -1 : 0;
    k += tiredModifier;
    if (infantry) {
        // piece is non-null here, because infantry means a squad or half-squad was chosen.
        const Quality q = piece->quality;
        const bool greenOrConscript = q == QUALITY_GREEN || q == QUALITY_CONSCRIPT;
        if (fight.greenCountsAloneOnly && leader)
            k -= q == QUALITY_CONSCRIPT ? 1 : 0;
        else
            k -= greenOrConscript ? 1 : 0;
    }
    return k;
}

// The infantry of both sides against each other, strengths as in every close combat.
struct InfantryClash {
    // Summed strengths and head counts of each side, plus the flags that Clash_Modifier turns into
    // a modifier.
    float attack = 0.0f, defence = 0.0f;
    int attackers = 0, defenders = 0;
    bool unbrokenDefender = false, brokenDefender = false;
    bool attackerTired = false, attackerOutOfCommand = false;
    bool defenderTired = false, defenderOutOfCommand = false;
    int leaderModifier = 0;
};

// Each live unit in the hex is tested as an attacker first, then as a defender, with each side
// capped at HEX_UNIT_SLOTS. A leader adds 1 (0.5 if he is an attacker and pinned); other units add
// their firepower, halved when a pinned attacker. Defenders are also sorted into broken and
// unbroken.
template <class IsAttacker, class IsDefender>
InfantryClash Gather_Clash(const Game& g, int x, int y, IsAttacker isAttacker, IsDefender isDefender)
{
    InfantryClash c;
    int bestLeader = NONE;
    for (const UnitRecord& u : g.doc.units) {
        if (!In_Hex(u, x, y)) continue;
        const bool leader = u.unitClass == UNIT_LEADER;
        if (isAttacker(u) && c.attackers < HEX_UNIT_SLOTS) {
            ++c.attackers;
            c.attack += leader ? (u.pinned ? 0.5f : 1.0f) : float(u.pinned ? u.firepower / 2 : u.firepower);
            c.attackerTired |= u.tired != 0;
            c.attackerOutOfCommand |= u.outOfCommand != 0;
            // The attackers' unpinned leader of lowest type lends his modifier.
            if (leader && !u.pinned && (bestLeader == NONE || u.unitType < g.doc.units[bestLeader].unitType))
                bestLeader = u.id;
        } else if (isDefender(u) && c.defenders < HEX_UNIT_SLOTS) {
            ++c.defenders;
            c.defence += leader ? 1.0f : float(u.firepower);
            (u.broken ? c.brokenDefender : c.unbrokenDefender) = true;
            c.defenderTired |= u.tired != 0;
            c.defenderOutOfCommand |= u.outOfCommand != 0;
        }
    }
    // Only the chosen leader's leadershipDrm counts; with no such leader the modifier stays 0.
    if (bestLeader != NONE) c.leaderModifier = g.doc.units[bestLeader].leadershipDrm;
    return c;
}

// The attackers' tiredness and lack of command add, and the defenders' subtract. For example, a
// tired attacker with a -1 leader against a defender out of command gives 1 - 1 - 1 = -1; a higher
// value makes a result against the defender less likely.
int Clash_Modifier(const InfantryClash& c)
{
    return (c.attackerTired ? 1 : 0) + (c.attackerOutOfCommand ? 1 : 0) + c.leaderModifier -
           (c.defenderTired ? 1 : 0) - (c.defenderOutOfCommand ? 1 : 0);
}

// On a roll of 2 a leader may join the picked unit's side, unless four leaders that count
// already stand in the first stack of its hex.
template <class LeaderCounts>
void Leader_Chance(Game& g, Nationality pickSide, int leaderFlag, int x, int y, LeaderCounts counts)
{
    // The unit is picked from the pick side, but leaders are counted in the first stack of that
    // unit's hex, using the caller's filter.
    const int unit = Pick_CC_Unit_Of_Side(g.doc, x, y, pickSide);
    if (unit == NONE) return;
    const UnitRecord& u = g.doc.units[unit];
    int leaders = 0;
    for (uint16_t n : g.doc.hex(u.hexX, u.hexY).units)
        if (n != NONE && g.doc.units[n].unitClass == UNIT_LEADER && counts(g.doc.units[n])) ++leaders;
    if (leaders < 4) Leader_Creation_Roll_Close_Combat(g, unit, leaderFlag, u.hexX, u.hexY);
}

// Red marks a result that changed something; a blank line always follows.
void Log_Result(Game& g, const char* text, bool red)
{
    if (red)
        g.view.Log_Write_Color(text, LOG_RED);
    else
        g.view.Log_Write(text);
    g.view.Log_Write(" ");
}

// The opposing side of a side, among the two sides of the turn.
Nationality Opposing_Side(const CQARVDoc& doc, Nationality side)
{
    // A side that is neither of the turn's two sides gets NONE.
    if (doc.phasingSide == side) return doc.otherSide;
    if (doc.otherSide == side) return doc.phasingSide;
    return Nationality{NONE};
}

// Rolls 2d6 plus drm against the kill number from the odds column of attack against defence. Below
// the number removes the group's piece and leader; equal to it reduces one of them, chosen by a
// two-sided die when both exist; above it has no effect. For example, drm -1 with a roll of 7
// gives 6, which against a kill number of 6 is a casualty reduction.
void Vehicle_Odds_And_Roll(Game& g, int drm, const AttackGroup& group, int x, int y, float attack, float defence)
{
    const int dr = Roll_Die(g, 6) + Roll_Die(g, 6) + drm;
    const int k = CC_Kill_Number(g.doc, CC_Odds_Column(attack, defence));
    const int piece = group.piece();
    if (dr < k) {
        if (piece != NONE) Remove_Unit_From_CC_Slots(g, piece, x, y);
        if (group.leader != NONE) Remove_Unit_From_CC_Slots(g, group.leader, x, y);
        Log_Result(g, "CLOSE COMBAT Result: Defender Eliminated", true);
    } else if (dr == k) {
        const int pick = Roll_Die(g, 2);
        if (piece != NONE && group.leader != NONE)
            Casualty_Reduce_Unit(g, pick == 1 ? piece : group.leader);
        else
            Casualty_Reduce_Unit(g, piece != NONE ? piece : group.leader);
        Log_Result(g, "CLOSE COMBAT Result: Defender Casualty Reduced", true);
    } else {
        Log_Result(g, "CLOSE COMBAT Result: No Effect", false);
    }
}

// The vehicle the infantry fight: the first stack's. A melee whose first vehicle slot has
// emptied fights the vehicle of the second slot rather than standing still for ever.
int Vehicle_Under_Attack(const Game& g, const VehicleFight& fight, int x, int y)
{
    const HexRecord& hex = g.doc.hex(x, y);
    if (hex.afv != NONE) return hex.afv;
    return fight.melee ? hex.afv2 : NONE;
}

// Returns 1 when the reply stage must be skipped: no enemy infantry is engaged, nobody fought at
// all, or the defenders died with no vehicle left. Otherwise it returns 0.
int Against_AFV(Game& g, const VehicleFight& fight, Nationality side, int ambush, int x, int y)
{
    // The defenders' number and weight, taken once before the first bout.
    int defenders = 0, weight = 0;
    for (const UnitRecord& u : g.doc.units) {
        if (!In_Hex(u, x, y) || u.side == side || u.side == NONE || !Engaged(u, fight)) continue;
        ++defenders;
        if (u.unitClass == UNIT_SQUAD) weight += 2;
        else if (u.unitClass == UNIT_HALF_SQUAD) weight += 1;
    }

    std::vector<int> attacked;
    int vehicle = Vehicle_Under_Attack(g, fight, x, y);
    const bool vehicleAtStart = vehicle != NONE;
    bool replied = false;
    AttackGroup group = Choose_Group(g, side, x, y, attacked);
    // There are at most ten bouts; they end once the vehicle is gone or no unlisted group remains.
    for (int bout = 0; vehicle != NONE && group.code != 0 && bout < 10; ++bout) {
        const int piece = group.piece();
        // The group is listed before rolling, so it is never chosen again even if it survives.
        if (piece != NONE) attacked.push_back(piece);
        if (group.leader != NONE) attacked.push_back(group.leader);
        const char* vehicleName = AFV_Display_Name(g, vehicle);
        if (piece != NONE && group.leader != NONE)
            g.view.Log_Write(Format_Text("%s ID#: %d  and  %s ID#: %d   are in CC with   %s ID#: %d  in HEX [ %d, %d ]",
                                         Unit_Name(g, group.leader), group.leader, Unit_Name(g, piece), piece,
                                         vehicleName, vehicle, x, y));
        else {
            const int one = piece != NONE ? piece : group.leader;
            g.view.Log_Write(Format_Text("%s ID#: %d   is in CC with   %s ID#: %d  in HEX [ %d, %d ]",
                                         Unit_Name(g, one), one, vehicleName, vehicle, x, y));
        }
        int tiredModifier = 0;
        const int k = Group_Kill_Number(g, fight, group, tiredModifier);
        const int dr = Roll_Die(g, 6) + Roll_Die(g, 6);
        AfvRecord& v = g.doc.afvs[vehicle];

        enum class Result { Eliminated, Immobilized, NoEffect } result = Result::NoEffect;
        bool decided = false;
        // On a 2, a further die decides: 1 or 2 eliminates the vehicle, 3 immobilizes it, and 4 to
        // 6 fall through to the modified roll.
        if (dr == 2) {
            const int die = Roll_Die(g, 6);
            if (die <= 2) {
                result = Result::Eliminated;
                decided = true;
            } else if (die == 3) {
                result = Result::Immobilized;
                decided = true;
            }
        } else if (dr == 12) {
            // Boxcars: the vehicle's crew fights back, unless it is out of action.
            if (!v.shocked && !v.stunned && !v.stunnedSevere && !v.unconfirmedKill) {
                if (piece != NONE && group.leader != NONE)
                    Casualty_Reduce_Unit(g, Roll_Die(g, 2) == 1 ? piece : group.leader);
                else
                    Casualty_Reduce_Unit(g, piece != NONE ? piece : group.leader);
            }
            // A 12 is settled here, and the vehicle is never harmed on it.
            decided = true;
        }
        if (!decided) {
            // Higher totals favour the vehicle. For example, a roll of 7 with weight 2 and a
            // moving vehicle gives 11, which is no effect against a kill number of 6; the
            // type-specific adjustments below are applied exactly as coded.
            int modified = dr + weight;
            if (piece != NONE && group.leader != NONE) modified += g.doc.units[group.leader].leadershipDrm;
            if (v.inMotion) modified += 2;
            if (v.immobilized) modified -= 1;
            if (v.topKind == 302) modified -= 2;
            if (v.topKind == 303 && v.crewExposed) modified -= 1;
            if (AFV_Lacks_CC_MG(g, vehicle)) modified -= 1;
            result = modified < k ? Result::Eliminated : modified == k ? Result::Immobilized : Result::NoEffect;
        }

        if (result == Result::Eliminated) {
            Eliminate_AFV(g, vehicle, x, y);
            Log_Result(g, "CLOSE COMBAT Result: AFV Eliminated", true);
            // With the vehicle gone, the second stack may take over the hex.
            Compact_Hex_Stacks(g, x, y);
            vehicle = NONE;
        } else {
            if (result == Result::Immobilized) {
                Immobilize_AFV_In_CC(g, vehicle, x, y);
                Log_Result(g, "CLOSE COMBAT Result: AFV IMMOBILIZED", true);
            } else {
                Log_Result(g, "CLOSE COMBAT Result: No Effect", false);
            }
            // The vehicle's machine guns answer once in a fight.
            if (!replied) {
                // The machine-gun firepower attacks, the group's kill number serves as its
                // defence, and the group's tired modifier is the DRM.
                const int fp = AFV_CC_MG_Firepower(g, vehicle);
                if (fp > 0)
                    Vehicle_Odds_And_Roll(g, tiredModifier, group, x, y, float(fp), float(k));
                replied = true;
            }
        }
        // A new group is chosen only while the vehicle survives, which also ends the loop once it
        // is eliminated.
        if (vehicle != NONE) group = Choose_Group(g, side, x, y, attacked);
    }

    // Who has attacked the vehicle, and who is left to fight the infantry.
    const bool vehicleGone = g.doc.hex(x, y).afv == NONE;
    int attackedCount = 0, notAttacked = 0;
    // Among the side's engaged units, those with vsAfv that appear in attacked are counted as
    // having attacked. The rest are left for the infantry fight, and they drop vsAfv if the
    // vehicle is gone.
    for (UnitRecord& u : g.doc.units) {
        if (!In_Hex(u, x, y) || u.side != side || !Engaged(u, fight)) continue;
        const bool inList = std::find(attacked.begin(), attacked.end(), int(u.id)) != attacked.end();
        if (u.vsAfv && inList) {
            ++attackedCount;
        } else {
            ++notAttacked;
            if (u.vsAfv && vehicleGone) u.vsAfv = 0;
        }
    }
    // With no enemy infantry engaged, the reply stage is skipped. If everyone attacked the
    // vehicle, the reply runs, unless nobody attacked at all.
    if (defenders == 0) return 1;
    if (notAttacked == 0) return attackedCount == 0 ? 1 : 0;

    // The side's other infantry attack the defending infantry.
    const int dr = Roll_Die(g, 6) + Roll_Die(g, 6);
    // The infantry roll is made before the clash; a 2 offers a leader, counting only unbroken
    // leaders not set against the vehicle.
    if (dr == 2)
        Leader_Chance(g, side, fight.leaderCreatedInMelee, x, y,
                      [](const UnitRecord& l) { return !l.vsAfv && !l.broken; });
    const InfantryClash c = Gather_Clash(
        g, x, y, [&](const UnitRecord& u) { return u.side == side && Engaged(u, fight) && !u.vsAfv; },
        [&](const UnitRecord& u) { return u.side != side && u.side != NONE && Engaged(u, fight); });
    // With no infantry left to attack, 0 lets the enemy reply.
    if (c.attackers == 0) return 0;
    const int modifier = Clash_Modifier(c) - (ambush && fight.ambushSign ? 1 : 0);
    const int k = CC_Kill_Number(g.doc, CC_Odds_Column(c.attack, c.defence));
    // In melee the loser is the side opposing the attackers; in close combat it is always the
    // non-phasing side.
    const Nationality sufferer = fight.melee ? Opposing_Side(g.doc, side) : g.doc.otherSide;
    // Only when no vehicle remains does killing the defenders return 1 and compact the stacks.
    const bool noVehicleLeft = vehicle == NONE || !vehicleAtStart;
    int result = 0;
    if (c.unbrokenDefender) {
        const int modified = dr + modifier;
        if (modified < k) {
            Apply_CC_Elimination(g, sufferer, x, y);
            Log_Result(g, "CLOSE COMBAT Result: Defender Eliminated", true);
            if (noVehicleLeft) {
                result = 1;
                Compact_Hex_Stacks(g, x, y);
            }
        } else if (modified == k) {
            Apply_CC_Casualty_Reduction(g, sufferer, x, y);
            Log_Result(g, "CLOSE COMBAT Result: Defender Casualty Reduced", true);
        } else {
            Log_Result(g, "CLOSE COMBAT Result: No Effect", false);
        }
    } else {
        // Against broken defenders only, the roll is lowered by 2. For example, 8 with modifier 0
        // gives 6, which against a kill number of 6 is a broken casualty reduction.
        const int modified = dr - 2 + modifier;
        if (modified < k) {
            Apply_CC_Broken_Elimination(g, sufferer, x, y);
            Log_Result(g, "CLOSE COMBAT Result: Broken Defender Eliminated", true);
            if (noVehicleLeft) {
                result = 1;
                Compact_Hex_Stacks(g, x, y);
            }
        } else if (modified == k) {
            Apply_CC_Broken_Casualty_Reduction(g, sufferer, x, y);
            Log_Result(g, "CLOSE COMBAT Result: Broken Defender Casualty Reduced", true);
        } else {
            Log_Result(g, "CLOSE COMBAT Result: No Effect", false);
        }
    }
    return result;
}

void Units_After_AFV(Game& g, const VehicleFight& fight, Nationality side, int ambush, int x, int y)
{
    // Counts the engaged infantry of each side; the reply happens only when both sides have some.
    int nOther = 0, nSide = 0;
    for (const UnitRecord& u : g.doc.units) {
        if (!In_Hex(u, x, y) || u.side == NONE || !Engaged(u, fight)) continue;
        (u.side == side ? nSide : nOther) += 1;
    }
    if (nOther > 0 && nSide > 0) {
        const int dr = Roll_Die(g, 6) + Roll_Die(g, 6);
        if (dr == 2) {
            const Nationality pickSide = fight.melee ? Opposing_Side(g.doc, side) : g.doc.otherSide;
            // In melee the pick comes from the side opposing the acting side; in close combat it
            // always comes from the non-phasing side.
            Leader_Chance(g, pickSide, fight.leaderCreatedInMelee, x, y, [](const UnitRecord& l) { return !l.broken; });
        }
        // The roles are reversed here: the other side's units attack and the acting side defends,
        // so the ambush term adds 1 instead of subtracting it.
        const InfantryClash c = Gather_Clash(
            g, x, y, [&](const UnitRecord& u) { return u.side != side && u.side != NONE && Engaged(u, fight); },
            [&](const UnitRecord& u) { return u.side == side && Engaged(u, fight); });
        const int modified = dr + Clash_Modifier(c) + (ambush && fight.ambushSign ? 1 : 0);
        const int k = CC_Kill_Number(g.doc, CC_Odds_Column(c.attack, c.defence));
        if (modified < k) {
            Apply_CC_Elimination(g, side, x, y);
            Log_Result(g, "CLOSE COMBAT Result: Defender Eliminated", !fight.whiteEliminationOnReply);
        } else if (modified == k) {
            Apply_CC_Casualty_Reduction(g, side, x, y);
            Log_Result(g, "CLOSE COMBAT Result: Defender Casualty Reduced", true);
        } else {
            Log_Result(g, "CLOSE COMBAT Result: No Effect", false);
        }
    }

    // Whoever still shares the hex with the enemy is locked in melee; with no enemy infantry in
    // the fight, the side's units stay at grips with the vehicle.
    const bool secondStackEmpty = Hex_Second_Stack_Empty(g.doc, x, y);
    // Every engaged unit loses its close combat mark. Broken units, and all units once the second
    // stack is empty, also leave melee; the rest are locked in melee. When no enemy infantry was
    // engaged, the side's units keep fighting the vehicle.
    for (UnitRecord& u : g.doc.units) {
        if (!In_Hex(u, x, y) || u.side == NONE || !Engaged(u, fight)) continue;
        u.closeCombat = 0;
        if (u.broken || secondStackEmpty) {
            u.melee = 0;
            continue;
        }
        u.melee = 1;
        if (nOther == 0 && nSide > 0) u.vsAfv = 1;
    }
    // Only vehicles in the hex that carry this fight's mark are updated; they are held in melee
    // while the second stack still has pieces.
    for (AfvRecord& v : g.doc.afvs) {
        if (v.id == NONE || v.side == NONE || !v.onMap || v.exitedMap || v.eliminated) continue;
        if (v.x != x || v.y != y) continue;
        if (!(fight.melee ? v.meleeHeld : v.ccFlag)) continue;
        v.ccFlag = 0;
        v.meleeHeld = secondStackEmpty ? 0 : 1;
    }
}

void Clear_Side_Vehicle_Marks_If_Gone(Game& g, Nationality side, int x, int y)
{
    // Marks are cleared only once the hex's first vehicle slot is empty.
    if (g.doc.hex(x, y).afv != NONE) return;
    for (UnitRecord& u : g.doc.units)
        if (In_Hex(u, x, y) && u.side == side && u.vsAfv) u.vsAfv = 0;
}

} // namespace

void Close_Combat_With_AFV(Game& g, Nationality side, int x, int y)
{
    // The ambush result is found once and passed to both stages.
    const int ambush = Check_Ambush_With_AFV(g, side, x, y);
    if (CC_Against_AFV(g, side, ambush, x, y) == 0) CC_Units_After_AFV(g, side, ambush, x, y);
    Clear_Side_Vehicle_Marks_If_Gone(g, side, x, y);
    g.view.Draw_Map();
}

int CC_Against_AFV(Game& g, Nationality side, int ambush, int x, int y)
{
    return Against_AFV(g, kCloseCombat, side, ambush, x, y);
}

void CC_Units_After_AFV(Game& g, Nationality side, int ambush, int x, int y)
{
    Units_After_AFV(g, kCloseCombat, side, ambush, x, y);
}

// The side argument is ignored. The attacker is the side opposing the vehicle under attack, and
// with no vehicle it is NONE.
void Melee_With_AFV(Game& g, Nationality, int x, int y)
{
    // The infantry facing the vehicle attack it, whichever side is acting.
    const int vehicle = Vehicle_Under_Attack(g, kMelee, x, y);
    const Nationality vehicleSide = vehicle != NONE ? g.doc.afvs[vehicle].side : Nationality{NONE};
    const Nationality attacker = vehicleSide == NONE ? Nationality{NONE} : Opposing_Side(g.doc, vehicleSide);
    if (Melee_Against_AFV(g, attacker, x, y) == 0) Melee_Units_After_AFV(g, attacker, vehicleSide, x, y);
    Clear_Side_Vehicle_Marks_If_Gone(g, attacker, x, y);
    g.view.Draw_Map();
}

int Melee_Against_AFV(Game& g, Nationality side, int x, int y)
{
    return Against_AFV(g, kMelee, side, 0, x, y);
}

void Melee_Units_After_AFV(Game& g, Nationality side, Nationality, int x, int y)
{
    Units_After_AFV(g, kMelee, side, 0, x, y);
}

// Packs the separate ids into an AttackGroup for the shared roll; the melee variant below forwards
// to this one unchanged.
void CC_Odds_And_Roll(Game& g, int drm, int squad, int crew, int halfSquad, int leader, int groupCode, int x, int y,
                      float attackStrength, float defenceStrength)
{
    AttackGroup group;
    group.squad = squad;
    group.crew = crew;
    group.halfSquad = halfSquad;
    group.leader = leader;
    group.code = groupCode;
    Vehicle_Odds_And_Roll(g, drm, group, x, y, attackStrength, defenceStrength);
}

void CC_Odds_And_Roll_Melee(Game& g, int drm, int squad, int crew, int halfSquad, int leader, int groupCode, int x,
                            int y, float attackStrength, float defenceStrength)
{
    CC_Odds_And_Roll(g, drm, squad, crew, halfSquad, leader, groupCode, x, y, attackStrength, defenceStrength);
}

// Clears only the first matching slot of the second stack before eliminating the unit with its
// weapons. An emptied hex then loses its controlling side.
void Remove_Unit_From_CC_Slots(Game& g, int unit, int x, int y)
{
    HexRecord& hex = g.doc.hex(x, y);
    for (uint16_t& slot : hex.units2)
        if (slot == unit) {
            slot = NONE;
            break;
        }
    Eliminate_Unit_With_Weapons(g, unit, IftResult{NONE}, NONE, 1);
    if (Hex_Is_Empty(g.doc, x, y)) hex.control = Nationality{NONE};
}

bool Is_Unit_CC_Special_Kind(const Game& g, int unit)
{
    // NONE is never a special kind.
    if (unit == NONE) return false;
    // Assault engineers, paratroops, submachine-gun squads and the American rifle squads.
    static constexpr uint16_t kTypes[] = {1, 3, 22, 25, 42, 43, 44, 46, 60};
    const uint16_t type = g.doc.units[unit].unitType;
    return std::find(std::begin(kTypes), std::end(kTypes), type) != std::end(kTypes);
}

// The order of the checks matters. A crew out of action lacks a gun, and a working bow gun settles
// that it has one. Group A never lacks; group C lacks when its crew is exposed, and group B when
// buttoned; otherwise the AA status decides. Other types have a gun with a working coax; without
// one they lack a gun if there is no AA or the crew is buttoned, and otherwise the AA status
// decides.
bool AFV_Lacks_CC_MG(const Game& g, int afv)
{
    const AfvRecord& v = g.doc.afvs[afv];
    if (v.shocked || v.stunnedSevere || v.stunned) return true;
    if (Mg_Works(v.bowMg)) return false;
    const bool noneExists = !Mg_Exists(v.coaxMg) && !Mg_Exists(v.aaMg);
    const bool bothDisabled = v.coaxMg.disabled && v.aaMg.disabled;
    const bool bothMalfunctioned = v.coaxMg.malfunctioned && v.aaMg.malfunctioned;
    if (noneExists || bothDisabled || bothMalfunctioned) return true;
    const bool aaOut = v.aaMg.disabled || v.aaMg.malfunctioned;
    if (In_Group_A(v.typeCode)) return false;
    if (In_Group_C(v.typeCode)) return v.crewExposed ? true : aaOut;
    if (In_Group_B(v.typeCode)) return !v.crewExposed ? true : aaOut;
    if (Mg_Works(v.coaxMg)) return false;
    if (!Mg_Exists(v.aaMg)) return true;
    if (!v.crewExposed) return true;
    return aaOut;
}

// The bow gun never adds firepower here. Groups A and B give 0, and group C gives only a working
// AA gun while buttoned. Other types add a working coax and a working AA gun when the crew is
// exposed: coax 2 and AA 3 give 5 when exposed, 2 when buttoned.
int AFV_CC_MG_Firepower(const Game& g, int afv)
{
    const AfvRecord& v = g.doc.afvs[afv];
    if (v.shocked || v.stunnedSevere || v.stunned) return 0;
    if (!Mg_Exists(v.coaxMg) && !Mg_Exists(v.aaMg)) return 0;
    if (v.coaxMg.disabled && v.aaMg.disabled) return 0;
    if (v.coaxMg.malfunctioned && v.aaMg.malfunctioned) return 0;
    if (In_Group_A(v.typeCode) || In_Group_B(v.typeCode)) return 0;
    if (In_Group_C(v.typeCode)) return (v.crewExposed || !Mg_Works(v.aaMg)) ? 0 : v.aaMg.firepower;
    int fp = Mg_Works(v.coaxMg) ? v.coaxMg.firepower : 0;
    if (v.crewExposed && Mg_Works(v.aaMg)) fp += v.aaMg.firepower;
    return fp;
}

void Immobilize_AFV_In_CC(Game& g, int afv, int x, int y)
{
    AfvRecord& v = g.doc.afvs[afv];
    // Motion and exposure are read before the stop, so the sounds match the vehicle's state before
    // it was immobilized.
    const bool wasMoving = !v.stopped;
    const bool wasExposed = v.crewExposed != 0;
    Stop_AFV_And_Clear_Orders(v);
    v.immobilized = 1;
    g.view.Log_Write(Format_Text("%s ID#: %d  is IMMOBILIZED  in HEX [ %d, %d ]", AFV_Display_Name(g, afv), afv, x, y));
    if (!g.ui.optSoundFx) return;
    if (wasMoving) g.view.Play_Sound("AFV_STOP");
    if (wasExposed) g.view.Play_Sound("BU");
}

// Does nothing unless the vehicle is in close combat or melee. It clears vsAfv for every unit in
// the hex, of either side, then promotes the second stack's units when the first stack has none.
// Unlike Compact_Hex_Stacks, it leaves the second vehicle slot where it is.
void Release_AFV_From_Melee(Game& g, int afv, int x, int y)
{
    AfvRecord& v = g.doc.afvs[afv];
    if (!v.ccFlag && !v.meleeHeld) return;
    v.ccFlag = 0;
    v.meleeHeld = 0;
    for (UnitRecord& u : g.doc.units)
        if (In_Hex(u, x, y) && u.side != NONE && u.vsAfv) u.vsAfv = 0;

    HexRecord& hex = g.doc.hex(x, y);
    Nationality secondSide{NONE};
    for (uint16_t n : hex.units2)
        if (n != NONE) {
            secondSide = g.doc.units[n].side;
            break;
        }
    if (secondSide == NONE && hex.afv2 != NONE) secondSide = g.doc.afvs[hex.afv2].side;
    if (secondSide == NONE) return;
    for (uint16_t n : hex.units)
        if (n != NONE) return;  // friendly units stay; the enemy stays in the second stack
    for (int k = 0; k < HEX_UNIT_SLOTS; ++k) {
        hex.units[k] = hex.units2[k];
        hex.units2[k] = NONE;
        if (hex.units[k] == NONE) continue;
        UnitRecord& u = g.doc.units[hex.units[k]];
        u.closeCombat = 0;
        u.melee = 0;
        u.vsAfv = 0;
    }
    hex.control = secondSide;
}

} // namespace gh
