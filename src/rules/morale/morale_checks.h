#pragma once
// The checks a fire-table result imposes on a target group: the pin task check of a PTC and the
// morale check of an NMC, nMC or K/n, and the morale check every unit of a hex takes when white
// phosphorus lands in it. In each, the group's LEADER (when the group has one in good order)
// checks first; if he passes, his leadership modifier steadies every other unit's roll.

#include <cstdint>

#include "rules/morale/target_groups.h"

namespace gh {

class Game;

void Pin_Task_Check(Game& g, const TargetSelectors& s);
// level 0 is a normal morale check (NMC), n an nMC.
void Morale_Check(Game& g, int level, const TargetSelectors& s);

void Pin_Task_Check(Game& g, int32_t movedOnly, int32_t flameThrowerGroup, int32_t singleUnit, int named1,
                    int named2, int32_t emplacedCrewGroup, int32_t gunTargetGroup, int x, int y);
void Morale_Check(Game& g, int level, int32_t movedOnly, int32_t flameThrowerGroup, int32_t singleUnit, int named1,
                  int named2, int32_t emplacedCrewGroup, int32_t gunTargetGroup, int x, int y);

// White phosphorus: every unit of both stacks checks at level 0; the hex's terrain effect
// modifier protects (lowers every total), or after a critical hit raises every total.
void WP_Morale_Check(Game& g, int tem, int x, int y);
void WP_Morale_Check_Critical(Game& g, int tem, int x, int y);

// The leadership modifier the flame-thrower group of the first (second) stack receives, without
// a check: 0 when the stack's LEADERs are none, or one of them is pinned or broken.
int Group_Leader_Modifier_Stack1(Game& g, int32_t movedOnly, int32_t singleUnit, int named1,
                                 int32_t emplacedCrewGroup, int x, int y);
int Group_Leader_Modifier_Stack2(Game& g, int x, int y, int32_t singleUnit, int named1, int named2);

// The selectors from the result routines' positional arguments.
TargetSelectors Make_Selectors(int32_t movedOnly, int32_t flameThrowerGroup, int32_t singleUnit, int named1,
                               int named2, int32_t emplacedCrewGroup, int32_t gunTargetGroup, int x, int y);

} // namespace gh
