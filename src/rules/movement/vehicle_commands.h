#pragma once
// The vehicle command buttons: Start Forward (F), Start Reverse (B), Stop (S) and Crew Exposed /
// Buttoned Up (X). Starting and stopping cost a movement point and count as the vehicle's action
// for the other side's Defensive First Fire; a start may first need a reliability check.

namespace gh {

class Game;

void OnStartForward(Game& g);
void OnStartReverse(Game& g);
void OnStopAFV(Game& g);
void OnCrewExposedButtonedUp(Game& g);

} // namespace gh
