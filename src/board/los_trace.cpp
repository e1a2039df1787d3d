#include "board/los_trace.h"

#include <array>
#include <bitset>
#include <cstdio>
#include <vector>

#include "board/hex_geometry.h"
#include "board/hex_terrain_queries.h"
#include "board/los_answers.h"
#include "board/los_image.h"
#include "board/los_queries.h"
#include "board/trace_marks.h"
#include "data/los_sprites.h"
#include "game/game.h"
#include "state/document.h"

namespace gh {
namespace {

bool Is_Plain_Hill_Of_Level(int16_t terrain, int level) { return level >= 1 && level <= 4 && terrain == TER_HILL_1 + level - 1; }
bool Is_Brush_Of_Level(int16_t terrain, int level) { return level >= 1 && level <= 4 && terrain == TER_BRUSH_1 + level - 1; }

// The marks of a look-ahead trace: the hexes whose smoke and whose terrain hindrance it has
// counted.
struct LookAheadMarks {
    std::bitset<MAP_HEXES> smokeCounted, hindranceCounted;
};

// Where a trace reads its lines and keeps its marks. A trace of the game reads the image's cache
// and marks the hexes it counts in the record (HexWorkRecord.losMark: smoke counted; losVisited:
// terrain hindrance counted), where the marks stay after it. A look-ahead trace, on a worker
// thread, reads the cache without changing it, works the summaries it lacks out into the
// worker's own, and keeps its marks to itself.
class TraceSpace {
public:
    explicit TraceSpace(Game& g) : g_(g) {}
    TraceSpace(Game& g, LineSummaries& own, LookAheadMarks& marks) : g_(g), own_(&own), marks_(&marks) {}

    bool looks_ahead() const { return own_ != nullptr; }
    // Lists every hex of the line the trace reads in `read`, in reading order.
    void record_reads(std::vector<uint16_t>* read) { read_ = read; }

    // The i-th hex (from 0) that the line from hex a to hex b meets, or -1 when it meets fewer;
    // the line's summary is worked out only as far as the trace reads it.
    int line_hex(int ax, int ay, int bx, int by, size_t i)
    {
        LineSummary& s = walked_summary(ax, ay, bx, by);
        if (i >= s.hexes.size() && !s.complete) {
            // The walk is made ready once for the trace, which extends its line hex by hex.
            if (!lineWalkReady_) {
                lineWalk_ = g_.los.line_walk(ax, ay, bx, by);
                lineWalkReady_ = true;
            }
            g_.los.extend_line(s, lineWalk_, i);
        }
        if (i >= s.hexes.size()) return -1;
        if (read_) read_->push_back(s.hexes[i]);
        return s.hexes[i];
    }
    // Whether the line from hex a to hex b meets a colour the summaries hold.
    bool line_meets(int ax, int ay, int bx, int by, uint32_t colour)
    {
        return g_.los.line_meets_colour_class(summary_of(ax, ay, bx, by, LosImage::class_bit(colour)), ax, ay, bx, by,
                                              colour);
    }

    void clear_marks()
    {
        if (marks_) *marks_ = LookAheadMarks{};
        else Clear_Trace_Marks(g_);
    }
    // Marks hex h as counted for its smoke (its terrain hindrance); false when it already was.
    bool mark_smoke(uint16_t h)
    {
        if (marks_) return mark(marks_->smokeCounted, h);
        HexWorkRecord& work = g_.doc.hexWork[h];
        if (work.losMark) return false;
        work.losMark = 1;
        g_.los.markedHexes.push_back(h);
        return true;
    }
    bool mark_hindrance(uint16_t h)
    {
        if (marks_) return mark(marks_->hindranceCounted, h);
        HexWorkRecord& work = g_.doc.hexWork[h];
        if (work.losVisited) return false;
        work.losVisited = 1;
        return true;
    }

private:
    static bool mark(std::bitset<MAP_HEXES>& marks, uint16_t h)
    {
        if (marks.test(h)) return false;
        marks.set(h);
        return true;
    }

    // The summary of a line, perhaps partial, to be read for its hexes and the colour classes
    // `classes`. A trace reads two lines at most (the walk's and the colour searches'): they are
    // held, each as long as the cache has not been cleared since (a new line may clear a full
    // cache).
    LineSummary& summary_of(int ax, int ay, int bx, int by, uint32_t classes)
    {
        const uint32_t key = Line_Key(ax, ay, bx, by);
        const int64_t clears = g_.los.cache_clears();
        for (const Held& h : held_)
            if (h.summary && h.key == key && h.clears == clears && (!h.readOnly || Knows(*h.summary, classes)))
                return *h.summary;
        LineSummary* s = nullptr;
        bool readOnly = false;
        if (!own_) {
            s = &g_.los.partial_line(ax, ay, bx, by);
        } else if (auto found = own_->find(key); found != own_->end()) {
            s = &found->second;
        } else {
            // A look-ahead reads the cache without changing it: a complete summary there that
            // knows the classes asked is only read (nothing extends it); any other is copied and
            // walked on in the worker's own summaries.
            const LineSummary* cached = g_.los.cached_line(ax, ay, bx, by);
            readOnly = cached && cached->complete && Knows(*cached, classes);
            if (readOnly) s = const_cast<LineSummary*>(cached);
            else s = &own_->emplace(key, cached ? *cached : fresh_line(ax, ay, bx, by)).first->second;
        }
        // (A line held already, read-only, is held anew by its own copy.)
        Held* slot = &held_[nextHeld_];
        for (Held& h : held_)
            if (h.summary && h.key == key) slot = &h;
        *slot = {key, clears, s, readOnly};
        if (slot == &held_[nextHeld_]) nextHeld_ ^= 1;
        return *s;
    }
    static bool Knows(const LineSummary& s, uint32_t classes) { return (s.classesKnown & classes) == classes; }

    // The summary of the line the walk reads hex by hex (summary_of with no classes asked): the
    // walk asks for it at every hex, so the slot that holds it is remembered and looked at alone
    // while it still holds the same summary (the colour searches may take the other slot, or,
    // reading the same line, hold it anew by its own copy).
    LineSummary& walked_summary(int ax, int ay, int bx, int by)
    {
        const Held& h = held_[walkedSlot_];
        if (walked_ && h.summary == walked_ && h.key == Line_Key(ax, ay, bx, by) && h.clears == g_.los.cache_clears())
            return *walked_;
        walked_ = &summary_of(ax, ay, bx, by, 0);
        walkedSlot_ = held_[0].summary == walked_ ? 0 : 1;
        return *walked_;
    }

    // A look-ahead's summary of a line new to it and to the cache: read from the line back when
    // that one is complete, else begun.
    LineSummary fresh_line(int ax, int ay, int bx, int by) const
    {
        LineSummary s;
        const LineSummary* back = g_.los.cached_line(bx, by, ax, ay);
        if (!back || !back->complete) {
            auto found = own_->find(Line_Key(bx, by, ax, ay));
            back = found != own_->end() ? &found->second : nullptr;
        }
        if (back && Reverse_Line(*back, ax, ay, bx, by, s)) return s;
        return g_.los.begin_line(ax, ay, bx, by);
    }

    struct Held {
        uint32_t key = 0;
        int64_t clears = 0;
        LineSummary* summary = nullptr;
        bool readOnly = false;  // the cache's own, read by a look-ahead
    };

    Game& g_;
    LineSummaries* own_ = nullptr;
    LookAheadMarks* marks_ = nullptr;
    std::vector<uint16_t>* read_ = nullptr;
    std::array<Held, 2> held_{};
    int nextHeld_ = 0;
    LineSummary* walked_ = nullptr;
    int walkedSlot_ = 0;
    LosImage::LineWalk lineWalk_;
    bool lineWalkReady_ = false;
};

// One trace. A trace of the game leaves its hindrances in the record, where the rules read them,
// and counts itself; a look-ahead trace changes nothing.
class Trace {
public:
    Trace(Game& g, TraceSpace space, TraceKind kind, bool show, bool levelsDiffer, int x1, int y1, int x2, int y2)
        : g(g), doc(g.doc), space(space), lookAhead(space.looks_ahead()), kind(kind),
          show(show && kind == TraceKind::Rules && !lookAhead), levelsDiffer(levelsDiffer), x1(x1), y1(y1), x2(x2),
          y2(y2)
    {
    }

    int run();

private:
    int walk(int distance);

    bool silent_kind() const { return kind != TraceKind::Rules; }
    bool writes_entry() const { return kind == TraceKind::Rules && !lookAhead; }
    int hindrance_sum() const { return hindrance + smokeHindrance; }
    // Whether the line from hex 1 to hex 2 meets a colour; its summary is looked up once.
    bool line_meets(uint32_t colour)
    {
        if (!LosImage::summaries_hold(colour)) return g.los.walk_for_colour(x1, y1, x2, y2, colour);
        return space.line_meets(x1, y1, x2, y2, colour);
    }

    // The two tests of a white shape on the line: a building or rubble, and woods.
    bool white_shape_blocks(int hx, int hy)
    {
        return (Is_Building_Or_Rubble_Hex(doc, hx, hy) && line_meets(LOS_WHITE)) ||
               (Is_Woods_Hex(doc, hx, hy) && line_meets(LOS_WHITE));
    }

    void add_hindrance_once(int hx, int hy)
    {
        if (space.mark_hindrance(uint16_t(hx * MAP_ROWS + hy))) ++hindrance;
    }

    void level_ground_rules(int hx, int hy, int o, int level);
    void downhill_rules(int hx, int hy, int o, int d);

    // Sets the answer to no; the silent kinds stop the walk there.
    void block() { result = 0; }
    bool stop_now() const { return result == 0 && silent_kind(); }

    Game& g;
    CQARVDoc& doc;
    TraceSpace space;
    bool lookAhead;
    TraceKind kind;
    bool show;
    bool levelsDiffer;
    int x1, y1, x2, y2;

    int result = 1;
    int blind = 0;
    int lastDistance = 0;
    int startLevel = 0, endLevel = 0;
    HexPair highEnd;
    int hindrance = 0, smokeHindrance = 0;
};

void Trace::level_ground_rules(int hx, int hy, int o, int level)
{
    const HexRecord& hex = doc.hex(hx, hy);
    if (o > level) {
        int ground = Get_Hex_Level(doc, hx, hy);
        if (ground > level) {
            bool orchard = hex.feature == TER_ORCHARD;
            if (kind == TraceKind::Rout) {
                // The rout reading: an orchard out of season blocks; anything else only when it
                // is the plain hill of its level.
                if (orchard && !Is_Orchard_In_Season(doc)) block();
                else if (Is_Plain_Hill_Of_Level(hex.terrain, ground)) block();
            } else if (!orchard || Is_Plain_Hill_Of_Level(hex.terrain, ground)) {
                block();
            }
        }
        if (!stop_now() && white_shape_blocks(hx, hy)) block();
    } else if (o == level) {
        if (hex.feature == FEAT_WOOD_RUBBLE || hex.feature == FEAT_STONE_RUBBLE) {
            block();
            if (stop_now()) return;
        }
        bool hinders = (hex.terrain == TER_GRAIN && Is_Grain_In_Season(doc)) || hex.terrain == TER_BRUSH ||
                       (hex.terrain >= TER_BRUSH_1 && hex.terrain <= TER_BRUSH_4) || hex.feature == TER_ORCHARD ||
                       hex.overlay == OVL_CRAG || hex.overlay == OVL_DEBRIS || hex.wreck == WRECK ||
                       (hex.afv < AFV_RECORDS && doc.afvs[hex.afv].stopped);
        if (hinders) add_hindrance_once(hx, hy);
    }
}

void Trace::downhill_rules(int hx, int hy, int o, int d)
{
    const HexRecord& hex = doc.hex(hx, hy);
    bool orchard = hex.feature == TER_ORCHARD;
    if (orchard && !Is_Orchard_In_Season(doc)) add_hindrance_once(hx, hy);

    if (o > startLevel) {
        int ground = Get_Hex_Level(doc, hx, hy);
        if (ground > startLevel) {
            if (orchard && !Is_Orchard_In_Season(doc)) block();
            else if (Is_Plain_Hill_Of_Level(hex.terrain, ground)) block();
        } else if (ground == startLevel) {
            block();
        }
        if (!stop_now() && white_shape_blocks(hx, hy)) block();
        return;
    }
    if (Hex_Distance(x1, y1, x2, y2) <= 1) return;
    lastDistance = d;
    if (o == startLevel) {
        // The crest: the line runs along the edge of the high ground.
        if (line_meets(LOS_LEVEL_COLOURS[startLevel]) || line_meets(LOS_ROAD_COLOURS[0]) ||
            line_meets(LOS_ROAD_COLOURS[1]))
            block();
        if (!stop_now() && Is_Brush_Of_Level(hex.terrain, startLevel) && line_meets(LOS_WHITE)) block();
        if (!stop_now() && white_shape_blocks(hx, hy)) block();
        if (!stop_now() && orchard && Is_Orchard_In_Season(doc)) block();
        if (stop_now()) return;
    }
    // A high obstacle below the high end hides the ground behind it for a few hexes.
    if (o > endLevel && o < startLevel &&
        (Is_Woods_Hex(doc, hx, hy) || Is_Stone_Building_Hex(doc, hx, hy) || Is_Wood_Building_Hex(doc, hx, hy))) {
        int n = std::max(1, d / 5 + 2 * o - endLevel - startLevel + 1);
        if (n > blind) blind = n + 1;
    }
}

int Trace::run()
{
    int distance = Hex_Distance(x1, y1, x2, y2);
    int16_t visibility = doc.scenario.currentVisibility;
    if (visibility != NONE && distance > visibility) {
        if (show) {
            char text[128];
            std::snprintf(text, sizeof text, "Beyond Scenario Visibility, %d Hex(es).", visibility);
            g.view.Message_Box(text);
        }
        return 0;
    }
    if (kind == TraceKind::FogOfWar && !lookAhead) ++g.ui.losCheckCount;
    int answer = walk(distance);
    if (!lookAhead) {
        doc.losHindrance = int16_t(hindrance);
        doc.losSmokeHindrance = int16_t(smokeHindrance);
    }
    return answer;
}

int Trace::walk(int distance)
{
    if (writes_entry()) {
        doc.losEntryX = doc.noHexX;
        doc.losEntryY = doc.noHexY;
    }

    int level1 = Get_Hex_Level(doc, x1, y1), level2 = Get_Hex_Level(doc, x2, y2);
    bool fromHex2 = level1 < level2;
    highEnd = fromHex2 ? HexPair{x2, y2} : HexPair{x1, y1};
    HexPair lowEnd = fromHex2 ? HexPair{x1, y1} : HexPair{x2, y2};
    startLevel = fromHex2 ? level2 : level1;
    endLevel = fromHex2 ? level1 : level2;

    space.clear_marks();
    smokeHindrance = Init_Smoke_Hindrance(doc, x1, y1, x2, y2);
    if (distance == 1 && writes_entry()) {
        doc.losEntryX = x1;
        doc.losEntryY = y1;
    }
    lastDistance = distance;

    const uint16_t hex1 = uint16_t(x1 * MAP_ROWS + y1), hex2 = uint16_t(x2 * MAP_ROWS + y2);
    bool entryFixed = false;
    int lastMet = -1;
    // The hexes the line meets, read one by one: a trace that stops early leaves the rest of the
    // line unwalked.
    for (size_t i = 0;; ++i) {
        const int next = space.line_hex(highEnd.x, highEnd.y, lowEnd.x, lowEnd.y, i);
        if (next < 0) break;
        const uint16_t h = uint16_t(next);
        if (silent_kind() && hindrance_sum() >= 6) return 0;
        if (h == lastMet || h == hex1) continue;
        int hx = h / MAP_ROWS, hy = h % MAP_ROWS;

        if (h == hex2 && blind > 0) block();
        // The distance from the high end counts for a blind zone, which only the way down makes.
        const int d = blind > 0 || startLevel != endLevel ? Hex_Distance(highEnd.x, highEnd.y, hx, hy) : 0;
        if (blind > 0 && d != lastDistance) --blind;
        if (stop_now()) return 0;
        if (h == hex2) {
            lastMet = h;
            continue;
        }

        if (writes_entry()) {
            if (level1 < level2 && levelsDiffer) {
                if (!entryFixed) {
                    doc.losEntryX = hx;
                    doc.losEntryY = hy;
                    entryFixed = true;
                }
            } else {
                doc.losEntryX = hx;
                doc.losEntryY = hy;
            }
        }

        if (space.mark_smoke(h)) smokeHindrance += Add_Smoke_Hindrance(doc, hx, hy);
        const HexRecord& hex = doc.hex(hx, hy);
        int o = Obstacle_Height(hex.terrain, hex.feature, startLevel != endLevel, doc.scenario.month,
                                [&] { return Is_Building_Or_Rubble_Hex(doc, hx, hy) && line_meets(LOS_WHITE); });
        if (startLevel == endLevel) level_ground_rules(hx, hy, o, startLevel);
        else downhill_rules(hx, hy, o, d);
        if (stop_now()) return 0;
        lastMet = h;
    }

    if (result == 0 && show) {
        char text[160];
        std::snprintf(text, sizeof text,
                      "Line of Sight DOES NOT exist between SOURCE HEX [%d,%d] and DESTINATION HEX [%d,%d], distance is %d hexes",
                      x1, y1, x2, y2, distance);
        g.view.Message_Box(text);
    }
    if (hindrance_sum() >= 6) {
        result = 0;
        if (show) {
            char text[128];
            std::snprintf(text, sizeof text, "LOS is BLOCKED between SOURCE HEX [%d,%d] and DESTINATION HEX [%d,%d]",
                          x1, y1, x2, y2);
            g.view.Message_Box(text);
        }
    }
    return result;
}

// Both ways, keeping the hindrances (and the entry hex) of the trace from hex 1 to hex 2.
template <class OneWay>
int Both_Ways_Keeping_First(Game& g, OneWay trace, int x1, int y1, int x2, int y2, bool keepEntry)
{
    if (!trace(x1, y1, x2, y2)) return 0;
    CQARVDoc& doc = g.doc;
    int32_t entryX = doc.losEntryX, entryY = doc.losEntryY;
    int16_t hindrance = doc.losHindrance, smoke = doc.losSmokeHindrance;
    int result = trace(x2, y2, x1, y1);
    doc.losHindrance = hindrance;
    doc.losSmokeHindrance = smoke;
    if (keepEntry) {
        doc.losEntryX = entryX;
        doc.losEntryY = entryY;
    }
    return result;
}

// The silent two-way tests: on level ground the hindrances of the first trace are kept; across
// levels both traces must pass and the second one's hindrances stay.
template <class OneWay>
int Silent_Both_Ways(Game& g, OneWay trace, int x1, int y1, int x2, int y2)
{
    if (Get_Hex_Level(g.doc, x1, y1) == Get_Hex_Level(g.doc, x2, y2))
        return Both_Ways_Keeping_First(g, trace, x1, y1, x2, y2, false);
    return trace(x1, y1, x2, y2) && trace(x2, y2, x1, y1);
}

} // namespace

void Clear_Trace_Marks(Game& g)
{
    LosImage& los = Settled_Trace_Marks(g);
    if (los.marksNeedFullClear) {
        for (HexWorkRecord& work : g.doc.hexWork) work.losVisited = work.losMark = 0;
        los.marksNeedFullClear = false;
    } else {
        for (uint16_t index : los.markedHexes) g.doc.hexWork[index].losVisited = g.doc.hexWork[index].losMark = 0;
    }
    los.markedHexes.clear();
}

int Trace_Line_Of_Sight(Game& g, TraceKind kind, bool show, bool levelsDiffer, int x1, int y1, int x2, int y2)
{
    return Trace(g, TraceSpace(g), kind, show, levelsDiffer, x1, y1, x2, y2).run();
}

int Trace_LOS(Game& g, int show, int levelsDiffer, int x1, int y1, int x2, int y2)
{
    return Trace_Line_Of_Sight(g, TraceKind::Rules, show != 0, levelsDiffer != 0, x1, y1, x2, y2);
}

int Check_LOS_FOW(Game& g, int x1, int y1, int x2, int y2)
{
    return Trace_Line_Of_Sight(g, TraceKind::FogOfWar, false, false, x1, y1, x2, y2);
}

int Check_LOS_FOW_Reading(Game& g, int x1, int y1, int x2, int y2, std::vector<uint16_t>& read)
{
    TraceSpace space(g);
    space.record_reads(&read);
    return Trace(g, space, TraceKind::FogOfWar, false, false, x1, y1, x2, y2).run();
}

int Trace_LOS_Rout(Game& g, int x1, int y1, int x2, int y2)
{
    return Trace_Line_Of_Sight(g, TraceKind::Rout, false, false, x1, y1, x2, y2);
}

int Check_LOS(Game& g, int show, int x1, int y1, int x2, int y2)
{
    int levelsDiffer = Get_Hex_Level(g.doc, x1, y1) != Get_Hex_Level(g.doc, x2, y2);
    auto trace = [&](int ax, int ay, int bx, int by) { return Trace_LOS(g, show, levelsDiffer, ax, ay, bx, by); };
    return Both_Ways_Keeping_First(g, trace, x1, y1, x2, y2, true);
}

int Check_LOS_FOW_Both(Game& g, int x1, int y1, int x2, int y2)
{
    return Silent_Both_Ways(g, [&](int ax, int ay, int bx, int by) { return Check_LOS_FOW(g, ax, ay, bx, by); },
                            x1, y1, x2, y2);
}

int Kept_LOS_FOW_Both(Game& g, int x1, int y1, int x2, int y2)
{
    return Silent_Both_Ways(g, [&](int ax, int ay, int bx, int by) { return Kept_LOS_FOW(g, ax, ay, bx, by); },
                            x1, y1, x2, y2);
}

bool FogLosRun::test(int x1, int y1, int x2, int y2)
{
    const int32_t before = g_.ui.losCheckCount;
    const bool clear = Kept_LOS_FOW_Both(g_, x1, y1, x2, y2) != 0;
    // A test that traced (counted) leaves its own results over those of the tests before it.
    if (g_.ui.losCheckCount != before) pending_ = false;
    return clear;
}

void FogLosRun::make(int x1, int y1, int x2, int y2)
{
    const int32_t before = g_.ui.losCheckCount;
    // Either way of the two-way test, it traces from hex 1 first and stops there when that way
    // is blocked (or beyond the visibility, which traces nothing).
    const int firstWay = Kept_LOS_FOW(g_, x1, y1, x2, y2);
    if (g_.ui.losCheckCount == before) return;
    pending_ = false;
    if (!firstWay) return;
    ++g_.ui.losCheckCount;  // the way back
    pending_ = true;
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    countBefore_ = before;
}

void FogLosRun::pass(int x1, int y1, int x2, int y2)
{
    // Beyond the visibility the test traces nothing, and leaves the results before it.
    const int16_t visibility = g_.doc.scenario.currentVisibility;
    if (visibility != NONE && Hex_Distance(x1, y1, x2, y2) > visibility) return;
    pending_ = true;
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    countBefore_ = g_.ui.losCheckCount;
}

void FogLosRun::finish()
{
    if (!pending_) return;
    pending_ = false;
    // The last test that would have traced is made whole, counted once.
    g_.ui.losCheckCount = countBefore_;
    Kept_LOS_FOW_Both(g_, x1_, y1_, x2_, y2_);
}

int Look_Ahead_LOS_FOW_Both(Game& g, LineSummaries& own, int x1, int y1, int x2, int y2)
{
    // Either way of Silent_Both_Ways, the answer is yes when both traces pass.
    LookAheadMarks marks;
    auto trace = [&](int ax, int ay, int bx, int by) {
        return Trace(g, TraceSpace(g, own, marks), TraceKind::FogOfWar, false, false, ax, ay, bx, by).run();
    };
    return trace(x1, y1, x2, y2) && trace(x2, y2, x1, y1);
}

int Check_LOS_Rout(Game& g, int x1, int y1, int x2, int y2)
{
    return Silent_Both_Ways(g, [&](int ax, int ay, int bx, int by) { return Trace_LOS_Rout(g, ax, ay, bx, by); },
                            x1, y1, x2, y2);
}

} // namespace gh
