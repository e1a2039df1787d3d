#pragma once
// The working record of one main-armament shot and the steps its kinds share. Internal to the
// vehicle fire routines.

#include <string>

#include "game/game.h"
#include "rules/fire/vehicles/main_armament.h"
#include "state/document.h"

namespace gh {

struct MaShot {
    Game& g;
    MaShotKind kind;
    VehicleSegment segment;
    int ammunition;
    int fx, fy, tx, ty;
    int afv = NONE;              // the firer
    AfvRecord* v = nullptr;
    int target = NONE;           // the vehicle a shot at a vehicle strikes
    int depletion = NONE;        // the depletion number of the round fired at a vehicle
    bool gunFlag = false;        // a unit of the target hex mans an emplaced gun outside a building
    // The Movement segment's fire-record flag, as the fire limit was tested: the hex's vehicle had
    // moved. The shot is recorded with it even when the shot then destroys that vehicle.
    int vehicleTarget = 0;
    int red = 0, white = 0, dr = 0;
    int toHit = 0;
    int total = 0;               // dice total plus every modifier of the to-hit roll
    bool hit = false;

    MaShot(Game& g, MaShotKind kind, VehicleSegment segment, int ammunition, int fx, int fy, int tx, int ty)
        : g(g), kind(kind), segment(segment), ammunition(ammunition), fx(fx), fy(fy), tx(tx), ty(ty)
    {
    }
    CQARVDoc& doc() { return g.doc; }
    bool first_fire() const { return segment == VehicleSegment::FIRST_FIRE; }
    bool advancing() const { return segment == VehicleSegment::ADVANCING_FIRE; }
    bool defensive() const { return segment == VehicleSegment::DEFENSIVE_FIRE; }
    // The side the target belongs to: the mover in the Movement segment, else the other side.
    Nationality target_side() const { return first_fire() ? g.doc.phasingSide : g.doc.otherSide; }
    // "%s ID#: %d" + rest, with the firer's name and number.
    std::string firer_text(const char* format) const;
    void refuse(const std::string& text) { g.view.Message_Box(text); }
};

// --- checks (each false after its refusal or silent end)
bool Check_MA_Shot(MaShot& s);

// --- steps
int MA_Facing_Change_Drm(const CQARVDoc& doc, int afv);
void MA_Roll_To_Hit(MaShot& s);
void MA_Vs_AFV_Effect(MaShot& s);
void MA_Smoke_WP_Effect(MaShot& s);
void MA_He_Effect(MaShot& s);
void MA_After_Shot(MaShot& s);

// Resets the computer's plan of a vehicle (a shock, immobilization or stun).
void Reset_AFV_Orders(AfvRecord& v);

} // namespace gh
