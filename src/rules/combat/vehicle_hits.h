#pragma once
// What a hit that neither destroys nor misses does to a vehicle, shared by close combat,
// off-board artillery and demolition charges: it stops, its crew buttons up, its orders are
// cancelled, and it is shocked (turret) or immobilized (hull).

namespace gh {

class Game;
struct AfvRecord;

// The vehicle's movement and the computer's orders for it are cancelled.
void Stop_AFV_And_Clear_Orders(AfvRecord& v);

// A turret hit shocks the vehicle, a hull hit immobilizes it, with the log lines and sounds of
// the hit. `hitLine` adds the "TURRET HIT" / "HULL HIT" line that artillery writes.
void Apply_AFV_Shock_Or_Immobilization(Game& g, int afv, int x, int y, bool turret, bool hitLine);

// The display name of a vehicle for the log ("" for a row without a name).
const char* AFV_Display_Name(const Game& g, int afv);

} // namespace gh
