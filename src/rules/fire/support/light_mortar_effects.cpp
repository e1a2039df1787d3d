// What a light mortar's HE round does where it lands: a gun or a vehicle of the hex may be hit
// along with the personnel; a critical hit falls on one unit drawn at random.

#include <algorithm>

#include "board/hex_piece_state.h"
#include "board/hex_terrain_queries.h"
#include "board/terrain_effect.h"
#include "board/unit_queries.h"
#include "board/weapon_predicates.h"
#include "data/piece_names.h"
#include "game/text_format.h"
#include "rules/combat/stack_compaction.h"
#include "rules/combat/vehicle_hits.h"
#include "rules/fire/ordnance/fire_helpers.h"
#include "rules/fire/support/light_mortar_shot.h"
#include "rules/fire/vehicles/vehicle_elimination.h"
#include "rules/morale/elimination.h"
#include "rules/morale/fire_results.h"
#include "rules/morale/target_groups.h"

namespace gh {

namespace {

// Frames a struck gun's or vehicle's name and ID between blank log lines.
void Log_Mortar_Versus(Game& g, const char* name, int id)
{
    g.view.Log_Write("");
    g.view.Log_Write(Format_Text(">>> vs %s ID#: %d", name, id));
    g.view.Log_Write("");
}

// The drawn unit fills only its own stack's slot; for example, drawnStack 2 and drawn 17 give
// Named1 NONE and Named2 17.
int Named1(const LightMortarShot& m) { return m.drawnStack == 1 ? m.drawn : int(NONE); }
int Named2(const LightMortarShot& m) { return m.drawnStack == 2 ? m.drawn : int(NONE); }

// One attack on one group of the hex: the drawn unit alone, or the group without it.
void Attack_Group(LightMortarShot& m, int row, int column, int32_t ftGroup, int32_t crewGroup, int32_t markedGroup, bool alone)
{
    SupportShot& s = m.s;
    // Both slots stay NONE until a critical hit or a lone attack has taken place.
    int named1 = m.critical || m.drawnAttacked ? Named1(m) : int(NONE);
    int named2 = m.critical || m.drawnAttacked ? Named2(m) : int(NONE);
    // The Fire segment attacks a group only once it has counted a member.
    if (!alone && s.segment == FireSegment::Fire &&
        Collect_Target_Units(s.g, ftGroup, named1, named2, crewGroup, markedGroup, s.tx, s.ty) <= 0)
        return;
    IftResult result = Fire_Table_Result(s.doc(), row, column);
    // alone goes as 1 or 0; the group attacked is whichever of ftGroup, crewGroup and markedGroup
    // is set to 1, or the plain personnel when all three are 0.
    Apply_IFT_Result(s.g, result, 0, row, column, ftGroup, 0, alone ? 1 : 0, named1, named2, crewGroup, markedGroup, s.tx, s.ty);
}

// A K result on the vehicle: the effect dice put it on the turret (shocked) or the hull
// (immobilized).
void Vehicle_K_Hit(LightMortarShot& m, AfvRecord& afv)
{
    Game& g = m.s.g;
    // Read before the stop, so the sounds follow the vehicle's state at the moment of the hit.
    bool wasMoving = !afv.stopped;
    bool wasExposed = afv.crewExposed != 0;
    Stop_AFV_And_Clear_Orders(afv);
    const char* name = Afv_Display_Name(afv);
    // A red die below the white is a turret hit; ties and a higher red fall on the hull, so 2 and
    // 5 hit the turret while 4 and 4 hit the hull.
    if (m.effectRed < m.effectWhite) {
        afv.shocked = 1;
        afv.acquisitionDrm = 0;
        afv.acquiredX = afv.acquiredY = NONE;
        g.view.Log_Write("");
        g.view.Log_Write("TURRET HIT");
        g.view.Log_Write("");
        g.view.Log_Write_Color(Format_Text("%s ID#: %d is Shocked.", name, int(afv.id)), LOG_RED);
        if (wasMoving) {
            g.view.Log_Write("");
            g.view.Log_Write(Format_Text("%s ID#: %d  has Stopped  in HEX [ %d, %d ]", name, int(afv.id), m.s.tx, m.s.ty));
            g.view.Log_Write("");
            if (g.ui.optSoundFx) g.view.Play_Sound("AFV_STOP");
        }
    } else {
        afv.immobilized = 1;
        g.view.Log_Write("");
        g.view.Log_Write("HULL HIT");
        g.view.Log_Write("");
        g.view.Log_Write_Color(Format_Text("%s ID#: %d  is IMMOBILIZED  in HEX [ %d, %d ]", name, int(afv.id), m.s.tx, m.s.ty),
                               LOG_RED);
        g.view.Log_Write("");
        if (wasMoving && g.ui.optSoundFx) g.view.Play_Sound("AFV_STOP");
    }
    if (wasExposed && g.ui.optSoundFx) g.view.Play_Sound("BU");
}

void Attack_Vehicle(LightMortarShot& m)
{
    SupportShot& s = m.s;
    if (!m.vehicleHit || m.vehicle == NONE || m.vehicle >= AFV_RECORDS) return;
    AfvRecord& afv = s.doc().afvs[m.vehicle];
    s.g.view.Log_Write("");
    int row = m.effectRed + m.effectWhite;
    auto all = [&](auto test) { return test(afv.hullFrontAf) && test(afv.hullSideAf) && test(afv.turretFrontAf) && test(afv.turretSideAf); };
    // Uniformly thin armor lowers the row and uniformly thick armor raises it; for example,
    // factors 3, 4, 2 and 4 turn dice of 7 into row 6.
    if (all([](int af) { return af <= 4; })) row -= 1;
    if (all([](int af) { return af >= 8; })) row += 1;
    if (afv.topKind == 302) row -= 1;
    row = std::max(row, 0);
    // Firepower is doubled only when a critical hit's drawn unit was not attacked alone; firepower
    // 2 then reads the column for 4.
    bool doubled = m.critical && !m.drawnAttacked;
    int column = FP_To_IFT_Column(doubled ? 2 * m.firepower : m.firepower);
    IftResult result = Fire_Table_Result(s.doc(), row, column);
    // Raw values are compared, so the KIA results and the K results must each lie in one unbroken
    // span; any other result leaves the vehicle untouched.
    if (result.v >= IFT_1KIA.v && result.v <= IFT_7KIA.v) {
        Eliminate_AFV(s.g, m.vehicle, s.tx, s.ty);
        if (!s.first_fire()) Compact_Hex_Stacks(s.g, s.tx, s.ty);
        s.g.view.Log_Write("");
    } else if (result.v >= IFT_K1.v && result.v <= IFT_K4.v) {
        Vehicle_K_Hit(m, afv);
    }
}

} // namespace

void Find_Light_Mortar_Targets(LightMortarShot& m)
{
    SupportShot& s = m.s;
    Game& g = s.g;
    CQARVDoc& doc = s.doc();
    // In First Fire only moved pieces are searched.
    int onlyMoved = s.first_fire() ? 1 : 0;
    int16_t gun = Find_Gun_Of_Side_In_Hex(g, s.tx, s.ty, s.target, onlyMoved);
    // A miss, or a gun that escapes, leaves targetHexGun set, which the HE effects read as
    // gunsSpared; for example, toHit 7, modified 5 and hitModifier 2 clear it.
    doc.targetHexGun = gun;
    if (m.hit && gun != NONE) {
        const OrdnanceRecord& found = doc.ordnance[gun];
        Log_Mortar_Versus(g, Gun_Display_Name(found), found.id);
        if (m.critical || m.modified + found.hitModifier <= m.toHit) doc.targetHexGun = NONE;
    }
    int16_t afv = Find_AFV_Of_Side_In_Hex(g, s.tx, s.ty, s.target, onlyMoved);
    if (afv != NONE) {
        const AfvRecord& found = doc.afvs[afv];
        if (s.segment != FireSegment::Advancing) g.view.Log_Write("");
        if (m.hit) {
            m.vehicle = afv;
            // For example, in First Fire a modified roll of 5 and size 1 reach 8 against toHit 7:
            // the hex is hit but the vehicle is missed.
            int size = found.targetSizeDrm + (s.first_fire() ? 2 : 0);
            m.vehicleHit = m.critical || m.modified + size <= m.toHit;
            Log_Mortar_Versus(g, Afv_Display_Name(found), found.id);
        }
    }

    int tem = Get_Hex_TEM(doc, s.tx, s.ty, NONE);
    if (!s.first_fire()) m.marked = Mark_Guns_In_Target_Hex(g, tem, s.fx, s.fy, s.tx, s.ty);
    // With candidates in both stacks, the draw is among all units even in First Fire and a die
    // picks the stack; otherwise the segment's moved-only flag applies.
    if (Stack1_Has_Random_Candidate(g, s.tx, s.ty, 0) && Stack2_Has_Random_Candidate(g, s.tx, s.ty, 0)) {
        m.drawnStack = Roll_Die(g, 2);
        m.drawn = m.drawnStack == 1 ? Random_Unit_In_Stack1(g, s.tx, s.ty, 0) : Random_Unit_In_Stack2(g, s.tx, s.ty, 0);
    } else if (Stack1_Has_Random_Candidate(g, s.tx, s.ty, onlyMoved)) {
        m.drawnStack = 1;
        m.drawn = Random_Unit_In_Stack1(g, s.tx, s.ty, onlyMoved);
    } else if (Stack2_Has_Random_Candidate(g, s.tx, s.ty, onlyMoved)) {
        m.drawnStack = 2;
        m.drawn = Random_Unit_In_Stack2(g, s.tx, s.ty, onlyMoved);
    }
    // A stack that yields no unit falls back to 0, so no unit is named or attacked alone.
    if (m.drawn == NONE) m.drawnStack = 0;
    m.drawnCrew = m.drawn != NONE && Unit_Mans_Emplaced_Gun_Outside_Building(doc, m.drawn);
}

void Light_Mortar_HE_Effects(LightMortarShot& m)
{
    SupportShot& s = m.s;
    Game& g = s.g;
    CQARVDoc& doc = s.doc();
    // Rolled apart from the to-hit dice and kept on m for the vehicle attack that follows.
    m.effectRed = Roll_Die(g, 6);
    m.effectWhite = Roll_Die(g, 6);
    int effect = m.effectRed + m.effectWhite;
    int tem = Get_Hex_TEM(doc, s.tx, s.ty, NONE);
    int hexTem = Is_Woods_Hex(doc, s.tx, s.ty) ? -1 : tem;
    // In a gun hex the emplacement of the drawn crew stands for the terrain in every attack.
    int emplacement = m.drawnCrew && (tem == 0 || tem == 1) ? 2 : 0;
    int column = FP_To_IFT_Column(m.firepower);

    if (m.critical) {
        // The critical row subtracts the terrain term while the group row adds it: effect 8 and
        // TEM 2 give 6 here and 10 below.
        int row = effect - (m.gunHex ? emplacement : tem);
        if (s.first_fire() && !Hex_First_Moved_Into_Unit(doc, s.tx, s.ty))
            row += Moving_Target_Modifier(s.doc(), s.tx, s.ty, true, true);
        row = std::max(row, 0);
        int doubled = FP_To_IFT_Column(2 * m.firepower);
        // drawnAttacked is set only after the call, so the lone attack names the drawn unit
        // through the critical flag.
        if (m.drawn != NONE && !m.drawnCrew && Hex_Has_Unit_Without_Flame_Thrower(doc, s.tx, s.ty)) {
            Attack_Group(m, row, doubled, 0, 0, 0, true);
            m.drawnAttacked = true;
        } else if (m.drawn != NONE && m.drawnCrew && m.gunHex) {
            Attack_Group(m, row, doubled, 0, 1, 0, true);
            m.drawnAttacked = true;
        }
        doc.criticalHit = 0;
        if (m.drawn != NONE && doc.units[m.drawn].ordnance != NONE) Eliminate_Ordnance(g, doc.units[m.drawn].ordnance);
    }
    // After a non-critical hit, a targetHexGun that is still set means the gun escaped, so its
    // crew and marked groups are skipped.
    bool gunsSpared = !m.critical && doc.targetHexGun != NONE;
    int row = effect + (m.gunHex ? emplacement : hexTem);
    // The row carries from group to group: row 5 gives 5 for personnel, 4 for flame throwers, 4
    // for crews and 5 for marked guns when hexTem is below 1.
    if (Hex_Has_Unit_Without_Flame_Thrower(doc, s.tx, s.ty)) {
        row = std::max(row, 0);
        Attack_Group(m, row, column, 0, 0, 0, false);
    }
    if (Hex_Has_Flame_Thrower(doc, s.tx, s.ty)) {
        row = std::max(row, 0);
        if (row > 0) row -= 1;
        Attack_Group(m, row, column, 1, 0, 0, false);
    }
    if (m.gunHex && !gunsSpared) {
        row = std::max(row, 0);
        Attack_Group(m, row, column, 0, 1, 0, false);
    }
    if (m.marked && !gunsSpared) {
        row = std::max(row, 0);
        if (hexTem < 1) row += 1;
        Attack_Group(m, row, column, 0, 0, 1, false);
    }
}

// Called after the HE effects, so drawnAttacked and the effect dice are already set.
void Light_Mortar_Vehicle_Attack(LightMortarShot& m) { Attack_Vehicle(m); }

} // namespace gh
