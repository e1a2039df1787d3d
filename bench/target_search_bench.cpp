// The computer's target search as it plans a fire segment: every weapon of its side on "The
// Brennmark Crossroads", its forces deployed, searched through the arc and category series of
// the wrappers (guns: at personnel, at vehicles, for smoke; vehicles: main armament and each
// machine gun at personnel and at vehicles, smoke; units: fire group and machine-gun group at
// personnel and vehicles, their support weapons), with the game's searches and with the literal
// reading of the rules (tests/ai/target_search/reference_search). Also the whole search of one
// turreted tank. What each row starts from:
// - Literal_*: the literal searches keep nothing of their own; the image's line summaries are
//   those the runs before left (warm, as in a game under way).
// - Engine_WholeSide, Engine_TurretedTank (cold): the game's kept line-of-sight answers are
//   forgotten before each step, so every pair the step asks is traced once; the image's line
//   summaries are warm, as for the literal rows: the two are compared on the same footing.
// - *_LinesKept: the answers of the step before are kept, as in a game whose next step finds
//   the lines unchanged (the engine looks at the board and keeps them while nothing on it that
//   a trace reads has changed).
// - *_LinesNew: the image's line summaries are forgotten too before each step, for the literal
//   and the engine alike: both start with nothing known of any line.
// - WholeSide_AgainstLiteral: the literal and the engine's steps in turn within each iteration,
//   timed one by one in the thread's CPU time; its counters give the shortest of each and their
//   ratios, a figure that holds on a loaded machine (the rows above are timed apart, so a load
//   that comes and goes skews their ratios).
// The counters give the searches run, the hexes found and the searches whose answers differ
// between the two (none expected).
//
//   scripts/bench --benchmark_filter=TargetSearch

#include <benchmark/benchmark.h>

#include <cstring>
#include <ctime>
#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "ai/shared/los_cache.h"
#include "ai/shared/search_step.h"
#include "ai/target_search/reference_search.h"
#include "ai/target_search/search_workers.h"
#include "ai/target_search/search_wrappers.h"
#include "board/afv_classes.h"
#include "board/weapon_classes.h"
#include "rules/fire/vehicles/main_armament.h"
#include "session/first_turn_deployment.h"
#include "session/game_start.h"
#include "state/document.h"
#include "state/side_lookups.h"
#include "support/game_fixture.h"
#include "support/los_fixture.h"
#include "support/target_search_plans.h"

namespace {

using namespace gh;

// The game's searches and the literal ones, under the same names.
struct Engine {
    static HexPair Gun_Hex(Game& g, int u, int gun, int arc, int c) { return Search_Gun_Hex_Target(g, u, gun, arc, c); }
    static HexPair Gun_AFV(Game& g, int u, int gun, int arc, int f) { return Search_Gun_AFV_Target(g, u, gun, arc, f); }
    static HexPair Gun_Smoke(Game& g, int u, int gun, int arc) { return Search_Gun_Smoke_Target(g, u, gun, arc); }
    static HexPair MA_Hex(Game& g, bool hull, int a, int arc, int c) { return hull ? Search_AFV_MA_Hex_Target_Hull(g, a, arc, c) : Search_AFV_MA_Hex_Target_Turret(g, a, arc, c); }
    static HexPair MA_AFV(Game& g, bool hull, int a, int arc, int f) { return hull ? Search_AFV_MA_AFV_Target_Hull(g, a, arc, f) : Search_AFV_MA_AFV_Target_Turret(g, a, arc); }
    static HexPair MA_Smoke(Game& g, bool hull, int a, int arc) { return hull ? Search_AFV_MA_Smoke_Target_Hull(g, a, arc) : Search_AFV_MA_Smoke_Target_Turret(g, a, arc); }
    static HexPair MG_Hex(Game& g, bool hull, int a, int arc, int c, int mg) { return hull ? Search_AFV_MG_Hex_Target_Hull(g, a, arc, c, mg) : Search_AFV_MG_Hex_Target_Turret(g, a, arc, c, mg); }
    static HexPair MG_AFV(Game& g, bool hull, int a, int arc, int mg) { return hull ? Search_AFV_MG_AFV_Target_Hull(g, a, arc, mg) : Search_AFV_MG_AFV_Target_Turret(g, a, arc, mg); }
    static HexPair FG_Hex(Game& g, int u, int c) { return Search_Fire_Group_Hex_Target(g, u, c); }
    static HexPair MGG_Hex(Game& g, int u, int c) { return Search_MG_Group_Hex_Target(g, u, c); }
    static HexPair FG_AFV(Game& g, int u) { return Search_Fire_Group_AFV_Target(g, u); }
    static HexPair MGG_AFV(Game& g, int u) { return Search_MG_Group_AFV_Target(g, u); }
    static HexPair ATR_AFV(Game& g, int u) { return Search_ATR_AFV_Target(g, u); }
    static HexPair LATW_AFV(Game& g, int u) { return Search_LATW_AFV_Target(g, u); }
    static HexPair FT_AFV(Game& g, int u) { return Search_Flame_Thrower_AFV_Target(g, u); }
    static HexPair SW_Hex(Game& g, int u, int sw, int c) { return Search_SW_Hex_Target(g, u, sw, c); }
    static HexPair Light_Mortar(Game& g, int u, int sw) { return Search_Light_Mortar_Target(g, u, sw); }
};

struct Literal {
    static HexPair Gun_Hex(Game& g, int u, int gun, int arc, int c) { return test::Literal_Search_Gun_Hex_Target(g, u, gun, arc, c); }
    static HexPair Gun_AFV(Game& g, int u, int gun, int arc, int f) { return test::Literal_Search_Gun_AFV_Target(g, u, gun, arc, f); }
    static HexPair Gun_Smoke(Game& g, int u, int gun, int arc) { return test::Literal_Search_Gun_Smoke_Target(g, u, gun, arc); }
    static HexPair MA_Hex(Game& g, bool hull, int a, int arc, int c) { return hull ? test::Literal_Search_AFV_MA_Hex_Target_Hull(g, a, arc, c) : test::Literal_Search_AFV_MA_Hex_Target_Turret(g, a, arc, c); }
    static HexPair MA_AFV(Game& g, bool hull, int a, int arc, int f) { return hull ? test::Literal_Search_AFV_MA_AFV_Target_Hull(g, a, arc, f) : test::Literal_Search_AFV_MA_AFV_Target_Turret(g, a, arc); }
    static HexPair MA_Smoke(Game& g, bool hull, int a, int arc) { return hull ? test::Literal_Search_AFV_MA_Smoke_Target_Hull(g, a, arc) : test::Literal_Search_AFV_MA_Smoke_Target_Turret(g, a, arc); }
    static HexPair MG_Hex(Game& g, bool hull, int a, int arc, int c, int mg) { return hull ? test::Literal_Search_AFV_MG_Hex_Target_Hull(g, a, arc, c, mg) : test::Literal_Search_AFV_MG_Hex_Target_Turret(g, a, arc, c, mg); }
    static HexPair MG_AFV(Game& g, bool hull, int a, int arc, int mg) { return hull ? test::Literal_Search_AFV_MG_AFV_Target_Hull(g, a, arc, mg) : test::Literal_Search_AFV_MG_AFV_Target_Turret(g, a, arc, mg); }
    static HexPair FG_Hex(Game& g, int u, int c) { return test::Literal_Search_Fire_Group_Hex_Target(g, u, c); }
    static HexPair MGG_Hex(Game& g, int u, int c) { return test::Literal_Search_MG_Group_Hex_Target(g, u, c); }
    static HexPair FG_AFV(Game& g, int u) { return test::Literal_Search_Fire_Group_AFV_Target(g, u); }
    static HexPair MGG_AFV(Game& g, int u) { return test::Literal_Search_MG_Group_AFV_Target(g, u); }
    static HexPair ATR_AFV(Game& g, int u) { return test::Literal_Search_ATR_AFV_Target(g, u); }
    static HexPair LATW_AFV(Game& g, int u) { return test::Literal_Search_LATW_AFV_Target(g, u); }
    static HexPair FT_AFV(Game& g, int u) { return test::Literal_Search_Flame_Thrower_AFV_Target(g, u); }
    static HexPair SW_Hex(Game& g, int u, int sw, int c) { return test::Literal_Search_SW_Hex_Target(g, u, sw, c); }
    static HexPair Light_Mortar(Game& g, int u, int sw) { return test::Literal_Search_Light_Mortar_Target(g, u, sw); }
};

// --- the wrappers' series, one plan per weapon (as ai/target_search/search_wrappers builds them)

using test::Against;
using test::Arcless;
using test::Gun_Plan;
using test::Vehicle_Plan;

int Mortar_Carrier_Flag(const CQARVDoc& doc, int afv)
{
    int type = doc.afvs[afv].typeCode;
    return type == 5045 || type == 5051 || type == 7023 || type == 7024 || type == 8028;
}

struct Tally {
    int64_t searches = 0, found = 0;
    std::vector<HexPair> results;
    void add(HexPair h)
    {
        ++searches;
        if (!h.is_none()) ++found;
        results.push_back(h);
    }
};

template <class W>
void Search_Vehicle(Game& g, int afv, Nationality human, Tally& t)
{
    CQARVDoc& doc = g.doc;
    const bool hull = !Is_AFV_Turreted(doc, afv);
    const int flag = hull ? Mortar_Carrier_Flag(doc, afv) : 0;
    t.add(Run_Search_Series(g, Vehicle_Plan(doc, afv, hull, 5, false), [&](int arc, int c) { return W::MA_Hex(g, hull, afv, arc, c); }));
    t.add(Run_Search_Series(g, Against(Vehicle_Plan(doc, afv, hull, 1, false), human), [&](int arc, int) { return W::MA_AFV(g, hull, afv, arc, flag); }));
    t.add(Run_Search_Series(g, Vehicle_Plan(doc, afv, hull, 1, false), [&](int arc, int) { return W::MA_Smoke(g, hull, afv, arc); }));
    const std::pair<int, const AfvMgRecord*> guns[] = {{AFV_WEAPON_BOW, &doc.afvs[afv].bowMg},
                                                       {AFV_WEAPON_COAX, &doc.afvs[afv].coaxMg},
                                                       {AFV_WEAPON_AAMG, &doc.afvs[afv].aaMg}};
    for (auto [mg, record] : guns) {
        if (record->firepower == NONE) continue;
        // The bow gun looks out of the hull; the others of a turreted vehicle out of the turret.
        bool mgHull = hull || mg == AFV_WEAPON_BOW;
        t.add(Run_Search_Series(g, Vehicle_Plan(doc, afv, mgHull, 5, true), [&](int arc, int c) { return W::MG_Hex(g, mgHull, afv, arc, c, mg); }));
        t.add(Run_Search_Series(g, Against(Vehicle_Plan(doc, afv, mgHull, 1, true), human), [&](int arc, int) { return W::MG_AFV(g, mgHull, afv, arc, mg); }));
    }
}

template <class W>
void Search_Side(Game& g, Tally& t)
{
    CQARVDoc& doc = g.doc;
    const Nationality computer = Get_Computer_Side(doc), human = Get_Human_Side(doc);
    for (const UnitRecord& u : doc.units) {
        if (u.id == NONE || u.side != computer || !u.onMap || u.eliminated) continue;
        const int unit = u.id;
        if (int gun = u.ordnance; gun < ORDNANCE_RECORDS) {
            t.add(Run_Search_Series(g, Gun_Plan(doc, unit, gun, 4), [&](int arc, int c) { return W::Gun_Hex(g, unit, gun, arc, c); }));
            int flag = Is_Mortar_Ordnance(doc, gun);
            t.add(Run_Search_Series(g, Against(Gun_Plan(doc, unit, gun, 1), human), [&](int arc, int) { return W::Gun_AFV(g, unit, gun, arc, flag); }));
            t.add(Run_Search_Series(g, Gun_Plan(doc, unit, gun, 1), [&](int arc, int) { return W::Gun_Smoke(g, unit, gun, arc); }));
            continue;
        }
        t.add(Run_Search_Series(g, Arcless(4), [&](int, int c) { return W::FG_Hex(g, unit, c); }));
        t.add(W::FG_AFV(g, unit));
        const int sw = u.supportWeapon;
        if (sw == NONE) continue;
        t.add(Run_Search_Series(g, Arcless(4), [&](int, int c) { return W::MGG_Hex(g, unit, c); }));
        t.add(W::MGG_AFV(g, unit));
        t.add(Run_Search_Series(g, Arcless(4), [&](int, int c) { return W::SW_Hex(g, unit, sw, c); }));
        t.add(W::ATR_AFV(g, unit));
        t.add(W::LATW_AFV(g, unit));
        t.add(W::FT_AFV(g, unit));
        t.add(W::Light_Mortar(g, unit, sw));
    }
    for (const AfvRecord& a : doc.afvs)
        if (a.id != NONE && a.side == computer && a.onMap && !a.eliminated) Search_Vehicle<W>(g, a.id, human, t);
}

template <class T>
void Copy_Bytes(T& to, const T& from)
{
    static_assert(std::is_trivially_copyable_v<T>);
    std::memcpy(&to, &from, sizeof(T));
}

// The battle, and the pieces' records as they were before any search (the searches write
// orders and arc changes into them).
struct Battle {
    test::GameFixture f;
    struct Pieces {
        decltype(CQARVDoc::units) units;
        decltype(CQARVDoc::afvs) afvs;
    };
    std::unique_ptr<Pieces> pieces = std::make_unique<Pieces>();
    int tank = NONE;

    Battle()
    {
        if (!test::Brennmark_Computer_Fire_Position(f)) throw std::runtime_error("no scenario");
        CQARVDoc& doc = f.doc;
        Copy_Bytes(pieces->units, doc.units);
        Copy_Bytes(pieces->afvs, doc.afvs);
        for (const AfvRecord& a : doc.afvs)
            if (a.id != NONE && a.side == doc.scenario.sideA && a.onMap && Is_AFV_Turreted_Tank(doc, a.id)) {
                tank = a.id;
                break;
            }
    }
    // linesKept: the answers of the lines of sight stay from the iteration before, as in a game
    // whose next step finds the lines unchanged (checked against the board again). linesNew:
    // the image's line summaries are forgotten too (and with them every kept answer).
    void reset(bool linesKept = false, bool linesNew = false)
    {
        Copy_Bytes(f.doc.units, pieces->units);
        Copy_Bytes(f.doc.afvs, pieces->afvs);
        if (!linesKept) Los_Answer_Cache(f.game).clear();
        if (linesNew) f.game.los.clear_line_cache();
    }
};

Battle& The_Battle()
{
    static auto battle = std::make_unique<Battle>();
    return *battle;
}

// The literal search's answers, to compare the game's with.
template <class Run>
std::vector<HexPair> Literal_Answers(Run run)
{
    Battle& b = The_Battle();
    b.reset();
    Tally t;
    run(b, t, Literal{});
    b.reset();
    return t.results;
}

enum class Lines { Cold, Kept, New };

template <class W, class Run>
void Measure(benchmark::State& state, Run run, Lines kind = Lines::Cold)
{
    Battle& b = The_Battle();
    static const std::vector<HexPair> expected = Literal_Answers(run);
    Tally last;
    LosAnswerCache& lines = Los_Answer_Cache(b.f.game);
    const bool linesKept = kind == Lines::Kept;
    if (linesKept) {
        // One step first, untimed: every timed step finds the answers of a step before it.
        b.reset();
        Tally t;
        TargetSearchStep step(b.f.game);
        run(b, t, W{});
    }
    const int64_t traced = lines.misses, checked = lines.hits;
    for (auto _ : state) {
        b.reset(linesKept, kind == Lines::New);
        Tally t;
        // One computer step: the board stands still while its searches run.
        TargetSearchStep step(b.f.game);
        run(b, t, W{});
        last = std::move(t);
    }
    int differing = 0;
    for (size_t i = 0; i < last.results.size() && i < expected.size(); ++i) differing += last.results[i] != expected[i];
    state.counters["searches"] = double(last.searches);
    state.counters["found"] = double(last.found);
    state.counters["differing"] = double(differing);
    // Per step: the lines the engine traced, and those it took from the step before after a check.
    state.counters["traced"] = double(lines.misses - traced) / double(state.iterations());
    state.counters["checked"] = double(lines.hits - checked) / double(state.iterations());
    b.reset();
}

auto Whole_Side = [](Battle& b, Tally& t, auto w) { Search_Side<decltype(w)>(b.f.game, t); };
auto One_Tank = [](Battle& b, Tally& t, auto w) {
    if (b.tank != NONE) Search_Vehicle<decltype(w)>(b.f.game, b.tank, Get_Human_Side(b.f.doc), t);
};

void BM_TargetSearch_Literal_WholeSide(benchmark::State& state) { Measure<Literal>(state, Whole_Side); }
void BM_TargetSearch_Engine_WholeSide(benchmark::State& state) { Measure<Engine>(state, Whole_Side); }
void BM_TargetSearch_Literal_TurretedTank(benchmark::State& state) { Measure<Literal>(state, One_Tank); }
void BM_TargetSearch_Engine_TurretedTank(benchmark::State& state) { Measure<Engine>(state, One_Tank); }
void BM_TargetSearch_Engine_WholeSide_LinesKept(benchmark::State& state) { Measure<Engine>(state, Whole_Side, Lines::Kept); }
void BM_TargetSearch_Engine_TurretedTank_LinesKept(benchmark::State& state) { Measure<Engine>(state, One_Tank, Lines::Kept); }
void BM_TargetSearch_Literal_WholeSide_LinesNew(benchmark::State& state) { Measure<Literal>(state, Whole_Side, Lines::New); }
void BM_TargetSearch_Engine_WholeSide_LinesNew(benchmark::State& state) { Measure<Engine>(state, Whole_Side, Lines::New); }

double Thread_Cpu_Ms()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
}

// One step of the searches, its thread CPU time in milliseconds.
template <class W, class Run>
double Timed_Step(Battle& b, Run run, Lines kind, Tally& t)
{
    b.reset(kind == Lines::Kept, kind == Lines::New);
    const double start = Thread_Cpu_Ms();
    {
        TargetSearchStep step(b.f.game);
        run(b, t, W{});
    }
    return Thread_Cpu_Ms() - start;
}

void BM_TargetSearch_WholeSide_AgainstLiteral(benchmark::State& state)
{
    Battle& b = The_Battle();
    static const std::vector<HexPair> expected = Literal_Answers(Whole_Side);
    static const std::vector<HexPair> expectedTank = Literal_Answers(One_Tank);
    constexpr double FAR = 1e30;
    double literal = FAR, cold = FAR, kept = FAR, literalTank = FAR, tank = FAR, tankKept = FAR;
    int differing = 0;
    auto count = [&](const Tally& t, const std::vector<HexPair>& want) {
        for (size_t i = 0; i < t.results.size() && i < want.size(); ++i) differing += t.results[i] != want[i];
        differing += t.results.size() != want.size();
    };
    for (auto _ : state) {
        // Each of the engine's kinds of step twice in a row, as its own row runs them (the
        // literal step before leaves the processor's caches full of its own work).
        for (int twice = 0; twice < 2; ++twice) {
            Tally l, c, k, lt, ct, kt;
            literal = std::min(literal, Timed_Step<Literal>(b, Whole_Side, Lines::Cold, l));
            cold = std::min(cold, Timed_Step<Engine>(b, Whole_Side, Lines::Cold, c));
            cold = std::min(cold, Timed_Step<Engine>(b, Whole_Side, Lines::Cold, c = Tally{}));
            kept = std::min(kept, Timed_Step<Engine>(b, Whole_Side, Lines::Kept, k));
            kept = std::min(kept, Timed_Step<Engine>(b, Whole_Side, Lines::Kept, k = Tally{}));
            literalTank = std::min(literalTank, Timed_Step<Literal>(b, One_Tank, Lines::Cold, lt));
            tank = std::min(tank, Timed_Step<Engine>(b, One_Tank, Lines::Cold, ct));
            tank = std::min(tank, Timed_Step<Engine>(b, One_Tank, Lines::Cold, ct = Tally{}));
            tankKept = std::min(tankKept, Timed_Step<Engine>(b, One_Tank, Lines::Kept, kt));
            tankKept = std::min(tankKept, Timed_Step<Engine>(b, One_Tank, Lines::Kept, kt = Tally{}));
            count(c, expected);
            count(k, expected);
            count(ct, expectedTank);
            count(kt, expectedTank);
        }
    }
    b.reset();
    state.counters["literal_ms"] = literal;
    state.counters["cold_ms"] = cold;
    state.counters["kept_ms"] = kept;
    state.counters["cold_x"] = literal / cold;
    state.counters["kept_x"] = literal / kept;
    state.counters["tank_literal_ms"] = literalTank;
    state.counters["tank_ms"] = tank;
    state.counters["tank_kept_ms"] = tankKept;
    state.counters["differing"] = double(differing);
}

BENCHMARK(BM_TargetSearch_Literal_WholeSide)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TargetSearch_Engine_WholeSide)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TargetSearch_Literal_TurretedTank)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TargetSearch_Engine_TurretedTank)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TargetSearch_Engine_WholeSide_LinesKept)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TargetSearch_Engine_TurretedTank_LinesKept)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TargetSearch_Literal_WholeSide_LinesNew)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TargetSearch_Engine_WholeSide_LinesNew)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TargetSearch_WholeSide_AgainstLiteral)->Unit(benchmark::kMillisecond)->Iterations(15);

} // namespace
