#include "soak/soak_inputs.h"

#include <algorithm>
#include <vector>

#include "board/hex_geometry.h"
#include "game/game.h"
#include "game/selection.h"
#include "session/command_buttons.h"
#include "session/player_inputs.h"

namespace gh::test {
namespace {

std::string Hex_Line(const char* command, int x, int y)
{
    return std::string(command) + " " + std::to_string(x) + " " + std::to_string(y);
}

// Hexes where the acting side has pieces a player may select.
std::vector<HexPair> Own_Hexes(const Game& g)
{
    std::vector<HexPair> hexes;
    const CQARVDoc& doc = g.doc;
    for (int x = 0; x < MAP_COLUMNS; ++x)
        for (int y = 0; y < MAP_ROWS; ++y) {
            const HexRecord& hex = doc.hexes[x][y];
            bool own = hex.afv != NONE && hex.afv < AFV_RECORDS && doc.afvs[hex.afv].side == doc.phasingSide;
            for (uint16_t u : hex.units)
                own = own || (u != NONE && u < UNIT_RECORDS && doc.units[u].side == doc.phasingSide);
            if (own) hexes.push_back({x, y});
        }
    return hexes;
}

// A hex of the map within `reach` of (x, y); any hex of the playing area when there is none.
HexPair Hex_Near(const Game& g, SoakRandom& random, int x, int y, int reach)
{
    for (int tries = 0; tries < 20; ++tries) {
        const int nx = x + Soak_Pick(random, 2 * reach + 1) - reach;
        const int ny = y + Soak_Pick(random, 2 * reach + 1) - reach;
        if (nx >= 0 && nx < MAP_COLUMNS && ny >= 0 && ny < MAP_ROWS && g.doc.hexes[nx][ny].onMap &&
            Hex_Distance(x, y, nx, ny) <= reach)
            return {nx, ny};
    }
    return {Soak_Pick(random, MAP_COLUMNS), Soak_Pick(random, MAP_ROWS)};
}

// Where the player's attention is: the selected hex, else one of the acting side's hexes.
HexPair Focus(const Game& g, SoakRandom& random)
{
    if (g.ui.selectionShown) return g.ui.selectedHex;
    const std::vector<HexPair> own = Own_Hexes(g);
    if (!own.empty()) return own[size_t(Soak_Pick(random, int(own.size())))];
    return {Soak_Pick(random, MAP_COLUMNS), Soak_Pick(random, MAP_ROWS)};
}

bool Always(const Game&) { return true; }

bool Has_Own_Hexes(const Game& g) { return !Own_Hexes(g).empty(); }

std::string Select_Own_Hex(const Game& g, SoakRandom& random)
{
    const std::vector<HexPair> own = Own_Hexes(g);
    const HexPair h = own[size_t(Soak_Pick(random, int(own.size())))];
    return Hex_Line("click", h.x, h.y);
}

// A click near the focus: in a placement segment it places the picked piece (or is refused).
std::string Click_Nearby(const Game& g, SoakRandom& random)
{
    const HexPair f = Focus(g, random);
    const HexPair h = Hex_Near(g, random, f.x, f.y, 3);
    return Hex_Line("click", h.x, h.y);
}

// Placement zones are far from the pieces already placed: a click anywhere in the playing area.
bool Placing(const Game& g) { return Setup_Tree_In_Use(g); }

std::string Click_Anywhere(const Game& g, SoakRandom& random)
{
    for (int tries = 0; tries < 50; ++tries) {
        const int x = Soak_Pick(random, MAP_COLUMNS), y = Soak_Pick(random, MAP_ROWS);
        if (g.doc.hexes[x][y].onMap) return Hex_Line("click", x, y);
    }
    return Hex_Line("click", 0, 0);
}

bool Has_Tree_Lines(const Game& g) { return !Choosable_Tree_Codes(g).empty(); }

// One line of the set-up tree, or some lines of the unit tree.
std::string Choose_Tree_Lines(const Game& g, SoakRandom& random)
{
    std::vector<int32_t> codes = Choosable_Tree_Codes(g);
    std::shuffle(codes.begin(), codes.end(), random);
    const int count = Setup_Tree_In_Use(g) ? 1 : 1 + Soak_Pick(random, int(codes.size()));
    std::string line = "lines";
    for (int i = 0; i < count; ++i) line += " " + std::to_string(codes[size_t(i)]);
    return line;
}

std::string Right_Click_Nearby(const Game& g, SoakRandom& random)
{
    const HexPair f = Focus(g, random);
    const HexPair h = Hex_Near(g, random, f.x, f.y, 6);
    return Hex_Line("rclick", h.x, h.y);
}

std::vector<const CommandButtonRow*> Shown_Buttons(const Game& g)
{
    std::vector<const CommandButtonRow*> rows;
    for (int i = 0; i < COMMAND_BUTTON_COUNT; ++i) {
        const CommandButtonRow& row = COMMAND_BUTTONS[i];
        if (row.button != CommandButton::NextSegment && row.press && row.shown(g)) rows.push_back(&row);
    }
    return rows;
}

bool Has_Shown_Button(const Game& g) { return !Shown_Buttons(g).empty(); }

std::string Press_Shown_Button(const Game& g, SoakRandom& random)
{
    const std::vector<const CommandButtonRow*> rows = Shown_Buttons(g);
    return std::string("button ") + rows[size_t(Soak_Pick(random, int(rows.size())))]->name;
}

std::string Next_Segment(const Game&, SoakRandom&) { return "next"; }

} // namespace

int Soak_Pick(SoakRandom& random, int n) { return n <= 1 ? 0 : int(random() % uint32_t(n)); }

const SoakInput SOAK_INPUTS[] = {
    {"select own hex", 20, Has_Own_Hexes, Select_Own_Hex},
    {"click nearby", 10, Always, Click_Nearby},
    {"click anywhere while placing", 15, Placing, Click_Anywhere},
    {"choose tree lines", 25, Has_Tree_Lines, Choose_Tree_Lines},
    {"right-click nearby", 10, Always, Right_Click_Nearby},
    {"press a shown button", 5, Has_Shown_Button, Press_Shown_Button},
    {"next segment", 4, Always, Next_Segment},
};
const int SOAK_INPUT_COUNT = int(std::size(SOAK_INPUTS));

} // namespace gh::test
