// Infantry fire in the Movement segment: the non-moving side fires at the units and vehicles that
// have just moved. Each unit and weapon passes through first fire, subsequent fire (half) and
// final fire (adjacent hex only); the fire records limit how often a mover is fired at in the
// hex it entered; part of the firepower stays behind as residual fire; units using final fire at
// point blank take the Final Protective Fire morale check.

#include "rules/fire/infantry/infantry_first_fire.h"

#include <algorithm>
#include <cstdlib>

#include "board/hex_geometry.h"
#include "board/hex_piece_state.h"
#include "board/hex_stack_queries.h"
#include "board/los_queries.h"
#include "board/los_trace.h"
#include "board/terrain_effect.h"
#include "board/unit_queries.h"
#include "board/view_hex_predicates.h"
#include "board/weapon_classes.h"
#include "board/weapon_predicates.h"
#include "data/support_weapon_names.h"
#include "data/unit_names.h"
#include "game/awaited_rules.h"
#include "game/game.h"
#include "game/text_format.h"
#include "rules/combat/stack_compaction.h"
#include "rules/fire/fire_effects.h"
#include "rules/fire/infantry/after_fire_checks.h"
#include "rules/fire/infantry/fire_records.h"
#include "rules/fire/infantry/fire_report.h"
#include "rules/fire/infantry/fire_selection_checks.h"
#include "rules/fire/infantry/infantry_fire.h"
#include "rules/fire/infantry/infantry_fire_steps.h"
#include "rules/fire/infantry/residual_fire.h"
#include "rules/fire/support/support_weapon_fire.h"
#include "rules/fire/vehicles/vehicle_crew.h"
#include "rules/morale/elimination.h"
#include "rules/morale/fire_results.h"
#include "rules/morale/leader_loss.h"
#include "rules/morale/target_groups.h"
#include "rules/morale/unit_replacement.h"
#include "rules/selection/selection.h"
#include "state/document.h"
#include "state/side_lookups.h"

namespace gh {
namespace {

// Each unit and weapon is in one of these modes, read from its marks. With no mark it is First.
// With only the first-fire mark it is Subsequent. With the final mark it is Final, whether or not
// the first-fire mark is also set.
enum class FireMode { First, Subsequent, Final };

// Turns a missing type name into an empty string, so Format_Text always receives a valid %s
// argument.
const char* Unit_Name_Or_Empty(int unitType)
{
    const char* name = Unit_Type_Name(unitType);
    return name ? name : "";
}

// Only firstFire and finalFireMark decide the mode. The separate finalFire flag is not read here,
// so a unit carrying only finalFire still counts as First.
FireMode Unit_Mode(const UnitRecord& u)
{
    if (!u.firstFire && !u.finalFireMark) return FireMode::First;
    if (u.firstFire && !u.finalFireMark) return FireMode::Subsequent;
    return FireMode::Final;
}

// The weapon counterpart of Unit_Mode reads firedFirstFire and firedFinalFire. firedDefensive
// plays no part in the mode.
FireMode Weapon_Mode(const SupportWeaponRecord& w)
{
    if (!w.firedFirstFire && !w.firedFinalFire) return FireMode::First;
    if (w.firedFirstFire && !w.firedFinalFire) return FireMode::Subsequent;
    return FireMode::Final;
}

// Firepower of one unit or weapon by its mode at distance d (the Movement segment's table).
int Mode_Firepower(FireMode mode, bool pinned, int fp, int range, int d)
{
    // shift counts halvings, and -1 means doubled. Example: fp 4, range 6, d 8 in Subsequent mode,
    // not pinned. d is past range but within 12, so shift is 1, and Subsequent adds 1, giving 4 >>
    // 2 = 1. Adjacent First fire gives shift -1, so the result is 8.
    int shift = 0;  // halvings
    if (mode == FireMode::Final) {
        // Final fire beyond an adjacent hex contributes nothing, but it is not refused here. Final
        // fire is never doubled, only halved when the firer is pinned.
        if (d > 1) return 0;
        return pinned ? fp / 2 : fp;
    }
    // At point blank firepower doubles, within normal range it is full, up to twice the range it
    // is halved, and beyond that it is zero.
    if (d <= 1) shift = -1;
    else if (d <= range) shift = 0;
    else if (d <= 2 * range) shift = 1;
    else return 0;
    if (mode == FireMode::Subsequent) ++shift;
    if (pinned) ++shift;
    // Right shifts truncate, so fp 7 halved once gives 3, and a pinned Subsequent shot at long
    // range gives fp >> 3.
    return shift < 0 ? 2 * fp : fp >> shift;
}

// inherent sums the chosen non-leader units. weapons sums the chosen machine guns and ATRs, and
// rifleShare is the ATR part of weapons, kept apart so the residual can leave it out. refusal
// holds the first out-of-range text.
struct FirstFirepower {
    int inherent = 0, weapons = 0, rifleShare = 0;
    bool finalProtectiveFire = false;
    const char* refusal = nullptr;
};

// Walks the chosen unit slots, then the chosen weapon slots, and stops at the first refusal. The
// sums gathered so far stay in the result, but the caller discards them once refusal is set.
FirstFirepower First_Fire_Firepower(const CQARVDoc& doc, int d)
{
    FirstFirepower fp;
    for (int slot = 0; slot < SELECTED_UNITS && !fp.refusal; ++slot) {
        uint16_t unit = doc.selUnits[slot];
        if (!doc.selUnitChosen[slot] || unit >= UNIT_RECORDS) continue;
        const UnitRecord& u = doc.units[unit];
        // Leaders add no inherent firepower and take no range check.
        if (u.unitClass == UNIT_LEADER) continue;
        FireMode mode = Unit_Mode(u);
        // Only non-Final firers are range checked. With normalRange 6, d 13 is refused, while d 12
        // is allowed at half firepower.
        if (mode != FireMode::Final && 2 * u.normalRange < d) fp.refusal = OUT_OF_RANGE_MESSAGE;
        // A unit flags Final Protective Fire only when it fires Final at exactly one hex.
        if (mode == FireMode::Final && d == 1) fp.finalProtectiveFire = true;
        fp.inherent += Mode_Firepower(mode, u.pinned, u.firepower, u.normalRange, d);
    }
    for (int slot = 0; slot < SUPPORT_WEAPON_RECORDS && !fp.refusal; ++slot) {
        uint16_t sw = doc.selSupportWeapons[slot];
        if (!doc.selSupportWeaponChosen[slot] || sw >= SUPPORT_WEAPON_RECORDS) continue;
        const SupportWeaponRecord& w = doc.supportWeapons[sw];
        // A weapon with no valid owner record is skipped entirely.
        if (w.owner < 0 || w.owner >= UNIT_RECORDS) continue;
        bool atr = Is_ATR(doc, sw);
        // Only machine guns and ATRs add firepower here. The flame thrower's firepower is set
        // separately by Run_First_Fire.
        if (!Is_Machine_Gun(doc, sw) && !atr) continue;
        const UnitRecord& owner = doc.units[w.owner];
        FireMode mode = Weapon_Mode(w);
        // A weapon held by a leader is never refused for range, but Mode_Firepower still gives it
        // zero beyond twice its range.
        if (mode != FireMode::Final && owner.unitClass != UNIT_LEADER && 2 * w.range < d) fp.refusal = OUT_OF_RANGE_MESSAGE;
        // A weapon in Final mode flags Final Protective Fire at any distance, unlike units, which
        // need d == 1.
        if (mode == FireMode::Final) fp.finalProtectiveFire = true;
        // The weapon is halved when its owner is pinned.
        int part = Mode_Firepower(mode, owner.pinned, w.firepower, w.range, d);
        fp.weapons += part;
        if (atr) fp.rifleShare += part;
    }
    return fp;
}

// True when the unit sits in a selection slot that is not chosen, that is, it is listed but not
// taking part.
bool In_Selection_Unchosen(const CQARVDoc& doc, int unit)
{
    for (int slot = 0; slot < SELECTED_UNITS; ++slot)
        if (doc.selUnits[slot] == unit && !doc.selUnitChosen[slot]) return true;
    return false;
}

// The weapon-slot counterpart of In_Selection_Unchosen. A weapon in no slot at all gives false.
bool Weapon_In_Selection_Unchosen(const CQARVDoc& doc, int sw)
{
    for (int slot = 0; slot < SUPPORT_WEAPON_RECORDS; ++slot)
        if (!doc.selSupportWeaponChosen[slot] && doc.selSupportWeapons[slot] == sw) return true;
    return false;
}

// The refusal texts of the attack on the moved personnel and of the attack on a vehicle's
// exposed crew, which words them its own way.
struct FirstFireTexts {
    // Group_Refusal returns squadMachineGun, squadRifle, halfSquadWeapon and machineGunSpent.
    // flameThrowerSpent is shown by Run_First_Fire when the chosen flame thrower already fired.
    const char* squadMachineGun;
    const char* squadRifle;
    const char* halfSquadWeapon;
    const char* machineGunSpent;
    const char* flameThrowerSpent;
};

// Used when crewAttack is false. kCrewTexts below is used for the attack on an exposed vehicle
// crew.
constexpr FirstFireTexts kPersonnelTexts{
    "A SQUAD that already fired its inherent fire power has to use its MACHINE GUN as well",
    "A SQUAD that already fired its inherent fire power has to use it's ATR as well",
    "The HALF-SQUAD used its own inherent fire power, it can't use its SUPPORT WEAPON until Defensive Final Fire",
    "MACHINE GUN has already used Defensive Final Fire and lost its  ROF",
    "FLAME THROWER cannot use Defensive Subsequent/Final Fire."};

constexpr FirstFireTexts kCrewTexts{
    "A SQUAD that already fired inherent fire power has to use its MACHINE GUN as well",
    "A SQUAD that already fired has to use its ATR as well",
    "The HALF-SQUAD used its own inherent fire power so it can't use its SUPPORT WEAPON until Defensive Final Fire",
    "MACHINE GUN that have already used Defensive Final Fire and lost its ROF",
    "FLAME THROWER cannot use Defensive Defensive/Final Fire."};

// The refusals of the fire group's marks (steps of the unit and weapon slots).
const char* Group_Refusal(const CQARVDoc& doc, const FirstFireTexts& texts, int d, int& leaders, int& squads,
                          int& weapons, bool& mg, bool& rifle)
{
    // The counters and flags are only ever incremented or set, so the caller must start them at
    // zero and false. On an early refusal they are left partial, and the caller ignores them.
    for (int slot = 0; slot < SELECTED_UNITS; ++slot) {
        uint16_t unit = doc.selUnits[slot];
        if (!doc.selUnitChosen[slot] || unit >= UNIT_RECORDS) continue;
        const UnitRecord& u = doc.units[unit];
        // A unit is marked if it carries any of the three fire marks.
        bool marked = u.firstFire || u.finalFireMark || u.finalFire;
        if (u.unitClass == UNIT_LEADER) {
            ++leaders;
        } else if (u.unitClass == UNIT_SQUAD) {
            ++squads;
            if (marked && u.supportWeapon < SUPPORT_WEAPON_RECORDS) {
                int sw = u.supportWeapon;
                // The machine-gun refusal needs three things: the squad carries finalFire, and its
                // gun is listed in the selection but left unchosen.
                if (Is_Machine_Gun(doc, sw) && Weapon_In_Selection_Unchosen(doc, sw) && u.finalFire)
                    return texts.squadMachineGun;
                // For an ATR left unchosen by any marked squad, the range refusal comes first. At
                // d 13 the ATR range message is returned even before the final-fire test.
                if (Is_ATR(doc, sw) && Weapon_In_Selection_Unchosen(doc, sw)) {
                    if (d > 12) return ATR_RANGE_MESSAGE;
                    if (u.finalFire) return texts.squadRifle;
                }
            }
        } else {
            // Every class that is neither leader nor squad lands here and is counted as a squad.
            // Such a unit is refused once marked if Support_Weapon_Chosen reports its machine gun
            // or ATR.
            ++squads;
            int sw = u.supportWeapon;
            if (marked && sw < SUPPORT_WEAPON_RECORDS && (Is_Machine_Gun(doc, sw) || Is_ATR(doc, sw)) &&
                Support_Weapon_Chosen(doc, sw))
                return texts.halfSquadWeapon;
        }
    }
    // The second pass counts the chosen machine guns and ATRs and sets mg and rifle for the fire
    // effects. A weapon with any fire mark whose owner is listed but unchosen is refused.
    for (int slot = 0; slot < SUPPORT_WEAPON_RECORDS; ++slot) {
        uint16_t sw = doc.selSupportWeapons[slot];
        if (!doc.selSupportWeaponChosen[slot] || sw >= SUPPORT_WEAPON_RECORDS) continue;
        const SupportWeaponRecord& w = doc.supportWeapons[sw];
        bool fired = w.firedFirstFire || w.firedFinalFire || w.firedDefensive;
        if (Is_Machine_Gun(doc, sw)) {
            ++weapons;
            mg = true;
            if (fired && Find_Unchosen_SW_Owner(doc, sw)) return texts.machineGunSpent;
        } else if (Is_ATR(doc, sw)) {
            ++weapons;
            rifle = true;
            if (fired && Find_Unchosen_SW_Owner(doc, sw)) return "ATR has already used Defensive Final Fire";
        }
    }
    return nullptr;
}

// Indexed by the column left after cowering. Run_First_Fire subtracts the kept ROF firepower and
// halves the result, so a zero entry never yields a residual.
constexpr int kCoweredFirepower[36] = {1, 2, 0, 4, 0, 6, 0, 8, 0, 0, 0, 12, 0, 0, 0, 16, 0, 0, 0, 20,
                                       0, 0, 0, 24, 0, 0, 0, 0, 0, 30, 0, 0, 0, 0, 0, 36};
// The residual of a cowering flame-thrower attack, looked up by column and placed without halving.
// Any unlisted column gives 0, so no residual is placed.
int Cowered_Flame_Thrower_Firepower(int column)
{
    switch (column) {
    case 1: return 1;
    case 3: return 2;
    case 5: return 3;
    case 7: return 4;
    case 11: return 6;
    case 15: return 8;
    case 19: return 10;
    case 23: return 12;
    case 29: return 15;
    case 35: return 18;
    default: return 0;
    }
}

// Marks the weapon as having used first fire, so the ROF check skips it in later attacks. Its
// half-squad or leader owner also gets firstFire, and a leader is made busy. The target hex is
// stored on the weapon.
void Lose_Rate_Of_Fire(Game& g, SupportWeaponRecord& w, int tx, int ty)
{
    CQARVDoc& doc = g.doc;
    w.firedFirstFire = 1;
    w.keepsRof = 0;
    if (w.owner >= 0 && w.owner < UNIT_RECORDS) {
        UnitRecord& owner = doc.units[w.owner];
        if (owner.unitClass == UNIT_HALF_SQUAD) owner.firstFire = 1;
        if (owner.unitClass == UNIT_LEADER) owner.firstFire = owner.leaderBusy = 1;
    }
    w.lastTargetX = int16_t(tx);
    w.lastTargetY = int16_t(ty);
    // An ATR loses its ROF without a log line.
    if (!Is_ATR_Type(w.type)) {
        const char* name = Support_Weapon_Name(w.type);
        g.view.Log_Write_Color(Format_Text("%s ID#: %d does not keep its ROF", name ? name : "", int(w.id)), LOG_RED);
    }
    // A directing leader already recorded is kept. The acting leader is recorded only when the
    // slot is empty.
    if (doc.actingLeader != NONE && w.directingLeader == NONE) w.directingLeader = doc.actingLeader;
}

// The marks of one attack (Movement segment).
void Mark_First_Fire(Game& g, bool cowers, bool flameThrowerMode, int flameThrower, int carrier, int tx, int ty)
{
    CQARVDoc& doc = g.doc;
    // Target acquisition is cleared for the weapon and ordnance of every unit in the selection,
    // chosen or not.
    for (int slot = 0; slot < SELECTED_UNITS; ++slot) {
        uint16_t unit = doc.selUnits[slot];
        if (unit >= UNIT_RECORDS) continue;
        const UnitRecord& u = doc.units[unit];
        if (u.supportWeapon < SUPPORT_WEAPON_RECORDS) {
            doc.supportWeapons[u.supportWeapon].acquiredX = doc.supportWeapons[u.supportWeapon].acquiredY = NONE;
            doc.supportWeapons[u.supportWeapon].acquisition = 0;
        }
        if (u.ordnance < ORDNANCE_RECORDS) {
            doc.ordnance[u.ordnance].acquiredX = doc.ordnance[u.ordnance].acquiredY = NONE;
            doc.ordnance[u.ordnance].acquisition = 0;
        }
    }
    // A cowering attack sets all three marks at once, so the unit is Final for any later shot.
    // Otherwise the unit advances one step: First records firstFire and the target hex, Subsequent
    // adds finalFireMark and finalFire, and Final adds finalFire only.
    auto unitMarks = [&](UnitRecord& u, FireMode mode) {
        if (cowers) {
            u.firstFire = u.finalFireMark = u.finalFire = 1;
            return;
        }
        if (mode == FireMode::First) {
            u.firstFire = 1;
            u.fireHex.x = int16_t(tx);
            u.fireHex.y = int16_t(ty);
        } else if (mode == FireMode::Subsequent) {
            u.finalFireMark = u.finalFire = 1;
        } else {
            u.finalFire = 1;
        }
    };
    for (int slot = 0; slot < SELECTED_UNITS; ++slot) {
        uint16_t unit = doc.selUnits[slot];
        if (!doc.selUnitChosen[slot] || unit >= UNIT_RECORDS) continue;
        UnitRecord& u = doc.units[unit];
        FireMode mode = Unit_Mode(u);
        if (u.unitClass == UNIT_LEADER) {
            const bool ownWeapon = u.supportWeapon != NONE && Support_Weapon_Chosen(doc, u.supportWeapon);
            // A cowering attack marks every firer with all three marks, a directing leader too.
            if (ownWeapon || cowers) unitMarks(u, mode);
            // A leader that fired its own weapon becomes busy. A leader that fired nothing of its
            // own is flagged as directing the fire.
            if (ownWeapon) u.leaderBusy = 1;
            else u.directingFire = 1;
        } else {
            unitMarks(u, mode);
        }
        // The unit's weapon follows the mode read before unitMarks changed the unit. A weapon in
        // First mode is left unmarked, so the ROF check that runs later still sees it.
        int sw = u.supportWeapon;
        if (sw >= SUPPORT_WEAPON_RECORDS) continue;
        SupportWeaponRecord& w = doc.supportWeapons[sw];
        // Only a machine gun that is not eliminated, or an ATR, receives marks here.
        bool gunOrRifle = (Is_Machine_Gun_Type(w.type) && !w.eliminated) || Is_ATR(doc, sw);
        if (!gunOrRifle) continue;
        if (cowers) {
            w.firedFirstFire = w.firedFinalFire = w.firedDefensive = 1;
            w.keepsRof = 0;
        } else if (mode == FireMode::Final) {
            w.firedDefensive = 1;
            w.keepsRof = 0;
        } else if (mode == FireMode::Subsequent) {
            w.firedFinalFire = w.firedDefensive = 1;
            w.keepsRof = 0;
        }
    }
    // Without cowering, a chosen weapon that already used first fire in an earlier attack now also
    // gets its final and defensive marks. With cowering, every chosen weapon and its owner get all
    // marks.
    for (int slot = 0; slot < SUPPORT_WEAPON_RECORDS; ++slot) {
        uint16_t sw = doc.selSupportWeapons[slot];
        if (!doc.selSupportWeaponChosen[slot] || sw >= SUPPORT_WEAPON_RECORDS) continue;
        SupportWeaponRecord& w = doc.supportWeapons[sw];
        if (!cowers) {
            if (w.firedFirstFire) {
                w.firedFinalFire = w.firedDefensive = 1;
                w.keepsRof = 0;
            }
            continue;
        }
        if (w.owner >= 0 && w.owner < UNIT_RECORDS) {
            UnitRecord& owner = doc.units[w.owner];
            owner.firstFire = owner.finalFireMark = owner.finalFire = 1;
            if (owner.unitClass == UNIT_LEADER) owner.leaderBusy = 1;
        }
        w.firedFirstFire = w.firedFinalFire = w.firedDefensive = 1;
        w.keepsRof = 0;
    }
    // Setting firedFirstFire on the flame thrower is what makes the check before firing refuse it
    // a second time.
    if (flameThrowerMode && flameThrower < SUPPORT_WEAPON_RECORDS) {
        if (carrier < UNIT_RECORDS) {
            UnitRecord& c = doc.units[carrier];
            if (c.unitClass == UNIT_HALF_SQUAD) c.firstFire = 1;
            if (c.unitClass == UNIT_LEADER) c.leaderBusy = 1;
        }
        doc.supportWeapons[flameThrower].firedFirstFire = 1;
        doc.supportWeapons[flameThrower].keepsRof = 0;
    }
}

void Run_First_Fire(Game& g, int fx, int fy, int tx, int ty, bool crewAttack)
{
    CQARVDoc& doc = g.doc;
    // crewAttack selects the refusal texts, the dice modifiers and the crew result table.
    const FirstFireTexts& texts = crewAttack ? kCrewTexts : kPersonnelTexts;
    auto onGrid = [](int x, int y) { return x >= 0 && x < MAP_COLUMNS && y >= 0 && y < MAP_ROWS; };
    // An off-map or unseen target is ignored silently, with no message.
    if (!onGrid(fx, fy) || !onGrid(tx, ty) || !Is_Hex_Visible(doc, tx, ty)) return;
    int d = Hex_Distance(fx, fy, tx, ty);
    if (!crewAttack)
        for (int slot = 0; slot < SELECTED_UNITS; ++slot) {
            uint16_t unit = doc.selUnits[slot];
            // Out-of-command units may fire only into an adjacent hex. The crew attack skips this
            // check and the LOS check.
            if (doc.selUnitChosen[slot] && unit < UNIT_RECORDS && doc.units[unit].outOfCommand && d > 1) {
                g.view.Message_Box("A UNIT that is out of command may only Final Fire into adjacent HEX");
                return;
            }
        }
    // Firing into the firer's own hex, or into a hex without a piece of the phasing side, returns
    // silently.
    if ((fx == tx && fy == ty) || !Valid_Hex_Has_Piece_Of_Side(doc, tx, ty, doc.phasingSide)) return;
    if (!crewAttack && !Check_LOS(g, 1, fx, fy, tx, ty)) return;
    // The fire records limit how often this hex may be fired at. The crew attack is counted apart
    // from personnel.
    if (!Check_Fire_Count(g, tx, ty, 0, crewAttack ? 1 : 0)) return;

    bool flameThrowerMode = false;
    int flameThrower = NONE, carrier = NONE;
    // 0 aborts, 1 puts the attack in flame-thrower mode, and any other value continues as ordinary
    // fire.
    int flameCheck = Can_Flame_Thrower_Defensive_Fire(g);
    if (flameCheck == 0) return;
    if (flameCheck == 1) {
        flameThrowerMode = true;
        // The flame thrower is the weapon in the first chosen slot. Its carrier is the owner, or
        // NONE when there is no valid owner.
        flameThrower = First_Chosen_Weapon(doc);
        int16_t owner = flameThrower < SUPPORT_WEAPON_RECORDS ? doc.supportWeapons[flameThrower].owner : int16_t(NONE);
        carrier = owner >= 0 && owner < UNIT_RECORDS ? owner : NONE;
        // The crew of a vehicle cannot be burnt from above; personnel within two levels.
        const bool outOfReach = crewAttack ? Firer_Higher_Than_Target(doc, fx, fy, tx, ty) != 0
                                           : std::abs(Get_Hex_Level(doc, fx, fy) - Get_Hex_Level(doc, tx, ty)) > 2;
        if (outOfReach) {
            g.view.Message_Box(FLAME_THROWER_LEVEL_MESSAGE);
            return;
        }
    }
    int leaders = 0, squads = 0, weapons = 0;
    bool mg = false, rifle = false;
    if (const char* refusal = Group_Refusal(doc, texts, d, leaders, squads, weapons, mg, rifle)) {
        g.view.Message_Box(refusal);
        return;
    }
    // A leader alone, with no squad or weapon, cannot form a fire group.
    if (leaders == 1 && squads == 0 && weapons == 0) {
        g.view.Message_Box(LEADER_ALONE_MESSAGE);
        return;
    }
    const HexRecord& target = doc.hex(tx, ty);
    uint16_t afv = target.afv;
    bool movedVehicle = afv < AFV_RECORDS && doc.afvs[afv].movedThisSegment;
    // The target must hold a moved unit or a vehicle that moved this segment.
    if (Hex_Has_No_Moved_Unit(doc, tx, ty) && !movedVehicle) {
        g.view.Message_Box("There are no Moved Personnel Units/AFV in the current targeted HEX");
        return;
    }
    for (int slot = 0; slot < SELECTED_UNITS; ++slot) {
        uint16_t unit = doc.selUnits[slot];
        if (!doc.selUnitChosen[slot] || unit >= UNIT_RECORDS) continue;
        const UnitRecord& u = doc.units[unit];
        // Only units carrying all three marks are held to the adjacent hex here.
        if (u.firstFire && u.finalFireMark && u.finalFire && d > 1) {
            g.view.Message_Box("UNITs marked with Defensive Final Fire can only fire to adjacent HEX");
            return;
        }
    }
    if (flameThrowerMode && doc.supportWeapons[flameThrower].firedFirstFire) {
        g.view.Message_Box(texts.flameThrowerSpent);
        return;
    }
    // A fire group the checks refused has no action flag: nothing is reported for it.
    if (!doc.hex(fx, fy).onMap || !doc.areaDisplay || Is_Water_Without_Bridge(doc, fx, fy)) return;
    // The attack on a vehicle's crew always starts a new log: it follows the report of the
    // attack that handed it over.
    if (crewAttack || !Computer_Plays(doc, doc.phasingSide)) g.view.Log_Clear();
    Log_Fire_Report(g, fx, fy, tx, ty, 0, NONE);

    FirstFirepower fp = First_Fire_Firepower(doc, d);
    if (fp.refusal) {
        g.view.Message_Box(fp.refusal);
        return;
    }
    int flameFirepower = 0;
    if (flameThrowerMode) {
        // The flame thrower reaches two hexes: 24 firepower adjacent, 12 at two hexes.
        if (d > 2) {
            g.view.Message_Box(OUT_OF_RANGE_MESSAGE);
            return;
        }
        flameFirepower = d <= 1 ? 24 : 12;
    }
    g.view.Draw_Map();

    // The vehicle cases below apply only to a moved AFV of the phasing side. Each one hands the
    // attack to another routine and returns before any marks are set here.
    bool phasingVehicle = movedVehicle && doc.afvs[afv].side == doc.phasingSide;
    if (!crewAttack && phasingVehicle) {
        if (Is_Lone_ATR_Defensive_Selection(g)) {
            ATR_vs_AFV_First_Fire(g, fx, fy, tx, ty);
            return;
        }
        if (flameThrowerMode) {
            Flame_Thrower_vs_AFV_First_Fire(g, fx, fy, tx, ty);
            return;
        }
        // The crew is an attack of its own, with the vehicle's own limit of shots.
        if (doc.afvs[afv].crewExposed) {
            Run_First_Fire(g, fx, fy, tx, ty, true);
            return;
        }
    }
    // A crew attack with no vehicle in the hex falls back to the personnel resolution below.
    if (crewAttack && afv >= AFV_RECORDS) crewAttack = false;

    // In flame-thrower mode the units' and machine guns' firepower is ignored.
    int firepower = flameThrowerMode ? flameFirepower : fp.inherent + fp.weapons;
    int column = FP_To_IFT_Column(firepower);
    int leadership = doc.actingLeader >= 0 && doc.actingLeader < UNIT_RECORDS ? doc.units[doc.actingLeader].leadershipDrm : 0;
    bool tired = false;
    // Any tired chosen unit, or a tired flame-thrower carrier, adds 1 to the roll and later shifts
    // the residual one column left.
    for (int slot = 0; slot < SELECTED_UNITS; ++slot)
        if (doc.selUnitChosen[slot] && doc.selUnits[slot] < UNIT_RECORDS && doc.units[doc.selUnits[slot]].tired) tired = true;
    if (flameThrowerMode && carrier < UNIT_RECORDS && doc.units[carrier].tired) tired = true;
    int exhaustion = tired ? 1 : 0;
    int tem = Get_Hex_TEM(doc, tx, ty, NONE);
    int hindrance = doc.losHindrance + doc.losSmokeHindrance;
    bool smoke = target.smoke != NONE;
    // A -1 modifier, dropped when any moved unit in the target assault-moved or the hex has smoke.
    int notAssaultMoving = -1;
    for (uint16_t unit : target.units)
        if (unit != NONE && doc.units[unit].moved && doc.units[unit].assaultMoved) notAssaultMoving = 0;
    if (smoke) notAssaultMoving = 0;
    // Open ground means clear or hill terrain with no feature.
    bool openGround = (target.terrain == TER_CLEAR || (target.terrain >= TER_HILL_1 && target.terrain <= TER_HILL_4)) &&
                      target.feature == NONE;
    int movingInOpen = !smoke && openGround && hindrance == 0 ? -1 : 0;
    bool firerLower = Get_Hex_Level(doc, fx, fy) < Get_Hex_Level(doc, tx, ty);
    int elevation = 0;
    // With TEM 0 and the firer lower, +1 is added and the moving-in-open -1 is cancelled. In an
    // open hill hex one level up with no hindrance, movingInOpen goes from -1 to 0 and elevation
    // becomes 1.
    if (tem == 0 && firerLower) {
        elevation = 1;
        movingInOpen = 0;
    }
    int movedInto = 0;
    // A unit that first moved into the hex cancels both -1 modifiers and gives -2 instead.
    if (Hex_First_Moved_Into_Unit(doc, tx, ty)) {
        notAssaultMoving = movingInOpen = 0;
        movedInto = 2;
    }

    // The dice are kept apart: the red die alone decides ROF, and red and white are passed on for
    // cowering, breakdown and the Final Protective Fire check.
    int red = Roll_Die(g, 6);
    int white = Roll_Die(g, 6);
    int total = red + white;
    int dr;
    // Crew example: a roll of 7 with no modifiers gives dr 5. A lower firer adds 1.
    if (crewAttack)
        dr = total + hindrance + exhaustion + leadership + (firerLower ? 1 : 0) - 2;
    else {
        // Example: a roll of 8, hindrance 1, no assault movers and open ground gives 8 + 1 - 1 - 1
        // = 7. Leadership, TEM and elevation are then added unless a flame thrower fires.
        dr = hindrance - movedInto + notAssaultMoving + movingInOpen + exhaustion + total;
        if (!flameThrowerMode) dr += leadership + tem + elevation;
    }

    // Cowered_Column uses this shape: whether inherent firepower is present, and the weapons'
    // firepower, which is the flame thrower's in that mode.
    GroupFirepower shape;
    shape.inherentPresent = fp.inherent != 0;
    shape.weapons = flameThrowerMode ? flameFirepower : fp.weapons;
    bool cowers = Attack_Cowers(g, red, white);
    if (cowers) column = Cowered_Column(g, column, shape, flameThrowerMode && flameFirepower != 0);

    // A column of -1 after cowering means no attack. Every group then gets no effect.
    bool lastNoEffect = column < 0;
    if (crewAttack) {
        if (cowers) {
            g.view.Log_Write(COWERING_LINE);
            g.view.Log_Write("");
        }
        // The crew result clamps dr at 0 before the table lookup.
        IftResult result = column < 0 ? IftResult(IFT_NO_EFFECT) : doc.fireTable.at(std::max(dr, 0), column);
        lastNoEffect = result == IFT_NO_EFFECT;
        Apply_IFT_Result_To_AFV_Crew(g, result, afv);
    } else {
        // dr is shared and clamped in place, so the gun-crew and carrier adjustments below start
        // from the clamped value. Once a group gets no effect, every later group in this attack
        // also gets no effect without a lookup.
        auto attack = [&](TargetSelectors s) {
            if (cowers) {
                g.view.Log_Write(COWERING_LINE);
                g.view.Log_Write("");
            }
            if (dr < 0) dr = 0;
            IftResult result = lastNoEffect ? IftResult(IFT_NO_EFFECT) : doc.fireTable.at(dr, column);
            if (result == IFT_NO_EFFECT) lastNoEffect = true;
            Apply_IFT_Result(g, result, dr, column, s);
        };
        TargetSelectors s = TargetSelectors::Hex(tx, ty);
        // A flame thrower hits every unit in the hex. Other fire hits only moved units.
        s.movedOnly = flameThrowerMode ? 0 : 1;
        if (flameThrowerMode || Hex_Has_Unit_Without_Flame_Thrower(doc, tx, ty)) attack(s);
        // Emplaced gun crews outside buildings are attacked as a separate group, at +2 with TEM 0
        // or +1 with TEM 1. That increase carries into the carrier group below.
        if (!flameThrowerMode && Hex_Has_Manned_Gun_Outside_Building(doc, tx, ty)) {
            if (tem == 0) dr += 2;
            else if (tem == 1) dr += 1;
            TargetSelectors crews = s;
            crews.emplacedCrewGroup = 1;
            attack(crews);
        }
        // Flame-thrower carriers are attacked separately at one less, never below 0.
        if (Hex_Has_Flame_Thrower(doc, tx, ty)) {
            if (dr > 0) --dr;
            TargetSelectors carriers = s;
            carriers.flameThrowerGroup = 1;
            attack(carriers);
        }
    }

    // Marks are applied after resolution. Weapons left unmarked in First mode still reach the ROF
    // check below.
    Mark_First_Fire(g, cowers, flameThrowerMode, flameThrower, carrier, tx, ty);
    Record_Fire(g, tx, ty, 0, crewAttack ? 1 : 0);
    g.ui.fireSource = {fx, fy};
    g.ui.fireTarget = {tx, ty};
    // The rifle effect plays for inherent firepower or an ATR. The machine-gun effect plays for a
    // chosen machine gun.
    Play_Fire_Effects(g, fp.inherent != 0 || rifle, mg, flameThrowerMode, 0, 0, 0, NONE, NONE, 0, 0);
    g.view.Draw_Map();
    if (flameThrowerMode) {
        FireOutcome o;
        o.flameThrowerMode = true;
        o.flameThrower = flameThrower;
        o.carrier = carrier;
        o.red = red;
        o.white = white;
        Flame_Thrower_After_Effects(g, o);
    }
    int kept = 0;
    // These checks run only when machine-gun or ATR firepower took part. A cowering attack keeps
    // no ROF, and kept is the firepower of the weapons that keep it.
    if (fp.weapons != 0) {
        Check_SW_Breakdown_11_12(g, red, white);
        Check_SW_Malfunction_First_Fire(g, total);
        if (!cowers) kept = Check_SW_ROF_First_Fire(g, red, fx, fy, tx, ty);
    }

    // What is left of the fire in the hex for the movers still to come.
    if (!lastNoEffect) {
        // Uncowered example: inherent 8, weapons 4 of which the ATR gives 2, kept 0, hindrance 1
        // gives (8 + 4 - 2) / 2 - 1 = 4.
        int residual;
        if (cowers)
            residual = flameThrowerMode ? Cowered_Flame_Thrower_Firepower(column)
                                        : ((column >= 0 ? kCoweredFirepower[column] : 0) - kept) / 2;
        else
            residual = flameThrowerMode ? flameFirepower / 2 - hindrance
                                        : (fp.inherent + fp.weapons - fp.rifleShare - kept) / 2 - hindrance;
        // A residual of at least 1 is placed, shifted one column left for tiredness and one more
        // when leadership is exactly 1.
        if (residual >= 1) {
            int residualColumn = FP_To_IFT_Column(residual);
            if (tired) residualColumn = Shift_IFT_Column_Left(residualColumn, 1);
            if (leadership == 1) residualColumn = Shift_IFT_Column_Left(residualColumn, 1);
            Place_Residual_Fire(g, tx, ty, residualColumn);
        }
    }

    // Set by First_Fire_Firepower for units firing Final adjacent or for any weapon firing Final.
    if (fp.finalProtectiveFire) {
        g.view.Log_Write("");
        g.view.Log_Write(" ----------- Performing Morale Check Against Firing UNITs using Final Protective Fire --------- ");
        g.view.Log_Write("");
        FPF_Morale_Check(g, red, white, fx, fy);
    }
    // Clearing areaDisplay makes the next call return before firing until it is set again.
    doc.areaDisplay = 0;
    // The firing hex is reselected only when the other side is the human's.
    if (doc.otherSide == Get_Human_Side(doc)) {
        Select_Hex(g, fx, fy);
        g.view.Display_Hex_Units();
    }
    g.view.Draw_Map();
}

} // namespace

// Personnel attack. The crew attack is its sibling below.
void Infantry_First_Fire(Game& g, int fx, int fy, int tx, int ty) { Run_First_Fire(g, fx, fy, tx, ty, false); }
void Resolve_Infantry_First_Fire(Game& g, int fx, int fy, int tx, int ty) { Run_First_Fire(g, fx, fy, tx, ty, true); }

// Returns 1 when the weapon's owner is listed in the selection but unchosen. A bad index or
// missing owner gives 0.
int Find_Unchosen_SW_Owner(const CQARVDoc& doc, int sw)
{
    if (sw < 0 || sw >= SUPPORT_WEAPON_RECORDS) return 0;
    int owner = doc.supportWeapons[sw].owner;
    return owner >= 0 && owner < UNIT_RECORDS && In_Selection_Unchosen(doc, owner);
}

// As Find_Unchosen_SW_Owner, and the owner also carries at least one fire mark.
int Find_Unchosen_SW_Owner_In_State(const CQARVDoc& doc, int sw)
{
    if (!Find_Unchosen_SW_Owner(doc, sw)) return 0;
    const UnitRecord& u = doc.units[doc.supportWeapons[sw].owner];
    return u.firstFire || u.finalFireMark || u.finalFire;
}

// Each chosen machine gun or ATR not yet marked with first fire may keep its ROF. The computer's
// weapons keep it automatically, and human players are asked. Returns the summed firepower of the
// kept weapons, which Run_First_Fire subtracts before halving the residual.
int Check_SW_ROF_First_Fire(Game& g, int redDie, int fx, int fy, int tx, int ty)
{
    CQARVDoc& doc = g.doc;
    g.view.Log_Write("");
    int kept = 0;
    for (int slot = 0; slot < SUPPORT_WEAPON_RECORDS; ++slot) {
        uint16_t sw = doc.selSupportWeapons[slot];
        if (!doc.selSupportWeaponChosen[slot] || sw >= SUPPORT_WEAPON_RECORDS) continue;
        if (!Is_Machine_Gun(doc, sw) && !Is_ATR(doc, sw)) continue;
        SupportWeaponRecord& w = doc.supportWeapons[sw];
        if (w.firedFirstFire) continue;
        const UnitRecord* owner = w.owner >= 0 && w.owner < UNIT_RECORDS ? &doc.units[w.owner] : nullptr;
        bool keeps = false;
        // Keeping needs rof at least the red die and an unpinned owner. With rof 2, a red 2 may
        // keep and a red 3 loses. An owner listed unchosen but marked also forbids keeping.
        if (!Find_Unchosen_SW_Owner_In_State(doc, sw) && w.rof >= redDie && !(owner && owner->pinned)) {
            // A weapon without a valid owner always goes to the question.
            if (owner && owner->side == Get_Computer_Side(doc)) {
                keeps = true;
            } else {
                const char* name = Support_Weapon_Name(w.type);
                keeps = g.view.Ask_Yes_No(Format_Text(
                    "Does   %s ID#: %d   Keeps its ROF ? \n\n <YES> - SUPPORT WEAPON Keeps its ROF \n\n <NO> - ROF is lost & Residual FP is placed in Target HEX",
                    name ? name : "", int(w.id)));
            }
        }
        if (!keeps) {
            Lose_Rate_Of_Fire(g, w, tx, ty);
            continue;
        }
        // A kept weapon receives no first-fire mark, so it stays eligible for the next attack.
        if (owner && owner->unitClass == UNIT_LEADER) doc.units[w.owner].leaderBusy = 1;
        if (doc.actingLeader != NONE && w.directingLeader == NONE) w.directingLeader = doc.actingLeader;
        const char* name = Support_Weapon_Name(w.type);
        g.view.Log_Write_Color(Format_Text("%s ID#: %d Keeps its ROF", name ? name : "", int(w.id)), LOG_LIGHT_GREEN);
        kept += w.firepower;
    }
    (void)fx;
    (void)fy;
    return kept;
}

void FPF_Morale_Check(Game& g, int red, int white, int fx, int fy)
{
    CQARVDoc& doc = g.doc;
    // The firers are every unit in the firing hex with finalFire, or whose machine gun or ATR
    // carries both first and final marks, chosen or not.
    std::vector<uint16_t> firers;
    for (uint16_t unit : doc.hex(fx, fy).units) {
        if (unit == NONE) continue;
        const UnitRecord& u = doc.units[unit];
        bool spentWeapon = false;
        if (u.supportWeapon < SUPPORT_WEAPON_RECORDS) {
            const SupportWeaponRecord& w = doc.supportWeapons[u.supportWeapon];
            spentWeapon = (Is_Machine_Gun_Type(w.type) || Is_ATR_Type(w.type)) && w.firedFirstFire && w.firedFinalFire;
        }
        if (u.finalFire || spentWeapon) firers.push_back(unit);
    }
    int t = red + white;
    int modifier = 0;
    uint16_t leader = NONE;
    // The leader checks first. Only a passing leader passes its leadership modifier on to the
    // others.
    if (Group_Leader_May_Check(doc, firers)) {
        leader = Group_Leader(doc, firers);
        UnitRecord& l = doc.units[leader];
        auto breakLeader = [&](int roll) {
            Break_Unit(l);
            g.view.Log_Write_Color(Format_Text("%s ID#: %d is Broken, Failed Defensive Final Fire Morale Check",
                                               Unit_Name_Or_Empty(l.unitType), int(l.id)),
                                   LOG_RED);
            Enter_Leader_Loss_Task_Check(doc, leader);
            Experience_Check(g, leader, roll);
        };
        // On 12 the leader is casualty-reduced and broken if it survives. No battle-hardening roll
        // follows.
        if (t == 12) {
            Casualty_Reduce_Unit(g, leader);
            if (!l.eliminated) breakLeader(12);
        } else {
            bool broke = false;
            // With morale 8, a 7 passes, an 8 pins, and a 9 breaks.
            if (t < l.morale) {
                modifier = l.leadershipDrm;
            } else if (t == l.morale) {
                l.pinned = 1;
                Log_Unit_Pinned(g, leader);
            } else {
                breakLeader(t);
                broke = true;
            }
            Battle_Hardening_Roll(g, t, leader, broke ? 1 : 0);
        }
    }
    bool eliminated = false;
    for (uint16_t unit : firers) {
        if (unit == leader) continue;
        UnitRecord& u = doc.units[unit];
        auto brokenLine = [&] {
            g.view.Log_Write_Color(Format_Text("%s ID#: %d is Broken, Failed Defensive Final Fire Morale Check",
                                               Unit_Name_Or_Empty(u.unitType), int(u.id)),
                                   LOG_RED);
        };
        // On 12 an unbroken unit is reduced, then broken if it survives. An already broken unit is
        // eliminated with its weapons, and a leader outside close combat or melee then triggers
        // the leader-loss check.
        if (t == 12) {
            if (!u.broken) {
                Casualty_Reduce_Unit(g, unit);
                if (u.eliminated) continue;
                Break_Unit(u);
                brokenLine();
                Experience_Check(g, unit, 12);
            } else {
                Clear_Unit_Slot(doc, unit, false);
                Eliminate_Unit_With_Weapons(g, unit, NONE, NONE, 0);
                eliminated = true;
                if (u.unitClass == UNIT_LEADER && !u.closeCombat && !u.melee) Enter_Leader_Loss_Morale_Check(doc, unit);
            }
            continue;
        }
        // Example: leader modifier -1, roll 9, morale 8 gives a total of 8, so the unit is pinned
        // rather than broken.
        int total = modifier + t;
        bool broke = false;
        if (!u.broken && u.morale < total) {
            Break_Unit(u);
            broke = true;
            Experience_Check(g, unit, total);
            brokenLine();
        } else if (u.broken && u.rallyMorale < total) {
            Casualty_Reduce_Unit(g, unit);
        } else if (!u.broken && u.morale == total) {
            u.pinned = 1;
            Log_Unit_Pinned(g, unit);
        }
        Battle_Hardening_Roll(g, t, unit, broke ? 1 : 0);
    }
    // The map is redrawn once, however many units were eliminated.
    if (eliminated) Redraw_After_Loss(g);
}

// Candidates are the chosen machine guns and ATRs that are neither eliminated nor malfunctioned.
// The threshold drops by one for a conscript owner, or a green owner with no unbroken chosen
// leader.
void Check_SW_Malfunction_First_Fire(Game& g, int diceTotal)
{
    CQARVDoc& doc = g.doc;
    std::vector<uint16_t> candidates;
    bool leaderPresent = false;
    for (int slot = 0; slot < SELECTED_UNITS; ++slot) {
        uint16_t unit = doc.selUnits[slot];
        if (doc.selUnitChosen[slot] && unit < UNIT_RECORDS && doc.units[unit].unitClass == UNIT_LEADER &&
            !doc.units[unit].broken)
            leaderPresent = true;
    }
    for (int slot = 0; slot < SUPPORT_WEAPON_RECORDS; ++slot) {
        uint16_t sw = doc.selSupportWeapons[slot];
        if (!doc.selSupportWeaponChosen[slot] || sw >= SUPPORT_WEAPON_RECORDS) continue;
        if (!Is_Machine_Gun(doc, sw) && !Is_ATR(doc, sw)) continue;
        const SupportWeaponRecord& w = doc.supportWeapons[sw];
        if (w.eliminated || w.malfunctioned) continue;
        const UnitRecord* owner = w.owner >= 0 && w.owner < UNIT_RECORDS ? &doc.units[w.owner] : nullptr;
        bool lowered = owner && (owner->quality == QUALITY_CONSCRIPT || (owner->quality == QUALITY_GREEN && !leaderPresent));
        int b = w.breakdown, t = diceTotal;
        bool hit;
        // A weapon already marked with first fire, from an earlier attack or this attack cowering,
        // malfunctions only in a window. Breakdown 11 hits on 9 or 10, or 8 to 10 when lowered.
        // Other weapons hit at or above breakdown, so breakdown 12 lowered hits on 11 and 12.
        if (w.firedFirstFire)
            hit = b == 11 ? (lowered ? t >= 8 && t <= 10 : t == 9 || t == 10)
                  : b == 12 ? (lowered ? t >= 9 && t <= 11 : t == 10 || t == 11)
                            : false;
        else
            hit = t >= (lowered ? b - 1 : b);
        if (hit) candidates.push_back(sw);
    }
    if (candidates.empty()) return;
    g.view.Log_Write("");
    // A die with as many faces as candidates picks the single weapon that malfunctions. It also
    // loses its ROF.
    SupportWeaponRecord& w = doc.supportWeapons[candidates[size_t(Roll_Die(g, uint16_t(candidates.size())) - 1)]];
    w.malfunctioned = 1;
    w.firedFirstFire = 1;
    w.keepsRof = 0;
    const char* name = Support_Weapon_Name(w.type);
    g.view.Log_Write_Color(Format_Text("%s ID#: %d   Malfunctioned", name ? name : "", int(w.id)), LOG_YELLOW);
}

} // namespace gh
