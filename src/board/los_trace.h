#pragma once
// The line-of-sight test: a walk along the straight line between two hex centres on the
// line-of-sight image, examining each hex the line passes through by its terrain, its levels and
// the colours the line meets, and adding up the hindrances on the way.
//
// One walk serves three tests that differ in small ways (see TraceKind): the test with the rule
// messages that most rules use, the silent test of fog of war and the computer opponent, and
// the silent test of the rout rules.

#include <cstdint>
#include <vector>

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

// Check_LOS_FOW_Both through the kept answers of the one-way traces (board/los_answers.h): the
// same answer, count and results left in the game, with a kept trace given again instead of
// walked while nothing it read has changed.
int Kept_LOS_FOW_Both(Game& g, int x1, int y1, int x2, int y2);

// A run of two-way silent tests (Check_LOS_FOW_Both) in a row, with nothing between them that
// reads what a trace leaves (the count, the trace marks, the hindrances). Some tests of a run are
// asked only for what they leave, their answer changing nothing (a hex whose mark is the same
// either way, one farther than the nearest found so far, a hex already seen):
// - made (make): only the first way is traced, which tells how many traces the test counts (none
//   beyond the visibility, one when the first way is blocked, else two); the way back is counted
//   without being walked;
// - passed over (pass): nothing is traced or counted. losCheckCount measures the work of fog of
//   war: it is shown only after it is set to 0 and a full recompute has run.
// When such a test is the last of the run that would have traced, it is made whole at the end of
// the run, so that the run leaves the marks and hindrances of the plain tests (and, without
// passed-over tests, their count). The tests go through the kept traces (Kept_LOS_FOW_Both).
class FogLosRun {
public:
    explicit FogLosRun(Game& g) : g_(g) {}
    ~FogLosRun() { finish(); }
    FogLosRun(const FogLosRun&) = delete;
    FogLosRun& operator=(const FogLosRun&) = delete;

    // The test's answer.
    bool test(int x1, int y1, int x2, int y2);
    // The test, made only for what it leaves.
    void make(int x1, int y1, int x2, int y2);
    // The test, passed over: traced only when it is the last of the run.
    void pass(int x1, int y1, int x2, int y2);
    // Leaves what the plain tests of the run leave (the destructor calls it).
    void finish();

private:
    Game& g_;
    bool pending_ = false;  // the last test to trace is one whose way back was not walked
    int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    int32_t countBefore_ = 0;
};

// Check_LOS_FOW that also lists, in `read`, the hexes of the line it read (in reading order; the
// end hexes are not listed): what the trace's answer and results depend on besides its two end
// hexes and the scenario's month and visibility.
int Check_LOS_FOW_Reading(Game& g, int x1, int y1, int x2, int y2, std::vector<uint16_t>& read);

// Clears the two trace marks of every hex, as each trace does first. Only the hexes the last
// trace marked can hold a mark, unless the marks came from elsewhere (a new image, a loaded
// game): then all are cleared.
void Clear_Trace_Marks(Game& g);

// The answer of Check_LOS_FOW_Both worked out without changing the game (no hindrances, marks or
// count left behind): for work spread over threads, several may run at once while nothing else
// changes the game. The image's line cache is only read; the summaries it lacks are worked out
// into own, for the caller to hand to the cache (LosImage::keep_lines) afterwards.
int Look_Ahead_LOS_FOW_Both(Game& g, LineSummaries& own, int x1, int y1, int x2, int y2);

} // namespace gh
