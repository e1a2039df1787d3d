#pragma once
// The Administrative segment of a human-played side: it resolves itself when it is entered
// (rally, shock recovery, repairs, weapon recovery) and the player reads the action log.

namespace gh {

class Game;

// The first Administrative step of the acting side; hands on to the next segment when the
// acting side is computer-played.
void Run_Administrative_Segment(Game& g);
// The second Administrative step when the side that acts in it is human-played.
void Run_Administrative_Step2_Human(Game& g);
// The Administrative procedures in their order: the rallies, the free squad rally (first step
// only), vehicle shock recovery, the repairs and the recoveries.
void Run_Administrative_Procedures(Game& g, bool firstStep);

} // namespace gh
