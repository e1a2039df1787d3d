/*
 * Plans the computer's fire for one segment before any shot is made. A Planner built from the
 * segment's profile runs the vehicle passes, then the unit passes, each scanning the map's
 * computer-controlled hexes and calling target searches in a fixed order. A piece whose search
 * finds a target is marked aiPlanned; one that finds nothing gets an order from the segment's
 * no-target rule. When the rules skip planned pieces, a piece taken by an earlier pass is left
 * alone by the later ones, so the order of the passes decides which weapon a piece is planned
 * with. The reset functions clear the orders of flagged units and redraw the selection and the
 * map.
 */
#include "ai/fire/fire_planning.h"

#include <span>

#include "ai/estimate/group_support.h"
#include "ai/fire/segment_profile.h"
#include "ai/shared/map_scan.h"
#include "ai/shared/nearest_hex.h"
#include "ai/shared/order_codes.h"
#include "ai/shared/search_step.h"
#include "ai/target_search/search_wrappers.h"
#include "board/afv_classes.h"
#include "board/hex_occupancy.h"
#include "board/hex_pair_ops.h"
#include "board/hex_stack_queries.h"
#include "board/unit_queries.h"
#include "board/weapon_classes.h"
#include "game/game.h"
#include "rules/fire/vehicles/main_armament.h"
#include "rules/fire/vehicles/vehicle_ammunition.h"
#include "rules/selection/selection.h"
#include "state/document.h"
#include "state/side_lookups.h"

namespace gh {
namespace {

// One planning run: the game, the segment's rules and the two sides.
class Planner {
public:
    // The defensive flag comes from the profile's fired marks. Both sides are read once here and
    // serve every search of the run.
    Planner(Game& g, const SegmentProfile& profile)
        : g(g), doc(g.doc), rules(profile.plan), defensive(profile.marks == FiredMarks::Defensive),
          computer(Get_Computer_Side(doc)), human(Get_Human_Side(doc))
    {
    }

    // Vehicles come before units, and each unit pass runs over the whole map before the next one
    // starts. With rules.skipPlanned, a unit planned for its gun is never looked at again by the
    // mortar, machine-gun or rest passes.
    void Run()
    {
        Vehicle_Pass(VehiclePass::Turreted);
        Vehicle_Pass(VehiclePass::Hull);
        Vehicle_Pass(VehiclePass::MgHalftrack);
        Unit_Pass([this](int u) { Plan_Gun(u); });
        Unit_Pass([this](int u) { Plan_Light_Mortar(u); });
        Unit_Pass([this](int u) { Plan_Flame_Thrower(u); });
        Unit_Pass([this](int u) { Plan_LATW(u); });
        Unit_Pass([this](int u) { Plan_Machine_Gun(u, false); });
        // The second machine-gun pass is taken only under rules that ask for it. It differs from
        // the first only in the fired mark it tests (see Plan_Machine_Gun).
        if (rules.secondMgPass) Unit_Pass([this](int u) { Plan_Machine_Gun(u, true); });
        Unit_Pass([this](int u) { Plan_AT_Rifle(u); });
        if (rules.demolitionPass) Unit_Pass([this](int u) { Plan_Demolition_Charge(u); });
        Unit_Pass([this](int u) { Plan_Rest(u, false); });
        // Only the DefensiveTwice rest rule runs a second rest pass. That pass takes the units and
        // light machine guns that already used First Fire.
        if (rules.rest == RestPass::DefensiveTwice) Unit_Pass([this](int u) { Plan_Rest(u, true); });
    }

private:
    enum class VehiclePass { Turreted, Hull, MgHalftrack };

    Game& g;
    CQARVDoc& doc;
    const PlanRules& rules;
    const bool defensive;  // the defender's fired marks hold its weapons back
    const Nationality computer;
    const Nationality human;

    // Searches report failure by returning the document's no-hex pair, so any other pair counts as
    // a found target.
    bool Found(const HexPair& hex) const { return HexPair_Differs(hex, doc.noHexX, doc.noHexY); }

    // --- the scans

    template <class Plan>
    void Unit_Pass(Plan&& plan)
    {
        // A hex is skipped unless the computer controls it and holds a computer unit. Its slots
        // are then offered in order to the pass's plan, but only for units that are able to fire.
        Scan_Map([&](int x, int y) {
            const HexRecord& hex = doc.hex(x, y);
            if (hex.control != computer || !Hex_Has_Unit_Of_Side(doc, x, y, computer)) return;
            for (int slot = 0; slot < HEX_UNIT_SLOTS; ++slot) {
                const uint16_t u = doc.hex(x, y).units[slot];
                if (u != NONE && Able_Unit(u)) plan(int(u));
            }
        });
    }

    // Each hex holds at most one vehicle index. An index at or beyond AFV_RECORDS is ignored
    // rather than read.
    void Vehicle_Pass(VehiclePass pass)
    {
        Scan_Map([&](int x, int y) {
            const HexRecord& hex = doc.hex(x, y);
            if (hex.control != computer || hex.afv == NONE || hex.afv >= AFV_RECORDS) return;
            const int afv = hex.afv;
            if (doc.afvs[afv].side != computer || !Able_Vehicle(afv)) return;
            Plan_Vehicle(afv, pass);
        });
    }

    // --- able firers and usable weapons

    bool Able_Unit(int n) const
    {
        // Broken units are excluded here, so no pass plans them or gives them a no-target order.
        const UnitRecord& u = doc.units[n];
        return u.side == computer && u.onMap && !u.eliminated && !u.exitedMap && !u.closeCombat && !u.melee &&
               !u.broken && !(rules.skipPlanned && u.aiPlanned);
    }

    bool Able_Vehicle(int n) const
    {
        const AfvRecord& v = doc.afvs[n];
        // Stunned, shocked or unconfirmed-kill vehicles are left out, as are those in close combat
        // or held in melee.
        return v.side == computer && v.onMap && !v.eliminated && !v.exitedMap && !v.ccFlag && !v.meleeHeld &&
               !(rules.skipPlanned && v.aiPlanned) && !v.stunned && !v.stunnedSevere && !v.shocked &&
               !v.unconfirmedKill;
    }

    bool Usable_Weapon(int sw) const
    {
        // NONE and any index outside the weapon table both mean there is no weapon to use.
        if (sw == NONE || sw < 0 || sw >= SUPPORT_WEAPON_RECORDS) return false;
        const SupportWeaponRecord& w = doc.supportWeapons[sw];
        return w.possessed && !w.eliminated && !w.exitedMap && !w.malfunctioned;
    }

    // The defender's weapon has used neither Defensive First Fire nor Defensive Fire.
    bool Weapon_Fresh(int sw) const
    {
        const SupportWeaponRecord& w = doc.supportWeapons[sw];
        // This is always true outside defensive segments, where the fired marks do not hold
        // weapons back.
        return !defensive || (!w.firedFirstFire && !w.firedDefensive);
    }

    // Only rules.unmovedWeapons makes a moved weapon unusable for planning.
    bool Weapon_Unmoved(int sw) const { return !rules.unmovedWeapons || !doc.supportWeapons[sw].moved; }

    bool Usable_Gun(int gun) const
    {
        // In a defensive segment a gun that used either Defensive First Fire or Defensive Fire is
        // not planned.
        if (gun == NONE || gun < 0 || gun >= ORDNANCE_RECORDS) return false;
        const OrdnanceRecord& o = doc.ordnance[gun];
        return o.possessed && !o.eliminated && !o.exitedMap && !o.malfunctioned &&
               !(defensive && (o.firedFirstFire || o.firedDefensive));
    }

    bool Mg_Works(const AfvRecord& v, int mg) const
    {
        // Any gun code other than bow or coax selects the AA gun. A firepower of NONE means the
        // vehicle has no such gun.
        const AfvMgRecord& m = mg == AFV_WEAPON_BOW ? v.bowMg : mg == AFV_WEAPON_COAX ? v.coaxMg : v.aaMg;
        return m.firepower != NONE && !m.disabled && !m.malfunctioned && !(defensive && (m.firstFired || m.finalFired));
    }

    bool Ma_Works(const AfvRecord& v) const { return !v.maDisabled && !v.maMalfunctioned; }
    bool Ma_Fresh(const AfvRecord& v) const { return !defensive || (!v.maDefensiveFirstFired && !v.maDefensiveFired); }

    bool Ma_Smoke_Available(int afv) const
    {
        const AfvRecord& v = doc.afvs[afv];
        // Smoke or WP already fired, or other main-armament fire, rules smoke out. Otherwise smoke
        // is available if either kind has a depletion number and has not run out.
        if (v.smokeWpFired || v.maOtherFired) return false;
        return (AFV_Smoke_Depletion_Number(doc, afv) != NONE && !v.outOfSmoke) ||
               (AFV_WP_Depletion_Number(doc, afv) != NONE && !v.outOfWp);
    }

    bool Gun_Smoke_Available(int gun) const
    {
        const OrdnanceRecord& o = doc.ordnance[gun];
        if (o.firedSpecial || o.firedOrdinary) return false;
        return (o.smokeNumber != NONE && !o.smokeExhausted) || (o.wpNumber != NONE && !o.wpExhausted);
    }

    // --- vehicles

    void Plan_Vehicle(int afv, VehiclePass pass)
    {
        AfvRecord& v = doc.afvs[afv];
        // The flag uses the topKind codes as they stand: 303, or 302 with the crew exposed. The
        // halftrack pass below accepts only 302 with the crew exposed.
        const bool exposedOpenTop = v.topKind == 303 || (v.topKind == 302 && v.crewExposed);
        bool hull = true;
        switch (pass) {
        case VehiclePass::Turreted:
            // The turreted pass takes turreted tanks and armoured cars, and it clears hull so the
            // turret versions of the searches are used.
            if (!(Is_AFV_Turreted_Tank(doc, afv) || Is_AFV_Turreted_Armoured_Car(doc, afv)) || !exposedOpenTop) return;
            hull = false;
            break;
        case VehiclePass::Hull:
            // Machine-gun halftracks are left to their own pass, which never plans a main
            // armament.
            if (!Is_AFV_Hull_Mounted(doc, afv) || Is_AFV_MG_Halftrack(doc, afv) || !exposedOpenTop) return;
            break;
        case VehiclePass::MgHalftrack:
            if (!Is_AFV_MG_Halftrack(doc, afv) || v.topKind != 302 || !v.crewExposed) return;
            break;
        }
        // A main armament that finds a target ends the vehicle's planning, and none of its machine
        // guns is planned.
        if (pass != VehiclePass::MgHalftrack && Plan_Main_Armament(afv, hull)) return;
        static constexpr int TURRETED_GUNS[] = {AFV_WEAPON_COAX, AFV_WEAPON_BOW, AFV_WEAPON_AAMG};
        static constexpr int HALFTRACK_GUNS[] = {AFV_WEAPON_COAX, AFV_WEAPON_AAMG};
        const std::span<const int> guns = pass == VehiclePass::MgHalftrack ? std::span<const int>(HALFTRACK_GUNS)
                                                                           : std::span<const int>(TURRETED_GUNS);
        // The guns are tried in array order (coax, bow, AA; for halftracks coax, then AA). The
        // first one that finds a target plans the vehicle.
        for (int mg : guns) {
            if (!Mg_Works(v, mg)) continue;
            // A turreted vehicle's bow gun points where the hull does.
            const bool mgHull = hull || mg == AFV_WEAPON_BOW;
            // A human vehicle is looked for first, and a hex target only when none is found.
            HexPair found = mgHull ? Find_AFV_MG_AFV_Target_Hull(g, afv, human, mg)
                                   : Find_AFV_MG_AFV_Target_Turret(g, afv, human, mg);
            if (!Found(found))
                found = mgHull ? Find_AFV_MG_Hex_Target_Hull(g, afv, mg) : Find_AFV_MG_Hex_Target_Turret(g, afv, mg);
            if (Found(found)) {
                v.aiPlanned = 1;
                // The AA gun fires without turning the turret or the hull.
                if (mg == AFV_WEAPON_AAMG && !(pass == VehiclePass::Hull && AA_MG_Turns_With_Hull(v.typeCode)))
                    v.turretArcChange = v.hullArcChange = NONE;
                return;
            }
            // This runs after every working gun that finds nothing, before the next gun is tried.
            // It is never reached when no machine gun works.
            Vehicle_No_Target(afv);
        }
    }

    // The main armament's searches; true when one found a target.
    bool Plan_Main_Armament(int afv, bool hull)
    {
        // The main armament tries a vehicle target, then a hex target, then smoke. The first two
        // need a working, fresh main armament.
        AfvRecord& v = doc.afvs[afv];
        const bool fresh = Ma_Fresh(v);
        if (Ma_Works(v) && fresh) {
            if (Found(hull ? Find_AFV_MA_AFV_Target_Hull(g, afv, human) : Find_AFV_MA_AFV_Target_Turret(g, afv, human)))
                return v.aiPlanned = 1, true;
        }
        HexPair found = NO_HEX;
        bool asked = false;
        if (Ma_Works(v) && fresh) {
            found = hull ? Find_AFV_MA_Hex_Target_Hull(g, afv) : Find_AFV_MA_Hex_Target_Turret(g, afv);
            asked = true;
        }
        // The ternary binds before the &&, so a hull vehicle depends only on rules.hullSmoke. For
        // example, a turreted vehicle that has used Defensive Fire (fresh false) may still plan
        // smoke if rules.turretSmokeNeedsMa is false.
        const bool smokeAllowed = hull ? rules.hullSmoke : rules.turretSmoke && (fresh || !rules.turretSmokeNeedsMa);
        // Smoke is searched when the hex search was never asked (the main armament is broken or
        // not fresh) or found nothing.
        if ((!asked || !Found(found)) && smokeAllowed && Ma_Smoke_Available(afv))
            found = hull ? Find_AFV_MA_Smoke_Target_Hull(g, afv) : Find_AFV_MA_Smoke_Target_Turret(g, afv);
        if (Found(found)) return v.aiPlanned = 1, true;
        return false;
    }

    // Whether the four searches for somewhere to go find a hex from (x, y).
    bool Somewhere_To_Go(int x, int y) const
    {
        // The four nearest-hex searches are evaluated left to right, and the chain stops at the
        // first one that finds a hex.
        return Found(Nearest_Computer_Exit_Hex(g, NONE, x, y)) || Found(Nearest_Human_Exit_Hex(g, NONE, x, y)) ||
               Found(Nearest_Human_Objective_Hex(g, NONE, x, y)) ||
               Found(Nearest_Neutral_Objective_Hex(g, NONE, x, y));
    }

    // Where the hex is worth holding (victory points or an exit), the piece stays without a
    // target; elsewhere it moves when there is anywhere to move to.
    int16_t Hold_Posture_Order(int x, int y) const
    {
        const HexRecord& hex = doc.hex(x, y);
        // A hex with any victory points or an exit code keeps its piece, without a target.
        if (hex.victoryPoints != 0 || hex.exitCode != NONE) return ORDER_NO_TARGET;
        return Somewhere_To_Go(x, y) ? ORDER_MOVE : ORDER_NO_TARGET;
    }

    void Vehicle_No_Target(int afv)
    {
        // Vehicles take a no-target order only under the Fire rule; under any other rule their
        // orders are left as they are.
        if (rules.noTarget != NoTargetRule::Fire) return;
        AfvRecord& v = doc.afvs[afv];
        const Posture p = Get_Computer_Posture(doc);
        const auto missionHexOpen = [&] {
            return Valid_Hex_Has_AFV_Of_Side(doc, v.missionX, v.missionY, human) || Hex_Is_Empty(doc, v.missionX, v.missionY);
        };
        // Under the Advance posture with a take-hex mission, the vehicle moves if its mission hex
        // holds a human vehicle or is empty; otherwise it stays. The planned target is not cleared
        // here.
        if (p == POSTURE_ADVANCE && v.mission == MISSION_TAKE_HEX) {
            v.aiOrder = missionHexOpen() ? ORDER_MOVE : ORDER_STAY;
        } else if (p == POSTURE_ADVANCE || v.mission == MISSION_ADVANCE) {
            v.aiTargetX = v.aiTargetY = NONE;
            v.aiOrder = ORDER_MOVE;
        }
        // The Hold posture can override the move just set. For example, Hold with MISSION_ADVANCE
        // first gets ORDER_MOVE with its target cleared, then takes the Hold result below.
        if (p != POSTURE_HOLD) return;
        if (v.mission == MISSION_HOLD_HEX) {
            v.aiOrder = missionHexOpen() ? ORDER_MOVE : ORDER_STAY;
            return;
        }
        const int16_t order = Hold_Posture_Order(v.x, v.y);
        if (order == ORDER_MOVE) v.aiTargetX = v.aiTargetY = NONE;
        v.aiOrder = order;
    }

    // --- units

    void Unit_No_Target(int n)
    {
        // Under the Advancing rule, Hold turns the order into ORDER_NO_TARGET, even after an
        // advance mission has just set a move and cleared the target.
        UnitRecord& u = doc.units[n];
        const Posture p = Get_Computer_Posture(doc);
        if (rules.noTarget == NoTargetRule::Advancing) {
            if (p == POSTURE_ADVANCE || u.aiMission == MISSION_ADVANCE) {
                u.aiTargetX = u.aiTargetY = NONE;
                u.aiOrder = ORDER_MOVE;
            }
            if (p == POSTURE_HOLD) u.aiOrder = ORDER_NO_TARGET;
            return;
        }
        // The Nothing rule leaves a unit with no target exactly as it was.
        if (rules.noTarget != NoTargetRule::Fire) return;
        const int mx = u.aiMissionX(), my = u.aiMissionY();
        // Toward the mission hex while the enemy holds it or nobody does; else stay.
        const auto toMissionHex = [&] {
            // The target is the mission hex itself, so a later move order can head for it. Staying
            // clears the target.
            if (Valid_Hex_Has_Piece_Of_Side(doc, mx, my, human) || Hex_Is_Empty(doc, mx, my)) {
                u.aiOrder = ORDER_MOVE_HEX_NEAR;
                u.aiTargetX = int16_t(mx);
                u.aiTargetY = int16_t(my);
            } else {
                u.aiOrder = ORDER_STAY;
                u.aiTargetX = u.aiTargetY = NONE;
            }
        };
        if (p == POSTURE_ADVANCE && u.aiMission == MISSION_TAKE_HEX) {
            toMissionHex();
        } else if (p == POSTURE_ADVANCE || u.aiMission == MISSION_ADVANCE) {
            u.aiTargetX = u.aiTargetY = NONE;
            u.aiOrder = ORDER_MOVE;
        }
        if (p != POSTURE_HOLD) return;
        // A hold-hex mission under Hold goes toward its mission hex and skips the hex-value test.
        if (u.aiMission == MISSION_HOLD_HEX) return toMissionHex();
        const int16_t order = Hold_Posture_Order(u.hexX, u.hexY);
        if (order == ORDER_MOVE) u.aiTargetX = u.aiTargetY = NONE;
        u.aiOrder = order;
    }

    // Asks the searches in order until one finds a target: the unit is planned; else the
    // segment's no-target rule.
    template <class... Search>
    void Search_Unit(int n, Search&&... searches)
    {
        // The fold stops calling searches once one has found a target. For example, if the second
        // of three searches finds one, the third is never run; it may still have written orders.
        bool found = false;
        ((found = found || Found(searches())), ...);
        if (found) doc.units[n].aiPlanned = 1;
        else Unit_No_Target(n);
    }

    void Plan_Gun(int n)
    {
        UnitRecord& u = doc.units[n];
        // Only crew-type units with a usable gun are planned here. The mortar flag is passed on to
        // the vehicle search as 1 or 0.
        if (!Is_Crew_Type(u.unitType) || !Usable_Gun(u.ordnance)) return;
        const int gun = u.ordnance;
        const int mortar = Is_Mortar_Ordnance(doc, gun) ? 1 : 0;
        if (Found(Find_Gun_AFV_Target(g, n, gun, human, mortar)) || Found(Find_Gun_Hex_Target(g, n, gun)) ||
            (rules.gunSmoke && Gun_Smoke_Available(gun) && Found(Find_Gun_Smoke_Target(g, n, gun)))) {
            u.aiPlanned = 1;
            return;
        }
        const Posture p = Get_Computer_Posture(doc);
        // Guns never get a move order. Their targets are left untouched, and only the order
        // becomes ORDER_NO_TARGET in the listed postures or missions.
        switch (rules.noTarget) {
        case NoTargetRule::Fire:
            if (p == POSTURE_ADVANCE || p == POSTURE_HOLD) u.aiOrder = ORDER_NO_TARGET;
            break;
        case NoTargetRule::Advancing:
            if (p == POSTURE_ADVANCE || p == POSTURE_HOLD || u.aiMission == MISSION_ADVANCE) u.aiOrder = ORDER_NO_TARGET;
            break;
        case NoTargetRule::Nothing: break;
        }
    }

    void Plan_Light_Mortar(int n)
    {
        const int sw = doc.units[n].supportWeapon;
        // A light mortar needs to be fresh, and also unmoved if the rules require it. It looks for
        // its own target first, then a support-weapon hex target.
        if (!Usable_Weapon(sw) || !Is_Light_Mortar(doc, sw) || !Weapon_Fresh(sw) || !Weapon_Unmoved(sw)) return;
        Search_Unit(n, [&] { return Find_Light_Mortar_Target(g, n, sw); }, [&] { return Find_SW_Hex_Target(g, n, sw); });
    }

    void Plan_Flame_Thrower(int n)
    {
        const int sw = doc.units[n].supportWeapon;
        // A pinned unit does not plan its flame thrower.
        if (doc.units[n].pinned || !Usable_Weapon(sw) || !Is_SW_Flame_Thrower(doc, sw) || !Weapon_Fresh(sw)) return;
        Search_Unit(n, [&] { return Find_Flame_Thrower_AFV_Target(g, n); }, [&] { return Find_SW_Hex_Target(g, n, sw); });
    }

    void Plan_LATW(int n)
    {
        const int sw = doc.units[n].supportWeapon;
        if (!Usable_Weapon(sw) || !Is_SW_LATW(doc, sw) || !Weapon_Fresh(sw)) return;
        // The last two searches are the fire-group ones, so a launcher with nothing to shoot at
        // may still be planned to join a group.
        Search_Unit(n, [&] { return Find_LATW_AFV_Target(g, n); }, [&] { return Find_SW_Hex_Target(g, n, sw); },
                    [&] { return Find_Fire_Group_AFV_Target(g, n); }, [&] { return Find_Fire_Group_Hex_Target(g, n); });
    }

    // The defender's second machine-gun pass takes the guns that used First Fire only.
    void Plan_Machine_Gun(int n, bool afterFirstFire)
    {
        const int sw = doc.units[n].supportWeapon;
        if (!Usable_Weapon(sw) || !Is_SW_MG_Not_Light(doc, sw) || !Weapon_Unmoved(sw)) return;
        const SupportWeaponRecord& w = doc.supportWeapons[sw];
        // The first pass needs a fresh gun. The second only excludes guns that used Defensive
        // Fire; with skipPlanned, guns planned by the first pass are already left out.
        if (afterFirstFire ? w.firedDefensive : !Weapon_Fresh(sw)) return;
        Search_Unit(n, [&] { return Find_MG_Group_AFV_Target(g, n); }, [&] { return Find_MG_Group_Hex_Target(g, n); });
    }

    void Plan_AT_Rifle(int n)
    {
        const int sw = doc.units[n].supportWeapon;
        if (!Usable_Weapon(sw) || !Is_ATR(doc, sw) || !Weapon_Fresh(sw)) return;
        // Anti-tank rifles look only for vehicle targets; an unplanned rifle goes to the no-target
        // rule.
        Search_Unit(n, [&] { return Find_ATR_AFV_Target(g, n); });
    }

    // A demolition charge goes against an adjacent human vehicle first, else adjacent human units.
    void Plan_Demolition_Charge(int n)
    {
        UnitRecord& u = doc.units[n];
        // A unit already holding ORDER_ATR_AFV keeps that order, and the demolition pass does not
        // replace it.
        if (u.aiOrder == ORDER_ATR_AFV || !Is_Demo_Charge(doc, u.supportWeapon)) return;
        HexPair hex = Best_Adjacent_Human_AFV_Hex(doc, u.hexX, u.hexY);
        int16_t order = ORDER_DC_AFV;
        if (!Found(hex)) {
            hex = Best_Adjacent_Human_Unit_Hex(doc, u.hexX, u.hexY);
            order = ORDER_DC_UNITS;
        }
        // With no adjacent human vehicle or unit, the segment's no-target rule decides the order.
        if (!Found(hex)) return Unit_No_Target(n);
        u.aiPlanned = 1;
        u.aiOrder = uint16_t(order);
        u.aiTargetX = int16_t(hex.x);
        u.aiTargetY = int16_t(hex.y);
    }

    // Whether the unit is one the rest pass takes: it fires as part of an infantry group.
    bool Rest_Takes(const UnitRecord& u, bool afterFirstFire) const
    {
        const int sw = u.supportWeapon;
        const bool lightMg = Usable_Weapon(sw) && Is_Light_MG(doc, sw);
        const bool atRifle = Usable_Weapon(sw) && Is_ATR(doc, sw);
        const bool demo = Is_Demo_Charge(doc, sw);
        switch (rules.rest) {
        case RestPass::Fire:
        // In Fire and Advancing Fire the rest pass takes unarmed units and those carrying a light
        // machine gun, a demolition charge or an anti-tank rifle. Under First Fire the rifle must
        // also be fresh.
        case RestPass::Advancing: return sw == NONE || lightMg || demo || atRifle;
        case RestPass::FirstFire: return sw == NONE || lightMg || demo || (atRifle && Weapon_Fresh(sw));
        case RestPass::DefensiveTwice: {
            const SupportWeaponRecord* w = sw == NONE ? nullptr : &doc.supportWeapons[sw];
            // The anti-tank rifle and demolition tests are the same in both defensive passes. For
            // the other units, the first pass takes the unfired ones and the second takes those
            // that used First Fire but not Final Fire.
            if (atRifle) return !w->firedFirstFire && !w->firedDefensive;
            if (demo) return true;
            if (!afterFirstFire) {
                if (sw == NONE) return !u.firstFire && !u.finalFire;
                return lightMg && !w->firedFirstFire && !w->firedDefensive;
            }
            if (sw == NONE) return u.firstFire && !u.finalFire;
            return lightMg && w->firedFirstFire && !w->firedDefensive;
        }
        }
        return false;
    }

    void Plan_Rest(int n, bool afterFirstFire)
    {
        UnitRecord& u = doc.units[n];
        if (u.aiOrder == ORDER_ATR_AFV || !Rest_Takes(u, afterFirstFire)) return;
        // Rest units look only for fire-group targets: a vehicle first, then a hex.
        if (Found(Find_Fire_Group_AFV_Target(g, n)) || Found(Find_Fire_Group_Hex_Target(g, n))) {
            u.aiPlanned = 1;
            return;
        }
        // Only in the Fire segment does a unit with nothing to fire at take an adjacent human
        // vehicle, or else a unit stack, as its target. It is planned with ORDER_NO_TARGET and
        // that hex as its target.
        if (rules.rest == RestPass::Fire) {
            // Nothing to fire at: a human vehicle or stack next door is a target to close with.
            HexPair hex = Best_Adjacent_Human_AFV_Hex(doc, u.hexX, u.hexY);
            if (!Found(hex)) hex = Best_Adjacent_Human_Unit_Hex(doc, u.hexX, u.hexY);
            if (Found(hex)) {
                u.aiPlanned = 1;
                u.aiOrder = ORDER_NO_TARGET;
                u.aiTargetX = int16_t(hex.x);
                u.aiTargetY = int16_t(hex.y);
                return;
            }
        }
        Unit_No_Target(n);
    }
};

bool Unit_In_Play_Of(const UnitRecord& u, Nationality side)
{
    // Broken status is not tested here; both reset callers test it on their own.
    return u.side == side && u.onMap && !u.eliminated && !u.exitedMap && !u.closeCombat && !u.melee;
}

void Clear_Unit_Orders(UnitRecord& u)
{
    // The unit's command status and gun arc change are cleared along with its orders and targets.
    u.outOfCommand = 0;
    u.aiOrder = NONE;
    u.aiPlanned = 0;
    u.aiTargetIndex = u.aiTargetX = u.aiTargetY = NONE;
    u.gunArcChange = NONE;
}

// The selection and the map shown again after the orders changed.
void Refresh_After_Reset(Game& g)
{
    // The area display is switched off, and the selected hex is chosen again so the unit panel and
    // the map show the changed orders.
    g.doc.areaDisplay = 0;
    Select_Hex(g, g.ui.selectedHex.x, g.ui.selectedHex.y);
    g.view.Display_Hex_Units();
    g.view.Draw_Map();
}

} // namespace

void Computer_Plan_Segment_Fire(Game& g, FireSegmentKind kind)
{
    // Planning only writes orders: every search of it sees the same board and shares one step.
    const TargetSearchStep step(g);
    // The profile for the kind supplies the plan rules and the fired marks for the whole run.
    Planner(g, Fire_Segment_Profile(kind)).Run();
}

void Computer_Plan_Fire(Game& g) { Computer_Plan_Segment_Fire(g, FireSegmentKind::Fire); }
void Computer_Plan_Defensive_Fire(Game& g) { Computer_Plan_Segment_Fire(g, FireSegmentKind::DefensiveFire); }
void Computer_Plan_Advancing_Fire(Game& g) { Computer_Plan_Segment_Fire(g, FireSegmentKind::AdvancingFire); }

void Computer_Plan_Defensive_First_Fire(Game& g, int x, int y)
{
    // The mover's hex is stored as the document's target hex only while planning runs, then set
    // back to the no-hex pair.
    g.doc.targetHexX = x;
    g.doc.targetHexY = y;
    Computer_Plan_Segment_Fire(g, FireSegmentKind::DefensiveFirstFire);
    g.doc.targetHexX = g.doc.noHexX;
    g.doc.targetHexY = g.doc.noHexY;
}

void Computer_Reset_Defensive_Fire(Game& g)
{
    const Nationality computer = Get_Computer_Side(g.doc);
    // Only units with aiResetFlag lose their orders; broken units and units out of play are never
    // touched.
    for (UnitRecord& u : g.doc.units)
        if (Unit_In_Play_Of(u, computer) && !u.broken && u.aiResetFlag) Clear_Unit_Orders(u);
    Refresh_After_Reset(g);
}

void Computer_Reset_Advancing_Fire(Game& g)
{
    const Nationality computer = Get_Computer_Side(g.doc);
    for (UnitRecord& u : g.doc.units) {
        // Units that have already fired keep their orders in Advancing Fire, as do broken units
        // and units out of play.
        if (!Unit_In_Play_Of(u, computer) || u.broken || u.fired) continue;
        // A leader who is still on his way keeps his order: he is passed over, and the units
        // after him are reset as the others (the walk does not end at him).
        if (u.unitClass == UNIT_LEADER && u.aiPlanned) continue;
        if (u.aiResetFlag) Clear_Unit_Orders(u);
    }
    Refresh_After_Reset(g);
}

} // namespace gh
