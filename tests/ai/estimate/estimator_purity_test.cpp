// Every estimator and chooser of every family, in every copy and both modes, on busy positions
// of the shipped scenarios: no die is rolled, and nothing in the game changes but what an
// estimate may leave (the odds and the target facing, the chosen attack code, the line-of-sight
// results of its trace, the gun marks of a target hex). And with no modifier an estimate is the
// base number of its rule, which a favourable modifier never lowers.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "ai/estimate/afv_estimators.h"
#include "ai/estimate/fire_group_odds.h"
#include "ai/estimate/group_strength.h"
#include "ai/estimate/ordnance_estimators.h"
#include "ai/estimate/support_weapon_estimators.h"
#include "board/afv_classes.h"
#include "board/hex_geometry.h"
#include "board/hex_stack_queries.h"
#include "board/weapon_classes.h"
#include "board/los_queries.h"
#include "board/los_trace.h"
#include "board/terrain_effect.h"
#include "rules/fire/ordnance/gun_ammunition.h"
#include "rules/fire/ordnance/to_hit_numbers.h"
#include "rules/fire/vehicles/main_armament.h"
#include "session/first_turn_deployment.h"
#include "session/game_start.h"
#include "support/game_fixture.h"
#include "support/los_fixture.h"
#include "support/build_paths.h"

namespace gh {
namespace {

const char* const SCENARIOS[] = {"First Light at Hollin Cross", "Ice on the Vessna", "The Brennmark Crossroads",
                                 "The Hohenkamm Crags", "The Lanes of Beauclerc"};

// A shipped scenario with the first turn's forces spread out, in its Fire segment, side A played
// by the computer and side B by the human.
struct BusyPosition {
    // Holds the game, its document, dice and message view; every test below reaches the position
    // through this member.
    test::GameFixture f;
    explicit BusyPosition(const std::string& name)
    {
        // The scenario file is looked up by its display name under the runtime directory, so each
        // entry of SCENARIOS must match a file name there exactly.
        std::string path = std::string(GRIMHOLLOW_RUNTIME_DIR) + "/Scenarios/" + name + ".scn";
        // A scenario that cannot be started throws, so the test fails at once instead of running
        // on an empty map.
        if (Start_New_Game(f.game, path, test::Game_Sprite_Sheet()) != SessionStart::Started)
            throw std::runtime_error("cannot start " + name);
        // The first turn's forces are deployed before the segment and sides are set, so the firer
        // and target pairs below find pieces on the map.
        Deploy_First_Turn_Forces(f.doc);
        f.doc.segment = SEG_FIRE_1;
        f.doc.phasingSide = f.doc.scenario.sideA;
        f.doc.otherSide = f.doc.scenario.sideB;
        f.doc.controllerA = CTRL_COMPUTER;
        f.doc.controllerB = CTRL_HUMAN;
        f.doc.scenario.fogOfWar = FOW_OFF;
        f.doc.scenario.currentVisibility = NONE;
        // A fixed dice state makes each run start alike; the tests check only that estimates leave
        // this state as it was.
        f.dice.set_state(4242);
    }
};

// The game's state apart from what an estimate may leave.
struct Snapshot {
    // The raw bytes of every block passed to Add, appended in call order; two snapshots compare
    // equal only if all of them match byte for byte.
    std::vector<unsigned char> bytes;
    // Kept apart from the bytes so a die roll is told from a board change.
    uint16_t dice;

    // Appends the sizeof(T) bytes of the value's object representation, which only describes the
    // value for plain records with no pointers.
    template <class T>
    void Add(const T& value)
    {
        const unsigned char* p = reinterpret_cast<const unsigned char*>(&value);
        bytes.insert(bytes.end(), p, p + sizeof(T));
    }

    explicit Snapshot(const Game& g)
    {
        const CQARVDoc& doc = g.doc;
        Add(doc.turnBlock());
        Add(doc.hexes);
        Add(doc.units);
        Add(doc.supportWeapons);
        // Each ordnance record is copied and its target-hex mark zeroed, so marks an estimate may
        // leave on guns in the target hex do not count as a change.
        for (OrdnanceRecord o : doc.ordnance) {
            o.inTargetHex = 0;  // the gun marks of a target hex
            Add(o);
        }
        Add(doc.afvs);
        // The trace marks are zeroed on a copy for the same reason: each line-of-sight trace may
        // leave them.
        for (HexWorkRecord w : doc.hexWork) {
            w.losVisited = w.losMark = 0;  // the marks of the last trace
            Add(w);
        }
        Add(doc.fireRecords);
        Add(doc.scenario);
        Add(doc.selUnits);
        Add(doc.selUnitChosen);
        Add(doc.selSupportWeapons);
        Add(doc.selSupportWeaponChosen);
        Add(doc.selOrdnance);
        Add(doc.selOrdnanceChosen);
        Add(doc.selAfv);
        Add(doc.selAfvChosen);
        Add(doc.actingLeader);
        Add(doc.criticalHit);
        // The selected hex is part of the compared state, while the target hex and the odds shown
        // in the window are not.
        Add(g.ui.selectedHex);
        dice = g.dice.state();
    }
    // Equal only when both the dice state and every recorded byte agree.
    bool operator==(const Snapshot& o) const { return dice == o.dice && bytes == o.bytes; }
};

// Every estimator is run once in each of these copies, in each display mode.
constexpr EstimateCopy COPIES[] = {EstimateCopy::Fire, EstimateCopy::DefensiveFire, EstimateCopy::AdvancingFire,
                                   EstimateCopy::FirstFire};
// One AP estimate is built per ammunition kind, for guns and vehicles alike.
constexpr int AMMUNITION[] = {AMMO_AP, AMMO_APCR, AMMO_APDS, AMMO_HEAT};
// The three machine-gun slots of a vehicle; each gets its own estimators and choosers.
constexpr int MACHINE_GUNS[] = {AFV_WEAPON_COAX, AFV_WEAPON_BOW, AFV_WEAPON_AAMG};

using Estimate = std::function<int(Game&, EstimateCopy, int display)>;

// Every estimator and chooser a firer of the hex (fx, fy) could be rated with against (tx, ty).
std::vector<std::pair<std::string, Estimate>> Estimators_Of(const CQARVDoc& doc, int fx, int fy, int tx, int ty)
{
    // Pairs of a label, used in failure messages and by Window_Only, and a callable that takes
    // only the game, copy and display flag.
    std::vector<std::pair<std::string, Estimate>> all;
    const HexRecord& h = doc.hex(fx, fy);
    // Unit entries of the hex at or above UNIT_RECORDS are skipped, as are ordnance and support
    // weapon indexes at or above their record counts.
    for (uint16_t u : h.units) {
        if (u >= UNIT_RECORDS) continue;
        const UnitRecord& unit = doc.units[u];
        if (int gun = unit.ordnance; gun < ORDNANCE_RECORDS) {
            // The lambdas capture the unit, weapon and hexes by value, so each keeps its own
            // arguments after the loops move on.
            all.push_back({"gun mortar vs hex", [=](Game& g, EstimateCopy c, int d) { return Ordnance_MTR_vs_Hex(g, c, u, gun, d, fx, fy, tx, ty); }});
            all.push_back({"gun HE vs hex", [=](Game& g, EstimateCopy c, int d) { return Ordnance_HE_vs_Hex(g, c, u, gun, d, fx, fy, tx, ty); }});
            all.push_back({"gun mortar vs AFV", [=](Game& g, EstimateCopy c, int d) { return Ordnance_MTR_vs_AFV(g, c, u, gun, d, fx, fy, tx, ty); }});
            for (int ammo : AMMUNITION)
                all.push_back({"gun AP vs AFV", [=](Game& g, EstimateCopy c, int d) { return Ordnance_AP_vs_AFV(g, c, u, gun, ammo, d, fx, fy, tx, ty); }});
            // Smoke estimators take a mode instead of a display flag, so both modes are listed and
            // the flag the test passes is ignored.
            for (int mode : {0, 1}) {
                all.push_back({"gun mortar smoke", [=](Game& g, EstimateCopy c, int) { return Ordnance_MTR_Smoke(g, c, u, gun, mode, fx, fy, tx, ty); }});
                all.push_back({"gun smoke", [=](Game& g, EstimateCopy c, int) { return Ordnance_Smoke(g, c, u, gun, mode, fx, fy, tx, ty); }});
            }
            // Choosers take no display flag; under both display values the same call is made
            // twice.
            all.push_back({"gun chooser vs hex", [=](Game& g, EstimateCopy c, int) { return Choose_Ordnance_Attack_vs_Hex(g, c, u, gun, fx, fy, tx, ty); }});
            all.push_back({"gun chooser vs AFV", [=](Game& g, EstimateCopy c, int) { return Choose_Ordnance_Attack_vs_AFV(g, c, u, gun, fx, fy, tx, ty); }});
            all.push_back({"gun smoke chooser", [=](Game& g, EstimateCopy c, int) { return Choose_Ordnance_Smoke_Attack(g, c, u, gun, fx, fy, tx, ty); }});
        }
        if (int sw = unit.supportWeapon; sw < SUPPORT_WEAPON_RECORDS) {
            all.push_back({"light mortar vs personnel", [=](Game& g, EstimateCopy c, int d) { return Light_MTR_vs_Personnel(g, c, u, sw, d, fx, fy, tx, ty); }});
            all.push_back({"light mortar vs AFV", [=](Game& g, EstimateCopy c, int d) { return Light_MTR_vs_AFV(g, c, u, sw, d, fx, fy, tx, ty); }});
            // Both choosers of the family are summed into one result; the test only counts
            // non-zero results and checks what the calls leave behind.
            all.push_back({"light mortar choosers", [=](Game& g, EstimateCopy c, int) {
                               return Choose_Light_MTR_Attack_vs_Personnel(g, c, u, sw, fx, fy, tx, ty) +
                                      Choose_Light_MTR_Attack_vs_AFV(g, c, u, sw, fx, fy, tx, ty);
                           }});
            for (bool molotov : {false, true}) {
                all.push_back({"LATW vs personnel", [=](Game& g, EstimateCopy c, int d) { return LATW_vs_Personnel(g, c, molotov, u, sw, d, fx, fy, tx, ty); }});
                all.push_back({"LATW vs AFV", [=](Game& g, EstimateCopy c, int d) { return LATW_vs_AFV(g, c, molotov, u, sw, d, fx, fy, tx, ty); }});
            }
            all.push_back({"LATW choosers", [=](Game& g, EstimateCopy c, int) {
                               return Choose_LATW_Attack_vs_Personnel(g, c, u, sw, fx, fy, tx, ty) +
                                      Choose_LATW_Attack_vs_AFV(g, c, u, sw, fx, fy, tx, ty);
                           }});
            // These estimators take no display flag and are named in Window_Only, so their
            // messages are allowed in search mode.
            all.push_back({"ATR vs personnel", [=](Game& g, EstimateCopy c, int) { return ATR_vs_Personnel(g, c, u, sw, fx, fy, tx, ty); }});
            all.push_back({"ATR vs AFV", [=](Game& g, EstimateCopy c, int) { return ATR_vs_AFV(g, c, u, sw, fx, fy, tx, ty); }});
            all.push_back({"ATR vs AFV computer", [=](Game& g, EstimateCopy c, int) { return ATR_vs_AFV_Computer(g, c, u, sw, fx, fy, tx, ty); }});
            all.push_back({"FT vs personnel", [=](Game& g, EstimateCopy c, int) { return FT_vs_Personnel(g, c, u, sw, fx, fy, tx, ty); }});
            all.push_back({"FT vs AFV", [=](Game& g, EstimateCopy c, int) { return FT_vs_AFV(g, c, u, sw, fx, fy, tx, ty); }});
            all.push_back({"FT vs AFV computer", [=](Game& g, EstimateCopy c, int) { return FT_vs_AFV_Computer(g, c, u, sw, fx, fy, tx, ty); }});
        }
    }
    // The vehicle of the firer hex, if any, adds its main armament and machine-gun families.
    if (int afv = h.afv; afv < AFV_RECORDS) {
        all.push_back({"MA HE", [=](Game& g, EstimateCopy c, int d) { return AFV_MA_HE_vs_Hex(g, c, afv, d, fx, fy, tx, ty); }});
        for (int kind : {0, 1})
            all.push_back({"MA mortar", [=](Game& g, EstimateCopy c, int d) { return AFV_MA_MTR(g, c, afv, kind, d, fx, fy, tx, ty); }});
        for (int ammo : AMMUNITION)
            all.push_back({"MA AP", [=](Game& g, EstimateCopy c, int d) { return AFV_MA_AP_vs_AFV(g, c, afv, ammo, d, fx, fy, tx, ty); }});
        for (int mode : {0, 1})
            all.push_back({"MA smoke", [=](Game& g, EstimateCopy c, int) { return AFV_MA_Smoke(g, c, afv, mode, fx, fy, tx, ty); }});
        all.push_back({"MA choosers", [=](Game& g, EstimateCopy c, int) {
                           return Choose_AFV_MA_Attack_vs_Hex(g, c, afv, fx, fy, tx, ty) +
                                  Choose_AFV_MA_Attack_vs_AFV(g, c, afv, fx, fy, tx, ty) +
                                  Choose_AFV_MA_Smoke_Attack(g, c, afv, fx, fy, tx, ty);
                       }});
        for (int mg : MACHINE_GUNS) {
            all.push_back({"MG vs personnel", [=](Game& g, EstimateCopy c, int d) { return AFV_MG_vs_Personnel(g, c, afv, mg, d, fx, fy, tx, ty); }});
            all.push_back({"MG vs AFV", [=](Game& g, EstimateCopy c, int d) { return AFV_MG_vs_AFV(g, c, afv, mg, d, fx, fy, tx, ty); }});
            all.push_back({"MG choosers", [=](Game& g, EstimateCopy c, int) {
                               return Choose_AFV_MG_Attack_vs_Personnel(g, c, afv, mg, fx, fy, tx, ty) +
                                      Choose_AFV_MG_Attack_vs_AFV(g, c, afv, mg, fx, fy, tx, ty);
                           }});
        }
    }
    // The distance is worked out once from the pair and handed to every group-strength family.
    const int d = Hex_Distance(fx, fy, tx, ty);
    for (GroupFamily family : {GroupFamily::MGvsPersonnel, GroupFamily::MGvsAFV, GroupFamily::FireGroupVsPersonnel,
                               GroupFamily::FireGroupVsAFV})
        all.push_back({"group strength", [=](Game& g, EstimateCopy c, int) { return Group_Strength(g, family, c, d, fx, fy, tx, ty); }});
    all.push_back({"fire group odds", [=](Game& g, EstimateCopy c, int) { return Fire_Group_Odds(g, c, fx, fy, tx, ty); }});
    return all;
}

// The firer hexes and, for each, the hexes of the other side's pieces nearest to it.
std::vector<std::pair<HexPair, HexPair>> Busy_Pairs(const CQARVDoc& doc, Nationality firerSide, size_t perFirer)
{
    // A hex may land in both lists when it holds pieces of both sides.
    std::vector<HexPair> firers, targets;
    for (int x = 0; x < MAP_COLUMNS; ++x)
        for (int y = 0; y < MAP_ROWS; ++y) {
            const HexRecord& h = doc.hex(x, y);
            bool own = false, other = false;
            for (uint16_t u : h.units)
                if (u < UNIT_RECORDS) (doc.units[u].side == firerSide ? own : other) = true;
            if (h.afv < AFV_RECORDS) (doc.afvs[h.afv].side == firerSide ? own : other) = true;
            if (own) firers.push_back({x, y});
            if (other) targets.push_back({x, y});
        }
    std::vector<std::pair<HexPair, HexPair>> pairs;
    for (HexPair f : firers) {
        // Each firer sorts its own copy of the targets by distance; std::sort leaves the order of
        // equal distances unspecified.
        std::vector<HexPair> near = targets;
        std::sort(near.begin(), near.end(), [&](HexPair a, HexPair b) {
            return Hex_Distance(f.x, f.y, a.x, a.y) < Hex_Distance(f.x, f.y, b.x, b.y);
        });
        // At most perFirer pairs per firer, fewer when there are fewer target hexes; a hex holding
        // both sides can pair with itself at distance 0.
        for (size_t i = 0; i < near.size() && i < perFirer; ++i) pairs.push_back({f, near[i]});
    }
    return pairs;
}

// The target window's own estimators, which the searches never call: they may show the rule
// messages of their line-of-sight and fire-count tests whatever their display flag.
bool Window_Only(const std::string& name)
{
    // Matched by the exact labels given in Estimators_Of; a relabelled entry loses this exemption.
    return name == "ATR vs personnel" || name == "ATR vs AFV" || name == "FT vs personnel" || name == "FT vs AFV" ||
           name == "fire group odds";
}

// Run once per scenario name in SCENARIOS.
class BusyScenario : public testing::TestWithParam<const char*> {};

TEST_P(BusyScenario, EstimatorsChangeNothingButTheirResults)
{
    BusyPosition p(GetParam());
    Game& g = p.f.game;
    CQARVDoc& doc = p.f.doc;
    // Some of the targets have moved, so the Defensive First Fire copies go further.
    for (int i = 0; i < UNIT_RECORDS; i += 3) doc.units[i].moved = 1;
    int calls = 0, nonZero = 0;
    // Each side takes a turn as the phasing firer, with the other side as the target side.
    for (Nationality firerSide : {doc.scenario.sideA, doc.scenario.sideB}) {
        doc.phasingSide = firerSide;
        doc.otherSide = firerSide == doc.scenario.sideA ? doc.scenario.sideB : doc.scenario.sideA;
        auto pairs = Busy_Pairs(doc, firerSide, 2);
        // Every firer hex of a small battle; a spread of them in a large one.
        const size_t step = pairs.size() / 120 + 1;
        for (size_t i = 0; i < pairs.size(); i += step) {
            auto [firer, target] = pairs[i];
            // The selected and target hexes are set before the snapshot, so only a change an
            // estimate makes to them counts.
            g.ui.selectedHex = firer;
            g.ui.targetHex = target;
            // The game as it stands before the pair's estimates, and after all of them (a change
            // would stay).
            const Snapshot before(g);
            // The estimator list is rebuilt for each pair from the document as it stands.
            for (auto& [name, estimate] : Estimators_Of(doc, firer.x, firer.y, target.x, target.y))
                for (EstimateCopy copy : COPIES)
                    for (int display : {0, 1}) {
                        // The message count and dice state are taken before each single call, so a
                        // failure names the estimator that caused it.
                        const size_t messages = p.f.view.messages.size();
                        const uint16_t dice = g.dice.state();
                        int n = estimate(g, copy, display);
                        ++calls;
                        nonZero += n != 0;
                        ASSERT_EQ(g.dice.state(), dice) << name << " rolled a die";
                        // In search mode every estimator but the window-only ones must show no
                        // message.
                        if (!display && !Window_Only(name)) {
                            ASSERT_EQ(p.f.view.messages.size(), messages) << name << " showed a message in search mode";
                        }
                    }
            // The game is compared once, after all estimates of the pair; a change one call makes
            // and a later call reverses would not show.
            ASSERT_TRUE(Snapshot(g) == before)
                << "an estimate from " << firer.x << "," << firer.y << " at " << target.x << "," << target.y
                << " changed the game";
        }
    }
    // Guards against scenarios that yield almost no pairs and so test nothing.
    EXPECT_GT(calls, 1000);
    // Ensures the positions exercise non-zero estimates, not only the early exits.
    EXPECT_GT(nonZero, 20) << "the positions should give some estimates";
}

// The test name keeps only the letters and digits of the scenario name, as gtest names require.
INSTANTIATE_TEST_SUITE_P(Estimators, BusyScenario, testing::ValuesIn(SCENARIOS), [](const auto& info) {
    std::string name;
    for (const char* c = info.param; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
    return name;
});

// Strips every modifier a firer and the fire line may bring; true when none is left.
struct Case {
    // Label used in failure messages.
    const char* what;
    // The number the estimate must equal with no modifier.
    int base;
    // Runs the estimate for the case's firer and pair.
    std::function<int()> estimate;
    std::function<void(int)> favour;  // gives the firer a favourable modifier (-1 or -2), 0 takes it away
};

// True only when the line of sight exists with no hindrance or smoke hindrance, the target hex has
// a TEM of 0, both hexes share a level and they are at least 3 hexes apart.
bool Plain_Line(Game& g, int fx, int fy, int tx, int ty)
{
    const CQARVDoc& doc = g.doc;
    if (!Check_LOS(g, 0, fx, fy, tx, ty)) return false;
    if (doc.losHindrance + doc.losSmokeHindrance != 0) return false;
    if (Get_Hex_TEM(doc, tx, ty, NONE) != 0) return false;
    if (Get_Hex_Level(doc, fx, fy) != Get_Hex_Level(doc, tx, ty)) return false;
    return Hex_Distance(fx, fy, tx, ty) >= 3;
}

// With no modifier the gun's and the vehicle's HE and the mortars' estimates are the base number
// of their to-hit rule; a good leader or an acquired target raises them and never lowers them.
TEST(EstimatorProperty, NoModifierGivesTheBaseAndAFavourableOneNeverLowersIt)
{
    // A fixed seed keeps the shuffled pair order the same on every run.
    std::mt19937 random(20261213);
    int checked = 0;
    for (const char* name : SCENARIOS) {
        BusyPosition p(name);
        Game& g = p.f.game;
        CQARVDoc& doc = p.f.doc;
        // A full pass over every scenario is made once for a leader modifier of -1 and once for
        // -2.
        for (int leaderDrm : {-1, -2}) {
            // Up to 400 nearest targets per firer of each side are gathered and shuffled together.
            auto pairs = Busy_Pairs(doc, doc.scenario.sideA, 400);
            auto more = Busy_Pairs(doc, doc.scenario.sideB, 400);
            pairs.insert(pairs.end(), more.begin(), more.end());
            std::shuffle(pairs.begin(), pairs.end(), random);
            for (auto [firer, target] : pairs) {
                if (!Plain_Line(g, firer.x, firer.y, target.x, target.y)) continue;
                const HexRecord& h = doc.hex(firer.x, firer.y);
                // The firer side is taken from the last unit of the hex, then from its vehicle if
                // it has one.
                Nationality firerSide = NONE;
                for (uint16_t u : h.units)
                    if (u < UNIT_RECORDS) firerSide = doc.units[u].side;
                if (h.afv < AFV_RECORDS) firerSide = doc.afvs[h.afv].side;
                doc.phasingSide = firerSide;
                doc.otherSide = firerSide == doc.scenario.sideA ? doc.scenario.sideB : doc.scenario.sideA;
                g.ui.selectedHex = firer;
                // A leader of the firer's side, and nobody else, acts with the firer.
                UnitRecord& leader = doc.units[UNIT_RECORDS - 1];
                leader.id = UNIT_RECORDS - 1;
                leader.unitClass = UNIT_LEADER;
                leader.leadershipDrm = leaderDrm;
                // Unit slots come first, then the vehicle encoded as UNIT_RECORDS plus its index;
                // a hex with no vehicle encodes beyond the last vehicle record and is skipped.
                std::vector<uint16_t> firers(std::begin(h.units), std::end(h.units));
                firers.push_back(uint16_t(UNIT_RECORDS + h.afv));  // the vehicle, after the units
                for (uint16_t u : firers) {
                    if (u >= UNIT_RECORDS + AFV_RECORDS) continue;
                    std::vector<Case> cases;
                    if (u >= UNIT_RECORDS) {
                        const int afv = u - UNIT_RECORDS;
                        AfvRecord& a = doc.afvs[afv];
                        // Mortar carriers and machine-gun halftracks are skipped.
                        if (Is_AFV_Mortar_Carrier(doc, afv) || Is_AFV_MG_Halftrack(doc, afv)) continue;
                        // The crew counts as exposed unless the crew code is 402 or 403; a
                        // buttoned-up open-topped vehicle would rate no HE, so it is skipped.
                        a.crewExposed = !(a.maCrewCode == 402 || a.maCrewCode == 403);
                        if (!a.crewExposed && Is_AFV_Open_Topped(doc, afv)) continue;
                        a.crewExposed = a.crewExposed ? 1 : 0;
                        // Motion, the firer flag, HE exhaustion, turn modifiers and acquisition
                        // are cleared so none of them reaches the estimate.
                        a.firerDrmFlag = a.inMotion = a.outOfHe = 0;
                        a.hullChangeDrm = a.turretChangeDrm = 0;
                        a.acquiredX = a.acquiredY = NONE;
                        // The crew terms stay: +1 for a buttoned-up crew.
                        int base = Basic_To_Hit_Number(doc, NONE, afv, 1, firer.x, firer.y, target.x, target.y) +
                                   Gun_Class_Range_To_Hit_Modifier(NONE, a.typeCode, 0, firer.x, firer.y, target.x, target.y) -
                                   (a.crewExposed ? 0 : 1);
                        // The vehicle's favourable modifier is an acquisition of the target hex;
                        // favour(0) keeps the acquisition but with a modifier of 0.
                        cases.push_back({"vehicle HE", base,
                                         [&, afv] { return Odds_AFV_MA_HE_vs_Hex_Fire(g, afv, 1, firer.x, firer.y, target.x, target.y); },
                                         [&, afv](int m) {
                                             doc.afvs[afv].acquiredX = target.x;
                                             doc.afvs[afv].acquiredY = target.y;
                                             doc.afvs[afv].acquisitionDrm = m;
                                         }});
                    } else {
                    // Tiredness, pinning and any planned gun turn are cleared so they bring no
                    // modifier.
                    UnitRecord& unit = doc.units[u];
                    unit.tired = unit.pinned = 0;
                    unit.gunArcChange = NONE;
                    if (int gun = unit.ordnance; gun < ORDNANCE_RECORDS) {
                        OrdnanceRecord& o = doc.ordnance[gun];
                        o.acquiredX = o.acquiredY = NONE;
                        o.caChangeDrm = 0;
                        o.heExhausted = 0;
                        // Mortars and other guns have different base rules, so the expected number
                        // is built from the matching pair of functions.
                        bool mortar = Is_Mortar_Ordnance(doc, gun);
                        int base = mortar ? Mortar_To_Hit_Number(firer.x, firer.y, target.x, target.y) +
                                                Mortar_Range_Modifier(firer.x, firer.y, target.x, target.y)
                                          : Basic_To_Hit_Number(doc, gun, NONE, 0, firer.x, firer.y, target.x, target.y) +
                                                Gun_Class_Range_To_Hit_Modifier(o.type, NONE, 0, firer.x, firer.y, target.x, target.y);
                        cases.push_back({mortar ? "gun mortar" : "gun HE", base,
                                         [&, gun, u, mortar] {
                                             return mortar ? Odds_Ordnance_MTR_vs_Hex_Fire(g, u, gun, 1, firer.x, firer.y, target.x, target.y)
                                                           : Odds_Ordnance_HE_vs_Hex_Fire(g, u, gun, 1, firer.x, firer.y, target.x, target.y);
                                         },
                                         [&](int m) { doc.actingLeader = m ? int16_t(UNIT_RECORDS - 1) : int16_t(NONE); doc.units[UNIT_RECORDS - 1].leadershipDrm = m; }});
                    }
                    // Only a light mortar gets a case of its own; other support weapons are left
                    // alone.
                    if (int sw = unit.supportWeapon; sw < SUPPORT_WEAPON_RECORDS && Is_Light_Mortar(doc, sw)) {
                        SupportWeaponRecord& w = doc.supportWeapons[sw];
                        w.acquiredX = w.acquiredY = NONE;
                        int base = Mortar_To_Hit_Number(firer.x, firer.y, target.x, target.y) +
                                   Light_Mortar_Range_Modifier(w.type.v, firer.x, firer.y, target.x, target.y);
                        cases.push_back({"light mortar", base,
                                         [&, sw, u] { return Odds_Light_MTR_vs_Personnel_Fire(g, u, sw, 1, firer.x, firer.y, target.x, target.y); },
                                         [&, sw](int m) {
                                             // A nonzero modifier acquires the target hex with
                                             // that value; 0 removes the acquisition.
                                             doc.supportWeapons[sw].acquiredX = m ? target.x : int16_t(NONE);
                                             doc.supportWeapons[sw].acquiredY = m ? target.y : int16_t(NONE);
                                             doc.supportWeapons[sw].acquisition = m;
                                         }});
                    }
                    }
                    for (Case& c : cases) {
                        // Only the hexes whose personnel carry no gun of their own.
                        bool targetGun = false;
                        // A target hex is skipped when one of its units holds ordnance or when no
                        // unit of the other side is there.
                        for (uint16_t t : doc.hex(target.x, target.y).units)
                            if (t < UNIT_RECORDS && doc.units[t].ordnance != NONE) targetGun = true;
                        if (targetGun || !Hex_Has_Unit_Of_Side(doc, target.x, target.y, doc.otherSide)) continue;
                        // Cleared before each case so a leader set by an earlier case does not
                        // reach this one.
                        doc.actingLeader = NONE;
                        c.favour(0);
                        int plain = c.estimate();
                        // A base of 0 or less is skipped, since no comparable number would be
                        // shown.
                        if (c.base <= 0) continue;
                        // With no modifier the estimate must equal the base exactly.
                        EXPECT_EQ(plain, c.base) << name << " " << c.what;
                        c.favour(leaderDrm);
                        int favoured = c.estimate();
                        // The modifier is taken away before the next case runs against the same
                        // firer.
                        c.favour(0);
                        EXPECT_GE(favoured, plain) << name << " " << c.what;
                        // The sum is signed: for a base of 7 and a leader modifier of -2 the
                        // favoured estimate must be 9.
                        EXPECT_EQ(favoured, c.base - leaderDrm) << name << " " << c.what;
                        ++checked;
                    }
                }
            }
        }
    }
    // The check across all scenarios must reach more than 20 cases, so Plain_Line and the skips
    // cannot leave it empty.
    EXPECT_GT(checked, 20);
}

} // namespace
} // namespace gh
