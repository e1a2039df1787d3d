#pragma once
// The questions the fire-group strengths ask of the firing hex: which weapons the computer fires
// apart from their carriers, which leader would direct the group, and whether a carried
// demolition charge has a target next door (then its carrier keeps out of the group).

#include "game/hex_pair.h"

namespace gh {

class CQARVDoc;

// Support-weapon kinds by type alone (NONE gives false).
bool Is_SW_MG_Not_Light(const CQARVDoc& doc, int sw);   // medium and heavy machine guns
bool Is_SW_Flame_Thrower(const CQARVDoc& doc, int sw);
bool Is_SW_LATW(const CQARVDoc& doc, int sw);           // light anti-tank weapons and the MOL-P
bool Is_SW_LATW_Not_MOLP(const CQARVDoc& doc, int sw);
// A light mortar that is malfunctioned, has no acquired hex, or whose acquired hex holds neither a
// human unit nor an exposed human vehicle: it may go along with its carrier's group.
bool Is_Light_Mortar_Unengaged(const CQARVDoc& doc, int sw);

// The leader of the hex who would direct its group: able, unpinned, not yet handled or planned by
// the computer, the highest type (ties: the last in slot order when it is among them, else the
// first); NONE when there is none.
int Best_Able_Leader_In_Hex(const CQARVDoc& doc, int x, int y);

// For a unit at (x, y) carrying a support weapon: the neighbouring hex holding the most valuable
// human units (vehicle); the no hex when none is worth anything or no weapon is carried there.
HexPair Best_Adjacent_Human_Unit_Hex(const CQARVDoc& doc, int x, int y);
HexPair Best_Adjacent_Human_AFV_Hex(const CQARVDoc& doc, int x, int y);

} // namespace gh
