#pragma once
// When an attack breaks or eliminates a LEADER, the units that looked to him test their nerve
// once the result has been applied: a broken LEADER costs a pin test (task check), a lost one
// a morale check. The result routines note such LEADERs in two lists of four; the result's end
// works them off, morale checks first, and empties them.

#include <cstdint>

namespace gh {

class Game;
class CQARVDoc;

// Enters a LEADER in the task-check (morale-check) list: the list's pending flag is set, and
// the LEADER takes the first free of the four entries (none when all are taken).
void Enter_Leader_Loss_Task_Check(CQARVDoc& doc, int leader);
void Enter_Leader_Loss_Morale_Check(CQARVDoc& doc, int leader);

void Leader_Loss_Task_Checks(Game& g, int32_t movedOnly, int x, int y);
void Leader_Loss_Task_Check(Game& g, int lostLeader, int32_t movedOnly, int x, int y);
void Leader_Loss_Morale_Checks(Game& g, int32_t movedOnly, int x, int y);
void Leader_Loss_Morale_Check(Game& g, int lostLeader, int32_t movedOnly, int x, int y);

// The lost LEADER's modifier as a penalty: a negative leadership modifier turned positive.
int Lost_Leader_Modifier(int leadershipDrm);

} // namespace gh
