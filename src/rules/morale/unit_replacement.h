#pragma once
// What a unit becomes under fire: casualty reduction (a squad becomes its half-squad, a
// half-squad or crew is eliminated, a leader is wounded or killed), the experience check that
// replaces a unit failing a morale check badly by one of lower quality, and battle hardening
// that replaces a unit by one of higher quality. A replaced unit keeps its number, hex, weapons
// and state flags; only the fields of its type change.

#include <cstdint>

namespace gh {

class Game;
struct UnitRecord;

void Casualty_Reduce_Unit(Game& g, int unit);
// A leader's wounded rating: one morale point less, a leadership modifier one worse.
void Set_Leader_Rating(Game& g, int unit);
// finalRoll is the modified total of the morale check the unit just failed.
void Experience_Check(Game& g, int unit, int finalRoll);
// baseRoll is the dice total of a morale check before modifiers; broke 1 when the unit broke in it.
void Battle_Hardening_Roll(Game& g, int baseRoll, int unit, int broke);
// Returns 1 when the unit was replaced, 0 when its type has no battle-hardened form.
int Battle_Harden(Game& g, int unit);

// The type a failed experience check turns a unit type into, and the one battle hardening
// makes of it; NONE for a type without a row.
int Lower_Unit_Type(int unitType);
int Higher_Unit_Type(int unitType);

} // namespace gh
