/*
 * Builds the plain-text description of a compiled scenario from its ScnData and the author's
 * texts. The text runs in this order: title and date, story, then for each side its briefing and
 * forces grouped by entry turn, then length, victory conditions and map size. Tally counts names
 * in first-seen order, and Side_Forces and Victory turn the file's records into sentences.
 * Wrap_Text fills every paragraph to a width. Names that must not be split have their spaces
 * replaced by kUnbreakable through Unbroken, and only Wrap_Text turns them back into spaces, so
 * marked text has to pass through it.
 */
#include "description.h"

#include <cctype>
#include <map>
#include <sstream>
#include <vector>

#include "counter_data.h"
#include "data/afv_names.h"
#include "data/gun_names.h"
#include "data/support_weapon_names.h"
#include "data/unit_names.h"
#include "type_lookup.h"

namespace gh::scn {

namespace {

// Indexed by month - 1, so the header's month must be 1 to 12.
constexpr const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
// Follows the five slots of the exit and kill point arrays in the victory block.
constexpr const char* kLossKinds[] = {"squad", "half-squad", "leader", "crew", "vehicle"};
// Index 0 is never printed with a number; it names whatever falls below the threshold at index 1.
constexpr const char* kLevels[] = {"Major Defeat", "Minor Defeat", "Draw", "Minor Victory", "Major Victory"};

// A name the line filling must not break: its blanks are held as kUnbreakable until the text
// is filled.
constexpr char kUnbreakable = '\x1f';

std::string Unbroken(std::string text)
{
    for (char& c : text)
        if (c == ' ') c = kUnbreakable;
    return text;
}

// Counts of names in first-seen order: "2 x PzKpfw IVH, 1 x StuG IIIG".
class Tally {
public:
    void add(const std::string& name)
    {
        // try_emplace inserts 0 only for a new name, and only then is the name added to order_.
        // The map keeps the counts and the vector keeps the order. Adding A, B, A gives "2 x A,
        // B".
        auto [it, inserted] = counts_.try_emplace(name, 0);
        if (inserted) order_.push_back(name);
        ++it->second;
    }
    bool empty() const { return order_.empty(); }
    std::string text() const
    {
        std::string out;
        for (const std::string& name : order_) {
            int count = counts_.at(name);
            // A count of 1 has no prefix. The whole item is unbroken, so "2 x" is never split from
            // its name.
            out += (out.empty() ? "" : ", ") + Unbroken((count > 1 ? std::to_string(count) + " x " : std::string()) + name);
        }
        return out;
    }

private:
    std::map<std::string, int> counts_;
    std::vector<std::string> order_;
};

// The lying tally is only filled for turn 0. The placed count covers both units and vehicles on
// the map.
struct TurnForces {
    Tally units, weapons, guns, vehicles, lying;
    int placed = 0;
};

std::string Capitalised(std::string text)
{
    if (!text.empty()) text[0] = char(std::toupper((unsigned char)text[0]));
    return text;
}

std::string Hex_Name(int x, int y) { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; }

void Side_Forces(std::ostringstream& out, const ScnData& file, Nationality side)
{
    // The map is ordered by entry turn, so the start forces (turn 0) come out first. Records whose
    // id is NONE are free slots and are skipped.
    std::map<int, TurnForces> byTurn;
    for (const ScnUnitRecord& u : file.units) {
        if (u.id == NONE || u.side != side) continue;
        TurnForces& t = byTurn[u.entryTurn];
        if (u.onMap) ++t.placed;
        // A unit that serves a gun is listed under guns with crews instead of among the units.
        if (u.ordnance == NONE) t.units.add(Unit_Type_Name_Untagged(u.unitType));
        if (u.supportWeapon != NONE) t.weapons.add(SUPPORT_WEAPON_NAMES_UNTAGGED[file.supportWeapons[u.supportWeapon].type.v] + 4);
        if (u.ordnance != NONE) t.guns.add(Gun_Name(file.ordnance[u.ordnance].nameIndex) + 5);
    }
    // Weapons with no owner are listed at the start, whatever entry turn their record holds.
    for (const ScnSupportWeaponRecord& w : file.supportWeapons)
        if (w.id != NONE && w.nationality == side && w.owner == NONE) byTurn[0].lying.add(SUPPORT_WEAPON_NAMES_UNTAGGED[w.type.v] + 4);
    for (const ScnAfvRecord& a : file.afvs) {
        if (a.id == NONE || a.side != side) continue;
        TurnForces& t = byTurn[a.entryTurn];
        if (a.onMap) ++t.placed;
        t.vehicles.add(Afv_Name_Untagged(a.nameIndex));
    }
    for (const auto& [turn, forces] : byTurn) {
        // Entry turns are shown one higher: entry turn 2 prints as "Turn 3 (reinforcements)".
        std::string head = turn == 0 ? "At the start" : "Turn " + std::to_string(turn + 1) + " (reinforcements)";
        std::string body;
        auto part = [&](const char* label, const Tally& tally) {
            if (!tally.empty()) body += std::string(body.empty() ? "" : "; ") + label + tally.text();
        };
        part("", forces.units);
        part("support weapons: ", forces.weapons);
        part("guns with crews: ", forces.guns);
        part("vehicles: ", forces.vehicles);
        part("lying on the map: ", forces.lying);
        if (forces.placed > 0) body += " (" + std::to_string(forces.placed) + " of them placed on the map)";
        // Every row is wrapped with a four-space indent, then the first two characters are cut.
        // The first line therefore starts two spaces in and its continuation lines hang at four.
        out << Wrap_Text(head + ": " + body + ".", DESCRIPTION_LINE_WIDTH - 4, "    ").substr(2);
    }
    // Off-board artillery slots 0 and 1 belong to side A and slots 2 and 3 to side B.
    int s = side == file.header.sideA ? 0 : 2;
    std::string artillery;
    for (int i = s; i < s + 2; ++i)
        if (file.header.obaModules[i] != NONE)
            artillery += std::string(artillery.empty() ? "" : ", ") + Oba_Module_Name(file.header.obaModules[i]);
    int radios = 0;
    for (const ScnSupportWeaponRecord& w : file.supportWeapons)
        if (w.id != NONE && w.nationality == side && w.type.v >= SW_GE_RADIO.v) ++radios;
    if (!artillery.empty())
        out << "  Off-board artillery: " << artillery
            << (radios > 0 ? " (called by radio)" : " (no radio: the computer opponent's only)") << ".\n";
}

void Victory(std::ostringstream& out, const ScnData& file, const DescriptionTexts& texts)
{
    std::string objectives;
    int total = 0;
    for (int y = 0; y < MAP_ROWS; ++y)
        for (int x = 0; x < MAP_COLUMNS; ++x) {
            const ScnHexRecord& h = file.hex(x, y);
            if (h.victoryPoints == 0) continue;
            total += h.victoryPoints;
            auto named = texts.objectiveNames.find({x, y});
            std::string name = named != texts.objectiveNames.end() ? named->second + " "
                               : h.text[0]                        ? std::string(h.text) + " "
                                                                  : "hex ";
            objectives += (objectives.empty() ? "" : ", ") + name +
                          Unbroken(Hex_Name(x, y) + " " + std::to_string(h.victoryPoints) + " VP");
            if (h.control != NONE) objectives += std::string(" (held by ") + Nationality_People(h.control) + ")";
        }
    out << "VICTORY\n";
    if (!objectives.empty())
        out << Wrap_Text("Objectives (" + std::to_string(total) + " VP in all): " + objectives + ".",
                         DESCRIPTION_LINE_WIDTH - 2, "  ");
    const ScnVictoryBlock& v = file.victory;
    // Zero slots are left out, so an empty result means the block awards nothing and its sentence
    // is skipped.
    auto points = [](const int16_t (&p)[5]) {
        std::string text;
        for (int k = 0; k < 5; ++k)
            if (p[k] != 0) text += std::string(text.empty() ? "" : ", ") + kLossKinds[k] + " " + std::to_string(p[k]);
        return text;
    };
    std::string exits = points(v.exitPoints);
    if (!exits.empty()) out << Wrap_Text("Exiting the map scores per " + exits + ".", DESCRIPTION_LINE_WIDTH - 2, "  ");
    for (int side = 0; side < 2; ++side) {
        Nationality own = side == 0 ? file.header.sideA : file.header.sideB;
        Nationality enemy = side == 0 ? file.header.sideB : file.header.sideA;
        // Kill points are kept by the side that loses the counters, so side A's score comes from
        // killPointsB.
        std::string kills = points(side == 0 ? v.killPointsB : v.killPointsA);
        if (!kills.empty())
            out << Wrap_Text(Capitalised(Nationality_People(own)) + " score per " + Nationality_Word(enemy) + " " +
                                 kills + " lost.",
                             DESCRIPTION_LINE_WIDTH - 2, "  ");
        const int32_t* levels = side == 0 ? v.outcomeA : v.outcomeB;
        std::string text;
        // Only levels 1 to 4 are thresholds. For example, with levels[1] at 5, a side scoring 4 VP
        // ends in a Major Defeat.
        for (int k = 1; k < 5; ++k) text += std::string(k == 1 ? "" : ", ") + kLevels[k] + " " + std::to_string(levels[k]);
        out << Wrap_Text(std::string(Nationality_Word(own)) + " levels (VP at least): " + text + "; less is a " +
                             kLevels[0] + ".",
                         DESCRIPTION_LINE_WIDTH - 2, "  ");
    }
}

} // namespace

// Input lines are joined into paragraphs after their leading blanks are stripped. A blank line
// ends a paragraph, and a line starting "- " opens a new list item. Each paragraph is then filled
// greedily to width, counting the indent, and list-item continuation rows get two extra spaces so
// they line up after "- ".
std::string Wrap_Text(const std::string& text, size_t width, const std::string& indent)
{
    std::vector<std::string> paragraphs;
    std::string current;
    std::istringstream lines(text);
    std::string line;
    auto flush = [&] {
        if (!current.empty()) paragraphs.push_back(current);
        current.clear();
    };
    while (std::getline(lines, line)) {
        size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos) {
            flush();
            paragraphs.push_back("");
            continue;
        }
        line = line.substr(start);
        if (line.rfind("- ", 0) == 0) flush();
        current += (current.empty() ? "" : " ") + line;
    }
    flush();

    std::string out;
    for (const std::string& p : paragraphs) {
        if (p.empty()) {
            // A blank line emits at most one empty line: nothing at the very start, and nothing if
            // the output already ends in a blank line.
            if (!out.empty() && out.substr(out.size() >= 2 ? out.size() - 2 : 0) != "\n\n") out += "\n";
            continue;
        }
        bool item = p.rfind("- ", 0) == 0;
        std::istringstream words(p);
        std::string word, row = indent;
        bool first = true;
        while (words >> word) {
            // The width is only checked after the first word of a row, so a word longer than the
            // width still gets a row of its own.
            if (!first && row.size() + 1 + word.size() > width) {
                out += row + "\n";
                row = indent + (item ? "  " : "");
                first = true;
            }
            row += (first ? "" : " ") + word;
            first = false;
        }
        out += row + "\n";
    }
    // Done last, so filling never breaks inside an unbroken name.
    for (char& c : out)
        if (c == kUnbreakable) c = ' ';
    return out;
}

std::string Build_Description(const DescriptionTexts& texts, const ScnData& file)
{
    const ScnHeader& h = file.header;
    std::ostringstream out;
    out << h.title << "\n";
    // Side A is printed first and sets up first; side B moves first.
    out << kMonths[h.month - 1] << " " << h.day << ", " << h.year << " - " << Nationality_People(h.sideA) << " against "
        << Nationality_People(h.sideB) << "\n\n";
    if (!texts.story.empty()) out << Wrap_Text(texts.story, DESCRIPTION_LINE_WIDTH) << "\n";

    for (int side = 0; side < 2; ++side) {
        Nationality n = side == 0 ? h.sideA : h.sideB;
        out << "SIDE " << "AB"[side] << ": " << Nationality_Caps(n) << (side == 0 ? " (sets up first)" : " (moves first)")
            << "\n";
        if (!texts.briefings[side].empty()) out << Wrap_Text(texts.briefings[side], DESCRIPTION_LINE_WIDTH - 2, "  ");
        Side_Forces(out, file, n);
        out << "\n";
    }

    out << "LENGTH\n";
    std::string length = std::to_string(h.turns) + " game turns.";
    if (h.lastTurnEndsEarly) length += " On the last turn only side B plays.";
    // A variable end turn of 0 means none. For example, turn 7 with roll 4 prints "From the end of
    // turn 8 on, a die roll of 4 or less ends the scenario."
    if (h.variableEndTurn > 0)
        length += " From the end of turn " + std::to_string(h.variableEndTurn + 1) +
                  " on, a die roll of " + std::to_string(h.variableEndDr) + " or less ends the scenario.";
    out << Wrap_Text(length, DESCRIPTION_LINE_WIDTH - 2, "  ") << "\n";
    Victory(out, file, texts);
    out << "\n";
    int columns = h.boardColumns, rows = h.boardRows;
    // Only a 1 x 1 map is called a single board.
    out << "MAP\n  " << columns << " x " << rows << (columns * rows == 1 ? " board" : " boards")
        << ". Play it with fog of war on for hidden forces.\n";
    return out.str();
}

} // namespace gh::scn
