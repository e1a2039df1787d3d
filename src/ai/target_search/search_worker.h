#pragma once
// The one routine behind every target search of the computer opponent. A search takes one
// firer (a gun and its crew, a vehicle's weapon, a unit or the fire group of its hex), one
// covered arc and one target category, looks at the human side's hexes in the map's scan
// order, rates each one it may fire at with the current fire segment's estimator, keeps the
// best (highest estimate, then the shortest range, then the last one rated when it is among
// them, else the first of them), and when the best is good enough writes the order and the
// target hex into the firer's record. What differs between the searches is a row of data
// (SearchRow); ai/target_search/search_workers.cpp holds the rows and the named entry points.
//
// What a search leaves behind is what a plain search of the whole map leaves: the arc marks of
// its kind cleared on every hex, CQARVDoc.chosenAttackCode NONE once a candidate was rated, the
// line-of-sight results (hindrances, trace marks, the count of tests) of the last trace that
// search made, and on success the order fields of the firer. It gets there faster:
// - the line of sight between two hexes is answered from ai/shared/los_cache while nothing
//   on the line has changed, and for a hex the firer may not fire at (asked first: the question
//   changes nothing) only the traces the test would make are counted;
// - candidates are kept as they come (the best so far, the nearest of the best, the last one),
//   not in a list of fixed size, so a crowded map cannot overflow a list;
// - a hex holding several units of the category is rated once: the plain search rates it once
//   per unit and the answers are the same;
// - the human hexes, the covered arcs and the line-of-sight answers come from the open search
//   step (ai/shared/search_step.h), so only the human side's hexes are looked at, an arc is
//   walked once per hex and facing, and the arc marks are cleared only when they may not be.

#include <array>
#include <cstdint>

#include "game/hex_pair.h"

namespace gh {

class Game;

// The arguments of one search. Unused ones stay NONE.
struct SearchFirer {
    int unit = 9000;     // the unit that receives the order (a gun's crew; NONE: no order written)
    int gun = 9000;
    int sw = 9000;
    int afv = 9000;
    int mg = 9000;       // AFV_WEAPON_BOW, _COAX or _AAMG
    int arc = 9000;      // gun and turret facing 0..5, hull facing 10..15
    int category = 0;
    int flag = 0;        // open-topped vehicles only, for a mortar
};

// Where the firer stands: the gun's hex, the vehicle's hex or the unit's hex.
enum class FirerPlace : uint8_t { FromGun, FromVehicle, FromUnit };
// The covered arc the search keeps to: none, a gun's or turret's (arcMark / arcCode), a hull's.
enum class ArcKind : uint8_t { NoArc, GunOrTurret, Hull };
// The hexes it looks at: the personnel of human hexes (per unit of the category, or the hex
// once), human vehicles (once per hex), human hexes without smoke (once per hex).
enum class TargetKind : uint8_t { Personnel, Vehicles, SmokeHexes };
// What a unit of the target hex must be to meet a category.
enum class UnitTest : uint8_t { GunCrew, FlameThrower, Latw, MgOrLightMortar, AnyUnit, WholeHex };
// What the vehicle of the target hex must be.
enum class VehicleTest : uint8_t {
    AnyVehicle,
    CrewExposed,
    OpenTopped,               // always
    OpenToppedForMortarGun,   // when the gun is a mortar and the flag is set
    OpenToppedForMortarCarrier,  // when the firer is a mortar carrier and the flag is set
};
// The second key of the smoke searches: none, the vehicle's value, the hex's anti-tank value.
enum class TargetValue : uint8_t { NoValue, VehicleValue, HexAFVValue };
// Which candidates the nearest is chosen from: those of the best estimate, or of the best
// estimate and target value.
enum class TieGroup : uint8_t { Estimate, EstimateAndValue };
// The estimate the best must be above: 2; 2 or 3 by the vehicle's class and the posture; 2 or 5
// by the posture.
enum class Threshold : uint8_t { Two, VehicleClass, Posture };
// Where the order goes: the crew's attack code, the vehicle's main armament, the machine gun's
// order block, a fixed unit order, the support weapon's order by its type.
enum class OrderField : uint8_t { CrewAttack, VehicleMain, VehicleMG, UnitOrder, SupportWeaponOrder };

// The estimate of the firer against the target hex (range already worked out). 0: nothing.
using SearchEstimator = int (*)(Game& g, const SearchFirer& f, int fx, int fy, int tx, int ty, int range);
// Whether the firer may fire at the hex: 0 no, otherwise the estimator column (1..3) to use.
using SearchEligibility = int (*)(Game& g, const SearchFirer& f, int fx, int fy, int tx, int ty, int range);

// Estimators by the case: the three fire segments, any other segment, the forced target hex of
// Defensive First Fire. A case without estimator rates every hex 0.
enum EstimatorCopy : uint8_t {
    COPY_FIRE,
    COPY_DEFENSIVE_FIRE,
    COPY_ADVANCING_FIRE,
    COPY_OTHER_SEGMENT,
    COPY_FORCED_HEX,
    ESTIMATOR_COPIES
};

struct SearchRow {
    const char* name;
    FirerPlace firer;
    ArcKind arc;
    TargetKind targets;
    // Personnel: the unit test of each category 0..categories-1.
    std::array<UnitTest, 5> category;
    int categories;
    bool losOncePerHex;       // personnel: one trace serves every unit of the hex
    VehicleTest vehicle;      // vehicle searches
    bool movedExposed;        // the forced hex's vehicle must also have its crew exposed
    bool attackCode;          // the estimator leaves the attack code in CQARVDoc.chosenAttackCode
    SearchEligibility eligible;
    std::array<std::array<SearchEstimator, ESTIMATOR_COPIES>, 3> estimate;  // [column][copy]
    TargetValue value;
    TieGroup ties;
    Threshold threshold;
    OrderField output;
    int16_t order;            // the fixed order of OrderField::UnitOrder
    // The eligibility reads only the firer and the range (a group's reach), not the target hex.
    bool eligibleByRange = false;
};

// One search. Returns the chosen hex, or the no hex.
HexPair Run_Target_Search(Game& g, const SearchRow& row, const SearchFirer& firer);

// The choice among the candidates, fed in scan order, as the plain search makes it from its
// list: the best estimate (smoke: then the best target value), of those the nearest, of those
// the last candidate listed when it is one of them, else the first of them.
struct SearchCandidate {
    int x = 9000, y = 9000;
    int range = 9000;
    int estimate = 0;
    int16_t attackCode = 9000;
    int firer = 9000;
    int value = 0;
};

class CandidateChoice {
public:
    explicit CandidateChoice(TieGroup ties) : ties_(ties) {}
    // A candidate listed count times in a row (a hex rated once for several units).
    void add(const SearchCandidate& c, int count = 1);
    int listed() const { return listed_; }
    // The choice; the empty candidate (estimate 0, range NONE) when none was listed.
    SearchCandidate chosen() const;

private:
    TieGroup ties_;
    int listed_ = 0;
    SearchCandidate last_;
    SearchCandidate firstBest_;    // the first candidate with the best (estimate, value)
    SearchCandidate firstNearest_; // the first of the tie group with its shortest range
};

} // namespace gh
