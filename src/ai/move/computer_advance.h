#pragma once
// The computer's Advance segment: its vehicles' crews exposed or not, its marks cleared, the
// advance orders and the advances one per call. Not built yet: nothing advances.

namespace gh {

class Game;

void Computer_AFVs_Crew_Exposed_Advance(Game& g);
void Computer_Reset_Advance_Marks(Game& g);
void Computer_Choose_Advance_Orders(Game& g);
int Computer_Advance_Moves(Game& g);

} // namespace gh
