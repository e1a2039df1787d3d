// Reading and writing the bytes of a scenario file, and the empty scenario the tools start from.

#include <cstdio>

#include "state/byte_stream.h"
#include "state/counter_reset.h"
#include "state/scenario_file.h"
#include "state/scenario_file_fields.h"

namespace gh {
namespace {

using namespace scenario_fields;

// Bytes of the blocks that do not depend on the version: version, postures, counters, header
// and victory conditions.
constexpr size_t kFixedBytes = sizeof(double) + sizeof(ScnPostures) +
                               SCN_UNIT_RECORDS * sizeof(ScnUnitRecord) +
                               SCN_SUPPORT_WEAPON_RECORDS * sizeof(ScnSupportWeaponRecord) +
                               SCN_ORDNANCE_RECORDS * sizeof(ScnOrdnanceRecord) +
                               SCN_AFV_RECORDS * sizeof(ScnAfvRecord) + sizeof(ScnHeader) +
                               sizeof(ScnVictoryBlock);

// Builds a problem message from a printf format that must take exactly two %zu values; snprintf
// cuts any text past 127 characters so the buffer cannot overflow.
std::string Format_Size_Problem(const char* format, size_t a, size_t b)
{
    char text[128];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

// Builds the hex a new scenario holds by resetting a game-state hex for its coordinates and
// copying it through the link tables. The text fields are copied only for version 102, because
// older files store just the 152-byte prefix.
ScnHexRecord Blank_Hex(int x, int y, double version)
{
    HexRecord hex{};
    Reset_Hex_Record(hex, x, y);
    ScnHexRecord record{};
    Copy_Record_To_File(kHexLinks, hex, record);
    Copy_Text(record.label, hex.label);
    if (version == SCENARIO_VERSION_102) {
        Copy_Record_To_File(kHexTextLinks, hex, record);
        Copy_Text(record.text, hex.text);
    }
    return record;
}

// A file record holding what the reset gives a free counter record.
template <class File, class Record, class Links>
File Blank_Record(void (*reset)(Record&), const Links& links)
{
    // Record is deduced from the reset function's parameter and File is named by the caller, so
    // each Blank_ wrapper below only has to name its file type.
    Record counter{};
    reset(counter);
    File record{};
    Copy_Record_To_File(links, counter, record);
    return record;
}

ScnUnitRecord Blank_Unit() { return Blank_Record<ScnUnitRecord>(Reset_Unit_Record, kUnitLinks); }

ScnSupportWeaponRecord Blank_Support_Weapon()
{
    return Blank_Record<ScnSupportWeaponRecord>(Reset_Support_Weapon_Record, kSupportWeaponLinks);
}

ScnOrdnanceRecord Blank_Ordnance() { return Blank_Record<ScnOrdnanceRecord>(Reset_Ordnance_Record, kOrdnanceLinks); }

// Unlike the generic helper, this copies the three nested machine-gun records with their own link
// table, one call for each gun.
ScnAfvRecord Blank_Afv()
{
    AfvRecord afv{};
    Reset_Afv_Record(afv);
    ScnAfvRecord record{};
    Copy_Record_To_File(kAfvLinks, afv, record);
    Copy_Record_To_File(kAfvMgLinks, afv.bowMg, record.bowMg);
    Copy_Record_To_File(kAfvMgLinks, afv.coaxMg, record.coaxMg);
    Copy_Record_To_File(kAfvMgLinks, afv.aaMg, record.aaMg);
    return record;
}

// Reads count records of `size` bytes each (size may be less than the record: the rest stays zero).
template <class Record>
std::vector<Record> Read_Records(ByteReader& in, int count, size_t size = sizeof(Record))
{
    // The records are value-initialized first, so when size is less than sizeof(Record) the bytes
    // past size stay zero. For example, a 152-byte hex read leaves text, textStyle and textColour
    // empty.
    std::vector<Record> records(count);
    for (Record& record : records) in.read_bytes(&record, size);
    return records;
}

// Writes exactly count records of `size` bytes each; records missing from the list are written
// as free ones.
template <class Record, class Blank>
void Write_Records(ByteWriter& out, const std::vector<Record>& records, int count, Blank blank,
                   size_t size = sizeof(Record))
{
    // Entries past count are not written, so the output holds count records of size bytes each.
    for (int i = 0; i < count; ++i) {
        if (i < int(records.size())) {
            out.write_bytes(&records[i], size);
        } else {
            Record free = blank(i);
            out.write_bytes(&free, size);
        }
    }
}

} // namespace

bool Is_Known_Scenario_Version(double version)
{
    // The double read from the file must compare equal to one of the three constants; any other
    // value, NaN included, is unknown.
    return version == SCENARIO_VERSION_0_69 || version == SCENARIO_VERSION_101 ||
           version == SCENARIO_VERSION_102;
}

size_t Scenario_Hex_Record_Size(double version)
{
    // Every version other than 102, unknown ones included, gets the 152-byte record.
    return version == SCENARIO_VERSION_102 ? SCN_HEX_RECORD_SIZE : SCN_OLD_HEX_RECORD_SIZE;
}

size_t Scenario_File_Size(double version)
{
    // Only the hex block varies with the version, so a version 102 file is MAP_HEXES times 40
    // bytes longer than an older one.
    return kFixedBytes + MAP_HEXES * Scenario_Hex_Record_Size(version);
}

ScnData New_Scenario_File(double version)
{
    ScnData file;
    file.version = version;

    // The postures come from a reset game-state turn block copied through kPostureLinks.
    TurnBlock turnBlock{};
    Reset_Turn_Block(turnBlock);
    Copy_Record_To_File(kPostureLinks, turnBlock, file.postures);

    file.hexes.reserve(MAP_HEXES);
    // y varies fastest, so hex i has x = i / MAP_ROWS and y = i % MAP_ROWS. Serialize_Scenario
    // uses the same mapping to rebuild missing hexes.
    for (int x = 0; x < MAP_COLUMNS; ++x)
        for (int y = 0; y < MAP_ROWS; ++y) file.hexes.push_back(Blank_Hex(x, y, version));
    // Each counter list is filled to its full record count, with one blank record copied into
    // every slot.
    file.units.assign(SCN_UNIT_RECORDS, Blank_Unit());
    file.supportWeapons.assign(SCN_SUPPORT_WEAPON_RECORDS, Blank_Support_Weapon());
    file.ordnance.assign(SCN_ORDNANCE_RECORDS, Blank_Ordnance());
    file.afvs.assign(SCN_AFV_RECORDS, Blank_Afv());

    ScenarioRecord scenario{};
    Reset_Scenario_Record(scenario);
    // The title is text and is copied apart from the two header link tables. Of each OBA record,
    // only moduleType goes into the file.
    Copy_Text(file.header.title, scenario.title);
    Copy_Record_To_File(kHeaderFirstLinks, scenario, file.header);
    Copy_Record_To_File(kHeaderRestLinks, scenario, file.header);
    for (int i = 0; i < OBA_MODULES; ++i) file.header.obaModules[i] = scenario.oba[i].moduleType;

    // No reset is applied here: the victory block is copied from a value-initialized VictoryBlock.
    Copy_Record_To_File(kVictoryLinks, VictoryBlock{}, file.victory);
    return file;
}

ScenarioParse Parse_Scenario(const uint8_t* data, size_t size)
{
    ScenarioParse result;
    ByteReader in(data, size);
    // The version is read before any size check, so an unknown version is reported even for a file
    // of the wrong length.
    double version = in.read_f64();
    if (in.failed()) {
        // A 5-byte file, for example, gets "the file is truncated (5 of at least 8 bytes)" where
        // double is eight bytes.
        result.problem = Format_Size_Problem("the file is truncated (%zu of at least %zu bytes)", size, sizeof(double));
        return result;
    }
    result.file.version = version;
    // The result comes back with file.version set and no records read, so the caller can see which
    // value was found.
    if (!Is_Known_Scenario_Version(version)) {
        result.outcome = ScenarioParseOutcome::UnknownVersion;
        return result;
    }
    size_t expected = Scenario_File_Size(version);
    // The length must match exactly. Because expected is summed from the same sizeof values, the
    // reads below then take exactly the file's bytes.
    if (size < expected) {
        result.problem = Format_Size_Problem("the file is truncated (%zu of %zu bytes)", size, expected);
        return result;
    }
    if (size > expected) {
        result.problem = Format_Size_Problem("the file is too long (%zu bytes instead of %zu)", size, expected);
        return result;
    }

    ScnData& file = result.file;
    // Blocks are read in the order kFixedBytes counts them and Serialize_Scenario writes them:
    // postures, hexes, the four counter lists, the header and the victory block.
    in.read_raw(file.postures);
    file.hexes = Read_Records<ScnHexRecord>(in, MAP_HEXES, Scenario_Hex_Record_Size(version));
    file.units = Read_Records<ScnUnitRecord>(in, SCN_UNIT_RECORDS);
    file.supportWeapons = Read_Records<ScnSupportWeaponRecord>(in, SCN_SUPPORT_WEAPON_RECORDS);
    file.ordnance = Read_Records<ScnOrdnanceRecord>(in, SCN_ORDNANCE_RECORDS);
    file.afvs = Read_Records<ScnAfvRecord>(in, SCN_AFV_RECORDS);
    in.read_raw(file.header);
    in.read_raw(file.victory);

    // Only a file with no problem from Check_Scenario is marked Good. Otherwise the records are
    // still returned alongside the message.
    result.problem = Check_Scenario(file);
    if (result.problem.empty()) result.outcome = ScenarioParseOutcome::Good;
    return result;
}

ScenarioParse Parse_Scenario(const std::vector<uint8_t>& bytes)
{
    return Parse_Scenario(bytes.data(), bytes.size());
}

std::vector<uint8_t> Serialize_Scenario(const ScnData& file)
{
    ByteWriter out;
    // This writes the same block order Parse_Scenario reads. No Check_Scenario call is made, so
    // the bytes reflect the data as given.
    out.write_f64(file.version);
    out.write_raw(file.postures);
    // The hex width follows file.version, so version 102 hexes keep their text and older versions
    // write only the prefix.
    size_t hexSize = Scenario_Hex_Record_Size(file.version);
    // A short hex list is padded with blank hexes whose coordinates come from the index; for
    // example, index MAP_ROWS + 3 becomes x 1, y 3.
    Write_Records(out, file.hexes, MAP_HEXES,
                  [&](int i) { return Blank_Hex(i / MAP_ROWS, i % MAP_ROWS, file.version); }, hexSize);
    Write_Records(out, file.units, SCN_UNIT_RECORDS, [](int) { return Blank_Unit(); });
    Write_Records(out, file.supportWeapons, SCN_SUPPORT_WEAPON_RECORDS, [](int) { return Blank_Support_Weapon(); });
    Write_Records(out, file.ordnance, SCN_ORDNANCE_RECORDS, [](int) { return Blank_Ordnance(); });
    Write_Records(out, file.afvs, SCN_AFV_RECORDS, [](int) { return Blank_Afv(); });
    out.write_raw(file.header);
    out.write_raw(file.victory);
    return out.bytes();
}

} // namespace gh
