// The arcs a gun, a turret or a hull would cover for every facing, from origins on both row
// parities, in the middle of the map and against every edge, compared hex by hex with the
// geometric wedge worked out in cube coordinates.

#include <gtest/gtest.h>

#include <string>

#include "ai/shared/arc_walkers.h"
#include "board/hex_geometry.h"
#include "support/board_builder.h"
#include "support/game_fixture.h"

namespace gh {
namespace {

// A fully open map with a gun and a vehicle that the walkers move about.
struct OpenMap : test::GameFixture {
    test::BoardBuilder b{doc};
    OrdnanceRecord* gun;
    AfvRecord* afv;

    OpenMap()
    {
        for (int x = 0; x < MAP_COLUMNS; ++x)
            for (int y = 0; y < MAP_ROWS; ++y) b.hex(x, y);
        gun = &b.free_gun(10, 10, NAT_GERMAN, 0);
        afv = &b.vehicle(10, 10, NAT_GERMAN);
        Clear_Weapon_Arc_Marks(doc);
        Clear_Hull_Arc_Marks(doc);
    }

    // The pieces stand at (x, y) pointing the opposite way of the facing to be walked: the walkers
    // must go by their argument alone.
    void place(int x, int y, int facing)
    {
        gun->x = afv->x = int16_t(x);
        gun->y = afv->y = int16_t(y);
        gun->facing = afv->turretFacing = int16_t((facing + 3) % 6);
        afv->hullFacing = int16_t(HULL_FACING_BASE + (facing + 3) % 6);
    }
};

// Axial coordinates of the odd-row-shifted grid and the six directions 0..5 (E, NE, NW, W, SW,
// SE) in them.
struct Axial {
    int q, r;
};
Axial To_Axial(int x, int y) { return {x - (y - (y & 1)) / 2, y}; }
constexpr Axial kDirections[6] = {{1, 0}, {1, -1}, {0, -1}, {-1, 0}, {-1, 1}, {0, 1}};

// Hex (x, y) is a steps along direction f plus b steps along direction f + 1 from the origin,
// with a, b >= 0: the 60-degree wedge of facing f, both boundary rays included.
bool In_Wedge(int x0, int y0, int f, int x, int y)
{
    const Axial o = To_Axial(x0, y0), h = To_Axial(x, y);
    const int dq = h.q - o.q, dr = h.r - o.r;
    const Axial p = kDirections[f], s = kDirections[(f + 1) % 6];
    const int det = p.q * s.r - p.r * s.q;  // +-1: neighbouring directions span the grid
    const int a = (dq * s.r - dr * s.q) / det;
    const int b = (p.q * dr - p.r * dq) / det;
    return a >= 0 && b >= 0;
}

enum class Walker { Gun, Turret, Hull };

// Differences between the marks of one walk and the wedge, as a readable list (empty when none).
std::string Compare_With_Wedge(OpenMap& m, Walker walker, int x0, int y0, int f)
{
    m.place(x0, y0, f);
    const bool hull = walker == Walker::Hull;
    if (walker == Walker::Gun) Mark_Gun_Arc_For_Facing(m.doc, m.gun->id, f);
    if (walker == Walker::Turret) Mark_Turret_Arc_For_Facing(m.doc, m.afv->id, f);
    if (hull) Mark_Hull_Arc_For_Facing(m.doc, m.afv->id, HULL_FACING_BASE + f);
    const int wantCode = hull ? HULL_FACING_BASE + f : f;
    std::string diff;
    for (int y = 0; y < MAP_ROWS; ++y)
        for (int x = 0; x < MAP_COLUMNS; ++x) {
            const HexWorkRecord& w = m.doc.work(x, y);
            const int mark = hull ? w.hullArcMark : w.arcMark;
            const int code = hull ? w.hullArcCode : w.arcCode;
            const int otherMark = hull ? w.arcMark : w.hullArcMark;
            const bool want = In_Wedge(x0, y0, f, x, y);
            const bool ok = want ? (mark == 1 && code == wantCode) : (mark == 0 && code == NONE);
            if (!ok || otherMark != 0)
                diff += "(" + std::to_string(x) + "," + std::to_string(y) + (want ? " missing/code " : " extra ") +
                        std::to_string(code) + ") ";
        }
    Clear_Weapon_Arc_Marks(m.doc);
    Clear_Hull_Arc_Marks(m.doc);
    return diff.substr(0, 300);
}

TEST(ArcWalkers, EveryFacingOfEveryWalkerIsTheGeometricWedgeOnBothRowParities)
{
    OpenMap m;
    // Both parities, in the middle and against each edge and corner.
    const HexPair origins[] = {{10, 20}, {10, 21}, {20, 48}, {19, 49}, {0, 0},   {39, 0},  {0, 96}, {39, 96},
                               {0, 51},  {0, 50},  {39, 51}, {39, 50}, {20, 1},  {21, 95}, {1, 2},  {38, 3}};
    int compared = 0;
    for (HexPair o : origins)
        for (int f = 0; f < 6; ++f)
            for (Walker w : {Walker::Gun, Walker::Turret, Walker::Hull}) {
                EXPECT_EQ(Compare_With_Wedge(m, w, o.x, o.y, f), "")
                    << "origin (" << o.x << "," << o.y << ") facing " << f << " walker " << int(w);
                ++compared;
            }
    EXPECT_EQ(compared, 16 * 6 * 3);
}

TEST(ArcWalkers, FacingZeroFromTenTwentyRunsEastwardLanesUpward)
{
    OpenMap m;
    m.place(10, 20, 0);
    Mark_Turret_Arc_For_Facing(m.doc, m.afv->id, 0);
    for (int x = 10; x < MAP_COLUMNS; ++x) EXPECT_EQ(m.doc.work(x, 20).arcCode, 0) << x;
    for (int x = 10; x < MAP_COLUMNS; ++x) EXPECT_EQ(m.doc.work(x, 19).arcCode, 0) << x;
    EXPECT_EQ(m.doc.work(9, 19).arcMark, 0);
    EXPECT_EQ(m.doc.work(10, 18).arcMark, 0);
    EXPECT_EQ(m.doc.work(11, 18).arcCode, 0);
    EXPECT_EQ(m.doc.work(9, 20).arcMark, 0);
    EXPECT_EQ(m.doc.work(10, 21).arcMark, 0);
}

TEST(ArcWalkers, AHoleInTheMiddleOfALaneHidesTheRestOfThatLane)
{
    OpenMap m;
    m.doc.hex(15, 20).onMap = 0;
    m.place(10, 20, 0);
    Mark_Gun_Arc_For_Facing(m.doc, m.gun->id, 0);
    for (int x = 10; x < 15; ++x) EXPECT_EQ(m.doc.work(x, 20).arcMark, 1) << x;
    for (int x = 15; x < MAP_COLUMNS; ++x) EXPECT_EQ(m.doc.work(x, 20).arcMark, 0) << x;
    // The next lane is whole.
    for (int x = 10; x < MAP_COLUMNS; ++x) EXPECT_EQ(m.doc.work(x, 19).arcMark, 1) << x;
}

TEST(ArcWalkers, OutOfRangeFacingsAndPiecesOffTheMapMarkNothing)
{
    OpenMap m;
    m.place(10, 20, 0);
    auto untouched = [&] {
        for (const HexWorkRecord& w : m.doc.hexWork)
            if (w.arcMark != 0 || w.arcCode != NONE || w.hullArcMark != 0 || w.hullArcCode != NONE) return false;
        return true;
    };
    Mark_Hull_Arc_For_Facing(m.doc, m.afv->id, NONE);
    Mark_Hull_Arc_For_Facing(m.doc, m.afv->id, 3);   // a turret facing is no hull facing
    Mark_Hull_Arc_For_Facing(m.doc, m.afv->id, 16);
    Mark_Turret_Arc_For_Facing(m.doc, m.afv->id, 6);
    Mark_Turret_Arc_For_Facing(m.doc, m.afv->id, 13);  // nor a hull facing a turret facing
    Mark_Gun_Arc_For_Facing(m.doc, m.gun->id, -1);
    Mark_Gun_Arc_For_Facing(m.doc, NONE, 0);
    Mark_Turret_Arc_For_Facing(m.doc, NONE, 0);
    m.gun->x = m.gun->y = NONE;
    Mark_Gun_Arc_For_Facing(m.doc, m.gun->id, 0);
    EXPECT_TRUE(untouched());
}

TEST(ArcWalkers, MarksAccumulateUntilCleared)
{
    OpenMap m;
    m.place(20, 48, 0);
    Mark_Turret_Arc_For_Facing(m.doc, m.afv->id, 0);
    Mark_Turret_Arc_For_Facing(m.doc, m.afv->id, 3);
    EXPECT_EQ(m.doc.work(30, 48).arcCode, 0);
    EXPECT_EQ(m.doc.work(5, 48).arcCode, 3);
    EXPECT_EQ(m.doc.work(5, 49).arcCode, 3);
    EXPECT_EQ(m.doc.work(30, 47).arcCode, 0);
    Clear_Weapon_Arc_Marks(m.doc);
    EXPECT_EQ(m.doc.work(30, 48).arcMark, 0);
    EXPECT_EQ(m.doc.work(30, 48).arcCode, NONE);
}

} // namespace
} // namespace gh
