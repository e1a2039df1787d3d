#pragma once
// The scenario file (".scn"): the map and the forces of a game before it starts. The file is a
// version number (a double) followed by eight blocks without gaps: the computer's postures, 3880
// hex records (hex (x, y) at index x * 97 + y), 500 unit, 100 support-weapon, 100 gun and 100
// vehicle records, the header and the victory conditions. Versions 0.69 and 101 have hex records
// of 152 bytes (692,760 bytes in all), version 102 of 192 bytes (847,960 bytes).
//
// Reading is in two steps: Parse_Scenario turns the bytes into a ScnData and checks it
// whole; only a good file is then copied into the game-state record, so a file that is short,
// long, or names something outside its tables is refused and the game in memory stays as it was.
// The scenario tools build a ScnData (New_Scenario_File gives an empty map with no forces)
// and write it with Serialize_Scenario.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "state/hex_codes.h"
#include "state/scenario_file_layout.h"

namespace gh {

class CQARVDoc;
class Game;

inline constexpr double SCENARIO_VERSION_0_69 = 0.69;
inline constexpr double SCENARIO_VERSION_101 = 101.0;
inline constexpr double SCENARIO_VERSION_102 = 102.0;

inline constexpr int SCN_UNIT_RECORDS = 500;
inline constexpr int SCN_SUPPORT_WEAPON_RECORDS = 100;
inline constexpr int SCN_ORDNANCE_RECORDS = 100;
inline constexpr int SCN_AFV_RECORDS = 100;

bool Is_Known_Scenario_Version(double version);
// Bytes of a hex record in a file of this version: 192 for version 102, else 152.
size_t Scenario_Hex_Record_Size(double version);
// Length of a whole file of this version.
size_t Scenario_File_Size(double version);

// A scenario file in memory (the loader's scratch object), block by block, with the file's
// layouts.
struct ScnData {
    double version = SCENARIO_VERSION_102;
    ScnPostures postures{};
    std::vector<ScnHexRecord> hexes;                    // MAP_HEXES, index x * 97 + y
    std::vector<ScnUnitRecord> units;                   // SCN_UNIT_RECORDS
    std::vector<ScnSupportWeaponRecord> supportWeapons; // SCN_SUPPORT_WEAPON_RECORDS
    std::vector<ScnOrdnanceRecord> ordnance;            // SCN_ORDNANCE_RECORDS
    std::vector<ScnAfvRecord> afvs;                     // SCN_AFV_RECORDS
    ScnHeader header{};
    ScnVictoryBlock victory{};

    ScnHexRecord& hex(int x, int y) { return hexes[x * MAP_ROWS + y]; }
    const ScnHexRecord& hex(int x, int y) const { return hexes[x * MAP_ROWS + y]; }
};

// An empty scenario: every hex clear, off the playing area and labelled with its board
// coordinate, every counter record free, and the header, postures and victory conditions of a
// new game (the values a reset game-state record holds). Loading it gives the reset record.
ScnData New_Scenario_File(double version = SCENARIO_VERSION_102);

enum class ScenarioParseOutcome {
    Good,            // the file is complete and every reference stays in its table
    UnknownVersion,  // the version is none of 0.69, 101, 102: nothing after it was read
    Refused,         // too short, too long or holding a value outside its table: see `problem`
};

struct ScenarioParse {
    ScenarioParseOutcome outcome = ScenarioParseOutcome::Refused;
    std::string problem;   // what is wrong, e.g. "the file is truncated (100 of 847960 bytes)"
    ScnData file;          // the whole file when Good; the version alone when UnknownVersion
};

ScenarioParse Parse_Scenario(const uint8_t* data, size_t size);
ScenarioParse Parse_Scenario(const std::vector<uint8_t>& bytes);

// The first value of the file that the game cannot use (a counter whose number is not its
// record's, a reference to a record outside its table, a hex off the map, a code that selects
// no row of its table), or an empty string when there is none.
std::string Check_Scenario(const ScnData& file);

// The file's bytes. The hex records are written in the size of the file's version; the text
// fields of version 102 are left out of the older ones.
std::vector<uint8_t> Serialize_Scenario(const ScnData& file);

// Loads CQARVDoc.scenarioPath, or the given file, into the game-state record: resets the record,
// forgets the saved game in use (CQARVDoc.savePath) and copies the scenario into the record with
// its derived fields. True when the scenario is in place;
// false after a refusal message (a file that cannot be read or is refused leaves the record as
// it was; a side with more than two radios leaves the map and the forces loaded, and the
// caller starts over).
bool Load_Scenario_File(Game& g);
bool Load_Scenario_File(Game& g, const std::string& path);
// The same on bytes already read; path names the file in the messages and in the record.
bool Load_Scenario_Data(Game& g, const std::string& path, const uint8_t* data, size_t size);

// The whole path of the scenario the game in the record comes from. The record's field, which a
// saved game keeps, holds its first 399 characters; the path the game was started from
// (CQARVDoc.scenarioPath, which a loaded game sets to the field) holds all of it.
std::string Scenario_File_Path(const CQARVDoc& doc);

// Copies a good scenario into the record (which the caller has reset), filling the derived
// fields on the way. Returns the first nationality, in the order German, Russian, American,
// British, that has more than two radios carried by units (the copy then stops before the
// date, postures and victory conditions), or NONE when the scenario is complete.
Nationality Copy_Scenario_To_Record(CQARVDoc& doc, const ScnData& file, const std::string& path);

} // namespace gh
