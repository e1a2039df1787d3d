#pragma once
// Mechanical reliability: some vehicle types roll two dice when started; a high roll stalls,
// immobilizes or even wrecks them. One check per kind and direction, all one routine with the
// outcomes by dice sum as data.

namespace gh {

class Game;

int Is_Reliability_Stall_Type(Game& g, int afv);
int Is_Reliability_Immobilize_Type(Game& g, int afv);
// The plain check the start commands make themselves.
bool Is_Reliability_Plain_Type(int typeCode);
bool Is_Reliability_Wreck_Type(int typeCode);

void Reliability_Check_Stall_Forward(Game& g, int afv);
void Reliability_Check_Stall_Reverse(Game& g, int afv);
void Reliability_Check_Immobilize_Forward(Game& g, int afv);
void Reliability_Check_Immobilize_Reverse(Game& g, int afv);
void Reliability_Check_Wreck_Forward(Game& g, int afv);
void Reliability_Check_Wreck_Reverse(Game& g, int afv);

} // namespace gh
