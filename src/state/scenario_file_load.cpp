// Loading a scenario into the game-state record: the copy of every block with its derived
// fields (fog of war, order-of-battle marks, emplaced guns, the guns' Smoke and WP, the radio
// limit and the mortars' rate of fire).

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

#include "game/game.h"
#include "game/text_format.h"
#include "state/byte_stream.h"
#include "state/document.h"
#include "state/game_invariants.h"
#include "state/gun_smoke_wp_numbers.h"
#include "state/radio_limit.h"
#include "state/saved_game_image.h"
#include "state/scenario_file.h"
#include "state/scenario_file_fields.h"

namespace gh {
namespace {

using namespace scenario_fields;

constexpr const char* kOldScenarioMessage =
    "Sorry, this is an old version of Grimhollow scenario; it is not compatible with the current Grimhollow engine version.";
// A scenario made for a later version of the game is not an old one.
constexpr const char* kNewerScenarioMessage =
    "Sorry, this is a newer version of Grimhollow scenario; it is not compatible with the current Grimhollow engine version.";
// After either: which file, and which version it is.
constexpr const char* kScenarioVersionDetail =
    " The scenario \"%s\" is of version %g; this version of Grimhollow reads versions 0.69, 101 and 102.";
constexpr const char* kRefusedMessage = "Cannot load scenario \"%s\": %s.";
constexpr const char* kUnreadable = "the file cannot be read (%s)";
constexpr const char* kNotAScenario = "it is %s, not a scenario file";
constexpr const char* kTooLong = "the file is too long (%llu bytes instead of %zu)";

void Set_Gun_Special_Ammunition(OrdnanceRecord& gun)
{
    gun.smokeNumber = Gun_Type_Smoke_Number(gun.type);
    gun.wpNumber = Gun_Type_WP_Number(gun.type);
}

// A gun set up on a paved road or bridge, or in rubble or a building, keeps the emplacement the
// scenario gives it; anywhere else a gun in play starts emplaced.
bool Keeps_Scenario_Emplacement(const HexRecord& hex)
{
    bool pavedOrBridge = hex.road >= ROAD_PAVED && hex.road <= BRIDGE_LAST;
    bool rubbleOrBuilding = hex.feature == FEAT_WOOD_RUBBLE || hex.feature == FEAT_STONE_RUBBLE ||
                            (hex.feature >= FEAT_WOOD_BUILDING && hex.feature <= FEAT_WOOD_BUILDING_LAST) ||
                            (hex.feature >= FEAT_STONE_BUILDING && hex.feature <= FEAT_STONE_BUILDING_LAST);
    return pavedOrBridge || rubbleOrBuilding;
}

void Copy_Hexes(CQARVDoc& doc, const ScnData& file)
{
    bool hasText = file.version == SCENARIO_VERSION_102;
    for (int x = 0; x < MAP_COLUMNS; ++x)
        for (int y = 0; y < MAP_ROWS; ++y) {
            const ScnHexRecord& from = file.hex(x, y);
            HexRecord& hex = doc.hex(x, y);
            Copy_File_To_Record(kHexLinks, from, hex);
            Copy_Text(hex.label, from.label);
            if (hasText) {
                Copy_File_To_Record(kHexTextLinks, from, hex);
                Copy_Text(hex.text, from.text);
            }
            hex.fowState = HEX_HIDDEN;
        }
}

void Copy_Units(CQARVDoc& doc, const ScnData& file)
{
    for (int n = 0; n < UNIT_RECORDS; ++n) {
        UnitRecord& unit = doc.units[n];
        Copy_File_To_Record(kUnitLinks, file.units[n], unit);
        unit.advanced = 0;
        unit.triedToRally = 0;
        // A unit the scenario places is left out of the order-of-battle lists.
        if (unit.onMap != 0) unit.oobExcluded = 1;
    }
}

void Copy_Support_Weapons(CQARVDoc& doc, const ScnData& file)
{
    for (int n = 0; n < SUPPORT_WEAPON_RECORDS; ++n) {
        SupportWeaponRecord& weapon = doc.supportWeapons[n];
        Copy_File_To_Record(kSupportWeaponLinks, file.supportWeapons[n], weapon);
        if (weapon.possessed != 0) {
            weapon.reserved132 = 1;
            if (weapon.id != NONE) doc.swSeen[weapon.id] = 0;
        }
    }
}

void Copy_Ordnance(CQARVDoc& doc, const ScnData& file)
{
    for (int n = 0; n < ORDNANCE_RECORDS; ++n) Copy_File_To_Record(kOrdnanceLinks, file.ordnance[n], doc.ordnance[n]);
    for (OrdnanceRecord& gun : doc.ordnance) {
        if (gun.id != NONE && gun.possessed != 0 && !Keeps_Scenario_Emplacement(doc.hex(gun.x, gun.y)))
            gun.emplaced = 1;
        if (gun.possessed != 0) {
            gun.reserved204 = 1;
            if (gun.id != NONE) doc.ordnanceSeen[gun.id] = 0;
        }
        Set_Gun_Special_Ammunition(gun);
    }
}

void Copy_Afvs(CQARVDoc& doc, const ScnData& file)
{
    for (int n = 0; n < AFV_RECORDS; ++n) {
        const ScnAfvRecord& from = file.afvs[n];
        AfvRecord& afv = doc.afvs[n];
        Copy_File_To_Record(kAfvLinks, from, afv);
        Copy_File_To_Record(kAfvMgLinks, from.bowMg, afv.bowMg);
        Copy_File_To_Record(kAfvMgLinks, from.coaxMg, afv.coaxMg);
        Copy_File_To_Record(kAfvMgLinks, from.aaMg, afv.aaMg);
        // The order-of-battle tree passes over a vehicle the scenario places.
        if (afv.onMap != 0) afv.fromScenario = 1;
    }
}

// What the saved-game reader would refuse in a game started from the record, which holds a
// scenario just copied: its checks of the saved blocks first, then the game invariants as the
// game begins. Empty when there is nothing.
std::string New_Game_Fault(const CQARVDoc& doc)
{
    if (std::string fault = Check_Scenario_Blocks(doc); !fault.empty()) return fault;
    const std::vector<std::string> breaches = Check_New_Game_Invariants(doc);
    return breaches.empty() ? std::string() : breaches.front();
}

std::string Refusal_Text(const std::string& path, const std::string& problem)
{
    int length = std::snprintf(nullptr, 0, kRefusedMessage, path.c_str(), problem.c_str());
    std::string text(size_t(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), kRefusedMessage, path.c_str(), problem.c_str());
    text.pop_back();
    return text;
}

} // namespace

std::string Scenario_File_Path(const CQARVDoc& doc)
{
    const std::string field(doc.scenario.scenarioFile, strnlen(doc.scenario.scenarioFile, sizeof doc.scenario.scenarioFile));
    if (!field.empty() && doc.scenarioPath.compare(0, field.size(), field) == 0) return doc.scenarioPath;
    return field;
}

Nationality Copy_Scenario_To_Record(CQARVDoc& doc, const ScnData& file, const std::string& path)
{
    char* scenarioFile = doc.scenario.scenarioFile;
    size_t pathLength = std::min(path.size(), sizeof doc.scenario.scenarioFile - 1);
    std::memset(scenarioFile, 0, sizeof doc.scenario.scenarioFile);
    std::memcpy(scenarioFile, path.data(), pathLength);
    doc.scenarioVersion = file.version;

    Copy_Hexes(doc, file);
    Copy_Units(doc, file);
    Copy_Support_Weapons(doc, file);
    Copy_Ordnance(doc, file);
    Copy_Afvs(doc, file);

    Copy_Text(doc.scenario.title, file.header.title);
    Copy_File_To_Record(kHeaderFirstLinks, file.header, doc.scenario);

    std::array<int, NATIONALITY_COUNT> radios = Count_Radios_Fix_Mortars(doc.supportWeapons);
    for (int side = 0; side < NATIONALITY_COUNT; ++side)
        if (radios[side] > RADIOS_PER_SIDE) return NAT_GERMAN + side;

    Copy_File_To_Record(kHeaderRestLinks, file.header, doc.scenario);
    for (int i = 0; i < OBA_MODULES; ++i) doc.scenario.oba[i].moduleType = file.header.obaModules[i];
    Copy_File_To_Record(kPostureLinks, file.postures, doc.turnBlock());
    Copy_File_To_Record(kVictoryLinks, file.victory, doc.victoryBlock());
    return NONE;
}

bool Load_Scenario_Data(Game& g, const std::string& path, const uint8_t* data, size_t size)
{
    ScenarioParse parse = Parse_Scenario(data, size);
    switch (parse.outcome) {
    case ScenarioParseOutcome::UnknownVersion:
        g.view.Message_Box((parse.file.version > SCENARIO_VERSION_102 ? kNewerScenarioMessage : kOldScenarioMessage) +
                           Format_Text(kScenarioVersionDetail, path.c_str(), parse.file.version));
        return false;
    case ScenarioParseOutcome::Refused:
        g.view.Message_Box(Refusal_Text(path, parse.problem));
        return false;
    case ScenarioParseOutcome::Good:
        break;
    }
    // A scenario whose every number is in range can still start a game that the player could
    // save but never open again (pieces listed where they are not, a weapon in play with an
    // owner off the map, a negative movement factor): it is copied into a record of its own
    // first, and refused as the saved-game reader would refuse that game.
    {
        auto trial = std::make_unique<CQARVDoc>();
        trial->OnNewDocument();
        if (Copy_Scenario_To_Record(*trial, parse.file, path) == NONE)
            if (std::string fault = New_Game_Fault(*trial); !fault.empty()) {
                g.view.Message_Box(Refusal_Text(path, fault));
                return false;
            }
    }
    g.doc.OnNewDocument();
    // The scenario starts a game of its own, which has no file yet: its first save asks for one
    // rather than writing over the file of the game played before.
    g.doc.savePath.clear();
    Nationality overRadioLimit = Copy_Scenario_To_Record(g.doc, parse.file, path);
    if (overRadioLimit != NONE) {
        g.view.Message_Box(Radio_Limit_Message(overRadioLimit));
        return false;
    }
    return true;
}

bool Load_Scenario_File(Game& g, const std::string& path)
{
    std::vector<uint8_t> bytes;
    const FileRead read = Read_File(path, bytes, Scenario_File_Size(SCENARIO_VERSION_102));
    switch (read.outcome) {
    case FileRead::Read:
        return Load_Scenario_Data(g, path, bytes.data(), bytes.size());
    case FileRead::Failed:
        g.view.Message_Box(Refusal_Text(path, Format_Text(kUnreadable, read.reason.c_str())));
        break;
    case FileRead::NotRegularFile:
        g.view.Message_Box(Refusal_Text(path, Format_Text(kNotAScenario, read.reason.c_str())));
        break;
    case FileRead::TooLarge:
        // Longer than a scenario of any version: refused before it is read.
        g.view.Message_Box(Refusal_Text(path, Format_Text(kTooLong, (unsigned long long)read.size,
                                                          Scenario_File_Size(SCENARIO_VERSION_102))));
        break;
    }
    return false;
}

bool Load_Scenario_File(Game& g)
{
    return Load_Scenario_File(g, g.doc.scenarioPath);
}

} // namespace gh
