#include "board/trace_marks.h"

#include "board/los_image.h"
#include "game/game.h"
#include "state/document.h"

namespace gh {
namespace {

// Writes the marks: a trace first clears the marks of the trace before it (all of them when they
// came from elsewhere), then marks the hexes it counts.
void Write_Trace_Marks(Game& g, const TraceMarks& m)
{
    CQARVDoc& doc = g.doc;
    LosImage& los = g.los;
    if (los.marksNeedFullClear) {
        for (HexWorkRecord& w : doc.hexWork) w.losVisited = w.losMark = 0;
    } else {
        for (uint16_t h : los.markedHexes) doc.hexWork[h].losVisited = doc.hexWork[h].losMark = 0;
    }
    for (size_t i = 0; i < m.marked.size(); ++i) {
        HexWorkRecord& w = doc.hexWork[m.marked[i]];
        w.losVisited = int32_t(m.marks[i] >> 32);
        w.losMark = int32_t(uint32_t(m.marks[i]));
    }
    los.markedHexes = m.marked;
    los.marksNeedFullClear = m.fullClear;
}

} // namespace

LosImage& Settled_Trace_Marks(Game& g)
{
    LosImage& los = g.los;
    if (const TraceMarks* m = los.marksGivenAgain) {
        los.marksGivenAgain = nullptr;
        Write_Trace_Marks(g, *m);
    }
    return los;
}

void Give_Trace_Marks_Again(Game& g, const TraceMarks& marks)
{
    // Marks given again over marks given again: the later ones stand (writing the earlier ones
    // first would clear them again, and the record's marks outside the marked hexes are clear).
    g.los.marksGivenAgain = &marks;
}

} // namespace gh
