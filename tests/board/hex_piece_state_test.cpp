/*
 * Checks the per-hex piece-state queries, each asked from the German side. Most cases build hex
 * (5, 5) of a fresh fixture through Answer, with German_Units and German_Vehicle marking the hex
 * German before adding pieces. One test lays the states out along a row of lettered hexes and
 * compares the letters where each query is true. The last test fixes each query's answer for NONE
 * and off-grid coordinates.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board/hex_piece_state.h"
#include "board/side_queries.h"
#include "support/board_builder.h"
#include "support/game_fixture.h"

namespace gh {
namespace {

using test::Query;
using BuildWithDoc = std::function<void(test::BoardBuilder&, CQARVDoc&)>;

using test::No_Side;

// Every Answer case builds, and asks about, this one hex.
constexpr int kStateX = 5;
constexpr int kStateY = 5;

// The query's answer for the German side on hex (5, 5), built by the case.
bool Answer(Query query, const BuildWithDoc& build)
{
    // A fresh fixture per call keeps one case's pieces and control from reaching the next; the hex
    // exists before build runs, so build can still change its terrain or control.
    test::GameFixture f;
    test::BoardBuilder b{f.doc};
    b.hex(kStateX, kStateY);
    build(b, f.doc);
    return query(f.doc, kStateX, kStateY, NAT_GERMAN);
}

// The cases that skip this call, in a neutral or Russian hex, expect the side queries to answer
// false even with German pieces present.
void German_Hex(CQARVDoc& doc) { doc.hex(kStateX, kStateY).control = NAT_GERMAN; }

TEST(HexPieceState, MovementAndCrewState)
{
    // Hexes in a row, seen from the German side:
    //   A Russian squad, moved                  F German vehicle moved, stunned, crew exposed
    //   B Russian vehicle, moved                G German vehicle not moved, crew exposed
    //   C German squad, moved                   H German squad entered the hex but not moved
    //   D German broken squad, moved            I German squad moved into the hex
    //   E German vehicle moved, crew exposed    J nothing
    test::GameFixture f;
    test::BoardBuilder b{f.doc};
    const std::string letters = "ABCDEFGHIJ";
    // Letters map to columns from 2: A is (2, 2), C is (4, 2) and J is (11, 2); J gets a hex but
    // no piece.
    auto x_of = [](char letter) { return 2 + (letter - 'A'); };
    for (char l : letters) b.hex(x_of(l), 2);
    b.unit(x_of('A'), 2, NAT_RUSSIAN).moved = 1;
    b.vehicle(x_of('B'), 2, NAT_RUSSIAN).movedThisSegment = 1;
    b.unit(x_of('C'), 2, NAT_GERMAN).moved = 1;
    UnitRecord& brokenMover = b.unit(x_of('D'), 2, NAT_GERMAN);
    brokenMover.moved = 1;
    brokenMover.broken = 1;
    AfvRecord& e = b.vehicle(x_of('E'), 2, NAT_GERMAN);
    e.movedThisSegment = 1;
    e.crewExposed = 1;
    // F differs from E only by being stunned, which keeps it out of Hex_Has_Moved_Side_AFV and
    // Hex_Has_Moved_Exposed_Side_AFV while it still counts as exposed.
    AfvRecord& stunned = b.vehicle(x_of('F'), 2, NAT_GERMAN);
    stunned.movedThisSegment = 1;
    stunned.stunned = 1;
    stunned.crewExposed = 1;
    b.vehicle(x_of('G'), 2, NAT_GERMAN).crewExposed = 1;
    b.unit(x_of('H'), 2, NAT_GERMAN).movedIntoHex = 1;
    UnitRecord& mover = b.unit(x_of('I'), 2, NAT_GERMAN);
    mover.moved = 1;
    mover.movedIntoHex = 1;

    // trueAt holds the letters, in row order, where the query must be true, so a query true at an
    // extra hex fails as surely as one that misses a hex.
    struct Row { const char* name; Query query; const char* trueAt; };
    // The moved vehicles in B, E and F leave Hex_Has_No_Moved_Unit true; Hex_AFV_Has_Moved is true
    // at the Russian B as well; and the broken mover D is left out of
    // Hex_Has_Moved_Unbroken_Unit_Of_Side.
    const Row rows[] = {
        {"Hex_Has_Moved_Enemy_Unit", Hex_Has_Moved_Enemy_Unit, "A"},
        {"Hex_Has_Moved_Enemy_AFV", Hex_Has_Moved_Enemy_AFV, "B"},
        {"Hex_Has_No_Moved_Unit", No_Side<Hex_Has_No_Moved_Unit>, "BEFGHJ"},
        {"Hex_AFV_Has_Moved", No_Side<Hex_AFV_Has_Moved>, "BEF"},
        {"Hex_Has_Moved_Unbroken_Unit_Of_Side", Hex_Has_Moved_Unbroken_Unit_Of_Side, "CI"},
        {"Hex_Has_Moved_Side_AFV", Hex_Has_Moved_Side_AFV, "E"},
        {"Hex_Has_Exposed_Side_AFV", Hex_Has_Exposed_Side_AFV, "EFG"},
        {"Hex_Has_Moved_Exposed_Side_AFV", Hex_Has_Moved_Exposed_Side_AFV, "E"},
        {"Hex_First_Moved_Into_Unit", No_Side<Hex_First_Moved_Into_Unit>, "I"},
        {"Hex_Has_Broken_Unit_Of_Side", Hex_Has_Broken_Unit_Of_Side, "D"},
    };
    for (const Row& row : rows) {
        std::string trueAt;
        for (char l : letters)
            if (row.query(f.doc, x_of(l), 2, NAT_GERMAN)) trueAt += l;
        EXPECT_EQ(trueAt, row.trueAt) << row.name;
    }
}

TEST(HexPieceState, RunnersMustOutnumberTheOtherMovers)
{
    // mover returns a builder that adds one moved unit of the given side and move mode to hex (5,
    // 5).
    auto mover = [](Nationality side, MoveMode mode) {
        return [=](test::BoardBuilder& b, CQARVDoc&) {
            UnitRecord& u = b.unit(kStateX, kStateY, side);
            u.moved = 1;
            u.moveMode = mode;
        };
    };
    // all marks the hex German and then runs the parts in order, so a part that edits doc.units[1]
    // runs after the mover it expects to be the second one added.
    auto all = [](std::vector<BuildWithDoc> parts) {
        return [=](test::BoardBuilder& b, CQARVDoc& doc) {
            German_Hex(doc);
            for (const BuildWithDoc& part : parts) part(b, doc);
        };
    };
    struct Case { const char* what; BuildWithDoc build; bool expected; };
    // Worked counts: two runners against one walker is 2 > 1, true; two against two is a tie,
    // false; no movers is 0 against 0, false; a lone Russian runner is 1 against 0, true; breaking
    // the runner leaves 0 against 1, false; stopping the walker leaves 1 against 0, true. The last
    // case never calls German_Hex and is false despite its runner.
    const Case cases[] = {
        {"two running, one walking",
         all({mover(NAT_GERMAN, RUN_ALONE), mover(NAT_GERMAN, RUN_WITH_LEADER), mover(NAT_GERMAN, MOVE_ALONE)}), true},
        {"two running, two walking",
         all({mover(NAT_GERMAN, RUN_ALONE), mover(NAT_GERMAN, RUN_ALONE), mover(NAT_GERMAN, MOVE_ALONE),
              mover(NAT_GERMAN, MOVE_WITH_LEADER)}),
         false},
        {"no movers", all({}), false},
        {"a Russian runner counts too", all({mover(NAT_RUSSIAN, RUN_ALONE)}), true},
        {"a broken runner does not count",
         all({mover(NAT_GERMAN, MOVE_ALONE), mover(NAT_GERMAN, RUN_ALONE),
              [](test::BoardBuilder&, CQARVDoc& doc) { doc.units[1].broken = 1; }}),
         false},
        {"a unit that has not moved does not count",
         all({mover(NAT_GERMAN, RUN_ALONE), mover(NAT_GERMAN, MOVE_ALONE),
              [](test::BoardBuilder&, CQARVDoc& doc) { doc.units[1].moved = 0; }}),
         true},
        {"the hex is not German",
         [&](test::BoardBuilder& b, CQARVDoc& doc) { mover(NAT_GERMAN, RUN_ALONE)(b, doc); }, false},
    };
    for (const Case& c : cases) EXPECT_EQ(Answer(Hex_Runners_Outnumber_Others, c.build), c.expected) << c.what;
}

// A German hex with these ready units, the last one adjusted by the case.
BuildWithDoc German_Units(std::vector<UnitClass> classes, std::function<void(UnitRecord&)> adjustLast = {})
{
    // Units are added in the order given and last ends at the final one, so only that unit is
    // adjusted; an empty class list or no adjuster leaves every unit as built.
    return [=](test::BoardBuilder& b, CQARVDoc& doc) {
        German_Hex(doc);
        UnitRecord* last = nullptr;
        for (UnitClass c : classes) last = &b.unit(kStateX, kStateY, NAT_GERMAN, c);
        if (adjustLast && last) adjustLast(*last);
    };
}

BuildWithDoc German_Vehicle(std::function<void(AfvRecord&)> adjust = {})
{
    return [=](test::BoardBuilder& b, CQARVDoc& doc) {
        German_Hex(doc);
        AfvRecord& v = b.vehicle(kStateX, kStateY, NAT_GERMAN);
        if (adjust) adjust(v);
    };
}

TEST(HexPieceState, StrongForceCountsSquadsAndHalfSquadsApart)
{
    static constexpr UnitClass S = UNIT_SQUAD, H = UNIT_HALF_SQUAD, L = UNIT_LEADER;
    struct Case { const char* what; BuildWithDoc build; bool expected; };
    // Squads and half-squads are not pooled: one squad with three half-squads is false, while two
    // squads or four half-squads are true. A leader does not make up a fourth, and one ready
    // vehicle is enough on its own.
    const Case cases[] = {
        {"one squad and three half-squads", German_Units({S, H, H, H}), false},
        {"two squads", German_Units({S, S}), true},
        {"four half-squads", German_Units({H, H, H, H}), true},
        {"two half-squads and two crews",
         [](test::BoardBuilder& b, CQARVDoc& doc) {
             // German_Units is called directly to reuse its hex marking, and with the two crews
             // added the case expects a strong force.
             German_Units({H, H})(b, doc);
             b.crew(kStateX, kStateY, NAT_GERMAN);
             b.crew(kStateX, kStateY, NAT_GERMAN);
         },
         true},
        {"three half-squads and a leader", German_Units({H, H, H, L}), false},
        {"a second squad that is broken", German_Units({S, S}, [](UnitRecord& u) { u.broken = 1; }), false},
        {"a second squad out of command", German_Units({S, S}, [](UnitRecord& u) { u.outOfCommand = 1; }), false},
        {"a second squad in melee", German_Units({S, S}, [](UnitRecord& u) { u.melee = 1; }), false},
        {"a fourth half-squad that has exited",
         German_Units({H, H, H, H}, [](UnitRecord& u) { u.exitedMap = 1; }), false},
        {"two squads in a Russian hex",
         [](test::BoardBuilder& b, CQARVDoc& doc) {
             German_Units({S, S})(b, doc);
             // Control is overwritten after German_Units has set it, so this order of steps is
             // what leaves the hex Russian.
             doc.hex(kStateX, kStateY).control = NAT_RUSSIAN;
         },
         false},
        {"two Russian squads in a German hex",
         [](test::BoardBuilder& b, CQARVDoc& doc) {
             German_Hex(doc);
             b.unit(kStateX, kStateY, NAT_RUSSIAN);
             b.unit(kStateX, kStateY, NAT_RUSSIAN);
         },
         false},
        {"a ready vehicle alone", German_Vehicle(), true},
        {"a vehicle with its main armament malfunctioned",
         German_Vehicle([](AfvRecord& v) { v.maMalfunctioned = 1; }), false},
    };
    for (const Case& c : cases) EXPECT_EQ(Answer(Hex_Has_Strong_Force_Of_Side, c.build), c.expected) << c.what;
}

TEST(HexPieceState, ReadyPieceOfSide)
{
    struct Case { const char* what; BuildWithDoc build; bool expected; };
    // Only the leader-alone case differs by unit class; each other case changes one flag of an
    // otherwise ready squad or vehicle, and each such flag turns the answer false.
    const Case cases[] = {
        {"a squad", German_Units({UNIT_SQUAD}), true},
        {"a crew", German_Units({UNIT_HALF_SQUAD}), true},
        {"a leader alone", German_Units({UNIT_LEADER}), false},
        {"a broken squad", German_Units({UNIT_SQUAD}, [](UnitRecord& u) { u.broken = 1; }), false},
        {"a squad in close combat", German_Units({UNIT_SQUAD}, [](UnitRecord& u) { u.closeCombat = 1; }), false},
        {"an eliminated squad", German_Units({UNIT_SQUAD}, [](UnitRecord& u) { u.eliminated = 1; }), false},
        {"a squad not on the map", German_Units({UNIT_SQUAD}, [](UnitRecord& u) { u.onMap = 0; }), false},
        {"a squad in a neutral hex",
         [](test::BoardBuilder& b, CQARVDoc&) { b.unit(kStateX, kStateY, NAT_GERMAN); }, false},
        {"a vehicle", German_Vehicle(), true},
        {"a vehicle held in melee", German_Vehicle([](AfvRecord& v) { v.meleeHeld = 1; }), false},
        {"a vehicle out of command", German_Vehicle([](AfvRecord& v) { v.outOfCommand = 1; }), false},
        {"a vehicle that has exited", German_Vehicle([](AfvRecord& v) { v.exitedMap = 1; }), false},
    };
    for (const Case& c : cases) EXPECT_EQ(Answer(Hex_Has_Ready_Piece_Of_Side, c.build), c.expected) << c.what;
}

TEST(HexPieceState, UnroutedBrokenUnitHasItsWholeRoutAllowance)
{
    // broken builds a German hex with one broken squad and then applies any further change, so
    // each case differs from the true one by a single field.
    auto broken = [](std::function<void(UnitRecord&)> adjust) {
        return German_Units({UNIT_SQUAD}, [=](UnitRecord& u) {
            u.broken = 1;
            if (adjust) adjust(u);
        });
    };
    struct Case { const char* what; BuildWithDoc build; bool expected; };
    // The unspent case keeps the builder's routLeft, while 3.0 is expected to count as partly
    // spent; melee or having exited also removes the unit from the answer.
    const Case cases[] = {
        {"broken, allowance unspent", broken({}), true},
        {"broken, allowance partly spent", broken([](UnitRecord& u) { u.routLeft = 3.0f; }), false},
        {"broken, in melee", broken([](UnitRecord& u) { u.melee = 1; }), false},
        {"broken, exited", broken([](UnitRecord& u) { u.exitedMap = 1; }), false},
        {"not broken", German_Units({UNIT_SQUAD}), false},
        {"broken in a neutral hex",
         [](test::BoardBuilder& b, CQARVDoc&) { b.unit(kStateX, kStateY, NAT_GERMAN).broken = 1; }, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Answer(Hex_Has_Unrouted_Broken_Unit_Of_Side, c.build), c.expected) << c.what;
}

TEST(HexPieceState, LeadersAndCrews)
{
    // Both answers come from the same build: a leader makes only Hex_Has_No_Leader false, a
    // Russian crew makes Hex_Has_No_Crew false, and a squad with a crew unit type makes neither
    // false.
    struct Case { const char* what; BuildWithDoc build; bool noLeader, noCrew; };
    const Case cases[] = {
        {"a squad", German_Units({UNIT_SQUAD}), true, true},
        {"a squad and a leader", German_Units({UNIT_SQUAD, UNIT_LEADER}), false, true},
        {"a crew", [](test::BoardBuilder& b, CQARVDoc&) { b.crew(kStateX, kStateY, NAT_RUSSIAN); }, true, false},
        {"a squad of a crew type",
         German_Units({UNIT_SQUAD}, [](UnitRecord& u) { u.unitType = CREW_TYPE_GE; }), true, true},
        {"nothing", [](test::BoardBuilder&, CQARVDoc&) {}, true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Answer(No_Side<Hex_Has_No_Leader>, c.build), c.noLeader) << c.what;
        EXPECT_EQ(Answer(No_Side<Hex_Has_No_Crew>, c.build), c.noCrew) << c.what;
    }
}

TEST(HexPieceState, BrokenMoverInTheOpen)
{
    // broken_mover rebuilds the hex with the given terrain and adds a German unit that is broken
    // and has moved; the hex is left neutral.
    auto broken_mover = [](int16_t terrain, std::function<void(UnitRecord&)> adjust) {
        return [=](test::BoardBuilder& b, CQARVDoc&) {
            b.hex(kStateX, kStateY, terrain);
            UnitRecord& u = b.unit(kStateX, kStateY, NAT_GERMAN);
            u.broken = 1;
            u.moved = 1;
            if (adjust) adjust(u);
        };
    };
    struct Case { const char* what; BuildWithDoc build; bool expected; };
    // Only the unadjusted broken mover on clear ground is false; woods, a low crawl, an earlier
    // interdiction, not having moved or not being broken each make the answer true.
    const Case cases[] = {
        {"broken mover on clear ground", broken_mover(TER_CLEAR, {}), false},
        {"broken mover in woods", broken_mover(TER_WOODS, {}), true},
        {"broken mover that crawled", broken_mover(TER_CLEAR, [](UnitRecord& u) { u.lowCrawl = 1; }), true},
        {"broken mover already interdicted", broken_mover(TER_CLEAR, [](UnitRecord& u) { u.interdicted = 1; }), true},
        {"broken unit that has not moved", broken_mover(TER_CLEAR, [](UnitRecord& u) { u.moved = 0; }), true},
        {"unbroken mover", broken_mover(TER_CLEAR, [](UnitRecord& u) { u.broken = 0; }), true},
    };
    for (const Case& c : cases) EXPECT_EQ(Answer(No_Side<Hex_No_Broken_Mover_In_Open>, c.build), c.expected) << c.what;
}

TEST(HexPieceState, NoHexAndHexesOffTheGridReadNoRecord)
{
    struct Row { const char* name; Query query; bool answer; };
    const Row rows[] = {
        {"Hex_Has_Moved_Enemy_Unit", Hex_Has_Moved_Enemy_Unit, false},
        {"Hex_Has_Moved_Enemy_AFV", Hex_Has_Moved_Enemy_AFV, false},
        {"Hex_Has_No_Moved_Unit", No_Side<Hex_Has_No_Moved_Unit>, false},
        {"Hex_AFV_Has_Moved", No_Side<Hex_AFV_Has_Moved>, false},
        {"Hex_Has_Moved_Unbroken_Unit_Of_Side", Hex_Has_Moved_Unbroken_Unit_Of_Side, false},
        {"Hex_Runners_Outnumber_Others", Hex_Runners_Outnumber_Others, false},
        {"Hex_Has_Moved_Side_AFV", Hex_Has_Moved_Side_AFV, false},
        {"Hex_Has_Exposed_Side_AFV", Hex_Has_Exposed_Side_AFV, false},
        {"Hex_Has_Moved_Exposed_Side_AFV", Hex_Has_Moved_Exposed_Side_AFV, false},
        {"Hex_First_Moved_Into_Unit", No_Side<Hex_First_Moved_Into_Unit>, false},
        {"Hex_Has_Broken_Unit_Of_Side", Hex_Has_Broken_Unit_Of_Side, false},
        {"Hex_Has_Unrouted_Broken_Unit_Of_Side", Hex_Has_Unrouted_Broken_Unit_Of_Side, false},
        {"Hex_Has_Ready_Piece_Of_Side", Hex_Has_Ready_Piece_Of_Side, false},
        {"Hex_Has_Strong_Force_Of_Side", Hex_Has_Strong_Force_Of_Side, false},
        {"Hex_Has_No_Leader", No_Side<Hex_Has_No_Leader>, true},
        {"Hex_Has_No_Crew", No_Side<Hex_Has_No_Crew>, true},
        {"Hex_No_Broken_Mover_In_Open", No_Side<Hex_No_Broken_Mover_In_Open>, false},
    };
    // NONE in either or both coordinates, column 40 and row 97 just past the last hex, and -1 are
    // all tried.
    const int coordinates[][2] = {{NONE, NONE}, {NONE, 0}, {0, NONE}, {40, 0}, {0, 97}, {-1, 0}};
    // The fixture holds no pieces, and the answers are fixed per query: true for Hex_Has_No_Leader
    // and Hex_Has_No_Crew, and false for every other, including Hex_Has_No_Moved_Unit and
    // Hex_No_Broken_Mover_In_Open.
    test::GameFixture f;
    for (const Row& row : rows)
        for (const auto& xy : coordinates)
            EXPECT_EQ(row.query(f.doc, xy[0], xy[1], NAT_GERMAN), row.answer)
                << row.name << " at " << xy[0] << ", " << xy[1];
}

} // namespace
} // namespace gh
