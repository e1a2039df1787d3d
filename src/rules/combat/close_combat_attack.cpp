#include "rules/combat/close_combat_attack.h"

#include "board/hex_searches.h"
#include "board/hex_stack_queries.h"
#include "game/awaited_rules.h"
#include "game/game.h"
#include "game/text_format.h"
#include "rules/combat/close_combat_odds.h"
#include "rules/combat/close_combat_results.h"
#include "rules/combat/stack_compaction.h"
#include "rules/turn/leader_creation.h"
#include "state/document.h"

namespace gh {
namespace {

enum class Engagement { CloseCombat, Melee };

// How the attack reads the broken defenders.
enum class BrokenTarget {
    SecondReading,   // the unbroken roll as it is, and the same roll two lower against the broken
    OneRoll,         // one roll against every defender, made whatever state they are in
    AmbushFallback,  // the unbroken ones if any, else the broken ones on three lower
};

enum class Outcome { None, Eliminated, Reduced, NoEffect };

// Where the attack's result goes: a pair of fields of the work record, or straight to the units.
struct RecordFields {
    int32_t CloseCombatWork::*elim;
    int32_t CloseCombatWork::*reduce;
    Nationality CloseCombatWork::*elimSide;
    Nationality CloseCombatWork::*reduceSide;
    int32_t CloseCombatWork::*brokenElim;      // nullptr: no broken-defender fields
    int32_t CloseCombatWork::*brokenReduce;
    Nationality CloseCombatWork::*brokenElimSide;
    Nationality CloseCombatWork::*brokenReduceSide;
};

struct AttackRow {
    bool givenSideAttacks;       // the given side attacks; else every other side attacks it
    Engagement engagement;
    int leaderCreatedInMelee;    // the flag handed to leader creation
    bool pickFromGivenSide;      // leader creation picks from the given side, else the other side
    int extraDrm;                // -1 for the ambush attack, +1 for the reply
    bool stealthTerms;           // +1 stealthy attacker, -1 stealthy defender
    BrokenTarget broken;
    const RecordFields* record;  // nullptr: the results take effect at once
};

using W = CloseCombatWork;
constexpr RecordFields kMeleeFirst{&W::meleeFirstElim, &W::meleeFirstReduce, &W::meleeFirstElimSide,
                                   &W::meleeFirstReduceSide, &W::meleeFirstBrokenElim, &W::meleeFirstBrokenReduce,
                                   &W::meleeFirstBrokenElimSide, &W::meleeFirstBrokenReduceSide};
constexpr RecordFields kMeleeSecond{&W::meleeSecondElim, &W::meleeSecondReduce, &W::meleeSecondElimSide,
                                    &W::meleeSecondReduceSide, &W::meleeSecondBrokenElim,
                                    &W::meleeSecondBrokenReduce, &W::meleeSecondBrokenElimSide,
                                    &W::meleeSecondBrokenReduceSide};
constexpr RecordFields kCcFirst{&W::ccFirstElim, &W::ccFirstReduce, &W::ccFirstElimSide, &W::ccFirstReduceSide,
                                &W::ccFirstBrokenElim, &W::ccFirstBrokenReduce, &W::ccFirstBrokenElimSide,
                                &W::ccFirstBrokenReduceSide};
constexpr RecordFields kCcSecond{&W::ccSecondElim, &W::ccSecondReduce, &W::ccSecondElimSide, &W::ccSecondReduceSide,
                                 nullptr, nullptr, nullptr, nullptr};

using enum Engagement;
using enum BrokenTarget;
constexpr AttackRow kMeleeFirstSide{true, Melee, 1, true, 0, false, SecondReading, &kMeleeFirst};
constexpr AttackRow kMeleeSecondSide{false, Melee, 1, false, 0, false, SecondReading, &kMeleeSecond};
constexpr AttackRow kCcFirstSide{true, CloseCombat, 0, true, 0, false, SecondReading, &kCcFirst};
constexpr AttackRow kCcSecondSide{false, CloseCombat, 0, false, 0, false, OneRoll, &kCcSecond};
constexpr AttackRow kAmbushAttack{true, CloseCombat, 0, true, -1, true, AmbushFallback, nullptr};
constexpr AttackRow kAmbushReply{false, CloseCombat, 0, false, +1, true, OneRoll, nullptr};

bool Takes_Part(const UnitRecord& u, Engagement engagement, int x, int y)
{
    if (u.id == NONE || u.side == NONE || u.eliminated || !u.onMap || u.exitedMap) return false;
    if (u.hexX != x || u.hexY != y) return false;
    return engagement == Melee ? u.melee != 0 : u.closeCombat != 0;
}

// The two sides of one attack, gathered from the unit records in number order (at most one
// stack of ten each).
struct Sides {
    int attackers[HEX_UNIT_SLOTS];
    int attackerCount = 0;
    float attackStrength = 0.0f;
    float defenceStrength = 0.0f;
    int defenderCount = 0;
    bool unbrokenDefender = false;
    bool brokenDefender = false;
    bool attackerTired = false, attackerOutOfCommand = false, attackerStealthy = false;
    bool defenderTired = false, defenderOutOfCommand = false, defenderStealthy = false;
};

Sides Gather(const CQARVDoc& doc, const AttackRow& row, Nationality side, int x, int y)
{
    Sides s;
    for (const UnitRecord& u : doc.units) {
        if (!Takes_Part(u, row.engagement, x, y)) continue;
        const bool ofGivenSide = u.side == side;
        const bool attacks = row.givenSideAttacks ? ofGivenSide : !ofGivenSide;
        const bool leader = u.unitClass == UNIT_LEADER;
        if (attacks) {
            if (s.attackerCount == HEX_UNIT_SLOTS) continue;
            s.attackers[s.attackerCount++] = u.id;
            // A pinned unit fights at half its firepower, fractions dropped; a leader counts 1.
            if (leader)
                s.attackStrength += u.pinned ? 0.5f : 1.0f;
            else
                s.attackStrength += float(u.pinned ? u.firepower / 2 : u.firepower);
            s.attackerTired |= u.tired != 0;
            s.attackerOutOfCommand |= u.outOfCommand != 0;
            s.attackerStealthy |= u.stealthy != 0;
        } else {
            if (s.defenderCount == HEX_UNIT_SLOTS) continue;
            ++s.defenderCount;
            s.defenceStrength += leader ? 1.0f : float(u.firepower);
            (u.broken ? s.brokenDefender : s.unbrokenDefender) = true;
            s.defenderTired |= u.tired != 0;
            s.defenderOutOfCommand |= u.outOfCommand != 0;
            s.defenderStealthy |= u.stealthy != 0;
        }
    }
    return s;
}

// The leadership modifier of the attackers: of the unpinned leaders, the one of lowest type;
// the search starts from the last of them and only a strictly lower type replaces it.
int Attacking_Leader_Modifier(const CQARVDoc& doc, const Sides& s)
{
    int best = NONE;
    for (int i = s.attackerCount - 1; i >= 0 && best == NONE; --i) {
        const UnitRecord& u = doc.units[s.attackers[i]];
        if (u.unitClass == UNIT_LEADER && !u.pinned) best = s.attackers[i];
    }
    if (best == NONE) return 0;
    for (int i = 0; i < s.attackerCount; ++i) {
        const UnitRecord& u = doc.units[s.attackers[i]];
        if (u.unitClass == UNIT_LEADER && !u.pinned && u.unitType < doc.units[best].unitType) best = s.attackers[i];
    }
    return doc.units[best].leadershipDrm;
}

// Two dice; on a roll of 2 a leader may join the attacking side, unless the first stack of the
// picked unit's hex already holds four unbroken leaders.
int Roll_With_Leader_Creation(Game& g, const AttackRow& row, Nationality side, int x, int y)
{
    const int total = Roll_Die(g, 6) + Roll_Die(g, 6);
    if (total != 2) return total;
    const Nationality pickSide = row.pickFromGivenSide ? side : g.doc.otherSide;
    const int unit = Pick_CC_Unit_Of_Side(g.doc, x, y, pickSide);
    if (unit == NONE) return total;
    const UnitRecord& u = g.doc.units[unit];
    int leaders = 0;
    for (uint16_t n : g.doc.hex(u.hexX, u.hexY).units)
        if (n != NONE && g.doc.units[n].unitClass == UNIT_LEADER && !g.doc.units[n].broken) ++leaders;
    if (leaders < 4) Leader_Creation_Roll_Close_Combat(g, unit, row.leaderCreatedInMelee, u.hexX, u.hexY);
    return total;
}

Outcome Read(int modifiedRoll, int killNumber)
{
    if (modifiedRoll < killNumber) return Outcome::Eliminated;
    if (modifiedRoll == killNumber) return Outcome::Reduced;
    return Outcome::NoEffect;
}

void Log_Outcome(Game& g, Outcome outcome, bool brokenTarget)
{
    switch (outcome) {
    case Outcome::Eliminated:
        g.view.Log_Write_Color(brokenTarget ? "CLOSE COMBAT Result: Broken Defender Eliminated"
                                            : "CLOSE COMBAT Result: Defender Eliminated",
                               LOG_RED);
        break;
    case Outcome::Reduced:
        g.view.Log_Write_Color(brokenTarget ? "CLOSE COMBAT Result: Broken Defender Casualty Reduced"
                                            : "CLOSE COMBAT Result: Defender Casualty Reduced",
                               LOG_RED);
        break;
    case Outcome::NoEffect: g.view.Log_Write("CLOSE COMBAT Result: No Effect"); break;
    case Outcome::None: return;
    }
    g.view.Log_Write(" ");
}

void Record(Game& g, const RecordFields& f, Outcome outcome, bool brokenTarget, Nationality sufferer)
{
    CloseCombatWork& w = g.closeCombatWork;
    if (outcome == Outcome::Eliminated) {
        w.*(brokenTarget ? f.brokenElim : f.elim) = 1;
        w.*(brokenTarget ? f.brokenElimSide : f.elimSide) = sufferer;
    } else if (outcome == Outcome::Reduced) {
        w.*(brokenTarget ? f.brokenReduce : f.reduce) = 1;
        w.*(brokenTarget ? f.brokenReduceSide : f.reduceSide) = sufferer;
    }
}

// One reading of the roll against the unbroken (or all) defenders or against the broken ones:
// recorded for later, or applied now with the line written after the units' own lines.
// Returns true when defenders were eliminated.
bool Resolve_Reading(Game& g, const AttackRow& row, Outcome outcome, bool brokenTarget, Nationality sufferer, int x,
                     int y)
{
    if (row.record) {
        Record(g, *row.record, outcome, brokenTarget, sufferer);
        Log_Outcome(g, outcome, brokenTarget);
        return false;
    }
    if (outcome == Outcome::Eliminated)
        (brokenTarget ? Apply_CC_Broken_Elimination : Apply_CC_Elimination)(g, sufferer, x, y);
    else if (outcome == Outcome::Reduced)
        (brokenTarget ? Apply_CC_Broken_Casualty_Reduction : Apply_CC_Casualty_Reduction)(g, sufferer, x, y);
    Log_Outcome(g, outcome, brokenTarget);
    return outcome == Outcome::Eliminated;
}

// The attack procedure every member shares. Returns 1 when an at-once attack eliminated
// defenders (the ambush attack then compacts the hex), else 0.
int Close_Combat_Attack(Game& g, const AttackRow& row, Nationality side, int x, int y)
{
    const int total = Roll_With_Leader_Creation(g, row, side, x, y);
    const Sides s = Gather(g.doc, row, side, x, y);

    int drm = 0;
    if (s.attackerTired) ++drm;
    if (s.attackerOutOfCommand) ++drm;
    drm += Attacking_Leader_Modifier(g.doc, s);
    if (s.defenderTired) --drm;
    if (s.defenderOutOfCommand) --drm;
    int stealth = 0;
    if (row.stealthTerms) stealth = (s.attackerStealthy ? 1 : 0) - (s.defenderStealthy ? 1 : 0);

    const int k = CC_Kill_Number(g.doc, CC_Odds_Column(s.attackStrength, s.defenceStrength));
    const Nationality sufferer = row.givenSideAttacks ? g.doc.otherSide : side;

    switch (row.broken) {
    case SecondReading: {
        const int dr = total + drm + row.extraDrm + stealth;
        if (s.unbrokenDefender) Resolve_Reading(g, row, Read(dr, k), false, sufferer, x, y);
        if (s.brokenDefender) Resolve_Reading(g, row, Read(dr - 2, k), true, sufferer, x, y);
        return 0;
    }
    case OneRoll:
        Resolve_Reading(g, row, Read(total + drm + row.extraDrm + stealth, k), false, sufferer, x, y);
        return 0;
    case AmbushFallback: {
        bool eliminated = false;
        if (s.unbrokenDefender)
            eliminated = Resolve_Reading(g, row, Read(total + row.extraDrm + drm + stealth, k), false, sufferer, x, y);
        else if (s.brokenDefender)
            eliminated = Resolve_Reading(g, row, Read(total - 3 + drm, k), true, sufferer, x, y);
        if (!eliminated) return 0;
        Compact_Hex_Stacks(g, x, y);
        return 1;
    }
    }
    return 0;
}

} // namespace

void Melee_Attack_First_Side(Game& g, Nationality side, int x, int y) { Close_Combat_Attack(g, kMeleeFirstSide, side, x, y); }
void Melee_Attack_Second_Side(Game& g, Nationality side, int x, int y) { Close_Combat_Attack(g, kMeleeSecondSide, side, x, y); }
void CC_Attack_First_Side(Game& g, Nationality side, int x, int y) { Close_Combat_Attack(g, kCcFirstSide, side, x, y); }
void CC_Attack_Second_Side(Game& g, Nationality side, int x, int y) { Close_Combat_Attack(g, kCcSecondSide, side, x, y); }
int CC_Ambush_Attack(Game& g, Nationality side, int x, int y) { return Close_Combat_Attack(g, kAmbushAttack, side, x, y); }

void CC_Ambush_Reply(Game& g, Nationality side, int x, int y)
{
    Close_Combat_Attack(g, kAmbushReply, side, x, y);
    // The close combat is over: unbroken survivors facing the enemy in the hex are in melee.
    const bool bothSidesRemain = !Hex_Second_Stack_Empty(g.doc, x, y);
    for (UnitRecord& u : g.doc.units) {
        if (u.id == NONE || u.side == NONE || !u.onMap || u.exitedMap || u.eliminated) continue;
        if (!u.closeCombat || u.hexX != x || u.hexY != y) continue;
        u.closeCombat = 0;
        u.melee = (!u.broken && bothSidesRemain) ? 1 : 0;
    }
}

const char* CC_Nationality_Word(Nationality side)
{
    if (side == NAT_GERMAN) return "German";
    if (side == NAT_RUSSIAN) return "Russian";
    if (side == NAT_AMERICAN) return "American";
    if (side == NAT_BRITISH) return "British";
    return "";
}

} // namespace gh
