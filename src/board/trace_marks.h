#pragma once
// The marks a line-of-sight trace leaves: HexWorkRecord.losVisited and losMark of the hexes it
// counted, LosImage.markedHexes (those hexes) and LosImage.marksNeedFullClear. The computer's
// target search gives many tests it has traced before again by restoring what their traces
// left; most of those results are overwritten by the next test given again before anything
// reads them. So the marks of a test given again are not written at once: the image points at
// them (LosImage.marksGivenAgain) and they are written when something reads the marks. The
// hindrances and the entry hex are written at once (they are a few numbers).
//
// Every reader of the marks goes through Settled_Trace_Marks first. The readers are:
// - the trace itself (board/los_trace: it clears the marks of the trace before it, then marks
//   the hexes it counts);
// - the target search's own look at what the game holds (ai/shared/search_step: TraceResults
//   take and same_as) and its cache, before it forgets results the image may point at;
// - nothing else while a search step is open: the view (ViewServices and the painters) never
//   reads the marks, and a step writes them out when it closes (ai/shared/search_step.h), so a
//   saved game (state/saved_game copies hexWork whole), a new picture (LosImage::install_picture)
//   and the tests that read the record after a search see them written.

#include <cstdint>
#include <vector>

namespace gh {

class Game;
class LosImage;

// The marks one trace left.
struct TraceMarks {
    bool fullClear = true;          // marksNeedFullClear after it
    std::vector<uint16_t> marked;   // markedHexes after it
    std::vector<uint64_t> marks;    // losVisited << 32 | losMark of each marked hex
};

// The image with the game's trace marks written as the last trace left them (marks given again
// written over the record first).
LosImage& Settled_Trace_Marks(Game& g);

// Leaves the game's marks as the trace that left `marks` left them, the next time they are read:
// the marks of the trace before cleared as a trace clears them, these set. `marks` must stay
// as it is until the marks are settled.
void Give_Trace_Marks_Again(Game& g, const TraceMarks& marks);

} // namespace gh
