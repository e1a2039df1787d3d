#pragma once
// Repair of malfunctioned guns and support weapons, and recovery of abandoned ones, in the
// Administrative segment of the acting side.

namespace gh {

class Game;

void Repair_Ordnance(Game& g);
void Repair_Support_Weapons(Game& g);
void Recover_Ordnance_Crews(Game& g);
void Recover_Radio_Leaders(Game& g);
void Recover_SW_Units(Game& g);

} // namespace gh
