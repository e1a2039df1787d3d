#pragma once
// A radio calls off-board artillery: it is associated with one of its side's modules (once, for
// the rest of the scenario), makes radio contact, reaches the battery, and the mission is placed
// on the called hex or on the hex it drifts to. The placed mission fires for effect at the start
// of the side's next Fire and Defensive Fire segments.

#include "game/codes.h"
#include "game/hex_pair.h"
#include "state/scenario_record.h"

namespace gh {

class Game;

// The Call OBA button: says in a message box what is wrong with the selection, if anything.
void OnCallOBA(Game& g);

// The right click with a lone radio chosen: (x, y) is the radio's hex, (targetX, targetY) the
// called hex. The members differ only in the segment's fired mark of the radio.
void Request_OBA_Fire(Game& g, int x, int y, int targetX, int targetY);
void Request_OBA_Defensive_Fire(Game& g, int x, int y, int targetX, int targetY);

// The hex a mission drifts to from (x, y): a die for the direction, one of three for the
// distance; the no hex when it leaves the playing area or lands in water without a bridge.
HexPair Roll_OBA_Drift(Game& g, int x, int y);

// The radio contact number of a radio's nationality at the scenario's date, and the battery
// access number of a module's nationality.
int Radio_Contact_Number(Nationality radio, int year, int month);
int Battery_Access_Number(Nationality module);

// A failed battery-access roll: the module counts the failure and is free again.
void Fail_OBA_Battery_Access(ObaRecord& entry);
// The accuracy of a mission called on (x, y): rockets always drift, other batteries land on the
// hex only on a 1. Writes the placed mission into the entry; false (and the mission lost) when
// it drifted off the map.
bool Place_OBA_Mission(Game& g, ObaRecord& entry, int x, int y);

} // namespace gh
