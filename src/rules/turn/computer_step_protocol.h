#pragma once
// How a step of a computer-played segment stops after it has acted, so that the human can follow
// what the computer does. Every step routine of the computer opponent ends an action through one
// of these and returns their step code (game/step_result.h).

namespace gh {

class Game;

// The computer waits for the resume button (or Space): the button shows instead of the
// next-segment button. Returns STEP_PAUSED.
int Computer_Wait_For_Resume(Game& g);

// The computer is playing: it has a continuation pending (game/computer_chain.h), or it waits
// for the resume button. The player's inputs other than the resume are ignored meanwhile, but
// for his fire at the computer's movers below.
bool Computer_Chain_Running(const Game& g);

// The computer's movement or rout waits for the resume after a move the human saw. The stack
// has just entered its hex: this is the human's moment to fire at it, as against a person on
// the move (Defensive First Fire in the Movement segment, interdiction of the routers in the
// Rout segment): he chooses his pieces and fires. The computer goes on only with the resume.
bool Computer_Move_Waits_For_Reaction(const Game& g);

// The selection is fire made ready by the side that does not act: an interdiction in a Rout
// segment, a fire group or a vehicle's fire in the Movement segment; something is chosen and
// every chosen piece is of the other side. Only such a right click reaches the game while the
// computer's move waits; the computer's own movers, still chosen after their step, never fire.
bool Reaction_Ready_For_Other_Side(const Game& g);

// After a shot or a demolition attack: with Fire Interruption on the computer waits for the
// resume; with it off the step button is hidden and the segment resumes by itself half a second
// later (the pump runs the resume). Returns STEP_PAUSED.
int Computer_Fire_Step_Pause(Game& g);

// After a move in hex (x, y): a move the human sees waits for the resume (STEP_PAUSED), with the
// map brought to the hex when it is not in the window (the player must find what he waits on);
// a move in a hex hidden from the human hides both buttons and goes on (STEP_AGAIN); a hex of
// neither state goes on silently (0).
int Computer_Move_Step_Pause(Game& g, int x, int y);

} // namespace gh
