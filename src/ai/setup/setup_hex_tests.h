#pragma once
// Whether a piece of the automatic set-up may stand in a hex: the tests the set-up hex choosers
// apply to every candidate. They decide only; placing is auto_placement's.

#include <cstdint>

namespace gh {

class CQARVDoc;

// The hex's squad limit lets the unit in: a LEADER always; otherwise, with W the weight of the
// hex's first stack, no limit always, a limit of one squad while W < 2, of two squads while
// W < 4; any other limit code never.
int Setup_Stacking_Ok(const CQARVDoc& doc, int unit, int x, int y, int16_t squadLimit);

// The unit may be set up in the hex: a gun crew's gun suits the hex (a gun barred from
// buildings stands in no building or rubble, an anti-aircraft gun in no lumberyard, a mortar in
// neither a building nor a lumberyard); a unit carrying a light mortar goes into no building;
// the squad limit holds; no second gun crew; and the stacking limit of its class holds.
int Setup_Hex_Accepts_Unit(const CQARVDoc& doc, int unit, int x, int y);

// The vehicle may be set up in the hex: no vehicle there, no crag, no building or rubble, and
// for a half-track or armoured car no trench and no debris.
int Hex_Suits_AFV(const CQARVDoc& doc, int afv, int x, int y);

} // namespace gh
