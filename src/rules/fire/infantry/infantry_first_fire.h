#pragma once
// Infantry fire in the Movement segment (Defensive First, Subsequent and Final Fire) at the
// pieces of the moving side that have just moved.

namespace gh {

class Game;
class CQARVDoc;

void Infantry_First_Fire(Game& g, int firerX, int firerY, int targetX, int targetY);
// The same attack on the exposed crew of the moved vehicle in the target hex.
void Resolve_Infantry_First_Fire(Game& g, int firerX, int firerY, int targetX, int targetY);

// After-fire checks of this segment's machine guns and rifles; the ROF check returns the
// firepower of the weapons that keep their rate of fire (it stays out of the residual fire).
void Check_SW_Malfunction_First_Fire(Game& g, int diceTotal);
int Check_SW_ROF_First_Fire(Game& g, int redDie, int firerX, int firerY, int targetX, int targetY);
// The morale check of the firers that used Final Fire at point blank.
void FPF_Morale_Check(Game& g, int redDie, int whiteDie, int firerX, int firerY);

// The weapon's carrier stands unchosen in the selection (with a fire mark).
int Find_Unchosen_SW_Owner(const CQARVDoc& doc, int supportWeapon);
int Find_Unchosen_SW_Owner_In_State(const CQARVDoc& doc, int supportWeapon);

} // namespace gh
