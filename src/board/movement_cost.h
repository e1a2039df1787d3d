#pragma once
// The cost of entering a hex from a neighbouring hex: movement factors for personnel, movement
// points for vehicles, both floats. Hex 1 is the hex left, hex 2 the hex entered. The costs
// come from the movement columns of CQARVDoc.terrainChart, with the effects of level changes,
// roads followed across the hexside, overlays, wrecks and smoke. Whether the step is allowed at
// all is for the entry tests (legal_moves.h). Both hexes must lie on the 40 x 97 grid, and a
// vehicle number must name a record (a missing one costs 0).

#include "board/covered_arcs.h"

namespace gh {

class CQARVDoc;
class Game;
struct AfvRecord;

// A personnel step in the Movement segment: doubled while a crew moves its gun.
float Move_Cost_Personnel(Game& g, int x1, int y1, int x2, int y2);
// The part of a personnel step's cost that depends on the hex entered alone (its terrain chart
// rows and road), and the step's cost with that part worked out beforehand: the same answer,
// for pricing many steps into the same hexes (a route search).
struct PersonnelEntryCost {
    float base, terrain, roadCost;
    bool road;
};
PersonnelEntryCost Personnel_Entry_Cost(const CQARVDoc& doc, int x, int y);
float Move_Cost_Personnel(Game& g, const PersonnelEntryCost& entry, int x1, int y1, int x2, int y2);
// The same without the gun doubling (rout and advance).
float Move_Cost_Personnel_Rout_Advance(Game& g, int x1, int y1, int x2, int y2);
// The hex alone, with no entry direction and no level change (a demolition charge placed next door).
float Move_Cost_Personnel_Hex(const CQARVDoc& doc, int x, int y);

// A vehicle step; the caller picks the routine by AfvRecord.movementKind. The armoured car pays
// a multiple of its cost for a hex outside its hull arc (backing up).
float Move_Cost_Fully_Tracked(Game& g, int afv, int x1, int y1, int x2, int y2);
float Move_Cost_Armoured_Car(Game& g, int afv, int x1, int y1, int x2, int y2);
float Move_Cost_Half_Track(Game& g, int afv, int x1, int y1, int x2, int y2);
// The armoured car's cost with its hull arc read from `hullArc` (Hull_Arc_Members of the same
// vehicle where it stands), for pricing many steps while it does not move. The same answer, but
// the hull marks are not touched.
float Move_Cost_Armoured_Car(Game& g, int afv, int x1, int y1, int x2, int y2, const HexMembers& hullArc);

// The part of a vehicle step's cost that depends on the hex entered alone (its terrain, overlay,
// wreck and smoke, with the vehicle's allowance and movement kind), and the step's cost with
// that part worked out beforehand: the same answer as the routine of the vehicle's movement kind
// (0 for a kind with none), for pricing many steps into the same hexes (a route search). hullArc
// as for the armoured car above, or null to walk the arc.
struct VehicleEntryCost {
    float base, terrain, wreckCost;
    bool wreck, debris, smoke;
};
VehicleEntryCost Vehicle_Entry_Cost(const CQARVDoc& doc, int afv, int x, int y);
float Move_Cost_Vehicle(Game& g, const VehicleEntryCost& entry, int afv, int x1, int y1, int x2, int y2,
                        const HexMembers* hullArc);

// What an armoured car's step outside its hull arc costs: this multiple of the step ahead (the
// cost Move_Cost_Vehicle gives with every hex inside the arc).
int Vehicle_Reverse_Multiplier(const AfvRecord& a);

// For 0 < value <= 50 the smallest multiple of 0.5 not below value; 0.0 for anything else.
float Round_Up_To_Half(float value);

} // namespace gh
