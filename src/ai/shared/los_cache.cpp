#include "ai/shared/los_cache.h"

#include <algorithm>

#include "board/hex_geometry.h"
#include "board/los_answers.h"
#include "board/los_image.h"
#include "board/los_queries.h"
#include "board/los_trace.h"
#include "board/trace_marks.h"
#include "game/game.h"
#include "state/document.h"

namespace gh {
namespace {

// A full cache is dropped and filled again: the searches of a turn ask some thousands of pairs.
constexpr size_t ENTRY_LIMIT = 200000;
constexpr size_t POOL_LIMIT = size_t(1) << 24;
// No trace writes this entry hex: an estimator that leaves it has made no trace.
constexpr int32_t NO_TRACE_MARK = -0x7FFF0001;

uint16_t Smoke_Code(int16_t smoke) { return uint16_t(smoke) & 0x3FFF; }

// What a trace reads of a hex: its terrain and level, building or rubble, overlay, smoke, wreck,
// and whether a stopped vehicle stands in it.
uint64_t Hex_Line_State(const CQARVDoc& doc, uint16_t h)
{
    const HexRecord& hex = doc.hexes[h / MAP_ROWS][h % MAP_ROWS];
    bool stopped = hex.afv < AFV_RECORDS && doc.afvs[hex.afv].stopped;
    return uint64_t(uint16_t(hex.terrain)) | uint64_t(uint16_t(hex.feature)) << 16 |
           uint64_t(uint16_t(hex.overlay)) << 32 | uint64_t(Smoke_Code(hex.smoke)) << 48 |
           uint64_t(hex.wreck != NONE) << 62 | uint64_t(stopped) << 63;
}

uint32_t Scenario_State(const CQARVDoc& doc)
{
    return uint32_t(uint16_t(doc.scenario.month)) << 16 | uint16_t(doc.scenario.currentVisibility);
}

} // namespace

void LosAnswerCache::refresh_board(const CQARVDoc& doc)
{
    // What a trace reads of each hex, compared with what it read when last looked at: a hex
    // that differs is stamped with a new generation, and so is the scenario.
    bool changed = false;
    auto stamp = [&]() {
        if (!changed) ++generation_;
        changed = true;
        return generation_;
    };
    if (hexState_.empty()) {
        hexState_.resize(MAP_HEXES);
        changedAt_.assign(MAP_HEXES, 0);
        for (uint16_t h = 0; h < MAP_HEXES; ++h) hexState_[h] = Hex_Line_State(doc, h);
        std::fill(changedAt_.begin(), changedAt_.end(), stamp());
        scenario_ = Scenario_State(doc);
        scenarioChangedAt_ = lastChange_ = generation_;
        return;
    }
    for (uint16_t h = 0; h < MAP_HEXES; ++h) {
        const uint64_t state = Hex_Line_State(doc, h);
        if (state == hexState_[h]) continue;
        hexState_[h] = state;
        changedAt_[h] = stamp();
    }
    if (changed) lastChange_ = generation_;
    if (const uint32_t scenario = Scenario_State(doc); scenario != scenario_) {
        scenario_ = scenario;
        scenarioChangedAt_ = stamp();
    }
}

void LosAnswerCache::look_at_board(Game& g)
{
    // The board is looked at once a step: within a step it stands still.
    if (step.depth == 0 || !step.boardChecked) {
        // The kept lines are the image's: a picture painted anew (which clears the image's
        // lines) takes them all away.
        if (g.los.cache_clears() != imageClears_) {
            forget(g);
            imageClears_ = g.los.cache_clears();
        }
        refresh_board(g.doc);
        step.boardChecked = step.depth > 0;
    }
}

void LosAnswerCache::Check_Step_Answers(Game& g)
{
    step.answersChecked = true;
    look_at_board(g);
    // (A change stamps a generation later than any before it; an image painted anew has
    // cleared the cache, the step's answers with it.)
    if (lastChange_ > stepAnswersAt_ || scenarioChangedAt_ > stepAnswersAt_) step.forget_answers();
    stepAnswersAt_ = generation_;
}

void LosAnswerCache::forget(Game& g)
{
    // The game's marks may point at kept results: they are written out first.
    Settled_Trace_Marks(g);
    clear();
}

const KeptTrace* LosAnswerCache::kept_trace(Game& g, uint64_t key)
{
    look_at_board(g);
    auto found = traces_.find(key);
    if (found == traces_.end() || !still_true(found->second.first)) return nullptr;
    return &found->second.second;
}

KeptTrace& LosAnswerCache::keep_trace(Game& g, uint64_t key, int x1, int y1, int x2, int y2, int ways)
{
    if (traces_.size() >= ENTRY_LIMIT || pool_.size() >= POOL_LIMIT) forget(g);
    auto& [e, kept] = traces_[key];
    e = Lines_Of(g, x1, y1, x2, y2, ways);
    return kept;
}

const LosAnswerCache::Answer* LosAnswerCache::kept(Game& g, int x1, int y1, int x2, int y2)
{
    look_at_board(g);
    Entry* found = entries_.find(Line_Key(x1, y1, x2, y2));
    if (!found || !still_true(*found)) return nullptr;
    return &found->answer;
}

LosAnswerCache::Answer LosAnswerCache::answer(Game& g, int x1, int y1, int x2, int y2, bool& traced)
{
    if (const Answer* a = kept(g, x1, y1, x2, y2); a && a->known) {
        traced = false;
        ++hits;
        return *a;
    }
    traced = true;
    const int32_t before = g.ui.losCheckCount;
    Answer a;
    // (Through the kept one-way traces of fog of war and the line-of-sight tool, which mostly
    // hold the same pairs: the same answer, count and results as the walks.)
    a.clear = Kept_LOS_FOW_Both(g, x1, y1, x2, y2) != 0;
    a.traces = g.ui.losCheckCount - before;
    keep(g, x1, y1, x2, y2, a);
    return a;
}

LosAnswerCache::Answer LosAnswerCache::first_way(Game& g, int x1, int y1, int x2, int y2, bool& traced)
{
    if (const Answer* a = kept(g, x1, y1, x2, y2)) {
        traced = false;
        ++hits;
        return *a;
    }
    traced = true;
    const CQARVDoc& doc = g.doc;
    const int16_t visibility = doc.scenario.currentVisibility;
    // Beyond the scenario's visibility neither way is traced.
    if (visibility != NONE && Hex_Distance(x1, y1, x2, y2) > visibility) {
        const Answer a{false, 0};
        keep(g, x1, y1, x2, y2, a);
        return a;
    }
    // The two-way test traces from hex 1 first, and stops there when that way is blocked: then
    // this one trace is the whole test.
    if (!Kept_LOS_FOW(g, x1, y1, x2, y2)) {
        const Answer a{false, 1};
        keep(g, x1, y1, x2, y2, a);
        return a;
    }
    // Else the way back is traced too, and counted whatever it answers.
    ++g.ui.losCheckCount;
    Answer a{false, 2};
    a.known = false;
    keep(g, x1, y1, x2, y2, a);
    return a;
}

void LosAnswerCache::keep(Game& g, int x1, int y1, int x2, int y2, const Answer& a)
{
    ++misses;
    if (entries_.size() >= ENTRY_LIMIT || pool_.size() >= POOL_LIMIT) forget(g);
    // An answer left unknown stands for the first way alone.
    Entry e = Lines_Of(g, x1, y1, x2, y2, a.known ? a.traces : 1);
    e.answer = a;
    entries_[Line_Key(x1, y1, x2, y2)] = e;
}

LosAnswerCache::Entry LosAnswerCache::Lines_Of(Game& g, int x1, int y1, int x2, int y2, int ways)
{
    // The lines the traces walked (and read the colours of): each way's own line, or across
    // levels the line from the higher end down.
    const CQARVDoc& doc = g.doc;
    Entry e;
    e.checkedAt = generation_;
    e.first = uint32_t(pool_.size());
    const int level1 = Get_Hex_Level(doc, x1, y1), level2 = Get_Hex_Level(doc, x2, y2);
    bool forward = ways >= 1, backward = ways >= 2;
    if (ways >= 1 && level1 != level2) {
        if (level1 < level2) backward = true;
        else forward = true;
    }
    // A trace walks a line only as far as it reads it: the hexes the image's summary holds now
    // are those (or more, when another reader went further).
    auto line = [&](int n, int ax, int ay, int bx, int by) {
        e.used |= uint8_t(1u << n);
        const LineSummary* s = g.los.cached_line(ax, ay, bx, by);
        if (!s) return;
        e.count[n] = uint32_t(s->hexes.size());
        pool_.insert(pool_.end(), s->hexes.begin(), s->hexes.end());
    };
    if (forward) line(0, x1, y1, x2, y2);
    if (backward) line(1, x2, y2, x1, y1);
    e.ends[0] = uint16_t(x1 * MAP_ROWS + y1);
    e.ends[1] = uint16_t(x2 * MAP_ROWS + y2);
    return e;
}

bool LosAnswerCache::still_true(Entry& e)
{
    if (e.checkedAt < scenarioChangedAt_) return false;
    // The lines are as the image drew them (an image painted anew has emptied the cache).
    // Nothing a trace reads has changed on the lines or at their ends since the answer was
    // last known true: then it still is.
    if (e.checkedAt < lastChange_) {
        const uint16_t* h = pool_.data() + e.first;
        for (const uint16_t* end = h + e.count[0] + e.count[1]; h != end; ++h)
            if (changedAt_[*h] > e.checkedAt) return false;
        for (uint16_t end : e.ends)
            if (changedAt_[end] > e.checkedAt) return false;
    }
    e.checkedAt = generation_;
    return true;
}

LosAnswerCache& Make_Los_Answer_Cache(Game& g)
{
    if (!g.losAnswerCache) g.losAnswerCache = std::make_shared<LosAnswerCache>();
    return *static_cast<LosAnswerCache*>(g.losAnswerCache.get());
}

SearchLos::SearchLos(Game& g) : g_(g), cache_(Los_Answer_Cache(g)) { cache_.check_step_answers(g); }

bool SearchLos::ask_anew(int x1, int y1, int x2, int y2, int times, bool needAnswer)
{
    const uint16_t from = uint16_t(x1 * MAP_ROWS + y1), to = uint16_t(x2 * MAP_ROWS + y2);
    bool traced = false;  // traced now, and counted once already
    const LosAnswerCache::Answer a =
        needAnswer ? cache_.answer(g_, x1, y1, x2, y2, traced) : cache_.first_way(g_, x1, y1, x2, y2, traced);
    // (The cache may have forgotten everything, the step's answers with it: the row is asked
    // for again.)
    Row_From(from);
    StepLosAnswers::Set(row_, to, a);
    // The game holds the results of the test, unless only its first way was traced.
    if (traced) Results_Now_Of(a.traces > 0 && a.known ? int64_t(Line_Key(x1, y1, x2, y2)) : -1);
    // The plain search traces the pair `times` times: count the traces it would have made.
    g_.ui.losCheckCount += a.traces * (traced ? times - 1 : times);
    // A line beyond the scenario's visibility is not traced at all: the last trace stands.
    if (a.traces == 0) return a.clear;
    pending_ = !traced || !a.known;
    if (pending_) Pending(from, to);
    return a.clear;
}

void SearchLos::before_estimate()
{
    entryX_ = g_.doc.losEntryX;
    count_ = g_.ui.losCheckCount;
    g_.doc.losEntryX = NO_TRACE_MARK;
}

void SearchLos::after_estimate()
{
    // Every trace of the rules writes the entry hex; the silent ones count themselves.
    if (g_.doc.losEntryX != NO_TRACE_MARK || g_.ui.losCheckCount != count_) {
        pending_ = false;
        cache_.step.resultsLine = -1;
    } else {
        g_.doc.losEntryX = entryX_;
    }
}

void SearchLos::Results_Now_Of(int64_t line)
{
    SearchStepFacts& step = cache_.step;
    step.resultsLine = line >= 0 ? int64_t(Kept_Trace_Key(KeptTraceKind::SilentBoth, uint32_t(line))) : -1;
    if (line >= 0) step.results.take(g_, false);
}

void SearchLos::finish()
{
    if (!pending_) return;
    pending_ = false;
    // The last trace of the search was answered from the cache. The game may hold its results
    // already (an earlier search of the step left them and nothing has traced since); otherwise
    // it is made again, uncounted, so that its results are the game's.
    Step_Results_Of_Both(g_, pendingFrom_ / MAP_ROWS, pendingFrom_ % MAP_ROWS, pendingTo_ / MAP_ROWS, pendingTo_ % MAP_ROWS);
}

} // namespace gh
