#include "ai/shared/search_step.h"

#include <algorithm>

#include "ai/shared/arc_walkers.h"
#include "ai/shared/los_cache.h"
#include "board/hex_geometry.h"
#include "board/los_image.h"
#include "board/los_trace.h"
#include "game/game.h"
#include "state/document.h"

namespace gh {
namespace {

int Hex_Index(int x, int y) { return x * MAP_ROWS + y; }

// The playing area as the arc walkers see it.
std::bitset<MAP_HEXES> Playing_Area(const CQARVDoc& doc)
{
    std::bitset<MAP_HEXES> area;
    for (int x = 0; x < MAP_COLUMNS; ++x)
        for (int y = 0; y < MAP_ROWS; ++y)
            if (doc.hexes[x][y].onMap) area.set(size_t(Hex_Index(x, y)));
    return area;
}

bool Marks_Clear(const CQARVDoc& doc, bool hull)
{
    for (const HexWorkRecord& w : doc.hexWork)
        if (hull ? (w.hullArcMark != 0 || w.hullArcCode != NONE) : (w.arcMark != 0 || w.arcCode != NONE)) return false;
    return true;
}

} // namespace

uint8_t* StepLosAnswers::row(uint16_t from)
{
    int16_t t = rowOf_[from];
    if (t < 0) {
        if (froms_.size() >= MOST_ROWS) clear();
        t = int16_t(froms_.size());
        if (rows_.size() <= froms_.size()) rows_.emplace_back(MAP_HEXES, uint8_t(0));
        rowOf_[from] = t;
        froms_.push_back(from);
    }
    return rows_[size_t(t)].data();
}

void StepLosAnswers::clear()
{
    ++clears_;
    for (size_t t = 0; t < froms_.size(); ++t) {
        std::fill(rows_[t].begin(), rows_[t].end(), uint8_t(0));
        rowOf_[froms_[t]] = -1;
    }
    froms_.clear();
}

const KeptTrace* StepKeptTraces::find(uint64_t key) const
{
    for (size_t i = Slot(key);; i = (i + 1) & (SLOTS - 1)) {
        if (keys_[i] == key + 1) return kept_[i];
        if (keys_[i] == 0) return nullptr;
    }
}

void StepKeptTraces::add(uint64_t key, const KeptTrace* kept)
{
    if (used_.size() >= MOST) clear();
    size_t i = Slot(key);
    while (keys_[i] != 0 && keys_[i] != key + 1) i = (i + 1) & (SLOTS - 1);
    if (keys_[i] == 0) used_.push_back(uint16_t(i));
    keys_[i] = key + 1;
    kept_[i] = kept;
}

void StepKeptTraces::clear()
{
    for (uint16_t i : used_) keys_[i] = 0;
    used_.clear();
}

void SearchStepFacts::reset()
{
    listed = false;
    humanHexes.clear();
    humanX.clear();
    humanY.clear();
    personnel.clear();
    personnelListed = false;
    smokeListed = false;
    smokeHexes.clear();
    vehiclesListed = false;
    vehicleHexes.clear();
    arcMarksClear[0] = arcMarksClear[1] = false;
    areaChecked = false;
    boardChecked = false;
    answersChecked = false;
    resultsLine = -1;
}

void SearchStepFacts::forget_answers()
{
    los.clear();
    traces.clear();
    ownUsed = 0;
}

SearchStepFacts& Search_Step_Facts(Game& g) { return Los_Answer_Cache(g).step; }

TargetSearchStep::TargetSearchStep(Game& g) : g_(g)
{
    SearchStepFacts& step = Search_Step_Facts(g);
    if (step.depth++ == 0) step.reset();
}

TargetSearchStep::~TargetSearchStep()
{
    SearchStepFacts& step = Search_Step_Facts(g_);
    if (--step.depth > 0) return;
    // Marks given again point into what the step keeps: they are written out before it goes.
    Settled_Trace_Marks(g_);
    step.reset();
}

void TraceResults::take(Game& g, bool withEntry)
{
    const LosImage& los = Settled_Trace_Marks(g);
    const CQARVDoc& doc = g.doc;
    entry = withEntry;
    entryX = doc.losEntryX;
    entryY = doc.losEntryY;
    hindrance = doc.losHindrance;
    smokeHindrance = doc.losSmokeHindrance;
    marks.fullClear = los.marksNeedFullClear;
    marks.marked = los.markedHexes;
    marks.marks.clear();
    for (uint16_t h : marks.marked)
        marks.marks.push_back(uint64_t(uint32_t(doc.hexWork[h].losVisited)) << 32 | uint32_t(doc.hexWork[h].losMark));
}

bool TraceResults::same_as(Game& g) const
{
    const LosImage& los = Settled_Trace_Marks(g);
    const CQARVDoc& doc = g.doc;
    if ((entry && (entryX != doc.losEntryX || entryY != doc.losEntryY)) || hindrance != doc.losHindrance ||
        smokeHindrance != doc.losSmokeHindrance || marks.fullClear != los.marksNeedFullClear ||
        marks.marked != los.markedHexes)
        return false;
    for (size_t i = 0; i < marks.marked.size(); ++i) {
        const HexWorkRecord& w = doc.hexWork[marks.marked[i]];
        if (marks.marks[i] != (uint64_t(uint32_t(w.losVisited)) << 32 | uint32_t(w.losMark))) return false;
    }
    return true;
}

void TraceResults::restore(Game& g) const
{
    CQARVDoc& doc = g.doc;
    Give_Trace_Marks_Again(g, marks);
    if (entry) {
        doc.losEntryX = entryX;
        doc.losEntryY = entryY;
    }
    doc.losHindrance = hindrance;
    doc.losSmokeHindrance = smokeHindrance;
}

const KeptTrace& Step_Keep_Trace(Game& g, KeptTraceKind kind, int x1, int y1, int x2, int y2, int ways, int answer)
{
    SearchStepFacts& step = Search_Step_Facts(g);
    const uint64_t key = Kept_Trace_Key(kind, Line_Key(x1, y1, x2, y2));
    step.resultsLine = int64_t(key);
    step.results.take(g, kind == KeptTraceKind::Rules);
    KeptTrace& kept = Los_Answer_Cache(g).keep_trace(g, key, x1, y1, x2, y2, ways);
    kept.answer = answer;
    kept.results = step.results;
    step.traces.add(key, &kept);
    return kept;
}

namespace {

// Gives the kept test again: its results restored (its marks written only when read).
int Give_Again(Game& g, SearchStepFacts& step, uint64_t key, const KeptTrace& kept)
{
    // (The step's copy of the results is not needed for a test it keeps: it is found first.)
    kept.results.restore(g);
    step.resultsLine = int64_t(key);
    return kept.answer;
}

// The most results a step (and the steps after it while the board stands) keeps of its own.
constexpr size_t OWN_MOST = 4096;

bool Beyond_Visibility(const CQARVDoc& doc, int x1, int y1, int x2, int y2)
{
    const int16_t visibility = doc.scenario.currentVisibility;
    return visibility != NONE && Hex_Distance(x1, y1, x2, y2) > visibility;
}

} // namespace

int Step_Check_LOS(Game& g, int x1, int y1, int x2, int y2)
{
    SearchStepFacts& step = Search_Step_Facts(g);
    // Beyond the scenario's visibility the test writes nothing; outside a step nothing is kept.
    if (step.depth == 0 || Beyond_Visibility(g.doc, x1, y1, x2, y2)) return Check_LOS(g, 0, x1, y1, x2, y2);
    Los_Answer_Cache(g).check_step_answers(g);
    const uint32_t line = Line_Key(x1, y1, x2, y2);
    const uint64_t key = Kept_Trace_Key(KeptTraceKind::Rules, line);
    if (const KeptTrace* found = step.traces.find(key)) return Give_Again(g, step, key, *found);
    // Kept from an earlier step while nothing on its lines has changed.
    if (const KeptTrace* kept = Los_Answer_Cache(g).kept_trace(g, key)) {
        step.traces.add(key, kept);
        return Give_Again(g, step, key, *kept);
    }
    const int answer = Check_LOS(g, 0, x1, y1, x2, y2);
    // The test traces the way back only when the first way is clear; a blocked answer does not
    // tell which way blocked it, so the lines of both ways are kept.
    Step_Keep_Trace(g, KeptTraceKind::Rules, x1, y1, x2, y2, 2, answer);
    return answer;
}

void Step_Results_Of_Both(Game& g, int x1, int y1, int x2, int y2)
{
    SearchStepFacts& step = Search_Step_Facts(g);
    const int32_t count = g.ui.losCheckCount;
    if (step.depth == 0) {
        Check_LOS_FOW_Both(g, x1, y1, x2, y2);
        g.ui.losCheckCount = count;
        step.resultsLine = -1;
        return;
    }
    Los_Answer_Cache(g).check_step_answers(g);
    const uint32_t line = Line_Key(x1, y1, x2, y2);
    const uint64_t key = Kept_Trace_Key(KeptTraceKind::SilentBoth, line);
    if (const KeptTrace* found = step.traces.find(key)) {
        Give_Again(g, step, key, *found);
        return;
    }
    if (step.resultsLine == int64_t(key) && step.results.same_as(g)) {
        // (Kept from step to step while the board stands: forgotten now and then. The game's
        // marks may point at the one used again.)
        if (step.ownUsed >= OWN_MOST) {
            Settled_Trace_Marks(g);
            step.forget_answers();
        }
        if (step.ownUsed == step.own.size()) step.own.emplace_back();
        KeptTrace& own = step.own[step.ownUsed++];
        if (g.los.marksGivenAgain == &own.results.marks) Settled_Trace_Marks(g);
        own.answer = 0;  // (only the results of this test are asked again)
        own.results = step.results;
        step.traces.add(key, &own);
        return;
    }
    // Kept from an earlier step while nothing on its lines has changed.
    if (const KeptTrace* kept = Los_Answer_Cache(g).kept_trace(g, key)) {
        step.traces.add(key, kept);
        Give_Again(g, step, key, *kept);
        return;
    }
    const int answer = Kept_LOS_FOW_Both(g, x1, y1, x2, y2);
    const int ways = g.ui.losCheckCount - count;
    g.ui.losCheckCount = count;
    Step_Keep_Trace(g, KeptTraceKind::SilentBoth, x1, y1, x2, y2, ways, answer);
}

const std::vector<uint16_t>& Step_Side_Hexes(Game& g, Nationality side)
{
    SearchStepFacts& step = Search_Step_Facts(g);
    if (!step.listed || step.side != side) {
        step.humanHexes.clear();
        step.humanX.clear();
        step.humanY.clear();
        for (int y = 0; y < MAP_ROWS; ++y)
            for (int x = 0; x < MAP_COLUMNS; ++x)
                if (g.doc.hexes[x][y].control == side) {
                    step.humanHexes.push_back(uint16_t(Hex_Index(x, y)));
                    step.humanX.push_back(uint8_t(x));
                    step.humanY.push_back(uint8_t(y));
                }
        step.personnel.assign(step.humanHexes.size(), SearchStepFacts::PersonnelFacts{});
        step.personnelListed = false;
        step.smokeListed = false;
        step.smokeHexes.clear();
        step.vehiclesListed = false;
        step.vehicleHexes.clear();
        step.listed = true;
        step.side = side;
    }
    return step.humanHexes;
}

void Step_Clear_Arc_Marks(Game& g, bool hull)
{
    SearchStepFacts& step = Search_Step_Facts(g);
    bool& clear = step.arcMarksClear[hull ? 1 : 0];
    if (clear) return;
    // Reading is cheaper than writing back what is there.
    if (!Marks_Clear(g.doc, hull)) {
        if (hull) Clear_Hull_Arc_Marks(g.doc);
        else Clear_Weapon_Arc_Marks(g.doc);
    }
    clear = true;
}

const ArcHexes& Step_Covered_Arc(Game& g, bool hull, int x, int y, int code)
{
    static const ArcHexes NO_ARC;
    const int base = hull ? 10 : 0;
    if (code < base || code > base + 5 || !Is_Hex_In_Grid(x, y)) return NO_ARC;
    LosAnswerCache& cache = Los_Answer_Cache(g);
    SearchStepFacts& step = cache.step;
    if (!step.areaChecked) {
        std::bitset<MAP_HEXES> area = Playing_Area(g.doc);
        if (area != cache.arcArea || cache.arcIndex.empty()) {
            cache.arcIndex.assign(size_t(MAP_HEXES) * 12, -1);
            cache.arcList.clear();
            cache.arcArea = area;
        }
        step.areaChecked = true;
    }
    int32_t& index = cache.arcIndex[size_t(Hex_Index(x, y)) * 12 + size_t(code - base + (hull ? 6 : 0))];
    if (index >= 0) return cache.arcList[size_t(index)];
    index = int32_t(cache.arcList.size());
    cache.arcList.emplace_back();

    // The walkers add to the marks: walk on a clear table, read the arc off and clear it again.
    CQARVDoc& doc = g.doc;
    Step_Clear_Arc_Marks(g, hull);
    ArcHexes& arc = cache.arcList.back();
    Mark_Arc_From_Hex(doc, hull, x, y, code);
    for (int h = 0; h < MAP_HEXES; ++h) {
        HexWorkRecord& w = doc.hexWork[h];
        if ((hull ? w.hullArcCode : w.arcCode) == code) arc.set(size_t(h));
        if (hull) {
            w.hullArcMark = 0;
            w.hullArcCode = NONE;
        } else {
            w.arcMark = 0;
            w.arcCode = NONE;
        }
    }
    return arc;
}

} // namespace gh
