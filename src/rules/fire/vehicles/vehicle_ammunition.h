#pragma once
// The ammunition numbers of a vehicle's main armament, by its type (data/vehicle_gunnery.h) and,
// for the dated rounds, the scenario's date: HE firepower, basic to-kill numbers, the to-kill
// change with range, and depletion numbers (DEPLETION_UNLIMITED never runs out, NONE is not
// carried, N runs out after a shot whose dice total is above N). No scenario changes them.
// A vehicle number that names no record answers 0 (or NONE for the depletion numbers).

#include <cstdint>

namespace gh {

class CQARVDoc;

int AFV_HE_Firepower(const CQARVDoc& doc, int afv);
int AFV_AP_Basic_To_Kill(const CQARVDoc& doc, int afv);
int AFV_APCR_Basic_To_Kill(const CQARVDoc& doc, int afv);
int AFV_APDS_Basic_To_Kill(const CQARVDoc& doc, int afv);
int AFV_HEAT_Basic_To_Kill(const CQARVDoc& doc, int afv);
// NONE: the round has no effect at that distance.
int AFV_AP_To_Kill_Range_Modifier(const CQARVDoc& doc, int afv, int x1, int y1, int x2, int y2);
int AFV_APCR_APDS_To_Kill_Range_Modifier(const CQARVDoc& doc, int afv, int x1, int y1, int x2, int y2);

int16_t AFV_AP_Depletion_Number(const CQARVDoc& doc, int afv);
int16_t AFV_APCR_Depletion_Number(const CQARVDoc& doc, int afv);
int16_t AFV_APDS_Depletion_Number(const CQARVDoc& doc, int afv);
int16_t AFV_HEAT_Depletion_Number(const CQARVDoc& doc, int afv);
int16_t AFV_HE_Depletion_Number(const CQARVDoc& doc, int afv);
int16_t AFV_WP_Depletion_Number(const CQARVDoc& doc, int afv);
int16_t AFV_Smoke_Depletion_Number(const CQARVDoc& doc, int afv);

} // namespace gh
