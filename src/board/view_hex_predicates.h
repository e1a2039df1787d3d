#pragma once
// What the view asks about one hex before it shows buttons, markers and overlays or acts on a
// right click: does it hold a vehicle, a manned gun, a demolition charge, anything at all, and
// may the viewing player see into it. They read the first stack of the hex (its ten unit slots
// and its vehicle slot) and the counter records.
//
// Every query answers a coordinate off the 40 x 97 grid (NONE included) with 0 (NONE for
// Hex_Unit_With_Manned_Gun) without reading a record.
//
// The queries named "Human" answer for the human player while the computer's side acts: they
// require one side to be computer-played and the non-phasing side (CQARVDoc.otherSide) to be
// human-played, and are false otherwise.

namespace gh {

class CQARVDoc;

// The gun manned by the first unit in play (slot order) whose gun is in play with a crew;
// NONE when there is none.
int Hex_Unit_With_Manned_Gun(const CQARVDoc& doc, int x, int y);
bool Hex_Has_Unit_With_Manned_Gun(const CQARVDoc& doc, int x, int y);
// A unit in play carries a demolition charge in play.
bool Hex_Has_Unit_With_Demo_Charge(const CQARVDoc& doc, int x, int y);
// Support weapons lying free in the hex (not carried, in play, not a placed charge).
int Count_Free_SW_In_Hex(const CQARVDoc& doc, int x, int y);
// Unmanned guns in play standing in the hex.
int Count_Free_Guns_In_Hex(const CQARVDoc& doc, int x, int y);
// The first unit in play of the human side that has a gun link decides: its gun is in play,
// manned and of the same side.
bool Hex_Has_Human_Unit_With_Gun(const CQARVDoc& doc, int x, int y);
// The hex's vehicle has a turret facing.
bool Hex_AFV_Has_Turret_Facing(const CQARVDoc& doc, int x, int y);
// The hex's vehicle is the human side's and has a turret facing.
bool Hex_Has_Human_AFV_With_Turret(const CQARVDoc& doc, int x, int y);
// The vehicle slot is filled.
bool Hex_Has_AFV(const CQARVDoc& doc, int x, int y);
// A unit slot or the vehicle slot is filled, or a support weapon or gun lies free in the hex
// (the second stack is not looked at).
bool Hex_Is_Occupied(const CQARVDoc& doc, int x, int y);
// The hex's vehicle is the human side's.
bool Hex_Has_Human_AFV(const CQARVDoc& doc, int x, int y);
// The hex's vehicle is bogged or mired.
bool Hex_AFV_Bogged(const CQARVDoc& doc, int x, int y);

// Whether the viewing player may see the contents of the hex: never while the scenario's
// contents are hidden or when both sides are computer-played; always for a hex held by the
// viewing human; otherwise as fog of war has it.
bool Is_Hex_Visible(const CQARVDoc& doc, int x, int y);

} // namespace gh
