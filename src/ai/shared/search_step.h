#pragma once
// What the target searches of one computer step share. While the computer plans its fire it
// asks the same questions again and again: which hexes the human side holds, which hexes a
// gun, turret or hull would cover if it pointed this way, whether two hexes see each other.
// Nothing the searches do changes the answers (they write only their firers' orders, arc
// changes and the scratch marks they clear again), so a step works each answer out once:
// - the human side's hexes, in the map's scan order (y outer, x inner), listed once;
// - the covered arcs of every (hex, facing, gun/turret or hull) met, kept with the game for as
//   long as the map's playing area is the same (they depend on nothing else);
// - the line of sight between two hexes, answered once and then given again;
// - whether the covered-arc marks of the work table are clear, so that a search clears them
//   only when they may not be;
// - which line's trace results the game holds, so that a search that must leave the results
//   of a line the game already holds does not trace it again.
//
// Every search opens a step of its own when none is open, and so does each arc and category
// series of the wrappers. A caller that runs many searches in a row (the computer's fire
// planning) opens one TargetSearchStep around all of them; while it is open the board must not
// change (no unit, vehicle, smoke, rubble, wreck or control of a hex) and the covered-arc
// marks must be left clear between searches, as the rules' own arc tests leave them.

#include <bitset>
#include <deque>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "board/trace_marks.h"
#include "game/codes.h"
#include "state/hex_codes.h"

namespace gh {

class CQARVDoc;
class Game;

using ArcHexes = std::bitset<MAP_HEXES>;  // by hex index x * MAP_ROWS + y

// The answer of a line-of-sight test between two hexes.
struct LosAnswer {
    bool clear = false;
    int traces = 0;   // one-way traces the test made (counted in losCheckCount)
    bool known = true;  // false: only the number of traces is known
};

class TargetSearchStep {
public:
    explicit TargetSearchStep(Game& g);
    ~TargetSearchStep();
    TargetSearchStep(const TargetSearchStep&) = delete;
    TargetSearchStep& operator=(const TargetSearchStep&) = delete;

private:
    Game& g_;
};

// The game's trace results (what Check_LOS_FOW_Both leaves in the record and the image) at one
// moment: the entry hex, the hindrances, the trace marks.
struct TraceResults {
    // Whether the trace writes the entry hex (the rules' test does, the silent ones leave the
    // one before them): only then is it part of the results.
    bool entry = true;
    int32_t entryX = 0, entryY = 0;
    int16_t hindrance = 0, smokeHindrance = 0;
    TraceMarks marks;
    // (These read the marks settled: board/trace_marks.h.)
    void take(Game& g, bool withEntry);
    bool same_as(Game& g) const;
    // Leaves the game as the trace that gave these results left it: these hindrances and entry
    // hex, and its marks given again (written when next read, the marks of the trace before
    // cleared as a trace clears them). The results must stay as they are until the marks are
    // settled: a step settles them when it closes, and the cache before it forgets any.
    void restore(Game& g) const;
};

// A trace of the open step, kept with what it left: the answer and the results.
struct KeptTrace {
    int answer = 0;
    TraceResults results;
};

// The kinds of two-way test the step keeps (in the key above the line's).
enum class KeptTraceKind : uint64_t { SilentBoth = 0, Rules = 1 };

inline uint64_t Kept_Trace_Key(KeptTraceKind kind, uint32_t line) { return uint64_t(kind) << 32 | line; }

// The line-of-sight answers of one step, by the hexes of the pair: a row of every hex of the
// map for each hex a line starts from (a step asks from its firers' hexes only), so a search
// finds an answer by one read in the row of its firer's hex. The rows keep their memory; they
// are cleared when the answers are forgotten.
class StepLosAnswers {
public:
    // An answer as a row holds it: 0 none; else SET | KNOWN | CLEAR | traces.
    static constexpr uint8_t SET = 0x80, KNOWN = 0x40, CLEAR = 0x20, TRACES = 0x1F;
    static void Decode(uint8_t code, LosAnswer& answer)
    {
        answer.clear = (code & CLEAR) != 0;
        answer.known = (code & KNOWN) != 0;
        answer.traces = code & TRACES;
    }
    // The answers of the lines from hex `from` (x * MAP_ROWS + y), by the hex they go to; made
    // on first need (which may forget all the others when too many rows are in use). The row
    // stands until the answers are cleared (clears() tells).
    uint8_t* row(uint16_t from);
    // The answer from hex `from` to hex `to`, when there is one.
    bool find(uint16_t from, uint16_t to, LosAnswer& answer) const
    {
        const int16_t t = rowOf_[from];
        if (t < 0 || rows_[size_t(t)][to] == 0) return false;
        Decode(rows_[size_t(t)][to], answer);
        return true;
    }
    // Sets an answer in a row (a test makes two one-way traces at most: more are not kept).
    static void Set(uint8_t* row, uint16_t to, LosAnswer answer)
    {
        if (answer.traces < 0 || answer.traces > TRACES) return;
        row[to] = uint8_t(SET | (answer.known ? KNOWN : 0) | (answer.clear ? CLEAR : 0) | answer.traces);
    }
    void clear();
    // How many times the answers were cleared (a row asked for before is stale after).
    uint32_t clears() const { return clears_; }

private:
    uint32_t clears_ = 0;
    // More lines' starts than this (never in a game) and the answers are forgotten.
    static constexpr size_t MOST_ROWS = 512;
    std::vector<int16_t> rowOf_ = std::vector<int16_t>(MAP_HEXES, -1);  // -1: no row
    std::vector<uint16_t> froms_;                  // the hexes given a row, in the order of rows_
    std::vector<std::vector<uint8_t>> rows_;       // the first froms_.size() in use
};

// The two-way tests traced in one step: where what each left is kept (in the game's cache, or
// for a test only replayed, in the step). An open-addressing table that keeps its memory from
// step to step; when it fills up it forgets, and the tests come from the game's cache again.
class StepKeptTraces {
public:
    const KeptTrace* find(uint64_t key) const;
    void add(uint64_t key, const KeptTrace* kept);
    void clear();

private:
    static constexpr size_t SLOTS = size_t(1) << 12;
    static constexpr size_t MOST = SLOTS / 2;
    static size_t Slot(uint64_t key) { return size_t((key * 0x9E3779B97F4A7C15ull) >> 52); }
    std::vector<uint64_t> keys_ = std::vector<uint64_t>(SLOTS, 0);  // key + 1; 0 free
    std::vector<const KeptTrace*> kept_ = std::vector<const KeptTrace*>(SLOTS, nullptr);
    std::vector<uint16_t> used_;
};

// The shared answers of the open step (kept in the game's LosAnswerCache).
struct SearchStepFacts {
    int depth = 0;
    // The hexes held by `side`, in scan order.
    bool listed = false;
    Nationality side{NONE};
    std::vector<uint16_t> humanHexes;
    std::vector<uint8_t> humanX, humanY;  // (their columns and rows)
    // What the searches at personnel ask of each of those hexes, worked out on first need: an
    // opening of the list (the hex has a unit of the side, its second stack is empty) and how
    // many of its units meet each unit test (ai/target_search/search_worker.h's UnitTest).
    struct PersonnelFacts {
        bool known = false;
        bool open = false;
        uint8_t meeting[6] = {};
    };
    std::vector<PersonnelFacts> personnel;
    // All of them worked out, and per unit test the hexes (indices into humanHexes, in scan
    // order) that are open and hold a unit meeting it.
    bool personnelListed = false;
    std::vector<uint16_t> meeting[6];
    // The hexes (indices into humanHexes, in scan order) a search for smoke targets looks at:
    // a vehicle or unit of the side there, the second stack empty and no smoke yet.
    bool smokeListed = false;
    std::vector<uint16_t> smokeHexes;
    // The hexes (likewise) holding a vehicle of the side with the second stack empty.
    bool vehiclesListed = false;
    std::vector<uint16_t> vehicleHexes;
    // Line of sight answered in this step, and in the steps before it while nothing a trace
    // reads has changed since (the board and the scenario as the game's cache compares them,
    // the image): then every answer and every result below still holds, and a step begins
    // with them (LosAnswerCache::check_step_answers, asked before the first answer of a step).
    StepLosAnswers los;
    bool answersChecked = false;
    // The covered-arc marks of the work table are known to be clear: [0] gun and turret, [1] hull.
    bool arcMarksClear[2] = {false, false};
    // The playing area was compared with the one the kept arcs were walked on.
    bool areaChecked = false;
    // The hexes were compared with what the kept line-of-sight answers read of them.
    bool boardChecked = false;
    // The test (Kept_Trace_Key) whose trace results the game holds (-1: none known), and those
    // results.
    int64_t resultsLine = -1;
    TraceResults results;
    // The two-way tests traced in this step (and likewise the steps before it), with what they
    // left. Within the step the board stands still, so the same test leaves the same results:
    // it is given again by restoring them instead of tracing. What they left is kept in the
    // game's cache; a test the step only made again keeps it here (the first `ownUsed` of
    // `own`, whose memory stays).
    StepKeptTraces traces;
    std::deque<KeptTrace> own;
    size_t ownUsed = 0;

    // What holds for one step only (the lists of the side's hexes, the marks and the results
    // the game holds), forgotten when a step begins and ends.
    void reset();
    // The answers and the tests' results, forgotten when something on the board has changed.
    void forget_answers();
};

SearchStepFacts& Search_Step_Facts(Game& g);

// Check_LOS without messages, as the estimators ask it: within an open step a test already
// traced in the step is given again with its results restored.
int Step_Check_LOS(Game& g, int x1, int y1, int x2, int y2);
// Check_LOS_FOW_Both made again, uncounted, so that the game holds its results (restored when
// the step traced it already).
void Step_Results_Of_Both(Game& g, int x1, int y1, int x2, int y2);
// The results of a two-way test just traced, kept for the rest of the step and, with the lines
// its `ways` one-way traces walked, in the game's cache.
const KeptTrace& Step_Keep_Trace(Game& g, KeptTraceKind kind, int x1, int y1, int x2, int y2, int ways, int answer);

// The hexes of the map held by the side, in scan order (the open step's list).
const std::vector<uint16_t>& Step_Side_Hexes(Game& g, Nationality side);
// The covered arc of kind hull (or gun and turret) from (x, y) for the facing code as the
// walkers take it (0..5; hull 10..15): the board's walkers run once on a clear table, which is
// left clear.
const ArcHexes& Step_Covered_Arc(Game& g, bool hull, int x, int y, int code);
// Leaves the covered-arc marks of the kind clear, as a search must.
void Step_Clear_Arc_Marks(Game& g, bool hull);

} // namespace gh
