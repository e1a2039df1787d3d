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
// for the interdiction below.
bool Computer_Chain_Running(const Game& g);

// The computer's rout waits for the resume after a move the human saw. The routing stack has
// just entered its hex: this is the human's moment to interdict it, as against a person routing
// (he chooses his pieces and fires at the routers). The computer goes on only with the resume.
bool Computer_Rout_Waits_For_Resume(const Game& g);

// The selection is an interdiction made ready by the side that does not rout: something is
// chosen and every chosen piece is of the other side. Only such a right click reaches the game
// while the computer's rout waits; the computer's own routing group, still chosen after its
// move, never fires.
bool Interdiction_Ready_For_Other_Side(const Game& g);

// After a shot or a demolition attack: with Fire Interruption on the computer waits for the
// resume; with it off the step button is hidden and the segment resumes by itself half a second
// later (the pump runs the resume). Returns STEP_PAUSED.
int Computer_Fire_Step_Pause(Game& g);

// After a move in hex (x, y): a move the human sees waits for the resume (STEP_PAUSED); a move
// in a hex hidden from the human hides both buttons and goes on (STEP_AGAIN); a hex of neither
// state goes on silently (0).
int Computer_Move_Step_Pause(Game& g, int x, int y);

} // namespace gh
