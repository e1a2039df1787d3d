#pragma once
// Automatic placement: every unit and vehicle of the acting side that may enter the map now
// goes onto a hex of its set-up zone without a player's clicks. The computer's set-up and
// reinforcement drivers call it for the computer's side; the automatic set-up button (K) calls
// it for a person's side in the Pre-Game Setup and Reinforcements segments.
//
// Four passes over the tables in record order: vehicles, then squads and half-squads, then
// crews with their guns, then leaders; each piece gets its hex from the set-up hex choosers
// and is placed at once, so a later piece sees the stacks the earlier ones formed. A piece is
// placed through the same bookkeeping as a person's placement (rules/turn/placement), with the
// same deployment roll and stacking limits, but without its refusal messages and log lines:
// the only message is the failed deployment roll of a person's piece.

namespace gh {

class CQARVDoc;
class Game;

// Places what it can of the acting side; a piece for which no hex is found stays off the map and
// is due again at the next call. Draws the map at the end.
void Auto_Place_Units(Game& g);

// The record is due for placement now: the acting side's, neither eliminated nor exited, its
// entry turn come, not placed in another segment or turn, off the map, still allowed to deploy,
// and (on a person's side) not held back from the order of battle.
bool Unit_Due_For_Auto_Placement(const CQARVDoc& doc, int unit);
bool AFV_Due_For_Auto_Placement(const CQARVDoc& doc, int afv);

// One unit into the chosen hex: the squad limit, one gun crew per hex and the stacking limit of
// its class decide first, and a hex with a deployment roll rolls its die; a refusal changes
// nothing, a failed roll only takes away the unit's leave to deploy.
void Place_Unit_On_Setup_Hex(Game& g, int unit, int x, int y);
// One vehicle into the chosen hex, whose vehicle slot must be free; the deployment roll as for
// a unit. A set-up facing of the hex turns hull and turret; the placed hex is selected.
void Place_AFV_On_Setup_Hex(Game& g, int afv, int x, int y);

} // namespace gh
