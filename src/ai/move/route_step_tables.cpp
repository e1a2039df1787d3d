#include "ai/move/route_step_tables.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "ai/shared/neighbour_order.h"
#include "board/hex_geometry.h"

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

// The bits in which the heads of N records differ from their kept heads, all in one.
template <int N>
Chunk Head_Differences(const HexRecord* hexes, const RecordHead* heads)
{
    Chunk differs{};
#pragma GCC unroll 8
    for (int k = 0; k < N; ++k)
        for (int c = 0; c < RecordHead::CHUNKS; ++c) differs |= Record_Chunk(hexes[k], c) ^ heads[k].bytes[c];
    return differs;
}

bool Any_Bit(Chunk bits) { return (bits[0] | bits[1]) != 0; }

bool Same_Record_Head(const RecordHead& head, const HexRecord& hex)
{
    return !Any_Bit(Head_Differences<1>(&hex, &head));
}

} // namespace

const std::array<int32_t, HEX_STEP_DIRECTIONS>& Route_Neighbours(int i)
{
    static const NeighbourTable table = Build_Neighbours();
    return table[size_t(i)];
}

bool Hex_Holds_No_Piece(const HexRecord& hex)
{
    // The 22 slots of both stacks lie side by side in the record.
    static_assert(offsetof(HexRecord, units2) == offsetof(HexRecord, units) + sizeof(HexRecord::units));
    static_assert(offsetof(HexRecord, afv) == offsetof(HexRecord, units2) + sizeof(HexRecord::units2));
    static_assert(offsetof(HexRecord, afv2) == offsetof(HexRecord, afv) + sizeof(HexRecord::afv));
    static constexpr size_t SLOTS = 2 * HEX_UNIT_SLOTS + 2;
    static const std::array<uint16_t, SLOTS> free = [] {
        std::array<uint16_t, SLOTS> slots;
        slots.fill(NONE);
        return slots;
    }();
    const auto* first = reinterpret_cast<const unsigned char*>(&hex) + offsetof(HexRecord, units);
    return std::memcmp(first, free.data(), sizeof(free)) == 0;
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
    // few at a time: almost none changes between two searches, so the heads of a few hexes are
    // compared in one go and each is looked at on its own only when one of them differs.
    static constexpr int FEW = 8;
    const RecordHead* heads = heads_.data();
    for (int x = 0; x < MAP_COLUMNS; ++x) {
        const HexRecord* column = doc.hexes[x];
        const int first = x * MAP_ROWS;
        int y = 0;
        for (; y + FEW <= MAP_ROWS; y += FEW) {
            if (!fresh && !Any_Bit(Head_Differences<FEW>(column + y, heads + first + y))) continue;
            for (int k = y; k < y + FEW; ++k) Check_Hex(first + k, column[k], fresh);
        }
        // The column's last few, one at a time.
        for (; y < MAP_ROWS; ++y)
            if (fresh || !Same_Record_Head(heads[first + y], column[y])) Check_Hex(first + y, column[y], fresh);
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
