#pragma once
// What every shot of a support weapon that fires alone shares: the weapon and its carrier taken
// from the selection, the segment's marks, the refusals of a weapon that has already fired, the
// fire report, the fire line and the end of the shot. One shot lives in a SupportShot; nothing
// survives it but the records it marks.

#include <string>

#include "game/game.h"
#include "rules/fire/ordnance/gun_fire.h"
#include "rules/fire/shot_terms.h"
#include "state/document.h"

namespace gh {

// The refusals of a weapon kind that has fired already in the segment, or whose First Fire
// target has not moved.
struct FiredTexts {
    const char* firstFired;         // Movement segment: the weapon has first fired
    const char* noMovedTarget;      // Movement segment: nothing of the target hex has moved
    const char* defensiveFirst;     // Defensive Fire: first fired
    const char* defensiveFired;     // Defensive Fire: fired in this segment
};

// How the fire effects sound for the weapon.
enum class ShotSound { Bazooka, Piat, AntiTankRifle, FlameThrower, LightMortar };

struct SupportShot {
    Game& g;
    FireSegment segment;
    int fx, fy, tx, ty;
    int sw = NONE;
    SupportWeaponRecord* w = nullptr;
    UnitRecord* carrier = nullptr;
    Nationality firing{NONE};  // the side that fires: the other side in the Movement segment
    Nationality target{NONE};
    int red = 0, white = 0;    // the to-hit dice (or the kill roll where there is no to-hit roll)
    int dr = 0;

    SupportShot(Game& g, FireSegment segment, int fx, int fy, int tx, int ty);
    bool first_fire() const { return segment == FireSegment::FirstFire; }
    CQARVDoc& doc() { return g.doc; }
    void refuse(const std::string& text) { g.view.Message_Box(text); }
    const char* weapon_name() const;
    int range() const;
};

// The first chosen support weapon of the selection and its carrier; false (a silent end) when no
// slot is chosen, the slot is empty or the weapon has no carrier.
bool Take_Chosen_Weapon(SupportShot& s);
// First Fire: the target hex is another hex holding a piece of the moving side.
bool First_Fire_Target_Valid(SupportShot& s);
// The target hex holds a piece of another side than the firer's, or a second stack.
bool Target_Hex_Occupied(SupportShot& s);
// Movement: a moved target and a weapon not yet first fired; Defensive Fire: a weapon that has
// fired in neither. Other segments pass. False after the refusal.
bool Not_Fired_In_Segment(SupportShot& s, const FiredTexts& texts);
// +1 for a TIRED carrier, +2 for a pinned one, as asked.
int Carrier_Modifier(const SupportShot& s, bool tired, bool pinned);
// The acting leader's leadership modifier; 0 without one.
int Leader_Modifier(const SupportShot& s);
// 1 when the target hex has no terrain effect and stands higher than the firer hex.
int Elevation_Bonus(const SupportShot& s, int tem);
// A breakdown reduction of 1 for a Conscript carrier, or a Green one without a good-order LEADER
// chosen in the selection.
int Breakdown_Reduction(const SupportShot& s);

// The segment's marks of the carrier by its class, the acting leader's (when `withLeader`), the
// weapon's fired flag and the Fire segment's firedInFireSegment marks.
void Mark_Shot(SupportShot& s, bool withLeader);
// The fire line, the firing sound and the hit animation.
void Show_Shot(SupportShot& s, ShotSound sound);
// The selection has acted; the firer hex is selected again (in the Movement segment only for
// the human's fire), and the map repainted.
void Finish_Shot(SupportShot& s);

} // namespace gh
