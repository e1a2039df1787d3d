#pragma once
// The computer's able pieces, the ones its choosers, planners and steps work with.
//
// An able unit is of the computer side (Get_Computer_Side), on the map, and neither eliminated,
// exited, in close combat or melee, nor broken. An able vehicle is of the computer side, on the
// map, and neither eliminated, exited, held in close combat or melee, stunned (either kind),
// shocked nor an unconfirmed kill. A routine that adds or drops a condition says so beside its
// own test. Numbers outside the tables are no piece and are not able.

#include "state/ordnance_record.h"
#include "state/support_weapon_record.h"

namespace gh {

class CQARVDoc;

bool Is_Able_Computer_Unit(const CQARVDoc& doc, int unit);
bool Is_Able_Computer_AFV(const CQARVDoc& doc, int afv);

// A support weapon or gun that can fire: held, in play and not malfunctioned.
inline bool Usable(const SupportWeaponRecord& w) { return w.possessed && !w.eliminated && !w.exitedMap && !w.malfunctioned; }
inline bool Usable(const OrdnanceRecord& o) { return o.possessed && !o.eliminated && !o.exitedMap && !o.malfunctioned; }

} // namespace gh
