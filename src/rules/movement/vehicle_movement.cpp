/*
 * Builds the chosen AFV's movement area and moves it one hex into a clicked legal hex.
 * Build_AFV_Move_Area lists candidate hexes, and AFV_Move_Area_Hex_Test marks each affordable hex
 * that passes the terrain and stacking tests, storing its step cost. Move_Selected_AFV later
 * spends that stored cost. A step releases melee, moves the vehicle slot, drops acquisition, may
 * bog check, refreshes fog, LOS, fire range and arc, rebuilds the area from the new hex and lets
 * the enemy fire.
 */
#include "rules/movement/vehicle_movement.h"

#include "board/exit_hexes.h"
#include "board/fog_of_war.h"
#include "board/hex_adjacency.h"
#include "board/hex_geometry.h"
#include "board/legal_moves.h"
#include "board/los_queries.h"
#include "board/movement_cost.h"
#include "board/overlay_displays.h"
#include "board/stacking.h"
#include "board/terrain_effect.h"
#include "game/awaited_rules.h"
#include "game/game.h"
#include "rules/combat/vehicle_close_combat.h"
#include "rules/fire/infantry/fire_records.h"
#include "rules/fire/infantry/residual_fire.h"
#include "rules/movement/bog.h"
#include "rules/movement/exit_map.h"
#include "rules/movement/movement_common.h"
#include "state/document.h"
#include "state/side_lookups.h"
#include "state/vehicle_points.h"

namespace gh {
namespace {

// A vehicle with this kindCode uses the three wheeled sounds instead of the six track sounds.
constexpr int KIND_CAR_AND_HALFTRACK_SOUNDS = 208;

// A target road code in either range, entered across any hexside crossing, spares the vehicle its
// bog check.
bool Is_Road_Or_Bridge_Code(int16_t road) { return (road >= 500 && road <= 551) || (road >= 600 && road <= 654); }

void Play_Vehicle_Move_Sound(Game& g, const AfvRecord& v)
{
    static constexpr const char* TRACKS[] = {"AFV_MOVE1", "AFV_MOVE2", "AFV_MOVE3",
                                             "AFV_MOVE4", "AFV_MOVE5", "AFV_MOVE6"};
    static constexpr const char* WHEELS[] = {"CAR and HT1", "CAR and HT2", "CAR and HT3"};
    const int die = Roll_Die(g, 6);  // rolled whether or not sounds are heard
    if (!g.ui.optSoundFx) return;
    // One play per step: a second request of the same sound at once would start a second copy
    // over the first and double it.
    if (v.kindCode == KIND_CAR_AND_HALFTRACK_SOUNDS) {
        // For wheeled kinds a roll of 4 to 6 plays nothing: a 5 is silent.
        if (die <= 3) g.view.Play_Sound(WHEELS[die - 1]);
        return;
    }
    g.view.Play_Sound(TRACKS[die - 1]);
}

void Offer_Vehicle_Exit(Game& g)
{
    CQARVDoc& doc = g.doc;
    if (Exit_Hex_Entered(g)) Refresh_Command_Buttons(g);
    const Nationality computer = Get_Computer_Side(doc);
    if (computer != NONE && doc.phasingSide == computer) Unit_Exit_Map(g);
}

} // namespace

float AFV_Step_Cost(Game& g, int afv, int x1, int y1, int x2, int y2)
{
    const MovementKind kind = g.doc.afvs[afv].movementKind;
    // Movement kinds other than these three cost 0.
    if (kind == MOVE_FULLY_TRACKED) return Move_Cost_Fully_Tracked(g, afv, x1, y1, x2, y2);
    if (kind == MOVE_HALFTRACK) return Move_Cost_Half_Track(g, afv, x1, y1, x2, y2);
    if (kind == MOVE_ARMOURED_CAR) return Move_Cost_Armoured_Car(g, afv, x1, y1, x2, y2);
    return 0.0f;
}

int AFV_Move_Area_Hex_Test(Game& g, Nationality side, int x1, int y1, int x2, int y2)
{
    CQARVDoc& doc = g.doc;
    if (!Is_Hex_In_Grid(x2, y2) || !doc.hex(x2, y2).onMap || Is_Water_Without_Bridge(doc, x2, y2)) return 0;
    AfvRecord* v = Chosen_Vehicle(doc);
    if (!v) return 0;
    if (Stacking_Check(doc, side, x1, y1, x2, y2) != STACK_OK) return 0;
    const float cost = AFV_Step_Cost(g, v->id, x1, y1, x2, y2);
    // An unaffordable hex stays unmarked: 2 points left against a cost of 2.5 returns 0.
    if (v->mpLeft < cost) return 0;
    doc.work(x2, y2).legalMove = 1;
    doc.work(x2, y2).moveCost = cost;
    return 1;
}

void Build_AFV_Move_Area(Game& g, Nationality side)
{
    CQARVDoc& doc = g.doc;
    // Cells are cleared first, so marks from the previous hex do not survive. The hex list is
    // emptied before and after use.
    Clear_Area_Cells(doc);
    const HexPair from = g.ui.selectedHex;
    if (!Is_Hex_In_Grid(from.x, from.y)) return;
    doc.legalHexes.clear();
    List_AFV_Move_Hexes(g, from.x, from.y);
    const std::vector<HexPair> listed = doc.legalHexes.hexes;
    for (const HexPair& h : listed) {
        const HexWorkRecord& work = doc.work(h.x, h.y);
        // Cells already marked with both legalMove and moveFlag are left as they are.
        if (!(work.legalMove && work.moveFlag)) AFV_Move_Area_Hex_Test(g, side, from.x, from.y, h.x, h.y);
    }
    doc.legalHexes.clear();
}

void Move_Selected_AFV(Game& g)
{
    CQARVDoc& doc = g.doc;
    AfvRecord* v = Chosen_Vehicle(doc);
    if (!v) return;
    if (v->firedThisTurn) {
        g.view.Message_Box("This AFV has Fired and cannot move in Movement Segment");
        return;
    }
    // Below zero after a start, a stop or a hull turn that spent the last half point is spent too.
    if (Afv_Has_No_Points_Left(v->mpLeft)) {
        g.view.Message_Box("This AFV has spent all it's Movement Points and cannot move, change it's HULL in the current Segment");
        return;
    }
    const HexPair S = g.ui.selectedHex, T = g.ui.targetHex;
    if (Is_Hex_In_Grid(T.x, T.y) && Is_Hex_In_Grid(S.x, S.y) && doc.work(T.x, T.y).legalMove) {
        HexRecord& target = doc.hex(T.x, T.y);
        // Decide before acting: a hex whose vehicle slot is taken is refused, so the vehicle
        // never leaves the map.
        if (target.afv != NONE && target.afv != uint16_t(v->id)) {
            g.view.Message_Box("There is no room in the target HEX for this AFV");
            return;
        }
        // The cost is read from the area cell before the area is cleared and rebuilt.
        const float cost = doc.work(T.x, T.y).moveCost;
        Clear_Vehicle_Mover_Marks(doc);
        Clear_Unit_Mover_Marks(doc);
        Clear_Fire_Records(g);
        if (v->ccFlag || v->meleeHeld) Release_AFV_From_Melee(g, v->id, S.x, S.y);
        Swap_Move_Marks(doc, S.x, S.y, T.x, T.y);
        HexRecord& source = doc.hex(S.x, S.y);
        // The source slot is emptied only if it holds this vehicle. The target slot is filled only
        // if it is still empty.
        if (source.afv == uint16_t(v->id)) source.afv = NONE;
        if (target.afv == NONE) target.afv = uint16_t(v->id);
        target.control = doc.phasingSide;
        v->acquiredX = NONE;
        v->acquiredY = NONE;
        v->acquisitionDrm = 0;
        // mpLeft is not floored here, unlike infantry pools.
        v->mpLeft -= cost;
        v->x = int16_t(T.x);
        v->y = int16_t(T.y);
        v->movedThisSegment = 1;
        v->hasMoved = 1;
        v->mpLastCost = cost;
        Computer_AFV_Becomes_Crew_Exposed(g, v->id);
        const bool alongRoad =
            Is_Road_Or_Bridge_Code(target.road) && Check_Hexside_Crossing(g, S.x, S.y, T.x, T.y) != CROSSING_NONE;
        if (!alongRoad) AFV_Bog_Check(g, v->id, T.x, T.y);
        Mark_Broken_Units_Adjacent_To_Enemy(doc);
        Update_FOW_Hex(g, T.x, T.y);
        Show_LOS_Tool(g);
        Mark_Trail_If_Seen(doc, S.x, S.y);
        Mark_Trail_If_Seen(doc, T.x, T.y);
        // Set before Build_AFV_Move_Area, which builds from g.ui.selectedHex, so the new area
        // starts at T.
        g.ui.selectedHex = T;
        Play_Vehicle_Move_Sound(g, *v);
        doc.areaDisplay = 1;
        Show_Fire_Range(g);
        Show_Covered_Arc(g);
        Build_AFV_Move_Area(g, doc.phasingSide);
        g.view.Draw_Map();
        Computer_Defensive_First_Fire(g, T.x, T.y, cost);
    }
    // Runs even when the target was not a legal hex.
    Offer_Vehicle_Exit(g);
}

} // namespace gh
