#include "ai/move/route_step_tables.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "ai/shared/neighbour_order.h"
#include "board/hex_geometry.h"
#include "board/hex_occupancy.h"

namespace gh {
namespace {

using NeighbourTable = std::vector<std::array<int32_t, HEX_STEP_DIRECTIONS>>;

NeighbourTable Build_Neighbours()
{
    NeighbourTable table(MAP_HEXES);
    for (int x = 0; x < MAP_COLUMNS; ++x)
        for (int y = 0; y < MAP_ROWS; ++y) {
            const auto around = Computer_Neighbours(x, y);
            for (int d = 0; d < HEX_STEP_DIRECTIONS; ++d) {
                const HexPair& n = around[size_t(d)];
                table[size_t(x * MAP_ROWS + y)][size_t(d)] = Is_Hex_In_Grid(n.x, n.y) ? n.x * MAP_ROWS + n.y : -1;
            }
        }
    return table;
}

using RecordHead = RouteRecordHead;
using Chunk = RecordHead::Bytes;
constexpr size_t CHUNK_BYTES = sizeof(Chunk);
// Where each chunk of the head lies in the record: the first 80 bytes, then the 16 from onMap.
constexpr size_t TAIL_AT = offsetof(HexRecord, onMap);
constexpr size_t CHUNK_AT[RecordHead::CHUNKS] = {0, 16, 32, 48, 64, TAIL_AT};
constexpr size_t LEAD_BYTES = CHUNK_AT[RecordHead::CHUNKS - 2] + CHUNK_BYTES;

template <class Field>
constexpr bool In_Lead(size_t at)
{
    return at + sizeof(Field) <= LEAD_BYTES;
}
template <class Field>
constexpr bool In_Tail(size_t at)
{
    return at >= TAIL_AT && at + sizeof(Field) <= TAIL_AT + CHUNK_BYTES;
}
static_assert(In_Lead<int16_t>(offsetof(HexRecord, terrain)) && In_Lead<int16_t>(offsetof(HexRecord, feature)) &&
                  In_Lead<int16_t>(offsetof(HexRecord, road)) && In_Lead<int16_t>(offsetof(HexRecord, overlay)) &&
                  In_Lead<int16_t>(offsetof(HexRecord, wreck)) && In_Lead<int16_t>(offsetof(HexRecord, losImageX)) &&
                  In_Lead<int16_t>(offsetof(HexRecord, losImageY)) && In_Lead<uint16_t>(offsetof(HexRecord, afv2)) &&
                  In_Tail<int16_t>(offsetof(HexRecord, smoke)) && In_Tail<int32_t>(offsetof(HexRecord, onMap)),
              "the head holds every field of the copy and both stacks' slots");
static_assert(TAIL_AT >= LEAD_BYTES && TAIL_AT + CHUNK_BYTES <= sizeof(HexRecord));

Chunk Record_Chunk(const HexRecord& hex, int c)
{
    Chunk chunk;
    std::memcpy(&chunk, reinterpret_cast<const unsigned char*>(&hex) + CHUNK_AT[c], CHUNK_BYTES);
    return chunk;
}

void Copy_Record_Head(RecordHead& head, const HexRecord& hex)
{
    for (int c = 0; c < RecordHead::CHUNKS; ++c) head.bytes[c] = Record_Chunk(hex, c);
}

// Whether the heads of N records differ from their kept heads at all. The first 64 bytes of the
// head lie side by side in the record and in the copy: they are compared 32 at a time where the
// processor has such vectors (two of 16 where not), the other two chunks 16 at a time.
template <int N>
[[gnu::always_inline]] inline bool Heads_Differ(const HexRecord* hexes, const RecordHead* heads)
{
    using Wide = long long __attribute__((vector_size(32)));
    static_assert(CHUNK_AT[1] == CHUNK_AT[0] + CHUNK_BYTES && CHUNK_AT[2] == CHUNK_AT[0] + sizeof(Wide) &&
                  CHUNK_AT[3] == CHUNK_AT[2] + CHUNK_BYTES && CHUNK_AT[0] == 0);
    Wide wide{};
    Chunk narrow{};
#pragma GCC unroll 8
    for (int k = 0; k < N; ++k) {
        const auto* hex = reinterpret_cast<const unsigned char*>(&hexes[k]);
        const auto* head = reinterpret_cast<const unsigned char*>(&heads[k]);
        Wide hexLow, headLow, hexHigh, headHigh;
        std::memcpy(&hexLow, hex, sizeof(Wide));
        std::memcpy(&headLow, head, sizeof(Wide));
        std::memcpy(&hexHigh, hex + sizeof(Wide), sizeof(Wide));
        std::memcpy(&headHigh, head + sizeof(Wide), sizeof(Wide));
        wide |= (hexLow ^ headLow) | (hexHigh ^ headHigh);
        narrow |= (Record_Chunk(hexes[k], 4) ^ heads[k].bytes[4]) | (Record_Chunk(hexes[k], 5) ^ heads[k].bytes[5]);
    }
    const Chunk all = narrow | Chunk{wide[0], wide[1]} | Chunk{wide[2], wide[3]};
    return (all[0] | all[1]) != 0;
}

bool Same_Record_Head(const RecordHead& head, const HexRecord& hex) { return !Heads_Differ<1>(&hex, &head); }

// The scan runs down each column FEW hexes at a time, the column's last few (MAP_ROWS % FEW) in a
// shorter run.
constexpr int FEW = 8;
constexpr int FULL_RUNS = MAP_ROWS / FEW, SHORT_RUN = MAP_ROWS % FEW;
constexpr int RUNS_PER_COLUMN = FULL_RUNS + (SHORT_RUN > 0 ? 1 : 0);
using ChangedRuns = std::array<uint8_t, size_t(MAP_COLUMNS) * RUNS_PER_COLUMN>;

// On x86-64 the scan is compiled twice, for processors with 32-byte vectors and without, the one
// that fits chosen when the program starts; elsewhere once, for the target's own vectors.
#if defined(__x86_64__)
#define SCAN_FOR_EACH_PROCESSOR [[gnu::target_clones("avx2", "default")]]
#else
#define SCAN_FOR_EACH_PROCESSOR
#endif

// Notes which runs hold a hex whose head differs from its kept one.
SCAN_FOR_EACH_PROCESSOR void Find_Changed_Runs(const CQARVDoc& doc, const RecordHead* heads, ChangedRuns& changed)
{
    for (int x = 0; x < MAP_COLUMNS; ++x) {
        const HexRecord* column = doc.hexes[x];
        const RecordHead* kept = heads + x * MAP_ROWS;
        uint8_t* runs = &changed[size_t(x) * RUNS_PER_COLUMN];
        for (int r = 0; r < FULL_RUNS; ++r) runs[r] = Heads_Differ<FEW>(column + r * FEW, kept + r * FEW);
        if constexpr (SHORT_RUN > 0)
            runs[FULL_RUNS] = Heads_Differ<SHORT_RUN>(column + FULL_RUNS * FEW, kept + FULL_RUNS * FEW);
    }
}
#undef SCAN_FOR_EACH_PROCESSOR

} // namespace

const std::array<int32_t, HEX_STEP_DIRECTIONS>& Route_Neighbours(int i)
{
    static const NeighbourTable table = Build_Neighbours();
    return table[size_t(i)];
}

void RouteStepTables::Begin_Search(const CQARVDoc& doc, uint64_t picture)
{
    const bool fresh =
        !started_ || chart_ != doc.terrainChart || month_ != doc.scenario.month || picture_ != picture;
    if (fresh) {
        // Nothing kept is known to hold: every hex is copied afresh and every answer forgotten.
        Forget_All();
        chart_ = doc.terrainChart;
        month_ = doc.scenario.month;
        picture_ = picture;
        started_ = true;
    }
    // The hexes in the order of the records (x * MAP_ROWS + y), which the memory reads ahead, a
    // few at a time: almost none changes between two searches, so the heads of a run of hexes
    // are compared in one go and each is looked at on its own only when one of them differs.
    if (fresh) {
        for (int x = 0; x < MAP_COLUMNS; ++x)
            for (int y = 0; y < MAP_ROWS; ++y) Check_Hex(x * MAP_ROWS + y, doc.hexes[x][y], true);
        return;
    }
    ChangedRuns changed;
    Find_Changed_Runs(doc, heads_.data(), changed);
    for (int x = 0; x < MAP_COLUMNS; ++x)
        for (int r = 0; r < RUNS_PER_COLUMN; ++r) {
            if (!changed[size_t(x) * RUNS_PER_COLUMN + size_t(r)]) continue;
            for (int y = r * FEW; y < std::min((r + 1) * FEW, MAP_ROWS); ++y)
                Check_Hex(x * MAP_ROWS + y, doc.hexes[x][y], false);
        }
}

void RouteStepTables::Check_Hex(int i, const HexRecord& hex, bool fresh)
{
    // Unchanged since its copy was compared and its empty_ taken: both hold.
    if (!fresh && Same_Record_Head(heads_[size_t(i)], hex)) return;
    Copy_Record_Head(heads_[size_t(i)], hex);
    empty_[size_t(i)] = Hex_Holds_No_Piece(hex) ? 1 : 0;
    if (!fresh && Same_Step_Inputs(copies_[size_t(i)], hex)) return;
    // A hex seen for the first time since everything was forgotten has nothing kept to forget.
    if (!fresh) Forget_Hex(i);
    copies_[size_t(i)] = Hex_Step_Inputs(hex);
}

RouteStepTable& RouteStepTables::Table(uint64_t key)
{
    ++uses_;
    for (RouteStepTable& t : tables_)
        if (t.key == key) {
            t.lastUsed = uses_;
            return t;
        }
    RouteStepTable* t = nullptr;
    if (tables_.size() < MAX_TABLES) {
        t = &tables_.emplace_back();
        t->step.resize(size_t(MAP_HEXES) * HEX_STEP_DIRECTIONS);
        t->entry.resize(MAP_HEXES);
    } else {
        t = &*std::min_element(tables_.begin(), tables_.end(),
                               [](const RouteStepTable& a, const RouteStepTable& b) { return a.lastUsed < b.lastUsed; });
    }
    std::fill(t->step.begin(), t->step.end(), RouteStepTable::Step{0.0f, STEP_UNKNOWN, 0});
    std::fill(t->entry.begin(), t->entry.end(), uint8_t(STEP_UNKNOWN));
    t->key = key;
    t->lastUsed = uses_;
    return *t;
}

void RouteStepTables::Forget_Hex(int i)
{
    const auto& around = Route_Neighbours(i);
    for (RouteStepTable& t : tables_) {
        t.entry[size_t(i)] = STEP_UNKNOWN;
        for (int d = 0; d < HEX_STEP_DIRECTIONS; ++d) {
            t.step[size_t(i) * HEX_STEP_DIRECTIONS + size_t(d)].state = STEP_UNKNOWN;
            // The neighbour's step into this hex.
            const int n = around[size_t(d)];
            if (n < 0) continue;
            const auto& back = Route_Neighbours(n);
            for (int e = 0; e < HEX_STEP_DIRECTIONS; ++e)
                if (back[size_t(e)] == i) t.step[size_t(n) * HEX_STEP_DIRECTIONS + size_t(e)].state = STEP_UNKNOWN;
        }
    }
}

void RouteStepTables::Forget_All()
{
    for (RouteStepTable& t : tables_) {
        std::fill(t.step.begin(), t.step.end(), RouteStepTable::Step{0.0f, STEP_UNKNOWN, 0});
        std::fill(t.entry.begin(), t.entry.end(), uint8_t(STEP_UNKNOWN));
    }
}

} // namespace gh
