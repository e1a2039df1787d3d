#include "rules/combat/segment_resolution.h"

namespace gh {

// Filled in with the close combat and off-board artillery rules.
void Resolve_Close_Combat_Segment(Game&, Nationality) {}
void Resolve_OBA_Missions_Fire(Game&) {}
void Resolve_OBA_Missions_Defensive_Fire(Game&) {}

} // namespace gh
