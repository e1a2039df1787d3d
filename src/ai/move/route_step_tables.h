#pragma once
// What the route search knows of the map's steps from one search to the next.
//
// Most of a step's test and cost depends on the ground alone: whether either end is water
// without a bridge, how the levels change, what the terrain chart charges for the hex entered
// with its feature, overlay, wreck and smoke. The computer makes hundreds of searches in a
// Movement segment over a map whose ground hardly changes, so these answers are kept per hex
// and direction and worked out again only where the ground changed.
//
// Why a kept answer is the answer the step would get now: an answer is worked out from the
// records of its two hexes (the fields in HexStepInputs) and from the game-wide inputs of its
// table (the terrain chart, the month, the table's key). Once per search, before a search reads
// any answer that involves a hex, the hex's fields are compared with the copy taken when its
// answers were worked out (Check_Hex); when any differs, every answer of every table that
// involves the hex (its own six steps and the six steps into it) is forgotten. The game-wide
// inputs are compared at the start of every search (Begin_Search), and a difference forgets
// everything. Nothing changes the game while a search runs. So every kept answer a search reads
// was worked out from inputs equal to the present ones, and the routines that work it out read
// nothing else. Steps whose answer also depends on the line-of-sight picture (into a road or
// bridge hex: the hexside crossing) are never kept; the search works them out every time.

#include <array>
#include <cstdint>
#include <vector>

#include "state/document.h"

namespace gh {

inline constexpr int HEX_STEP_DIRECTIONS = 6;

// The hexes around hex i (x * MAP_ROWS + y) in the computer's neighbour order, -1 off the grid.
const std::array<int32_t, HEX_STEP_DIRECTIONS>& Route_Neighbours(int i);

// The fields of a hex record that the kept answers read.
struct HexStepInputs {
    int16_t terrain = 0, feature = 0, road = 0, overlay = 0, smoke = 0, wreck = 0;
    int32_t onMap = 0;
    bool operator==(const HexStepInputs&) const = default;
};
inline HexStepInputs Hex_Step_Inputs(const HexRecord& hex)
{
    return {hex.terrain, hex.feature, hex.road, hex.overlay, hex.smoke, hex.wreck, hex.onMap};
}

// A kept answer of a step, or of entering a hex.
enum KeptStep : uint8_t {
    STEP_UNKNOWN = 0,  // not worked out since its hexes last changed
    STEP_REFUSED,      // the ground forbids the step
    STEP_PRICED,       // allowed by the ground at the kept cost
    STEP_LIVE,         // to be worked out at every search
};

// The answers of one kind of mover (one table key).
struct RouteStepTable {
    uint64_t key = 0;
    uint64_t lastUsed = 0;
    // Per hex * 6 + direction: the KeptStep of the step, and its cost when STEP_PRICED.
    struct Step {
        float cost;
        uint8_t state;
    };
    std::vector<Step> step;
    std::vector<uint8_t> entry;     // KeptStep per hex: the ground's part of the tests of entering it
};

class RouteStepTables {
public:
    // At the start of a search: compares the game-wide inputs and opens a new round of hex checks.
    void Begin_Search(const CQARVDoc& doc);
    // Before the search reads an answer involving hex i (on the grid).
    void Check_Hex(const CQARVDoc& doc, int i)
    {
        HexCopy& copy = copies_[size_t(i)];
        if (copy.round == round_) return;
        copy.round = round_;
        const HexStepInputs now = Hex_Step_Inputs(doc.hexes[i / MAP_ROWS][i % MAP_ROWS]);
        if (copy.copied && copy.inputs == now) return;
        copy.inputs = now;
        // A hex seen for the first time since everything was forgotten has nothing kept to forget.
        if (copy.copied) Forget_Hex(i);
        copy.copied = 1;
    }
    // Asks the memory for the record of hex i and its copy, for a search about to read them
    // (the six hexes around the hex it expands: the loads then overlap).
    void Prefetch_Hex(const CQARVDoc& doc, int i) const
    {
        __builtin_prefetch(&copies_[size_t(i)]);
        const char* record = reinterpret_cast<const char*>(&doc.hexes[i / MAP_ROWS][i % MAP_ROWS]);
        __builtin_prefetch(record);
        __builtin_prefetch(record + 64);
        __builtin_prefetch(record + sizeof(HexRecord) / 2);
    }
    // The table of the key, kept or new (then all unknown).
    RouteStepTable& Table(uint64_t key);

    // How many answers were forgotten for changed hexes, and tables begun afresh (for tests).
    int64_t hexesForgotten() const { return hexesForgotten_; }
    int64_t tablesBegun() const { return tablesBegun_; }

private:
    void Forget_Hex(int i);
    void Forget_All();

    static constexpr size_t MAX_TABLES = 6;
    std::vector<RouteStepTable> tables_;
    // Per hex: the copy of its fields the kept answers were worked out from, and the round of
    // the search that last checked it.
    struct HexCopy {
        HexStepInputs inputs;
        uint32_t round = 0;
        uint8_t copied = 0;
    };
    std::vector<HexCopy> copies_ = std::vector<HexCopy>(MAP_HEXES);
    uint32_t round_ = 0;
    uint64_t uses_ = 0;
    bool started_ = false;
    TerrainChart chart_{};
    int64_t month_ = 0;
    int64_t hexesForgotten_ = 0, tablesBegun_ = 0;
};

} // namespace gh
