#pragma once
// The close-combat attack: one side's units in a contested hex attack the other side's, on the
// odds of attack to defence strength, with one roll against the unbroken defenders and (for
// some attacks) a second reading two lower against the broken ones. Six attacks share it; they
// differ in who attacks, which engagement mark makes a unit take part, the modifiers of an
// ambush, and whether the result waits for the other side's attack (recorded) or takes effect
// at once (the ambush attack and reply).

#include "game/codes.h"

namespace gh {

class Game;

// Melee: both sides' attacks are recorded, then applied together.
void Melee_Attack_First_Side(Game& g, Nationality side, int x, int y);
void Melee_Attack_Second_Side(Game& g, Nationality side, int x, int y);
// Close combat without ambush: both attacks recorded, then applied together.
void CC_Attack_First_Side(Game& g, Nationality side, int x, int y);
void CC_Attack_Second_Side(Game& g, Nationality side, int x, int y);
// Close combat with ambush: the ambusher's attack takes effect at once; 1 when it eliminated
// defenders. The reply, made only when it did not, also settles the hex's close-combat marks.
int CC_Ambush_Attack(Game& g, Nationality side, int x, int y);
void CC_Ambush_Reply(Game& g, Nationality side, int x, int y);

// The nationality word of the ambush line ("German", "Russian", "American", "British").
const char* CC_Nationality_Word(Nationality side);

} // namespace gh
