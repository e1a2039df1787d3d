#pragma once
// Which nationality the human and the computer play, and small questions about the sides.
// When both sides have the same controller, side B answers.

#include <cstdint>

#include "game/codes.h"

namespace gh {

class CQARVDoc;

Nationality Get_Computer_Side(const CQARVDoc& doc);
Nationality Get_Human_Side(const CQARVDoc& doc);
Posture Get_Computer_Posture(const CQARVDoc& doc);
int Is_Side_A_Computer_Phasing(const CQARVDoc& doc);
int Is_Side_B_Computer_Phasing(const CQARVDoc& doc);
// The computer plays the side acting in the current segment.
bool Computer_Acts(const CQARVDoc& doc);
// The computer plays one of the two sides.
bool Computer_In_Play(const CQARVDoc& doc);

// 1 when unit u carries a flame thrower that is still in play (a malfunctioned one counts).
int Unit_Has_Flame_Thrower(const CQARVDoc& doc, uint16_t unit);

} // namespace gh
