/*
 * Builds every named target search of the computer opponent from the one search routine. Each
 * entry point packs its arguments into a SearchFirer and hands Run_Target_Search a constant
 * SearchRow. A row pairs an eligibility predicate, which returns 0 or an estimator column, with a
 * table of estimators indexed by that column and by the fire-segment case. The adapter templates
 * bend each estimator's own argument list to the shared SearchEstimator signature. The rows are
 * built at compile time and hold no state of their own, so all state lives in the Game passed
 * through.
 */
#include "ai/target_search/search_workers.h"

#include "ai/estimate/afv_estimators.h"
#include "ai/estimate/group_strength.h"
#include "ai/estimate/ordnance_estimators.h"
#include "ai/estimate/support_weapon_estimators.h"
#include "ai/shared/order_codes.h"
#include "ai/target_search/eligibility.h"
#include "ai/target_search/hex_target_values.h"
#include "ai/target_search/search_worker.h"
#include "game/game.h"
#include "state/document.h"

namespace gh {
namespace {

// --- the estimators, as the searches call them

using GunChooser = int (*)(Game&, int crew, int gun, int fx, int fy, int tx, int ty);
using VehicleChooser = int (*)(Game&, int afv, int fx, int fy, int tx, int ty);
using MachineGunChooser = int (*)(Game&, int afv, int mg, int fx, int fy, int tx, int ty);
using GroupStrength = int (*)(Game&, int range, int fx, int fy, int tx, int ty);
using WeaponChooser = int (*)(Game&, int unit, int sw, int fx, int fy, int tx, int ty);

// NONE means the unit carries no support weapon, as Carries_Weapon and Support_Weapon_Column test.
// It is read afresh at each call, so a hex is rated with whatever weapon the unit holds at that
// moment.
int Carried_Weapon(const Game& g, int unit) { return g.doc.units[unit].supportWeapon; }

// Each adapter drops whatever its estimator does not take: the range here and in the vehicle, MG,
// carried and given adapters, the firer in Group_Estimate. The template argument fixes the
// estimator at compile time, so each instance is a plain function pointer that can go into a
// constexpr table.
template <GunChooser E>
int Crew_Chooser(Game& g, const SearchFirer& f, int fx, int fy, int tx, int ty, int) { return E(g, f.unit, f.gun, fx, fy, tx, ty); }
// Passes only the vehicle, so the main-armament rows work with the firer Vehicle_Arc builds, whose
// mg stays NONE.
template <VehicleChooser E>
int Vehicle_Chooser(Game& g, const SearchFirer& f, int fx, int fy, int tx, int ty, int) { return E(g, f.afv, fx, fy, tx, ty); }
// The mg index given to the search picks the machine gun whose estimator is asked.
template <MachineGunChooser E>
int MG_Chooser(Game& g, const SearchFirer& f, int fx, int fy, int tx, int ty, int) { return E(g, f.afv, f.mg, fx, fy, tx, ty); }
// Rates from the range the search worked out and from both hexes alone. The SearchFirer is not
// read, so the unit matters only through where fx, fy lie.
template <GroupStrength E>
int Group_Estimate(Game& g, const SearchFirer&, int fx, int fy, int tx, int ty, int range) { return E(g, range, fx, fy, tx, ty); }
// The unit's own support weapon.
template <WeaponChooser E>
int Carried_Chooser(Game& g, const SearchFirer& f, int fx, int fy, int tx, int ty, int) { return E(g, f.unit, Carried_Weapon(g, f.unit), fx, fy, tx, ty); }
// The support weapon given to the search.
template <WeaponChooser E>
int Given_Chooser(Game& g, const SearchFirer& f, int fx, int fy, int tx, int ty, int) { return E(g, f.unit, f.sw, fx, fy, tx, ty); }
// A flame thrower's target is rated by what the hex is worth, in every segment.
int Target_Value(Game& g, const SearchFirer&, int, int, int tx, int ty, int) { return Hex_Target_Value(g.doc, tx, ty); }

// --- may the weapon fire at the hex (0 no; otherwise the estimator column)

int Gun_May_Fire(Game& g, const SearchFirer& f, int fx, int fy, int tx, int ty, int) { return Gun_Can_Fire_At_Hex(g, f.gun, fx, fy, tx, ty); }
// These forward to the weapon's shared can-fire test and pass its answer through unchanged as the
// column.
int Main_Armament_May_Fire(Game& g, const SearchFirer& f, int fx, int fy, int tx, int ty, int) { return AFV_MA_Can_Fire_At_Hex(g, f.afv, fx, fy, tx, ty); }
int Machine_Gun_May_Fire(Game& g, const SearchFirer& f, int fx, int fy, int tx, int ty, int) { return AFV_MG_Can_Fire_At_Hex(g, f.afv, f.mg, fx, fy, tx, ty); }
// Reads only the firer's hex and the range, never the target hex. This is why the group rows set
// eligibleByRange: every target at one range gets the same answer.
int MG_Group_Reaches(Game& g, const SearchFirer&, int fx, int fy, int, int, int range) { return Hex_Has_MG_In_Range(g.doc, range, fx, fy); }
int Fire_Group_Reaches(Game& g, const SearchFirer&, int fx, int fy, int, int, int range) { return Hex_Has_Fire_Group_In_Range(g.doc, range, fx, fy); }
// A unit without a support weapon fails every predicate built on this before the weapon's own test
// is asked, so those tests never receive NONE as the weapon.
bool Carries_Weapon(const Game& g, const SearchFirer& f) { return Carried_Weapon(g, f.unit) != NONE; }
// The && yields a bool, so the column is 1 or 0 even when the reach test returns more. Column 1 is
// the only column One() fills, so the MG group vehicle row always rates with it.
int MG_Group_Reaches_Vehicle(Game& g, const SearchFirer& f, int fx, int fy, int tx, int ty, int range) { return Carries_Weapon(g, f) && MG_Group_Reaches(g, f, fx, fy, tx, ty, range); }
// Needs a carried weapon and an anti-tank rifle within reach of the firer's hex at this range. The
// target hex is ignored, which matches the eligibleByRange flag on ATR_AFV.
int ATR_Reaches(Game& g, const SearchFirer& f, int fx, int fy, int, int, int range) { return Carries_Weapon(g, f) && Hex_Has_ATR_In_Range(g.doc, range, fx, fy); }
int LATW_May_Fire(Game& g, const SearchFirer& f, int fx, int fy, int tx, int ty, int) { return Carries_Weapon(g, f) && LATW_Can_Fire_At_Hex(g, Carried_Weapon(g, f.unit), fx, fy, tx, ty); }
int Flame_Thrower_May_Fire(Game& g, const SearchFirer& f, int fx, int fy, int tx, int ty, int) { return Carries_Weapon(g, f) && Flame_Thrower_Can_Fire_At_Hex(g, Carried_Weapon(g, f.unit), fx, fy, tx, ty); }
// Tests the mortar given to the search, not the unit's own weapon, in step with Given_Chooser in
// LIGHT_MORTAR_VS_AFV. A firer built without sw answers 0 for every hex.
int Light_Mortar_May_Fire(Game& g, const SearchFirer& f, int fx, int fy, int tx, int ty, int) { return f.sw != NONE && Light_Mortar_Can_Fire_At_Hex(g, f.sw, fx, fy, tx, ty); }
// The unit's support weapon, by the first predicate that lets it fire: 1 LATW or MOL-P, 2 light
// mortar, 3 flame thrower.
int Support_Weapon_Column(Game& g, const SearchFirer& f, int fx, int fy, int tx, int ty, int)
{
    int sw = Carried_Weapon(g, f.unit);
    // Without a weapon the column is 0 and the hex is not rated.
    if (sw == NONE) return 0;
    // The order of the tests settles the column when more than one passes: a weapon that may fire
    // both as a LATW and as a flame thrower is rated by the LATW estimators. Columns 1, 2 and 3
    // line up with the three tables of SW_HEX.
    if (LATW_Can_Fire_At_Hex(g, sw, fx, fy, tx, ty)) return 1;
    if (Light_Mortar_Can_Fire_At_Hex(g, sw, fx, fy, tx, ty)) return 2;
    if (Flame_Thrower_Can_Fire_At_Hex(g, sw, fx, fy, tx, ty)) return 3;
    return 0;
}

// --- the rows

using Copies = std::array<SearchEstimator, ESTIMATOR_COPIES>;  // Fire, Defensive Fire, Advancing Fire, other segments, forced hex
// Every slot is nullptr, so an empty column rates each hex 0, below every threshold. In a row
// built with One(), an eligibility answer of 2 or 3 therefore never yields an order.
constexpr Copies NO_ESTIMATOR{};
using Columns = std::array<Copies, 3>;

// Four tests with a count of 4: the fifth slot is value-initialised and lies beyond the count the
// row gives.
constexpr std::array<UnitTest, 5> GUN_CATEGORIES{UnitTest::GunCrew, UnitTest::MgOrLightMortar, UnitTest::Latw, UnitTest::AnyUnit};
constexpr std::array<UnitTest, 5> VEHICLE_CATEGORIES{UnitTest::GunCrew, UnitTest::FlameThrower, UnitTest::Latw, UnitTest::MgOrLightMortar, UnitTest::AnyUnit};
// WholeHex comes last, so the infantry rows' final category takes the hex as a whole instead of
// testing one unit.
constexpr std::array<UnitTest, 5> INFANTRY_CATEGORIES{UnitTest::GunCrew, UnitTest::MgOrLightMortar, UnitTest::Latw, UnitTest::WholeHex};
// Used by the vehicle and smoke rows, whose count is 0. Their TargetKind, not a category, says
// what they look at.
constexpr std::array<UnitTest, 5> NO_CATEGORIES{};

// Slots follow EstimatorCopy: Fire, Defensive Fire, Advancing Fire, other segment, forced hex. A
// nullptr in the other-segment slot rates every hex 0 there, so a gun gets no order outside the
// fire segments.
constexpr Copies GUN_VS_HEX{Crew_Chooser<Choose_Ordnance_Attack_vs_Hex_Fire>, Crew_Chooser<Choose_Ordnance_Attack_vs_Hex_Defensive_Fire>, Crew_Chooser<Choose_Ordnance_Attack_vs_Hex_Advancing_Fire>, nullptr, Crew_Chooser<Choose_Ordnance_Attack_vs_Hex_First_Fire>};
constexpr Copies GUN_VS_AFV{Crew_Chooser<Choose_Ordnance_Attack_vs_AFV_Fire>, Crew_Chooser<Choose_Ordnance_Attack_vs_AFV_Defensive_Fire>, Crew_Chooser<Choose_Ordnance_Attack_vs_AFV_Advancing_Fire>, nullptr, Crew_Chooser<Choose_Ordnance_Attack_vs_AFV_First_Fire>};
// Smoke is rated only in Fire and Defensive Fire. In Advancing Fire, in other segments and for the
// forced hex, every hex rates 0 and nothing is chosen.
constexpr Copies GUN_SMOKE_COPIES{Crew_Chooser<Choose_Ordnance_Smoke_Attack_Fire>, Crew_Chooser<Choose_Ordnance_Smoke_Attack_Defensive_Fire>, nullptr, nullptr, nullptr};
constexpr Copies MA_VS_HEX{Vehicle_Chooser<Choose_AFV_MA_Attack_vs_Hex_Fire>, Vehicle_Chooser<Choose_AFV_MA_Attack_vs_Hex_Defensive_Fire>, Vehicle_Chooser<Choose_AFV_MA_Attack_vs_Hex_Advancing_Fire>, nullptr, Vehicle_Chooser<Choose_AFV_MA_Attack_vs_Hex_First_Fire>};
constexpr Copies MA_VS_AFV{Vehicle_Chooser<Choose_AFV_MA_Attack_vs_AFV_Fire>, Vehicle_Chooser<Choose_AFV_MA_Attack_vs_AFV_Defensive_Fire>, Vehicle_Chooser<Choose_AFV_MA_Attack_vs_AFV_Advancing_Fire>, nullptr, Vehicle_Chooser<Choose_AFV_MA_Attack_vs_AFV_First_Fire>};
constexpr Copies MA_SMOKE_COPIES{Vehicle_Chooser<Choose_AFV_MA_Smoke_Attack_Fire>, Vehicle_Chooser<Choose_AFV_MA_Smoke_Attack_Defensive_Fire>, nullptr, nullptr, nullptr};
constexpr Copies MG_VS_HEX{MG_Chooser<Choose_AFV_MG_Attack_vs_Personnel_Fire>, MG_Chooser<Choose_AFV_MG_Attack_vs_Personnel_Defensive_Fire>, MG_Chooser<Choose_AFV_MG_Attack_vs_Personnel_Advancing_Fire>, nullptr, MG_Chooser<Choose_AFV_MG_Attack_vs_Personnel_First_Fire>};
constexpr Copies MG_VS_AFV{MG_Chooser<Choose_AFV_MG_Attack_vs_AFV_Fire>, MG_Chooser<Choose_AFV_MG_Attack_vs_AFV_Defensive_Fire>, MG_Chooser<Choose_AFV_MG_Attack_vs_AFV_Advancing_Fire>, nullptr, MG_Chooser<Choose_AFV_MG_Attack_vs_AFV_First_Fire>};
// The MG and plain fire-group tables differ only in which strength family they call. Both get the
// range from the search.
constexpr Copies MG_GROUP_VS_HEX{Group_Estimate<Group_Strength_MG_vs_Personnel_Fire>, Group_Estimate<Group_Strength_MG_vs_Personnel_Defensive_Fire>, Group_Estimate<Group_Strength_MG_vs_Personnel_Advancing_Fire>, nullptr, Group_Estimate<Group_Strength_MG_vs_Personnel_First_Fire>};
constexpr Copies FIRE_GROUP_VS_HEX{Group_Estimate<Group_Strength_vs_Personnel_Fire>, Group_Estimate<Group_Strength_vs_Personnel_Defensive_Fire>, Group_Estimate<Group_Strength_vs_Personnel_Advancing_Fire>, nullptr, Group_Estimate<Group_Strength_vs_Personnel_First_Fire>};
constexpr Copies MG_GROUP_VS_AFV{Group_Estimate<Group_Strength_MG_vs_AFV_Fire>, Group_Estimate<Group_Strength_MG_vs_AFV_Defensive_Fire>, Group_Estimate<Group_Strength_MG_vs_AFV_Advancing_Fire>, nullptr, Group_Estimate<Group_Strength_MG_vs_AFV_First_Fire>};
constexpr Copies FIRE_GROUP_VS_AFV{Group_Estimate<Group_Strength_vs_AFV_Fire>, Group_Estimate<Group_Strength_vs_AFV_Defensive_Fire>, Group_Estimate<Group_Strength_vs_AFV_Advancing_Fire>, nullptr, Group_Estimate<Group_Strength_vs_AFV_First_Fire>};
// The anti-tank rifle has no Defensive First Fire member, the flame thrower neither that nor an
// Advancing Fire one: their Defensive Fire and Fire members stand in.
constexpr Copies ATR_VS_AFV{Carried_Chooser<Odds_ATR_vs_AFV_Computer_Fire>, Carried_Chooser<Odds_ATR_vs_AFV_Computer_Defensive_Fire>, Carried_Chooser<Odds_ATR_vs_AFV_Computer_Advancing_Fire>, nullptr, Carried_Chooser<Odds_ATR_vs_AFV_Computer_Defensive_Fire>};
constexpr Copies LATW_VS_AFV{Carried_Chooser<Choose_LATW_Attack_vs_AFV_Fire>, Carried_Chooser<Choose_LATW_Attack_vs_AFV_Defensive_Fire>, Carried_Chooser<Choose_LATW_Attack_vs_AFV_Advancing_Fire>, nullptr, Carried_Chooser<Choose_LATW_Attack_vs_AFV_First_Fire>};
constexpr Copies FT_VS_AFV{Carried_Chooser<Odds_FT_vs_AFV_Computer_Fire>, Carried_Chooser<Odds_FT_vs_AFV_Computer_Defensive_Fire>, Carried_Chooser<Odds_FT_vs_AFV_Computer_Fire>, nullptr, Carried_Chooser<Odds_FT_vs_AFV_Computer_Defensive_Fire>};
constexpr Copies LATW_VS_HEX{Carried_Chooser<Choose_LATW_Attack_vs_Personnel_Fire>, Carried_Chooser<Choose_LATW_Attack_vs_Personnel_Defensive_Fire>, Carried_Chooser<Choose_LATW_Attack_vs_Personnel_Advancing_Fire>, nullptr, Carried_Chooser<Choose_LATW_Attack_vs_Personnel_First_Fire>};
constexpr Copies LIGHT_MORTAR_VS_HEX{Carried_Chooser<Choose_Light_MTR_Attack_vs_Personnel_Fire>, Carried_Chooser<Choose_Light_MTR_Attack_vs_Personnel_Defensive_Fire>, Carried_Chooser<Choose_Light_MTR_Attack_vs_Personnel_Advancing_Fire>, nullptr, Carried_Chooser<Choose_Light_MTR_Attack_vs_Personnel_First_Fire>};
// The same function fills all five slots, the other-segment slot included, so unlike every other
// table this column rates hexes in any segment. A hex worth 0 still stays below the threshold.
constexpr Copies FT_VS_HEX{Target_Value, Target_Value, Target_Value, Target_Value, Target_Value};
// No light-mortar chooser against vehicles in the Advancing Fire segments: the one against
// personnel of that segment rates the vehicle's hex.
constexpr Copies LIGHT_MORTAR_VS_AFV{Given_Chooser<Choose_Light_MTR_Attack_vs_AFV_Fire>, Given_Chooser<Choose_Light_MTR_Attack_vs_AFV_Defensive_Fire>, Given_Chooser<Choose_Light_MTR_Attack_vs_Personnel_Advancing_Fire>, nullptr, Given_Chooser<Choose_Light_MTR_Attack_vs_AFV_First_Fire>};

// Puts the table in column 1 and leaves columns 2 and 3 empty. A row built with it relies on its
// eligibility answering 1 for any hex it may fire at.
constexpr Columns One(const Copies& c) { return Columns{c, NO_ESTIMATOR, NO_ESTIMATOR}; }

using enum FirerPlace;
using enum ArcKind;
using enum TargetKind;
using enum VehicleTest;
using enum TargetValue;
using enum TieGroup;
using enum Threshold;
using enum OrderField;

// name                                 firer     arc           targets    categories (count)        once   vehicle test                 exposed code   eligible                 estimators                                                  value        ties              threshold     output              order  by range
constexpr SearchRow GUN_HEX{            "gun vs hex",                 FromGun,     GunOrTurret, Personnel, GUN_CATEGORIES, 4,      false, AnyVehicle,                  false,  true,  Gun_May_Fire,            One(GUN_VS_HEX),                                            NoValue,        Estimate,         Two,          CrewAttack,         0};
// The openTop argument lands in SearchFirer.flag. OpenToppedForMortarGun limits the targets to
// open-topped vehicles only when the gun is a mortar and that flag is set.
constexpr SearchRow GUN_AFV{            "gun vs AFV",                 FromGun,     GunOrTurret, Vehicles,   NO_CATEGORIES, 0,       false, OpenToppedForMortarGun,      false,  true,  Gun_May_Fire,            One(GUN_VS_AFV),                                            NoValue,        Estimate,         Two,          CrewAttack,         0};
// The vehicle's value orders the best candidates. With TieGroup Estimate, though, the nearest and
// the last are judged among every candidate of the best estimate, whatever their values.
constexpr SearchRow GUN_SMOKE{          "gun smoke",                  FromGun,     GunOrTurret, SmokeHexes,     NO_CATEGORIES, 0,       false, AnyVehicle,                  false,  true,  Gun_May_Fire,            One(GUN_SMOKE_COPIES),                                             VehicleValue, Estimate,        Two,          CrewAttack,         0};
// The vehicle rows use all five categories, the flame-thrower test included. Their threshold is 2
// or 3 by the vehicle's class and posture rather than a fixed 2.
constexpr SearchRow MA_HEX_TURRET{      "MA vs hex, turret",          FromVehicle, GunOrTurret, Personnel, VEHICLE_CATEGORIES, 5,  false, AnyVehicle,                  false,  true,  Main_Armament_May_Fire,  One(MA_VS_HEX),                                             NoValue,        Estimate,         VehicleClass, VehicleMain,        0};
// Matches the turret row except that the covered arc is the hull's, so the arc argument is a hull
// facing 10..15.
constexpr SearchRow MA_HEX_HULL{        "MA vs hex, hull",            FromVehicle, Hull,        Personnel, VEHICLE_CATEGORIES, 5,  false, AnyVehicle,                  false,  true,  Main_Armament_May_Fire,  One(MA_VS_HEX),                                             NoValue,        Estimate,         VehicleClass, VehicleMain,        0};
constexpr SearchRow MG_HEX_HULL{        "MG vs hex, hull",            FromVehicle, Hull,        Personnel, VEHICLE_CATEGORIES, 5,  false, AnyVehicle,                  false,  true,  Machine_Gun_May_Fire,    One(MG_VS_HEX),                                             NoValue,        Estimate,         VehicleClass, VehicleMG,          0};
constexpr SearchRow MG_HEX_TURRET{      "MG vs hex, turret",          FromVehicle, GunOrTurret, Personnel, VEHICLE_CATEGORIES, 5,  false, AnyVehicle,                  false,  true,  Machine_Gun_May_Fire,    One(MG_VS_HEX),                                             NoValue,        Estimate,         VehicleClass, VehicleMG,          0};
constexpr SearchRow MA_AFV_TURRET{      "MA vs AFV, turret",          FromVehicle, GunOrTurret, Vehicles,   NO_CATEGORIES, 0,       false, AnyVehicle,                  false,  true,  Main_Armament_May_Fire,  One(MA_VS_AFV),                                             NoValue,        Estimate,         VehicleClass, VehicleMain,        0};
// Only this main-armament row tests the mortar-carrier flag; its turret counterpart accepts any
// vehicle.
constexpr SearchRow MA_AFV_HULL{        "MA vs AFV, hull",            FromVehicle, Hull,        Vehicles,   NO_CATEGORIES, 0,       false, OpenToppedForMortarCarrier,  false,  true,  Main_Armament_May_Fire,  One(MA_VS_AFV),                                             NoValue,        Estimate,         VehicleClass, VehicleMain,        0};
// The hex's anti-tank value is both the second key and part of the tie group. Among equal
// estimates, only the hexes of the highest value then compete on range.
constexpr SearchRow MA_SMOKE_TURRET{    "MA smoke, turret",           FromVehicle, GunOrTurret, SmokeHexes,     NO_CATEGORIES, 0,       false, AnyVehicle,                  false,  true,  Main_Armament_May_Fire,  One(MA_SMOKE_COPIES),                                              HexAFVValue, EstimateAndValue, VehicleClass, VehicleMain,        0};
constexpr SearchRow MA_SMOKE_HULL{      "MA smoke, hull",             FromVehicle, Hull,        SmokeHexes,     NO_CATEGORIES, 0,       false, AnyVehicle,                  false,  true,  Main_Armament_May_Fire,  One(MA_SMOKE_COPIES),                                              HexAFVValue, EstimateAndValue, VehicleClass, VehicleMain,        0};
// The mg given picks which machine gun's can-fire test and estimators are used; the order goes to
// that gun's order block.
constexpr SearchRow MG_AFV_HULL{        "MG vs AFV, hull",            FromVehicle, Hull,        Vehicles,   NO_CATEGORIES, 0,       false, AnyVehicle,                  false,  true,  Machine_Gun_May_Fire,    One(MG_VS_AFV),                                             NoValue,        Estimate,         VehicleClass, VehicleMG,          0};
constexpr SearchRow MG_AFV_TURRET{      "MG vs AFV, turret",          FromVehicle, GunOrTurret, Vehicles,   NO_CATEGORIES, 0,       false, AnyVehicle,                  false,  true,  Machine_Gun_May_Fire,    One(MG_VS_AFV),                                             NoValue,        Estimate,         VehicleClass, VehicleMG,          0};
// One trace serves every unit of a hex, and eligibility is judged by range. The estimators leave
// no attack code, so the fixed ORDER_MG_GROUP_HEX is written as the unit's order.
constexpr SearchRow MG_GROUP_HEX{       "MG group vs hex",            FromUnit,   NoArc,        Personnel, INFANTRY_CATEGORIES, 4, true,  AnyVehicle,                  false,  false, MG_Group_Reaches,        One(MG_GROUP_VS_HEX),                                       NoValue,        Estimate,         Posture,      UnitOrder,          ORDER_MG_GROUP_HEX, true};
constexpr SearchRow FIRE_GROUP_HEX{     "fire group vs hex",          FromUnit,   NoArc,        Personnel, INFANTRY_CATEGORIES, 4, true,  AnyVehicle,                  false,  false, Fire_Group_Reaches,      One(FIRE_GROUP_VS_HEX),                                     NoValue,        Estimate,         Posture,      UnitOrder,          ORDER_FIRE_GROUP_HEX, true};
// The target vehicle must have its crew exposed. For the forced hex of Defensive First Fire,
// movedExposed demands the same of that hex's vehicle.
constexpr SearchRow MG_GROUP_AFV{       "MG group vs AFV",            FromUnit,   NoArc,        Vehicles,   NO_CATEGORIES, 0,       false, CrewExposed,                 true,   false, MG_Group_Reaches_Vehicle, One(MG_GROUP_VS_AFV),                                      NoValue,        Estimate,         Posture,      UnitOrder,          ORDER_MG_GROUP_AFV, true};
constexpr SearchRow FIRE_GROUP_AFV{     "fire group vs AFV",          FromUnit,   NoArc,        Vehicles,   NO_CATEGORIES, 0,       false, CrewExposed,                 true,   false, Fire_Group_Reaches,      One(FIRE_GROUP_VS_AFV),                                     NoValue,        Estimate,         Posture,      UnitOrder,          ORDER_FIRE_GROUP_AFV, true};
constexpr SearchRow ATR_AFV{            "AT rifle vs AFV",            FromUnit,   NoArc,        Vehicles,   NO_CATEGORIES, 0,       false, AnyVehicle,                  false,  false, ATR_Reaches,             One(ATR_VS_AFV),                                            NoValue,        Estimate,         Posture,      UnitOrder,          ORDER_ATR_AFV, true};
// No eligibleByRange here: LATW_Can_Fire_At_Hex reads the target hex, so its answer cannot carry
// over between targets at the same range.
constexpr SearchRow LATW_AFV{           "LATW vs AFV",                FromUnit,   NoArc,        Vehicles,   NO_CATEGORIES, 0,       false, AnyVehicle,                  false,  false, LATW_May_Fire,           One(LATW_VS_AFV),                                           NoValue,        Estimate,         Posture,      UnitOrder,          ORDER_LATW_AFV};
constexpr SearchRow FLAME_THROWER_AFV{  "flame thrower vs AFV",       FromUnit,   NoArc,        Vehicles,   NO_CATEGORIES, 0,       false, AnyVehicle,                  false,  false, Flame_Thrower_May_Fire,  One(FT_VS_AFV),                                             NoValue,        Estimate,         Posture,      UnitOrder,          ORDER_FT_AFV};
// The only row with three columns. Support_Weapon_Column's answer of 1, 2 or 3 selects the LATW,
// light mortar or flame thrower tables, and the order comes from the weapon's type, so the order
// field stays 0.
constexpr SearchRow SW_HEX{             "support weapon vs hex",      FromUnit,   NoArc,        Personnel, INFANTRY_CATEGORIES, 4, true,  AnyVehicle,                  false,  false, Support_Weapon_Column,   Columns{LATW_VS_HEX, LIGHT_MORTAR_VS_HEX, FT_VS_HEX},      NoValue,        Estimate,         Posture,      SupportWeaponOrder, 0};
// Targets only open-topped vehicles and rates them with the mortar passed in, not with the unit's
// carried weapon.
constexpr SearchRow LIGHT_MORTAR{       "light mortar vs open AFV",   FromUnit,   NoArc,        Vehicles,   NO_CATEGORIES, 0,       false, OpenTopped,                  false,  false, Light_Mortar_May_Fire,   One(LIGHT_MORTAR_VS_AFV),                                   NoValue,        Estimate,         Posture,      UnitOrder,          ORDER_LIGHT_MORTAR};

// The crew goes into unit, so the crew is the one that receives the gun's order.
SearchFirer Crew(int unit, int gun, int arc) { SearchFirer f; f.unit = unit; f.gun = gun; f.arc = arc; return f; }
// mg defaults to NONE for the main-armament searches. unit stays NONE because the vehicle itself
// is the firer.
SearchFirer Vehicle_Arc(int afv, int arc, int mg = NONE) { SearchFirer f; f.afv = afv; f.arc = arc; f.mg = mg; return f; }
SearchFirer Infantry(int unit, int sw = NONE) { SearchFirer f; f.unit = unit; f.sw = sw; return f; }
// Both helpers take the firer by value and return a changed copy, so they can be wrapped around a
// builder in a single expression.
SearchFirer With_Category(SearchFirer f, int category) { f.category = category; return f; }
SearchFirer With_Flag(SearchFirer f, int flag) { f.flag = flag; return f; }

} // namespace

// Every entry point is a single call: pick the row, build the firer, and return the hex
// Run_Target_Search chose, or the no hex.
HexPair Search_Gun_Hex_Target(Game& g, int unit, int gun, int arc, int category) { return Run_Target_Search(g, GUN_HEX, With_Category(Crew(unit, gun, arc), category)); }
HexPair Search_Gun_AFV_Target(Game& g, int unit, int gun, int arc, int openTop) { return Run_Target_Search(g, GUN_AFV, With_Flag(Crew(unit, gun, arc), openTop)); }
HexPair Search_Gun_Smoke_Target(Game& g, int unit, int gun, int arc) { return Run_Target_Search(g, GUN_SMOKE, Crew(unit, gun, arc)); }
HexPair Search_AFV_MA_Hex_Target_Turret(Game& g, int afv, int arc, int category) { return Run_Target_Search(g, MA_HEX_TURRET, With_Category(Vehicle_Arc(afv, arc), category)); }
HexPair Search_AFV_MA_Hex_Target_Hull(Game& g, int afv, int arc, int category) { return Run_Target_Search(g, MA_HEX_HULL, With_Category(Vehicle_Arc(afv, arc), category)); }
// The hull searches take a hull facing as arc. mg is passed through to Vehicle_Arc, so the row's
// MG predicate and estimators see it.
HexPair Search_AFV_MG_Hex_Target_Hull(Game& g, int afv, int arc, int category, int mg) { return Run_Target_Search(g, MG_HEX_HULL, With_Category(Vehicle_Arc(afv, arc, mg), category)); }
HexPair Search_AFV_MG_Hex_Target_Turret(Game& g, int afv, int arc, int category, int mg) { return Run_Target_Search(g, MG_HEX_TURRET, With_Category(Vehicle_Arc(afv, arc, mg), category)); }
HexPair Search_AFV_MA_AFV_Target_Turret(Game& g, int afv, int arc) { return Run_Target_Search(g, MA_AFV_TURRET, Vehicle_Arc(afv, arc)); }
// mortarFlag reaches the row only through SearchFirer.flag, which OpenToppedForMortarCarrier
// reads.
HexPair Search_AFV_MA_AFV_Target_Hull(Game& g, int afv, int arc, int mortarFlag) { return Run_Target_Search(g, MA_AFV_HULL, With_Flag(Vehicle_Arc(afv, arc), mortarFlag)); }
HexPair Search_AFV_MA_Smoke_Target_Turret(Game& g, int afv, int arc) { return Run_Target_Search(g, MA_SMOKE_TURRET, Vehicle_Arc(afv, arc)); }
HexPair Search_AFV_MA_Smoke_Target_Hull(Game& g, int afv, int arc) { return Run_Target_Search(g, MA_SMOKE_HULL, Vehicle_Arc(afv, arc)); }
HexPair Search_AFV_MG_AFV_Target_Hull(Game& g, int afv, int arc, int mg) { return Run_Target_Search(g, MG_AFV_HULL, Vehicle_Arc(afv, arc, mg)); }
HexPair Search_AFV_MG_AFV_Target_Turret(Game& g, int afv, int arc, int mg) { return Run_Target_Search(g, MG_AFV_TURRET, Vehicle_Arc(afv, arc, mg)); }
// The group searches pass no support weapon. Their predicates and estimators read the firer's hex
// and the range.
HexPair Search_MG_Group_Hex_Target(Game& g, int unit, int category) { return Run_Target_Search(g, MG_GROUP_HEX, With_Category(Infantry(unit), category)); }
HexPair Search_Fire_Group_Hex_Target(Game& g, int unit, int category) { return Run_Target_Search(g, FIRE_GROUP_HEX, With_Category(Infantry(unit), category)); }
HexPair Search_MG_Group_AFV_Target(Game& g, int unit) { return Run_Target_Search(g, MG_GROUP_AFV, Infantry(unit)); }
HexPair Search_Fire_Group_AFV_Target(Game& g, int unit) { return Run_Target_Search(g, FIRE_GROUP_AFV, Infantry(unit)); }
HexPair Search_ATR_AFV_Target(Game& g, int unit) { return Run_Target_Search(g, ATR_AFV, Infantry(unit)); }
HexPair Search_LATW_AFV_Target(Game& g, int unit) { return Run_Target_Search(g, LATW_AFV, Infantry(unit)); }
HexPair Search_Flame_Thrower_AFV_Target(Game& g, int unit) { return Run_Target_Search(g, FLAME_THROWER_AFV, Infantry(unit)); }
HexPair Search_SW_Hex_Target(Game& g, int unit, int sw, int category) { return Run_Target_Search(g, SW_HEX, With_Category(Infantry(unit, sw), category)); }
// The light mortar search reads the sw argument both in its eligibility and in its estimators.
HexPair Search_Light_Mortar_Target(Game& g, int unit, int sw) { return Run_Target_Search(g, LIGHT_MORTAR, Infantry(unit, sw)); }

} // namespace gh
