#pragma once
// Infantry movement in the Movement segment: the chosen units of the selected hex step into the
// clicked hex of their movement area, one hex per click, spending the factors of the movement
// kind in force, carrying their weapons and manhandling their guns. One routine moves the stack
// for every kind; the six entry points differ only in their row of MOVE_KIND_ROWS.

#include <cstdint>

#include "game/codes.h"

namespace gh {

class Game;

void Move_Stack(Game& g);
void Move_Stack_Wounded_Leader(Game& g);
void Move_Stack_With_Leader(Game& g);
void Run_Stack(Game& g);
void Run_Stack_With_Leader(Game& g);
void Assault_Move_Stack(Game& g);

// The first step with a heavy weapon (portage 4 or 5) costs extra factors; with a leader a free
// LEADER of the stack may help carry it.
void Apply_Portage_Penalty(Game& g, int unit);
void Apply_Portage_Penalty_With_Leader(Game& g, int unit);
int Assign_Portage_Leader(Game& g, int unit);
int Is_Chosen_Unit(Game& g, int unit);

// The unit's support weapon and gun follow it into g.ui.targetHex.
void Move_SW_With_Unit(Game& g, int unit);
void Move_Ordnance_With_Unit(Game& g, int unit);

// The LEADER helping to carry a unit's heavy weapon (portage help target of the record).
uint16_t& Portage_Help_Target(struct UnitRecord& u);

} // namespace gh
