/*
 * Fills one scenario-file record (unit, support weapon, gun or vehicle) from a type number, the
 * record's number and a side. Unit values come from the rules' profiles or leader ratings, falling
 * back to the compiler's own tables. Weapon, gun and vehicle values come from the tables in
 * counter_data. Vehicle classes (turret, half-track, casemate and so on) come from the mount field
 * of the game's gunnery table through the small Is_ helpers. Each Fill_ function returns false
 * when a lookup finds no row; Fill_Unit and Fill_Gun write some fields before their lookups can
 * fail.
 */
#include "counter_records.h"

#include <initializer_list>
#include <string_view>

#include "counter_data.h"
#include "data/afv_names.h"
#include "data/gun_tables.h"
#include "data/unit_names.h"
#include "data/unit_profiles.h"
#include "data/vehicle_gunnery.h"

namespace gh::scn {

namespace {

// The type values the rules keep beside a profile: B is 1 for leaders and 3 for the rest.
constexpr int16_t kTypeValueBLeader = 1;
constexpr int16_t kTypeValueBOthers = 3;
// Every unit, leader or not, starts with this many rout factors, as both maximum and remainder.
constexpr float kRoutFactors = 6.0f;

// Vehicle kind codes: the two kinds on wheels or half-tracks use the second set of sounds.
constexpr int16_t kKindTank = 200;
constexpr int16_t kKindCasemate = 201;
constexpr int16_t kKindSpArtillery = 202;
// Used for every movement kind other than fully tracked, which covers half-tracks and both kinds
// of armoured car.
constexpr int16_t kKindWheeled = 208;
// Chosen by the OPEN flag of the gunnery row: open-topped vehicles get kTopOpen, all others get
// kTopClosed.
constexpr int32_t kTopOpen = 300;
constexpr int32_t kTopClosed = 303;

// Machine guns of vehicles: normal range and breakdown.
constexpr int16_t kBowMgRange = 4;
constexpr int16_t kMgRange = 6;
// Given to an anti-aircraft machine gun of firepower 4 or more; lighter ones get kMgRange.
constexpr int16_t kHeavyMgRange = 8;
constexpr int16_t kMgBreakdown = 12;
// A vehicle's malfunctioned main armament or machine gun is repaired on a die of 1, as the
// infantry's machine guns are.
constexpr int16_t kVehicleRepairNumber = 1;

// The vehicle classes come from the game's own type table, the one list the rules read too.
bool Mount_Is(int t, VehicleMount mount)
{
    // A type with no gunnery row matches no mount, so an unknown type is none of the classes below
    // and Vehicle_Movement_Kind treats it as fully tracked.
    const VehicleGunneryRow* row = Vehicle_Gunnery(t);
    return row && row->mount == mount;
}
bool Is_Turreted_Armoured_Car(int t) { return Mount_Is(t, VehicleMount::TURRETED_ARMOURED_CAR); }
bool Is_Turretless_Armoured_Car(int t) { return Mount_Is(t, VehicleMount::TURRETLESS_ARMOURED_CAR); }
bool Is_Halftrack(int t) { return Mount_Is(t, VehicleMount::HALFTRACK); }
bool Is_Casemate(int t) { return Mount_Is(t, VehicleMount::CASEMATE); }
bool Is_Sp_Artillery(int t) { return Mount_Is(t, VehicleMount::SP_ARTILLERY); }
bool Is_Turreted_Tank(int t) { return Mount_Is(t, VehicleMount::TURRETED_TANK); }

ScnAfvMgRecord Mg(int16_t firepower, int16_t range)
{
    // A firepower of 0 or less means the vehicle has no such gun: all four numbers become NONE and
    // the range argument is ignored. For example, Mg(2, 4) gives firepower 2, range 4, breakdown
    // 12, repair 1, while Mg(0, 6) gives NONE throughout.
    ScnAfvMgRecord mg{};
    mg.firepower = firepower > 0 ? firepower : int16_t(NONE);
    mg.normalRange = firepower > 0 ? range : int16_t(NONE);
    mg.breakdownNumber = firepower > 0 ? kMgBreakdown : int16_t(NONE);
    mg.repairNumber = firepower > 0 ? kVehicleRepairNumber : int16_t(NONE);
    mg.reserved8 = NONE;
    return mg;
}

// The other movement pairs follow the unit's own factors and quality.
void Set_Movement_Pairs(ScnUnitRecord& unit, float own, Quality quality)
{
    // The defaults are 6/6/8. A conscript unit with own factors under 4 gets 5/5/7, and a green
    // one under 4 gets only run lowered to 5. For example, own 3.0 green gives with-leader 6, run
    // 5, run-with-leader 8; own 4.0 keeps the defaults whatever the quality.
    float withLeader = 6.0f, run = 6.0f, runWithLeader = 8.0f;
    if (own < 4.0f && quality == QUALITY_CONSCRIPT) withLeader = 5.0f, run = 5.0f, runWithLeader = 7.0f;
    if (own < 4.0f && quality == QUALITY_GREEN) run = 5.0f;
    // Each pair sets maximum and remainder equal, so the record starts with its full allowance.
    unit.moveFactorsMax = unit.moveFactorsLeft = own;
    unit.moveWithLeaderMax = unit.moveWithLeaderLeft = withLeader;
    unit.runMax = unit.runLeft = run;
    unit.runWithLeaderMax = unit.runWithLeaderLeft = runWithLeader;
    unit.routMax = unit.routLeft = kRoutFactors;
}

} // namespace

UnitClass Unit_Type_Class(int unitType)
{
    // A type with no name is read as an empty string, which matches neither prefix and so counts
    // as a half-squad.
    std::string_view name = Unit_Type_Name_Untagged(unitType) ? Unit_Type_Name_Untagged(unitType) : "";
    if (name.starts_with("SQUAD")) return UNIT_SQUAD;
    if (name.starts_with("LEADER")) return UNIT_LEADER;
    return UNIT_HALF_SQUAD;  // half-squads and crews
}

// Inclusive range between the two crew constants, so every type code lying between them counts as
// a crew.
bool Is_Crew_Type(int unitType) { return unitType >= CREW_TYPE_GE && unitType <= CREW_TYPE_GB; }

// Casemates, self-propelled artillery, half-tracks and turretless armoured cars have no turret, so
// Fill_Vehicle sets their turret facing to NONE.
bool Vehicle_Has_Turret(int type) { return Is_Turreted_Tank(type) || Is_Turreted_Armoured_Car(type); }

bool Vehicle_Is_Open_Topped(int type)
{
    const VehicleGunneryRow* row = Vehicle_Gunnery(type);
    return row && (row->flags & vehicle_flags::OPEN) != 0;
}

MovementKind Vehicle_Movement_Kind(int type)
{
    // Half-track is checked first. Any type that is neither a half-track nor an armoured car,
    // unknown types included, moves as fully tracked.
    if (Is_Halftrack(type)) return MOVE_HALFTRACK;
    if (Is_Turreted_Armoured_Car(type) || Is_Turretless_Armoured_Car(type)) return MOVE_ARMOURED_CAR;
    return MOVE_FULLY_TRACKED;
}

bool Fill_Unit(ScnUnitRecord& unit, int number, Nationality side, int unitType, Experience experience)
{
    // The identity fields below are written before any lookup, so a false return still leaves them
    // set in the record.
    UnitClass unitClass = Unit_Type_Class(unitType);
    unit.id = uint16_t(number);
    unit.side = side;
    unit.unitClass = unitClass;
    unit.unitType = uint16_t(unitType);
    unit.experience = experience;
    if (unitClass == UNIT_LEADER) {
        // Leaders take morale, rally morale and leadership DRM from their rating. Their fire
        // values are zero, and their movement comes from the fixed leader constants, including the
        // wounded movement.
        const LeaderRating* rating = Leader_Type_Rating(unitType);
        if (!rating) return false;
        unit.quality = NONE;
        unit.firepower = 0;
        unit.assaultFire = 0;
        unit.normalRange = 0;
        unit.morale = unit.rallyMorale = uint16_t(rating->morale);
        unit.leadershipDrm = rating->leadership;
        unit.unitValue = 0;
        unit.typeValueA = 0;
        unit.leaderTypeFlag = 1;
        unit.typeValueB = kTypeValueBLeader;
        unit.moveFactorsMax = unit.moveFactorsLeft = LEADER_MOVE_FACTORS;
        unit.moveWithLeaderMax = unit.moveWithLeaderLeft = LEADER_MOVE_FACTORS;
        unit.runMax = unit.runLeft = LEADER_RUN_FACTORS;
        unit.runWithLeaderMax = unit.runWithLeaderLeft = LEADER_RUN_FACTORS;
        unit.woundedMoveMax = unit.woundedMoveLeft = LEADER_WOUNDED_MOVE_FACTORS;
        unit.routMax = unit.routLeft = kRoutFactors;
        return true;
    }
    Quality quality;
    int16_t firepower, range, morale, rally, typeValueA, value;
    int32_t assaultFire;
    float moveFactors;
    // The rules' profile wins over the compiler's table when both hold the type; with neither, the
    // unit cannot be filled.
    if (const UnitTypeProfile* p = Unit_Type_Profile(unitType)) {
        quality = p->quality, firepower = p->firepower, assaultFire = p->assaultFire, range = p->range;
        moveFactors = p->moveFactors, morale = p->morale, rally = p->rally, typeValueA = p->typeValueA, value = p->unitValue;
    } else if (const ExtraUnitData* e = Extra_Unit_Data(unitType)) {
        quality = e->quality, firepower = e->firepower, assaultFire = e->assaultFire, range = e->range;
        moveFactors = e->moveFactors, morale = e->morale, rally = e->rally, typeValueA = e->typeValueA, value = e->unitValue;
    } else {
        return false;
    }
    unit.quality = quality;
    unit.firepower = uint16_t(firepower);
    unit.assaultFire = assaultFire;
    unit.normalRange = uint16_t(range);
    unit.morale = uint16_t(morale);
    unit.rallyMorale = uint16_t(rally);
    unit.leadershipDrm = NONE;
    unit.unitValue = uint16_t(value);
    unit.typeValueA = typeValueA;
    unit.leaderTypeFlag = 0;
    unit.typeValueB = kTypeValueBOthers;
    // Called after quality is set, because the movement pairs depend on quality as well as the own
    // factors.
    Set_Movement_Pairs(unit, moveFactors, quality);
    return true;
}

bool Fill_Support_Weapon(ScnSupportWeaponRecord& weapon, int number, Nationality side, int type)
{
    const SupportWeaponData* d = Support_Weapon_Data(type);
    // The lookup comes first, so a false return leaves the record untouched.
    if (!d) return false;
    weapon.id = int16_t(number);
    weapon.nationality = side;
    weapon.type = SupportWeaponType{int16_t(type)};
    weapon.firepower = d->firepower;
    weapon.range = d->range;
    weapon.portage = d->portage;
    weapon.rof = d->rof;
    weapon.breakdown = d->breakdown;
    weapon.repair = d->repair;
    weapon.removal = d->removal;
    weapon.smokeNumber = d->smokeNumber;
    // Smoke and white phosphorus start unused whatever their numbers are.
    weapon.smokeExhausted = 0;
    weapon.wpNumber = d->wpNumber;
    weapon.wpExhausted = 0;
    return true;
}

bool Fill_Gun(ScnOrdnanceRecord& gun, int number, Nationality side, int type, int facing)
{
    const GunData* d = Gun_Data(type);
    if (!d) return false;
    gun.id = int16_t(number);
    gun.nationality = side;
    gun.type = int16_t(type);
    gun.breakdown = d->breakdown;
    // Every gun is repaired on 1; the table holds no repair number for guns.
    gun.repair = 1;
    gun.rof = d->rof;
    gun.minRange = d->minRange;
    gun.maxRange = d->maxRange;
    gun.manhandling = d->manhandling;
    gun.hitModifier = d->hitModifier;
    gun.targetValueBonus = 0;
    gun.facing = int16_t(facing);
    gun.heavyTurnFlag = d->heavyTurn;
    gun.crewMoveFlag = d->crewMoves;
    // The gun tables hold one row per type in the order of the display names.
    const GunTypeRow* row = Gun_Type_Row(type);
    if (!row) return false;
    // The name index is the row's position in Gun_Type_Rows, found by pointer difference, so
    // Gun_Type_Row must return a pointer into that same array. All other fields are already
    // written when this can fail.
    gun.nameIndex = int32_t(row - Gun_Type_Rows().data());
    return true;
}

bool Fill_Vehicle(ScnAfvRecord& afv, int number, Nationality side, int type, int facing, bool crewExposed)
{
    const VehicleData* d = Vehicle_Data(type);
    if (!d) return false;
    bool turret = Vehicle_Has_Turret(type);
    bool openTopped = Vehicle_Is_Open_Topped(type);
    afv.id = int16_t(number);
    afv.side = side;
    afv.typeCode = int16_t(type);
    afv.nameIndex = Afv_Name_Index(type);
    afv.movementKind = Vehicle_Movement_Kind(type);
    // Any vehicle that is not fully tracked gets the wheeled code. Otherwise casemates get 201,
    // self-propelled artillery 202, and the rest 200.
    afv.kindCode = afv.movementKind != MOVE_FULLY_TRACKED ? kKindWheeled
                   : Is_Casemate(type)                   ? kKindCasemate
                   : Is_Sp_Artillery(type)               ? kKindSpArtillery
                                                         : kKindTank;
    afv.topKind = openTopped ? kTopOpen : kTopClosed;
    afv.maCrewCode = d->maCrew;
    // An open-topped vehicle is exposed whatever the caller asks for.
    afv.crewExposed = openTopped || crewExposed ? 1 : 0;
    afv.targetSizeDrm = d->targetSize;
    // A vehicle has a main armament only when its range is positive. Otherwise breakdown, repair
    // and range are NONE and the rate of fire falls back to 2.
    bool mainArmament = d->maRange > 0;
    afv.maBreakdownNumber = mainArmament ? d->maBreakdown : NONE;
    afv.maRepairNumber = mainArmament ? kVehicleRepairNumber : NONE;
    afv.maRof = mainArmament ? d->maRof : 2;  // the machine guns of an MG halftrack fire at this rate
    afv.fireRangeValue = mainArmament ? d->maRange : NONE;
    // Reads afv.maRof after it is set above. For example, hull front 3, turret front 4, ROF 2 and
    // range 48 give 4 + 3 + 4 + 4 + 4 = 19.
    afv.aiValue = 4 + d->hullFront + d->turretFront + 2 * afv.maRof + d->maRange / 10;
    afv.oobHidden = 0;  // every vehicle of a scenario is listed and placeable by a human player
    afv.hullFrontAf = d->hullFront;
    afv.hullSideAf = d->hullSide;
    afv.turretFrontAf = d->turretFront;
    afv.turretSideAf = d->turretSide;
    // A bog class of 0 in the table is stored as NONE.
    afv.bogClass = d->bogClass != 0 ? d->bogClass : int16_t(NONE);
    afv.radioNumber = d->radioNumber;
    afv.radioless = d->radioNumber > 0 ? 1 : 0;
    afv.movementAllowance = afv.mpLeft = d->movement;
    // The hull facing is stored offset by 10 and the turret facing is not: facing 2 gives hull 12
    // and turret 2.
    afv.hullFacing = int16_t(10 + facing);
    afv.turretFacing = turret ? int16_t(facing) : int16_t(NONE);
    afv.bowMg = Mg(d->bowMg, kBowMgRange);
    afv.coaxMg = Mg(d->coaxMg, kMgRange);
    // An anti-aircraft gun of firepower 4 or more reaches range 8, lighter ones range 6.
    afv.aaMg = Mg(d->aaMg, d->aaMg >= 4 ? kHeavyMgRange : kMgRange);
    afv.aiOrder = NONE;
    afv.immobilized = 0;
    return true;
}

} // namespace gh::scn
