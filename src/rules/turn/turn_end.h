#pragma once
// The end of a player turn and of a game turn: the last-turn rule, the scenario's variable end
// and, in a campaign game, the events of the new turn (refit, automatic rally, day and night).
// Whoever closes a Close Combat segment applies them: the next-segment command for a human
// side, the computer's Close Combat driver and step command for the computer.

namespace gh {

class Game;
class CQARVDoc;

// The variable end roll at the end of a game turn: from ScenarioRecord.variableEndTurn on, one
// die not above ScenarioRecord.variableEndDr ends the scenario. 1 when the scenario has ended
// (now or before), else 0.
int Check_Variable_End(Game& g);

// The events of a campaign game's new turn (the turn already increased): every twelfth turn a
// refit with an automatic rally and the artillery re-armed; four night turns in every twelve.
void Campaign_Turn_Events(Game& g);

// Every support weapon, gun and vehicle gets back the ammunition it had run out of.
void Campaign_Refit(Game& g);

// End of the first player turn: on the last turn of a scenario where only side B plays it, the
// scenario ends and the turn passes.
void Apply_Last_Turn_Rule(Game& g);

// End of the game turn: the variable end roll, the turn passes whatever it gave, the campaign
// events.
void End_Game_Turn(Game& g);

// The game turn, counted from one, of the segment on screen (the header's counter): the record's
// turn + 1 while the game goes on. The end of a game turn advances the record's turn while the
// segment that ended it, or the outcome, is still on screen: they name the turn that was played,
// never the next one ("13 of 12").
int Turn_On_Screen(const Game& g);

// Whether the game turn has passed in the segment a saved game was saved in: the last Close
// Combat segment of the turn once its work is done (the computer has nothing left to do in it).
bool Game_Turn_Passed_In_Saved_Segment(const CQARVDoc& doc);

} // namespace gh
