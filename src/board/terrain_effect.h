#pragma once
// Small pure queries of the fire and movement rules: the terrain effect modifier of a hex, the
// fire-table column of a firepower, the stronger of two kill results, comparisons of the ground
// levels of two hexes, and the water tests.

#include <cstdint>

#include "game/codes.h"

namespace gh {

class CQARVDoc;

// Terrain effect modifier of hex (x, y); afv is the vehicle asking (its own cover does not count).
int Get_Hex_TEM(const CQARVDoc& doc, int x, int y, int afv);

// Fire-table column of a firepower: 1 or less column 0, 36 or more column 35.
int FP_To_IFT_Column(int firepower);

// Of a running strongest kill result a and a new fire-table result b, the stronger kill result.
IftResult Raise_KIA_Result(IftResult a, IftResult b);

int Firer_Higher_Than_Target(const CQARVDoc& doc, int x1, int y1, int x2, int y2);
int Levels_Differ_By_Two(const CQARVDoc& doc, int x1, int y1, int x2, int y2);
int Firer_Higher_Beyond_Gap(const CQARVDoc& doc, int x1, int y1, int x2, int y2);
int Adjacent_Two_Levels_Apart(const CQARVDoc& doc, int x1, int y1, int x2, int y2);

int Is_Water_Without_Bridge(const CQARVDoc& doc, int x, int y);
int Is_Bridge_Hex(const CQARVDoc& doc, int x, int y);
int Is_Not_Water_Hex(const CQARVDoc& doc, int x, int y);

} // namespace gh
