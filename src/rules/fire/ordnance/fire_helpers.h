#pragma once
// Small services the fire routines of guns, vehicles and support weapons share when they resolve
// a shot at a hex, and that the computer's hit estimators use to look at a hex: the gun marks of
// a target hex, the random unit of a stack, and the hex's occupants by side.
//
// The hexes must lie on the 40 x 97 grid; none of these takes NONE coordinates. The only-moved
// flag counts only units with UnitRecord.moved (vehicles with AfvRecord.movedThisSegment).

#include <cstdint>

#include "game/codes.h"

namespace gh {

class Game;

// Marks (OrdnanceRecord.inTargetHex) the unemplaced anti-tank and light infantry guns of the
// target hex whose covered arc holds the firer hex, when the target TEM is below 2. They are
// attacked as a group of their own. 1 when a gun was marked.
int Mark_Guns_In_Target_Hex(Game& g, int targetTem, int firerX, int firerY, int targetX, int targetY);
// Takes every gun mark away; the shots that mark guns call it at their end.
void Clear_Gun_Target_Marks(Game& g);

// One unit of the first (second) stack drawn at random among its candidates: units carrying no
// usable flame thrower, not the crew of CQARVDoc.targetHexGun. Building the candidates marks
// the broken ones Broken+. The draw advances the dice by one step even when there is no
// candidate; NONE then.
int Random_Unit_In_Stack1(Game& g, int x, int y, int onlyMoved);
int Random_Unit_In_Stack2(Game& g, int x, int y, int onlyMoved);
// Whether the stack has a candidate (with the same Broken+ marking); the dice do not advance.
int Stack1_Has_Random_Candidate(Game& g, int x, int y, int onlyMoved);
int Stack2_Has_Random_Candidate(Game& g, int x, int y, int onlyMoved);

// The unit of the target hex that a shot at one unit strikes. With candidates in both stacks a
// die (1 or 2) picks the stack and any unit of it may be drawn; otherwise the first stack with
// a candidate gives it, in First Fire among the units that moved only. NONE with stack 0 when
// there is none.
struct DrawnTargetUnit {
    int unit = NONE;
    int stack = 0;      // 1 or 2
    bool crew = false;  // mans an emplaced gun outside a building
    int named1() const { return stack == 1 ? unit : int(NONE); }
    int named2() const { return stack == 2 ? unit : int(NONE); }
};
DrawnTargetUnit Draw_Random_Target_Unit(Game& g, int x, int y, bool firstFire);

// Slot by slot, first stack before second: a unit of the side manning no gun.
int Hex_Has_Side_Unit_Without_Gun(Game& g, int x, int y, Nationality side, int onlyMoved);
// The gun of the first unit of the side that mans one, or NONE.
int16_t Find_Gun_Of_Side_In_Hex(Game& g, int x, int y, Nationality side, int onlyMoved);
// The vehicle of the side, first stack before second, or NONE.
int16_t Find_AFV_Of_Side_In_Hex(Game& g, int x, int y, Nationality side, int onlyMoved);

} // namespace gh
