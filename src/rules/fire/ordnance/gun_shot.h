#pragma once
// The parts of a gun shot that every kind of shot shares: the segment's policy (fired flag,
// crew marks, rate of fire), the shot's working record, and the steps of the frame. The steps
// and terms every weapon's shot shares (the firer hex ready, the fire report, the to-hit dice,
// the moving-target and Advancing Fire modifiers, acquisition) are rules/fire/shot_terms.h.

#include <cstdint>

#include "game/game.h"
#include "rules/fire/ordnance/gun_fire.h"
#include "rules/fire/shot_terms.h"
#include "state/document.h"

namespace gh {

// What the segment changes in a gun shot.
struct SegmentPolicy {
    FireSegment segment;
    int32_t OrdnanceRecord::*fired;       // the gun's fired flag of the segment
    int32_t UnitRecord::*halfSquadMark;   // a half-squad crew's mark
    int32_t UnitRecord::*leaderMark;      // a LEADER crew's mark, and any crew's that is a LEADER or pinned
    bool marksFireSegment;                // firedInFireSegment for the crew and the leader
    bool rofPenalty;                      // the covered-arc rate-of-fire penalty counts
    bool rofRoll;                         // a rate-of-fire roll is made at all
};

const SegmentPolicy& Segment_Policy(FireSegment segment);

// One shot from its checks to its end. No state survives the shot.
struct GunShotState {
    Game& g;
    GunShot shot;
    const SegmentPolicy& policy;
    int choice;
    int fx, fy, tx, ty;
    int gun = NONE;
    OrdnanceRecord* o = nullptr;
    UnitRecord* crew = nullptr;
    Nationality firing{NONE};
    Nationality enemy{NONE};
    int depletion = NONE;    // HE or ammunition depletion number of the shot
    int red = 0, white = 0;  // the to-hit dice
    int dr = 0;              // their total
    int toHit = 0;           // the to-hit number
    int total = 0;           // dice total plus the modifiers
    bool hit = false;        // the critical hit of the shot is CQARVDoc.criticalHit
    // The Movement segment's fire-record flag, as the fire limit was tested: the shot goes at the
    // hex's vehicle, or an area shot finds the vehicle there moved. The shot is recorded with it
    // even when the shot then destroys that vehicle.
    int vehicleTarget = 0;
    bool malfunctioned = false;     // the gun malfunctioned on this shot's dice
    bool skipAcquisition = false;
    IftResult tally{NONE};   // the strongest KIA result of the shot's attacks on personnel

    GunShotState(Game& g, GunShot shot, FireSegment segment, int choice, int fx, int fy, int tx, int ty)
        : g(g), shot(shot), policy(Segment_Policy(segment)), choice(choice), fx(fx), fy(fy), tx(tx), ty(ty)
    {
    }
    bool first_fire() const { return policy.segment == FireSegment::FirstFire; }
    CQARVDoc& doc() { return g.doc; }
    const char* gun_name() const;
    void refuse(const std::string& text) { g.view.Message_Box(text); }
};

// --- the frame's steps
// The first chosen gun of the selection (and its crew); false when there is none.
bool Take_Firing_Gun(GunShotState& s);
// The level rule of anti-tank, infantry and artillery guns; false after its refusal.
bool Level_Rule_Passes(GunShotState& s);
// The building rule of a gun firing HE or at a vehicle; false after its refusal.
bool Building_Rule_Passes(GunShotState& s);
// The segment's already-fired and moved-target tests, with the texts of this kind of shot.
bool Not_Yet_Fired(GunShotState& s);
// The to-hit modifiers every gun shot shares: hindrance, acquisition, leader, crew, arc change.
int Shared_To_Hit_Modifiers(GunShotState& s, bool withAcquisition);
// Fire line, firing sound and hit animation, then the repaint.
void Show_Fire(GunShotState& s, bool lightMortarSound);
void Mark_Leader_And_Crew(GunShotState& s);
// Malfunction on a dice total equal to the breakdown number, then the rate of fire.
// `ordinary` is the flag of what the gun fired (HE or armour-piercing, or Smoke/WP).
void Settle_Rate_Of_Fire(GunShotState& s, bool neverKeeps, int32_t OrdnanceRecord::*ordinary, bool malfunctionClearsAcquisition);
void Acquire_Target_Hex(GunShotState& s);
// A hit that neither destroys the vehicle nor misses: a turret hit shocks it, a hull hit
// immobilizes it; it stops, its crew buttons up and the computer's orders for it go, with the
// log lines and sounds of the hit. `hitLine` writes "TURRET HIT" / "HULL HIT" first, as an area
// shot's K result on a vehicle of the hex does.
void Shock_Or_Immobilize_Vehicle(GunShotState& s, AfvRecord& afv, bool turret, bool hitLine);
void Spend_Covered_Arc_Change(GunShotState& s);
// The end of a shot: the selection has acted, the marks go, the firer hex is selected again.
void End_Gun_Shot(GunShotState& s, bool usedGunMarks);
// Residual fire of a First Fire hit.
void Place_Residual_Fire(GunShotState& s, int firepower);

// The kinds of shot, from their checks to their end.
void Fire_Gun_HE(GunShotState& s);
void Fire_Gun_At_Vehicle(GunShotState& s);
void Fire_Gun_Smoke(GunShotState& s);

inline constexpr LogColour LOG_RED_LINE{255, 0, 0};
inline constexpr LogColour LOG_GREEN_LINE{128, 255, 0};

} // namespace gh
