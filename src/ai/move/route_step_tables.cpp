#include "ai/move/route_step_tables.h"

#include <algorithm>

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

} // namespace

const std::array<int32_t, HEX_STEP_DIRECTIONS>& Route_Neighbours(int i)
{
    static const NeighbourTable table = Build_Neighbours();
    return table[size_t(i)];
}

void RouteStepTables::Begin_Search(const CQARVDoc& doc)
{
    if (!started_ || chart_ != doc.terrainChart || month_ != doc.scenario.month) {
        // Nothing kept is known to hold: every hex is compared afresh and every answer forgotten.
        Forget_All();
        chart_ = doc.terrainChart;
        month_ = doc.scenario.month;
        started_ = true;
    }
    if (++round_ == 0) {
        // The round counter wrapped: no hex may count as checked in the new round.
        for (HexCopy& copy : copies_) copy.round = 0;
        round_ = 1;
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
    std::fill(t->step.begin(), t->step.end(), RouteStepTable::Step{0.0f, STEP_UNKNOWN});
    std::fill(t->entry.begin(), t->entry.end(), uint8_t(STEP_UNKNOWN));
    t->key = key;
    t->lastUsed = uses_;
    ++tablesBegun_;
    return *t;
}

void RouteStepTables::Forget_Hex(int i)
{
    ++hexesForgotten_;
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
        std::fill(t.step.begin(), t.step.end(), RouteStepTable::Step{0.0f, STEP_UNKNOWN});
        std::fill(t.entry.begin(), t.entry.end(), uint8_t(STEP_UNKNOWN));
    }
    // Every hex's fields are copied afresh when next checked.
    for (HexCopy& copy : copies_) copy.copied = 0;
}

} // namespace gh
