/*
 * Turns the terrain and level grids of the map table into a Ground, and then into the file's hex
 * records. Read_Ground checks each letter against kLetters and each level digit, and reports
 * problems at the source line of the row. Any hex it cannot read keeps the default '#'. Lay_Ground
 * looks each letter up again and takes the terrain code from its base and level, the feature from
 * Building_Code_For and the overlay from the table. It skips '#' hexes, so they stay off the
 * playing area.
 */
#include "map_ground.h"

#include <cstring>
#include <string>

#include "toml_fields.h"

namespace gh::scn {

namespace {

// The ground a letter stands for before its level is applied. Building, rubble, orchard and
// overlay letters all count as Clear, so on a hill they take the hill's terrain code.
enum class Base { Clear, Grain, Brush, Woods, Water, OffMap };

struct GroundLetter {
    char letter;
    Base base;
    int16_t overlay;  // NONE, or the overlay the letter lays
};

// Find_Letter scans this table in order and takes the first match, so each letter should appear
// once. kLetterList is kept in step by hand; it only feeds the unknown-letter message.
constexpr GroundLetter kLetters[] = {
    {'.', Base::Clear, NONE},
    {'g', Base::Grain, NONE},
    {'b', Base::Brush, NONE},
    {'w', Base::Woods, NONE},
    {'o', Base::Clear, NONE},
    {'~', Base::Water, NONE},
    {'W', Base::Clear, NONE},
    {'S', Base::Clear, NONE},
    {'F', Base::Clear, OVL_FORTIFIED},
    {'L', Base::Clear, NONE},
    {'r', Base::Clear, NONE},
    {'R', Base::Clear, NONE},
    {'t', Base::Clear, OVL_TRENCH},
    {'x', Base::Clear, OVL_SHELL_HOLES},
    {'d', Base::Clear, OVL_DEBRIS},
    {'c', Base::Clear, OVL_CRAG},
    {'#', Base::OffMap, NONE},
};
constexpr const char* kLetterList = ". g b w o ~ W S F L r R t x d c #";

const GroundLetter* Find_Letter(char c)
{
    for (const GroundLetter& letter : kLetters)
        if (letter.letter == c) return &letter;
    return nullptr;
}

// Levels 1 to 4 count up from the base's _1 code. Brush at level 2 gives TER_BRUSH_1 + 1, and
// clear or any building letter at level 3 gives TER_HILL_1 + 2. Grain and water ignore the level;
// Read_Ground reports either one above level 0.
int16_t Terrain_Code(Base base, int level)
{
    switch (base) {
    case Base::Grain: return TER_GRAIN;
    case Base::Brush: return level == 0 ? TER_BRUSH : int16_t(TER_BRUSH_1 + level - 1);
    case Base::Woods: return level == 0 ? TER_WOODS : int16_t(TER_WOODS_1 + level - 1);
    case Base::Water: return TER_WATER;
    default: return level == 0 ? TER_CLEAR : int16_t(TER_HILL_1 + level - 1);
    }
}

// A spread of the picture numbers over the hexes, steady from one compile to the next.
unsigned Place_Hash(int x, int y)
{
    unsigned h = unsigned(x) * 73856093u ^ unsigned(y) * 19349663u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    return h ^ (h >> 15);
}

// One grid's rows: each a text of `width` characters; the first row fixes the width.
std::vector<std::string> Read_Rows(const toml::array& rows, const char* grid, int& width, Problems& problems,
                                   std::vector<int>& lines)
{
    std::vector<std::string> out;
    for (const toml::node& node : rows) {
        int line = Line_Of(node);
        // A row that is not a text is skipped whole, so out and lines stay parallel and lines[i]
        // is the source line of out[i].
        if (!node.is_string()) {
            problems.add(line, Format("map: each row of '%s' must be a text in quotes", grid));
            continue;
        }
        std::string row(*node.value<std::string_view>());
        // The caller passes width as -1, so the first text row sets it. Later rows of another
        // length are reported but still kept.
        if (width < 0) width = int(row.size());
        if (int(row.size()) != width)
            problems.add(line, Format("map: this row of '%s' has %d hexes; the first row has %d", grid, int(row.size()),
                                      width));
        out.push_back(row);
        lines.push_back(line);
    }
    return out;
}

} // namespace

Ground Read_Ground(const toml::array* terrain, const toml::array* levels, int mapLine, Problems& problems)
{
    Ground ground;
    if (!terrain || terrain->empty()) {
        problems.add(mapLine, "map: 'terrain' is missing: give one text of terrain letters per row of hexes");
        return ground;
    }
    int width = -1;
    std::vector<int> lines;
    std::vector<std::string> rows = Read_Rows(*terrain, "terrain", width, problems, lines);
    // When no row was a text, width is still -1, and this check reports it as too small.
    if (width < 1 || width > MAP_COLUMNS || int(rows.size()) > MAP_ROWS) {
        problems.add(Line_Of(*terrain), Format("map: the terrain is %d hexes wide and %d rows high; the map holds at most "
                                               "%d by %d", width, int(rows.size()), MAP_COLUMNS, MAP_ROWS));
        return ground;
    }
    ground.width = width;
    ground.height = int(rows.size());
    // Every hex starts as GroundHex{}, whose letter is '#'. Unknown letters and the missing tail
    // of a short row therefore stay off the playing area.
    ground.hexes.assign(size_t(ground.width) * size_t(ground.height), GroundHex{});

    std::vector<std::string> levelRows;
    std::vector<int> levelLines;
    if (levels) {
        int levelWidth = -1;
        levelRows = Read_Rows(*levels, "levels", levelWidth, problems, levelLines);
        // When no levels row is a text, levelWidth stays -1 and only the row count is compared. On
        // a mismatch the levels are still read, and only hexes covered by both grids get a level.
        if (int(levelRows.size()) != ground.height || (levelWidth >= 0 && levelWidth != ground.width))
            problems.add(Line_Of(*levels), Format("map: 'levels' must have the size of 'terrain' (%d by %d)", ground.width,
                                                  ground.height));
    }

    for (int y = 0; y < ground.height; ++y) {
        // A row longer than the first row is cut at ground.width, which equals width here; a
        // shorter row stops at its own end.
        for (int x = 0; x < ground.width && x < int(rows[y].size()); ++x) {
            GroundHex& hex = ground.hexes[size_t(y) * size_t(width) + size_t(x)];
            char c = rows[y][x];
            const GroundLetter* letter = Find_Letter(c);
            if (!letter) {
                problems.add(lines[y], Format("map: unknown terrain letter '%c' at hex (%d, %d); the letters are %s", c, x, y,
                                              kLetterList));
                continue;
            }
            hex.letter = c;
            if (y < int(levelRows.size()) && x < int(levelRows[y].size())) {
                char d = levelRows[y][x];
                if (d == '.') d = '0';
                if (d < '0' || d > '4') {
                    problems.add(levelLines[y], Format("map: unknown level '%c' at hex (%d, %d); levels are 0 (or .) to 4",
                                                       levelRows[y][x], x, y));
                    // An unreadable level leaves the hex at level 0 but keeps its letter.
                    continue;
                }
                hex.level = d - '0';
                // The level is stored even when this problem is reported.
                if (hex.level > 0 && (letter->base == Base::Grain || letter->base == Base::Water || letter->base == Base::OffMap))
                    problems.add(levelLines[y], Format("map: hex (%d, %d) is %s and cannot lie at level %d", x, y,
                                                       letter->base == Base::Grain   ? "grain"
                                                       : letter->base == Base::Water ? "water"
                                                                                     : "off the playing area",
                                                       hex.level));
            }
        }
    }
    return ground;
}

int Building_Code_For(char letter, int x, int y)
{
    unsigned h = Place_Hash(x, y);
    // Wood buildings 1200..1347 without the three lumberyards; stone 4300..4596 without 4427,
    // which has no picture.
    constexpr int kWood = (FEAT_LUMBERYARD - FEAT_WOOD_BUILDING) + (FEAT_WOOD_BUILDING_LAST - FEAT_LUMBERYARD_LAST);
    constexpr int kStone = FEAT_STONE_BUILDING_LAST - FEAT_STONE_BUILDING;
    switch (letter) {
    case 'W': {
        int i = int(h % unsigned(kWood));
        // kWood counts the codes below FEAT_LUMBERYARD plus those above FEAT_LUMBERYARD_LAST up to
        // FEAT_WOOD_BUILDING_LAST. An index in the first span maps straight from
        // FEAT_WOOD_BUILDING. A later index jumps over the lumberyards, so index FEAT_LUMBERYARD -
        // FEAT_WOOD_BUILDING gives FEAT_LUMBERYARD_LAST + 1.
        return i < FEAT_LUMBERYARD - FEAT_WOOD_BUILDING ? FEAT_WOOD_BUILDING + i : FEAT_LUMBERYARD_LAST + 1 + (i - (FEAT_LUMBERYARD - FEAT_WOOD_BUILDING));
    }
    case 'S':
    case 'F': {
        // The modulo reaches FEAT_STONE_BUILDING up to one below FEAT_STONE_BUILDING_LAST.
        // Shifting codes from 4427 up by one makes the range end at FEAT_STONE_BUILDING_LAST. F
        // shares the stone pictures, and its fortification comes from the overlay.
        int code = FEAT_STONE_BUILDING + int(h % unsigned(kStone));
        return code >= 4427 ? code + 1 : code;
    }
    // One of the codes FEAT_LUMBERYARD to FEAT_LUMBERYARD + 2, chosen by place.
    case 'L': return FEAT_LUMBERYARD + int(h % 3u);
    case 'r': return FEAT_WOOD_RUBBLE;
    case 'R': return FEAT_STONE_RUBBLE;
    // The orchard goes into the feature field, while the terrain stays clear or hill.
    case 'o': return TER_ORCHARD;
    default: return NONE;
    }
}

void Lay_Ground(const Ground& ground, ScnData& file)
{
    for (int y = 0; y < ground.height; ++y) {
        for (int x = 0; x < ground.width; ++x) {
            const GroundHex& g = ground.at(x, y);
            const GroundLetter* letter = Find_Letter(g.letter);
            // From Read_Ground an unknown letter arrives as '#'. Either way the file's hex is left
            // untouched and stays off the playing area.
            if (!letter || letter->base == Base::OffMap) continue;
            ScnHexRecord& hex = file.hex(x, y);
            hex.terrain = Terrain_Code(letter->base, g.level);
            hex.feature = int16_t(Building_Code_For(g.letter, x, y));
            hex.overlay = letter->overlay;
            hex.onMap = 1;
            hex.noShade = 1;
        }
    }
}

} // namespace gh::scn
