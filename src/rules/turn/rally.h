#pragma once
// Rally in the Administrative segment: broken leaders and crews rally themselves, a leader
// rallies the broken squads and half-squads of his hex, under automatic rally the squads left
// rally by themselves, and once per player turn one broken squad picked at random tries a free
// rally.

namespace gh {

class Game;
class CQARVDoc;

int Rally_Terrain_DRM(const CQARVDoc& doc, int x, int y);
void Self_Rally_Leaders(Game& g);
void Self_Rally_Crews(Game& g);
void Rally_Side_Hexes(Game& g);
bool Leader_Rally_Hex(Game& g, int x, int y);
bool Self_Rally_Squads_Hex(Game& g, int x, int y);
void Free_Squad_Rally(Game& g);

} // namespace gh
