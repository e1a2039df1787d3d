/*
 * Changes a unit's type in place under fire. Casualty reduction, a failed experience check and
 * battle hardening each rewrite the unit's profile fields from the new type. Each then adjusts the
 * movement factors so that movement already spent this segment stays spent. Squads and half-squads
 * step through two (from, to) tables, while leaders step by one inside their nationality's range
 * in kLeaderTypes. Half-squads, crews and leaders that are killed leave their hex slot before
 * Eliminate_Unit_With_Weapons runs. Battle_Hardening_Roll gates Battle_Harden; Experience_Check
 * acts on the margin of a failed morale check.
 */
#include "rules/morale/unit_replacement.h"

#include <algorithm>
#include <array>
#include <utility>

#include "board/hex_searches.h"
#include "data/gun_names.h"
#include "data/unit_names.h"
#include "data/unit_profiles.h"
#include "game/game.h"
#include "game/text_format.h"
#include "rules/morale/elimination.h"
#include "rules/morale/target_groups.h"
#include "state/document.h"

namespace gh {
namespace {

struct TypeStep {
    int16_t from;
    int16_t to;
};

// A failed experience check: squads and half-squads one quality down (leaders one rank down).
constexpr std::array<TypeStep, 30> kLowerTypes = {{
    {2, 4}, {3, 5}, {4, 5}, {5, 6}, {9, 10}, {10, 12}, {11, 12}, {12, 13},
    {22, 25}, {23, 24}, {24, 26}, {25, 26}, {27, 30}, {28, 29}, {29, 30}, {30, 31},
    {43, 44}, {44, 45}, {45, 46}, {47, 50}, {48, 49}, {49, 50}, {50, 51},
    {61, 62}, {62, 63}, {63, 64}, {65, 68}, {66, 67}, {67, 68}, {68, 69},
}};

// Battle hardening: squads and half-squads one quality up (leaders one rank up).
constexpr std::array<TypeStep, 25> kHigherTypes = {{
    {4, 2}, {5, 4}, {6, 5}, {10, 9}, {11, 9}, {12, 10}, {13, 12},
    {24, 23}, {25, 22}, {26, 25}, {29, 28}, {30, 29}, {31, 30},
    {44, 43}, {45, 44}, {46, 45}, {49, 48}, {50, 49}, {51, 50},
    {62, 61}, {63, 62}, {64, 63}, {67, 66}, {68, 67}, {69, 68},
}};

// The leader types of each nationality in rank order.
constexpr std::array<std::pair<int, int>, 4> kLeaderTypes = {{{14, 21}, {32, 41}, {52, 59}, {70, 77}}};

bool Is_Leader_Type(int type)
{
    for (auto [first, last] : kLeaderTypes)
        if (type >= first && type <= last) return true;
    return false;
}
// These are the two ends of each kLeaderTypes range, so a leader step never crosses into another
// nationality's range.
bool Is_Lowest_Leader(int type) { return type == 14 || type == 32 || type == 52 || type == 70; }
bool Is_Highest_Leader(int type) { return type == 21 || type == 41 || type == 59 || type == 77; }

bool Is_Squad_Type(int type)
{
    // Each squad range is followed directly by its half-squad range, which lets
    // Casualty_Reduce_Unit find the half-squad by adding 7 or 5.
    return (type >= 0 && type <= 6) || (type >= 22 && type <= 26) || (type >= 42 && type <= 46) ||
           (type >= 60 && type <= 64);
}
bool Is_Half_Squad_Or_Crew_Type(int type)
{
    return (type >= 7 && type <= 13) || (type >= 27 && type <= 31) || (type >= 47 && type <= 51) ||
           (type >= 65 && type <= 69) || (type >= CREW_TYPE_GE && type <= CREW_TYPE_GB);
}
bool Is_Conscript_Type(int type) { return type == 6 || type == 13 || type == 26 || type == 31; }
bool Is_Green_Type(int type) { return type == 46 || type == 51 || type == 64 || type == 69; }

// The pairs of movement factors other than the unit's own: with a leader, Run, Run with a
// leader. Conscripts and Green units move 3 instead of 4 and have smaller pairs.
struct OtherPairs {
    float withLeader, run, runWithLeader;
};
constexpr OtherPairs kConscriptPairs{5.0f, 5.0f, 7.0f};
constexpr OtherPairs kGreenPairs{6.0f, 5.0f, 8.0f};
constexpr OtherPairs kFourFactorPairs{6.0f, 6.0f, 8.0f};

const char* Name(int type)
{
    const char* name = Unit_Type_Name(type);
    return name ? name : "";
}

// The two type values and the leader flag the rules keep beside a unit's type.
void Write_Type_Values(UnitRecord& u, int16_t a, int32_t leaderFlag, int16_t b)
{
    u.typeValueA = a;
    u.leaderTypeFlag = leaderFlag;
    u.typeValueB = b;
}

// Writes the type's profile over the unit; movement factors are the callers' business.
void Write_Profile(UnitRecord& u, int type)
{
    u.unitType = uint16_t(type);
    // A leader type takes its morale from the rating and carries no firepower, range or value,
    // with leader flag 1. Other types copy every field from their profile, with flag 0 and
    // typeValueB 3. A type with neither a rating nor a profile gets only unitType changed.
    if (const LeaderRating* rating = Leader_Type_Rating(type)) {
        u.quality = NONE;
        u.firepower = 0;
        u.assaultFire = 0;
        u.normalRange = 0;
        u.morale = uint16_t(rating->morale);
        u.rallyMorale = uint16_t(rating->morale);
        Write_Type_Values(u, 0, 1, 1);
        u.leadershipDrm = rating->leadership;
        u.unitValue = 0;
        return;
    }
    const UnitTypeProfile* p = Unit_Type_Profile(type);
    if (!p) return;
    u.quality = p->quality;
    u.firepower = uint16_t(p->firepower);
    u.assaultFire = p->assaultFire;
    u.normalRange = uint16_t(p->range);
    u.morale = uint16_t(p->morale);
    u.rallyMorale = uint16_t(p->rally);
    Write_Type_Values(u, p->typeValueA, 0, 3);
    u.leadershipDrm = NONE;
    u.unitValue = uint16_t(p->unitValue);
}

float Profile_Move_Factors(int type)
{
    if (Leader_Type_Rating(type)) return LEADER_MOVE_FACTORS;
    const UnitTypeProfile* p = Unit_Type_Profile(type);
    return p ? p->moveFactors : 0.0f;
}

// Values at or below zero are left as they are.
float Less_One(float left) { return left > 0.0f ? left - 1.0f : left; }

// A replaced unit keeps the movement it has spent this segment: a squad reduced, replaced or
// hardened in the middle of its move goes on with what it had left, not with a fresh allowance.
// (Before it moves its factors left equal its maximum, so it starts with the new maximum.)
void Set_Own_Factors_Keeping_Spent(UnitRecord& u, float newMax)
{
    // Example: max 4 and left 1.5 means 2.5 spent. With a new max of 3, left becomes 0.5; with a
    // new max of 2, it clamps to 0.
    const float spent = std::max(0.0f, u.moveFactorsMax - u.moveFactorsLeft);
    u.moveFactorsMax = newMax;
    u.moveFactorsLeft = std::max(0.0f, newMax - spent);
}

// Linear search in which the first matching row wins; a type without a row gives NONE.
int Step_Type(const auto& table, int type)
{
    for (const TypeStep& step : table)
        if (step.from == type) return step.to;
    return NONE;
}

// Takes the unit out of its hex: the two stacks' slots are tested in pairs, slot 0 of both first.
void Take_Out_Of_Hex(CQARVDoc& doc, UnitRecord& u)
{
    if (u.hexX >= MAP_COLUMNS || u.hexY >= MAP_ROWS) return;
    HexRecord& hex = doc.hex(u.hexX, u.hexY);
    // Unlike Clear_Unit_Slot, this searches both stacks, lowest slot index first, and clears only
    // the first match.
    for (int k = 0; k < HEX_UNIT_SLOTS; ++k) {
        if (hex.units[k] == u.id) {
            hex.units[k] = NONE;
            return;
        }
        if (hex.units2[k] == u.id) {
            hex.units2[k] = NONE;
            return;
        }
    }
}

// A gun whose crew is hit while guns fire (or a charge goes off) jams.
void Crew_Loss_Jams_Gun(Game& g, UnitRecord& u)
{
    CQARVDoc& doc = g.doc;
    // A gun counts as firing when a demolition charge attack is on or any ordnance selection slot
    // is chosen. Otherwise, or when the unit's ordnance index is out of range, nothing jams.
    bool gunFiring = doc.demoChargeAttack != 0;
    for (int32_t chosen : doc.selOrdnanceChosen)
        if (chosen) gunFiring = true;
    if (!gunFiring || u.ordnance >= ORDNANCE_RECORDS) return;
    OrdnanceRecord& gun = doc.ordnance[u.ordnance];
    // The jam also marks the gun as fired, ends its rate of fire and drops any acquired target
    // hex.
    gun.firedFire = 1;
    gun.malfunctioned = 1;
    gun.keepsRof = 0;
    gun.acquiredX = gun.acquiredY = NONE;
    gun.acquisition = 0;
    const char* name = Gun_Name(gun.nameIndex);
    g.view.Log_Write("");
    g.view.Log_Write_Color(Format_Text("%s ID#: %d   Malfunctioned", name ? name : "", int(gun.id)), LOG_YELLOW);
}

} // namespace

int Lower_Unit_Type(int type)
{
    // Leaders go one rank down inside their range, and the lowest rank gives NONE. Other types use
    // kLowerTypes: type 2 gives 4, while type 6 has no row and gives NONE.
    if (Is_Leader_Type(type)) return Is_Lowest_Leader(type) ? int(NONE) : type - 1;
    return Step_Type(kLowerTypes, type);
}

int Higher_Unit_Type(int type)
{
    // Mirror of Lower_Unit_Type: the highest leader rank gives NONE, and other types use
    // kHigherTypes, where type 5 gives 4.
    if (Is_Leader_Type(type)) return Is_Highest_Leader(type) ? int(NONE) : type + 1;
    return Step_Type(kHigherTypes, type);
}

void Casualty_Reduce_Unit(Game& g, int unit)
{
    CQARVDoc& doc = g.doc;
    if (unit < 0 || unit >= UNIT_RECORDS) return;
    UnitRecord& u = doc.units[unit];
    int type = u.unitType;

    if (Is_Squad_Type(type)) {
        // Adds the gap between a squad block and its half-squad block: 7 for the first block (3
        // becomes 10) and 5 for the others (22 becomes 27, 60 becomes 65).
        int half = type + (type <= 6 ? 7 : 5);
        u.unitClass = UNIT_HALF_SQUAD;
        Write_Profile(u, half);
        Set_Own_Factors_Keeping_Spent(u, Profile_Move_Factors(half));
        // These two fields are cleared after Write_Profile, overriding what the half-squad profile
        // wrote.
        u.assaultFire = 0;
        u.leadershipDrm = NONE;
        // Casualty index 1 grows only for a unit of one of the two scenario sides.
        if (u.side == doc.scenario.sideA)
            ++doc.casualtiesA[1];
        else if (u.side == doc.scenario.sideB)
            ++doc.casualtiesB[1];
        g.view.Log_Write_Color(Format_Text("%s ID#: %d has been casualty reduced to: %s", Name(type), int(u.id),
                                           Name(half)),
                               LOG_RED);
    } else if (Is_Half_Squad_Or_Crew_Type(type)) {
        // Half-squads and crews are eliminated outright, and the early return skips the gun jam
        // check.
        Take_Out_Of_Hex(doc, u);
        Eliminate_Unit_With_Weapons(g, unit, NONE, NONE, 0);
        Redraw_After_Loss(g);
        return;
    } else if (Is_Leader_Type(type)) {
        // A wounded leader adds 1, so a roll of 4 already kills one. A fresh leader rolling 1 to 4
        // is only wounded.
        int wound = Roll_Die(g, 6) + (u.wounded ? 1 : 0);
        if (wound >= 5) {
            Take_Out_Of_Hex(doc, u);
            Eliminate_Unit_With_Weapons(g, unit, NONE, NONE, 0);
            // Only a leader lost outside close combat and melee sets the pending leader-loss
            // morale check and joins marker list B.
            if (!u.closeCombat && !u.melee) {
                doc.leaderLossMoralePending = 1;
                Add_To_Marker_List_B(doc, unit);
            }
            Redraw_After_Loss(g);
            return;
        }
        // Only the first wound lowers the ratings; a second wound just sets woundedAgain.
        if (!u.wounded) {
            u.wounded = 1;
            g.view.Log_Write_Color(Format_Text("%s ID#: %d has been wounded", Name(type), int(u.id)), LOG_RED);
            Set_Leader_Rating(g, unit);
        } else {
            u.woundedAgain = 1;
            g.view.Log_Write_Color(Format_Text("%s ID#: %d has been wounded again", Name(type), int(u.id)), LOG_RED);
        }
    }
    // Reached after a squad reduction or a leader's wound, and also by types that match no
    // category, which get only this check and the redraw.
    Crew_Loss_Jams_Gun(g, u);
    Redraw_After_Loss(g);
}

void Set_Leader_Rating(Game& g, int unit)
{
    if (unit < 0 || unit >= UNIT_RECORDS) return;
    UnitRecord& u = g.doc.units[unit];
    const LeaderRating* rating = Leader_Type_Rating(u.unitType);
    if (!rating) return;
    // Morale and rally morale both take the wounded value. A type without a leader rating is left
    // unchanged.
    u.morale = uint16_t(rating->woundedMorale);
    u.rallyMorale = uint16_t(rating->woundedMorale);
    u.leadershipDrm = rating->woundedLeadership;
}

namespace {

int Experience_Level(Experience e)
{
    // This is the margin by which a failed check may exceed morale without effect; an experience
    // not listed gives 0.
    if (e == EXP_INEXPERT) return 2;
    if (e == EXP_AVERAGE) return 3;
    if (e == EXP_SEASONED) return 4;
    if (e == EXP_VETERAN) return 5;
    return 0;
}

const char* Experience_Line(Experience e)
{
    if (e == EXP_INEXPERT) return "%s ID#: %d failed Experience check, [ Fresh ] and will be replaced by %s";
    if (e == EXP_AVERAGE) return "%s ID#: %d failed Experience check, [ Average ] and will be replaced by %s";
    if (e == EXP_SEASONED) return "%s ID#: %d failed Experience check, [ Seasoned ] and will be replaced by %s";
    if (e == EXP_VETERAN) return "%s ID#: %d failed Experience check, [ Veteran ] and will be replaced by %s";
    return nullptr;
}

} // namespace

void Experience_Check(Game& g, int unit, int finalRoll)
{
    if (unit < 0 || unit >= UNIT_RECORDS) return;
    UnitRecord& u = g.doc.units[unit];
    // A broken unit is measured against rallyMorale. Example: finalRoll 11 against morale 7 gives
    // a margin of 4, so an Average unit (level 3) is lowered, while a Seasoned one (level 4) is
    // not.
    int margin = finalRoll - (u.broken ? u.rallyMorale : u.morale);
    if (margin <= Experience_Level(u.experience)) return;

    int oldType = u.unitType;
    int newType = Lower_Unit_Type(oldType);
    // A type without a lower form stays as it is; the failed check is logged all the same,
    // the unit "replaced" by its own type.
    if (newType == NONE) {
        if (const char* line = Experience_Line(u.experience))
            g.view.Log_Write_Color(Format_Text(line, Name(oldType), int(u.id), Name(oldType)), LOG_RED);
        return;
    }

    Write_Profile(u, newType);
    float factors = Profile_Move_Factors(newType);
    // Leader types and new types that move 4 keep their spent movement. Every other new type moves
    // 3 with the Green or Conscript pairs, and each factor left loses one.
    if (Leader_Type_Rating(newType) || factors == 4.0f) {
        Set_Own_Factors_Keeping_Spent(u, factors);
    } else {
        const OtherPairs& pairs = Is_Green_Type(newType) ? kGreenPairs : kConscriptPairs;
        u.moveFactorsMax = 3.0f;
        u.moveFactorsLeft = Less_One(u.moveFactorsLeft);
        u.moveWithLeaderMax = pairs.withLeader;
        u.runMax = pairs.run;
        u.runWithLeaderMax = pairs.runWithLeader;
        u.moveWithLeaderLeft = Less_One(u.moveWithLeaderLeft);
        u.runLeft = Less_One(u.runLeft);
        u.runWithLeaderLeft = Less_One(u.runWithLeaderLeft);
    }
    // An experience without a log line still lowers the unit, just silently.
    if (const char* line = Experience_Line(u.experience))
        g.view.Log_Write_Color(Format_Text(line, Name(oldType), int(u.id), Name(newType)), LOG_RED);
}

void Battle_Hardening_Roll(Game& g, int baseRoll, int unit, int broke)
{
    // Only a base roll of exactly 2 leads to the hardening roll, whose modified total must land
    // from 5 to 8. Example: a broken Russian conscript adds 1 + 2 + 1 = 4, so dice totals 2 to 4
    // harden it.
    if (baseRoll != 2 || unit < 0 || unit >= UNIT_RECORDS) return;
    const UnitRecord& u = g.doc.units[unit];
    int modifier = 0;
    if (u.quality == QUALITY_ELITE) modifier -= 1;
    if (u.quality == QUALITY_CONSCRIPT) modifier += 1;
    if (u.side == NAT_RUSSIAN) modifier += 2;
    if (u.side == NAT_BRITISH) modifier -= 1;
    if (broke) modifier += 1;
    int total = Roll_Dice(g) + modifier;
    if (total >= 5 && total <= 8) Battle_Harden(g, unit);
}

int Battle_Harden(Game& g, int unit)
{
    CQARVDoc& doc = g.doc;
    if (unit < 0 || unit >= UNIT_RECORDS) return 0;
    UnitRecord& u = doc.units[unit];
    int oldType = u.unitType;
    // Types from CREW_TYPE_GE upward never harden.
    if (oldType >= CREW_TYPE_GE) return 0;
    int newType = Higher_Unit_Type(oldType);
    if (newType == NONE) return 0;

    Write_Profile(u, newType);
    if (Leader_Type_Rating(newType)) {
        Set_Own_Factors_Keeping_Spent(u, LEADER_MOVE_FACTORS);
    } else if (Is_Conscript_Type(oldType)) {
        u.moveFactorsMax = 4.0f;
        u.moveFactorsLeft += 1.0f;
        u.moveWithLeaderMax = kFourFactorPairs.withLeader;
        u.runMax = kFourFactorPairs.run;
        u.runWithLeaderMax = kFourFactorPairs.runWithLeader;
        u.moveWithLeaderLeft += 1.0f;
        u.runLeft += 1.0f;
        u.runWithLeaderLeft += 1.0f;
    } else if (Is_Green_Type(oldType)) {
        u.moveFactorsMax = 4.0f;
        u.moveFactorsLeft += 1.0f;
        u.runMax = kFourFactorPairs.run;
        u.runLeft += 1.0f;
    } else if (u.moveFactorsMax == 4.0f) {
        Set_Own_Factors_Keeping_Spent(u, 4.0f);
    }

    g.view.Log_Write("");
    g.view.Log_Write(Format_Text("%s ID#: %d   <--- Battle Hardenned to --->    %s", Name(oldType), int(u.id),
                                 Name(newType)));
    g.view.Log_Write("");

    // Only in a game with a computer side: a human-controlled unit is put in command, while a
    // computer-controlled one has its command state cleared. Both lose their computer order.
    if (doc.controllerA == CTRL_COMPUTER || doc.controllerB == CTRL_COMPUTER) {
        Controller controller = u.side == doc.scenario.sideA   ? doc.controllerA
                                : u.side == doc.scenario.sideB ? doc.controllerB
                                                               : Controller(NONE);
        if (controller == CTRL_HUMAN) {
            u.outOfCommand = 0;
            u.aiOrder = NONE;
            u.commandState = CMD_IN_COMMAND;
        } else if (controller == CTRL_COMPUTER) {
            u.aiOrder = NONE;
            u.commandState = NONE;
            u.outOfCommand = 0;
        }
    }
    return 1;
}

} // namespace gh
