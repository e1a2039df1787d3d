// The line-of-sight answers the searches keep, on "The Brennmark Crossroads" deployed: a kept
// answer is given again only while nothing on its line has changed, and a test given again
// within a search step leaves exactly what its trace leaves.

#include <gtest/gtest.h>

#include <vector>

#include "ai/estimate/estimate_frame.h"
#include "ai/shared/los_cache.h"
#include "ai/shared/search_step.h"
#include "board/hex_geometry.h"
#include "board/los_image.h"
#include "board/los_queries.h"
#include "board/los_trace.h"
#include "board/trace_marks.h"
#include "game/game.h"
#include "state/document.h"
#include "support/game_fixture.h"
#include "support/target_search_plans.h"

namespace gh {
namespace {

struct Line {
    HexPair from, to, middle;
};

// A clear line from the German gun's hex (21, 30) to a hex 4 to 6 hexes away, and a hex it
// crosses between its ends.
Line Clear_Line(Game& g)
{
    const HexPair from{21, 30};
    for (int x = 0; x < MAP_COLUMNS; ++x)
        for (int y = 0; y < MAP_ROWS; ++y) {
            const int d = Hex_Distance(from.x, from.y, x, y);
            if (d < 4 || d > 6 || !g.doc.hex(x, y).onMap || g.doc.hex(x, y).smoke != NONE) continue;
            if (Get_Hex_Level(g.doc, x, y) != Get_Hex_Level(g.doc, from.x, from.y)) continue;
            if (!Check_LOS_FOW_Both(g, from.x, from.y, x, y)) continue;
            for (uint16_t h : g.los.line(from.x, from.y, x, y).hexes) {
                const HexPair m{h / MAP_ROWS, h % MAP_ROWS};
                if (Hex_Distance(from.x, from.y, m.x, m.y) == 2 && g.doc.hex(m.x, m.y).smoke == NONE)
                    return {from, {x, y}, m};
            }
        }
    return {};
}

struct BrennmarkClearLine {
    test::GameFixture f;
    Game& g = f.game;
    Line line;
    BrennmarkClearLine()
    {
        EXPECT_TRUE(test::Brennmark_Computer_Fire_Position(f));
        line = Clear_Line(g);
        EXPECT_NE(line.middle, HexPair{}) << "no clear line near the gun";
        Los_Answer_Cache(g).clear();
    }
    // One search step asking the line's answer: whether it was traced, and the answer.
    std::pair<bool, bool> Ask()
    {
        const TargetSearchStep step(g);
        bool traced = false;
        const LosAnswer a = Los_Answer_Cache(g).answer(g, line.from.x, line.from.y, line.to.x, line.to.y, traced);
        return {traced, a.clear};
    }
};

TEST(KeptLineOfSight, IsGivenAgainUntilSomethingOnTheLineChanges)
{
    BrennmarkClearLine b;
    CQARVDoc& doc = b.f.doc;
    EXPECT_EQ(b.Ask(), std::make_pair(true, true)) << "traced the first time";
    EXPECT_EQ(b.Ask(), std::make_pair(false, true)) << "kept in the next step";

    // Smoke far off the line changes nothing for it.
    HexPair far{b.line.from.x, b.line.from.y > 48 ? 2 : 94};
    ASSERT_GT(Hex_Distance(far.x, far.y, b.line.to.x, b.line.to.y), 20);
    doc.hex(far.x, far.y).smoke = SMOKE;
    EXPECT_EQ(b.Ask(), std::make_pair(false, true));

    // Smoke on a hex the line crosses sends it back to the trace, once.
    doc.hex(b.line.middle.x, b.line.middle.y).smoke = SMOKE;
    EXPECT_TRUE(b.Ask().first) << "smoke laid on the line";
    EXPECT_FALSE(b.Ask().first);
    // And so does the smoke going away again.
    doc.hex(b.line.middle.x, b.line.middle.y).smoke = NONE;
    EXPECT_TRUE(b.Ask().first) << "smoke gone from the line";
    EXPECT_FALSE(b.Ask().first);

    // A vehicle stopping at the far end, a wreck on the line.
    const uint16_t afv = doc.hex(b.line.to.x, b.line.to.y).afv;
    if (afv < AFV_RECORDS) {
        doc.afvs[afv].stopped = !doc.afvs[afv].stopped;
        EXPECT_TRUE(b.Ask().first) << "the vehicle at the end stopped or moved on";
    }
    doc.hex(b.line.middle.x, b.line.middle.y).wreck = WRECK;
    EXPECT_TRUE(b.Ask().first) << "a wreck on the line";
    EXPECT_FALSE(b.Ask().first);

    // The image's lines forgotten (as when the picture is painted anew): every line is traced
    // again.
    b.g.los.clear_line_cache();
    EXPECT_TRUE(b.Ask().first) << "the image's lines forgotten";
    EXPECT_FALSE(b.Ask().first);

    // The scenario's visibility closing in: beyond it there is no line of sight.
    doc.scenario.currentVisibility = 2;
    EXPECT_EQ(b.Ask(), std::make_pair(true, false));
}

// A step's answers stand for the steps after it while nothing a trace reads has changed on the
// board: a later step gives them without looking at the kept answers again. Any change on the
// board sends them back to the kept answers (each checked against its own line), a change on
// the line to the trace, and so do the scenario's visibility and the image's lines forgotten.
TEST(KeptLineOfSight, AStepsAnswersStandForTheStepsAfterItWhileTheBoardStands)
{
    BrennmarkClearLine b;
    Game& g = b.g;
    const Line& l = b.line;
    const LosAnswerCache& cache = Los_Answer_Cache(g);
    // One search step asking the line: its answer, and how many lines it traced and how many
    // kept answers it looked at.
    struct Asked {
        bool clear;
        int64_t traced, looked;
    };
    auto step_ask = [&] {
        const int64_t misses = cache.misses, hits = cache.hits;
        const TargetSearchStep step(g);
        SearchLos los(g);
        const bool clear = los.clear(l.from.x, l.from.y, l.to.x, l.to.y, 1);
        los.finish();
        return Asked{clear, cache.misses - misses, cache.hits - hits};
    };
    auto is = [](Asked a, bool clear, int64_t traced, int64_t looked) {
        return a.clear == clear && a.traced == traced && a.looked == looked;
    };
    EXPECT_TRUE(is(step_ask(), true, 1, 0)) << "first asked";
    EXPECT_TRUE(is(step_ask(), true, 0, 0)) << "the next step";
    EXPECT_TRUE(is(step_ask(), true, 0, 0)) << "and the one after";

    // Smoke far off the line: the kept answer is looked at again (and holds), then the steps
    // after give it from their own again.
    const HexPair far{l.from.x, l.from.y + 20};
    ASSERT_GT(Hex_Distance(l.from.x, l.from.y, far.x, far.y), 10);
    g.doc.hex(far.x, far.y).smoke = SMOKE;
    EXPECT_TRUE(is(step_ask(), true, 0, 1)) << "smoke off the line";
    EXPECT_TRUE(is(step_ask(), true, 0, 0)) << "the step after";

    // Smoke on the line: traced anew.
    g.doc.hex(l.middle.x, l.middle.y).smoke = SMOKE;
    EXPECT_EQ(step_ask().traced, 1) << "smoke on the line";
    EXPECT_EQ(step_ask().traced, 0);
    g.doc.hex(l.middle.x, l.middle.y).smoke = NONE;
    EXPECT_TRUE(is(step_ask(), true, 1, 0)) << "the smoke gone";

    // The image's lines forgotten: traced anew.
    g.los.clear_line_cache();
    EXPECT_TRUE(is(step_ask(), true, 1, 0)) << "the image's lines forgotten";
    EXPECT_TRUE(is(step_ask(), true, 0, 0));

    // The scenario's visibility closing in: beyond it there is no line of sight.
    g.doc.scenario.currentVisibility = 2;
    EXPECT_FALSE(step_ask().clear) << "visibility closing in";
}

// What a trace leaves in the game: the entry hex, the hindrances, the marks of every hex.
struct TraceLeft {
    int32_t entryX, entryY;
    int16_t hindrance, smokeHindrance;
    std::vector<int32_t> marks;
    std::vector<uint16_t> marked;
    // The marks read as every reader reads them, written out first when given again; or (raw)
    // straight off the record and the image.
    explicit TraceLeft(Game& g, bool raw = false)
        : entryX(g.doc.losEntryX), entryY(g.doc.losEntryY), hindrance(g.doc.losHindrance),
          smokeHindrance(g.doc.losSmokeHindrance), marked((raw ? g.los : Settled_Trace_Marks(g)).markedHexes)
    {
        for (const HexWorkRecord& w : g.doc.hexWork) {
            marks.push_back(w.losMark);
            marks.push_back(w.losVisited);
        }
    }
    bool operator==(const TraceLeft&) const = default;
};

TEST(KeptLineOfSight, AnEstimatorsTestGivenAgainInAStepLeavesWhatItsTraceLeaves)
{
    BrennmarkClearLine b;
    Game& g = b.g;
    const Line& l = b.line;
    // Smoke on the line, so that the trace marks a hex and counts a hindrance.
    g.doc.hex(l.middle.x, l.middle.y).smoke = SMOKE;
    const int answer = Check_LOS(g, 0, l.from.x, l.from.y, l.to.x, l.to.y);
    const TraceLeft traced(g);
    ASSERT_GT(traced.smokeHindrance, 0);

    {
        const TargetSearchStep step(g);
        EXPECT_EQ(Estimate_LOS(g, l.from.x, l.from.y, l.to.x, l.to.y), answer != 0);
        // Another line traced in between leaves its own results ...
        Check_LOS(g, 0, l.to.x, l.to.y, l.from.x, l.from.y - 1);
        ASSERT_FALSE(TraceLeft(g) == traced);
        // ... and the test given again puts the first one's back, marks and all.
        EXPECT_EQ(Estimate_LOS(g, l.from.x, l.from.y, l.to.x, l.to.y), answer != 0);
        EXPECT_TRUE(TraceLeft(g) == traced);
    }

    // The step is over: the smoke goes and the test is traced anew.
    g.doc.hex(l.middle.x, l.middle.y).smoke = NONE;
    Check_LOS(g, 0, l.from.x, l.from.y, l.to.x, l.to.y);
    const TraceLeft clear(g);
    ASSERT_NE(clear.smokeHindrance, traced.smokeHindrance);
    Check_LOS(g, 0, l.to.x, l.to.y, l.from.x, l.from.y - 1);
    {
        const TargetSearchStep step(g);
        Estimate_LOS(g, l.from.x, l.from.y, l.to.x, l.to.y);
        EXPECT_TRUE(TraceLeft(g) == clear);
    }
}

// The marks of a test given again are written only when something reads them: a trace (which
// clears the marks of the trace before it), a step closing, a look through Settled_Trace_Marks.
// Whatever reads them finds what the plain tests leave.
TEST(KeptLineOfSight, MarksGivenAgainAreWrittenBeforeAnythingReadsThem)
{
    BrennmarkClearLine b;
    Game& g = b.g;
    const Line& l = b.line;
    // Smoke on the line, so that its trace marks a hex; a second line and a third from the far
    // end, each with marks of their own.
    g.doc.hex(l.middle.x, l.middle.y).smoke = SMOKE;
    const HexPair a1 = l.from, a2 = l.to, b1 = l.to, b2{l.from.x, l.from.y - 1}, c1 = l.to, c2{l.from.x + 1, l.from.y};
    auto plain = [&](HexPair p, HexPair q) { return Check_LOS(g, 0, p.x, p.y, q.x, q.y); };

    // The plain tests: A, B, A again, then a silent one-way trace of C; and A, B, A, B.
    plain(a1, a2);
    plain(b1, b2);
    const TraceLeft bLeft(g);
    plain(a1, a2);
    const TraceLeft aLeft(g);
    ASSERT_FALSE(aLeft == bLeft);
    ASSERT_GT(aLeft.smokeHindrance, 0);
    Check_LOS_FOW(g, c1.x, c1.y, c2.x, c2.y);
    const TraceLeft cLeft(g);
    ASSERT_FALSE(cLeft == aLeft);
    ASSERT_FALSE(cLeft.marked.empty());

    {
        const TargetSearchStep step(g);
        Estimate_LOS(g, a1.x, a1.y, a2.x, a2.y);
        Estimate_LOS(g, b1.x, b1.y, b2.x, b2.y);
        // A given again: the record still holds B's marks until they are read.
        Estimate_LOS(g, a1.x, a1.y, a2.x, a2.y);
        EXPECT_TRUE(TraceLeft(g, true).marked == bLeft.marked) << "A's marks written at once";
        // A trace clears the marks of the test before it (A's), whose marks it writes first.
        Check_LOS_FOW(g, c1.x, c1.y, c2.x, c2.y);
        EXPECT_TRUE(TraceLeft(g, true) == cLeft) << "the trace after a test given again";
        EXPECT_TRUE(TraceLeft(g) == cLeft);
        // Given again and read through the settled marks.
        Estimate_LOS(g, a1.x, a1.y, a2.x, a2.y);
        EXPECT_TRUE(TraceLeft(g) == aLeft);
        EXPECT_TRUE(TraceLeft(g, true) == aLeft);
        // A, then B given again, and the step closes: B's marks are in the record.
        Estimate_LOS(g, a1.x, a1.y, a2.x, a2.y);
        Estimate_LOS(g, b1.x, b1.y, b2.x, b2.y);
    }
    EXPECT_TRUE(TraceLeft(g, true) == bLeft) << "the step closed";
    {
        const TargetSearchStep step(g);
        Estimate_LOS(g, a1.x, a1.y, a2.x, a2.y);
    }
    EXPECT_TRUE(TraceLeft(g, true) == aLeft) << "the step closed";
}

// A hex the firer cannot fire at needs no answer from its line, only the traces the plain
// search would count and the results it would leave: the way back is then not traced, but what
// the search leaves is the same, and the answer is traced whole once it is wanted.
TEST(KeptLineOfSight, ATestOnlyCountedLeavesWhatTheTwoWayTestLeaves)
{
    BrennmarkClearLine b;
    Game& g = b.g;
    const Line& l = b.line;
    const int32_t before = g.ui.losCheckCount;
    ASSERT_TRUE(Check_LOS_FOW_Both(g, l.from.x, l.from.y, l.to.x, l.to.y));
    const int32_t traces = g.ui.losCheckCount - before;
    const TraceLeft traced(g);
    ASSERT_EQ(traces, 2) << "a clear line is traced both ways";
    Check_LOS_FOW_Both(g, l.to.x, l.to.y, l.from.x, l.from.y - 1);
    ASSERT_FALSE(TraceLeft(g) == traced);

    {
        const TargetSearchStep step(g);
        SearchLos los(g);
        const int32_t count = g.ui.losCheckCount;
        los.count(l.from.x, l.from.y, l.to.x, l.to.y, 3);
        los.finish();
        EXPECT_EQ(g.ui.losCheckCount - count, 3 * traces) << "asked three times";
        EXPECT_TRUE(TraceLeft(g) == traced);
    }
    EXPECT_EQ(b.Ask(), std::make_pair(true, true)) << "the answer wanted: traced both ways now";
    EXPECT_EQ(b.Ask(), std::make_pair(false, true));
}

} // namespace
} // namespace gh
