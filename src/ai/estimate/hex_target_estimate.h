#pragma once
// The last steps of the estimators of guns and main armament against the personnel of a hex:
// a gun of the target side standing in the hex is estimated against with its own hit modifier
// (and, for HE, the emplacement term), the other personnel without.

#include "ai/estimate/estimate_frame.h"

namespace gh {

class Game;

struct HexTargetOdds {
    float* personnel;        // the view's "vs Personnel" field
    float* crew;             // the view's "vs Ordnance Crew" field
    bool emplacementTerm;    // HE: an emplaced or marked gun is harder to hit (by the cover term)
    bool personnelAfterTest; // the personnel odds are written only once the crew estimate passed
    bool crewThresholdAlways = false;  // Defensive First Fire light mortar: the crew number must
                                       // pass the copy's threshold in display mode too
    bool windowRatesOtherSide = false; // light mortar: the window rates the non-phasing side's
                                       // pieces in every copy, Defensive First Fire included
};

// base and sum as the frame forms them; cover is the target hex's cover term (HE).
int Hex_Target_Estimate(Game& g, EstimateCopy copy, int display, int base, int sum, int cover, int fx, int fy, int tx,
                        int ty, const HexTargetOdds& odds);

} // namespace gh
