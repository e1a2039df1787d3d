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
constexpr size_t HEAD_BYTES = sizeof(RecordHead::bytes);
static_assert(offsetof(HexRecord, terrain) + sizeof(HexRecord::terrain) <= HEAD_BYTES &&
                  offsetof(HexRecord, feature) + sizeof(HexRecord::feature) <= HEAD_BYTES &&
                  offsetof(HexRecord, road) + sizeof(HexRecord::road) <= HEAD_BYTES &&
                  offsetof(HexRecord, overlay) + sizeof(HexRecord::overlay) <= HEAD_BYTES &&
                  offsetof(HexRecord, wreck) + sizeof(HexRecord::wreck) <= HEAD_BYTES &&
                  offsetof(HexRecord, losImageX) + sizeof(HexRecord::losImageX) <= HEAD_BYTES &&
                  offsetof(HexRecord, losImageY) + sizeof(HexRecord::losImageY) <= HEAD_BYTES &&
                  offsetof(HexRecord, afv2) + sizeof(HexRecord::afv2) <= HEAD_BYTES,
              "the head holds every field of the copy but smoke and onMap, and both stacks' slots");

void Copy_Record_Head(RecordHead& head, const HexRecord& hex)
{
    std::memcpy(head.bytes, &hex, HEAD_BYTES);
    head.smoke = hex.smoke;
    head.onMap = hex.onMap;
}

bool Same_Record_Head(const RecordHead& head, const HexRecord& hex)
{
    RecordHead::Bytes now[5];
    std::memcpy(now, &hex, HEAD_BYTES);
    const RecordHead::Bytes differs =
        (now[0] ^ head.bytes[0]) | (now[1] ^ head.bytes[1]) | (now[2] ^ head.bytes[2]) | (now[3] ^ head.bytes[3]) |
        (now[4] ^ head.bytes[4]);
    uint64_t halves[2];
    std::memcpy(halves, &differs, sizeof(halves));
    return (halves[0] | halves[1]) == 0 && head.smoke == hex.smoke && head.onMap == hex.onMap;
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
    if (!started_ || chart_ != doc.terrainChart || month_ != doc.scenario.month || picture_ != picture) {
        // Nothing kept is known to hold: every hex is compared afresh and every answer forgotten.
        Forget_All();
        chart_ = doc.terrainChart;
        month_ = doc.scenario.month;
        picture_ = picture;
        started_ = true;
    }
    // The hexes in the order of the records (x * MAP_ROWS + y), which the memory reads ahead.
    for (int x = 0, i = 0; x < MAP_COLUMNS; ++x)
        for (int y = 0; y < MAP_ROWS; ++y, ++i) {
            const HexRecord& hex = doc.hexes[x][y];
            // Unchanged since its copy was compared and its empty_ taken: both hold.
            if (copied_[size_t(i)] && Same_Record_Head(heads_[size_t(i)], hex)) continue;
            Copy_Record_Head(heads_[size_t(i)], hex);
            empty_[size_t(i)] = Hex_Holds_No_Piece(hex) ? 1 : 0;
            if (copied_[size_t(i)] && Same_Step_Inputs(copies_[size_t(i)], hex)) continue;
            // A hex seen for the first time since everything was forgotten has nothing kept to forget.
            if (copied_[size_t(i)]) Forget_Hex(i);
            copies_[size_t(i)] = Hex_Step_Inputs(hex);
            copied_[size_t(i)] = 1;
        }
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
    // Every hex's fields are copied afresh when next checked.
    std::fill(copied_.begin(), copied_.end(), uint8_t(0));
}

} // namespace gh
