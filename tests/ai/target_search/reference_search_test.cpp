// The game's target searches against the literal reading of the rules (reference_search): on
// random cases over the shipped scenarios (firer, arc, category, segment, posture, a forced hex
// of Defensive First Fire, smoke and wrecks laid about so that remembered lines of sight must be
// traced again), both must give the same hex and leave the game exactly alike: every record
// field, the line-of-sight results and count, the window's odds, the dice. Ties between equally
// good and equally near candidates occur among the cases; a search whose tie rule is changed
// fails the comparison.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "ai/shared/los_cache.h"
#include "ai/shared/search_step.h"
#include "ai/target_search/reference_search.h"
#include "ai/target_search/search_workers.h"
#include "ai/target_search/search_wrappers.h"
#include "board/afv_classes.h"
#include "board/hex_stack_queries.h"
#include "board/los_image.h"
#include "board/los_trace.h"
#include "board/trace_marks.h"
#include "board/weapon_classes.h"
#include "rules/fire/vehicles/main_armament.h"
#include "session/first_turn_deployment.h"
#include "session/game_start.h"
#include "state/document.h"
#include "state/side_lookups.h"
#include "support/game_fixture.h"
#include "support/los_fixture.h"
#include "support/target_search_plans.h"
#include "support/build_paths.h"

namespace gh {
namespace {

// Loads each scenario named below from the runtime Scenarios directory into a Battle, which keeps
// a base record. For every case, Random_Case rewrites a copy of that record into one firing
// situation and returns a Case. Saved captures the game so that Run_Engine and Run_Literal both
// start from the same state. Snapshot flattens what each run leaves into bytes, and
// First_Difference names the first part where they part ways. Compare drives the single searches
// with a fixed seed, while the step test compares every series of Computer_Step through
// SeriesTrace records.
const char* const SCENARIOS[] = {"First Light at Hollin Cross", "Ice on the Vessna", "The Brennmark Crossroads",
                                 "The Hohenkamm Crags", "The Lanes of Beauclerc"};

// Flattens the game state after a search into one byte string, so two runs compare with a single
// vector equality. Each object is appended as its raw bytes, so the two runs must agree on every
// byte those objects hold, not only on the fields a search is meant to set.
struct Snapshot {
    std::vector<unsigned char> bytes;
    std::vector<std::pair<size_t, std::string>> parts;  // where each part begins
    // Records the offset where the value starts before appending its sizeof(T) bytes, so a byte
    // index can later be mapped back to a named part.
    template <class T>
    void Add(const T& value, const char* name = "")
    {
        parts.push_back({bytes.size(), name});
        const unsigned char* p = reinterpret_cast<const unsigned char*>(&value);
        bytes.insert(bytes.end(), p, p + sizeof(T));
    }
    // The order of the Add calls fixes the layout, so both snapshots of one comparison are built
    // by this same constructor. The record's selection "chosen" flags and areaFireGun are restored
    // by Copy_Record but are not added here.
    explicit Snapshot(const Game& g)
    {
        const CQARVDoc& d = g.doc;
        Add(d.turnBlock(), "turnBlock()");
        Add(d.hexes, "hexes");
        Add(d.units, "units");
        Add(d.supportWeapons, "supportWeapons");
        Add(d.ordnance, "ordnance");
        Add(d.afvs, "afvs");
        Add(d.hexWork, "hexWork");
        Add(d.fireRecords, "fireRecords");
        Add(d.scenario, "scenario");
        Add(d.selUnits, "selUnits");
        Add(d.selSupportWeapons, "selSupportWeapons");
        Add(d.selOrdnance, "selOrdnance");
        Add(d.selAfv, "selAfv");
        Add(d.actingLeader, "actingLeader");
        Add(d.chosenAttackCode, "chosenAttackCode");
        Add(d.losHindrance, "losHindrance");
        Add(d.losSmokeHindrance, "losSmokeHindrance");
        Add(d.losEntryX, "losEntryX");
        Add(d.losEntryY, "losEntryY");
        Add(d.targetHexGun, "targetHexGun");
        Add(d.criticalHit, "criticalHit");
        // The interface's line-of-sight count and odds and the dice state are part of the
        // comparison, so a search that traces once more or rolls once more differs even when it
        // picks the same hex.
        Add(g.ui.losCheckCount, "ui.losCheckCount");
        Add(g.ui.odds, "ui.odds");
        Add(g.ui.targetFacing, "ui.targetFacing");
        Add(g.dice.state(), "dice.state()");
        // Each marked hex is added as its own unnamed part, so a different number of marks changes
        // the total size and is reported as "sizes differ".
        for (uint16_t h : g.los.markedHexes) Add(h);
    }
};

// Where the first difference lies, for the failure message.
std::string First_Difference(const Snapshot& a, const Snapshot& b)
{
    // Snapshots of unequal length can't be compared byte by byte, which happens only when the
    // lists of marked hexes differ in length.
    if (a.bytes.size() != b.bytes.size()) return "sizes differ";
    for (size_t i = 0; i < a.bytes.size(); ++i)
        if (a.bytes[i] != b.bytes[i]) {
            std::string part;
            size_t begin = 0;
            // Parts are pushed in rising offset order, so the last part starting at or before i is
            // the one holding the byte. For example, with hexes starting at 40, a difference at
            // byte 45 reads "hexes + 5".
            for (const auto& [at, name] : a.parts)
                if (at <= i) {
                    part = name;
                    begin = at;
                }
            return part + " + " + std::to_string(i - begin);
        }
    return "none";
}

// Each value names one target search. WORKERS is both the count used by pick(WORKERS) and the mark
// for a case that has no firer, which Compare skips.
enum Worker {
    GUN_HEX, GUN_AFV, GUN_SMOKE, MA_HEX_TURRET, MA_HEX_HULL, MG_HEX_HULL, MG_HEX_TURRET, MA_AFV_TURRET, MA_AFV_HULL,
    MA_SMOKE_TURRET, MA_SMOKE_HULL, MG_AFV_HULL, MG_AFV_TURRET, MG_GROUP_HEX, FIRE_GROUP_HEX, MG_GROUP_AFV,
    FIRE_GROUP_AFV, ATR_AFV, LATW_AFV, FT_AFV, SW_HEX, LIGHT_MORTAR, WORKERS
};
// Indexed by Worker, so the order must match the enum. WORKERS has no name, and skipped cases
// never reach the message.
const char* const WORKER_NAMES[] = {"gun hex", "gun AFV", "gun smoke", "MA hex turret", "MA hex hull", "MG hex hull",
                                    "MG hex turret", "MA AFV turret", "MA AFV hull", "MA smoke turret", "MA smoke hull",
                                    "MG AFV hull", "MG AFV turret", "MG group hex", "fire group hex", "MG group AFV",
                                    "fire group AFV", "ATR AFV", "LATW AFV", "FT AFV", "SW hex", "light mortar"};

// Only the fields a given worker reads matter. The rest keep NONE, or 0 for arc, category and
// flag, and are passed through unused.
struct Case {
    Worker worker;
    int unit = NONE, gun = NONE, sw = NONE, afv = NONE, mg = NONE, arc = 0, category = 0, flag = 0;
};

// Calls the game's search for the case with the same arguments that Run_Literal passes to its
// literal twin, so the two differ only in the search itself.
HexPair Run_Engine(Game& g, const Case& c)
{
    switch (c.worker) {
    case GUN_HEX: return Search_Gun_Hex_Target(g, c.unit, c.gun, c.arc, c.category);
    // For the gun and hull vehicle-target searches, flag is their last argument. Computer_Step
    // sets it from the mortar test for guns and from the type-code list for hull vehicles.
    case GUN_AFV: return Search_Gun_AFV_Target(g, c.unit, c.gun, c.arc, c.flag);
    case GUN_SMOKE: return Search_Gun_Smoke_Target(g, c.unit, c.gun, c.arc);
    case MA_HEX_TURRET: return Search_AFV_MA_Hex_Target_Turret(g, c.afv, c.arc, c.category);
    case MA_HEX_HULL: return Search_AFV_MA_Hex_Target_Hull(g, c.afv, c.arc, c.category);
    case MG_HEX_HULL: return Search_AFV_MG_Hex_Target_Hull(g, c.afv, c.arc, c.category, c.mg);
    case MG_HEX_TURRET: return Search_AFV_MG_Hex_Target_Turret(g, c.afv, c.arc, c.category, c.mg);
    case MA_AFV_TURRET: return Search_AFV_MA_AFV_Target_Turret(g, c.afv, c.arc);
    case MA_AFV_HULL: return Search_AFV_MA_AFV_Target_Hull(g, c.afv, c.arc, c.flag);
    case MA_SMOKE_TURRET: return Search_AFV_MA_Smoke_Target_Turret(g, c.afv, c.arc);
    case MA_SMOKE_HULL: return Search_AFV_MA_Smoke_Target_Hull(g, c.afv, c.arc);
    case MG_AFV_HULL: return Search_AFV_MG_AFV_Target_Hull(g, c.afv, c.arc, c.mg);
    case MG_AFV_TURRET: return Search_AFV_MG_AFV_Target_Turret(g, c.afv, c.arc, c.mg);
    case MG_GROUP_HEX: return Search_MG_Group_Hex_Target(g, c.unit, c.category);
    case FIRE_GROUP_HEX: return Search_Fire_Group_Hex_Target(g, c.unit, c.category);
    case MG_GROUP_AFV: return Search_MG_Group_AFV_Target(g, c.unit);
    case FIRE_GROUP_AFV: return Search_Fire_Group_AFV_Target(g, c.unit);
    case ATR_AFV: return Search_ATR_AFV_Target(g, c.unit);
    case LATW_AFV: return Search_LATW_AFV_Target(g, c.unit);
    case FT_AFV: return Search_Flame_Thrower_AFV_Target(g, c.unit);
    case SW_HEX: return Search_SW_Hex_Target(g, c.unit, c.sw, c.category);
    case LIGHT_MORTAR: return Search_Light_Mortar_Target(g, c.unit, c.sw);
    // WORKERS is listed so the switch covers every enumerator. It falls through to NO_HEX.
    case WORKERS: break;
    }
    return NO_HEX;
}

// Mirrors Run_Engine case for case, adding the options that alter the literal rules, such as the
// changed tie rule of the last test.
HexPair Run_Literal(Game& g, const Case& c, const test::LiteralOptions& o)
{
    using namespace test;
    switch (c.worker) {
    case GUN_HEX: return Literal_Search_Gun_Hex_Target(g, c.unit, c.gun, c.arc, c.category, o);
    case GUN_AFV: return Literal_Search_Gun_AFV_Target(g, c.unit, c.gun, c.arc, c.flag, o);
    case GUN_SMOKE: return Literal_Search_Gun_Smoke_Target(g, c.unit, c.gun, c.arc, o);
    case MA_HEX_TURRET: return Literal_Search_AFV_MA_Hex_Target_Turret(g, c.afv, c.arc, c.category, o);
    case MA_HEX_HULL: return Literal_Search_AFV_MA_Hex_Target_Hull(g, c.afv, c.arc, c.category, o);
    case MG_HEX_HULL: return Literal_Search_AFV_MG_Hex_Target_Hull(g, c.afv, c.arc, c.category, c.mg, o);
    case MG_HEX_TURRET: return Literal_Search_AFV_MG_Hex_Target_Turret(g, c.afv, c.arc, c.category, c.mg, o);
    case MA_AFV_TURRET: return Literal_Search_AFV_MA_AFV_Target_Turret(g, c.afv, c.arc, o);
    case MA_AFV_HULL: return Literal_Search_AFV_MA_AFV_Target_Hull(g, c.afv, c.arc, c.flag, o);
    case MA_SMOKE_TURRET: return Literal_Search_AFV_MA_Smoke_Target_Turret(g, c.afv, c.arc, o);
    case MA_SMOKE_HULL: return Literal_Search_AFV_MA_Smoke_Target_Hull(g, c.afv, c.arc, o);
    case MG_AFV_HULL: return Literal_Search_AFV_MG_AFV_Target_Hull(g, c.afv, c.arc, c.mg, o);
    case MG_AFV_TURRET: return Literal_Search_AFV_MG_AFV_Target_Turret(g, c.afv, c.arc, c.mg, o);
    case MG_GROUP_HEX: return Literal_Search_MG_Group_Hex_Target(g, c.unit, c.category, o);
    case FIRE_GROUP_HEX: return Literal_Search_Fire_Group_Hex_Target(g, c.unit, c.category, o);
    case MG_GROUP_AFV: return Literal_Search_MG_Group_AFV_Target(g, c.unit, o);
    case FIRE_GROUP_AFV: return Literal_Search_Fire_Group_AFV_Target(g, c.unit, o);
    case ATR_AFV: return Literal_Search_ATR_AFV_Target(g, c.unit, o);
    case LATW_AFV: return Literal_Search_LATW_AFV_Target(g, c.unit, o);
    case FT_AFV: return Literal_Search_Flame_Thrower_AFV_Target(g, c.unit, o);
    case SW_HEX: return Literal_Search_SW_Hex_Target(g, c.unit, c.sw, c.category, o);
    case LIGHT_MORTAR: return Literal_Search_Light_Mortar_Target(g, c.unit, c.sw, o);
    case WORKERS: break;
    }
    return NO_HEX;
}

// The record is not copied as a whole (it owns its file paths); these are the parts a search or
// a case changes.
template <class T>
void Copy_Bytes(T& to, const T& from)
{
    // Stops the build if a part ever gains a member that can't be copied bytewise, which would
    // make the memcpy below ill-defined.
    static_assert(std::is_trivially_copyable_v<T>);
    std::memcpy(&to, &from, sizeof(T));
}

// Copies the record field by field so that the same steps reset a case, save the game and restore
// it. Any field a search or a case writes must be listed here, or the literal run would start from
// what the engine run left.
void Copy_Record(CQARVDoc& to, const CQARVDoc& from)
{
    to.turnBlock() = from.turnBlock();
    Copy_Bytes(to.hexes, from.hexes);
    Copy_Bytes(to.units, from.units);
    Copy_Bytes(to.supportWeapons, from.supportWeapons);
    Copy_Bytes(to.ordnance, from.ordnance);
    Copy_Bytes(to.afvs, from.afvs);
    Copy_Bytes(to.hexWork, from.hexWork);
    Copy_Bytes(to.fireRecords, from.fireRecords);
    // The scenario block and the single-value fields are assigned directly. The arrays go through
    // Copy_Bytes.
    to.scenario = from.scenario;
    Copy_Bytes(to.selUnits, from.selUnits);
    Copy_Bytes(to.selUnitChosen, from.selUnitChosen);
    Copy_Bytes(to.selSupportWeapons, from.selSupportWeapons);
    Copy_Bytes(to.selSupportWeaponChosen, from.selSupportWeaponChosen);
    Copy_Bytes(to.selOrdnance, from.selOrdnance);
    Copy_Bytes(to.selOrdnanceChosen, from.selOrdnanceChosen);
    to.selAfv = from.selAfv;
    to.selAfvChosen = from.selAfvChosen;
    to.actingLeader = from.actingLeader;
    to.chosenAttackCode = from.chosenAttackCode;
    to.losHindrance = from.losHindrance;
    to.losSmokeHindrance = from.losSmokeHindrance;
    to.losEntryX = from.losEntryX;
    to.losEntryY = from.losEntryY;
    to.targetHexGun = from.targetHexGun;
    to.areaFireGun = from.areaFireGun;
    to.criticalHit = from.criticalHit;
}

// A shipped scenario with its first turn's forces spread out.
struct Battle {
    // The fixture owns the game the Battle plays on, and base holds that game's record as it stood
    // after setup.
    test::GameFixture f;
    // Kept on the heap, like Saved::doc, since a whole record is held.
    std::unique_ptr<CQARVDoc> base = std::make_unique<CQARVDoc>();
    explicit Battle(const std::string& name)
    {
        std::string path = std::string(GRIMHOLLOW_RUNTIME_DIR) + "/Scenarios/" + name + ".scn";
        // A scenario that fails to start throws, which fails the test that built the Battle.
        if (Start_New_Game(f.game, path, test::Game_Sprite_Sheet()) != SessionStart::Started)
            throw std::runtime_error("cannot start " + name);
        Deploy_First_Turn_Forces(f.doc);
        // With fog of war off, hidden pieces don't change what either search may target.
        f.doc.scenario.fogOfWar = FOW_OFF;
        // Each side holds the hexes its pieces stand in.
        for (int x = 0; x < MAP_COLUMNS; ++x)
            for (int y = 0; y < MAP_ROWS; ++y) {
                HexRecord& h = f.doc.hex(x, y);
                // The first unit slot takes precedence over a vehicle, so a hex holding both a
                // unit and a vehicle goes to the unit's side. Random_Case and the Move_ helpers
                // read this control to find human hexes and to refuse enemy-held ones.
                if (h.units[0] < UNIT_RECORDS) h.control = f.doc.units[h.units[0]].side;
                else if (h.afv < AFV_RECORDS) h.control = f.doc.afvs[h.afv].side;
            }
        // Every case starts from this copy, so one case's changes never reach the next.
        Copy_Record(*base, f.doc);
    }
};

// The game before a search: the record, the trace marks, the interface state, the dice.
struct Saved {
    // Captures everything Copy_Record covers, plus the trace marks, their full-clear flag, the
    // whole interface state and the dice, so restore returns the game to the moment before the
    // engine search.
    std::unique_ptr<CQARVDoc> doc = std::make_unique<CQARVDoc>();
    std::vector<uint16_t> marked;
    bool fullClear = false;
    InterfaceState ui;
    uint16_t dice = 0;
    explicit Saved(const Game& g) : marked(g.los.markedHexes), fullClear(g.los.marksNeedFullClear), ui(g.ui), dice(g.dice.state())
    {
        Copy_Record(*doc, g.doc);
    }
    // Called between the engine run and the literal run. Without it, the literal search would see
    // the engine's marks, count, odds and dice and could not leave equal bytes.
    void restore(Game& g) const
    {
        Copy_Record(g.doc, *doc);
        g.los.markedHexes = marked;
        g.los.marksNeedFullClear = fullClear;
        g.ui = ui;
        g.dice.set_state(dice);
    }
};

// Ten entries drawn by pick(10). SEG_FIRE_1 and SEG_DEFENSIVE_FIRE_1 appear twice, so they come up
// twice as often as the others, and the movement and rout entries give segments outside the fire
// segments.
constexpr Segment SEGMENTS[] = {SEG_FIRE_1, SEG_FIRE_2, SEG_DEFENSIVE_FIRE_1, SEG_DEFENSIVE_FIRE_2, SEG_ADVANCING_FIRE_1,
                                SEG_ADVANCING_FIRE_2, SEG_FIRE_1, SEG_DEFENSIVE_FIRE_1, SEG_MOVEMENT_1, SEG_ROUT_1A};
// Drawn by pick(6), so a firer starts with no arc change in one case of six.
constexpr int16_t ARC_CHANGES[] = {NONE, 1000, 1006, 1001, 1007, 1002};
// The three vehicle machine guns, one drawn per case and looped over in Computer_Step.
constexpr int MACHINE_GUNS[] = {AFV_WEAPON_BOW, AFV_WEAPON_COAX, AFV_WEAPON_AAMG};

// Moves a unit (a vehicle) of the record into the hex, which its side then holds.
bool Move_Unit(CQARVDoc& doc, int u, int x, int y)
{
    // The new hex is checked in full before the old one is touched, so a refused move returns
    // false and leaves the record as it was.
    UnitRecord& unit = doc.units[u];
    HexRecord& to = doc.hex(x, y);
    int free = -1;
    // Walks downward so the last match is the lowest free slot. With slots 1 and 3 empty, free
    // ends at 1.
    for (int i = HEX_UNIT_SLOTS - 1; i >= 0; --i)
        if (to.units[i] == NONE) free = i;
    // Refused when the hex has no free slot, when its second unit list is in use, or when the
    // other side holds it. Callers ignore the result, so a refused unit simply stays where it was.
    if (free < 0 || to.units2[0] != NONE || (to.control != NONE && to.control != unit.side)) return false;
    HexRecord& from = doc.hex(unit.hexX, unit.hexY);
    // Clears every slot of the old hex that held the unit. This runs after free was chosen, so a
    // move into the unit's own hex lands it in another empty slot.
    for (uint16_t& slot : from.units)
        if (slot == u) slot = NONE;
    to.units[free] = uint16_t(u);
    to.control = unit.side;
    unit.hexX = uint16_t(x);
    unit.hexY = uint16_t(y);
    return true;
}

// A hex holds one vehicle, so a move onto an occupied hex is refused. That includes the vehicle's
// own hex, which fails because to.afv is the vehicle itself.
bool Move_AFV(CQARVDoc& doc, int a, int x, int y)
{
    AfvRecord& v = doc.afvs[a];
    HexRecord& to = doc.hex(x, y);
    if (to.afv != NONE || to.units2[0] != NONE || (to.control != NONE && to.control != v.side)) return false;
    // The old hex is freed only once the new one has passed every check.
    doc.hex(v.x, v.y).afv = NONE;
    to.afv = uint16_t(a);
    to.control = v.side;
    v.x = int16_t(x);
    v.y = int16_t(y);
    return true;
}

// Sets up one random case on the battle's record: who plays, the segment, the posture, the
// firer; now and then a forced hex, smoke, wrecks and stopped vehicles.
Case Random_Case(CQARVDoc& doc, std::mt19937& random)
{
    // Every draw comes from the one generator, so the order and number of pick calls decide each
    // case from the seed. Adding or moving a call changes every later case of a run.
    auto pick = [&](int n) { return int(random() % uint32_t(n)); };
    // The computer is side A in half the cases. The phasing side below is always the computer's,
    // so every search fires for the phasing side.
    bool computerA = pick(2) == 0;
    doc.controllerA = computerA ? CTRL_COMPUTER : CTRL_HUMAN;
    doc.controllerB = computerA ? CTRL_HUMAN : CTRL_COMPUTER;
    Nationality computer = computerA ? doc.scenario.sideA : doc.scenario.sideB;
    Nationality human = computerA ? doc.scenario.sideB : doc.scenario.sideA;
    doc.phasingSide = computer;
    doc.otherSide = human;
    doc.segment = SEGMENTS[pick(10)];
    (computerA ? doc.postureA : doc.postureB) = pick(2) ? POSTURE_HOLD : POSTURE_ADVANCE;
    // Starts with no forced hex and no chosen attack, since the record copy keeps whatever the
    // base held.
    doc.targetHexX = doc.noHexX;
    doc.targetHexY = doc.noHexY;
    doc.chosenAttackCode = NONE;

    std::vector<HexPair> humanHexes;
    for (int x = 0; x < MAP_COLUMNS; ++x)
        for (int y = 0; y < MAP_ROWS; ++y)
            if (doc.hex(x, y).control == human) humanHexes.push_back({x, y});
    // One case in four, when the human side holds any hex.
    if (!humanHexes.empty() && pick(4) == 0) {
        // Smoke, a wreck and stopped vehicles change lines the searches have traced before.
        for (int i = 0; i < 3; ++i) {
            HexPair h = humanHexes[size_t(pick(int(humanHexes.size())))];
            // Up to three hexes away in each axis, clamped to the map edge. A draw of 0 gives -3
            // and a draw of 6 gives +3.
            HexPair near{std::clamp(h.x + pick(7) - 3, 0, MAP_COLUMNS - 1), std::clamp(h.y + pick(7) - 3, 0, MAP_ROWS - 1)};
            doc.hex(near.x, near.y).smoke = int16_t(SMOKE + pick(4));
        }
        HexPair w{pick(MAP_COLUMNS), pick(MAP_ROWS)};
        doc.hex(w.x, w.y).wreck = WRECK;
        // Flips about one vehicle in three, which changes whether those vehicles count as stopped
        // this case.
        for (AfvRecord& a : doc.afvs)
            if (a.id != NONE && pick(3) == 0) a.stopped = !a.stopped;
    }
    // One case in six, drawn independently of the smoke block above.
    if (!humanHexes.empty() && pick(6) == 0) {
        // Defensive First Fire against a stack that has just moved.
        HexPair h = humanHexes[size_t(pick(int(humanHexes.size())))];
        doc.targetHexX = h.x;
        doc.targetHexY = h.y;
        for (uint16_t u : doc.hex(h.x, h.y).units)
            if (u < UNIT_RECORDS && pick(3)) doc.units[u].moved = 1;
        if (doc.hex(h.x, h.y).afv < AFV_RECORDS) doc.afvs[doc.hex(h.x, h.y).afv].movedThisSegment = pick(3) != 0;
    }

    Case c;
    // The arc, category, flag and machine gun are drawn for every worker, whether or not it uses
    // them, so the draws that follow don't depend on which worker came up.
    c.worker = Worker(pick(WORKERS));
    c.arc = pick(6);
    c.category = pick(6);
    // One case in eight replaces the category with -1, a value outside the 0 to 5 drawn above.
    if (pick(8) == 0) c.category = -1;
    c.flag = pick(2);
    c.mg = MACHINE_GUNS[pick(3)];
    auto gun_workers = c.worker == GUN_HEX || c.worker == GUN_AFV || c.worker == GUN_SMOKE;
    auto vehicle_workers = c.worker >= MA_HEX_TURRET && c.worker <= MG_AFV_TURRET;
    std::vector<int> firers;
    if (gun_workers) {
        for (const UnitRecord& u : doc.units)
            if (u.id != NONE && u.side == computer && u.onMap && u.ordnance < ORDNANCE_RECORDS) firers.push_back(u.id);
        // Returns Case{WORKERS} when the computer side has no gun on the map. Compare counts no
        // case for it.
        if (firers.empty()) return Case{WORKERS};
        c.unit = firers[size_t(pick(int(firers.size())))];
        c.gun = doc.units[c.unit].ordnance;
        // Sets the gun's starting arc-change field, which the gun searches read and may overwrite.
        doc.units[c.unit].gunArcChange = ARC_CHANGES[pick(6)];
    } else if (vehicle_workers) {
        for (const AfvRecord& a : doc.afvs)
            if (a.id != NONE && a.side == computer && a.onMap) firers.push_back(a.id);
        if (firers.empty()) return Case{WORKERS};
        c.afv = firers[size_t(pick(int(firers.size())))];
        doc.afvs[c.afv].turretArcChange = ARC_CHANGES[pick(6)];
        doc.afvs[c.afv].hullArcChange = ARC_CHANGES[pick(6)];
        // Hull searches take arcs 10 to 15, the hull facings of the arc series, while turret
        // searches keep 0 to 5.
        bool hull = c.worker == MA_HEX_HULL || c.worker == MG_HEX_HULL || c.worker == MA_AFV_HULL ||
                    c.worker == MA_SMOKE_HULL || c.worker == MG_AFV_HULL;
        if (hull) c.arc += 10;
        // One vehicle case in ten runs with no vehicle, so the searches are also compared on an
        // absent firer.
        if (pick(10) == 0) c.afv = NONE;
    } else {
        for (const UnitRecord& u : doc.units)
            if (u.id != NONE && u.side == computer && u.onMap && (pick(3) == 0 || u.supportWeapon != NONE)) firers.push_back(u.id);
        if (firers.empty()) return Case{WORKERS};
        c.unit = firers[size_t(pick(int(firers.size())))];
        // One case in five passes a random support weapon index that may belong to another unit.
        // Otherwise the unit's own weapon is passed, which may be NONE.
        c.sw = pick(5) == 0 ? pick(SUPPORT_WEAPON_RECORDS) : int(doc.units[c.unit].supportWeapon);
    }
    // Now and then the human forces close in: some of their pieces move to hexes around the
    // firer, so that many are in reach and equally good targets meet.
    if (pick(4) != 0) {
        // (A vehicle search given no vehicle has no firer to close in on.)
        HexPair centre = c.gun < ORDNANCE_RECORDS ? HexPair{doc.ordnance[c.gun].x, doc.ordnance[c.gun].y}
                         : c.afv < AFV_RECORDS    ? HexPair{doc.afvs[c.afv].x, doc.afvs[c.afv].y}
                         : c.unit < UNIT_RECORDS  ? HexPair{doc.units[c.unit].hexX, doc.units[c.unit].hexY}
                                                  : NO_HEX;
        // Skips the move when the firer has no map hex, as for a vehicle case whose afv was set to
        // NONE.
        if (centre.x >= 0 && centre.x < MAP_COLUMNS && centre.y >= 0 && centre.y < MAP_ROWS) {
            auto near = [&] {
                // Up to five hexes off in each axis, clamped to the map.
                return HexPair{std::clamp(centre.x + pick(11) - 5, 0, MAP_COLUMNS - 1), std::clamp(centre.y + pick(11) - 5, 0, MAP_ROWS - 1)};
            };
            for (UnitRecord& u : doc.units)
                if (u.id != NONE && u.side == human && u.onMap && u.hexX < MAP_COLUMNS && pick(2) == 0) {
                    HexPair h = near();
                    Move_Unit(doc, u.id, h.x, h.y);
                }
            for (AfvRecord& a : doc.afvs)
                if (a.id != NONE && a.side == human && a.onMap && a.x >= 0 && a.x < MAP_COLUMNS && pick(2) == 0) {
                    HexPair h = near();
                    Move_AFV(doc, a.id, h.x, h.y);
                }
        }
    }

    return c;
}

// Counts over one Compare run. firstDifference describes only the first differing case, while
// differing counts all of them.
struct Outcome {
    int cases = 0, found = 0, differing = 0;
    std::string firstDifference;
};

// Runs `count` random cases of every scenario, the literal search with the given options.
Outcome Compare(int count, const test::LiteralOptions& o, uint32_t seed)
{
    Outcome out;
    for (const char* name : SCENARIOS) {
        Battle battle(name);
        Game& g = battle.f.game;
        // Reseeded for each scenario, so every scenario sees the same sequence of draws, and a
        // given seed repeats the same cases.
        std::mt19937 random(seed);
        for (int i = 0; i < count; ++i) {
            // Starts each case from the scenario's base record rather than from what the last case
            // left.
            Copy_Record(g.doc, *battle.base);
            // The trace marks of the record put back are not those of the last trace.
            g.los.marksNeedFullClear = true;
            // The returned case is only valid for the record as Random_Case has just rewritten it,
            // so it must run before Saved captures the game.
            Case c = Random_Case(g.doc, random);
            if (c.worker == WORKERS) continue;
            Saved before(g);
            HexPair engine = Run_Engine(g, c);
            Snapshot afterEngine(g);
            // Kept for the message, since restore puts the count back before the literal run.
            int32_t engineCount = g.ui.losCheckCount;
            before.restore(g);
            HexPair literal = Run_Literal(g, c, o);
            Snapshot afterLiteral(g);
            ++out.cases;
            if (!literal.is_none()) ++out.found;
            // A case fails when the hex differs or when any snapshot byte differs, so two searches
            // that find the same hex but trace differently still count as differing.
            if (engine != literal || afterEngine.bytes != afterLiteral.bytes) {
                // The post-increment tests the old value, so only the first difference writes the
                // message. The counts at its end are the count before both runs, after the engine
                // run and after the literal run.
                if (out.differing++ == 0)
                    out.firstDifference = std::string(name) + ", case " + std::to_string(i) + ", " + WORKER_NAMES[c.worker] +
                                          ": engine [" + std::to_string(engine.x) + "," + std::to_string(engine.y) +
                                          "] literal [" + std::to_string(literal.x) + "," + std::to_string(literal.y) +
                                          "], state " + First_Difference(afterEngine, afterLiteral) + " unit " +
                                          std::to_string(c.unit) + " gun " + std::to_string(c.gun) + " arc " + std::to_string(c.arc) +
                                          " cat " + std::to_string(c.category) + " seg " + std::to_string(g.doc.segment.v) +
                                          " forced " + std::to_string(g.doc.targetHexX) + " afv " + std::to_string(c.afv) + " count " +
                                          std::to_string(before.ui.losCheckCount) + " " + std::to_string(engineCount) + " " + std::to_string(g.ui.losCheckCount);
            }
        }
    }
    return out;
}

// --- a whole computer step: every weapon of the computer side through the arc and category
// series of the wrappers, the game's searches sharing one step, against the literal searches

// One series: the weapon's plan and the case its tries run (arc and category filled in).
struct SeriesCase {
    // The plan decides which arcs and categories Run_Search_Series tries. The case carries the
    // firer and weapon, and its arc and category are overwritten on each try.
    TargetSearchPlan plan;
    Case c;
};


// Builds the series the computer side runs in one step: three gun series for each crewed gun,
// fire-group and support-weapon series for other units, and main-armament and machine-gun series
// for each vehicle. Pieces off the map or eliminated are skipped.
std::vector<SeriesCase> Computer_Step(CQARVDoc& doc)
{
    std::vector<SeriesCase> out;
    const Nationality computer = Get_Computer_Side(doc), human = Get_Human_Side(doc);
    auto add = [&](TargetSearchPlan plan, Case c) { out.push_back({plan, c}); };
    for (const UnitRecord& u : doc.units) {
        if (u.id == NONE || u.side != computer || !u.onMap || u.eliminated) continue;
        Case c;
        c.unit = u.id;
        if (u.ordnance < ORDNANCE_RECORDS) {
            c.gun = u.ordnance;
            c.flag = Is_Mortar_Ordnance(doc, c.gun);
            // The comma expression sets c.worker and then passes a copy of c, so each entry keeps
            // its own worker while c carries the firer on to the next entry.
            add(test::Gun_Plan(doc, c.unit, c.gun, 4), (c.worker = GUN_HEX, c));
            // Against gives the plan the human side as the target side of the vehicle search.
            add(test::Against(test::Gun_Plan(doc, c.unit, c.gun, 1), human), (c.worker = GUN_AFV, c));
            add(test::Gun_Plan(doc, c.unit, c.gun, 1), (c.worker = GUN_SMOKE, c));
            continue;
        }
        c.sw = u.supportWeapon;
        add(test::Arcless(4), (c.worker = FIRE_GROUP_HEX, c));
        add(test::Arcless(1), (c.worker = FIRE_GROUP_AFV, c));
        // A unit without a support weapon gets only the two fire-group series.
        if (c.sw == NONE) continue;
        for (Worker w : {MG_GROUP_AFV, ATR_AFV, LATW_AFV, FT_AFV, LIGHT_MORTAR}) add(test::Arcless(1), (c.worker = w, c));
        for (Worker w : {MG_GROUP_HEX, SW_HEX}) add(test::Arcless(4), (c.worker = w, c));
    }
    for (const AfvRecord& a : doc.afvs) {
        if (a.id == NONE || a.side != computer || !a.onMap || a.eliminated) continue;
        const bool hull = !Is_AFV_Turreted(doc, a.id);
        Case c;
        c.afv = a.id;
        // flag is set only for vehicles without a turret whose type code is in this list, and it
        // is passed to the hull vehicle search.
        c.flag = hull && (a.typeCode == 5045 || a.typeCode == 5051 || a.typeCode == 7023 || a.typeCode == 7024 || a.typeCode == 8028);
        add(test::Vehicle_Plan(doc, a.id, hull, 5, false), (c.worker = hull ? MA_HEX_HULL : MA_HEX_TURRET, c));
        add(test::Against(test::Vehicle_Plan(doc, a.id, hull, 1, false), human), (c.worker = hull ? MA_AFV_HULL : MA_AFV_TURRET, c));
        add(test::Vehicle_Plan(doc, a.id, hull, 1, false), (c.worker = hull ? MA_SMOKE_HULL : MA_SMOKE_TURRET, c));
        for (int mg : MACHINE_GUNS) {
            const AfvMgRecord& record = mg == AFV_WEAPON_BOW ? a.bowMg : mg == AFV_WEAPON_COAX ? a.coaxMg : a.aaMg;
            // A machine gun whose firepower is NONE gets no series.
            if (record.firepower == NONE) continue;
            // The bow gun always searches along the hull, even on a turreted vehicle.
            const bool mgHull = hull || mg == AFV_WEAPON_BOW;
            c.mg = mg;
            add(test::Vehicle_Plan(doc, a.id, mgHull, 5, true), (c.worker = mgHull ? MG_HEX_HULL : MG_HEX_TURRET, c));
            add(test::Against(test::Vehicle_Plan(doc, a.id, mgHull, 1, true), human), (c.worker = mgHull ? MG_AFV_HULL : MG_AFV_TURRET, c));
        }
    }
    return out;
}

// What one series leaves that the next ones overwrite: the hex, the trace results and count,
// the attack code, the odds and the dice.
struct SeriesTrace {
    // Compared per series, since a later series overwrites these values and the final Snapshot
    // alone would miss a difference that the next series hides.
    std::vector<unsigned char> bytes;
    template <class T>
    void add(const T& v)
    {
        const unsigned char* p = reinterpret_cast<const unsigned char*>(&v);
        bytes.insert(bytes.end(), p, p + sizeof(T));
    }
    SeriesTrace(Game& g, HexPair h)
    {
        // (Read within the open step: the marks as every reader reads them.)
        const LosImage& los = Settled_Trace_Marks(g);
        add(h);
        add(g.ui.losCheckCount);
        add(g.doc.losEntryX);
        add(g.doc.losEntryY);
        add(g.doc.losHindrance);
        add(g.doc.losSmokeHindrance);
        add(g.doc.chosenAttackCode);
        add(g.ui.odds);
        add(g.ui.targetFacing);
        add(g.dice.state());
        add(los.marksNeedFullClear);
        for (uint16_t m : los.markedHexes) add(m);
        // Each hex's work marks are compared as well, which are part of what the next series
        // starts from.
        for (const HexWorkRecord& w : g.doc.hexWork) {
            add(w.losVisited);
            add(w.losMark);
        }
    }
    bool operator==(const SeriesTrace&) const = default;
};

TEST(TargetSearchAgainstLiteral, AWholeComputerStepInOneSearchStepLeavesWhatTheLiteralSearchesLeave)
{
    int positions = 0, series = 0, found = 0;
    for (const char* name : SCENARIOS) {
        Battle battle(name);
        Game& g = battle.f.game;
        // One fixed seed and six positions per scenario. Random_Case is used only to lay out the
        // position, and its returned case is ignored.
        std::mt19937 random(1945);
        for (int i = 0; i < 6; ++i) {
            Copy_Record(g.doc, *battle.base);
            g.los.marksNeedFullClear = true;
            Random_Case(g.doc, random);
            // Now and then the step meets lines it has kept from the step before.
            if (i % 2 == 0) Los_Answer_Cache(g).clear();
            const std::vector<SeriesCase> step = Computer_Step(g.doc);
            Saved before(g);
            std::vector<SeriesTrace> engine, literal;
            {
                TargetSearchStep open(g);
                for (const SeriesCase& s : step) {
                    Case c = s.c;
                    // The lambda writes each try's arc and category into the copy of the case and
                    // runs the game's search. The series stops at the first hex found.
                    HexPair h = Run_Search_Series(g, s.plan, [&](int arc, int category) {
                        c.arc = arc;
                        c.category = category;
                        return Run_Engine(g, c);
                    });
                    engine.emplace_back(g, h);
                }
            }
            Snapshot afterEngine(g);
            before.restore(g);
            // The literal searches run with default options and outside any step, from the state
            // restored above.
            for (const SeriesCase& s : step) {
                Case c = s.c;
                HexPair h = Run_Search_Series(g, s.plan, [&](int arc, int category) {
                    c.arc = arc;
                    c.category = category;
                    return Run_Literal(g, c, {});
                });
                literal.emplace_back(g, h);
                found += !h.is_none();
            }
            Snapshot afterLiteral(g);
            ++positions;
            series += int(step.size());
            // Checked series by series first, so a failure names the first series whose trace
            // differs.
            for (size_t k = 0; k < step.size(); ++k)
                ASSERT_TRUE(engine[k] == literal[k]) << name << ", position " << i << ": series " << k << " of "
                                                     << step.size() << ", " << WORKER_NAMES[step[k].c.worker];
            ASSERT_TRUE(afterEngine.bytes == afterLiteral.bytes)
                << name << ", position " << i << ": " << First_Difference(afterEngine, afterLiteral);
        }
    }
    std::printf("%d positions, %d series, %d targets found\n", positions, series, found);
    // The floors check that the positions produced enough series and found targets for the
    // comparison to say something.
    EXPECT_GE(series, 1000);
    EXPECT_GE(found, 30);
}

TEST(TargetSearchAgainstLiteral, EveryCaseGivesTheSameHexAndLeavesTheSameGame)
{
    // The tie counter is shared across tests, so only the increase during this run is checked.
    int64_t tiesBefore = test::nearestTies;
    uint32_t seed = 1944;
    // TARGET_SEARCH_SEED replaces the default seed to try other cases. A value that isn't a number
    // makes std::stoul throw.
    if (const char* s = std::getenv("TARGET_SEARCH_SEED")) seed = uint32_t(std::stoul(s));
    // 500 cases in each of five scenarios, at most 2500. Cases without a firer are skipped, hence
    // the floor of 1500.
    Outcome out = Compare(500, {}, seed);
    EXPECT_EQ(out.differing, 0) << out.firstDifference;
    EXPECT_GE(out.cases, 1500);
    // Many searches find a target, and ties of equally good and equally near hexes are met.
    std::printf("%d cases, %d targets found, %lld choices among equally near best candidates, %lld lists past the rules' size\n",
                out.cases, out.found, (long long)(test::nearestTies - tiesBefore), (long long)test::listOverflows);
    EXPECT_GE(out.found, 80);
    // At least 20 choices among equally near best candidates must occur, or the cases would not
    // test the tie rule.
    EXPECT_GE(test::nearestTies - tiesBefore, 20);
}

TEST(TargetSearchAgainstLiteral, AChangedTieRuleIsCaught)
{
    // tieTakesEqualRange changes only the literal search's tie rule. With the default seed, the
    // cases are those of the test above, where no difference is expected.
    test::LiteralOptions mutated;
    mutated.tieTakesEqualRange = true;
    Outcome out = Compare(500, mutated, 1944);
    // At least one case must differ, which shows that the comparison detects a changed tie rule
    // among the cases it runs.
    EXPECT_GT(out.differing, 0);
}

} // namespace
} // namespace gh

