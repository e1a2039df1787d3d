#pragma once
// Board scans of the main view: whether the phasing side's pieces stand in one of its exit
// hexes (the exit command and the computer's exits), and which hexes of the displayed movement
// or rout area would use up the chosen units' remaining factors (the painter marks them apart).

namespace gh {

class Game;

// Row by row (y, then x), the first hex that the phasing side's pieces have just entered
// (HexRecord.moveMark), that carries the side's exit code and holds a unit or vehicle of the
// side decides: true when its second stack is empty. False when no hex qualifies, or when the
// phasing side is not a nationality.
bool Exit_Hex_Entered(const Game& g);
// The same scan without the move mark.
bool Exit_Hex_Reached(const Game& g);

// The hex's stored area cost (HexWorkRecord.moveCost) equals the lowest remaining balance of
// the chosen units for the movement kind in force (Movement segments) or their rout balance
// (Rout segments); Assault movement and Low Crawl mark every hex. False while a vehicle moves.
bool Is_Hex_Movement_Marked(Game& g, int x, int y);

} // namespace gh
