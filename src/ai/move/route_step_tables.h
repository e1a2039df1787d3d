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
// table (the terrain chart, the month, the line-of-sight picture, the table's key). At the
// start of every search (Begin_Search) every hex's fields are compared with the copy taken
// when its answers were worked out; when any differs, every answer of every table that involves
// the hex (its own six steps and the six steps into it) is forgotten. The game-wide inputs are
// compared there too, and a difference forgets everything. Nothing changes the game while a
// search runs. So every kept answer a search reads was worked out from inputs equal to the
// present ones, and the routines that work it out read nothing else. A step into a road or
// bridge hex also asks the hexside crossing, which reads the picture around the two hexes'
// origins in it (their losImageX / losImageY, among the fields compared) and nothing else of
// the game; the picture is named by a number no other picture has had, so a new one (a new
// game's, a test's own) forgets everything.

#include <array>
#include <cstdint>
#include <vector>

#include "state/document.h"

namespace gh {

inline constexpr int HEX_STEP_DIRECTIONS = 6;

// The hexes around hex i (x * MAP_ROWS + y) in the computer's neighbour order, -1 off the grid;
// those of every hex lie in one array in the hexes' order (&Route_Neighbours(0) + i).
const std::array<int32_t, HEX_STEP_DIRECTIONS>& Route_Neighbours(int i);

// The fields of a hex record that the kept answers read.
struct HexStepInputs {
    int16_t terrain = 0, feature = 0, road = 0, overlay = 0, smoke = 0, wreck = 0;
    int16_t losImageX = 0, losImageY = 0;
    int32_t onMap = 0;
    bool operator==(const HexStepInputs&) const = default;
};
inline HexStepInputs Hex_Step_Inputs(const HexRecord& hex)
{
    return {hex.terrain, hex.feature, hex.road, hex.overlay, hex.smoke, hex.wreck, hex.losImageX, hex.losImageY, hex.onMap};
}
// The copy equal to Hex_Step_Inputs(hex), every field compared (without a branch per field: the
// scan at each search compares every hex of the map).
inline bool Same_Step_Inputs(const HexStepInputs& copy, const HexRecord& hex)
{
    static_assert(sizeof(HexStepInputs) == 20, "a field added to the copy is compared here too");
    const int differs = (copy.terrain ^ hex.terrain) | (copy.feature ^ hex.feature) | (copy.road ^ hex.road) |
                        (copy.overlay ^ hex.overlay) | (copy.smoke ^ hex.smoke) | (copy.wreck ^ hex.wreck) |
                        (copy.losImageX ^ hex.losImageX) | (copy.losImageY ^ hex.losImageY) | (copy.onMap ^ hex.onMap);
    return differs == 0;
}

// A kept answer of a step, or of entering a hex.
enum KeptStep : uint8_t {
    STEP_UNKNOWN = 0,  // not worked out since its hexes last changed
    STEP_REFUSED,      // the ground forbids the step
    STEP_PRICED,       // allowed by the ground at the kept cost
};

// The answers of one kind of mover (one table key).
struct RouteStepTable {
    uint64_t key = 0;
    uint64_t lastUsed = 0;
    // Per hex * 6 + direction: the KeptStep of the step, and its cost when STEP_PRICED.
    struct Step {
        float cost;
        uint8_t state;
        uint8_t band;  // a personnel table's: the code of the banded cost (path_search.cpp)
    };
    std::vector<Step> step;
    std::vector<uint8_t> entry;     // KeptStep per hex: the ground's part of the tests of entering it
};

// The bytes of a hex record that the scan at each search compares: its first 80 (every field of
// HexStepInputs but smoke and onMap, and both stacks' slots) and the 16 from its onMap (its smoke
// among them). While they read the same as when a hex's copy was compared and its emptiness
// taken, both hold: the hex is passed over in a few wide compares instead of field by field.
struct RouteRecordHead {
    using Bytes = long long __attribute__((vector_size(16)));
    static constexpr int CHUNKS = 6;
    Bytes bytes[CHUNKS];
};

class RouteStepTables {
public:
    // At the start of a search: compares the game-wide inputs and every hex's fields with the
    // copies its kept answers were worked out from (forgetting those of a hex that changed), in
    // the records' own order, and notes which hexes hold no piece. `picture`: the number of the
    // line-of-sight picture the hexside crossings are read from (HexsideCrossings::picture).
    void Begin_Search(const CQARVDoc& doc, uint64_t picture);
    // Hex i holds no piece in either stack (as Begin_Search found it).
    bool Holds_No_Piece(int i) const { return empty_[size_t(i)] != 0; }
    // The table of the key, kept or new (then all unknown).
    RouteStepTable& Table(uint64_t key);

private:
    // Hex i's head, copy and emptiness brought up to date; `fresh`: nothing of it is kept.
    void Check_Hex(int i, const HexRecord& hex, bool fresh);
    void Forget_Hex(int i);
    void Forget_All();

    static constexpr size_t MAX_TABLES = 6;
    std::vector<RouteStepTable> tables_;
    // Per hex: its record's head as it was when its copy was compared and its empty_ taken.
    std::vector<RouteRecordHead> heads_ = std::vector<RouteRecordHead>(MAP_HEXES);
    // Per hex: the copy of its fields the kept answers were worked out from.
    std::vector<HexStepInputs> copies_ = std::vector<HexStepInputs>(MAP_HEXES);
    std::vector<uint8_t> empty_ = std::vector<uint8_t>(MAP_HEXES, 0);
    uint64_t uses_ = 0;
    bool started_ = false;
    TerrainChart chart_{};
    int64_t month_ = 0;
    uint64_t picture_ = 0;
};

} // namespace gh
