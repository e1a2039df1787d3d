#pragma once
// The to-hit numbers of guns, vehicle main armament, mortars, light mortars and anti-tank rifles,
// and the range modifiers that go with them. A shot hits when its modified dice total is at most
// the number. Every function measures the range from the firer hex (x1, y1) to the target hex
// (x2, y2); a NONE coordinate makes the range 9000, which falls into the last band of each table.
// None of them changes the game.

namespace gh {

class CQARVDoc;

// The basic to-hit number of a gun (gun number, NONE vehicle, flag 0) or of a vehicle's main
// armament (NONE gun, vehicle number, flag 1). The firer's nationality and the scenario year pick
// the full or the reduced column; a nationality outside the four gives 0.
int Basic_To_Hit_Number(const CQARVDoc& doc, int gun, int afv, int firerIsVehicle, int x1, int y1, int x2, int y2);
// The class range modifier of a gun type (vehicle type NONE) or of a vehicle type (gun type NONE).
// The third value is not used.
int Gun_Class_Range_To_Hit_Modifier(int gunType, int afvType, int unused, int x1, int y1, int x2, int y2);
int Mortar_To_Hit_Number(int x1, int y1, int x2, int y2);
int Mortar_Range_Modifier(int x1, int y1, int x2, int y2);
// By support-weapon type code: the 50/51 mm mortars take the steeper column.
int Light_Mortar_Range_Modifier(int swType, int x1, int y1, int x2, int y2);
// The first value is not used.
int ATR_To_Hit_Number(int unused, int x1, int y1, int x2, int y2);
// By the support weapon's type: only the anti-tank rifles have a modifier.
int ATR_Range_Modifier(const CQARVDoc& doc, int sw, int x1, int y1, int x2, int y2);

// The gun's type is one of the heavy artillery pieces. The gun number must name a record.
int Is_Heavy_Artillery_Gun(const CQARVDoc& doc, int gun);
// The gun is an infantry or artillery gun; NONE gives 0.
int Is_INF_Or_ART_Gun(const CQARVDoc& doc, int gun);

} // namespace gh
