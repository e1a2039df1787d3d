// A source with a mistake compiles to nothing, and the compiler names the mistake and the line
// it stands on. Each case puts one mistake into a small good scenario.

#include <gtest/gtest.h>

#include <string>

#include "scenario_compiler.h"

namespace gh::scn {
namespace {

// A good scenario with places (@TOP@, @A@, @B@, @MAP@) where a case adds its lines; row 2 of
// the map is a stream.
constexpr const char* kBase = R"(title = "A Test of Mistakes"
turns = 4
date = 1944-06-01
@TOP@
[side_a]
nationality = "german"
[[side_a.units]]
type = "SQUAD: 1st Line"
zone = 1
@A@
[side_b]
nationality = "russian"
[[side_b.units]]
type = "SQUAD: 1st Line"
zone = 1
@B@
[victory]
side_a_levels = [0, 1, 2, 3, 4]
side_b_levels = [0, 1, 2, 3, 4]
[map]
terrain = [
  "..........",
  "......S...",
  "~~~~~~~~~~",
  "..ww......",
  "........g.",
  "..........",
]
levels = [
  "0000000000",
  "0000000000",
  "0000000000",
  "0000000000",
  "0001110000",
  "0000000000",
]
@MAP@
[[map.zones]]
side = "a"
number = 1
rect = [0, 0, 9, 1]
[[map.zones]]
side = "b"
number = 1
rect = [0, 4, 9, 5]
)";

// Replaces only the first occurrence of `from`. When `from` is absent, the text is returned
// unchanged.
std::string Replace(std::string text, const std::string& from, const std::string& to)
{
    size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// The 1-based line of the first line of `text` holding `needle`, 0 when none does.
int Line_Holding(const std::string& text, const std::string& needle)
{
    // Counts the newlines before the first match. A needle on the first line gives 1; "turns = 4"
    // in kBase gives 2.
    size_t at = text.find(needle);
    if (at == std::string::npos) return 0;
    int line = 1;
    for (size_t i = 0; i < at; ++i) line += text[i] == '\n';
    return line;
}

// One test case: where to insert a single mistake, and what the compiler must say about it and on
// which line.
struct Mistake {
    const char* name;
    // A literal text is replaced at its first occurrence only. The placeholders are removed
    // afterwards either way.
    const char* place;      // @TOP@, @A@, @B@, @MAP@, or a text of the base to replace
    const char* lines;      // what goes there
    // The expected line is the first line of the finished source holding this text, so the needle
    // must not also appear on an earlier line.
    const char* needle;     // a text on the line the message must name
    // Matched as a substring of a problem's message. An empty message, as in the broken TOML case,
    // always matches, so only the line is checked.
    const char* message;    // a part of the message
};

// Worked example for "grain on a hill": the level row edited is row 4, whose terrain row
// "........g." has grain at x 8. The '2' placed at index 8 therefore puts grain at level 2 in hex
// (8, 4). Likewise, "..wq" makes column 3 of row 3 an unknown letter, and hex (6, 1) is the 'S' of
// row 1.
const Mistake kMistakes[] = {
    {"unknown terrain letter", "\"..ww......\",", "\"..wq......\",", "..wq",
     "unknown terrain letter 'q' at hex (3, 3)"},
    {"a unit outside the map", "@A@", "[[side_a.units]]\ntype = \"SQUAD: 2nd Line\"\nhex = [12, 1]", "hex = [12, 1]",
     "hex (12, 1) is outside the map, which is 10 hexes wide and 6 rows high"},
    {"a unit type of another nationality", "@A@", "[[side_a.units]]\ntype = 24\nzone = 1", "type = 24",
     "unit type 24 is Russian ([RU] SQUAD: 1st Line), not German"},
    {"a unit name of another nationality", "@B@", "[[side_b.units]]\ntype = \"SQUAD: 2nd Line\"\nzone = 1",
     "SQUAD: 2nd Line", "'SQUAD: 2nd Line' is a unit type of another nationality ([GE] SQUAD: 2nd Line), not Russian"},
    {"a support weapon of another nationality", "@A@",
     "[[side_a.units]]\ntype = \"HALF-SQUAD: Elite\"\nzone = 1\nweapons = [\"PIAT\"]", "PIAT",
     "'PIAT' is a support weapon type of another nationality ([GB] SW: PIAT), not German"},
    {"a gun of another nationality", "@B@", "[[side_b.guns]]\ntype = 1008\nzone = 1", "type = 1008",
     "gun type 1008 is German ([GE] 7.5cm PaK 40 AT), not Russian"},
    {"a vehicle that is no type", "@B@", "[[side_b.vehicles]]\ntype = 6035\nzone = 1", "type = 6035",
     "there is no vehicle type 6035"},
    {"an unknown key", "@TOP@",
     "[victory_note]", "[victory_note]", "unknown key 'victory_note'"},
    {"a road bending on a bridge", "@MAP@", "[[map.roads]]\nkind = \"dirt\"\npath = [[3, 0], [3, 4]]",
     "[[map.roads]]", "the road leaves water hex (3, 2) by the north-east and south-east hexsides"},
    {"a road where five roads meet", "@MAP@",
     "[[map.roads]]\nkind = \"dirt\"\npath = [[0, 4], [9, 4]]\n[[map.roads]]\nkind = \"paved\"\npath = [[5, 3], [5, 4], "
     "[4, 5]]\n[[map.roads]] # five\nkind = \"dirt\"\npath = [[5, 4], [5, 5]]",
     "[[map.roads]] # five", "the road leaves hex (5, 4) by the east, north-east, west, south-west and south-east "
                             "hexsides; no road pattern has these hexsides"},
    {"more vehicles than the table holds", "@A@",
     "[[side_a.vehicles]]\ntype = \"PzKpfw IVH\"\ncount = 100\n[[side_a.vehicles]] # one too many\ntype = 5019",
     "# one too many", "side A: more counters than the tables hold: the vehicle table holds 100"},
    {"more units than the table holds", "@B@",
     "[[side_b.units]]\ntype = \"SQUAD: Conscript\"\ncount = 498\n[[side_b.guns]] # no crew left\ntype = 2003",
     "# no crew left", "side B: more counters than the tables hold: the unit table holds 500"},
    {"a zone the map lacks", "@A@", "[[side_a.units]]\ntype = \"LEADER: Sergeant C\"\nzone = 7", "zone = 7",
     "side A has no set-up zone 7 on the map"},
    {"grain on a hill", "\"0001110000\",", "\"0001110020\",", "0001110020",
     "hex (8, 4) is grain and cannot lie at level 2"},
    {"a stack over the limit", "@A@", "[[side_a.units]] # crowd\ntype = \"SQUAD: Elite\"\ncount = 4\nhex = [1, 0]",
     "# crowd", "hex (1, 0): the stack would hold more than 6 half-squad equivalents"},
    {"a tank in a house", "@A@", "[[side_a.vehicles]] # in the house\ntype = \"PzKpfw IVH\"\nhex = [6, 1]",
     "# in the house", "hex (6, 1): a vehicle cannot stand in a building"},
    {"a gun beside a tank", "@A@",
     "[[side_a.guns]]\ntype = \"5cm PaK 38 AT\"\nhex = [2, 0]\n[[side_a.vehicles]] # beside\ntype = \"StuG IIIG\"\n"
     "hex = [2, 0]",
     "# beside", "hex (2, 0): a gun and a vehicle cannot share a hex"},
    {"a unit in the stream", "@B@", "[[side_b.units]] # wet\ntype = \"LEADER: Captain A\"\nhex = [4, 2]", "# wet",
     "hex (4, 2): no counter may stand here"},
    {"three radios", "@B@", "[[side_b.units]]\ntype = \"LEADER: Major A***\"\ncount = 3\nzone = 1\n"
                            "weapons = [\"RADIO\", \"RADIO\", \"RADIO\"]",
     "[side_b]", "side B: 3 radios; a nationality may carry at most 2"},
    {"an unknown artillery module", "[side_b]\nnationality = \"russian\"",
     "[side_b]\nnationality = \"russian\"\nartillery = [\"90mm\"]", "90mm", "no Russian artillery module is named '90mm'"},
    {"an unknown nationality", "nationality = \"russian\"", "nationality = \"italian\"", "italian",
     "unknown nationality 'italian'"},
    {"a title too long", "title = \"A Test of Mistakes\"",
     "title = \"A Test of Mistakes That Goes On For Far Too Long\"", "title =", "the title holds 1 to 39 characters"},
    {"a broken line of TOML", "turns = 4", "turns = = 4", "turns = = 4", ""},
    {"a misspelt key", "@A@", "[[side_a.units]]\ntype = \"LEADER: Sergeant C\"\nzome = 1", "zome",
     "side A unit: unknown key 'zome'"},
    {"a label too long", "@MAP@", "[[map.labels]]\nhex = [1, 1]\ntext = \"The Very Long Name Of A Small Village\"",
     "text = ", "label: a label holds 1 to 30 characters"},
};

// Proves the base compiles cleanly, so each failure in the next test comes from its own inserted
// mistake.
TEST(Refusals, BaseScenarioCompiles)
{
    std::string source = kBase;
    // Every placeholder must be removed, because a leftover "@A@" line is not valid TOML.
    for (const char* place : {"@TOP@", "@A@", "@B@", "@MAP@"}) source = Replace(source, place, "");
    CompiledScenario compiled = Compile_Scenario(source);
    EXPECT_TRUE(compiled.ok()) << compiled.problems.report("base");
}

TEST(Refusals, EachMistakeIsNamedWithItsLine)
{
    for (const Mistake& m : kMistakes) {
        // The mistake goes in first, then the placeholders still left are blanked. A literal-place
        // case therefore has all four placeholders removed.
        std::string source = Replace(kBase, m.place, m.lines);
        for (const char* place : {"@TOP@", "@A@", "@B@", "@MAP@"}) source = Replace(source, place, "");
        int line = Line_Holding(source, m.needle);
        // A needle missing from the source ends the whole test here, so later cases do not run.
        ASSERT_GT(line, 0) << m.name;
        CompiledScenario compiled = Compile_Scenario(source);
        ASSERT_FALSE(compiled.ok()) << m.name;
        bool named = false;
        // Other problems may be reported too. The test only needs one problem with both the right
        // line and the expected text.
        for (const Problem& p : compiled.problems.list())
            named = named || (p.line == line && p.message.find(m.message) != std::string::npos);
        EXPECT_TRUE(named) << m.name << ": expected line " << line << " to say \"" << m.message << "\"; got\n"
                           << compiled.problems.report("source");
    }
}

// Each problem becomes one line ending in a newline, in the order added: "file:line: message". A
// line of 0 drops the number, leaving "file: message".
TEST(Refusals, TheReportNamesFileAndLine)
{
    Problems problems;
    problems.add(12, "unknown terrain letter 'q' at hex (3, 3)");
    problems.add(0, "the compiled scenario is not one the game loads");
    EXPECT_EQ(problems.report("a.toml"), "a.toml:12: unknown terrain letter 'q' at hex (3, 3)\n"
                                         "a.toml: the compiled scenario is not one the game loads\n");
}

} // namespace
} // namespace gh::scn
