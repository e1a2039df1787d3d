#pragma once
// The line-of-sight answers of the computer's target searches. A search asks the silent two-way
// test (Check_LOS_FOW_Both) from its firer to every human hex it considers, and the searches of
// one weapon ask the same pairs again for every arc, category and kind of target. The answer of
// a pair is kept with the hexes its lines cross, and given again only while nothing a trace
// reads of them (terrain, building or rubble, overlay, smoke, wreck, a stopped vehicle) nor of
// the scenario (month, visibility) has changed, so anything that changes a line (smoke laid or
// dispersing, a building turned to rubble, a wreck, a vehicle stopping or moving on) sends the
// pair back to the trace. To know that cheaply, the cache looks at every hex once a search step
// and stamps each one that differs from its last look with a new generation; an answer stands
// while no hex of its lines (nor the scenario) is stamped later than it was last known true.
//
// A search that takes an answer from here has not traced it: the game's line-of-sight results
// (hindrances, the trace marks of the hexes) are still those of an earlier trace. SearchLos
// keeps account of the traces the search stands for, counts them in losCheckCount as the trace
// would have, and at the end of the search traces again the last pair whose trace would have
// been the last one, so the search leaves what a plain search leaves.

#include <cstdint>
#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

#include "ai/shared/search_step.h"
#include "board/open_table.h"
#include "game/game.h"

namespace gh {

class CQARVDoc;
class Game;

class LosAnswerCache {
public:
    using Answer = LosAnswer;
    // The answer of the pair, traced when it is not kept or its line has changed since.
    // `traced` tells whether the trace ran now (and left its results in the game).
    Answer answer(Game& g, int x1, int y1, int x2, int y2, bool& traced);
    // The same where only the number of traces the test makes is wanted: when the first way is
    // clear the way back is not traced but counted (the test always makes it), and the answer
    // is left unknown (`known` false; the answer then stands for the first way's line alone).
    Answer first_way(Game& g, int x1, int y1, int x2, int y2, bool& traced);

    // (The open step's tests point into the kept ones: they are forgotten too. Outside a step
    // no marks given again point into them; within one the cache forgets through forget().)
    void clear()
    {
        entries_.clear();
        traces_.clear();
        pool_.clear();
        step.forget_answers();
    }
    // Before the first answer a step gives from its own (step.los, step.traces): the board is
    // looked at, and the answers of the steps before are kept only while nothing a trace reads
    // has changed since they were given (nor the image).
    void check_step_answers(Game& g)
    {
        if (!step.answersChecked || step.depth == 0) Check_Step_Answers(g);
    }
    // The results a two-way test (Kept_Trace_Key) left when it was traced, while nothing on
    // either way's line has changed since; else none. And keeping them, once traced.
    const KeptTrace* kept_trace(Game& g, uint64_t key);
    // `ways`: how many one-way traces the test made (the lines they walked are kept).
    // The place returned holds until the cache is cleared.
    KeptTrace& keep_trace(Game& g, uint64_t key, int x1, int y1, int x2, int y2, int ways);
    size_t size() const { return entries_.size(); }
    // Answers given from the cache and traces run, since the game began (for the benchmark).
    int64_t hits = 0;
    int64_t misses = 0;

    // The open search step, and the covered arcs walked so far (by hex, facing code and kind)
    // with the playing area they were walked on.
    SearchStepFacts step;
    // By hex * 12 + facing (gun and turret 0..5, hull 6..11): the arc's place in arcList, -1
    // when not walked yet.
    std::vector<int32_t> arcIndex;
    std::deque<ArcHexes> arcList;
    std::bitset<MAP_HEXES> arcArea;

private:
    // A kept answer: the hexes its traces walked on each line as the image draws it (in pool_),
    // the lines' ends, and the generation at which all of that was last known unchanged.
    struct Entry {
        Answer answer{false, 0};
        uint32_t checkedAt = 0;
        uint32_t first = 0;             // the hexes of the lines in pool_, line 1's after line 0's
        uint32_t count[2] = {0, 0};
        uint16_t ends[2] = {0, 0};
        uint8_t used = 0;               // bit 0: the line from hex 1, bit 1: from hex 2
    };
    // Stamps every hex whose line state (what a trace reads of it) differs from the last look
    // with a new generation, and the scenario's (month, visibility) likewise.
    void refresh_board(const CQARVDoc& doc);
    bool still_true(Entry& e);
    // The kept answer of the pair while it still stands; else none.
    const Answer* kept(Game& g, int x1, int y1, int x2, int y2);
    // Keeps the answer of the test just traced, with the lines its traces walked.
    void keep(Game& g, int x1, int y1, int x2, int y2, const Answer& a);
    // The lines `ways` traces of the test walk, kept in pool_ (the entry's answer left empty).
    Entry Lines_Of(Game& g, int x1, int y1, int x2, int y2, int ways);
    // clear(), with the marks given again from what it keeps written out first.
    void forget(Game& g);
    void Check_Step_Answers(Game& g);
    // Refreshes the board's stamps once a step.
    void look_at_board(Game& g);

    // The kept answers by line key (a step asks some thousands of pairs, each once from here).
    OpenTable<Entry> entries_;
    std::unordered_map<uint64_t, std::pair<Entry, KeptTrace>> traces_;
    std::vector<uint16_t> pool_;
    std::vector<uint64_t> hexState_;
    std::vector<uint32_t> changedAt_;
    uint32_t generation_ = 0, lastChange_ = 0;
    uint32_t scenario_ = 0, scenarioChangedAt_ = 0;
    int64_t imageClears_ = -1;  // the image's count of line-cache clears the lines were read at
    uint32_t stepAnswersAt_ = 0;  // the generation the step's answers were last known true at
};

// The game's cache (made on first use, kept with the game).
LosAnswerCache& Make_Los_Answer_Cache(Game& g);
inline LosAnswerCache& Los_Answer_Cache(Game& g)
{
    void* cache = g.losAnswerCache.get();
    return cache ? *static_cast<LosAnswerCache*>(cache) : Make_Los_Answer_Cache(g);
}

// The line of sight as one search asks it.
class SearchLos {
public:
    // (Within an open step.)
    explicit SearchLos(Game& g);
    // Check_LOS_FOW_Both from hex 1 to hex 2, as a plain search asks it `times` times in a row.
    bool clear(int x1, int y1, int x2, int y2, int times) { return ask(x1, y1, x2, y2, times, true); }
    // The same where the answer is not wanted (the hex is no target for the firer whatever it
    // is): only the traces are counted, and the results left as the plain search leaves them.
    void count(int x1, int y1, int x2, int y2, int times) { ask(x1, y1, x2, y2, times, false); }
    // Around an estimator: its own trace, when it makes one, is then the last one.
    void before_estimate();
    void after_estimate();
    // Leaves the results of the last trace the plain search would have made.
    void finish();

private:
    bool ask(int x1, int y1, int x2, int y2, int times, bool needAnswer)
    {
        // Within a search step the board stands still: an answer of the step needs no check.
        const uint16_t from = uint16_t(x1 * MAP_ROWS + y1), to = uint16_t(x2 * MAP_ROWS + y2);
        if (from != rowFrom_ || rowClears_ != cache_.step.los.clears()) Row_From(from);
        const uint8_t code = row_[to];
        if (code != 0 && ((code & StepLosAnswers::KNOWN) || !needAnswer)) {
            // The plain search traces the pair `times` times: count the traces it would have made.
            const int traces = code & StepLosAnswers::TRACES;
            g_.ui.losCheckCount += traces * times;
            // A line beyond the scenario's visibility is not traced at all: the last trace stands.
            if (traces != 0) Pending(from, to);
            return (code & StepLosAnswers::CLEAR) != 0;
        }
        return ask_anew(x1, y1, x2, y2, times, needAnswer);
    }
    // The same for a pair the step has not answered yet (or only counted).
    bool ask_anew(int x1, int y1, int x2, int y2, int times, bool needAnswer);
    void Row_From(uint16_t from)
    {
        row_ = cache_.step.los.row(from);
        rowFrom_ = from;
        rowClears_ = cache_.step.los.clears();
    }
    // The last trace is the answer of this pair taken from the cache.
    void Pending(uint16_t from, uint16_t to)
    {
        pending_ = true;
        pendingFrom_ = from;
        pendingTo_ = to;
    }
    // The game now holds the trace results of the line (-1: of no line known).
    void Results_Now_Of(int64_t line);

    Game& g_;
    LosAnswerCache& cache_;
    bool pending_ = false;   // the last trace is an answer taken from the cache, of this pair
    uint16_t pendingFrom_ = 0, pendingTo_ = 0;
    // The step's answers from the hex last asked from (rowFrom_ MAP_HEXES: none yet).
    uint16_t rowFrom_ = MAP_HEXES;
    uint32_t rowClears_ = 0;
    uint8_t* row_ = nullptr;
    int32_t entryX_ = 0;
    int32_t count_ = 0;
};

} // namespace gh
