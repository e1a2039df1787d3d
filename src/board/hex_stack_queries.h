#pragma once
// Whose pieces stand in a hex. Unless a comment says otherwise these look at the first stack
// of the hex only: its ten unit slots (HexRecord.units) and its vehicle slot (HexRecord.afv).
// A piece of side S is a unit or vehicle whose side field equals S; an enemy piece is one of
// any other side.
//
// Coordinates: every query answers a coordinate off the 40 x 97 grid (NONE included) without
// reading a record. Unless noted the answer there is false. The queries marked "valid hex" also
// answer false for a hex outside the playing area or on water without a bridge.

#include "game/codes.h"

namespace gh {

class CQARVDoc;

// --- occupancy of the first stack
// The hex is empty (Hex_Is_Empty); true off the grid.
bool Hex_Is_Empty_Unchecked(const CQARVDoc& doc, int x, int y);
// Controlled by side and empty.
bool Hex_Controlled_And_Empty(const CQARVDoc& doc, int x, int y, Nationality side);
// Holds a piece of side, or is empty.
bool Hex_Empty_Or_Has_Side_Piece(const CQARVDoc& doc, int x, int y, Nationality side);
// Valid hex that holds a piece of side or is empty. Note the side comes first.
bool Hex_Free_Or_Held_By_Side(const CQARVDoc& doc, Nationality side, int x, int y);
// Holds a unit or vehicle of side.
bool Hex_Has_Side_Unit_Or_AFV(const CQARVDoc& doc, int x, int y, Nationality side);
bool Hex_Has_Side_Unit_Or_AFV_B(const CQARVDoc& doc, int x, int y, Nationality side);
// Valid hex holding a unit or vehicle of side.
bool Valid_Hex_Has_Piece_Of_Side(const CQARVDoc& doc, int x, int y, Nationality side);
// Valid hex whose vehicle is of side.
bool Valid_Hex_Has_AFV_Of_Side(const CQARVDoc& doc, int x, int y, Nationality side);
// Valid hex holding a piece of the non-phasing side (CQARVDoc.otherSide).
bool Hex_Holds_Other_Side(const CQARVDoc& doc, int x, int y);
// Holds a unit of side (the vehicle is not looked at).
bool Hex_Has_Unit_Of_Side(const CQARVDoc& doc, int x, int y, Nationality side);
// Its vehicle is of side.
bool Hex_Has_AFV_Of_Side(const CQARVDoc& doc, int x, int y, Nationality side);
// Holds a unit or vehicle of another side.
bool Hex_Has_Enemy_Piece(const CQARVDoc& doc, int x, int y, Nationality side);
// Holds a unit of another side (the vehicle is not looked at).
bool Hex_Has_Enemy_Unit(const CQARVDoc& doc, int x, int y, Nationality side);
// Its vehicle is of another side.
bool Hex_Has_Enemy_AFV(const CQARVDoc& doc, int x, int y, Nationality side);
// No unit at all, and a buttoned-up vehicle of another side: nothing a machine gun can hurt.
bool Hex_Holds_Only_Buttoned_Enemy_AFV(const CQARVDoc& doc, int x, int y, Nationality side);
// Valid hex holding a unit of another side that is neither in melee nor in close combat, or a
// vehicle of another side that is not in close combat.
bool Hex_Has_Able_Enemy(const CQARVDoc& doc, int x, int y, Nationality side);
// Controlled by side and not empty.
bool Hex_Held_By_Side(const CQARVDoc& doc, int x, int y, Nationality side);

// --- the second stack: the other side's pieces sharing the hex in a melee or close combat
// No unit in HexRecord.units2 and no vehicle in HexRecord.afv2; true off the grid.
bool Hex_Second_Stack_Empty(const CQARVDoc& doc, int x, int y);
// A unit of either stack is in melee, or the first stack's vehicle is held in melee.
bool Hex_In_Melee(const CQARVDoc& doc, int x, int y);
// A unit of either stack is in close combat, or the first stack's vehicle is.
bool Hex_In_Close_Combat(const CQARVDoc& doc, int x, int y);
// Hex_In_Melee or Hex_In_Close_Combat, in one look at the slots.
bool Hex_In_Melee_Or_Close_Combat(const CQARVDoc& doc, int x, int y);

} // namespace gh
