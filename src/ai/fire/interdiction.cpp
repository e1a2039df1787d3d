/*
 * Lets the computer interdict a human rout step by looking for the first piece that could fire on
 * the hex just entered, then firing on it. The target hex is tested first. Then four unit passes
 * run in order (infantry, machine guns and anti-tank rifles, light mortars, guns). Each pass scans
 * the map for a computer-controlled hex holding a unit that passes it and has a clear line. Only
 * when every unit pass fails are vehicles tried. The chosen Interdictor then drives the
 * acquisition loss, the pin checks, the UI fire markers and the sound, in that order.
 */
#include "ai/fire/interdiction.h"

#include <cstdlib>

#include "ai/estimate/group_support.h"
#include "ai/shared/able_pieces.h"
#include "ai/shared/map_scan.h"
#include "ai/target_search/eligibility.h"
#include "board/afv_classes.h"
#include "board/covered_arcs.h"
#include "board/hex_geometry.h"
#include "board/hex_piece_state.h"
#include "board/hex_stack_queries.h"
#include "board/los_queries.h"
#include "board/los_trace.h"
#include "board/mortar_range.h"
#include "board/weapon_classes.h"
#include "game/game.h"
#include "rules/fire/fire_effects.h"
#include "rules/fire/ordnance/to_hit_numbers.h"
#include "rules/fire/vehicles/main_armament.h"
#include "rules/movement/interdiction.h"
#include "rules/selection/selection.h"
#include "state/document.h"
#include "state/side_lookups.h"

namespace gh {
namespace {

// The weapon that interdicts, for the acquisition it loses and the sound it makes.
enum class Firer { Infantry, MachineGun, AntiTankRifle, LightMortar, Gun, VehicleMA, VehicleMG };

// The winning firer as the passes find it: the kind picks the acquisition and sound handling, the
// number indexes the support weapon, ordnance or vehicle record, and the hex is where the firer
// stands.
struct Interdictor {
    Firer kind;
    int number;  // the support weapon, gun or vehicle; NONE for infantry
    HexPair hex;
};

bool Is_Mortar_Carrier(int type) { return type == 5045 || type == 5051 || type == 7023 || type == 7024 || type == 8028; }

bool Is_Mortar_Gun_Type(int type)
{
    return (type >= 1000 && type <= 1002) || (type >= 2000 && type <= 2002) || type == 3000 || type == 3001 ||
           type == 4000 || type == 4001;
}

// A gun or vehicle weapon firing at another level reaches it only from at least as many hexes
// away as the levels differ.
bool Level_Rule_Passes(const CQARVDoc& doc, int fx, int fy, int tx, int ty)
{
    // For example, a gun on level 2 firing at level 0 has a difference of 2, so it fails at
    // distance 1 and passes at distance 2 or more.
    const int difference = std::abs(Get_Hex_Level(doc, fx, fy) - Get_Hex_Level(doc, tx, ty));
    return difference == 0 || Hex_Distance(fx, fy, tx, ty) >= difference;
}

// What the target hex must offer whoever fires: a human piece, a moved unit, and a broken mover
// in the open that has not been interdicted or low-crawled.
bool Target_Hex_Open_To_Interdiction(const CQARVDoc& doc, int tx, int ty)
{
    return Valid_Hex_Has_Piece_Of_Side(doc, tx, ty, Get_Human_Side(doc)) && !Hex_Has_No_Moved_Unit(doc, tx, ty) &&
           !Hex_No_Broken_Mover_In_Open(doc, tx, ty);
}

// The firer's side of the target test: a clear line of sight both ways, without hindrance, and,
// for infantry and guns, no lower than the target.
bool Line_Clear(Game& g, int fx, int fy, int tx, int ty, bool levelRule)
{
    const CQARVDoc& doc = g.doc;
    // A firer in the target hex itself never interdicts.
    if (fx == tx && fy == ty) return false;
    // Only unit passes ask for this, so vehicles may interdict upward.
    if (levelRule && Get_Hex_Level(doc, fx, fy) < Get_Hex_Level(doc, tx, ty)) return false;
    if (!Check_LOS_FOW_Both(g, fx, fy, tx, ty)) return false;
    // Check_LOS_FOW_Both leaves its hindrance totals in the document, so any hindrance, smoke
    // included, refuses the line even when sight exists.
    return doc.losHindrance == 0 && doc.losSmokeHindrance == 0;
}

bool Candidate_Unit(const CQARVDoc& doc, const UnitRecord& u, Nationality computer)
{
    // Leaders are excluded, and any broken, pinned, tired, out-of-command or close-combat state
    // disqualifies the unit for every pass.
    return u.side == computer && u.onMap && !u.eliminated && !u.exitedMap && !u.closeCombat && !u.melee &&
           !u.broken && !u.pinned && !u.tired && !u.outOfCommand && u.unitClass != UNIT_LEADER;
}

// The weapon a unit of the pass would interdict with (kind and number), when it may.
using UnitPass = bool (*)(Game& g, const UnitRecord& u, int tx, int ty, Interdictor& found);

bool Infantry_Pass(Game& g, const UnitRecord& u, int tx, int ty, Interdictor& found)
{
    // Infantry interdicts only within its normal range; nothing else about the unit is checked
    // here.
    if (Hex_Distance(u.hexX, u.hexY, tx, ty) > u.normalRange) return false;
    found = {Firer::Infantry, NONE, {u.hexX, u.hexY}};
    return true;
}

bool Machine_Gun_Pass(Game& g, const UnitRecord& u, int tx, int ty, Interdictor& found)
{
    const CQARVDoc& doc = g.doc;
    const int sw = u.supportWeapon;
    // A unit with no support weapon carries an index at or past the record count, which ends this
    // pass for it.
    if (sw >= SUPPORT_WEAPON_RECORDS) return false;
    const bool mg = Is_Light_MG(doc, sw) || Is_SW_MG_Not_Light(doc, sw);
    if (!mg && !Is_ATR(doc, sw)) return false;
    const SupportWeaponRecord& w = doc.supportWeapons[sw];
    if (!Usable(w) || Hex_Distance(u.hexX, u.hexY, tx, ty) > w.range) return false;
    // A weapon that is both an MG and an ATR by these tests is treated as a machine gun.
    found = {mg ? Firer::MachineGun : Firer::AntiTankRifle, sw, {u.hexX, u.hexY}};
    return true;
}

bool Light_Mortar_Pass(Game& g, const UnitRecord& u, int tx, int ty, Interdictor& found)
{
    const int sw = u.supportWeapon;
    if (sw >= SUPPORT_WEAPON_RECORDS || !Is_Light_Mortar(g.doc, sw) || !Usable(g.doc.supportWeapons[sw])) return false;
    if (!Light_Mortar_Can_Fire_At_Hex(g, sw, u.hexX, u.hexY, tx, ty)) return false;
    found = {Firer::LightMortar, sw, {u.hexX, u.hexY}};
    return true;
}

bool Gun_Pass(Game& g, const UnitRecord& u, int tx, int ty, Interdictor& found)
{
    CQARVDoc& doc = g.doc;
    const int gun = u.ordnance;
    // Only unit types 78 to 81 with a usable ordnance record can interdict as guns.
    if (u.unitType < 78 || u.unitType > 81 || gun >= ORDNANCE_RECORDS || !Usable(doc.ordnance[gun])) return false;
    const int fx = u.hexX, fy = u.hexY;
    if (!Gun_Arc_Contains(doc, gun, tx, ty) || !Gun_Can_Fire_At_Hex(g, gun, fx, fy, tx, ty)) return false;
    // Mortar types are limited by mortar range instead of the level rule. Anti-tank, infantry and
    // artillery guns take the level rule. Any other class takes neither.
    if (Is_Mortar_Gun_Type(doc.ordnance[gun].type)) {
        if (!Check_Ordnance_Mortar_Range(g, gun, 0, fx, fy, tx, ty)) return false;
    } else if (Is_AT_Gun(doc, gun) || Is_INF_Or_ART_Gun(doc, gun)) {
        if (!Level_Rule_Passes(doc, fx, fy, tx, ty)) return false;
    }
    found = {Firer::Gun, gun, {fx, fy}};
    return true;
}

// Infantry first, then machine guns and anti-tank rifles, light mortars, guns.
constexpr UnitPass UNIT_PASSES[] = {Infantry_Pass, Machine_Gun_Pass, Light_Mortar_Pass, Gun_Pass};

bool Find_Unit_Interdictor(Game& g, UnitPass pass, int tx, int ty, Interdictor& found)
{
    const CQARVDoc& doc = g.doc;
    const Nationality computer = Get_Computer_Side(doc);
    // The first hex in scan order wins, and within it the first qualifying unit slot wins. A unit
    // that passes the weapon test but lacks a clear line lets the scan go on to the next unit.
    const HexPair hex = First_Hex_In_Scan([&](int x, int y) {
        // Only hexes the computer controls and holds with its own units are looked at.
        if (doc.hex(x, y).control != computer || !Hex_Has_Unit_Of_Side(doc, x, y, computer)) return false;
        for (uint16_t slot : doc.hex(x, y).units) {
            if (slot >= UNIT_RECORDS) continue;
            const UnitRecord& u = doc.units[slot];
            if (!Candidate_Unit(doc, u, computer)) continue;
            Interdictor candidate;
            if (!pass(g, u, tx, ty, candidate)) continue;
            if (!Line_Clear(g, x, y, tx, ty, true)) continue;
            found = candidate;
            return true;
        }
        return false;
    });
    return !hex.is_none();
}

bool Vehicle_Can_Interdict(const AfvRecord& v, Nationality computer)
{
    // Only vehicles whose topKind is 302 or 303 qualify, and a vehicle in motion or in any stunned
    // or shocked state never interdicts.
    return v.side == computer && v.onMap && !v.eliminated && !v.exitedMap && !v.ccFlag && !v.meleeHeld &&
           !v.inMotion && !v.stunned && !v.stunnedSevere && !v.firerDrmFlag && !v.shocked && !v.unconfirmedKill &&
           !v.outOfCommand && (v.topKind == 302 || v.topKind == 303);
}

bool Find_Vehicle_Interdictor(Game& g, int tx, int ty, Interdictor& found)
{
    const CQARVDoc& doc = g.doc;
    const Nationality computer = Get_Computer_Side(doc);
    const HexPair hex = First_Hex_In_Scan([&](int x, int y) {
        // Each hex is asked about its single afv field, so only that vehicle is considered there.
        const uint16_t n = doc.hex(x, y).afv;
        if (doc.hex(x, y).control != computer || n >= AFV_RECORDS) return false;
        const AfvRecord& v = doc.afvs[n];
        if (!Vehicle_Can_Interdict(v, computer)) return false;
        const int fx = v.x, fy = v.y;
        // A buttoned-up crew interdicts with its machine guns only.
        Interdictor pick{Firer::VehicleMG, NONE, {fx, fy}};
        // An exposed crew tries the main armament first. If it cannot interdict, the machine guns
        // are tried in coaxial, bow, anti-aircraft order, and the first that can be used is taken.
        if (v.crewExposed && AFV_MA_Can_Interdict(g, n, fx, fy, tx, ty)) {
            pick = {Firer::VehicleMA, n, {fx, fy}};
        } else {
            for (int mg : {AFV_WEAPON_COAX, AFV_WEAPON_BOW, AFV_WEAPON_AAMG})
                if (AFV_MG_Can_Interdict(g, n, mg, fx, fy, tx, ty)) {
                    pick = {Firer::VehicleMG, n, {fx, fy}};
                    break;
                }
            // pick.number stays NONE only when no machine gun qualified.
            if (pick.number == NONE) return false;
        }
        // The vehicle's line skips the level rule, unlike the unit passes.
        if (!Line_Clear(g, fx, fy, tx, ty, false)) return false;
        found = pick;
        return true;
    });
    return !hex.is_none();
}

template <class Weapon>
void Drop_Acquisition_Unless_On(Weapon& w, int tx, int ty)
{
    // A weapon already acquired on the target hex keeps its acquisition; any other acquisition is
    // cleared.
    if (w.acquiredX == tx && w.acquiredY == ty) return;
    w.acquiredX = NONE;
    w.acquiredY = NONE;
    w.acquisition = 0;
}

void Drop_Acquisition(CQARVDoc& doc, const Interdictor& f, int tx, int ty)
{
    switch (f.kind) {
    case Firer::LightMortar: Drop_Acquisition_Unless_On(doc.supportWeapons[f.number], tx, ty); break;
    case Firer::Gun: Drop_Acquisition_Unless_On(doc.ordnance[f.number], tx, ty); break;
    case Firer::VehicleMA:
    case Firer::VehicleMG: {
        // Vehicle acquisition is cleared whatever hex it was on.
        AfvRecord& v = doc.afvs[f.number];
        v.acquiredX = NONE;
        v.acquiredY = NONE;
        v.acquisitionDrm = 0;
        break;
    }
    // Infantry, machine guns and anti-tank rifles hold no acquisition here.
    default: break;
    }
}

void Play_Interdiction_Effects(Game& g, const Interdictor& f)
{
    const CQARVDoc& doc = g.doc;
    switch (f.kind) {
    // Each kind sets a different flag position in Play_Fire_Effects. Guns and vehicle main
    // armament also pass their record number.
    case Firer::Infantry: Play_Fire_Effects(g, 1, 0, 0, 0, 0, 0, NONE, NONE, 0, 0); break;
    case Firer::MachineGun: Play_Fire_Effects(g, 0, 1, 0, 0, 0, 0, NONE, NONE, 0, 0); break;
    case Firer::AntiTankRifle: Play_Fire_Effects(g, 0, 0, 0, 0, 0, 0, NONE, NONE, 0, 1); break;
    case Firer::LightMortar: Play_Fire_Effects(g, 0, 0, 0, 0, 0, 1, NONE, NONE, 0, 0); break;
    case Firer::Gun: {
        const bool mortar = Is_Mortar_Gun_Type(doc.ordnance[f.number].type);
        // A gun of no known class makes no sound.
        if (mortar || Is_AA_Gun(doc, f.number) || Is_AT_Gun(doc, f.number) || Is_INF_Or_ART_Gun(doc, f.number))
            Play_Fire_Effects(g, 0, 0, 0, 0, 0, mortar ? 1 : 0, f.number, NONE, 0, 0);
        break;
    }
    case Firer::VehicleMG: Play_Fire_Effects(g, 0, 0, 0, 0, 0, 0, NONE, NONE, 1, 0); break;
    case Firer::VehicleMA:
        // A main armament on one of the vehicle types listed by Is_Mortar_Carrier sounds as a
        // mortar.
        Play_Fire_Effects(g, 0, 0, 0, 0, 0, Is_Mortar_Carrier(doc.afvs[f.number].typeCode) ? 1 : 0, NONE, f.number, 0,
                          0);
        break;
    }
}

} // namespace

int Computer_Interdict_Rout(Game& g, int tx, int ty)
{
    CQARVDoc& doc = g.doc;
    // Off-map coordinates or a game without a computer player give 0 at once.
    if (!Computer_In_Play(doc) || tx < 0 || tx >= MAP_COLUMNS || ty < 0 || ty >= MAP_ROWS) return 0;
    if (!Target_Hex_Open_To_Interdiction(doc, tx, ty)) return 0;
    Interdictor f{};
    bool found = false;
    for (UnitPass pass : UNIT_PASSES)
        if ((found = Find_Unit_Interdictor(g, pass, tx, ty, f))) break;
    if (!found && !Find_Vehicle_Interdictor(g, tx, ty, f)) return 0;

    // Acquisition is dropped before the pin checks, so the interdicting shot never benefits from
    // an acquisition elsewhere.
    Drop_Acquisition(doc, f, tx, ty);
    // The map is centred only when the target is off screen, and redrawn before the pin checks
    // run.
    if (!doc.hex(tx, ty).onScreen) g.view.Center_Map_On_Hex(tx, ty);
    g.view.Draw_Map();
    Interdiction_Pin_Checks(g, tx, ty);
    // Source and target are set both as fire markers and as the selection before the sound plays,
    // and the target hex is deselected last.
    g.ui.fireSource = f.hex;
    g.ui.selectedHex = f.hex;
    g.ui.fireTarget = {tx, ty};
    g.ui.targetHex = {tx, ty};
    Play_Interdiction_Effects(g, f);
    Deselect_Hex(g, tx, ty);
    return 1;
}

int AFV_MA_Can_Interdict(Game& g, int afv, int fx, int fy, int tx, int ty)
{
    CQARVDoc& doc = g.doc;
    // An out-of-range vehicle index is refused rather than read.
    if (afv < 0 || afv >= AFV_RECORDS) return 0;
    const AfvRecord& v = doc.afvs[afv];
    if (v.maMalfunctioned || v.maDisabled) return 0;
    const int d = Hex_Distance(fx, fy, tx, ty);
    const int type = v.typeCode;
    // These type codes may interdict only from 2 hexes up to 60 hexes away; the next three codes
    // have a limit of 75. For example, a distance of 1 fails for all five.
    if ((type == 5045 || type == 5051) && (d < 2 || d > 60)) return 0;
    if ((type == 7023 || type == 7024 || type == 8028) && (d < 2 || d > 75)) return 0;
    // Turreted vehicles need the target in the turret arc. Casemates, halftracks, turretless cars
    // and self-propelled artillery need it in the hull arc. Any other class is not arc-checked.
    if (Is_AFV_Turreted_Tank(doc, afv) || Is_AFV_Turreted_Armoured_Car(doc, afv)) {
        if (!Turret_Arc_Contains(doc, afv, tx, ty)) return 0;
    } else if (Is_AFV_Casemate(doc, afv) || Is_AFV_Halftrack(doc, afv) || Is_AFV_Turretless_Armoured_Car(doc, afv) ||
               Is_AFV_SP_Artillery(doc, afv)) {
        if (!Hull_Arc_Contains(doc, afv, tx, ty)) return 0;
    }
    // Crew codes 402 and 403 cannot fire the main armament with the crew exposed, while an
    // open-topped vehicle can fire only with it exposed.
    if ((v.maCrewCode == 402 || v.maCrewCode == 403) && v.crewExposed) return 0;
    if (Is_AFV_Open_Topped(doc, afv) && !v.crewExposed) return 0;
    // These vehicle types skip the level rule.
    if (Is_Mortar_Carrier(type)) return 1;
    return Level_Rule_Passes(doc, fx, fy, tx, ty) ? 1 : 0;
}

int AFV_MG_Can_Interdict(Game& g, int afv, int mg, int fx, int fy, int tx, int ty)
{
    CQARVDoc& doc = g.doc;
    if (afv < 0 || afv >= AFV_RECORDS) return 0;
    // A target holding only buttoned enemy vehicles of the phasing side's foes cannot be
    // interdicted by machine guns.
    if (Hex_Holds_Only_Buttoned_Enemy_AFV(doc, tx, ty, doc.phasingSide)) return 0;
    const AfvRecord& v = doc.afvs[afv];
    const int d = Hex_Distance(fx, fy, tx, ty);
    const AfvMgRecord* gun = mg == AFV_WEAPON_BOW ? &v.bowMg : mg == AFV_WEAPON_COAX ? &v.coaxMg
                             : mg == AFV_WEAPON_AAMG ? &v.aaMg : nullptr;
    if (gun) {
        // A firepower of NONE marks an absent gun.
        if (gun->firepower == int16_t(NONE) || gun->disabled || gun->malfunctioned) return 0;
        // Vehicle machine guns interdict only within their normal range, not the doubled range
        // of their ordinary fire.
        if (d > gun->normalRange) return 0;
    }
    if (mg == AFV_WEAPON_BOW) {
        // The bow gun follows the hull arc and the level rule.
        if (!Hull_Arc_Contains(doc, afv, tx, ty) || !Level_Rule_Passes(doc, fx, fy, tx, ty)) return 0;
    } else if (mg == AFV_WEAPON_COAX) {
        const bool turreted = Is_AFV_Turreted_Tank(doc, afv) || Is_AFV_Turreted_Armoured_Car(doc, afv);
        // The coaxial gun follows the turret arc on turreted vehicles and the hull arc otherwise,
        // and it shares the main armament's crew rules.
        if (turreted ? !Turret_Arc_Contains(doc, afv, tx, ty) : !Hull_Arc_Contains(doc, afv, tx, ty)) return 0;
        if ((v.maCrewCode == 402 || v.maCrewCode == 403) && v.crewExposed) return 0;
        if (Is_AFV_Open_Topped(doc, afv) && !v.crewExposed) return 0;
        if (!Level_Rule_Passes(doc, fx, fy, tx, ty)) return 0;
    } else if (mg == AFV_WEAPON_AAMG) {
        // The anti-aircraft gun normally needs an exposed crew; type 5036 reverses this and needs
        // a buttoned one.
        if (v.typeCode == 5036 ? v.crewExposed : !v.crewExposed) return 0;
    }
    // This hull-arc test applies to every gun asked about, not only the anti-aircraft gun,
    // whenever the vehicle type is one for which AA_MG_Turns_With_Hull holds.
    if (AA_MG_Turns_With_Hull(v.typeCode) && !Hull_Arc_Contains(doc, afv, tx, ty)) return 0;
    return 1;
}

} // namespace gh
