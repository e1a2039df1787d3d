#pragma once
// Demolition charges: placed by a unit into an adjacent hex in the Movement segment, they
// detonate when the same side's Advancing Fire segment begins, against the units of the hex on
// the 30-firepower column, or against its vehicle with a placement and a kill roll.

namespace gh {

class Game;

// The right click with a lone charge chosen and the area display on: the charge goes into the
// clicked hex, one of the six next to the placer's.
void Place_Demolition_Charge(Game& g);

// The human side's charges in one hex, all at once.
void Resolve_Demolition_Charges(Game& g, int x, int y);
// The computer side's charges, one per call: STEP_PAUSED after a charge, STEP_DONE when none is
// left on the map.
int Resolve_Demolition_Charges_Computer(Game& g);
// The charges of a hex against its vehicle.
void Resolve_Demolition_Charge_Vs_AFV(Game& g, int x, int y);

} // namespace gh
