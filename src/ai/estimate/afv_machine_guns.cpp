// A vehicle's machine guns (bow, coaxial, anti-aircraft) against the personnel of a hex and
// against the exposed crew of the vehicle in it. Their number is the kill number of the gun's
// firepower column less the modifier sum, without floor: no to-hit stage.

#include <vector>

#include "ai/estimate/afv_estimators.h"
#include "ai/estimate/attack_codes.h"
#include "board/afv_classes.h"
#include "board/covered_arcs.h"
#include "board/hex_geometry.h"
#include "board/hex_piece_state.h"
#include "board/hex_stack_queries.h"
#include "board/terrain_effect.h"
#include "game/game.h"
#include "rules/fire/vehicles/main_armament.h"
#include "state/document.h"

namespace gh {
namespace {

// Each gun's record, slot in the view's three-value odds and attack codes.
struct MachineGunRow {
    int weapon;
    // Member pointer into AfvRecord that picks this gun's record, so one code path reads the
    // coaxial, bow or anti-aircraft gun alike.
    AfvMgRecord AfvRecord::*record;
    // Index into oddsMgVsPersonnel and oddsMgVsAfv where this gun's odds are written: 0 coaxial, 1
    // bow, 2 anti-aircraft.
    int slot;
    int16_t attackVsPersonnel;
    int16_t attackVsAfv;
};

constexpr MachineGunRow MACHINE_GUNS[] = {
    {AFV_WEAPON_COAX, &AfvRecord::coaxMg, 0, ATTACK_COAX_MG, ATTACK_COAX_MG_VS_AFV},
    {AFV_WEAPON_BOW, &AfvRecord::bowMg, 1, ATTACK_BOW_MG, ATTACK_BOW_MG_VS_AFV},
    {AFV_WEAPON_AAMG, &AfvRecord::aaMg, 2, ATTACK_AA_MG, ATTACK_AA_MG_VS_AFV},
};

// Searches the table in order by weapon code. An unknown code gives nullptr, which every caller
// here turns into a result of 0.
const MachineGunRow* Machine_Gun(int weapon)
{
    for (const MachineGunRow& row : MACHINE_GUNS)
        if (row.weapon == weapon) return &row;
    return nullptr;
}

// Whether the gun has fired in the copy's sense.
bool Gun_Used(EstimateCopy copy, const AfvMgRecord& mg)
{
    // Defensive Fire counts either first or final fire as used. First Fire counts only first fire.
    // Every other copy checks the plain fired flag.
    switch (copy) {
    case EstimateCopy::DefensiveFire: return mg.firstFired || mg.finalFired;
    case EstimateCopy::FirstFire: return mg.firstFired != 0;
    default: return mg.fired != 0;
    }
}

// The kill number of a fire-table column.
int Column_Kill_Number(int column)
{
    // Each band holds the highest column that still has its kill number, and the first band whose
    // lastColumn is not below the column wins. Column 5 passes 0, 2 and 4 and stops at {6, 8},
    // giving 8. A column at or below 0 gives 5, and one above 35 falls through to 15.
    static constexpr struct { int lastColumn, kill; } BANDS[] = {
        {0, 5}, {2, 6}, {4, 7}, {6, 8}, {9, 9}, {14, 10}, {17, 11}, {22, 12}, {26, 13}, {31, 14}, {35, 15}};
    for (auto band : BANDS)
        if (column <= band.lastColumn) return band.kill;
    return 15;
}

// The covered-arc tests use the record's arc marks as scratch; the computer's searches keep arcs
// of their own there, so the marks are put back as they were.
struct ArcMarks {
    int32_t arcMark, hullArcMark;
    int16_t arcCode, hullArcCode;
};

// Saves the four arc fields of every map hex on construction and writes them back on destruction.
// A covered-arc test run inside its scope therefore leaves the hex records as it found them.
struct ArcMarksKept {
    CQARVDoc& doc;
    std::vector<ArcMarks>& saved;
    explicit ArcMarksKept(CQARVDoc& d) : doc(d), saved(Buffer())
    {
        saved.resize(MAP_HEXES);
        for (int i = 0; i < MAP_HEXES; ++i) {
            const HexWorkRecord& w = doc.hexWork[i];
            saved[i] = {w.arcMark, w.hullArcMark, w.arcCode, w.hullArcCode};
        }
    }
    ~ArcMarksKept()
    {
        for (int i = 0; i < MAP_HEXES; ++i) {
            HexWorkRecord& w = doc.hexWork[i];
            w.arcMark = saved[i].arcMark;
            w.hullArcMark = saved[i].hullArcMark;
            w.arcCode = saved[i].arcCode;
            w.hullArcCode = saved[i].hullArcCode;
        }
    }
    static std::vector<ArcMarks>& Buffer()
    {
        thread_local std::vector<ArcMarks> buffer;
        return buffer;
    }
};

bool In_Hull_Arc(CQARVDoc& doc, int afv, int tx, int ty)
{
    // kept is destroyed only after the arc test has produced its value, so the marks are restored
    // once the answer is in hand.
    ArcMarksKept kept(doc);
    return Hull_Arc_Contains(doc, afv, tx, ty);
}

bool In_Turret_Arc(CQARVDoc& doc, int afv, int tx, int ty)
{
    ArcMarksKept kept(doc);
    return Turret_Arc_Contains(doc, afv, tx, ty);
}

// The target tests; vsAfv: against the crew of the hex's vehicle.
bool Target_Allowed(Game& g, EstimateCopy copy, bool vsAfv, int display, int fx, int fy, int tx, int ty)
{
    CQARVDoc& doc = g.doc;
    const int target = doc.hex(tx, ty).afv;
    if (vsAfv && !Valid_AFV(target)) return false;
    // Copies without first fire need line of sight and, against the crew, an exposed crew. They
    // also need an enemy piece or a non-empty second stack, a test skipped for Advancing Fire at
    // personnel. Against the crew, a hex holding only a buttoned enemy vehicle is refused.
    if (!Copy_Row(copy).firstFire) {
        if (!Estimate_LOS(g, fx, fy, tx, ty)) return false;
        if (vsAfv && !doc.afvs[target].crewExposed) return false;
        bool personnelAnywhere = !vsAfv && copy == EstimateCopy::AdvancingFire;
        if (!personnelAnywhere && !Hex_Has_Enemy_Piece(doc, tx, ty, doc.phasingSide) && Hex_Second_Stack_Empty(doc, tx, ty))
            return false;
        return !(vsAfv && Hex_Holds_Only_Buttoned_Enemy_AFV(doc, tx, ty, doc.phasingSide));
    }
    // First Fire needs a hex other than the firer's that holds a phasing piece, plus an exposed
    // crew for crew fire, line of sight and room in the fire count. Something must have moved: the
    // vehicle for crew fire, any unit otherwise.
    if (fx == tx && fy == ty) return false;
    if (!Valid_Hex_Has_Piece_Of_Side(doc, tx, ty, doc.phasingSide)) return false;
    if (vsAfv && !doc.afvs[target].crewExposed) return false;
    if (!Estimate_LOS(g, fx, fy, tx, ty)) return false;
    if (!Estimate_Fire_Count(g, display, tx, ty, 1, vsAfv ? 1 : 0)) return false;
    if (vsAfv ? !Hex_AFV_Has_Moved(doc, tx, ty) : Hex_Has_No_Moved_Unit(doc, tx, ty)) return false;
    return !Hex_Holds_Only_Buttoned_Enemy_AFV(doc, tx, ty, doc.otherSide);
}

// The weapon's tests and its firepower after motion, range and the copy; 0 when it may not fire.
int Machine_Gun_Firepower(CQARVDoc& doc, EstimateCopy copy, int afv, const MachineGunRow& row, int fx, int fy, int tx, int ty)
{
    const AfvRecord& a = doc.afvs[afv];
    const AfvMgRecord& mg = a.*row.record;
    if (mg.firepower == NONE || mg.disabled || mg.malfunctioned) return 0;
    if (Gun_Used(copy, mg)) return 0;
    const bool turretClass = Is_AFV_Turreted_Tank(doc, afv) || Is_AFV_Turreted_Armoured_Car(doc, afv);
    // The bow gun needs the hull arc. The coaxial gun needs the turret arc on turreted tanks and
    // armoured cars and the hull arc otherwise; it is refused for exposed crew codes 402 and 403
    // and for a buttoned open-topped vehicle. The anti-aircraft gun needs an exposed crew, except
    // on type 5036, where it needs a buttoned crew.
    if (row.weapon == AFV_WEAPON_BOW && !In_Hull_Arc(doc, afv, tx, ty)) return 0;
    if (row.weapon == AFV_WEAPON_COAX) {
        if (!(turretClass ? In_Turret_Arc(doc, afv, tx, ty) : In_Hull_Arc(doc, afv, tx, ty))) return 0;
        if ((a.maCrewCode == 402 || a.maCrewCode == 403) && a.crewExposed) return 0;
        if (Is_AFV_Open_Topped(doc, afv) && !a.crewExposed) return 0;
    }
    if (row.weapon == AFV_WEAPON_AAMG && (a.typeCode == 5036 ? a.crewExposed != 0 : !a.crewExposed)) return 0;
    // Example with firepower 4 and normal range 6. Moving halves it to 2, and 9 hexes (past 6,
    // within 12) halves it again to 1. Advancing Fire halves it to 0. At 1 hex the value doubles
    // instead, and past 12 hexes the gun cannot fire.
    const int d = Hex_Distance(fx, fy, tx, ty);
    if (d > 2 * mg.normalRange) return 0;
    int firepower = mg.firepower;
    if (a.inMotion) {
        // Halving a firepower of 1 would give 0, so a moving gun with that firepower is refused
        // first.
        if (firepower == 1) return 0;
        firepower /= 2;
    }
    // Only the anti-aircraft gun skips the level check. On a type for which AA_MG_Turns_With_Hull
    // holds, every gun also needs the target in the hull arc.
    if (row.weapon != AFV_WEAPON_AAMG && !Levels_Within_Range(doc, fx, fy, tx, ty)) return 0;
    if (AA_MG_Turns_With_Hull(a.typeCode) && !In_Hull_Arc(doc, afv, tx, ty)) return 0;
    if (d == 1) firepower *= 2;
    else if (d > mg.normalRange) firepower /= 2;
    if (copy == EstimateCopy::AdvancingFire) firepower /= 2;
    return firepower;
}

int Machine_Gun_Turn_Terms(const CQARVDoc& doc, int afv, int weapon, int fx, int fy)
{
    VehicleTurnTerms t = Vehicle_Turn_Terms(doc, afv, fx, fy);
    // The coaxial gun pays both hull and turret terms, the bow gun only the hull term, and the
    // anti-aircraft gun none.
    if (weapon == AFV_WEAPON_COAX) return t.hull + t.turret;
    if (weapon == AFV_WEAPON_BOW) return t.hull;
    return 0;
}

constexpr MovingTargetRule MACHINE_GUN_MOVING_TARGET{true, false, true};

// The result is the kill number of the firepower's column less the modifier sum. Against personnel
// the sum is hindrance, turn terms and cover, plus moving-target terms in a first-fire copy.
// Against the crew it is hindrance plus turn terms less 2, plus 1 for the firer flag. Example:
// kill 8, hindrance 1, turns 1 and cover 2 give 4 against personnel, or 8 against the crew.
int Machine_Gun_Estimate(Game& g, EstimateCopy copy, int afv, int weapon, bool vsAfv, int display, int fx, int fy, int tx,
                         int ty)
{
    const MachineGunRow* row = Machine_Gun(weapon);
    if (!Valid_AFV(afv) || !row) return 0;
    CQARVDoc& doc = g.doc;
    if (!Target_Allowed(g, copy, vsAfv, display, fx, fy, tx, ty)) return 0;
    const int firepower = Machine_Gun_Firepower(doc, copy, afv, *row, fx, fy, tx, ty);
    if (firepower == 0) return 0;
    const int kill = Column_Kill_Number(FP_To_IFT_Column(firepower));
    const int h = Hindrance_Term(doc);
    const int turns = Machine_Gun_Turn_Terms(doc, afv, weapon, fx, fy);
    int sum = 0;
    if (vsAfv) {
        sum = h + turns - 2 + (doc.afvs[afv].firerDrmFlag ? 1 : 0);
    } else {
        int cover = Target_Cover_Term(doc, fx, fy, tx, ty, NONE);
        sum = h + turns + cover;
        if (Copy_Row(copy).firstFire) sum += Moving_Target_Terms(doc, tx, ty, h, 0, MACHINE_GUN_MOVING_TARGET);
    }
    const int n = kill - sum;
    (vsAfv ? g.ui.odds.oddsMgVsAfv : g.ui.odds.oddsMgVsPersonnel)[row->slot] = Odds_Percent(n);
    return Estimate_Result(copy, display, n);
}

} // namespace

int AFV_MG_vs_Personnel(Game& g, EstimateCopy copy, int afv, int weapon, int display, int fx, int fy, int tx, int ty)
{
    return Machine_Gun_Estimate(g, copy, afv, weapon, false, display, fx, fy, tx, ty);
}

int AFV_MG_vs_AFV(Game& g, EstimateCopy copy, int afv, int weapon, int display, int fx, int fy, int tx, int ty)
{
    return Machine_Gun_Estimate(g, copy, afv, weapon, true, display, fx, fy, tx, ty);
}

int Choose_AFV_MG_Attack_vs_Personnel(Game& g, EstimateCopy copy, int afv, int weapon, int fx, int fy, int tx, int ty)
{
    const MachineGunRow* row = Machine_Gun(weapon);
    if (!Valid_AFV(afv) || !row) return 0;
    // Rates the gun with display 0 and passes the number and the gun's personnel attack code to
    // Choose_Attack.
    return Choose_Attack(g, AFV_MG_vs_Personnel(g, copy, afv, weapon, 0, fx, fy, tx, ty), row->attackVsPersonnel);
}

int Choose_AFV_MG_Attack_vs_AFV(Game& g, EstimateCopy copy, int afv, int weapon, int fx, int fy, int tx, int ty)
{
    const MachineGunRow* row = Machine_Gun(weapon);
    if (!Valid_AFV(afv) || !row) return 0;
    // Same as above, but with the gun's attack code for fire at the crew.
    return Choose_Attack(g, AFV_MG_vs_AFV(g, copy, afv, weapon, 0, fx, fy, tx, ty), row->attackVsAfv);
}

} // namespace gh
