#pragma once
// The computer's four fire segments as one profile each: Fire (its own player turn, before it
// moves), Defensive First Fire (at a human piece that just moved), Defensive Fire (the human's
// player turn, after movement) and Advancing Fire (its own player turn, after movement).
//
// One planner (fire_planning.cpp) and one executor (fire_execution*.cpp) serve all four; a
// profile row says where a segment differs: which weapons may still fire (the fired marks of the
// segment), which searches and passes it runs, what a firer without a target is told to do, and
// which of the human's fire routines take its shots. The named entry points of each segment
// (Computer_Plan_Fire, Computer_Execute_Defensive_Fire ...) are one line each over their row.

#include <cstdint>

namespace gh {

class Game;

enum class FireSegmentKind : uint8_t { Fire, DefensiveFirstFire, DefensiveFire, AdvancingFire };

// Which fired marks say that a weapon has used the segment's fire.
enum class FiredMarks : uint8_t {
    Offensive,  // the phasing side: UnitRecord.fired, firedFire, AfvRecord.maFired, AfvMgRecord.fired
    Defensive,  // the defender: the Defensive First Fire and Defensive Fire marks
};

// What the planner tells a firer for which every search failed.
enum class NoTargetRule : uint8_t {
    Fire,       // move or stay by posture and mission (vehicles and units), gun crews ORDER_NO_TARGET
    Nothing,    // the firer keeps its order
    Advancing,  // units: ORDER_MOVE under Advance or with an advance mission, ORDER_NO_TARGET under Hold
};

// The planner's pass for the units that fire as an infantry group.
enum class RestPass : uint8_t {
    Fire,            // fire-group searches, then the adjacent human vehicle or units
    DefensiveTwice,  // fire-group searches, first for the fresh units, then for those that used First Fire
    FirstFire,       // fire-group searches; an AT rifle must not have fired
    Advancing,       // fire-group searches
};

// How the cycles of an MG halftrack's two machine guns end.
enum class HalftrackCycles : uint8_t {
    Fire,       // a gun held by the vehicle's mission order or an AA gun not available ends them
    Advancing,  // only a gun left without a target ends them
    Defensive,  // an AA gun not ready, or a ready gun without a target, ends them
    FirstFire,  // as Defensive, within the shot limit
};

struct PlanRules {
    bool skipPlanned;        // a firer already marked planned is passed over
    bool turretSmoke;        // turreted main armament may plan Smoke or WP
    bool turretSmokeNeedsMa; // ... only when the main armament has not used the segment's fire
    bool hullSmoke;          // hull-aimed main armament may plan Smoke or WP
    bool gunSmoke;           // guns may plan Smoke or WP
    bool unmovedWeapons;     // light mortars and machine guns that moved plan nothing
    bool secondMgPass;       // machine guns that used First Fire are planned in a second pass
    bool demolitionPass;     // demolition charges are planned against adjacent human pieces
    RestPass rest;
    NoTargetRule noTarget;
};

// The segment's members of the human's fire routines: firer hex and target hex last, the firing
// piece in the selection lists. nullptr: the segment has no such routine (the shot is not made).
struct FireRoutines {
    using Shot = void (*)(Game&, int, int, int, int);
    using ShotWith = void (*)(Game&, int, int, int, int, int);  // leading ammunition / weapon / flag

    Shot maVsInfantry;
    Shot maArea;
    ShotWith maVsAfv;
    ShotWith maSmokeWp;
    ShotWith mg;
    Shot mortarArea;
    ShotWith mortarSmokeWp;
    Shot ordVsInfantry;
    Shot ordArea;
    ShotWith ordVsAfv;
    ShotWith aaSmokeWp;
    ShotWith atSmokeWp;
    ShotWith artSmokeWp;
    Shot lightMortar;
    Shot latw;
    Shot molp;
    Shot infantry;
};

struct ExecutionRules {
    int artilleryFlag;            // element of the computer's artillery flags that pauses once, -1 none
    bool stepwise;                // one handled hex per call with marks and pauses (all but First Fire)
    bool maSmoke;                 // the main armament fires its Smoke and WP orders
    bool gunSmoke;                // guns fire their Smoke and WP orders
    bool searchAfterExhausted;    // a weapon that kept its rate of fire but used up the ammunition searches again
    bool mgHeldByMissionOrder;    // a vehicle driving to its mission hex fires no machine gun
    bool coaxInTurretArc;         // a turreted vehicle's coaxial target must lie in the turret arc
    bool aaRefusalClearsHullLog;  // a refused AA shot clears the log in the hull passes too
    bool unmovedWeapons;          // guns, light mortars and machine guns that moved do not fire
    bool gunSpecialHolds;         // a gun that fired Smoke or WP this segment fires no more
    bool mgLongRange;             // machine guns join a group up to twice their range under Hold
    bool demolitionJoinsGroup;    // a demolition-charge carrier joins a fire group
    bool groupSkipsFiredUnits;    // a unit that has fired is not looked at by the fire-group pass
    bool engagedMortarHolds;      // a light mortar still engaged on its acquired hex keeps its carrier out
    HalftrackCycles halftrack;
};

struct SegmentProfile {
    FireSegmentKind kind;
    FiredMarks marks;
    PlanRules plan;
    ExecutionRules exec;
    FireRoutines routines;
};

const SegmentProfile& Fire_Segment_Profile(FireSegmentKind kind);

} // namespace gh
