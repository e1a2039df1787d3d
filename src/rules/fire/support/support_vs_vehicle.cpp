// A support weapon against the vehicle of a hex. The four kinds share the checks, the fire
// report, the marks and the end of the shot; their kill models differ: the light anti-tank
// weapons and the anti-tank rifles roll to hit, find the struck side and its armour and roll
// to kill; the Molotov projector rolls to hit and then against a fixed kill number; the flame
// thrower makes a single roll against a kill number by range.

#include <algorithm>

#include "board/afv_classes.h"
#include "board/hex_stack_queries.h"
#include "board/los_queries.h"
#include "board/terrain_effect.h"
#include "board/view_hex_predicates.h"
#include "data/afv_names.h"
#include "game/text_format.h"
#include "rules/combat/stack_compaction.h"
#include "rules/combat/vehicle_hits.h"
#include "rules/fire/infantry/fire_records.h"
#include "rules/fire/ordnance/gun_ammunition.h"
#include "rules/fire/ordnance/to_hit_numbers.h"
#include "rules/fire/support/anti_tank_weapon_rules.h"
#include "rules/fire/support/support_shot.h"
#include "rules/fire/support/support_weapon_fire.h"
#include "rules/fire/support/support_weapon_tables.h"
#include "rules/fire/support/weapon_wear.h"
#include "rules/fire/vehicles/struck_side.h"
#include "rules/fire/vehicles/vehicle_elimination.h"
#include "rules/morale/elimination.h"

namespace gh {

namespace {

// Accepts every shot, so for the flame thrower the weapon-rule check never stops it.
bool No_Weapon_Rules(SupportShot&) { return true; }

// The limit is inclusive: at 12 hexes the shot fires, at 13 it is refused before any die is
// rolled.
bool Rifle_Range_Rule(SupportShot& s)
{
    if (s.range() <= ATR_RANGE_LIMIT) return true;
    s.refuse("ATR can only fire maximum range of 12 Hexes");
    return false;
}

// What each kind does differently against a vehicle.
struct KillModelRow {
    // Rows are found by this kind's numeric value, so kKillModels must keep the enum's order.
    KillModel model;
    bool occupiedTest;               // the target hex must hold an enemy piece or a second stack
    bool occupiedTestDefensiveOnly;  // ... in the Defensive Fire segment only
    bool firstFireFirstStackOnly;    // First Fire: only an enemy vehicle in the first vehicle slot counts
    // False only for the flame thrower, whose single roll in Flame_Kill replaces both the to-hit
    // and the kill roll.
    bool toHitRoll;
    bool armour;                     // hit location and armour decide (else a fixed kill number)
    // Adds Leader_Modifier to the to-hit total and is passed to Mark_Shot; the flame thrower makes
    // no to-hit roll, so for it only the marks see this flag.
    bool leader;                     // the acting leader's modifier and marks
    bool hitSound;                   // the AVF_MISS sound after a hit
    // Runs after Take_Chosen_Weapon; false ends the shot before the fire report opens.
    bool (*weaponRules)(SupportShot&);
    FiredTexts texts;
};

// Occupation tests by row: the Molotov projector makes it in every segment but First Fire, the
// anti-tank rifle never, the other two only in Defensive Fire.
constexpr KillModelRow kKillModels[] = {
    {KillModel::LightAntiTank, true, true, true, true, true, true, true, Light_Anti_Tank_Weapon_Rules,
     {"BAZOOKA/PANZERSCHRECK/PIAT already First Fired so can't fire again",
      "There are no Moved Personnel Units/AFV in the current targeted HEX",
      "BAZOOKA/PANZERSCHRECK/PIAT already Fired in Defensive First Fire",
      "BAZOOKA/PANZERSCHRECK/PIAT already Fired in Defensive Fire Segment"}},
    {KillModel::AntiTankRifle, false, false, false, true, true, true, true, Rifle_Range_Rule,
     {"ATR already First Fired so can't fire again", "There are no Moved Personnel Units/AFV in the current targeted HEX",
      "ATR already Fired in Defensive First Fire", "ATR already Fired in Defensive Fire Segment"}},
    {KillModel::FlameThrower, true, true, false, false, false, true, false, No_Weapon_Rules,
     {"FLAME THROWER already First Fired so can't fire again",
      "There are no Moved Personnel Units/AFV in the current targeted HEX",
      "FLAME THROWER already Fired in Defensive First Fire", "FLAME THROWER already Fired in Defensive Fire Segment"}},
    {KillModel::MolotovProjector, true, false, true, true, false, false, false, Molotov_Projector_Rules,
     {"MOL-P already First Fired so can't fire again", "There are no Moved Personnel Units/AFV in the current targeted HEX",
      "MOL-P already Fired in Defensive First Fire", "MOL-P already Fired in Defensive Fire Segment"}},
};

// There is no bounds check, so every KillModel value needs a row at its own index.
const KillModelRow& Row_Of(KillModel model) { return kKillModels[int(model)]; }

// The vehicle of the target hex's first slot, when a vehicle the firer may attack stands there.
int Target_Vehicle(SupportShot& s, const KillModelRow& row)
{
    // NONE unless a counted second stack or Hex_Has_Enemy_AFV qualifies the hex and the first slot
    // holds a valid vehicle of the other side; a second-slot vehicle is never chosen. In First
    // Fire the light anti-tank weapon and the Molotov projector do not let a second stack qualify
    // the hex.
    CQARVDoc& doc = s.doc();
    const HexRecord& hex = doc.hex(s.tx, s.ty);
    bool secondStack = !(s.first_fire() && row.firstFireFirstStackOnly) && hex.afv2 != NONE;
    if (!Hex_Has_Enemy_AFV(doc, s.tx, s.ty, s.firing) && !secondStack) return NONE;
    if (hex.afv == NONE || hex.afv >= AFV_RECORDS) return NONE;
    // The shot falls on the first slot's vehicle: never on one of the firer's own side.
    if (doc.afvs[hex.afv].side == s.firing) return NONE;
    return hex.afv;
}

// Runs the checks in order until one fails, before any report or die; vehicle holds a usable index
// only when this returns true.
bool Vehicle_Shot_Checks(SupportShot& s, const KillModelRow& row, int& vehicle)
{
    CQARVDoc& doc = s.doc();
    if (!Is_Hex_Visible(doc, s.tx, s.ty)) return false;
    // First Fire uses its own target test in place of the occupation test.
    if (s.first_fire()) {
        if (!First_Fire_Target_Valid(s)) return false;
    } else if (row.occupiedTest && (!row.occupiedTestDefensiveOnly || s.segment == FireSegment::Defensive)) {
        if (!Target_Hex_Occupied(s)) return false;
    }
    vehicle = Target_Vehicle(s, row);
    if (vehicle == NONE) return false;
    // Pairs with Record_Fire after the shot: the First Fire record must allow one more shot
    // flagged as being at a vehicle.
    if (s.first_fire() && !Check_Fire_Count(s.g, s.tx, s.ty, 0, 1)) return false;
    if (!Take_Chosen_Weapon(s)) return false;
    if (!row.weaponRules(s)) return false;
    if (!Not_Fired_In_Segment(s, row.texts)) return false;
    return Firer_Hex_Ready(s.doc(), s.fx, s.fy);
}

// Anti-tank rifles use their own number plus a range modifier; other kinds read their row by
// range. Example: SW_US_BAZOOKA_43 gives 7 at range 3 and NO_TO_HIT at range 5, as does a type
// without a row.
int To_Hit_Number(SupportShot& s, const KillModelRow& row)
{
    if (row.model == KillModel::AntiTankRifle)
        return ATR_To_Hit_Number(0, s.fx, s.fy, s.tx, s.ty) + ATR_Range_Modifier(s.doc(), s.sw, s.fx, s.fy, s.tx, s.ty);
    const AntiTankWeaponRow* weapon = Anti_Tank_Weapon_Row(s.w->type);
    return weapon ? Anti_Tank_Weapon_To_Hit(*weapon, s.range()) : NO_TO_HIT;
}

// The caller needs the dice plus this total to be at most the to-hit number. Example in Advancing
// Fire with Hindrance 1, TEM 1, size -1, a moving target, leader and carrier modifiers 0: 1 + 1 -
// 1 + 2 + 2 = 5.
int To_Hit_Modifiers(SupportShot& s, const KillModelRow& row, const AfvRecord& target, int vehicle)
{
    CQARVDoc& doc = s.doc();
    int drm = Hindrance(doc);
    int tem = Get_Hex_TEM(doc, s.tx, s.ty, vehicle);
    // A non-zero TEM counts alone; the elevation bonus applies only where the TEM is zero.
    drm += tem == 0 ? Elevation_Bonus(s, tem) : tem;
    int size = target.targetSizeDrm;
    // Only sizes 1, -1 and -2 apply; any other value adds nothing.
    drm += size == 1 || size == -1 || size == -2 ? size : 0;
    // First Fire counts only movement in this segment; other segments count a vehicle in motion or
    // one that has moved.
    bool moving = s.first_fire() ? bool(target.movedThisSegment) : (target.inMotion || target.hasMoved);
    if (moving) drm += 2;
    if (row.leader) drm += Leader_Modifier(s);
    drm += Carrier_Modifier(s, true, true);
    if (s.segment == FireSegment::Advancing) drm += 2;
    return drm;
}


// The vehicle destroyed in the target hex; the hex's second stack moves up, except while the
// target is still moving in the Movement segment.
void Destroy_Vehicle(SupportShot& s, int vehicle)
{
    Eliminate_AFV(s.g, vehicle, s.tx, s.ty);
    if (!s.first_fire()) Compact_Hex_Stacks(s.g, s.tx, s.ty);
    s.g.view.Log_Write("");
}

// Hit location and armour, the kill roll, the outcome. Returns the kill roll.
int Armour_Kill(SupportShot& s, const KillModelRow& row, int vehicle)
{
    Game& g = s.g;
    CQARVDoc& doc = s.doc();
    AfvRecord& target = doc.afvs[vehicle];
    const auto [hull, turret] = Struck_Aspects(g, vehicle, s.tx, s.ty);
    // For a light anti-tank weapon a row exists here: a hit needs a to-hit number other than
    // NO_TO_HIT, and only a type with a row gets one.
    int basic = row.model == KillModel::AntiTankRifle ? ATR_Basic_To_Kill(g, s.sw) : Anti_Tank_Weapon_Row(s.w->type)->basicToKill;
    // Example: SW_GE_PANZERSCHRECK, 26, on a critical rear hull hit gives 26 * 2 + 1 = 53 before
    // armour.
    int toKill = basic * (doc.criticalHit ? 2 : 1) + (hull == FACING_REAR.v ? 1 : 0);
    if (row.model == KillModel::AntiTankRifle) toKill += ATR_To_Kill_Range_Modifier(g, s.sw, s.fx, s.fy, s.tx, s.ty);
    // Reuses the to-hit dice: red below white strikes the turret, otherwise the hull.
    bool turretHit = s.red < s.white;
    int aspect = turretHit ? turret : hull;
    toKill -= Armour_Of_Aspect(target, aspect);
    // Example: SW_US_BAZOOKA_43, 13, against armour 8 nets 5; a roll of 4 destroys, 5 shocks or
    // immobilizes, 6 fails. The returned roll becomes the wear check roll.
    int kill = Roll_Die(g, 6);
    kill += Roll_Die(g, 6);
    if (kill < toKill) {
        g.view.Log_Write(Penetration_Line(aspect, ""));
        Destroy_Vehicle(s, vehicle);
    } else if (kill == toKill) {
        Apply_AFV_Shock_Or_Immobilization(g, vehicle, s.tx, s.ty, turretHit, false);
    } else {
        g.view.Log_Write(Format_Text("%s ID#: %d  failed to penetrate AF of  %s ID#: %d  in HEX [ %d, %d ]", s.weapon_name(),
                                     s.sw, AFV_Display_Name(g, vehicle), vehicle, s.tx, s.ty));
    }
    return kill;
}

// The Molotov projector's kill: burning, the vehicle leaves dispersed smoke in its hex.
int Molotov_Kill(SupportShot& s, int vehicle)
{
    Game& g = s.g;
    CQARVDoc& doc = s.doc();
    const AfvRecord& target = doc.afvs[vehicle];
    // Only the hull aspect counts here; armour is never read.
    int hull = Target_AFV_Hull_Aspect(g, s.tx, s.ty).v;
    // Only the base number doubles on a critical hit. Example: rear hull, exposed crew and topKind
    // 302 give 6 + 1 + 1 + 1 = 9; a roll of 8 destroys, 9 does nothing.
    int killNumber = MOLOTOV_KILL_NUMBER * (doc.criticalHit ? 2 : 1) + (hull == FACING_REAR.v ? 1 : 0) +
                     (target.crewExposed ? 1 : 0) + (target.topKind == 302 ? 1 : 0);
    int kill = Roll_Die(g, 6);
    kill += Roll_Die(g, 6);
    if (kill < killNumber) {
        Destroy_Vehicle(s, vehicle);
        // Read after Destroy_Vehicle, so the smoke goes on the hex as it stands after any
        // compaction.
        HexRecord& hex = doc.hex(s.tx, s.ty);
        hex.smoke = SMOKE_DISPERSED;
        hex.smokeSide = Nationality(doc.phasingSide);
    }
    return kill;
}

// The flame thrower's single roll: the vehicle burns or is untouched.
void Flame_Kill(SupportShot& s, int vehicle)
{
    const AfvRecord& target = s.doc().afvs[vehicle];
    // Stored in the shot, where Flame_Thrower_Removal reads these dice later.
    Roll_Two_Dice(s.g, s.red, s.white, s.dr);
    // Range 2 gives 4; every other range gives 8.
    int killNumber = s.range() == 2 ? FLAME_THROWER_KILL_TWO_HEXES : FLAME_THROWER_KILL_ADJACENT;
    // Example: a roll of 6 at range 2 with an exposed crew nets 5 and misses 4; with topKind 302
    // as well it nets 3 and kills. A roll equal to the kill number kills here, unlike the other
    // kinds.
    int roll = s.dr - (target.crewExposed ? 1 : 0) - (target.topKind == 302 ? 2 : 0);
    if (roll <= killNumber) {
        Eliminate_AFV(s.g, vehicle, s.tx, s.ty);
        if (!s.first_fire()) Compact_Hex_Stacks(s.g, s.tx, s.ty);
        s.g.view.Log_Write("");
    }
}

// The Molotov projector always uses the PIAT sound; a light anti-tank weapon follows its row's
// piatSound and falls back to the bazooka sound when it has no row.
ShotSound Sound_Of(const SupportShot& s, KillModel model)
{
    switch (model) {
    case KillModel::AntiTankRifle: return ShotSound::AntiTankRifle;
    case KillModel::FlameThrower: return ShotSound::FlameThrower;
    case KillModel::MolotovProjector: return ShotSound::Piat;
    case KillModel::LightAntiTank: break;
    }
    const AntiTankWeaponRow* weapon = Anti_Tank_Weapon_Row(s.w->type);
    return weapon && weapon->piatSound ? ShotSound::Piat : ShotSound::Bazooka;
}

} // namespace

// Runs in a fixed order: checks, report, roll and kill, then the shared end. A refused shot
// returns before the report opens.
void Support_Weapon_vs_AFV(Game& g, KillModel model, FireSegment segment, int fx, int fy, int tx, int ty)
{
    const KillModelRow& row = Row_Of(model);
    SupportShot s(g, segment, fx, fy, tx, ty);
    int vehicle = NONE;
    if (!Vehicle_Shot_Checks(s, row, vehicle)) return;
    CQARVDoc& doc = s.doc();
    Open_Fire_Report(s.g, s.fx, s.fy, s.tx, s.ty, 0, NONE);

    bool hit = false;
    int checkRoll = 0;  // the last two-dice total of the shot
    if (row.toHitRoll) {
        int toHit = To_Hit_Number(s, row);
        int drm = To_Hit_Modifiers(s, row, doc.afvs[vehicle], vehicle);
        Roll_Two_Dice(s.g, s.red, s.white, s.dr);
        // NO_TO_HIT misses whatever the dice show. Example: to-hit 9 with modifiers 5 hits on a
        // roll of 4 or less.
        hit = toHit != NO_TO_HIT && s.dr + drm <= toHit;
        // The kill functions read this flag; it is cleared after the roll so it cannot reach a
        // later shot.
        doc.criticalHit = s.dr == 2 ? 1 : 0;
        // On a miss the to-hit dice total stays the check roll; a hit replaces it with the kill
        // roll.
        checkRoll = s.dr;
        if (hit) checkRoll = row.armour ? Armour_Kill(s, row, vehicle) : Molotov_Kill(s, vehicle);
    } else {
        Flame_Kill(s, vehicle);
        checkRoll = s.dr;
    }

    doc.criticalHit = 0;
    Mark_Shot(s, row.leader);
    // Matches the Check_Fire_Count test made before the shot.
    if (s.first_fire()) Record_Fire(g, tx, ty, 0, 1);
    Show_Shot(s, Sound_Of(s, model));
    // Plays only for kinds with hitSound, only on a hit, and only with sound effects on.
    if (hit && row.hitSound && g.ui.optSoundFx) g.view.Play_Sound("AVF_MISS");
    g.view.Draw_Map();
    // Wear by kind from the check roll; the flame thrower's removal test reads the dice Flame_Kill
    // stored instead.
    switch (model) {
    case KillModel::LightAntiTank: Light_Anti_Tank_Weapon_Wear(s, checkRoll); break;
    case KillModel::AntiTankRifle: Malfunction_On_Breakdown_Number(s, checkRoll); break;
    case KillModel::MolotovProjector: Molotov_Projector_Wear(s, checkRoll); break;
    case KillModel::FlameThrower: Flame_Thrower_Removal(s); break;
    }
    Finish_Shot(s);
}

// Each entry point fixes the kind and the segment and passes the hexes on unchanged.
void LATW_vs_AFV_Fire(Game& g, int fx, int fy, int tx, int ty) { Support_Weapon_vs_AFV(g, KillModel::LightAntiTank, FireSegment::Fire, fx, fy, tx, ty); }
void LATW_vs_AFV_First_Fire(Game& g, int fx, int fy, int tx, int ty) { Support_Weapon_vs_AFV(g, KillModel::LightAntiTank, FireSegment::FirstFire, fx, fy, tx, ty); }
void LATW_vs_AFV_Defensive_Fire(Game& g, int fx, int fy, int tx, int ty) { Support_Weapon_vs_AFV(g, KillModel::LightAntiTank, FireSegment::Defensive, fx, fy, tx, ty); }
void LATW_vs_AFV_Advancing_Fire(Game& g, int fx, int fy, int tx, int ty) { Support_Weapon_vs_AFV(g, KillModel::LightAntiTank, FireSegment::Advancing, fx, fy, tx, ty); }
void ATR_vs_AFV_Fire(Game& g, int fx, int fy, int tx, int ty) { Support_Weapon_vs_AFV(g, KillModel::AntiTankRifle, FireSegment::Fire, fx, fy, tx, ty); }
void ATR_vs_AFV_First_Fire(Game& g, int fx, int fy, int tx, int ty) { Support_Weapon_vs_AFV(g, KillModel::AntiTankRifle, FireSegment::FirstFire, fx, fy, tx, ty); }
void ATR_vs_AFV_Defensive_Fire(Game& g, int fx, int fy, int tx, int ty) { Support_Weapon_vs_AFV(g, KillModel::AntiTankRifle, FireSegment::Defensive, fx, fy, tx, ty); }
void ATR_vs_AFV_Advancing_Fire(Game& g, int fx, int fy, int tx, int ty) { Support_Weapon_vs_AFV(g, KillModel::AntiTankRifle, FireSegment::Advancing, fx, fy, tx, ty); }
void Flame_Thrower_vs_AFV_Fire(Game& g, int fx, int fy, int tx, int ty) { Support_Weapon_vs_AFV(g, KillModel::FlameThrower, FireSegment::Fire, fx, fy, tx, ty); }
void Flame_Thrower_vs_AFV_First_Fire(Game& g, int fx, int fy, int tx, int ty) { Support_Weapon_vs_AFV(g, KillModel::FlameThrower, FireSegment::FirstFire, fx, fy, tx, ty); }
void Flame_Thrower_vs_AFV_Defensive_Fire(Game& g, int fx, int fy, int tx, int ty) { Support_Weapon_vs_AFV(g, KillModel::FlameThrower, FireSegment::Defensive, fx, fy, tx, ty); }
void Flame_Thrower_vs_AFV_Advancing_Fire(Game& g, int fx, int fy, int tx, int ty) { Support_Weapon_vs_AFV(g, KillModel::FlameThrower, FireSegment::Advancing, fx, fy, tx, ty); }
void MOL_P_vs_AFV_Fire(Game& g, int fx, int fy, int tx, int ty) { Support_Weapon_vs_AFV(g, KillModel::MolotovProjector, FireSegment::Fire, fx, fy, tx, ty); }
void MOL_P_vs_AFV_First_Fire(Game& g, int fx, int fy, int tx, int ty) { Support_Weapon_vs_AFV(g, KillModel::MolotovProjector, FireSegment::FirstFire, fx, fy, tx, ty); }
void MOL_P_vs_AFV_Defensive_Fire(Game& g, int fx, int fy, int tx, int ty) { Support_Weapon_vs_AFV(g, KillModel::MolotovProjector, FireSegment::Defensive, fx, fy, tx, ty); }
void MOL_P_vs_AFV_Advancing_Fire(Game& g, int fx, int fy, int tx, int ty) { Support_Weapon_vs_AFV(g, KillModel::MolotovProjector, FireSegment::Advancing, fx, fy, tx, ty); }

} // namespace gh
