#pragma once
// The set-up hex choosers: one hex of its set-up zone for each piece of the automatic set-up.
// A chooser scans the map in passes of falling preference (buildings and objectives first, open
// ground last), collects every acceptable hex of the first pass that finds any, in scan order,
// and picks one of them with one die of as many faces as there are candidates. Four choosers,
// one per kind of piece, share one routine; their passes are rows of data.
//
// A hex is a candidate of a pass when it is in play, not water (unless bridged), free or held
// by the piece's side, in the piece's set-up zone (a piece of the free zone takes hexes of no
// zone), meets the pass's terrain rule, and the chooser's hex test (setup_hex_tests) lets the
// piece in. The choosers only choose: placing, the deployment roll and the bookkeeping belong
// to the automatic placement.

#include <vector>

#include "game/hex_pair.h"

namespace gh {

class CQARVDoc;
class Game;

enum class SetupChooser {
    Squad,   // a SQUAD, or a half-squad that is not a crew
    Crew,    // a crew, with or without a gun
    Leader,  // a LEADER
    Afv,     // a vehicle
};

// The candidates of the first pass that finds any: the pass (1 = first; 0 when no pass found
// one) and its hexes in scan order. Rolls nothing and changes nothing.
struct SetupCandidates {
    int pass = 0;
    std::vector<HexPair> hexes;
};
SetupCandidates Find_Setup_Candidates(const CQARVDoc& doc, SetupChooser chooser, int piece);

// The chosen hex, or the no hex (CQARVDoc.noHexX, CQARVDoc.noHexY) when no pass finds one or
// the piece is not of the chooser's kind. One die when there are candidates.
HexPair Pick_Setup_Hex_Squad(Game& g, int unit);
HexPair Pick_Setup_Hex_Crew(Game& g, int unit);
HexPair Pick_Setup_Hex_Leader(Game& g, int unit);
HexPair Pick_Setup_Hex_AFV(Game& g, int afv);

} // namespace gh
