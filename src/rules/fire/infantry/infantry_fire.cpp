/*
 * Resolves one infantry attack from the selected hex on a target hex, for three fire segments.
 * Each public entry point passes a segment row and a crew-attack flag to a single routine. That
 * routine works in a fixed order: it refuses bad clicks, counts the group, gets its firepower, and
 * logs the fire report. It then picks the target (personnel, the vehicle, or its exposed crew),
 * builds the DR and column, and rolls. Last come the results, the segment's firer marks, the flame
 * thrower losses and the segment's after-fire checks. The document's selection arrays and flags
 * are the shared state it reads and writes.
 */
#include "rules/fire/infantry/infantry_fire.h"

#include <algorithm>
#include <cstdlib>

#include "board/fog_of_war.h"
#include "board/hex_geometry.h"
#include "board/hex_stack_queries.h"
#include "board/los_queries.h"
#include "board/los_trace.h"
#include "board/terrain_effect.h"
#include "board/view_hex_predicates.h"
#include "board/weapon_classes.h"
#include "board/weapon_predicates.h"
#include "game/awaited_rules.h"
#include "game/game.h"
#include "rules/fire/fire_effects.h"
#include "rules/fire/infantry/after_fire_checks.h"
#include "rules/fire/infantry/fire_report.h"
#include "rules/fire/infantry/fire_selection_checks.h"
#include "rules/fire/infantry/firepower.h"
#include "rules/fire/infantry/infantry_fire_marks.h"
#include "rules/fire/infantry/infantry_fire_steps.h"
#include "rules/fire/infantry/residual_fire.h"
#include "rules/fire/ordnance/fire_helpers.h"
#include "rules/fire/support/support_weapon_fire.h"
#include "rules/fire/vehicles/vehicle_crew.h"
#include "rules/morale/elimination.h"
#include "rules/morale/fire_results.h"
#include "rules/selection/selection.h"
#include "state/document.h"
#include "state/side_lookups.h"

namespace gh {
namespace {

// The computer opponent's orders that send a fire group at a vehicle or its crew.
constexpr uint16_t ORDER_FIRE_GROUP_AFV = 3502;
// These values are compared with the firing unit's aiOrder only while the computer side is
// phasing.
constexpr uint16_t ORDER_ATR_AFV = 3503;
constexpr uint16_t ORDER_MG_GROUP_AFV = 3505;
constexpr uint16_t ORDER_FT_AFV = 3507;

using VehicleAttack = void (*)(Game&, int, int, int, int);

// What the fire segments do differently.
struct FireSegmentRow {
    // Chooses which Group_Firepower rules apply; Run_Infantry_Fire also tests it to refuse far
    // rifles after the report only in the Fire segment.
    FirepowerSegment kind;
    // Returns 0 to end the click, 1 for a flame thrower shot, and any other value for a normal
    // group attack.
    int (*flameThrowerCheck)(Game&);
    // A nonzero result means the selection is a lone rifle; it may then be sent at a vehicle
    // through atrVsAfv.
    int (*loneAtrCheck)(Game&);
    VehicleAttack atrVsAfv;
    VehicleAttack flameThrowerVsAfv;
    // Runs after the IFT results are applied, and before the flame thrower losses and the
    // after-fire checks.
    void (*markFirers)(Game&, const FireOutcome&);
    void (*afterFireChecks)(Game&, const FireOutcome&);
    bool markRefusals;            // units and weapons with defensive fire marks may be refused
    bool flameRangeBeforeReport;  // a flame thrower beyond 2 hexes is refused before the report
    bool atrLimitWhileCounting;   // a rifle aimed beyond 12 hexes is refused before the report
};

// Fire and Advancing Fire share the flame thrower and lone-rifle checks. They differ in when
// rifles and flame throwers beyond range are refused.
constexpr FireSegmentRow kFireSegment{FirepowerSegment::Fire, Can_Flame_Thrower_Fire, Is_Lone_ATR_Selection,
                                      ATR_vs_AFV_Fire, Flame_Thrower_vs_AFV_Fire, Mark_Firers_Fire_Segment,
                                      After_Fire_Checks_Fire_Segment, false, true, false};
// Only this row sets markRefusals, so only Defensive Fire tests First Fire and Final Fire marks
// before line of sight.
constexpr FireSegmentRow kDefensiveFire{FirepowerSegment::DefensiveFire, Can_Flame_Thrower_Defensive_Fire,
                                        Is_Lone_ATR_Defensive_Selection, ATR_vs_AFV_Defensive_Fire,
                                        Flame_Thrower_vs_AFV_Defensive_Fire, Mark_Firers_Defensive_Fire,
                                        After_Fire_Checks_Defensive_Fire, true, false, false};
constexpr FireSegmentRow kAdvancingFire{FirepowerSegment::AdvancingFire, Can_Flame_Thrower_Fire, Is_Lone_ATR_Selection,
                                        ATR_vs_AFV_Advancing_Fire, Flame_Thrower_vs_AFV_Advancing_Fire,
                                        Mark_Firers_Advancing_Fire, After_Fire_Checks_Advancing_Fire, false, false,
                                        true};

} // namespace

// True when side is one of the scenario's two sides and that side's controller is the computer. A
// side matching neither gives false.
bool Computer_Plays(const CQARVDoc& doc, Nationality side)
{
    return (side == doc.scenario.sideA && doc.controllerA == CTRL_COMPUTER) ||
           (side == doc.scenario.sideB && doc.controllerB == CTRL_COMPUTER);
}

namespace {

// The unit whose computer order tells what the fire group attacks: the carrier of the first
// chosen weapon, else the first chosen unit.
const UnitRecord* Firing_Unit(const CQARVDoc& doc)
{
    // Weapon slots come first. An out-of-range weapon index breaks to the unit scan, but a weapon
    // whose owner is out of range yields nullptr without falling back.
    for (int slot = 0; slot < SUPPORT_WEAPON_RECORDS; ++slot)
        if (doc.selSupportWeaponChosen[slot]) {
            uint16_t sw = doc.selSupportWeapons[slot];
            if (sw >= SUPPORT_WEAPON_RECORDS) break;
            int16_t owner = doc.supportWeapons[sw].owner;
            return owner >= 0 && owner < UNIT_RECORDS ? &doc.units[owner] : nullptr;
        }
    for (int slot = 0; slot < SELECTED_UNITS; ++slot)
        if (doc.selUnitChosen[slot] && doc.selUnits[slot] < UNIT_RECORDS) return &doc.units[doc.selUnits[slot]];
    return nullptr;
}

// The chosen flame thrower: the weapon of the first chosen weapon slot.
} // namespace

// Returns the record index, not the slot. With no chosen slot it returns NONE, which callers treat
// as no weapon through their range tests.
int First_Chosen_Weapon(const CQARVDoc& doc)
{
    for (int slot = 0; slot < SUPPORT_WEAPON_RECORDS; ++slot)
        if (doc.selSupportWeaponChosen[slot]) return doc.selSupportWeapons[slot];
    return NONE;
}

namespace {

// Defensive Fire refuses units and weapons whose marks forbid this shot.
const char* Mark_Refusal(Game& g, int d)
{
    // Returns the first refusal met: units are tested in slot order, then weapons. LEADERs are
    // skipped among units because their marks are handled through their weapons and directing.
    CQARVDoc& doc = g.doc;
    for (int slot = 0; slot < SELECTED_UNITS; ++slot) {
        uint16_t unit = doc.selUnits[slot];
        if (!doc.selUnitChosen[slot] || unit >= UNIT_RECORDS) continue;
        const UnitRecord& u = doc.units[unit];
        if (u.unitClass == UNIT_LEADER) continue;
        // A First Fire unit is refused beyond adjacency, and also at any range when
        // Selected_SW_ROF_Usable is false for it.
        if (u.firstFire && (d > 1 || !Selected_SW_ROF_Usable(doc, unit)))
            return "UNITs marked with Defensive First Fire can only fire to an adjacent HEX";
        if (u.finalFire && !Selected_SW_ROF_Usable(doc, unit))
            return "UNITs marked with Defensive Final Fire cannot fire in Defensive Fire Segment";
    }
    for (int slot = 0; slot < SUPPORT_WEAPON_RECORDS; ++slot) {
        uint16_t sw = doc.selSupportWeapons[slot];
        if (!doc.selSupportWeaponChosen[slot] || sw >= SUPPORT_WEAPON_RECORDS) continue;
        const SupportWeaponRecord& w = doc.supportWeapons[sw];
        const UnitRecord* owner = w.owner >= 0 && w.owner < UNIT_RECORDS ? &doc.units[w.owner] : nullptr;
        bool directingLeader = owner && owner->unitClass == UNIT_LEADER && owner->directingFire;
        // Only machine guns and rifles are tested here; any other chosen weapon passes.
        if (Is_Machine_Gun(doc, sw)) {
            if (directingLeader) return "LEADER that is directing fire cannot fire his MACHINE GUN";
            if (w.firedFirstFire && d >= 2) return "MACHINE GUNS marked with with Defensive First Fire can only fire to an adjacent HEX";
            if (w.firedDefensive) return "MACHINE GUNS marked with Defensive Final Fire cannot fire in Defensive Fire Segment";
        } else if (Is_ATR(doc, sw)) {
            if (directingLeader) return "LEADER that is directing fire cannot fire his ATR";
            if (w.firedFirstFire && d > 1) return "ATR marked with with Defensive First Fire can only fire to an adjacent HEX";
            if (w.firedDefensive) return "MACHINE GUNS marked with Defensive Final Fire cannot fire in Defensive Fire Segment";
        }
    }
    return nullptr;
}

// The fire group counted: LEADERs, squads and half-squads, machine guns and rifles.
struct GroupCount {
    // leaders and others count chosen units by class. weapons counts only machine guns and rifles,
    // so a flame thrower adds nothing.
    int leaders = 0, others = 0, weapons = 0;
    bool machineGun = false, rifle = false;
    bool rifleBeyond12 = false;
};

// d only decides rifleBeyond12. For example, one chosen rifle at d = 13 sets rifle, weapons = 1
// and rifleBeyond12.
GroupCount Count_Group(const CQARVDoc& doc, int d)
{
    GroupCount c;
    for (int slot = 0; slot < SELECTED_UNITS; ++slot) {
        uint16_t unit = doc.selUnits[slot];
        if (!doc.selUnitChosen[slot] || unit >= UNIT_RECORDS) continue;
        if (doc.units[unit].unitClass == UNIT_LEADER)
            ++c.leaders;
        else
            ++c.others;
    }
    for (int slot = 0; slot < SUPPORT_WEAPON_RECORDS; ++slot) {
        uint16_t sw = doc.selSupportWeapons[slot];
        if (!doc.selSupportWeaponChosen[slot] || sw >= SUPPORT_WEAPON_RECORDS) continue;
        bool mg = Is_Machine_Gun(doc, sw), atr = Is_ATR(doc, sw);
        if (!mg && !atr) continue;
        ++c.weapons;
        c.machineGun |= mg;
        c.rifle |= atr;
        if (atr && d > 12) c.rifleBeyond12 = true;
    }
    return c;
}

// Unlike Count_Group, this counts a rifle beyond 12 hexes only while it has not yet fired
// (firedFire clear).
bool Has_Unfired_Rifle_Beyond_12(const CQARVDoc& doc, int d)
{
    if (d <= 12) return false;
    for (int slot = 0; slot < SUPPORT_WEAPON_RECORDS; ++slot) {
        uint16_t sw = doc.selSupportWeapons[slot];
        if (doc.selSupportWeaponChosen[slot] && sw < SUPPORT_WEAPON_RECORDS && Is_ATR(doc, sw) &&
            !doc.supportWeapons[sw].firedFire)
            return true;
    }
    return false;
}

// Cowering: the column moves left one or two steps on the firepower scale; -1 is no attack.
} // namespace

// The shift is the larger of the units' shift and the weapons' shift, and never less than 1. A
// unit part with a two-column cower and a weapon part with a one-column cower moves the column
// left by 2.
int Cowered_Column(Game& g, int column, const GroupFirepower& fp, bool flameThrowerMode)
{
    CQARVDoc& doc = g.doc;
    // A flame thrower shot has no inherent part here, but flameThrowerMode still brings in the
    // weapons' shift.
    int unitShift = fp.inherentPresent ? (Selection_Cowers_Two_Columns(doc).found ? 2 : 1) : 0;
    int weaponShift = (fp.weapons != 0 || flameThrowerMode) ? (Selected_SW_Cowers_Two_Columns(doc) ? 2 : 1) : 0;
    return Shift_IFT_Column_Left(column, std::max({unitShift, weaponShift, 1}));
}

namespace {

} // namespace

bool Attack_Cowers(Game& g, int red, int white)
{
    CQARVDoc& doc = g.doc;
    // Only doubles can cower. An acting LEADER, or a LEADER with a machine gun in the selection,
    // prevents it.
    if (!Is_Doubles(int16_t(red), int16_t(white)) || doc.actingLeader != NONE || Selection_Has_Leader_With_MG(g))
        return false;
    // Any phasing side other than British cowers on doubles. The British side cowers only when one
    // of the two exempt queries finds something.
    return doc.phasingSide != NAT_BRITISH || Selection_British_Cower_Exempt(doc).found ||
           Selected_SW_British_Cower_Exempt(doc);
}

namespace {

// Attacks the target groups of the hex with one running DR.
void Attack_Target_Groups(Game& g, int tx, int ty, int dr, int column, int tem, bool gunsMarked, bool cowers,
                          bool flameThrowerMode)
{
    // The running DR is shared by the hex's target groups in order: units, emplaced crews, marked
    // gun crews, then flame thrower carriers. Changes made for one group carry on to the next.
    CQARVDoc& doc = g.doc;
    // A column of -1 (cowered off the scale) gives no effect to every group without reading the
    // table.
    bool noEffect = column < 0;
    auto attack = [&](int roll, TargetSelectors s) {
        if (cowers) {
            g.view.Log_Write(COWERING_LINE);
            g.view.Log_Write("");
        }
        IftResult result = noEffect ? IftResult(IFT_NO_EFFECT) : doc.fireTable.at(roll, column);
        // No effect is sticky: once one group gets it, the later groups of this hex also get no
        // effect.
        if (result == IFT_NO_EFFECT) noEffect = true;
        Apply_IFT_Result(g, result, roll, column, s);
    };
    auto raiseForCrews = [&] {
        // The crew raise is applied once. tem becomes 2 afterwards, so a second crew group adds
        // nothing more. For example, dr 5 with tem 0 becomes 7 for the emplaced crews, and the
        // marked gun crews also roll 7.
        if (tem == 0) dr += 2;
        else if (tem == 1) dr += 1;
        tem = 2;
        if (dr < 0) dr = 0;
    };
    TargetSelectors s = TargetSelectors::Hex(tx, ty);
    if (Hex_Has_Unit_Without_Flame_Thrower(doc, tx, ty)) {
        if (dr < 0) dr = 0;
        attack(dr, s);
    }
    if (!flameThrowerMode && Hex_Has_Manned_Gun_Outside_Building(doc, tx, ty)) {
        raiseForCrews();
        TargetSelectors crews = s;
        crews.emplacedCrewGroup = 1;
        attack(dr, crews);
    }
    if (!flameThrowerMode && gunsMarked) {
        raiseForCrews();
        TargetSelectors gunCrews = s;
        gunCrews.gunTargetGroup = 1;
        attack(dr, gunCrews);
    }
    // The carriers' DR is one lower. A DR already at 0 stays 0, and a negative running DR is
    // clamped only for the table lookup.
    if (Hex_Has_Flame_Thrower(doc, tx, ty)) {
        if (dr > 0) --dr;
        TargetSelectors carriers = s;
        carriers.flameThrowerGroup = 1;
        attack(std::max(dr, 0), carriers);
    }
}

// A flame thrower may be lost or jam after it fires.
} // namespace

// The carrier class picks the loss test. A LEADER loses the weapon when red <= removal. An elite
// unit loses it when red + white >= removal. Any other unit loses it when red + white >= removal -
// 2; with removal 12 that is a total of 10 or more.
void Flame_Thrower_After_Effects(Game& g, const FireOutcome& o)
{
    CQARVDoc& doc = g.doc;
    if (o.flameThrower >= SUPPORT_WEAPON_RECORDS) return;
    SupportWeaponRecord& w = doc.supportWeapons[o.flameThrower];
    if (o.carrier < UNIT_RECORDS) {
        const UnitRecord& c = doc.units[o.carrier];
        bool lost = c.unitClass == UNIT_LEADER ? o.red <= w.removal
                    : c.quality == QUALITY_ELITE ? o.red + o.white >= w.removal
                                                 : o.red + o.white >= w.removal - 2;
        if (lost) Eliminate_Support_Weapon(g, o.flameThrower);
    }
    // The jam test runs even when the weapon was just eliminated, and only an exact match of the
    // roll total with breakdown jams it.
    if (w.breakdown == o.red + o.white) w.malfunctioned = 1;
}

namespace {

void Finish_Attack(Game& g, int fx, int fy)
{
    CQARVDoc& doc = g.doc;
    // Clearing areaDisplay makes a further click on this selection stop at the areaDisplay test in
    // Run_Infantry_Fire, until something sets it again.
    doc.areaDisplay = 0;
    Clear_Gun_Target_Marks(g);
    Select_Hex(g, fx, fy);
    g.view.Display_Hex_Units();
    g.view.Draw_Map();
}

// The family's one fire routine. crewAttack: the attack on the exposed crew of the target
// hex's vehicle, after the command's own validation, line of sight and fire report.
void Run_Infantry_Fire(Game& g, const FireSegmentRow& row, int fx, int fy, int tx, int ty, bool crewAttack)
{
    // Returns silently on an off-map hex, a hidden target, or a target with no enemy piece whose
    // second stack is empty. The refusals then follow in a fixed order, some before the fire
    // report and some after it.
    CQARVDoc& doc = g.doc;
    auto onGrid = [](int x, int y) { return x >= 0 && x < MAP_COLUMNS && y >= 0 && y < MAP_ROWS; };
    if (!onGrid(tx, ty) || !onGrid(fx, fy)) return;
    if (!Is_Hex_Visible(doc, tx, ty)) return;
    if (!Hex_Has_Enemy_Piece(doc, tx, ty, doc.phasingSide) && Hex_Second_Stack_Empty(doc, tx, ty)) return;
    int d = Hex_Distance(fx, fy, tx, ty);

    // A crew attack skips the mark refusals and line of sight; the command already did them before
    // calling Resolve_*.
    if (row.markRefusals && !crewAttack)
        if (const char* refusal = Mark_Refusal(g, d)) {
            g.view.Message_Box(refusal);
            return;
        }
    if (!crewAttack && !Check_LOS(g, 1, fx, fy, tx, ty)) return;

    FireOutcome o;
    o.firerX = fx;
    o.firerY = fy;
    o.targetX = tx;
    o.targetY = ty;
    // The carrier is the flame thrower's owner, or NONE when the owner is out of range. The loss
    // test and the tired test then skip it.
    int flameCheck = row.flameThrowerCheck(g);
    if (flameCheck == 0) return;
    if (flameCheck == 1) {
        o.flameThrowerMode = true;
        o.flameThrower = First_Chosen_Weapon(doc);
        int16_t owner = o.flameThrower < SUPPORT_WEAPON_RECORDS ? doc.supportWeapons[o.flameThrower].owner : int16_t(NONE);
        o.carrier = owner >= 0 && owner < UNIT_RECORDS ? owner : NONE;
        // A flame thrower reaches no target more than two levels above or below its own.
        if (std::abs(Get_Hex_Level(doc, fx, fy) - Get_Hex_Level(doc, tx, ty)) > 2) {
            g.view.Message_Box(FLAME_THROWER_LEVEL_MESSAGE);
            return;
        }
    }

    GroupCount count = Count_Group(doc, d);
    // Only Advancing Fire refuses here, before the report, for any chosen rifle beyond 12 hexes,
    // fired or not.
    if (row.atrLimitWhileCounting && count.rifleBeyond12) {
        g.view.Message_Box(ATR_ADVANCING_RANGE_MESSAGE);
        return;
    }
    // Exactly one LEADER with nothing else is refused; two LEADERs alone pass this test.
    if (count.leaders == 1 && count.others == 0 && count.weapons == 0) {
        g.view.Message_Box(LEADER_ALONE_MESSAGE);
        return;
    }
    if (row.flameRangeBeforeReport && o.flameThrowerMode && d > 2) {
        g.view.Message_Box(FLAME_THROWER_RANGE_MESSAGE);
        return;
    }

    // A selection the fire checks refused (a broken unit among the firers, ...) leaves no action
    // flag: such a click ends here in every segment, before a fire report could tell of a shot
    // that is never fired.
    if (!doc.hex(fx, fy).onMap || !doc.areaDisplay || Is_Water_Without_Bridge(doc, fx, fy)) return;

    // The firepower is computed before the report, but its refusal is shown only after the report
    // has been logged.
    GroupFirepower fp = Group_Firepower(doc, row.kind, d);
    g.view.Draw_Map();
    if (!crewAttack) {
        if (!Computer_Plays(doc, doc.phasingSide)) g.view.Log_Clear();
        Log_Fire_Report(g, fx, fy, tx, ty, 0, NONE);
    }
    // The Fire segment refuses only an unfired rifle beyond 12 hexes, and does so after the
    // report.
    if (row.kind == FirepowerSegment::Fire && Has_Unfired_Rifle_Beyond_12(doc, d)) {
        g.view.Message_Box(ATR_RANGE_MESSAGE);
        return;
    }
    // This catches flame throwers beyond 2 hexes in the segments whose row does not refuse them
    // earlier.
    if (o.flameThrowerMode && d > 2) {
        g.view.Message_Box(OUT_OF_RANGE_MESSAGE);
        return;
    }
    // A flame thrower's firepower is fixed by distance below, so the group's range refusal does
    // not apply to it.
    if (fp.refusal && !o.flameThrowerMode) {
        g.view.Message_Box(fp.refusal);
        return;
    }
    o.firepower = fp;
    o.machineGun = count.machineGun;
    o.rifle = count.rifle;
    o.counted = count.weapons > 0;

    // What is attacked: the personnel, the vehicle, or the vehicle's exposed crew.
    const HexRecord& target = doc.hex(tx, ty);
    uint16_t afv = target.afv;
    // The vehicle counts as enemy only when its index is valid and the hex's control is set to a
    // side other than the phasing one.
    bool enemyVehicle = afv < AFV_RECORDS && target.control != NONE && target.control != doc.phasingSide;
    bool computerActs = doc.phasingSide == Get_Computer_Side(doc) && doc.phasingSide != NONE;
    const UnitRecord* firingUnit = Firing_Unit(doc);
    uint16_t order = firingUnit ? firingUnit->aiOrder : uint16_t(NONE);
    // Only a human firer is asked; the computer's order has chosen its target already.
    auto vehicleChosen = [&] {
        // When the hex holds no unit of the controlling side, the vehicle is the only target and
        // no question is asked. Otherwise a computer firer gets false and relies on its order.
        if (!Hex_Has_Unit_Of_Side(doc, tx, ty, target.control)) return true;
        return !computerActs && g.view.Ask_Yes_No(TARGET_AFV_QUESTION);
    };
    if (!crewAttack) {
        if (row.loneAtrCheck(g)) {
            // Vehicle attacks by a lone rifle or a flame thrower hand over to the segment's own
            // routine and end this one, so no marks or after-fire checks run here.
            if ((computerActs && order == ORDER_ATR_AFV) || (enemyVehicle && vehicleChosen())) {
                row.atrVsAfv(g, fx, fy, tx, ty);
                return;
            }
        } else if (o.flameThrowerMode) {
            if ((computerActs && order == ORDER_FT_AFV) || (enemyVehicle && vehicleChosen())) {
                row.flameThrowerVsAfv(g, fx, fy, tx, ty);
                return;
            }
        } else if ((computerActs && (order == ORDER_FIRE_GROUP_AFV || order == ORDER_MG_GROUP_AFV)) ||
                   (enemyVehicle && doc.afvs[afv].crewExposed && vehicleChosen())) {
            crewAttack = true;
        }
    }
    // A crew attack needs a vehicle in the hex; without one the personnel are attacked.
    if (crewAttack && afv >= AFV_RECORDS) crewAttack = false;

    // A flame thrower fires at 24 firepower at 0 or 1 hex and at 12 at 2 hexes; otherwise the
    // group total sets the column.
    int column = FP_To_IFT_Column(o.flameThrowerMode ? (d <= 1 ? 24 : 12) : fp.total);
    int leadership = doc.actingLeader != NONE && doc.actingLeader >= 0 && doc.actingLeader < UNIT_RECORDS
                         ? doc.units[doc.actingLeader].leadershipDrm
                         : 0;
    // Exhaustion is at most +1, however many chosen units, or the flame thrower's carrier, are
    // tired.
    int exhaustion = 0;
    for (int slot = 0; slot < SELECTED_UNITS; ++slot)
        if (doc.selUnitChosen[slot] && doc.selUnits[slot] < UNIT_RECORDS && doc.units[doc.selUnits[slot]].tired)
            exhaustion = 1;
    if (o.flameThrowerMode && o.carrier < UNIT_RECORDS && doc.units[o.carrier].tired) exhaustion = 1;
    // The crew attack uses no terrain modifier, and its DR takes -2 instead. Gun crews are marked
    // only for a personnel attack.
    int tem = crewAttack ? 0 : Get_Hex_TEM(doc, tx, ty, NONE);
    bool gunsMarked = !crewAttack && Mark_Guns_In_Target_Hex(g, tem, fx, fy, tx, ty);

    o.red = Roll_Die(g, 6);
    o.white = Roll_Die(g, 6);
    int total = o.red + o.white;
    int hindrance = doc.losHindrance + doc.losSmokeHindrance;
    bool firerLower = Get_Hex_Level(doc, fx, fy) < Get_Hex_Level(doc, tx, ty);
    int dr;
    // For example, red 3 and white 2 with no hindrance, exhaustion or leadership, from a lower
    // hex: a crew attack gives 5 + 1 - 2 = 4. A personnel attack on tem 0 gives 6, and on tem 1
    // gives 6 (the +1 for a lower hex applies only at tem 0). A flame thrower shot gives 5.
    if (crewAttack)
        dr = total + hindrance + exhaustion + leadership + (firerLower ? 1 : 0) - 2;
    else if (o.flameThrowerMode)
        dr = total + hindrance + exhaustion;
    else
        dr = total + hindrance + exhaustion + leadership + tem + (tem == 0 && firerLower ? 1 : 0);

    // Cowering is decided from the dice alone, after the DR is built, and only moves the column.
    o.cowers = Attack_Cowers(g, o.red, o.white);
    if (o.cowers) column = Cowered_Column(g, column, fp, o.flameThrowerMode);

    if (crewAttack) {
        if (o.cowers) {
            g.view.Log_Write(COWERING_LINE);
            g.view.Log_Write("");
        }
        // The crew attack clamps a negative DR to 0 and rolls once on the table.
        IftResult result = column < 0 ? IftResult(IFT_NO_EFFECT) : doc.fireTable.at(std::max(dr, 0), column);
        Apply_IFT_Result_To_AFV_Crew(g, result, afv);
    } else {
        Attack_Target_Groups(g, tx, ty, dr, column, tem, gunsMarked, o.cowers, o.flameThrowerMode);
    }

    // Marks come before the after-fire checks because those checks read the weapons' fired state.
    // The flame thrower's loss and jam are settled before them too.
    row.markFirers(g, o);
    g.ui.fireSource = {fx, fy};
    g.ui.fireTarget = {tx, ty};
    // The rifle sound plays when some unit adds firepower or a rifle was counted. The machine gun
    // sound depends only on a counted machine gun.
    Play_Fire_Effects(g, fp.inherentPresent || o.rifle, o.machineGun, o.flameThrowerMode, 0, 0, 0, NONE, NONE, 0, 0);
    g.view.Draw_Map();
    if (o.flameThrowerMode) Flame_Thrower_After_Effects(g, o);
    row.afterFireChecks(g, o);
    Finish_Attack(g, fx, fy);
}

} // namespace

// The Infantry_* commands run the full routine. The Resolve_* forms pass crewAttack = true, which
// skips the mark refusals, line of sight and report and goes straight to the crew attack.
void Infantry_Fire(Game& g, int fx, int fy, int tx, int ty) { Run_Infantry_Fire(g, kFireSegment, fx, fy, tx, ty, false); }
void Infantry_Defensive_Fire(Game& g, int fx, int fy, int tx, int ty) { Run_Infantry_Fire(g, kDefensiveFire, fx, fy, tx, ty, false); }
void Infantry_Advancing_Fire(Game& g, int fx, int fy, int tx, int ty) { Run_Infantry_Fire(g, kAdvancingFire, fx, fy, tx, ty, false); }
void Resolve_Infantry_Fire(Game& g, int fx, int fy, int tx, int ty) { Run_Infantry_Fire(g, kFireSegment, fx, fy, tx, ty, true); }
void Resolve_Infantry_Defensive_Fire(Game& g, int fx, int fy, int tx, int ty) { Run_Infantry_Fire(g, kDefensiveFire, fx, fy, tx, ty, true); }
void Resolve_Infantry_Advancing_Fire(Game& g, int fx, int fy, int tx, int ty) { Run_Infantry_Fire(g, kAdvancingFire, fx, fy, tx, ty, true); }

} // namespace gh
