#pragma once
// Fog of war: with it on, the viewing player sees into an enemy-held hex only while one of his
// own hexes sees it (or the hex is locked in melee or close combat), and sees enemy weapons
// lying free only once spotted. The state is HexRecord.fowState (HEX_SEEN / HEX_HIDDEN) and the
// free-weapon marks CQARVDoc.swSeen and CQARVDoc.ordnanceSeen; Is_Hex_Visible reads them.
//
// The viewing side is the phasing side when both sides are human-played and the human side
// against the computer; when the computer plays both sides nothing is seen. With fog of war
// off both updates do nothing.

#include "game/codes.h"

namespace gh {

class CQARVDoc;
class Game;

// The side whose player looks at the map: the phasing side when both sides are human-played,
// the human side when the other is computer-played, NONE otherwise.
Nationality Fog_Viewing_Side(const CQARVDoc& doc);

// Recomputes every hex state and free-weapon mark from scratch (and restarts losCheckCount).
void Update_FOW(Game& g);

// Brings the state up to date after a stack entered hex (x, y): the hex looks out (or, when the
// computer's stack entered it, is looked at) and the free weapons are spotted again from every
// hex of the viewing side. Hexes are only ever turned seen here, except those judged again.
void Update_FOW_Hex(Game& g, int x, int y);

} // namespace gh
