#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/covered_arcs.h"
#include "board/hex_geometry.h"
#include "support/board_builder.h"
#include "support/game_fixture.h"

namespace gh {
namespace {

// A fully open map with one gun and one vehicle on it.
struct ArcMap {
    test::GameFixture f;
    test::BoardBuilder b{f.doc};
    CQARVDoc& doc = f.doc;
    OrdnanceRecord* gun;
    AfvRecord* afv;

    ArcMap()
    {
        for (int x = 0; x < MAP_COLUMNS; ++x)
            for (int y = 0; y < MAP_ROWS; ++y) b.hex(x, y);
        gun = &b.free_gun(10, 10, NAT_GERMAN, 0);
        afv = &b.vehicle(10, 10, NAT_GERMAN);
    }

    void place(int x, int y, int facing)
    {
        gun->x = afv->x = int16_t(x);
        gun->y = afv->y = int16_t(y);
        gun->facing = afv->turretFacing = int16_t(facing);
        afv->hullFacing = int16_t(HULL_FACING_BASE + facing);
    }

    int marked(int x, int y) const { return doc.work(x, y).arcMark; }
    int code(int x, int y) const { return doc.work(x, y).arcCode; }
    int hull_marked(int x, int y) const { return doc.work(x, y).hullArcMark; }
    int hull_code(int x, int y) const { return doc.work(x, y).hullArcCode; }

    // Hexes whose marks (of either set) are not in the cleared state.
    int dirty_marks(bool hull) const
    {
        int n = 0;
        for (const HexWorkRecord& w : doc.hexWork)
            n += hull ? (w.hullArcMark != 0 || w.hullArcCode != NONE) : (w.arcMark != 0 || w.arcCode != NONE);
        return n;
    }
};

// The wedge of hexes reachable by a steps in direction f and b steps in direction f + 1, clipped
// to the grid: the arc every walker paints on a map without holes.
std::vector<int> Wedge(int x0, int y0, int f)
{
    std::vector<int> in(MAP_HEXES, 0);
    HexPair ray{x0, y0};
    for (int a = 0; a < 140; ++a, ray = Hex_Neighbour(ray.x, ray.y, f)) {
        HexPair p = ray;
        for (int b = 0; b < 140; ++b, p = Hex_Neighbour(p.x, p.y, (f + 1) % 6))
            if (Is_Hex_In_Grid(p.x, p.y)) in[p.x * MAP_ROWS + p.y] = 1;
    }
    return in;
}

std::string Describe(const std::vector<int>& want, const int32_t (*display)[3], int slot)
{
    std::string s;
    for (int i = 0; i < MAP_HEXES; ++i)
        if (want[i] != display[i][slot])
            s += "(" + std::to_string(i / MAP_ROWS) + "," + std::to_string(i % MAP_ROWS) + ")" +
                 (want[i] ? " missing " : " extra ");
    return s.substr(0, 400);
}

TEST(CoveredArcs, HexesInAndOutOfEachFacingOnBothRowParities)
{
    struct Case {
        HexPair origin;
        int facing;
        std::vector<HexPair> in, out;
    };
    const Case cases[] = {
        {{10, 10}, 0, {{10, 10}, {11, 10}, {10, 9}, {15, 10}, {12, 6}, {39, 0}}, {{9, 10}, {10, 11}, {9, 9}, {11, 6}}},
        {{10, 10}, 1, {{10, 10}, {10, 9}, {9, 9}, {10, 8}, {10, 7}, {9, 7}, {10, 4}}, {{11, 9}, {11, 10}, {9, 10}, {10, 11}}},
        {{10, 10}, 2, {{10, 10}, {9, 9}, {9, 10}, {5, 10}, {8, 6}, {0, 6}}, {{9, 6}, {11, 10}, {10, 9}, {9, 11}}},
        {{10, 10}, 3, {{10, 10}, {9, 10}, {9, 11}, {5, 10}, {8, 14}}, {{9, 14}, {10, 9}, {10, 11}, {9, 9}}},
        {{10, 10}, 4, {{10, 10}, {9, 11}, {10, 11}, {10, 12}, {10, 16}}, {{9, 10}, {11, 10}, {11, 11}}},
        {{10, 10}, 5, {{10, 10}, {10, 11}, {11, 10}, {15, 10}, {12, 14}}, {{11, 14}, {9, 11}, {10, 9}, {9, 10}}},
        {{10, 11}, 0, {{10, 11}, {11, 11}, {11, 10}, {15, 11}, {12, 7}}, {{11, 7}, {9, 11}, {10, 12}, {10, 10}}},
        {{10, 11}, 1, {{10, 11}, {11, 10}, {10, 10}, {10, 9}, {10, 5}}, {{11, 11}, {9, 11}, {12, 10}, {9, 10}}},
        {{10, 11}, 2, {{10, 11}, {10, 10}, {9, 11}, {8, 7}, {3, 7}}, {{9, 7}, {11, 11}, {11, 10}, {10, 12}}},
        {{10, 11}, 3, {{10, 11}, {9, 11}, {10, 12}, {8, 15}, {2, 15}}, {{9, 15}, {10, 10}, {11, 12}}},
        {{10, 11}, 4, {{10, 11}, {10, 12}, {11, 12}, {10, 13}, {10, 17}}, {{9, 11}, {11, 11}, {12, 12}, {9, 12}}},
        {{10, 11}, 5, {{10, 11}, {11, 12}, {11, 11}, {15, 11}, {12, 15}}, {{11, 15}, {10, 12}, {11, 10}, {9, 11}}},
    };
    ArcMap m;
    for (const Case& c : cases) {
        m.place(c.origin.x, c.origin.y, c.facing);
        std::string where = std::to_string(c.origin.x) + "," + std::to_string(c.origin.y) + " facing " +
                            std::to_string(c.facing);
        for (HexPair h : c.in) {
            EXPECT_TRUE(Gun_Arc_Contains(m.doc, m.gun->id, h.x, h.y)) << where << " in " << h.x << "," << h.y;
            EXPECT_TRUE(Turret_Arc_Contains(m.doc, m.afv->id, h.x, h.y)) << where << " in " << h.x << "," << h.y;
            EXPECT_TRUE(Hull_Arc_Contains(m.doc, m.afv->id, h.x, h.y)) << where << " in " << h.x << "," << h.y;
        }
        for (HexPair h : c.out) {
            EXPECT_FALSE(Gun_Arc_Contains(m.doc, m.gun->id, h.x, h.y)) << where << " out " << h.x << "," << h.y;
            EXPECT_FALSE(Hull_Arc_Contains(m.doc, m.afv->id, h.x, h.y)) << where << " out " << h.x << "," << h.y;
        }
    }
}

TEST(CoveredArcs, OnAnOpenMapEveryArcIsTheWedgeClippedToTheGrid)
{
    ArcMap m;
    const HexPair origins[] = {{10, 10}, {10, 11}, {0, 0}, {39, 96}, {0, 49}, {39, 50}, {38, 1}, {1, 95}, {20, 48}};
    for (HexPair o : origins)
        for (int f = 0; f < HEX_DIRECTIONS; ++f) {
            m.place(o.x, o.y, f);
            std::vector<int> want = Wedge(o.x, o.y, f);
            EXPECT_EQ(Gun_Arc_Build(m.doc, m.gun->id), 0);
            EXPECT_EQ(Turret_Arc_Build(m.doc, m.afv->id), 0);
            EXPECT_EQ(Hull_Arc_Build(m.doc, m.afv->id), 0);
            for (int slot : {0, 1, 2})
                EXPECT_EQ(Describe(want, m.doc.arcDisplay, slot), "")
                    << o.x << "," << o.y << " facing " << f << " slot " << slot;
            EXPECT_EQ(m.dirty_marks(false), 0);
            EXPECT_EQ(m.dirty_marks(true), 0);
        }
}

TEST(CoveredArcs, ContainsLeavesEveryMarkClearWhateverTheAnswer)
{
    ArcMap m;
    m.place(10, 10, 0);
    for (int i = 0; i < MAP_HEXES; i += 7) {
        m.doc.hexWork[i].arcMark = 1;
        m.doc.hexWork[i].arcCode = 3;
        m.doc.hexWork[i + 1].hullArcMark = 1;
        m.doc.hexWork[i + 1].hullArcCode = 12;
    }
    EXPECT_TRUE(Gun_Arc_Contains(m.doc, m.gun->id, 15, 10));
    EXPECT_EQ(m.dirty_marks(false), 0);
    EXPECT_FALSE(Turret_Arc_Contains(m.doc, m.afv->id, 9, 10));
    EXPECT_EQ(m.dirty_marks(false), 0);
    // The hull marks were left to the hull queries.
    EXPECT_GT(m.dirty_marks(true), 0);
    EXPECT_FALSE(Hull_Arc_Contains(m.doc, m.afv->id, 9, 10));
    EXPECT_EQ(m.dirty_marks(true), 0);
    // A hex off the grid is in no arc, and the marks are cleared all the same.
    m.doc.hexWork[5].arcMark = 1;
    EXPECT_FALSE(Gun_Arc_Contains(m.doc, m.gun->id, NONE, NONE));
    EXPECT_EQ(m.dirty_marks(false), 0);
}

TEST(CoveredArcs, HullAndTurretMarksDoNotDisturbEachOther)
{
    ArcMap m;
    m.place(10, 10, 3);
    Arc_Walk_Spine(m.doc, 10, 10, 0);
    EXPECT_TRUE(Hull_Arc_Contains(m.doc, m.afv->id, 5, 10));
    EXPECT_EQ(m.marked(12, 10), 1);
    EXPECT_EQ(m.code(12, 9), 0);

    Hull_Arc_Step_Up_Left(m.doc, 10, 10);
    EXPECT_FALSE(Turret_Arc_Contains(m.doc, m.afv->id, 9, 9));
    EXPECT_EQ(m.hull_marked(9, 9), 1);
    EXPECT_EQ(m.hull_code(9, 9), 11);
}

TEST(CoveredArcs, NoFacingMeansNoArc)
{
    ArcMap m;
    m.gun->facing = NONE;
    m.afv->turretFacing = NONE;
    m.afv->hullFacing = NONE;
    EXPECT_FALSE(Gun_Arc_Contains(m.doc, m.gun->id, 10, 10));
    EXPECT_FALSE(Turret_Arc_Contains(m.doc, m.afv->id, 10, 10));
    EXPECT_FALSE(Hull_Arc_Contains(m.doc, m.afv->id, 10, 10));
    m.afv->hullFacing = 3;  // a turret value in the hull field is no hull facing
    EXPECT_FALSE(Hull_Arc_Contains(m.doc, m.afv->id, 5, 10));
    // A missing record has no arc either.
    EXPECT_FALSE(Gun_Arc_Contains(m.doc, NONE, 10, 10));
}

TEST(CoveredArcs, HexesOffTheMapCutLanesAndRays)
{
    ArcMap m;
    // A hole in an east lane ends that lane; the lanes above go on.
    m.place(10, 10, 0);
    m.doc.hex(13, 10).onMap = 0;
    EXPECT_TRUE(Gun_Arc_Contains(m.doc, m.gun->id, 12, 10));
    EXPECT_FALSE(Gun_Arc_Contains(m.doc, m.gun->id, 13, 10));
    EXPECT_FALSE(Gun_Arc_Contains(m.doc, m.gun->id, 20, 10));
    EXPECT_TRUE(Gun_Arc_Contains(m.doc, m.gun->id, 20, 9));
    m.doc.hex(13, 10).onMap = 1;

    // A hole on a lane start ends the whole walk.
    m.doc.hex(11, 8).onMap = 0;
    EXPECT_TRUE(Gun_Arc_Contains(m.doc, m.gun->id, 20, 9));
    EXPECT_FALSE(Gun_Arc_Contains(m.doc, m.gun->id, 20, 7));
    m.doc.hex(11, 8).onMap = 1;

    // The north-west ray of a top-corner arc cut at (9, 18): beyond it the rows are filled
    // out to the map edge.
    m.place(10, 20, 1);
    m.doc.hex(9, 18).onMap = 0;
    EXPECT_TRUE(Gun_Arc_Contains(m.doc, m.gun->id, 9, 19));
    EXPECT_FALSE(Gun_Arc_Contains(m.doc, m.gun->id, 8, 17));
    EXPECT_TRUE(Gun_Arc_Contains(m.doc, m.gun->id, 0, 16));
    EXPECT_FALSE(Gun_Arc_Contains(m.doc, m.gun->id, 13, 16));

    // A gun outside the playing area does not cover its own hex.
    m.place(10, 30, 0);
    m.doc.hex(10, 30).onMap = 0;
    EXPECT_FALSE(Gun_Arc_Contains(m.doc, m.gun->id, 10, 30));
    EXPECT_TRUE(Gun_Arc_Contains(m.doc, m.gun->id, 10, 29));
}

TEST(CoveredArcs, HullMembersAnswerAsTheQueryForEveryHexAndLeaveTheMarksAsItDoes)
{
    ArcMap m;
    // Holes that cut lanes, rays and fills.
    for (HexPair hole : {HexPair{13, 10}, HexPair{11, 8}, HexPair{9, 18}, HexPair{30, 60}, HexPair{4, 40}})
        m.doc.hex(hole.x, hole.y).onMap = 0;
    const HexPair origins[] = {{10, 10}, {10, 20}, {0, 0}, {39, 96}, {25, 61}, {5, 41}};
    HexMembers members;
    int inside = 0, outside = 0;
    for (HexPair o : origins)
        for (int f = -1; f < HEX_DIRECTIONS; ++f) {
            m.place(o.x, o.y, f);
            if (f < 0) m.afv->hullFacing = NONE;
            m.doc.work(3, 3).hullArcMark = 1;
            m.doc.work(3, 3).hullArcCode = 12;
            Hull_Arc_Members(m.doc, m.afv->id, members);
            EXPECT_EQ(m.dirty_marks(true), 0);
            for (int x = 0; x < MAP_COLUMNS; ++x)
                for (int y = 0; y < MAP_ROWS; ++y) {
                    const bool want = Hull_Arc_Contains(m.doc, m.afv->id, x, y);
                    ASSERT_EQ(members[size_t(x * MAP_ROWS + y)], want)
                        << o.x << "," << o.y << " facing " << f << " hex " << x << "," << y;
                    (want ? inside : outside) += 1;
                }
        }
    EXPECT_GT(inside, 10000);
    EXPECT_GT(outside, 10000);
}

// The arc of a whole query is walked on a set of its own; the walkers called a step at a time mark
// the records. Both cover the same hexes, on a map whose holes cut lanes, rays and fills, whatever
// marks other walks left on the records before the query, and the query leaves the records cleared.
TEST(CoveredArcs, AWholeArcCoversWhatTheRecordWalkersMark)
{
    ArcMap m;
    for (HexPair hole : {HexPair{13, 10}, HexPair{11, 8}, HexPair{9, 18}, HexPair{12, 25}, HexPair{30, 60}})
        m.doc.hex(hole.x, hole.y).onMap = 0;
    // The step-at-a-time walk of facing f on cleared records.
    auto walk_records = [&](int x0, int y0, int f) {
        for (HexWorkRecord& w : m.doc.hexWork) {
            w.hullArcMark = 0;
            w.hullArcCode = NONE;
        }
        if (f == 1 || f == 4) {
            auto left = f == 1 ? Hull_Arc_Step_Up_Left : Hull_Arc_Step_Down_Left;
            auto right = f == 1 ? Hull_Arc_Step_Up_Right : Hull_Arc_Step_Down_Right;
            for (auto step : {right, left})
                for (HexPair h{x0, y0}; h.x != m.doc.noHexX || h.y != m.doc.noHexY;) h = step(m.doc, h.x, h.y);
            (f == 1 ? Hull_Arc_Fill_Up : Hull_Arc_Fill_Down)(m.doc, x0, y0);
        } else {
            for (HexPair h{x0, y0}; h.x != m.doc.noHexX || h.y != m.doc.noHexY;)
                h = Hull_Arc_Walk_Spine(m.doc, h.x, h.y, HULL_FACING_BASE + f);
        }
        HexMembers marked;
        for (int i = 0; i < MAP_HEXES; ++i) marked[size_t(i)] = m.doc.hexWork[i].hullArcMark != 0;
        return marked;
    };
    int differing = 0;
    for (HexPair o : {HexPair{12, 12}, HexPair{12, 20}, HexPair{10, 30}, HexPair{0, 96}, HexPair{39, 0}})
        for (int f = 0; f < HEX_DIRECTIONS; ++f) {
            m.place(o.x, o.y, f);
            const HexMembers want = walk_records(o.x, o.y, f);
            // Marks of another walk still on the records: a row fill that read them would stop short.
            for (int i = 0; i < MAP_HEXES; i += 3) {
                m.doc.hexWork[i].hullArcMark = 1;
                m.doc.hexWork[i].hullArcCode = 12;
            }
            HexMembers members;
            members.set();
            Hull_Arc_Members(m.doc, m.afv->id, members);
            EXPECT_EQ(members, want) << o.x << "," << o.y << " facing " << f;
            EXPECT_EQ(m.dirty_marks(true), 0);
            differing += members != walk_records(o.x, o.y, (f + 1) % HEX_DIRECTIONS);
        }
    // Arcs of neighbouring facings differ, but at a corner of the map some lie wholly off it.
    EXPECT_EQ(differing, 27);

    // An arc asked again after hexes left or joined the map is walked on the map as it is now.
    m.place(12, 20, 1);
    HexMembers before;
    Hull_Arc_Members(m.doc, m.afv->id, before);
    ASSERT_TRUE(before.test(size_t(12 * MAP_ROWS + 14)));
    m.doc.hex(12, 14).onMap = 0;
    m.doc.hex(13, 10).onMap = 1;
    HexMembers after;
    Hull_Arc_Members(m.doc, m.afv->id, after);
    EXPECT_EQ(m.dirty_marks(true), 0);
    EXPECT_EQ(after, walk_records(12, 20, 1));
    EXPECT_FALSE(after.test(size_t(12 * MAP_ROWS + 14)));
    EXPECT_GT((before ^ after).count(), 1u);
    // The same for the gun and turret queries, which walk the same arcs.
    m.doc.hex(12, 14).onMap = 1;
    EXPECT_TRUE(Gun_Arc_Contains(m.doc, m.gun->id, 12, 14));
    m.doc.hex(12, 14).onMap = 0;
    EXPECT_FALSE(Turret_Arc_Contains(m.doc, m.afv->id, 12, 14));
}

TEST(CoveredArcs, WalkersAddMarksWithTheirCodes)
{
    ArcMap m;
    HexPair next = Arc_Walk_Spine(m.doc, 10, 10, 0);
    EXPECT_EQ(next, (HexPair{10, 9}));
    EXPECT_EQ(m.marked(39, 10), 1);
    EXPECT_EQ(m.marked(39, 9), 1);
    EXPECT_EQ(m.marked(9, 10), 0);
    EXPECT_EQ(m.marked(11, 8), 0);
    // A second walk adds to the first; a hex both reach keeps the later code.
    EXPECT_EQ(Arc_Walk_Spine(m.doc, 10, 10, 3), (HexPair{9, 11}));
    EXPECT_EQ(m.code(10, 10), 3);
    EXPECT_EQ(m.code(11, 10), 0);
    EXPECT_EQ(m.code(0, 11), 3);
    // Off the map's top edge the next lane start is the no-hex.
    EXPECT_EQ(Arc_Walk_Spine(m.doc, 5, 0, 0), NO_HEX);
    EXPECT_EQ(Arc_Walk_Spine(m.doc, 5, 5, 1), NO_HEX);

    EXPECT_EQ(Arc_Step_Up_Right(m.doc, 20, 20), (HexPair{20, 19}));
    EXPECT_EQ(Arc_Step_Up_Left(m.doc, 20, 20), (HexPair{19, 19}));
    EXPECT_EQ(Arc_Step_Down_Right(m.doc, 20, 21), (HexPair{21, 22}));
    EXPECT_EQ(Arc_Step_Down_Left(m.doc, 20, 21), (HexPair{20, 22}));
    EXPECT_EQ(m.code(20, 19), 1);
    EXPECT_EQ(m.code(19, 19), 1);
    EXPECT_EQ(m.code(21, 22), 4);
    EXPECT_EQ(m.code(20, 22), 4);
    EXPECT_EQ(m.marked(20, 20), 0);
    EXPECT_EQ(Arc_Step_Up_Left(m.doc, 0, 0), NO_HEX);
    EXPECT_EQ(Arc_Step_Down_Right(m.doc, 39, 96), NO_HEX);

    EXPECT_EQ(Hull_Arc_Walk_Spine(m.doc, 30, 50, 15), (HexPair{30, 51}));
    EXPECT_EQ(m.hull_code(35, 50), 15);
    EXPECT_EQ(m.hull_code(35, 51), 15);
    EXPECT_EQ(Hull_Arc_Step_Down_Left(m.doc, 30, 60), (HexPair{29, 61}));
    EXPECT_EQ(m.hull_code(29, 61), 14);
    EXPECT_EQ(m.marked(29, 61), 0);
}

TEST(CoveredArcs, FillRowsRunUntilAMarkOrTheMapEnds)
{
    ArcMap m;
    // Without rays the fill's row walks run to the map edge from the fourth row on.
    Arc_Fill_Up(m.doc, 10, 10);
    EXPECT_EQ(m.marked(10, 10), 1);
    EXPECT_EQ(m.marked(10, 8), 1);
    EXPECT_EQ(m.marked(9, 7), 1);
    EXPECT_EQ(m.marked(8, 7), 0);
    EXPECT_EQ(m.marked(0, 6), 1);
    EXPECT_EQ(m.marked(39, 0), 1);
    EXPECT_EQ(m.marked(10, 11), 0);
    EXPECT_EQ(m.code(0, 6), 1);

    // A mark left by an earlier walk stops a row walk.
    m.doc.work(8, 45).hullArcMark = 1;  // a hull mark does not stop a gun fill
    m.doc.work(12, 45).arcMark = 1;
    Arc_Fill_Down(m.doc, 10, 41);
    EXPECT_EQ(m.marked(10, 44), 1);
    EXPECT_EQ(m.marked(11, 44), 1);
    EXPECT_EQ(m.marked(11, 45), 1);
    EXPECT_EQ(m.marked(13, 45), 0);
    EXPECT_EQ(m.marked(0, 45), 1);
    EXPECT_EQ(m.code(11, 45), 4);
    Hull_Arc_Fill_Down(m.doc, 10, 41);
    EXPECT_EQ(m.hull_marked(7, 45), 0);
    EXPECT_EQ(m.hull_marked(39, 45), 1);
    EXPECT_EQ(m.hull_code(10, 42), 14);
}

TEST(CoveredArcs, BuildCopiesOnlyItsOwnSlot)
{
    ArcMap m;
    m.place(10, 10, 0);
    m.doc.arcDisplay[3][1] = 7;
    m.doc.arcDisplay[3][2] = 8;
    EXPECT_EQ(Gun_Arc_Build(m.doc, m.gun->id), 0);
    EXPECT_EQ(m.doc.arcDisplay[15 * MAP_ROWS + 10][0], 1);
    EXPECT_EQ(m.doc.arcDisplay[9 * MAP_ROWS + 10][0], 0);
    EXPECT_EQ(m.doc.arcDisplay[3][1], 7);
    EXPECT_EQ(m.doc.arcDisplay[3][2], 8);
    EXPECT_EQ(m.dirty_marks(false), 0);
}

} // namespace
} // namespace gh
