/*
 * Runs the support-weapon checks that follow a fire attack by the selection: malfunction,
 * breakdown on 11 or 12, and rate of fire. Each check covers the chosen machine guns and anti-tank
 * rifles. The malfunction and breakdown checks gather every weapon the dice total reaches and pick
 * one of them at random, so at most one weapon is affected per call. The rate-of-fire checks walk
 * every chosen weapon, mark those that lose it as fired, and record the acting leader as
 * directing. SW_Group_Matches and Selection_Has_Leader_With_MG later read that directing leader.
 */
#include "rules/fire/infantry/after_fire_checks.h"

#include <vector>

#include "board/piece_lookup.h"
#include "board/weapon_classes.h"
#include "data/support_weapon_names.h"
#include "game/game.h"
#include "game/text_format.h"
#include "rules/morale/elimination.h"
#include "state/document.h"

namespace gh {
namespace {

// A chosen weapon of the selection that takes the checks: a machine gun or a usable rifle.
std::vector<uint16_t> Chosen_Guns_And_Rifles(const CQARVDoc& doc)
{
    // Slots that are not chosen, or that index past the record table, are skipped.
    std::vector<uint16_t> weapons;
    for (int slot = 0; slot < SUPPORT_WEAPON_RECORDS; ++slot) {
        uint16_t sw = doc.selSupportWeapons[slot];
        if (!doc.selSupportWeaponChosen[slot] || sw >= SUPPORT_WEAPON_RECORDS) continue;
        if (Is_Machine_Gun(doc, sw) || Is_ATR(doc, sw)) weapons.push_back(sw);
    }
    return weapons;
}

// Green crews without a good-order leader and conscripts break their weapons sooner.
bool Breakdown_Lowered(CQARVDoc& doc, const SupportWeaponRecord& w)
{
    // A weapon with no owner is never lowered. A conscript owner always lowers it; a green owner
    // lowers it unless the selection holds a chosen, unbroken leader.
    const UnitRecord* owner = Weapon_Owner(doc, w);
    if (!owner) return false;
    if (owner->quality == QUALITY_CONSCRIPT) return true;
    if (owner->quality != QUALITY_GREEN) return false;
    for (int slot = 0; slot < SELECTED_UNITS; ++slot) {
        uint16_t unit = doc.selUnits[slot];
        if (doc.selUnitChosen[slot] && unit < UNIT_RECORDS && doc.units[unit].unitClass == UNIT_LEADER &&
            !doc.units[unit].broken)
            return false;
    }
    return true;
}

const char* Weapon_Name(const SupportWeaponRecord& w)
{
    const char* name = Support_Weapon_Name(w.type);
    return name ? name : "";
}

// One of the candidates at random, after an empty line; nullptr when there are none.
SupportWeaponRecord* Pick_One(Game& g, const std::vector<uint16_t>& candidates)
{
    if (candidates.empty()) return nullptr;
    g.view.Log_Write("");
    // Roll_Die with the candidate count gives 1 to count, so k - 1 indexes the list; for example,
    // three candidates and a roll of 2 pick the second. The blank log line is written only when a
    // weapon is about to be picked.
    int k = Roll_Die(g, uint16_t(candidates.size()));
    return &g.doc.supportWeapons[candidates[size_t(k - 1)]];
}

// Which breakdown numbers a total reaches. A first-fired weapon firing again in defensive fire
// has its own narrow bands for 11 and 12.
enum class MalfunctionRule { BreakdownReached, DefensiveFire };

bool Malfunctions(MalfunctionRule rule, const SupportWeaponRecord& w, bool lowered, int total)
{
    int b = w.breakdown;
    if (rule == MalfunctionRule::DefensiveFire && w.firedFirstFire) {
        // For a first-fired weapon in defensive fire, breakdown 11 malfunctions on 9 or 10 (8 to
        // 10 when lowered), and 12 on 10 or 11 (9 to 11 when lowered). Any other breakdown number
        // never malfunctions here.
        if (b == 11) return lowered ? total >= 8 && total <= 10 : total == 9 || total == 10;
        if (b == 12) return lowered ? total >= 9 && total <= 11 : total == 10 || total == 11;
        return false;
    }
    // Lowering takes one off the breakdown number: breakdown 12 lowered malfunctions on a total of
    // 11 or 12.
    return (lowered ? b - 1 : b) <= total;
}

void Run_Malfunction_Check(Game& g, MalfunctionRule rule, int total)
{
    CQARVDoc& doc = g.doc;
    std::vector<uint16_t> candidates;
    for (uint16_t sw : Chosen_Guns_And_Rifles(doc)) {
        const SupportWeaponRecord& w = doc.supportWeapons[sw];
        // Weapons already eliminated or malfunctioned are never candidates.
        if (w.eliminated || w.malfunctioned) continue;
        if (Malfunctions(rule, w, Breakdown_Lowered(doc, w), total)) candidates.push_back(sw);
    }
    SupportWeaponRecord* w = Pick_One(g, candidates);
    if (!w) return;
    // The malfunctioning weapon is also marked as fired in the flag of the check that ran, and it
    // loses its rate of fire.
    w->malfunctioned = 1;
    if (rule == MalfunctionRule::DefensiveFire)
        w->firedDefensive = 1;
    else
        w->firedFire = 1;
    w->keepsRof = 0;
    g.view.Log_Write_Color(Format_Text("%s ID#: %d   Malfunctioned", Weapon_Name(*w), int(w->id)), LOG_YELLOW);
}

void Record_Directing_Leader(CQARVDoc& doc, SupportWeaponRecord& w)
{
    if (doc.actingLeader != NONE && w.directingLeader == NONE) w.directingLeader = doc.actingLeader;
}

} // namespace

void Check_SW_Malfunction(Game& g, int diceTotal) { Run_Malfunction_Check(g, MalfunctionRule::BreakdownReached, diceTotal); }

void Check_SW_Malfunction_Defensive_Fire(Game& g, int diceTotal)
{
    Run_Malfunction_Check(g, MalfunctionRule::DefensiveFire, diceTotal);
}

void Check_SW_Breakdown_11_12(Game& g, int redDie, int whiteDie)
{
    CQARVDoc& doc = g.doc;
    int total = redDie + whiteDie;
    std::vector<uint16_t> candidates;
    for (uint16_t sw : Chosen_Guns_And_Rifles(doc)) {
        const SupportWeaponRecord& w = doc.supportWeapons[sw];
        // Only a weapon that has first-fired can be eliminated here. Breakdown 11 breaks on 11 or
        // more (10 when lowered), and breakdown 12 on 12 (11 or more when lowered).
        if (!w.firedFirstFire) continue;
        bool lowered = Breakdown_Lowered(doc, w);
        bool breaks = (w.breakdown == 11 && total >= (lowered ? 10 : 11)) ||
                      (w.breakdown == 12 && total >= (lowered ? 11 : 12));
        if (breaks) candidates.push_back(sw);
    }
    if (SupportWeaponRecord* w = Pick_One(g, candidates)) Eliminate_Support_Weapon(g, w->id);
}

void Check_SW_ROF(Game& g, int redDie, int loseAll)
{
    CQARVDoc& doc = g.doc;
    g.view.Log_Write("");
    for (int slot = 0; slot < SUPPORT_WEAPON_RECORDS; ++slot) {
        uint16_t sw = doc.selSupportWeapons[slot];
        if (!doc.selSupportWeaponChosen[slot] || sw >= SUPPORT_WEAPON_RECORDS) continue;
        if (!Is_Machine_Gun(doc, sw) && !Is_ATR(doc, sw)) continue;
        SupportWeaponRecord& w = doc.supportWeapons[sw];
        UnitRecord* owner = Weapon_Owner(doc, w);
        // Losing the rate of fire marks the weapon fired; a half-squad owner is marked fired too,
        // and a leader owner is also made busy.
        auto lose = [&] {
            w.firedFire = 1;
            w.keepsRof = 0;
            if (owner && owner->unitClass == UNIT_HALF_SQUAD) owner->fired = 1;
            if (owner && owner->unitClass == UNIT_LEADER) owner->fired = owner->leaderBusy = 1;
        };
        // loseAll skips the die: every chosen machine gun and rifle is marked, with no log line
        // and no directing leader.
        if (loseAll) {
            lose();
            continue;
        }
        // A weapon that has already fired is left unchanged, with no line and no directing leader.
        if (w.firedFire) continue;
        // The weapon keeps its rate of fire when rof is at least the red die; rof 2 keeps it on a
        // red 1 or 2. A leader-owned weapon always loses it, and an anti-tank rifle loses it
        // without a log line.
        if (w.rof < redDie || (owner && owner->unitClass == UNIT_LEADER)) {
            lose();
            if (!Is_ATR(doc, sw))
                g.view.Log_Write_Color(Format_Text("%s ID#: %d does not keep its ROF", Weapon_Name(w), int(w.id)), LOG_RED);
        } else {
            g.view.Log_Write_Color(Format_Text("%s ID#: %d Keeps its ROF", Weapon_Name(w), int(w.id)), LOG_LIGHT_GREEN);
        }
        Record_Directing_Leader(doc, w);
    }
}

void Check_SW_ROF_Defensive_Fire(Game& g, int redDie, int firerX, int firerY, int targetX, int targetY)
{
    CQARVDoc& doc = g.doc;
    g.view.Log_Write("");
    for (int slot = 0; slot < SUPPORT_WEAPON_RECORDS; ++slot) {
        uint16_t sw = doc.selSupportWeapons[slot];
        if (!doc.selSupportWeaponChosen[slot] || sw >= SUPPORT_WEAPON_RECORDS) continue;
        if (!Is_Machine_Gun(doc, sw) && !Is_ATR(doc, sw)) continue;
        SupportWeaponRecord& w = doc.supportWeapons[sw];
        UnitRecord* owner = Weapon_Owner(doc, w);
        // In defensive fire a weapon that has already first-fired loses its rate of fire whatever
        // the die, and the target hex is stored on it.
        if (w.firedFirstFire || w.rof < redDie) {
            w.firedFirstFire = 1;
            w.keepsRof = 0;
            if (owner && owner->unitClass == UNIT_HALF_SQUAD) owner->firstFire = 1;
            if (owner && owner->unitClass == UNIT_LEADER) owner->firstFire = owner->leaderBusy = 1;
            w.lastTargetX = int16_t(targetX);
            w.lastTargetY = int16_t(targetY);
            if (!Is_ATR(doc, sw))
                g.view.Log_Write_Color(Format_Text("%s ID#: %d does not keep its ROF", Weapon_Name(w), int(w.id)), LOG_RED);
        } else {
            // A leader owner becomes busy even when the weapon keeps its rate of fire.
            if (owner && owner->unitClass == UNIT_LEADER) owner->leaderBusy = 1;
            g.view.Log_Write_Color(Format_Text("%s ID#: %d Keeps its ROF", Weapon_Name(w), int(w.id)), LOG_LIGHT_GREEN);
        }
        Record_Directing_Leader(doc, w);
    }
    (void)firerX;
    (void)firerY;
}

int SW_Group_Matches(Game& g, int unit)
{
    const CQARVDoc& doc = g.doc;
    for (int slot = 0; slot < SUPPORT_WEAPON_RECORDS; ++slot) {
        uint16_t sw = doc.selSupportWeapons[slot];
        if (!doc.selSupportWeaponChosen[slot] || sw >= SUPPORT_WEAPON_RECORDS) continue;
        if (!Is_Machine_Gun(doc, sw)) continue;
        // Only the first chosen machine gun is compared: 1 when its directing leader is this unit,
        // 0 otherwise.
        return doc.supportWeapons[sw].directingLeader == unit ? 1 : 0;
    }
    return 0;
}

int Selection_Has_Leader_With_MG(Game& g)
{
    const CQARVDoc& doc = g.doc;
    for (int slot = 0; slot < SELECTED_UNITS; ++slot) {
        uint16_t unit = doc.selUnits[slot];
        if (!doc.selUnitChosen[slot] || unit >= UNIT_RECORDS) continue;
        const UnitRecord& u = doc.units[unit];
        // A busy leader does not count, so a leader made busy by the rate-of-fire checks gives 0
        // here.
        if (u.unitClass == UNIT_LEADER && !u.leaderBusy && SW_Group_Matches(g, unit)) return 1;
    }
    return 0;
}

} // namespace gh
