#pragma once
// One step of movement, advance or a vehicle move: which neighbours of a hex the moving stack
// may enter, and the lists of them that the movement-area builders, the computer's path search
// and the command buttons read.
//
// "Valid hex" is Is_Valid_Hex: on the grid, part of the playing area, not water without a
// bridge. The phasing side is CQARVDoc.phasingSide. Tests marked "unguarded" expect a hex of
// the grid from their caller; here they answer false off the grid rather than read outside it.
// A vehicle number is read without a NONE test (a missing record is refused).

namespace gh {

class CQARVDoc;
class Game;

// --- per-hex entry tests
// The hex is empty, or no other nationality than the phasing side controls it. False whenever
// the phasing side is not a nationality. Unguarded.
bool Hex_Free_Of_Enemy_Control(const CQARVDoc& doc, int x, int y);
// The phasing side is a nationality: the advance may go into any hex, enemy-held ones included.
bool Hex_Open_To_Phasing_Side(const CQARVDoc& doc, int x, int y);
// The hex is empty, or the phasing side controls it. Unguarded.
bool Hex_Empty_Or_Phasing_Side(const CQARVDoc& doc, int x, int y);
bool Hex_Enterable_Free_Of_Enemy(const CQARVDoc& doc, int x, int y);
bool Hex_Open_For_Advance(const CQARVDoc& doc, int x, int y);
// Valid hex, not a bridge entered across its water (the step must follow the bridge), and
// empty or the phasing side's.
bool Hex_Enterable_From(Game& g, int x, int y, int fromX, int fromY);
// Valid hex, no vehicle there, free of enemy control, and ground the vehicle's movement kind
// can cross (the computer's vehicle paths).
bool Hex_Enterable_By_AFV(const CQARVDoc& doc, int afv, int x, int y);
// The terrain, map, occupancy and vehicle-state tests of a step into (x, y), without a level
// change or a bridge; a fully tracked vehicle is kept out of buildings and rubble whatever
// its crew does.
bool AFV_May_Enter_Hex_Terrain(const CQARVDoc& doc, int afv, int x, int y);
// One vehicle step from (fromX, fromY) into the neighbouring (x, y).
bool AFV_May_Move_To(Game& g, int afv, int x, int y, int fromX, int fromY);

// --- legal-hex lists: each appends to CQARVDoc.legalHexes in direction order 0..5, never
// empties it.
void List_Advance_Hexes(CQARVDoc& doc, int x, int y);
void List_Move_Hexes(Game& g, int x, int y);
// The hex itself first when the other side shares it, then the neighbours holding the other side.
void List_Adjacent_Enemy_Hexes(CQARVDoc& doc, int x, int y);
// Forward moves into the hull arc, then the two hexes behind the hull for a reverse move.
void List_AFV_Move_Hexes(Game& g, int x, int y);

} // namespace gh
