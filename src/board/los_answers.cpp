#include "board/los_answers.h"

#include <memory>

#include "board/hex_geometry.h"
#include "board/los_image.h"
#include "board/los_trace.h"
#include "game/game.h"
#include "state/document.h"

namespace gh {
namespace {

// Kept traces and the hexes they read, at most; beyond, all are forgotten and kept afresh.
constexpr size_t ENTRY_LIMIT = size_t(1) << 18;
constexpr size_t READ_LIMIT = size_t(1) << 22;
constexpr uint16_t HINDRANCE_COUNTED = 0x8000;

// The smoke of a hex as a trace tells it apart (the hindrance each kind gives): 1 to 4 for the
// four markers, 0 for none.
static_assert(SMOKE_DISPERSED == SMOKE + 1 && WP == SMOKE + 2 && WP_DISPERSED == SMOKE + 3);
uint64_t Smoke_Kind(int16_t smoke)
{
    const unsigned kind = unsigned(uint16_t(smoke - SMOKE));
    return kind < 4 ? kind + 1 : 0;
}

// What a trace reads of hex h (x * 97 + y).
uint64_t Trace_State_Of(const CQARVDoc& doc, uint16_t h)
{
    const HexRecord& hex = doc.hexes[h / MAP_ROWS][h % MAP_ROWS];
    const bool stoppedVehicle = hex.afv < AFV_RECORDS && doc.afvs[hex.afv].stopped;
    return uint64_t(uint16_t(hex.terrain)) | uint64_t(uint16_t(hex.feature)) << 16 |
           uint64_t(uint16_t(hex.overlay)) << 32 | Smoke_Kind(hex.smoke) << 48 | uint64_t(hex.wreck == WRECK) << 51 |
           uint64_t(stoppedVehicle) << 52;
}

uint32_t Scenario_State(const CQARVDoc& doc)
{
    return uint32_t(uint16_t(doc.scenario.month)) << 16 | uint16_t(doc.scenario.currentVisibility);
}

} // namespace

uint64_t Hex_Trace_State(const CQARVDoc& doc, int x, int y) { return Trace_State_Of(doc, uint16_t(x * MAP_ROWS + y)); }

void TraceAnswers::clear()
{
    entries_.clear();
    read_.clear();
    marks_.clear();
}

inline uint32_t TraceAnswers::changed_at(const CQARVDoc& doc, uint16_t h)
{
    const uint64_t state = Trace_State_Of(doc, h);
    if (state != known_[h]) {
        known_[h] = state;
        changedAt_[h] = ++changes_;
    }
    return changedAt_[h];
}

void TraceAnswers::check_scenario(Game& g)
{
    const uint32_t scenario = Scenario_State(g.doc);
    if (known_.empty()) {
        // Every hex as yet unseen: the first look at it counts as a change.
        known_.assign(MAP_HEXES, ~uint64_t(0));
        changedAt_.assign(MAP_HEXES, 0);
    }
    if (scenario != scenario_ || g.los.cache_clears() != imageClears_) {
        clear();
        scenario_ = scenario;
        imageClears_ = g.los.cache_clears();
    }
}

bool TraceAnswers::stands(const CQARVDoc& doc, const Entry& e)
{
    // Each hex is remembered as it read when the trace was made, or when it was looked at since:
    // one whose change moment is not after the trace's reads as it did then.
    for (uint32_t i = e.first, end = e.first + e.count; i < end; ++i)
        if (changed_at(doc, read_[i]) > e.madeAt) return false;
    return true;
}

void TraceAnswers::give_again(Game& g, const Entry& e) const
{
    // What the trace leaves: its count, its marks (those of the trace before cleared first), and
    // its hindrances.
    ++g.ui.losCheckCount;
    Clear_Trace_Marks(g);
    CQARVDoc& doc = g.doc;
    for (uint32_t i = e.marksFirst, end = e.marksFirst + e.marksCount; i < end; ++i) {
        const uint16_t h = uint16_t(marks_[i] & ~HINDRANCE_COUNTED);
        HexWorkRecord& work = doc.hexWork[h];
        work.losMark = 1;
        work.losVisited = (marks_[i] & HINDRANCE_COUNTED) ? 1 : 0;
        g.los.markedHexes.push_back(h);
    }
    doc.losHindrance = e.hindrance;
    doc.losSmokeHindrance = e.smokeHindrance;
}

int TraceAnswers::trace(Game& g, int x1, int y1, int x2, int y2)
{
    CQARVDoc& doc = g.doc;
    // Beyond the scenario's visibility the trace answers no at once and leaves nothing.
    const int16_t visibility = doc.scenario.currentVisibility;
    if (visibility != NONE && Hex_Distance(x1, y1, x2, y2) > visibility) return Check_LOS_FOW(g, x1, y1, x2, y2);
    check_scenario(g);
    const uint32_t key = Line_Key(x1, y1, x2, y2);
    if (const Entry* e = entries_.find(key); e && stands(doc, *e)) {
        ++hits;
        give_again(g, *e);
        return e->answer;
    }

    ++misses;
    reading_.clear();
    const int answer = Check_LOS_FOW_Reading(g, x1, y1, x2, y2, reading_);
    if (entries_.size() >= ENTRY_LIMIT || read_.size() + reading_.size() + 2 > READ_LIMIT) clear();
    // A picture painted anew while tracing (it never is) would leave nothing to keep.
    check_scenario(g);
    Entry& e = entries_[key];
    e.first = uint32_t(read_.size());
    auto read = [&](uint16_t h) {
        read_.push_back(h);
        changed_at(doc, h);
    };
    read(uint16_t(x1 * MAP_ROWS + y1));
    read(uint16_t(x2 * MAP_ROWS + y2));
    for (uint16_t h : reading_) read(h);
    // Made now: after every hex it read was looked at (the game did not change while tracing).
    e.madeAt = changes_;
    e.count = uint16_t(read_.size() - e.first);
    e.marksFirst = uint32_t(marks_.size());
    for (uint16_t h : g.los.markedHexes) marks_.push_back(uint16_t(h | (doc.hexWork[h].losVisited ? HINDRANCE_COUNTED : 0)));
    e.marksCount = uint16_t(marks_.size() - e.marksFirst);
    e.hindrance = doc.losHindrance;
    e.smokeHindrance = doc.losSmokeHindrance;
    e.answer = uint8_t(answer != 0);
    return answer;
}

TraceAnswers& Trace_Answers(Game& g)
{
    if (!g.los.traceAnswers) g.los.traceAnswers = std::make_shared<TraceAnswers>();
    return *g.los.traceAnswers;
}

int Kept_LOS_FOW(Game& g, int x1, int y1, int x2, int y2)
{
    if (!Is_Hex_In_Grid(x1, y1) || !Is_Hex_In_Grid(x2, y2)) return Check_LOS_FOW(g, x1, y1, x2, y2);
    return Trace_Answers(g).trace(g, x1, y1, x2, y2);
}

} // namespace gh
