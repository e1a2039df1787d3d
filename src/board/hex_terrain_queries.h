#pragma once
// What kind of ground a hex is: buildings and rubble, woods, the overlays of open ground, paved
// roads, the seasons of grain and orchards, open ground for interdiction, and whether a hex is
// a valid destination or artillery target at all.
//
// Coordinates off the 40 x 97 grid (NONE included) are answered without reading any record:
// false for every test here.

#include "game/codes.h"

namespace gh {

class CQARVDoc;

// On the grid, part of the playing area and not water without a bridge.
bool Is_Valid_Hex(const CQARVDoc& doc, int x, int y);

// --- buildings and rubble (HexRecord.feature)
bool Is_Building_Or_Rubble_Hex(const CQARVDoc& doc, int x, int y);  // rubble or any building
bool Is_Building_Hex(const CQARVDoc& doc, int x, int y);            // wood or stone building
bool Is_Wood_Building_Hex(const CQARVDoc& doc, int x, int y);       // lumberyards included
bool Is_Stone_Building_Hex(const CQARVDoc& doc, int x, int y);
bool Is_Lumberyard_Hex(const CQARVDoc& doc, int x, int y);
bool Is_Wood_Rubble_Hex(const CQARVDoc& doc, int x, int y);
bool Is_Stone_Rubble_Hex(const CQARVDoc& doc, int x, int y);

// --- base terrain and overlays. An overlay counts only on clear or hill terrain.
bool Is_Woods_Hex(const CQARVDoc& doc, int x, int y);
bool Is_Trench_Hex(const CQARVDoc& doc, int x, int y);
bool Is_Debris_Hex(const CQARVDoc& doc, int x, int y);
bool Is_Crag_Hex(const CQARVDoc& doc, int x, int y);
bool Is_Paved_Road_Or_Bridge_Hex(const CQARVDoc& doc, int x, int y);

// --- seasons, by the scenario's month
bool Is_Grain_In_Season(const CQARVDoc& doc);    // June to September
bool Is_Orchard_In_Season(const CQARVDoc& doc);  // April to October

// On the grid, in the playing area, shaded in (HexRecord.noShade set) and not water without a
// bridge: a hex an artillery mission may be aimed at.
bool Hex_Valid_For_OBA(const CQARVDoc& doc, int x, int y);

// Open ground: no manned gun outside a building, no grain in season, no brush or woods, no
// orchard, and no terrain effect modifier.
bool Is_Open_Ground_Hex(const CQARVDoc& doc, int x, int y);

} // namespace gh
