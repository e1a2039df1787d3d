/*
 * Compiles a TOML scenario source into a version-102 scenario record and its description text,
 * collecting every mistake with its source line instead of stopping at the first. Compile_Scenario
 * parses the text, reads the header and then both sides' nationalities. Only when both
 * nationalities are known does it pass the map and forces to their compilers, then read the
 * victory values and gather the description texts. Every reader writes into the one ScnData and
 * adds to the one Problems list. The check against the game's loader and the description text run
 * only when no problem was recorded; Compile_Scenario_File wraps this with reading the source and
 * writing the two output files.
 */
#include "scenario_compiler.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <toml++/toml.h>

#include "description.h"
#include "forces_compiler.h"
#include "map_compiler.h"
#include "state/byte_stream.h"
#include "toml_fields.h"
#include "type_lookup.h"

namespace gh::scn {

namespace {

constexpr int kMaxTurns = 504;
constexpr int kFirstYear = 1939;
constexpr int kLastYear = 1945;
// Day visibilities a scenario may set. day_visibility is first bounded to 2..26 by the integer
// read and must then match one of these, so 13 passes the range but is still reported.
constexpr int kVisibilityChoices[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26};

// Fills the table and line even when the nationality is bad, so the caller can still reach the
// side's briefing and point at the side. The key is reported missing only when it is absent
// altogether.
SideSource Read_Side_Nationality(Fields& top, const char* key, Problems& problems)
{
    SideSource side;
    const toml::table* table = top.table(key);
    if (!table) {
        if (!top.has(key)) top.missing(key);
        return side;
    }
    side.table = table;
    side.line = Line_Of(*table);
    const toml::node* node = table->get("nationality");
    std::optional<std::string_view> name = node ? node->value<std::string_view>() : std::nullopt;
    if (!name) {
        problems.add(side.line, Format("[%s]: 'nationality' must be \"german\", \"russian\", \"american\" or \"british\"", key));
        return side;
    }
    if (std::optional<Nationality> n = Nationality_Named(*name)) side.nationality = *n;
    else problems.add(Line_Of(*node), Format("[%s]: unknown nationality '%.*s'; the nationalities are german, russian, "
                                              "american and british",
                                              key, int(name->size()), name->data()));
    return side;
}

// Defaults keep the header usable after a mistake: turns falls back to 1, and a title that is too
// long is reported but still copied, cut short.
void Read_Header(Fields& top, ScnHeader& h, Problems& problems)
{
    if (std::optional<std::string> title = top.text("title")) {
        if (title->empty() || title->size() >= sizeof h.title)
            problems.add(top.line_of("title"), Format("the title holds 1 to %d characters; it has %d", int(sizeof h.title - 1),
                                                      int(title->size())));
        // Clearing first and copying at most size-1 bytes keeps the title NUL-terminated even when
        // it is too long.
        std::memset(h.title, 0, sizeof h.title);
        std::memcpy(h.title, title->data(), std::min(title->size(), sizeof h.title - 1));
    } else if (!top.has("title")) {
        top.missing("title");
    }
    std::optional<int64_t> turns = top.integer("turns", 1, kMaxTurns);
    if (!turns && !top.has("turns")) top.missing("turns");
    h.turns = int16_t(turns.value_or(1));
    h.startTurn = 0;
    // lengthIndex is zero-based: 5 turns gives 4.
    h.lengthIndex = int16_t(h.turns - 1);

    if (std::optional<toml::date> date = top.date("date")) {
        if (date->year < kFirstYear || date->year > kLastYear)
            problems.add(top.line_of("date"), Format("the year must lie between %d and %d", kFirstYear, kLastYear));
        h.year = int16_t(date->year);
        h.month = int16_t(date->month);
        h.day = int16_t(date->day);
    } else if (!top.has("date")) {
        top.missing("date");
    }
    h.lastTurnEndsEarly = top.flag_or("last_turn_side_b_only", false) ? 1 : 0;

    if (const toml::table* end = top.table("variable_end")) {
        Fields f(*end, problems, "variable_end");
        // The upper bound is h.turns, so turns must be read before this block; with turns = 5,
        // from_turn may be 2 to 5.
        std::optional<int64_t> from = f.integer("from_turn", 2, h.turns);
        std::optional<int64_t> dr = f.integer("dr", 1, 6);
        if (!f.has("from_turn")) f.missing("from_turn");
        if (!f.has("dr")) f.missing("dr");
        f.finish();
        if (from && dr) {
            // Stored zero-based: from_turn = 4 becomes variableEndTurn 3.
            h.variableEndTurn = int16_t(*from - 1);
            h.variableEndDr = int16_t(*dr);
        }
    }
    if (std::optional<int64_t> day = top.integer("day_visibility", 2, 26)) {
        bool offered = false;
        for (int v : kVisibilityChoices) offered = offered || v == *day;
        if (!offered)
            problems.add(top.line_of("day_visibility"), "day_visibility must be one of 2 to 12, 14, 16, ... 26 hexes");
        h.dayVisibility = int16_t(*day);
    }
    // When the key is absent, the value New_Scenario_File put in the header stays.
    h.nightVisibility = int16_t(top.integer_or("night_visibility", h.nightVisibility, 1, 3));
}

// Optional list: when it is absent, the record's values stay as they are. Each of the five entries
// is checked on its own, so the valid entries are written even when another one is reported.
void Read_Points(Fields& f, const char* key, int16_t (&to)[5])
{
    const toml::array* list = f.array(key);
    if (!list) return;
    if (list->size() != 5) {
        f.problems().add(Line_Of(*list), Format("victory: '%s' lists 5 numbers: squad, half-squad, leader, crew, vehicle", key));
        return;
    }
    for (int k = 0; k < 5; ++k) {
        std::optional<int64_t> v = (*list)[k].value_exact<int64_t>();
        if (!v || *v < 0 || *v > 999) f.problems().add(Line_Of((*list)[k]), Format("victory: '%s' holds whole numbers 0 to 999", key));
        else to[k] = int16_t(*v);
    }
}

// Required list. It stops at the first bad entry, so entries before that one are already written
// and later ones are not.
void Read_Levels(Fields& f, const char* key, int32_t (&to)[5])
{
    const toml::array* list = f.array(key);
    if (!list) {
        if (!f.has(key)) f.missing(key);
        return;
    }
    if (list->size() != 5) {
        f.problems().add(Line_Of(*list), Format("victory: '%s' lists 5 levels: Major Defeat, Minor Defeat, Draw, Minor "
                                                "Victory, Major Victory",
                                                key));
        return;
    }
    for (int k = 0; k < 5; ++k) {
        std::optional<int64_t> v = (*list)[k].value_exact<int64_t>();
        // Levels must not fall: in [0, 5, 3, 8, 9] the entry 3 is below 5, so it is reported and
        // the read stops there.
        if (!v || *v < 0 || *v > 9999 || (k > 0 && *v < to[k - 1])) {
            f.problems().add(Line_Of((*list)[k]), Format("victory: '%s' rises from 0 to 9999", key));
            return;
        }
        to[k] = int32_t(*v);
    }
}

void Read_Victory(Fields& top, ScnVictoryBlock& v, Problems& problems)
{
    const toml::table* table = top.table("victory");
    if (!table) {
        if (!top.has("victory")) top.missing("victory");
        return;
    }
    Fields f(*table, problems, "victory");
    Read_Points(f, "exit_points", v.exitPoints);
    Read_Points(f, "side_a_losses", v.killPointsA);
    Read_Points(f, "side_b_losses", v.killPointsB);
    Read_Levels(f, "side_a_levels", v.outcomeA);
    Read_Levels(f, "side_b_levels", v.outcomeB);
    f.finish();
}

// Empty when the side had no table or its briefing is not a string.
std::string Side_Briefing(const SideSource& side)
{
    if (!side.table) return "";
    const toml::node* node = side.table->get("briefing");
    return node && node->is_string() ? std::string(*node->value<std::string_view>()) : "";
}

// Only printable ASCII 32 to 126 and newline pass; a tab or a carriage return fails.
bool Is_Plain_Text(const std::string& text)
{
    for (unsigned char c : text)
        if (c != '\n' && (c < 32 || c > 126)) return false;
    return true;
}

} // namespace

// A parse error is the only problem reported, because nothing else in the source can be read after
// it.
CompiledScenario Compile_Scenario(std::string_view source)
{
    CompiledScenario result;
    Problems& problems = result.problems;
    toml::table root;
    try {
        root = toml::parse(source);
    } catch (const toml::parse_error& error) {
        problems.add(int(error.source().begin.line), std::string(error.description()));
        return result;
    }

    ScnData& file = result.file = New_Scenario_File(SCENARIO_VERSION_102);
    Fields top(root, problems, "scenario");
    Read_Header(top, file.header, problems);
    std::array<SideSource, 2> sides = {Read_Side_Nationality(top, "side_a", problems),
                                       Read_Side_Nationality(top, "side_b", problems)};
    // Equal nationalities are reported at side_b's line, but compiling continues so that later
    // mistakes are listed too.
    if (sides[0].nationality != NONE && sides[0].nationality == sides[1].nationality)
        problems.add(sides[1].line, "the two sides must be of different nationalities");
    // Without both nationalities the map and forces are not compiled. The keys map, victory and
    // description are still fetched through top before finish(), and the result returns with the
    // problems found so far.
    if (sides[0].nationality == NONE || sides[1].nationality == NONE) {
        for (const char* later : {"map", "victory", "description"}) top.get(later);
        top.finish();
        return result;
    }
    file.header.sideA = sides[0].nationality;
    file.header.sideB = sides[1].nationality;

    MapInfo map;
    // When [map] is missing, the forces are still compiled, against an empty MapInfo, so that
    // their own mistakes are listed.
    if (const toml::table* mapTable = top.table("map")) map = Compile_Map(*mapTable, {sides[0].nationality, sides[1].nationality}, file, problems);
    else top.missing("map");
    Compile_Forces(sides, map, file.header.turns, file, problems);
    Read_Victory(top, file.victory, problems);

    DescriptionTexts texts;
    texts.story = top.text("description").value_or("");
    texts.briefings = {Side_Briefing(sides[0]), Side_Briefing(sides[1])};
    texts.objectiveNames = map.objectiveNames;
    top.finish();
    // Check_Scenario and the description run only on a file that compiled without a single
    // problem.
    if (!problems.empty()) return result;

    std::string fault = Check_Scenario(file);
    if (!fault.empty()) {
        problems.add(0, "the compiled scenario is not one the game loads: " + fault);
        return result;
    }
    result.description = Build_Description(texts, file);
    // Both checks may add a problem. The description is still returned, but ok() is then false.
    if (!Is_Plain_Text(result.description))
        problems.add(top.line_of("description"), "the description must be plain ASCII text");
    if (result.description.size() > DESCRIPTION_MAX_BYTES)
        problems.add(top.line_of("description"), Format("the description is %d bytes long; the game shows at most %d",
                                                        int(result.description.size()), int(DESCRIPTION_MAX_BYTES)));
    return result;
}

bool Compile_Scenario_File(const std::string& sourcePath, const std::string& outputDir, std::string& report)
{
    std::ifstream in(sourcePath, std::ios::binary);
    if (!in) {
        report = sourcePath + ": cannot be read\n";
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    CompiledScenario compiled = Compile_Scenario(text.str());
    if (!compiled.ok()) {
        report = compiled.problems.report(sourcePath);
        return false;
    }
    // stem() drops only the last extension: "ford.toml" gives outputDir/ford, to which ".scn" and
    // ".txt" are added.
    std::filesystem::path base = std::filesystem::path(outputDir) / std::filesystem::path(sourcePath).stem();
    std::vector<uint8_t> bytes = Serialize_Scenario(compiled.file);
    std::vector<uint8_t> description(compiled.description.begin(), compiled.description.end());
    std::error_code ignored;
    // A failure here is not reported by itself; it shows up when the writes below fail.
    std::filesystem::create_directories(outputDir, ignored);
    if (!Write_File(base.string() + ".scn", bytes) || !Write_File(base.string() + ".txt", description)) {
        report = base.string() + ": cannot be written\n";
        return false;
    }
    return true;
}

} // namespace gh::scn
