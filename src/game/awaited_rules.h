#pragma once
// Routines of subsystems still to be built that the game start calls. Each is an empty stub
// under its rule's name; the subsystem that owns it replaces the body (and may move it home).

namespace gh {

class Game;

// The computer's set-up driver: places side A's forces when the computer plays side A.
void Computer_Setup_Segment(Game& g);

// Recomputes the rout marks of the Rout Tool overlay in a rout segment.
void Mark_Rout_Obligations(Game& g);

// Releases the leader links of the units that have not moved.
void Release_Unmoved_Leader_Links(Game& g);

} // namespace gh
