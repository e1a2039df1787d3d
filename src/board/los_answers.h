#pragma once
// Kept answers of the silent one-way line-of-sight trace (Check_LOS_FOW). Fog of war, the
// line-of-sight tool and the computer's nearest-hex searches ask the same pairs of hexes again
// and again while the pieces move: after every move the tool traces from the mover's hex to
// every watching hex, and fog of war from the hex entered to every hex of the other side.
//
// A trace's answer and everything it leaves in the game (its count in losCheckCount, the trace
// marks of the hexes it counted, the hindrances) follow from what it reads: its two end hexes,
// the hexes of its line up to where it stopped, the scenario's month and visibility, and the
// image the line is drawn on. So a trace is kept with the hexes it read. It is given again,
// with the same marks and hindrances left in the game and counted as the trace counts itself,
// while every one of those hexes still reads as it did (terrain, feature, overlay, smoke, a
// wreck, a stopped vehicle); otherwise it is traced anew. A new month or visibility, or an image
// painted anew, forgets every kept trace.
//
// What a hex read as is remembered once per hex, with the moment (a count of changes) it was last
// seen to change: a kept trace stands while none of its hexes has been seen to change since it
// was made, each hex being looked at again as the trace is asked.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "board/open_table.h"

namespace gh {

class CQARVDoc;
class Game;

class TraceAnswers {
public:
    // Check_LOS_FOW from hex 1 to hex 2 (both on the grid), given from the kept trace when it
    // stands.
    int trace(Game& g, int x1, int y1, int x2, int y2);
    void clear();
    size_t size() const { return entries_.size(); }
    // Traces given again and traces run (for the benchmarks and tests).
    int64_t hits = 0;
    int64_t misses = 0;

private:
    struct Entry {
        uint32_t madeAt = 0;      // the count of changes when the trace was made
        uint32_t first = 0;       // the hexes read, in read_
        uint32_t marksFirst = 0;  // the hexes the trace marked, in marks_
        uint16_t count = 0;
        uint16_t marksCount = 0;
        int16_t hindrance = 0, smokeHindrance = 0;
        uint8_t answer = 0;
    };
    bool stands(const CQARVDoc& doc, const Entry& e);
    // Looks at hex h again: its change moment is renewed when it reads otherwise than before.
    uint32_t changed_at(const CQARVDoc& doc, uint16_t h);
    void give_again(Game& g, const Entry& e) const;
    // The scenario and image the kept traces were made on; a change forgets them all.
    void check_scenario(Game& g);

    // The kept traces by line key.
    OpenTable<Entry> entries_;
    std::vector<uint16_t> read_;    // hex index x * 97 + y
    // Per hex: what it read as when last looked at (Hex_Trace_State), and when that changed.
    std::vector<uint64_t> known_;
    std::vector<uint32_t> changedAt_;
    uint32_t changes_ = 0;
    std::vector<uint16_t> marks_;   // hex index, top bit: its terrain hindrance was counted too
    std::vector<uint16_t> reading_;  // the hexes the trace being kept reads
    uint32_t scenario_ = 0;
    int64_t imageClears_ = -1;
};

// What a trace reads of a hex: its terrain (its level and obstacle height), feature, overlay,
// which smoke lies there, whether it holds a wreck and whether a stopped vehicle stands in it.
uint64_t Hex_Trace_State(const CQARVDoc& doc, int x, int y);

// The game's kept traces (held by its image, made on first use).
TraceAnswers& Trace_Answers(Game& g);
// Check_LOS_FOW through the game's kept traces.
int Kept_LOS_FOW(Game& g, int x1, int y1, int x2, int y2);

} // namespace gh
