#pragma once
// An open level-0 map with a few roads, hills and a bridge, and its line-of-sight image, for
// the tests whose answers depend on a step following a road across a hexside. The image is
// painted once per test program and copied into each fresh fixture, so every test starts from
// a clean record without paying for a paint.
//
//   row 70  dirt road east-west through (5, 70) .. (7, 70); (7, 70) is brush
//   row 74  paved road east-west through (5, 74) .. (7, 74)
//   row 72  dirt road (9, 72), bridge over water (10, 72), dirt road (11, 72), all east-west
//   row 80  road east-west: (5, 80) level 0, (6, 80) level 1, (7, 80) level 2
//   row 84  road east-west: (5, 84) level 0, (6, 84) level 2, (7, 84) level 0
//   row 88  road east-west: (5, 88) level 0, (6, 88) level 3

#include <memory>

#include "board/hex_geometry.h"
#include "data/road_patterns.h"
#include "support/los_fixture.h"

namespace gh::test {

inline int16_t East_West_Road(int16_t base)
{
    return int16_t(base + Road_Pattern_For_Sides(Hexside_Bit(DIR_EAST) | Hexside_Bit(DIR_WEST)));
}

inline void Lay_Road_Map(CQARVDoc& doc)
{
    int16_t dirt = East_West_Road(ROAD_DIRT), paved = East_West_Road(ROAD_PAVED);
    for (int x : {5, 6, 7}) {
        doc.hex(x, 70).road = dirt;
        doc.hex(x, 74).road = paved;
        doc.hex(x, 80).road = dirt;
        doc.hex(x, 84).road = dirt;
    }
    doc.hex(7, 70).terrain = TER_BRUSH;
    doc.hex(9, 72).road = dirt;
    doc.hex(10, 72).terrain = TER_WATER;
    doc.hex(10, 72).road = BRIDGE;
    doc.hex(11, 72).road = dirt;
    doc.hex(6, 80).terrain = TER_HILL_1;
    doc.hex(7, 80).terrain = TER_HILL_2;
    doc.hex(6, 84).terrain = TER_HILL_2;
    for (int x : {5, 6}) doc.hex(x, 88).road = dirt;
    doc.hex(6, 88).terrain = TER_HILL_3;
}

struct RoadMap : LosFixture {
    RoadMap()
    {
        Lay_Road_Map(doc);
        const LosFixture& painted = Painted();
        game.los = painted.game.los;
        for (int x = 0; x < MAP_COLUMNS; ++x)
            for (int y = 0; y < MAP_ROWS; ++y) {
                doc.hex(x, y).losImageX = painted.doc.hex(x, y).losImageX;
                doc.hex(x, y).losImageY = painted.doc.hex(x, y).losImageY;
            }
    }

    static const LosFixture& Painted()
    {
        static const std::unique_ptr<LosFixture> painted = [] {
            auto f = std::make_unique<LosFixture>();
            Lay_Road_Map(f->doc);
            f->paint();
            return f;
        }();
        return *painted;
    }
};

} // namespace gh::test
