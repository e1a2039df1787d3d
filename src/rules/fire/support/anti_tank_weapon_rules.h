#pragma once
// The rules that may refuse a light anti-tank weapon or a Molotov projector its target, before
// anything is rolled: range limits (the Panzerfaust's by the scenario date) and levels.

namespace gh {

struct SupportShot;

// Bazookas, Panzerschreck, Panzerfaust and PIAT. False after the refusal.
bool Light_Anti_Tank_Weapon_Rules(SupportShot& s);
// The Molotov projector: 4 hexes, and no level difference beyond the range. False after the refusal.
bool Molotov_Projector_Rules(SupportShot& s);

} // namespace gh
