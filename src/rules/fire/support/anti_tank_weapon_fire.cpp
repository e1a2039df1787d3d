// A light anti-tank weapon or the Molotov projector fired at a hex. Their warheads are no use
// against infantry in the open: the target is the personnel of a building (or rubble), the crew
// of a gun emplaced outside a building, or the hex's vehicle, to which the shot is handed over.

#include <algorithm>

#include "board/hex_geometry.h"
#include "board/hex_piece_state.h"
#include "board/hex_stack_queries.h"
#include "board/hex_terrain_queries.h"
#include "board/los_queries.h"
#include "board/los_trace.h"
#include "board/terrain_effect.h"
#include "board/unit_queries.h"
#include "board/view_hex_predicates.h"
#include "board/weapon_predicates.h"
#include "rules/fire/infantry/fire_records.h"
#include "rules/fire/infantry/residual_fire.h"
#include "rules/fire/ordnance/fire_helpers.h"
#include "rules/fire/support/anti_tank_weapon_rules.h"
#include "rules/fire/support/support_shot.h"
#include "rules/fire/support/support_weapon_fire.h"
#include "rules/fire/support/support_weapon_tables.h"
#include "rules/fire/support/weapon_wear.h"
#include "rules/morale/elimination.h"
#include "rules/morale/fire_results.h"
#include "rules/morale/target_groups.h"
#include "state/side_lookups.h"

namespace gh {

namespace {

constexpr const char* TARGET_AFV_QUESTION = "Target the AFV ?";

// What the two families do differently at personnel.
struct FamilyRow {
    AntiTankFamily family;
    KillModel vehicleModel;
    bool (*weaponRules)(SupportShot&);
    bool leader;                  // the acting leader's modifier and marks
    bool fireCountBeforeTarget;   // First Fire counts the shot before the target kind (else after)
    bool fireCountForVehicle;     // First Fire counts the shot at the vehicle before handing it over
    bool quietOpening;            // First Fire and Defensive Fire repaint only once the target is known
    FiredTexts texts;
};

constexpr FamilyRow kFamilies[] = {
    {AntiTankFamily::LightAntiTank, KillModel::LightAntiTank, Light_Anti_Tank_Weapon_Rules, true, false, false, true,
     {"BAZOOKA/PANZERSCHRECK/PIAT already First Fired so can't fire again",
      "There are no Moved Personnel Units/AFV in the current targeted HEX",
      "BAZOOKA/PANZERSCHRECK/PIAT already Fired in Defensive First Fire",
      "BAZOOKA/PANZERSCHRECK/PIAT already Fired in Defensive Fire Segment"}},
    {AntiTankFamily::MolotovProjector, KillModel::MolotovProjector, Molotov_Projector_Rules, false, true, true, false,
     {"MOL-P already First Fired so can't fire again", "There are no Moved UNITs in the current targeted HEX",
      "MOL-P already Fired in Defensive First Fire", "MOL-P already Fired in Defensive Fire Segment"}},
};

// The unit a critical hit strikes alone.
using Drawn = DrawnTargetUnit;

Drawn Draw_Random_Unit(SupportShot& s)
{
    return Draw_Random_Target_Unit(s.g, s.tx, s.ty, s.first_fire());
}

// The shot at the personnel once it has hit.
struct PersonnelShot {
    SupportShot& s;
    bool building;      // else a gun target
    int tem;
    int emplacement;    // replaces the TEM against a gun's crew
    int common;         // hindrance, elevation, leader, First Fire and Advancing Fire terms
    int firepower;

    void attack(int row, int column, int32_t ftGroup, int32_t crewGroup, bool alone, const Drawn& drawn, bool counted)
    {
        Game& g = s.g;
        if (!alone && counted &&
            Collect_Target_Units(g, ftGroup, drawn.named1(), drawn.named2(), crewGroup, 0, s.tx, s.ty) <= 0)
            return;
        IftResult result = Fire_Table_Result(s.doc(), row, column);
        Apply_IFT_Result(g, result, s.first_fire() ? 1 : 0, row, column, ftGroup, 0, alone ? 1 : 0, drawn.named1(),
                         drawn.named2(), crewGroup, 0, s.tx, s.ty);
    }
};

// Returns the effect dice total, the check roll of the weapon's wear.
int Attack_Personnel(PersonnelShot& p, bool critical, bool latw)
{
    SupportShot& s = p.s;
    CQARVDoc& doc = s.doc();
    int effect = Roll_Die(s.g, 6);
    effect += Roll_Die(s.g, 6);
    bool pinnedAlways = s.segment == FireSegment::FirstFire || s.segment == FireSegment::Defensive;
    // The Fire segment's light anti-tank weapon counts a pinned carrier against a critical hit
    // and against a gun's crew; only the First Fire and Defensive Fire shots count it everywhere.
    bool pinnedCriticalAndGun = pinnedAlways || (latw && s.segment == FireSegment::Fire);
    bool counted = s.segment == FireSegment::Fire;
    int column = FP_To_IFT_Column(p.firepower);
    Drawn drawn;
    if (critical) {
        drawn = Draw_Random_Unit(s);
        int row = std::max(effect + p.common + Carrier_Modifier(s, true, pinnedCriticalAndGun) -
                               (p.building ? p.tem : p.emplacement), 0);
        int doubled = FP_To_IFT_Column(2 * p.firepower);
        if (p.building && drawn.unit != NONE && !drawn.crew && Hex_Has_Unit_Without_Flame_Thrower(doc, s.tx, s.ty))
            p.attack(row, doubled, 0, 0, true, drawn, counted);
        else if (!p.building && drawn.unit != NONE && drawn.crew)
            p.attack(row, doubled, 0, 1, true, drawn, counted);
        doc.criticalHit = 0;
        if (drawn.unit != NONE && doc.units[drawn.unit].ordnance != NONE) Eliminate_Ordnance(s.g, doc.units[drawn.unit].ordnance);
    }
    if (p.building) {
        int row = std::max(effect + p.common + Carrier_Modifier(s, true, pinnedAlways) + p.tem, 0);
        if (Hex_Has_Unit_Without_Flame_Thrower(doc, s.tx, s.ty)) p.attack(row, column, 0, 0, false, drawn, counted);
        if (Hex_Has_Flame_Thrower(doc, s.tx, s.ty)) p.attack(row > 0 ? row - 1 : row, column, 1, 0, false, drawn, counted);
    } else {
        int row = std::max(effect + p.common + Carrier_Modifier(s, true, pinnedCriticalAndGun) + p.emplacement, 0);
        p.attack(row, column, 0, 1, false, drawn, counted);
    }
    return effect;
}

// Residual fire of a First Fire hit: half the firepower less the hindrance (the Molotov
// projector's is 2), a column lower for a TIRED carrier and, for a light anti-tank weapon, for a
// leader of +1.
void Leave_Residual_Fire(SupportShot& s, bool latw, int firepower)
{
    CQARVDoc& doc = s.doc();
    int residual = (latw ? firepower / 2 : 2) - Hindrance(doc);
    if (residual < 1) return;
    int column = FP_To_IFT_Column(residual);
    if (s.carrier->tired) column = Shift_IFT_Column_Left(column, 1);
    if (latw && column >= 0 && Leader_Modifier(s) == 1 && doc.actingLeader != NONE) column = Shift_IFT_Column_Left(column, 1);
    if (column < 0 || column > 11) return;
    Place_Residual_Fire(s.g, s.tx, s.ty, column);
}

bool Computer_Fires(const SupportShot& s)
{
    Nationality computer = Get_Computer_Side(s.g.doc);
    return computer != NONE && computer == s.firing;
}

} // namespace

void Anti_Tank_Weapon_Fire(Game& g, AntiTankFamily family, FireSegment segment, int fx, int fy, int tx, int ty)
{
    const FamilyRow& row = kFamilies[int(family)];
    bool latw = family == AntiTankFamily::LightAntiTank;
    SupportShot s(g, segment, fx, fy, tx, ty);
    CQARVDoc& doc = g.doc;

    // --- the checks: nothing is rolled or changed before they all pass
    if (!Is_Hex_Visible(doc, tx, ty)) return;
    if (s.first_fire()) {
        if (!First_Fire_Target_Valid(s)) return;
    } else if (!Target_Hex_Occupied(s)) {
        return;
    }
    if (!Check_LOS(g, 1, fx, fy, tx, ty)) return;
    if (s.first_fire() && row.fireCountBeforeTarget && !Check_Fire_Count(g, tx, ty, 0, 0)) return;
    bool building = Is_Building_Or_Rubble_Hex(doc, tx, ty);
    bool gunTarget = !building && Hex_Has_Manned_Gun_Outside_Building(doc, tx, ty);
    if (!building && !gunTarget) {
        bool vehicle = s.first_fire() ? Hex_Has_Enemy_AFV(doc, tx, ty, Nationality(doc.otherSide))
                                      : Hex_Has_Enemy_AFV(doc, tx, ty, s.firing) || doc.hex(tx, ty).afv2 != NONE;
        if (!vehicle) return;
    }
    if (s.first_fire() && !row.fireCountBeforeTarget && !Check_Fire_Count(g, tx, ty, 0, 0)) return;
    if (!Take_Chosen_Weapon(s)) return;
    if (!row.weaponRules(s)) return;
    if (!Not_Fired_In_Segment(s, row.texts)) return;
    if (!Firer_Hex_Ready(s.doc(), s.fx, s.fy)) return;
    const AntiTankWeaponRow* weapon = Anti_Tank_Weapon_Row(s.w->type);
    if (!weapon) return;
    // The vehicle is handed the shot when it is not the firer's own, whoever holds the hex; a hex
    // with neither personnel to attack nor such a vehicle is no target, and nothing is spent.
    uint16_t afv = doc.hex(tx, ty).afv;
    bool vehicleTarget = afv < AFV_RECORDS && doc.afvs[afv].side != s.firing;
    if (!building && !gunTarget && !vehicleTarget) return;

    // --- the shot
    bool quiet = row.quietOpening && (segment == FireSegment::FirstFire || segment == FireSegment::Defensive);
    if (!quiet) g.view.Draw_Map();
    Open_Fire_Report(s.g, s.fx, s.fy, s.tx, s.ty, 0, NONE);
    if (vehicleTarget) {
        Nationality vehicleSide = doc.afvs[afv].side;
        if (s.first_fire() && row.fireCountForVehicle && !Check_Fire_Count(g, tx, ty, 0, 1)) return;
        bool toVehicle = true;
        // The vehicle's own side's infantry in a building or at a gun may be the better target;
        // only a human firer is asked.
        if (Hex_Has_Unit_Of_Side(doc, tx, ty, vehicleSide) && (building || gunTarget) && !Computer_Fires(s))
            toVehicle = g.view.Ask_Yes_No(TARGET_AFV_QUESTION);
        if (toVehicle) {
            Support_Weapon_vs_AFV(g, row.vehicleModel, segment, fx, fy, tx, ty);
            return;
        }
    }
    if (quiet) {
        g.view.Log_Write("");
        g.view.Draw_Map();
    }

    int tem = Get_Hex_TEM(doc, tx, ty, NONE);
    int elevation = Elevation_Bonus(s, tem);
    PersonnelShot p{s, building, tem, tem == 0 || tem == 1 ? 2 : 0, 0, weapon->firepower};
    p.common = Hindrance(doc) + elevation + (row.leader ? Leader_Modifier(s) : 0);
    if (s.first_fire()) p.common += Moving_Target_Modifier(s.doc(), s.tx, s.ty, true, elevation == 0);
    if (segment == FireSegment::Advancing) p.common += 2;
    Roll_Two_Dice(s.g, s.red, s.white, s.dr);
    bool critical = s.dr == 2;
    doc.criticalHit = critical ? 1 : 0;
    int targetTerm = building ? p.tem : p.emplacement;
    int modified = s.dr + p.common + Carrier_Modifier(s, true, true) + (critical ? -targetTerm : targetTerm);
    int toHit = Anti_Tank_Weapon_To_Hit(*weapon, s.range());
    bool hit = toHit != NO_TO_HIT && modified <= toHit;
    int checkRoll = s.dr;
    if (hit) checkRoll = Attack_Personnel(p, critical, latw);

    Mark_Shot(s, row.leader);
    if (s.first_fire()) Record_Fire(g, tx, ty, 0, 0);
    Show_Shot(s, weapon->piatSound ? ShotSound::Piat : ShotSound::Bazooka);
    g.view.Draw_Map();
    if (latw)
        Light_Anti_Tank_Weapon_Wear(s, checkRoll);
    else
        Molotov_Projector_Wear(s, checkRoll);
    if (s.first_fire() && hit) Leave_Residual_Fire(s, latw, weapon->firepower);
    Finish_Shot(s);
}

void LATW_Fire(Game& g, int fx, int fy, int tx, int ty) { Anti_Tank_Weapon_Fire(g, AntiTankFamily::LightAntiTank, FireSegment::Fire, fx, fy, tx, ty); }
void LATW_First_Fire(Game& g, int fx, int fy, int tx, int ty) { Anti_Tank_Weapon_Fire(g, AntiTankFamily::LightAntiTank, FireSegment::FirstFire, fx, fy, tx, ty); }
void LATW_Defensive_Fire(Game& g, int fx, int fy, int tx, int ty) { Anti_Tank_Weapon_Fire(g, AntiTankFamily::LightAntiTank, FireSegment::Defensive, fx, fy, tx, ty); }
void LATW_Advancing_Fire(Game& g, int fx, int fy, int tx, int ty) { Anti_Tank_Weapon_Fire(g, AntiTankFamily::LightAntiTank, FireSegment::Advancing, fx, fy, tx, ty); }
void MOL_P_Fire(Game& g, int fx, int fy, int tx, int ty) { Anti_Tank_Weapon_Fire(g, AntiTankFamily::MolotovProjector, FireSegment::Fire, fx, fy, tx, ty); }
void MOL_P_First_Fire(Game& g, int fx, int fy, int tx, int ty) { Anti_Tank_Weapon_Fire(g, AntiTankFamily::MolotovProjector, FireSegment::FirstFire, fx, fy, tx, ty); }
void MOL_P_Defensive_Fire(Game& g, int fx, int fy, int tx, int ty) { Anti_Tank_Weapon_Fire(g, AntiTankFamily::MolotovProjector, FireSegment::Defensive, fx, fy, tx, ty); }
void MOL_P_Advancing_Fire(Game& g, int fx, int fy, int tx, int ty) { Anti_Tank_Weapon_Fire(g, AntiTankFamily::MolotovProjector, FireSegment::Advancing, fx, fy, tx, ty); }

} // namespace gh
