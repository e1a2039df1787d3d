/*
 * Resolves off-board artillery fire for effect. A mission fires for each OBA entry of the acting
 * side that has a radio and a target, has available at 0, has fewer than two access failures
 * recorded and has a positive FFE counter. Firing marks the radio as fired in the current segment,
 * then attacks the target hex and each valid neighbour. Each hex attack rolls two dice and may
 * pick one unit for a critical hit. It then applies IFT results to the plain units, the
 * flame-thrower carriers and the gun crews in turn, then to the vehicle, plays the effects, and
 * may rubble a building or add shell holes.
 */
#include "rules/artillery/oba_fire_for_effect.h"

#include "board/hex_occupancy.h"
#include "board/hex_stack_queries.h"
#include "board/hex_terrain_queries.h"
#include "board/terrain_effect.h"
#include "board/unit_queries.h"
#include "board/weapon_predicates.h"
#include "data/sprite_sheet.h"
#include "game/awaited_rules.h"
#include "game/game.h"
#include "game/text_format.h"
#include "rules/artillery/oba_modules.h"
#include "rules/combat/stack_compaction.h"
#include "rules/combat/vehicle_hits.h"
#include "rules/fire/ordnance/fire_helpers.h"
#include "rules/fire/ordnance/rubble.h"
#include "rules/fire/vehicles/vehicle_elimination.h"
#include "rules/morale/elimination.h"
#include "rules/morale/fire_results.h"
#include "rules/morale/target_groups.h"
#include "rules/selection/selection.h"
#include "state/document.h"
#include "state/oba_module_table.h"

namespace gh {
namespace {

// KIA results are the codes IFT_1KIA..IFT_7KIA and K results IFT_K1..IFT_K4, each as a contiguous
// range of values.
bool Is_Kill_Result(IftResult r) { return r.v >= IFT_1KIA.v && r.v <= IFT_7KIA.v; }
bool Is_K_Result(IftResult r) { return r.v >= IFT_K1.v && r.v <= IFT_K4.v; }

using MissionFiredMark = int32_t SupportWeaponRecord::*;

// `fired` names the SupportWeaponRecord field that marks the radio's firing in this segment; the
// two public wrappers pass firedFire or firedDefensive.
void Resolve_Missions(Game& g, MissionFiredMark fired)
{
    for (ObaRecord& entry : g.doc.scenario.oba) {
        // Only modules whose nationality is the acting side's are resolved.
        if (entry.moduleType == NONE || OBA_Module_Nationality(entry.moduleType) != g.doc.phasingSide) continue;
        // Skipped: no radio, a nonzero available flag, two access failures, or no fire for effect
        // pending.
        if (entry.radio == NONE || entry.available != 0 || entry.accessFailures == 2 || entry.ffeCounter <= 0) continue;
        if (entry.targetX == NONE || entry.targetY == NONE) continue;
        // The radio cannot call again in the segment its mission fires in.
        g.doc.supportWeapons[entry.radio].*fired = 1;
        Fire_OBA_Mission_For_Effect(g, entry);
    }
}

// The vehicle of the first stack under the barrage: armour counts, the terrain does not.
void Attack_Vehicle(Game& g, int afv, int red, int white, int column, int x, int y)
{
    const AfvRecord& v = g.doc.afvs[afv];
    g.view.Log_Write("");
    // The roll is modified by armour: -1 when all four armour factors are 4 or less, +1 when all
    // are 8 or more, and a further -1 for topKind 302, floored at 0. Red 2, white 3 and all
    // factors 2 give 4.
    int dr = red + white;
    const int16_t af[] = {v.hullFrontAf, v.hullSideAf, v.turretFrontAf, v.turretSideAf};
    bool allThin = true, allThick = true;
    for (int16_t a : af) {
        allThin &= a <= 4;
        allThick &= a >= 8;
    }
    if (allThin) dr -= 1;
    if (allThick) dr += 1;
    if (v.topKind == 302) dr -= 1;
    if (dr < 0) dr = 0;
    const IftResult result = g.doc.fireTable.at(dr, column);
    if (Is_Kill_Result(result)) {
        Eliminate_AFV(g, afv, x, y);
        Compact_Hex_Stacks(g, x, y);
        g.view.Log_Write("");
    } else if (Is_K_Result(result)) {
        Apply_AFV_Shock_Or_Immobilization(g, afv, x, y, red < white, true);
    }
}

} // namespace

void Fire_OBA_Mission_For_Effect(Game& g, ObaRecord& entry)
{
    const int x = entry.targetX, y = entry.targetY;
    // The target hex is also passed as the panel hex, so it is selected once its attack is done.
    OBA_Attack_Hex(g, entry.moduleType, x, y, x, y);
    // Then the six hexes around it, from the east anticlockwise.
    static constexpr int kEven[6][2] = {{1, 0}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}};
    static constexpr int kOdd[6][2] = {{1, 0}, {1, -1}, {0, -1}, {-1, 0}, {0, 1}, {1, 1}};
    // Row parity chooses the offsets. For target (4,3), an odd row, the neighbours are (5,3),
    // (5,2), (4,2), (3,3), (4,4) and (5,4).
    const auto& steps = (y % 2) ? kOdd : kEven;
    for (const auto& step : steps) {
        const int nx = x + step[0], ny = y + step[1];
        // Neighbours that fail Hex_Valid_For_OBA are skipped.
        if (Hex_Valid_For_OBA(g.doc, nx, ny)) OBA_Attack_Hex(g, entry.moduleType, nx, ny, nx, ny);
    }
    // A counter of 2 leaves one more fire for effect on the same target. Otherwise the target is
    // cleared and the entry becomes available again.
    if (entry.ffeCounter == 2) {
        entry.ffeCounter = 1;
    } else {
        entry.targetX = NONE;
        entry.targetY = NONE;
        entry.ffeCounter = 0;
        entry.available = 1;
    }
}

void Resolve_OBA_Missions_Fire(Game& g) { Resolve_Missions(g, &SupportWeaponRecord::firedFire); }
void Resolve_OBA_Missions_Defensive_Fire(Game& g) { Resolve_Missions(g, &SupportWeaponRecord::firedDefensive); }

void OBA_Attack_Hex(Game& g, ObaModule module, int panelX, int panelY, int x, int y)
{
    const ObaModuleRow* row = Find_Oba_Module(module);
    // A NONE module, or one missing from the module table, does nothing: no dice, no sound.
    if (module == NONE || !row) return;
    CQARVDoc& doc = g.doc;
    // The hex counts as occupied when either of its two stacks holds units.
    const bool occupied = !Hex_Is_Empty(doc, x, y) || !Hex_Second_Stack_Empty(doc, x, y);
    // A hex off screen is brought to the centre before the dice and effects.
    if (!doc.hex(x, y).onScreen) g.view.Center_Map_On_Hex(x, y);
    const bool gunCrewHex = Hex_Has_Manned_Gun_Outside_Building(doc, x, y);

    const int red = Roll_Die(g, 6);
    const int white = Roll_Die(g, 6);
    const int dr = red + white;
    const int fp = row->firepower;
    g.view.Log_Write("");
    g.view.Log_Write(Format_Text("===> Processing Off Board Artillery Attack in HEX: [ %d, %d ]", x, y));
    // Only double ones (2) is a critical hit. criticalHit stays set while that attack is applied
    // and is cleared after it.
    const bool critical = dr == 2;
    doc.criticalHit = critical ? 1 : 0;
    const int tem = Get_Hex_TEM(doc, x, y, NONE);

    // One unit of the hex may take a critical hit.
    int picked1 = NONE, picked2 = NONE;
    // The victim comes only from a stack that has a candidate. When both stacks do, a d2 picks the
    // stack, so at most one of picked1 and picked2 is set.
    const bool in1 = Stack1_Has_Random_Candidate(g, x, y, 0) != 0;
    const bool in2 = Stack2_Has_Random_Candidate(g, x, y, 0) != 0;
    if (in1 && in2) {
        if (Roll_Die(g, 2) == 1)
            picked1 = Random_Unit_In_Stack1(g, x, y, 0);
        else
            picked2 = Random_Unit_In_Stack2(g, x, y, 0);
    } else if (in1) {
        picked1 = Random_Unit_In_Stack1(g, x, y, 0);
    } else if (in2) {
        picked2 = Random_Unit_In_Stack2(g, x, y, 0);
    }
    const int picked = picked1 != NONE ? picked1 : picked2;
    const bool pickedCrew = picked != NONE && Unit_Mans_Emplaced_Gun_Outside_Building(doc, picked);
    // A gun crew dug in outside a building is protected by its emplacement, not the terrain.
    const int crewModifier = (pickedCrew && (tem == 0 || tem == 1)) ? 2 : 0;
    // In woods the normal attack adds -1 in place of the TEM.
    const int t = Is_Woods_Hex(doc, x, y) ? -1 : tem;  // air bursts in woods
    const int column = FP_To_IFT_Column(fp);
    // The critical attack reads the column for doubled firepower.
    const int column2 = FP_To_IFT_Column(2 * fp);

    IftResult worst{NONE}, last{NONE};
    if (occupied) {
        bool criticalUsed = false;
        if (critical) {
            // The critical roll subtracts the crew modifier in a gun-crew hex and the TEM
            // elsewhere, floored at 0. A roll of 2 with TEM 1 gives 1.
            int mdr = dr - (gunCrewHex ? crewModifier : tem);
            if (mdr < 0) mdr = 0;
            // With no victim picked, the critical roll is not applied to units, and the vehicle
            // below takes the doubled column instead.
            if (picked != NONE) {
                const IftResult result = doc.fireTable.at(mdr, column2);
                Apply_IFT_Result(g, result, 0, mdr, column2, 0, mdr, 1, picked1, picked2, pickedCrew ? 1 : 0, 0, x, y);
                criticalUsed = true;
                worst = Raise_KIA_Result(worst, result);
                last = result;
                doc.criticalHit = 0;
                // A critically hit unit that mans a gun also loses that gun.
                if (doc.units[picked].ordnance != NONE) Eliminate_Ordnance(g, doc.units[picked].ordnance);
            }
        }
        // The rest of the hex takes the normal attack, the critically hit unit left out.
        const int ex1 = criticalUsed ? picked1 : NONE;
        const int ex2 = criticalUsed ? picked2 : NONE;
        // The normal roll adds the crew modifier in a gun-crew hex and t elsewhere. It is shared
        // by the three attacks below, so a lowering made for one carries into the next.
        int mdr = dr + (gunCrewHex ? crewModifier : t);
        // Each attack keeps the worst KIA result through Raise_KIA_Result and the latest result
        // read.
        auto attack = [&](int32_t flameThrowers, int32_t emplaced) {
            const IftResult result = doc.fireTable.at(mdr, column);
            Apply_IFT_Result(g, result, 0, mdr, column, flameThrowers, mdr, 0, ex1, ex2, emplaced, 0, x, y);
            worst = Raise_KIA_Result(worst, result);
            last = result;
        };
        // Each group is attacked only when the hex has it and Collect_Target_Units finds targets
        // other than the critically hit unit.
        if (Hex_Has_Unit_Without_Flame_Thrower(doc, x, y) && Collect_Target_Units(g, 0, ex1, ex2, 0, 0, x, y) > 0) {
            if (mdr < 0) mdr = 0;
            attack(0, 0);
        }
        if (Hex_Has_Flame_Thrower(doc, x, y) && Collect_Target_Units(g, 1, ex1, ex2, 0, 0, x, y) > 0) {
            // Flame-thrower carriers are hit one easier, and so are the crews after them.
            if (mdr > 0) mdr -= 1;
            if (mdr < 0) mdr = 0;
            attack(1, 0);
        }
        if (gunCrewHex && Collect_Target_Units(g, 0, ex1, ex2, 1, 0, x, y) > 0) attack(0, 1);

        const int afv = doc.hex(x, y).afv;
        // The vehicle gets the doubled column only for a critical roll that found no unit to hit.
        if (afv != NONE) Attack_Vehicle(g, afv, red, white, (critical && !criticalUsed) ? column2 : column, x, y);
    }

    // Sounds, animation and a redraw come after all results and before rubble and shell holes.
    Play_OBA_Effects(g, module, x, y);
    g.view.Draw_Map();

    if (!occupied) {
        // Nobody there: the ground still takes the blast.
        const int mdr = critical ? dr - tem : dr + t;
        const IftResult result = doc.fireTable.at(mdr < 0 ? 0 : mdr, critical ? column2 : column);
        worst = result;
        last = result;
    }
    // The rubble check runs only on a KIA result.
    if (Is_Kill_Result(worst)) Building_Rubble_Check(g, worst, x, y);
    // Heavy modules make shell holes whenever a result was read; in an occupied hex where no
    // attack ran, `last` stays NONE.
    if (row->heavy && last != NONE) Create_Shell_Holes(g, x, y);

    doc.areaDisplay = 0;
    Select_Hex(g, panelX, panelY);
    g.view.Display_Hex_Units();
    g.view.Draw_Map();
}

void Play_OBA_Effects(Game& g, ObaModule module, int x, int y)
{
    const ObaModuleRow* row = Find_Oba_Module(module);
    // An unknown module gets no animation because of the return below; the Large default only
    // fills the variable.
    const ObaEffects effects = row ? row->effects : ObaEffects::Large;
    const bool sound = g.ui.optSoundFx;
    if (row && effects == ObaEffects::Mortar) {
        // The launch die is rolled even with sound off, so the dice that follow do not depend on
        // the sound option. The third launch sound gets a 1700 ms pause, the others 1450.
        const int launch = Roll_Die(g, 3);
        if (sound) {
            static constexpr const char* kLaunch[] = {"LT_MTR_FIRE", "LT_MTR_FIRE2", "LT_MTR_FIRE3"};
            g.view.Play_Sound(kLaunch[launch - 1]);
            g.view.Pause(launch == 3 ? 1700 : 1450);
            g.view.Play_Sound("LT_MTR_TARGET");
        }
    }
    // The burst's sound is drawn for every module, heard or not.
    const int burst = Roll_Die(g, 6);
    if (row && effects != ObaEffects::Mortar && sound) {
        static constexpr const char* kBursts[] = {"OBA", "OBA1", "OBA2", "OBA3", "OBA4", "OBA5"};
        g.view.Play_Sound("INCOMING");
        g.view.Pause(3800);
        g.view.Play_Sound(kBursts[burst - 1]);
    }
    if (!row) return;
    // Medium modules get the medium animation and Large ones the large gun; any other, Mortar
    // included, the small gun. The last argument is 19 for medium and 18 otherwise.
    const int kind = effects == ObaEffects::Medium  ? FIRE_ANIM_MEDIUM
                     : effects == ObaEffects::Large ? FIRE_ANIM_LARGE_GUN
                                                    : FIRE_ANIM_SMALL_GUN;
    g.view.Play_Hit_Animation(x, y, kind, kind == FIRE_ANIM_MEDIUM ? 19 : 18);
}

void Create_Shell_Holes(Game& g, int x, int y)
{
    HexRecord& hex = g.doc.hex(x, y);
    const int f = hex.feature;
    // Rubble and both building ranges count as buildings; like woods and lumberyards, they never
    // get shell holes.
    const bool building = f == FEAT_WOOD_RUBBLE || f == FEAT_STONE_RUBBLE ||
                          (f >= FEAT_WOOD_BUILDING && f <= FEAT_WOOD_BUILDING_LAST) ||
                          (f >= FEAT_STONE_BUILDING && f <= FEAT_STONE_BUILDING_LAST);
    if (building || Is_Woods_Hex(g.doc, x, y) || Is_Lumberyard_Hex(g.doc, x, y)) return;
    const int o = hex.overlay;
    // An existing shell-hole, trench, debris or crag overlay is kept; any other overlay is
    // replaced by shell holes.
    if (o == OVL_SHELL_HOLES || o == OVL_TRENCH || o == OVL_DEBRIS || o == OVL_CRAG) return;
    hex.overlay = OVL_SHELL_HOLES;
}

} // namespace gh
