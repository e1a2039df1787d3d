// The stack of counters of a hex. A counter and its markers are placed relative to
// (cx + d, cy + d); most counters lower d by 2 once drawn.

#include "render/counter_stack.h"

#include <initializer_list>

#include "board/unit_queries.h"
#include "board/view_hex_predicates.h"
#include "data/sheet_sprites.h"
#include "state/segment_table.h"
#include "state/vehicle_points.h"

namespace gh {
namespace {

constexpr int STACK_STEP = 2;

// Where the counters sit in the cell, before the stack offset.
const QPoint UNIT_AT(8, 12);
const QPoint CARRIED_WEAPON_AT(6, 10);
const QPoint FREE_WEAPON_AT(8, 12);
const QPoint GUN_AT(5, 10);
const QPoint VEHICLE_AT(6, 10);

// Offsets of the markers from (cx + d, cy + d).
const QPoint MARKER_AT(8, 12);            // state markers of units and weapons
const QPoint STATE_MARKER_LOW_AT(-2, 2);  // broken+ and pinned
const QPoint PIP_AT(45, 12);              // movement-spent, assault, advanced, low-crawl pips
const QPoint MOVED_PIP_AT(44, 47);
const QPoint VEHICLE_FIRE_MARKER_AT(11, 15);
const QPoint GUN_FIRED_AT(8, 13);
const QPoint GUN_FIRST_FIRE_AT(11, 15);

// Facing pips of a gun by facing 0..5 (the picture is the turret's, placed a little apart).
const QPoint GUN_PIP_AT[6] = {{48, 10}, {25, 10}, {5, 10}, {5, 53}, {25, 56}, {48, 53}};
const QPoint TURRET_PIP_AT[6] = {{51, 12}, {28, 12}, {8, 12}, {8, 55}, {28, 58}, {51, 55}};
const QPoint HULL_ARROW_AT[6] = {{47, 12}, {25, 12}, {8, 12}, {8, 51}, {25, 55}, {47, 51}};

// What sets the two stacks of a hex apart: the other side's units held in melee are shown
// wherever they are, with fewer markers.
struct StackStyle {
    bool visibilityTest;       // shown only where the viewer may see into the hex
    bool fireMarkers;          // fired, final-fire and first-fire markers
    bool spentPipAnySegment;   // the spent pip whenever the own factors are used up
    bool doneMovingMarkers;    // done-moving markers (with the markers option)
    bool placedChargeHidden;   // a carried demolition charge already placed is drawn in its hex
    SpriteRect movedPip;
    Blit gunBlit;
    bool secondStackGuns;      // the gun pictures of a melee's second stack
};
const StackStyle FIRST_STACK{true, true, false, true, true, MOVED_PIP, Blit::Blend, false};
const StackStyle SECOND_STACK{false, false, true, false, false, SECOND_STACK_MOVED_PIP, Blit::Copy, true};

bool Is_Demo_Charge(SupportWeaponType type)
{
    return type == SW_GE_DEMO_CHARGE || type == SW_RU_DEMO_CHARGE || type == SW_US_DEMO_CHARGE ||
           type == SW_GB_DEMO_CHARGE;
}

// The drawing of one hex's stack: the cell, the running offset and the painter.
class StackDrawer {
public:
    StackDrawer(const MapPaintContext& c, int x, int y, QPoint cell)
        : c_(c), doc_(c.g.doc), ui_(c.g.ui), x_(x), y_(y), cell_(cell)
    {
    }

    int Draw()
    {
        Free_Support_Weapon();
        Free_Gun();
        const bool visible = Is_Hex_Visible(doc_, x_, y_);
        if (visible) Vehicle();
        const HexRecord& hex = doc_.hex(x_, y_);
        Draw_Units(hex.units, FIRST_STACK, visible);
        Draw_Units(hex.units2, SECOND_STACK, visible);
        Close_Combat_Marks();
        return d_;
    }

private:
    QPoint At(QPoint offset) const { return cell_ + QPoint(d_, d_) + offset; }
    void Put(const SpriteRect& sprite, QPoint offset, Blit blit = Blit::Blend) { c_.draw.Draw(sprite, At(offset), blit); }
    void Step() { d_ -= STACK_STEP; }

    bool In_Hex(int x, int y) const { return x == x_ && y == y_; }

    // The first support weapon lying in the hex (or a demolition charge placed in it) ends the
    // scan; only one is shown.
    void Free_Support_Weapon()
    {
        for (const SupportWeaponRecord& sw : doc_.supportWeapons) {
            if (sw.id == NONE || !In_Hex(sw.x, sw.y) || sw.eliminated || !sw.possessed || sw.exitedMap) continue;
            const bool lyingFree = sw.owner == NONE && c_.viewer != NONE &&
                                   (sw.nationality == c_.viewer || Is_Hex_Visible(doc_, x_, y_) ||
                                    (sw.id >= 0 && sw.id < SUPPORT_WEAPON_RECORDS && doc_.swSeen[sw.id]));
            const bool placedCharge = sw.owner != NONE && sw.placedCharge;
            if (!lyingFree && !placedCharge) continue;
            if (lyingFree || Is_Demo_Charge(sw.type))
                c_.draw.Draw(Support_Weapon_Counter_Sprite(sw.type.v), cell_ + FREE_WEAPON_AT, Blit::Copy);
            d_ = -STACK_STEP;
            return;
        }
    }

    void Gun_Pip(const OrdnanceRecord& gun)
    {
        if (gun.facing >= 0 && gun.facing < 6) Put(FACING_PIPS[gun.facing], GUN_PIP_AT[gun.facing]);
    }

    void Free_Gun()
    {
        if (c_.viewer == NONE) return;
        for (const OrdnanceRecord& gun : doc_.ordnance) {
            if (gun.id == NONE || !In_Hex(gun.x, gun.y) || gun.crew != NONE || gun.eliminated || !gun.possessed ||
                gun.exitedMap)
                continue;
            if (!(gun.nationality == c_.viewer || Is_Hex_Visible(doc_, x_, y_) ||
                  (gun.id >= 0 && gun.id < ORDNANCE_RECORDS && doc_.ordnanceSeen[gun.id])))
                continue;
            Put(Gun_Counter_Sprite(gun.type, false), GUN_AT);
            Gun_Pip(gun);
            Step();
            return;
        }
    }

    static bool Any_Mg(const AfvRecord& afv, int32_t AfvMgRecord::*flag)
    {
        return afv.bowMg.*flag || afv.coaxMg.*flag || afv.aaMg.*flag;
    }

    static bool Can_Still_Move(const AfvRecord& afv)
    {
        return !Afv_Has_No_Points_Left(afv.mpLeft) && !afv.immobilized && !afv.stunned && !afv.stunnedSevere && !afv.shocked &&
               !afv.unconfirmedKill && !afv.maFired && !afv.firedThisTurn;
    }

    void Vehicle()
    {
        const HexRecord& hex = doc_.hex(x_, y_);
        if (hex.afv >= AFV_RECORDS) return;
        const AfvRecord& afv = doc_.afvs[hex.afv];
        if (afv.eliminated) return;
        const SpriteRect counter = Vehicle_Counter_Sprite(afv.typeCode);
        if (counter.exists()) {
            Put(counter, VEHICLE_AT, Blit::Copy);
            Step();
        }
        const int hull = afv.hullFacing - 10;
        if (hull >= 0 && hull < 6)
            Put(afv.crewExposed ? HULL_ARROWS_EXPOSED[hull] : HULL_ARROWS_BUTTONED[hull], HULL_ARROW_AT[hull]);
        if (afv.turretFacing >= 0 && afv.turretFacing < 6 && afv.hullFacing != 10 + afv.turretFacing)
            Put(FACING_PIPS[afv.turretFacing], TURRET_PIP_AT[afv.turretFacing]);
        if (ui_.optMarkers) {
            if (afv.maFired || Any_Mg(afv, &AfvMgRecord::fired)) Put(FIRED_MARKER, VEHICLE_FIRE_MARKER_AT);
            if (afv.maDefensiveFired || Any_Mg(afv, &AfvMgRecord::finalFired))
                Put(FINAL_FIRE_MARKER, VEHICLE_FIRE_MARKER_AT);
            else if (afv.maDefensiveFirstFired || Any_Mg(afv, &AfvMgRecord::firstFired))
                Put(FIRST_FIRE_MARKER, VEHICLE_FIRE_MARKER_AT);
            if (Is_Movement_Segment(doc_.segment) && afv.side == doc_.phasingSide && !Can_Still_Move(afv))
                Put(VEHICLE_CANNOT_MOVE_MARKER, MARKER_AT);
        }
        if (afv.outOfCommand) Put(VEHICLE_OUT_OF_COMMAND_MARKER, MARKER_AT);
    }

    // Fired, then final fire or else first fire.
    void Fire_Markers(bool fired, bool finalFire, bool firstFire, QPoint firedAt, QPoint finalAt, QPoint firstAt)
    {
        if (fired) Put(FIRED_MARKER, firedAt);
        if (finalFire) Put(FINAL_FIRE_MARKER, finalAt);
        else if (firstFire) Put(FIRST_FIRE_MARKER, firstAt);
    }

    void Movement_Marks(const UnitRecord& unit, const StackStyle& style)
    {
        const bool markers = ui_.optMarkers;
        const bool doneMoving = style.doneMovingMarkers && markers;
        if (style.spentPipAnySegment) {
            if (unit.moveFactorsLeft == 0) Put(MOVEMENT_SPENT_PIP, PIP_AT);
        } else if (markers && Is_Movement_Segment(doc_.segment) && unit.movePhaseFlag == 0 && Movement_Spent(unit)) {
            Put(MOVEMENT_SPENT_PIP, PIP_AT);
            Put(DONE_MOVING_MARKER, MARKER_AT);
        }
        const std::pair<int32_t, SpriteRect> kinds[] = {
            {unit.assaultMoved, ASSAULT_MOVED_PIP}, {unit.advanced, ADVANCED_PIP}, {unit.lowCrawl, LOW_CRAWL_PIP}};
        for (const auto& [done, pip] : kinds) {
            if (!done) continue;
            Put(pip, PIP_AT);
            if (doneMoving) Put(DONE_MOVING_MARKER, MARKER_AT);
        }
        if (doneMoving && (doc_.segment == SEG_ROUT_1A || doc_.segment == SEG_ROUT_2A) && unit.routLeft == 0)
            Put(DONE_MOVING_MARKER, MARKER_AT);
        if (unit.moved) Put(style.movedPip, MOVED_PIP_AT);
    }

    void Carried_Weapon(const UnitRecord& unit, const StackStyle& style)
    {
        if (unit.supportWeapon >= SUPPORT_WEAPON_RECORDS) return;
        const SupportWeaponRecord& sw = doc_.supportWeapons[unit.supportWeapon];
        if (style.placedChargeHidden && Is_Demo_Charge(sw.type) && sw.placedCharge) {
            Step();
        } else if (const SpriteRect counter = Support_Weapon_Counter_Sprite(sw.type.v); counter.exists()) {
            Put(counter, CARRIED_WEAPON_AT, Blit::Copy);
            Step();
        }
        if (!ui_.optMarkers) return;
        if (style.fireMarkers)
            Fire_Markers(sw.firedFire, sw.firedDefensive, sw.firedFirstFire, MARKER_AT, MARKER_AT, MARKER_AT);
        if (unit.outOfCommand) Put(OUT_OF_COMMAND_MARKER, MARKER_AT);
    }

    void Manned_Gun(const UnitRecord& unit, const StackStyle& style)
    {
        const OrdnanceRecord& gun = doc_.ordnance[unit.ordnance];
        Put(Gun_Counter_Sprite(gun.type, style.secondStackGuns), GUN_AT, style.gunBlit);
        Gun_Pip(gun);
        if (ui_.optMarkers && style.fireMarkers)
            Fire_Markers(gun.firedFire, gun.firedDefensive, gun.firedFirstFire, GUN_FIRED_AT, GUN_FIRED_AT,
                         GUN_FIRST_FIRE_AT);
        if (gun.crew >= 0 && gun.crew < UNIT_RECORDS && doc_.units[gun.crew].outOfCommand)
            Put(VEHICLE_OUT_OF_COMMAND_MARKER, GUN_AT);
    }

    void Draw_Unit(const UnitRecord& unit, const StackStyle& style)
    {
        Put(Unit_Counter_Sprite(unit.unitType, unit.broken != 0), UNIT_AT);
        if (unit.wounded) Put(WOUNDED_MARKER, MARKER_AT);
        Movement_Marks(unit, style);
        if (ui_.optMarkers && style.fireMarkers)
            Fire_Markers(unit.fired, unit.finalFire, unit.firstFire, MARKER_AT, MARKER_AT, MARKER_AT);
        if (unit.brokenPlus) Put(BROKEN_PLUS_MARKER, STATE_MARKER_LOW_AT);
        else if (unit.pinned) Put(PINNED_MARKER, STATE_MARKER_LOW_AT);
        if (unit.outOfCommand) Put(OUT_OF_COMMAND_MARKER, MARKER_AT);
        Carried_Weapon(unit, style);
        if (unit.ordnance < ORDNANCE_RECORDS) Manned_Gun(unit, style);
        Step();
    }

    void Draw_Units(const uint16_t (&numbers)[HEX_UNIT_SLOTS], const StackStyle& style, bool visible)
    {
        if (style.visibilityTest && !visible) return;
        for (uint16_t number : numbers)
            if (number < UNIT_RECORDS && !doc_.units[number].eliminated) Draw_Unit(doc_.units[number], style);
    }

    // The first slot holding a unit of the second stack in play, or any slot when the hex has
    // a vehicle in play, carries the close-combat and melee marks.
    void Close_Combat_Marks()
    {
        const HexRecord& hex = doc_.hex(x_, y_);
        const AfvRecord* afv = hex.afv < AFV_RECORDS ? &doc_.afvs[hex.afv] : nullptr;
        for (uint16_t number : hex.units2) {
            const UnitRecord* unit = number < UNIT_RECORDS ? &doc_.units[number] : nullptr;
            if (!(unit && !unit->eliminated) && !(afv && !afv->eliminated)) continue;
            if ((unit && unit->closeCombat) || (afv && afv->ccFlag)) Put(CLOSE_COMBAT_MARKER, MARKER_AT);
            if ((unit && unit->melee) || (afv && afv->meleeHeld)) Put(MELEE_MARKER, MARKER_AT);
            Step();
            return;
        }
    }

    const MapPaintContext& c_;
    const CQARVDoc& doc_;
    const InterfaceState& ui_;
    int x_;
    int y_;
    QPoint cell_;
    int d_ = 0;
};

} // namespace

int Draw_Counter_Stack(const MapPaintContext& c, int x, int y, QPoint cell)
{
    return StackDrawer(c, x, y, cell).Draw();
}

} // namespace gh
