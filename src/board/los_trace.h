#pragma once
// The line-of-sight test: a walk along the straight line between two hex centres on the
// line-of-sight image, examining each hex the line passes through by its terrain, its levels and
// the colours the line meets, and adding up the hindrances on the way.
//
// One walk serves three tests that differ in small ways (see TraceKind): the test with the rule
// messages that most rules use, the silent test of fog of war and the computer opponent, and
// the silent test of the rout rules.

#include "board/los_image.h"

namespace gh {

class Game;

enum class TraceKind {
    Rules,     // messages when asked, writes the entry hex, hindrance tested after the walk
    FogOfWar,  // silent, counted in losCheckCount, stops as soon as the answer is no
    Rout,      // as FogOfWar, with the rout reading of orchards on higher ground
};

// One trace from hex 1 to hex 2 of the given kind.
int Trace_Line_Of_Sight(Game& g, TraceKind kind, bool show, bool levelsDiffer, int x1, int y1, int x2, int y2);

// One trace with the rule messages when show is non-zero.
int Trace_LOS(Game& g, int show, int levelsDiffer, int x1, int y1, int x2, int y2);
// One silent trace; counts itself in losCheckCount.
int Check_LOS_FOW(Game& g, int x1, int y1, int x2, int y2);
// One silent trace with the rout variant.
int Trace_LOS_Rout(Game& g, int x1, int y1, int x2, int y2);

// Two-way tests. Check_LOS leaves the entry hex and hindrances of the trace from hex 1 to hex 2.
int Check_LOS(Game& g, int show, int x1, int y1, int x2, int y2);
int Check_LOS_FOW_Both(Game& g, int x1, int y1, int x2, int y2);
int Check_LOS_Rout(Game& g, int x1, int y1, int x2, int y2);

// The answer of Check_LOS_FOW_Both worked out without changing the game (no hindrances, marks or
// count left behind): for work spread over threads, several may run at once while nothing else
// changes the game. The image's line cache is only read; the summaries it lacks are worked out
// into own, for the caller to hand to the cache (LosImage::keep_lines) afterwards.
int Look_Ahead_LOS_FOW_Both(Game& g, LineSummaries& own, int x1, int y1, int x2, int y2);

} // namespace gh
