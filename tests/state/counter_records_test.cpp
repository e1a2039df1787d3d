/*
 * Pins the binary shape and reset behaviour of the counter records (units, support weapons,
 * ordnance, and vehicles with their three machine-gun sub-records) against the saved-game layout,
 * then checks the type-code ranges and the support-weapon name tables. Layout rows compare sizeof
 * and offsetof, and Offset_Of measures rule-named accessors the same way. The reset tests fill a
 * record with kFill, run its Reset_* function, and use Untouched_Bytes and Byte_Pairs to list
 * exactly which two-byte words the reset left alone, then read single fields back. Table-driven
 * checks use EXPECT, so one bad row does not hide the rest.
 */
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "data/support_weapon_names.h"
#include "state/counter_reset.h"

namespace gh {
namespace {

// ---- layout -------------------------------------------------------------------------------

struct LayoutRow {
    // Label streamed with a failing row, so the message names the field rather than only the two
    // numbers.
    const char* field;
    std::size_t actual;
    std::size_t expected;
};

// Each row sets the compiler's sizeof or offsetof beside the number the saved file needs; a member
// added, reordered or widened shifts every later offset and fails every row after it.
TEST(CounterRecordLayout, SizesAndOffsetsMatchTheSavedGame)
{
    const LayoutRow rows[] = {
        {"sizeof UnitRecord", sizeof(UnitRecord), 324},
        {"UnitRecord.experience", offsetof(UnitRecord, experience), 34},
        {"UnitRecord.leadershipDrm", offsetof(UnitRecord, leadershipDrm), 72},
        {"UnitRecord.hexX", offsetof(UnitRecord, hexX), 96},
        {"UnitRecord.movePhaseFlag", offsetof(UnitRecord, movePhaseFlag), 124},
        {"UnitRecord.routMax", offsetof(UnitRecord, routMax), 172},
        {"UnitRecord.mayDeploy", offsetof(UnitRecord, mayDeploy), 228},
        {"UnitRecord.aiPlanned (aiFields)", offsetof(UnitRecord, aiPlanned), 256},
        {"UnitRecord.gunArcChange", offsetof(UnitRecord, gunArcChange), 270},
        {"UnitRecord.missionY", offsetof(UnitRecord, missionY), 320},
        {"sizeof SupportWeaponRecord", sizeof(SupportWeaponRecord), 136},
        {"SupportWeaponRecord.possessed", offsetof(SupportWeaponRecord, possessed), 52},
        {"SupportWeaponRecord.smokeNumber", offsetof(SupportWeaponRecord, smokeNumber), 96},
        {"SupportWeaponRecord.moveMode", offsetof(SupportWeaponRecord, moveMode), 128},
        {"sizeof OrdnanceRecord", sizeof(OrdnanceRecord), 208},
        {"OrdnanceRecord.rof", offsetof(OrdnanceRecord, rof), 60},
        {"OrdnanceRecord.nameIndex", offsetof(OrdnanceRecord, nameIndex), 112},
        {"OrdnanceRecord.moveMode", offsetof(OrdnanceRecord, moveMode), 200},
        {"sizeof AfvMgRecord", sizeof(AfvMgRecord), 36},
        {"AfvMgRecord.breakdownNumber", offsetof(AfvMgRecord, breakdownNumber), 12},
        {"AfvMgRecord.fired", offsetof(AfvMgRecord, fired), 20},
        {"sizeof AfvRecord", sizeof(AfvRecord), 560},
        {"AfvRecord.movementAllowance", offsetof(AfvRecord, movementAllowance), 116},
        {"AfvRecord.stopped", offsetof(AfvRecord, stopped), 144},
        {"AfvRecord.bowMg", offsetof(AfvRecord, bowMg), 276},
        {"AfvRecord.coaxMg", offsetof(AfvRecord, coaxMg), 312},
        {"AfvRecord.aaMg", offsetof(AfvRecord, aaMg), 348},
        {"AfvRecord.mayDeploy", offsetof(AfvRecord, mayDeploy), 412},
        {"AfvRecord.aaMgOrder", offsetof(AfvRecord, aaMgOrder), 538},
        {"AfvRecord.missionY", offsetof(AfvRecord, missionY), 556},
    };
    for (const LayoutRow& row : rows) EXPECT_EQ(row.actual, row.expected) << row.field;
}

// The rules name some fields differently from the layout; each such name reaches the bytes the
// layout gives it, so a saved game taken mid-turn keeps them.
template <class Record, class Field>
std::size_t Offset_Of(const Record& r, const Field& field)
{
    // Distance in bytes from the start of r to field, found by subtracting char pointers; it works
    // for a plain member, a nested member such as fireHex.x, an array element, or a reference
    // returned by an accessor, provided that reference points inside r.
    return std::size_t(reinterpret_cast<const char*>(&field) - reinterpret_cast<const char*>(&r));
}

// Several rule names share bytes: portageHelpTarget and leaderLink2 both land at 274, aiMissionY
// at 320 where missionY sits, awaitingPlacement at 412 where mayDeploy sits, and
// coaxMg.repairNumber at 326, the coaxial gun's record at 312 plus 14.
TEST(CounterRecordLayout, RuleNamesReachTheirSavedBytes)
{
    // Zero-initialised records are needed only for their addresses; each accessor is called on the
    // same object that Offset_Of measures from.
    UnitRecord u{};
    AfvRecord a{};
    OrdnanceRecord g{};
    const LayoutRow rows[] = {
        {"UnitRecord.aiReplan", Offset_Of(u, u.aiReplan()), 260},
        {"UnitRecord.portageHelpTarget", Offset_Of(u, u.portageHelpTarget()), 274},
        {"UnitRecord.leaderLink2", Offset_Of(u, u.leaderLink2()), 274},
        {"UnitRecord.aiMissionX", Offset_Of(u, u.aiMissionX()), 318},
        {"UnitRecord.aiMissionY", Offset_Of(u, u.aiMissionY()), 320},
        {"UnitRecord.fireHex.x", Offset_Of(u, u.fireHex.x), 112},
        {"UnitRecord.fireHex.y", Offset_Of(u, u.fireHex.y), 114},
        {"AfvRecord.awaitingPlacement", Offset_Of(a, a.awaitingPlacement()), 412},
        {"AfvRecord.oobValue", Offset_Of(a, a.oobValue()), 424},
        {"AfvRecord.deployedMark", Offset_Of(a, a.deployedMark()), 488},
        {"AfvRecord.repairTried[5]", Offset_Of(a, a.repairTried[5]), 468},
        {"AfvRecord.coaxMg.repairNumber", Offset_Of(a, a.coaxMg.repairNumber), 312 + 14},
        {"OrdnanceRecord.caCompareValue", Offset_Of(g, g.caCompareValue()), 48},
    };
    for (const LayoutRow& row : rows) EXPECT_EQ(row.actual, row.expected) << row.field;
}

// ---- reset --------------------------------------------------------------------------------

constexpr uint8_t kFill = 0xAB;

// Sets every byte, padding included, to kFill, so any byte a reset does not write still shows the
// pattern afterwards; memset over the whole object requires the record to be trivially copyable.
template <class Record>
Record Filled()
{
    Record r;
    std::memset(&r, kFill, sizeof r);
    return r;
}

// Offsets of the bytes that still hold the fill pattern after a reset.
template <class Record>
std::set<std::size_t> Untouched_Bytes(const Record& r)
{
    std::set<std::size_t> out;
    const auto* bytes = reinterpret_cast<const uint8_t*>(&r);
    for (std::size_t i = 0; i < sizeof r; ++i)
        if (bytes[i] == kFill) out.insert(i);
    return out;
}

// Expands each offset into the two bytes of the word that starts there: {18, 46} gives {18, 19,
// 46, 47}, the same form Untouched_Bytes reports.
std::set<std::size_t> Byte_Pairs(std::initializer_list<std::size_t> offsets)
{
    std::set<std::size_t> out;
    for (std::size_t o : offsets) out.insert({o, o + 1});
    return out;
}

// Copies sizeof(Field) bytes from record plus offset into a local, so a word can be read by its
// saved offset without naming the member and without an unaligned or type-punned access.
template <class Field>
Field Read_At(const void* record, std::size_t offset)
{
    Field value;
    std::memcpy(&value, static_cast<const uint8_t*>(record) + offset, sizeof value);
    return value;
}

// Every field gets its reset value; only the padding words (and the coaxial gun's second scenario
// word) keep what they held. A field the reset forgets shows up here as fill bytes.
TEST(CounterRecordReset, WritesEveryFieldAndKeepsOnlyThePadding)
{
    // Six two-byte words survive in the unit record: offsets 18, 46, 122, 170, 254 and 322 of its
    // 324 bytes, that is 12 untouched bytes in all.
    UnitRecord unit = Filled<UnitRecord>();
    Reset_Unit_Record(unit);
    EXPECT_EQ(Untouched_Bytes(unit), Byte_Pairs({18, 46, 122, 170, 254, 322}));

    SupportWeaponRecord weapon = Filled<SupportWeaponRecord>();
    Reset_Support_Weapon_Record(weapon);
    EXPECT_EQ(Untouched_Bytes(weapon), Byte_Pairs({30, 94, 130}));

    OrdnanceRecord gun = Filled<OrdnanceRecord>();
    Reset_Ordnance_Record(gun);
    EXPECT_EQ(Untouched_Bytes(gun), Byte_Pairs({22, 86, 158, 202}));

    AfvRecord afv = Filled<AfvRecord>();
    Reset_Afv_Record(afv);
    // The three machine-gun records lie at 276, 312 and 348, 36 bytes apart, each with its padding
    // at offset 18 inside it (294, 330, 366); the coaxial one also keeps its own offset 16, which
    // is 328.
    EXPECT_EQ(Untouched_Bytes(afv),
              Byte_Pairs({22, 62, 170, 262, 410, 422, 430, 558,
                          276 + 18, 312 + 18, 348 + 18,  // padding of the three machine guns
                          312 + 16}));                   // coaxial gun's second scenario word
}

// A filled record is reset and typed fields are read back: identifiers and several counters take
// 9000, side and class take NONE, movement values are floats set to 9000.0 or 6.0, and a few flags
// start at 1.
TEST(CounterRecordReset, UnitGetsTheValuesOfAFreeRecord)
{
    UnitRecord u = Filled<UnitRecord>();
    Reset_Unit_Record(u);
    EXPECT_EQ(u.id, 9000);
    EXPECT_EQ(u.side, NONE);
    EXPECT_EQ(u.unitClass, NONE);
    EXPECT_EQ(u.broken, 0);
    EXPECT_EQ(u.leadershipDrm, 9000);
    EXPECT_EQ(u.moveFactorsMax, 9000.0f);
    EXPECT_EQ(u.runWithLeaderLeft, 9000.0f);
    EXPECT_EQ(u.woundedMoveLeft, 9000.0f);
    EXPECT_EQ(u.routMax, 6.0f);
    EXPECT_EQ(u.routLeft, 6.0f);
    EXPECT_EQ(u.moveFireFactor, 0.0f);
    EXPECT_EQ(u.movePhaseFlag, 1);
    EXPECT_EQ(u.mayDeploy, 1);
    EXPECT_EQ(u.experience, EXP_AVERAGE);
    // Checks the raw two bytes at experience's offset 34, as a saved file would hold them, beside
    // the typed comparison above.
    EXPECT_EQ(Read_At<uint16_t>(&u, 34), 103);  // as saved
    EXPECT_EQ(u.reserved116[1], 9000);
    EXPECT_EQ(u.leaderTypeFlag, 0);
    EXPECT_EQ(u.aiPlanned, 0);
    EXPECT_EQ(u.aiResetFlag, 1);
    EXPECT_EQ(u.aiTargetY, 9000);
    EXPECT_EQ(u.aiMission, NONE);
    EXPECT_EQ(u.missionX, 0);
    EXPECT_EQ(u.missionY, 0);
}

TEST(CounterRecordReset, SupportWeaponAndGunGetTheValuesOfAFreeRecord)
{
    SupportWeaponRecord w = Filled<SupportWeaponRecord>();
    Reset_Support_Weapon_Record(w);
    EXPECT_EQ(w.id, 9000);
    EXPECT_EQ(w.type, NONE);
    EXPECT_EQ(w.possessed, 0);
    EXPECT_EQ(w.smokeNumber, 9000);
    EXPECT_EQ(w.acquisition, 0);
    EXPECT_EQ(w.chargeTurretAspect, NONE);
    EXPECT_EQ(w.setupTurn, 9000);
    EXPECT_EQ(w.reserved132, 0);

    OrdnanceRecord g = Filled<OrdnanceRecord>();
    Reset_Ordnance_Record(g);
    EXPECT_EQ(g.id, 9000);
    EXPECT_EQ(g.crew, 9000);
    EXPECT_EQ(g.emplaced, 0);
    EXPECT_EQ(g.manhandling, 9000);
    EXPECT_EQ(g.nameIndex, 9000);
    EXPECT_EQ(g.reserved136[0], 9000);
    EXPECT_EQ(g.reserved140, 0);
    EXPECT_EQ(g.setupSegment, NONE);
    EXPECT_EQ(g.moveMode, NONE);
}

TEST(CounterRecordReset, VehicleGetsTheValuesOfAFreeRecord)
{
    AfvRecord a = Filled<AfvRecord>();
    Reset_Afv_Record(a);
    EXPECT_EQ(a.id, 9000);
    EXPECT_EQ(a.nameIndex, 0);
    EXPECT_EQ(a.movementKind, NONE);
    EXPECT_EQ(a.topKind, 9000);
    EXPECT_EQ(a.reserved40[1], 9000);
    EXPECT_EQ(a.movementAllowance, 0.0f);
    EXPECT_EQ(a.mpLeft, 0.0f);
    EXPECT_EQ(a.mpLastCost, 0.0f);
    EXPECT_EQ(a.stopped, 1);
    EXPECT_EQ(a.inMotion, 0);
    EXPECT_EQ(a.mayDeploy, 1);
    EXPECT_EQ(a.reserved240[1], 9000);
    EXPECT_EQ(a.repairTried[5], 0);
    EXPECT_EQ(a.aiResetFlag, 1);
    EXPECT_EQ(a.aiTargetIndex, 9000);
    EXPECT_EQ(a.coaxMgOrder[2], 9000);
    EXPECT_EQ(a.missionX, 0);
    EXPECT_EQ(a.mission, NONE);
    EXPECT_EQ(a.aaMg.firepower, 9000);
    EXPECT_EQ(a.aaMg.malfunctioned, 0);
    EXPECT_EQ(a.bowMg.reserved32[1], 9000);
}

TEST(CounterRecordReset, CoaxialGunKeepsItsSecondScenarioWordOnly)
{
    AfvRecord a = Filled<AfvRecord>();
    // All three guns get the same marker in reserved16 (offset 16 of each 36-byte record) before
    // the reset; afterwards only the coaxial gun still holds 17, while the bow and AA guns are
    // rewritten to 9000.
    a.bowMg.reserved16 = 17;
    a.coaxMg.reserved16 = 17;
    a.aaMg.reserved16 = 17;
    Reset_Afv_Record(a);
    EXPECT_EQ(a.coaxMg.repairNumber, 9000);
    EXPECT_EQ(a.coaxMg.reserved16, 17);
    EXPECT_EQ(a.bowMg.reserved16, 9000);
    EXPECT_EQ(a.aaMg.reserved16, 9000);
}

// ---- codes --------------------------------------------------------------------------------

TEST(CounterCodes, TypeRangesTileTheirNumbering)
{
    // Unit types: the four nationalities and the crews cover 0..81 without gap or overlap.
    EXPECT_EQ(UNIT_TYPES_GE.first, 0);
    // Each nationality's range starts one past the previous one's last code, so no code is skipped
    // or shared, running from German units at 0 up to the crew codes.
    EXPECT_EQ(UNIT_TYPES_RU.first, UNIT_TYPES_GE.last + 1);
    EXPECT_EQ(UNIT_TYPES_US.first, UNIT_TYPES_RU.last + 1);
    EXPECT_EQ(UNIT_TYPES_GB.first, UNIT_TYPES_US.last + 1);
    // Crew codes follow the British units, and CREW_TYPE_GB + 1 equals UNIT_TYPE_COUNT, so the
    // last crew code closes the numbering.
    EXPECT_EQ(CREW_TYPE_GE, UNIT_TYPES_GB.last + 1);
    EXPECT_EQ(CREW_TYPE_GB + 1, UNIT_TYPE_COUNT);

    // GUN_TYPE_CODE maps a nationality and an index to a gun code; index 0 reaches the first
    // German code, and the highest index of each other nationality reaches that range's last code.
    EXPECT_EQ(GUN_TYPE_CODE(NAT_GERMAN, 0), GUN_TYPES_GE.first);
    EXPECT_EQ(GUN_TYPE_CODE(NAT_RUSSIAN, 24), GUN_TYPES_RU.last);
    EXPECT_EQ(GUN_TYPE_CODE(NAT_AMERICAN, 19), GUN_TYPES_US.last);
    EXPECT_EQ(GUN_TYPE_CODE(NAT_BRITISH, 22), GUN_TYPES_GB.last);
    // 95 gun names and 162 vehicle names in all.
    EXPECT_EQ(GUN_TYPES_GE.count() + GUN_TYPES_RU.count() + GUN_TYPES_US.count() + GUN_TYPES_GB.count(), 95);
    EXPECT_EQ(AFV_TYPES_GE.count() + AFV_TYPES_RU.count() + AFV_TYPES_US.count() + AFV_TYPES_GB.count(), 162);
    // 6034 lies inside the Russian vehicle range and 6035 just outside it, which pins where the
    // range ends.
    EXPECT_TRUE(AFV_TYPES_RU.contains(6034));
    EXPECT_FALSE(AFV_TYPES_RU.contains(6035));
}

// ---- support-weapon names -----------------------------------------------------------------

TEST(SupportWeaponNames, NamesByType)
{
    // Each support-weapon type with its name both with and without the nationality tag; the two
    // radios show that untagged names can repeat across nationalities.
    struct Row {
        SupportWeaponType type;
        const char* tagged;
        const char* untagged;
    };
    const Row rows[] = {
        {SW_GE_LIGHT_MG, "[GE] SW: LIGHT MG", "SW: LIGHT MG"},
        {SW_US_HMG_M2HB, "[US] SW: HMG M2HB .50 Cal", "SW: HMG M2HB .50 Cal"},
        {SW_US_MTR_60_M19, "[US] SW: MTR 60 M19", "SW: MTR 60 M19"},
        {SW_RU_MOLOTOV_PROJECTOR, "[RU] SW: MOLOTOV PROJECTOR", "SW: MOLOTOV PROJECTOR"},
        {SW_GE_PANZERFAUST, "[GE] SW: PANZERFAUST", "SW: PANZERFAUST"},
        {SW_GE_RADIO, "[GE] SW: RADIO", "SW: RADIO"},
        {SW_GB_RADIO, "[GB] SW: RADIO", "SW: RADIO"},
    };
    for (const Row& row : rows) {
        // Streams the raw code type.v, so a failing row names the type number.
        EXPECT_STREQ(Support_Weapon_Name(row.type), row.tagged) << row.type.v;
        EXPECT_STREQ(Support_Weapon_Name_Untagged(row.type), row.untagged) << row.type.v;
    }
    // Codes outside the table give a null pointer rather than a name: one above it, a negative
    // one, and NONE.
    EXPECT_EQ(Support_Weapon_Name(SupportWeaponType{40}), nullptr);
    EXPECT_EQ(Support_Weapon_Name_Untagged(NONE), nullptr);
    EXPECT_EQ(Support_Weapon_Name(SupportWeaponType{-1}), nullptr);
}

TEST(SupportWeaponNames, TableLint)
{
    // Building a set from the tagged names drops duplicates, so equal sizes mean every tagged name
    // is unique.
    std::set<std::string> distinct(SUPPORT_WEAPON_NAMES.begin(), SUPPORT_WEAPON_NAMES.end());
    EXPECT_EQ(distinct.size(), SUPPORT_WEAPON_NAMES.size());
    for (std::size_t i = 0; i < SUPPORT_WEAPON_NAMES.size(); ++i) {
        // rfind with position 0 can match only at the very start, so this checks that each
        // untagged name begins with the prefix; uniqueness is not checked here because both radios
        // share one untagged name.
        EXPECT_EQ(std::string(SUPPORT_WEAPON_NAMES_UNTAGGED[i]).rfind("SW: ", 0), 0u) << i;
    }
}

} // namespace
} // namespace gh
