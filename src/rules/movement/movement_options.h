#pragma once
// The movement summary of the selection: which LEADER the chosen units move with and whether
// they enjoy his bonus, whether they mix a leader's group with other units, and which movement
// area is shown for the kind picked with the Move / Assault / Run boxes. The flags it leaves in
// the record choose the move routine of the right click.

#include "game/codes.h"

namespace gh {

class Game;
class CQARVDoc;

void Evaluate_Movement_Options(Game& g);
// Takes back the leader links of units of the selection that never moved with their leader.
void Release_Unmoved_Leader_Links(Game& g);
// 1 when none or all of the chosen units carry a support weapon of more than 3 portage points.
int Selection_Portage_Uniform(Game& g);

// Leader summary shared by the Movement and Rout segments (steps of the summary that pick the
// acting leader, test the continuing and the mixed group and link fresh units). `rout` reads
// the rout pair for both the own and the with-leader pair.
void Summarise_Leader_Group(Game& g, bool rout);

// The Move, Assault and Run boxes act as one choice (with the demolition-charge box): the
// chosen kind is set, the others and the demolition box cleared, the summary run again and the
// map redrawn.
enum class MoveKindChoice { Move, Assault, Run };
void Choose_Move_Kind(Game& g, MoveKindChoice kind);

} // namespace gh
