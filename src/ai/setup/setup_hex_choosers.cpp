#include "ai/setup/setup_hex_choosers.h"

#include <span>

#include "ai/setup/setup_hex_tests.h"
#include "ai/shared/map_scan.h"
#include "board/hex_pair_ops.h"
#include "board/hex_piece_state.h"
#include "board/hex_terrain_queries.h"
#include "board/stacking.h"
#include "board/unit_queries.h"
#include "game/game.h"
#include "state/document.h"

namespace gh {
namespace {

// --- the terms of the pass rules

// The hex a pass rule looks at.
struct Cell {
    const CQARVDoc& doc;
    int x, y;
    const HexRecord& h;
};

bool Building_Or_Rubble(const Cell& c) { return Is_Building_Or_Rubble_Hex(c.doc, c.x, c.y); }
bool Victory_Point_Hex(const Cell& c) { return c.h.victoryPoints > 0; }
bool Exit_Hex(const Cell& c) { return c.h.exitCode != NONE; }
bool Objective(const Cell& c) { return Victory_Point_Hex(c) || Exit_Hex(c); }
bool Open_Ground(const Cell& c) { return c.h.terrain == TER_CLEAR || (c.h.terrain >= TER_HILL_1 && c.h.terrain <= TER_HILL_4); }
bool Grain(const Cell& c) { return c.h.terrain == TER_GRAIN; }
bool Brush(const Cell& c) { return c.h.terrain == TER_BRUSH || (c.h.terrain >= TER_BRUSH_1 && c.h.terrain <= TER_BRUSH_4); }
bool Woods(const Cell& c) { return c.h.terrain == TER_WOODS || (c.h.terrain >= TER_WOODS_1 && c.h.terrain <= TER_WOODS_4); }
bool Land(const Cell& c)
{
    return (c.h.terrain >= TER_CLEAR && c.h.terrain <= TER_WOODS) || (c.h.terrain >= TER_WOODS_1 && c.h.terrain <= TER_BRUSH_4);
}
// The overlays count on open ground only.
bool Open_With(const Cell& c, int16_t overlay) { return Open_Ground(c) && c.h.overlay == overlay; }
bool Open_Trench(const Cell& c) { return Open_With(c, OVL_TRENCH); }
bool Open_Debris(const Cell& c) { return Open_With(c, OVL_DEBRIS); }
bool Open_Shell_Holes_Or_Debris(const Cell& c) { return Open_With(c, OVL_SHELL_HOLES) || Open_Debris(c); }
// A dirt road is allowed; a paved road or a bridge is not.
bool No_Paved_Road(const Cell& c) { return c.h.road < ROAD_PAVED || c.h.road > BRIDGE_LAST; }
// Road hexes count a bridge.
bool Road(const Cell& c)
{
    return (c.h.road >= ROAD_DIRT && c.h.road <= ROAD_DIRT_LAST) || (c.h.road >= ROAD_PAVED && c.h.road <= BRIDGE_LAST);
}
bool Grain_Brush_Or_Open(const Cell& c) { return Grain(c) || Brush(c) || Open_Ground(c); }
bool No_Leader(const Cell& c) { return Hex_Has_No_Leader(c.doc, c.x, c.y); }
// A stack of one of the two weights without a leader and without a crew.
bool Leaderless_Stack_Of(const Cell& c, int heavy, int light)
{
    return (Hex_Stack_Size_Is(c.doc, heavy, c.x, c.y) || Hex_Stack_Size_Is(c.doc, light, c.x, c.y)) && No_Leader(c) &&
           Hex_Has_No_Crew(c.doc, c.x, c.y);
}

// --- the passes of each chooser, first pass first

using PassRule = bool (*)(const Cell& c);

const PassRule SQUAD_PASSES[] = {
    [](const Cell& c) { return Building_Or_Rubble(c) && Objective(c); },
    [](const Cell& c) { return Land(c) && Objective(c); },
    [](const Cell& c) { return Building_Or_Rubble(c); },
    [](const Cell& c) { return Woods(c) || Open_Trench(c); },
    [](const Cell& c) { return Open_Shell_Holes_Or_Debris(c); },
    [](const Cell& c) { return Grain_Brush_Or_Open(c); },
};

// A gun keeps off paved roads in the first passes; in the objective's cover and in the open it
// may stand on one.
const PassRule CREW_PASSES[] = {
    [](const Cell& c) { return Building_Or_Rubble(c) && Objective(c) && No_Paved_Road(c); },
    [](const Cell& c) { return Land(c) && Objective(c) && No_Paved_Road(c); },
    [](const Cell& c) { return (Woods(c) || Open_Trench(c) || Open_Shell_Holes_Or_Debris(c)) && Objective(c); },
    [](const Cell& c) { return Building_Or_Rubble(c) && No_Paved_Road(c); },
    [](const Cell& c) { return (Woods(c) && No_Paved_Road(c)) || Grain_Brush_Or_Open(c); },
};

// A leader first joins a stack without a leader and without a crew, the heavier the better;
// after that he takes the squads' preferences, but never a hex that has a leader already.
const PassRule LEADER_PASSES[] = {
    [](const Cell& c) { return Leaderless_Stack_Of(c, 6, 5); },
    [](const Cell& c) { return Leaderless_Stack_Of(c, 4, 3); },
    [](const Cell& c) { return Leaderless_Stack_Of(c, 2, 1); },
    [](const Cell& c) { return No_Leader(c) && Building_Or_Rubble(c) && Objective(c); },
    [](const Cell& c) { return No_Leader(c) && Land(c) && Objective(c); },
    [](const Cell& c) { return No_Leader(c) && Building_Or_Rubble(c); },
    [](const Cell& c) { return No_Leader(c) && (Woods(c) || Open_Trench(c)); },
    [](const Cell& c) { return No_Leader(c) && Open_Shell_Holes_Or_Debris(c); },
    [](const Cell& c) { return No_Leader(c) && Grain_Brush_Or_Open(c); },
};

// A vehicle prefers roads and open objectives, woods last.
const PassRule AFV_PASSES[] = {
    [](const Cell& c) { return Victory_Point_Hex(c) && (Road(c) || Grain_Brush_Or_Open(c)); },
    [](const Cell& c) { return Exit_Hex(c) && (Road(c) || Grain_Brush_Or_Open(c)); },
    [](const Cell& c) { return Road(c); },
    [](const Cell& c) { return Grain_Brush_Or_Open(c); },
    [](const Cell& c) { return Victory_Point_Hex(c) && (Woods(c) || Open_Debris(c)); },
    [](const Cell& c) { return Exit_Hex(c) && (Woods(c) || Open_Debris(c)); },
    [](const Cell& c) { return Woods(c) || Open_Debris(c); },
};

// --- the pieces

bool Is_Squad_Piece(const UnitRecord& u)
{
    return u.unitClass == UNIT_SQUAD || (u.unitClass == UNIT_HALF_SQUAD && !Is_Crew_Type(u.unitType));
}
bool Is_Crew_Piece(const UnitRecord& u) { return u.unitClass == UNIT_HALF_SQUAD && Is_Crew_Type(u.unitType); }
bool Is_Leader_Piece(const UnitRecord& u) { return u.unitClass == UNIT_LEADER; }

struct ChooserRow {
    SetupChooser chooser;
    std::span<const PassRule> passes;
    bool isVehicle;
    bool (*fits)(const UnitRecord& u);  // the kind of unit the chooser places
};

const ChooserRow CHOOSERS[] = {
    {SetupChooser::Squad, SQUAD_PASSES, false, Is_Squad_Piece},
    {SetupChooser::Crew, CREW_PASSES, false, Is_Crew_Piece},
    {SetupChooser::Leader, LEADER_PASSES, false, Is_Leader_Piece},
    {SetupChooser::Afv, AFV_PASSES, true, nullptr},
};

const ChooserRow& Chooser_Row(SetupChooser chooser)
{
    for (const ChooserRow& row : CHOOSERS)
        if (row.chooser == chooser) return row;
    return CHOOSERS[0];
}

// What every candidate shares, whatever the pass: the piece's side and set-up zone.
struct PieceZone {
    Nationality side;
    int zone;
};

bool In_Play_For(const CQARVDoc& doc, int x, int y, const PieceZone& piece)
{
    const HexRecord& h = doc.hex(x, y);
    if (!h.onMap) return false;
    if (h.terrain == TER_WATER && !(h.road >= BRIDGE && h.road <= BRIDGE_LAST)) return false;
    if (h.control != NONE && h.control != piece.side) return false;
    return (piece.zone == ZONE_FREE && h.setupZone == int16_t(NONE)) || h.setupZone == piece.zone;
}

HexPair Pick(Game& g, SetupChooser chooser, int piece)
{
    const SetupCandidates found = Find_Setup_Candidates(g.doc, chooser, piece);
    if (found.hexes.empty()) return No_Hex(g.doc);
    const int r = Roll_Die(g, uint16_t(found.hexes.size()));
    return found.hexes[r - 1];
}

} // namespace

SetupCandidates Find_Setup_Candidates(const CQARVDoc& doc, SetupChooser chooser, int piece)
{
    const ChooserRow& row = Chooser_Row(chooser);
    PieceZone zone{};
    if (row.isVehicle) {
        if (piece < 0 || piece >= AFV_RECORDS) return {};
        zone = {doc.afvs[piece].side, doc.afvs[piece].setupCode};
    } else {
        if (piece < 0 || piece >= UNIT_RECORDS || !row.fits(doc.units[piece])) return {};
        zone = {doc.units[piece].side, doc.units[piece].setupZone};
    }
    auto accepts = [&](int x, int y) {
        return row.isVehicle ? Hex_Suits_AFV(doc, piece, x, y) != 0 : Setup_Hex_Accepts_Unit(doc, piece, x, y) != 0;
    };
    SetupCandidates found;
    for (size_t pass = 0; pass < row.passes.size(); ++pass) {
        Scan_Map([&](int x, int y) {
            if (In_Play_For(doc, x, y, zone) && row.passes[pass](Cell{doc, x, y, doc.hex(x, y)}) && accepts(x, y))
                found.hexes.push_back({x, y});
        });
        if (!found.hexes.empty()) {
            found.pass = int(pass) + 1;
            return found;
        }
    }
    return found;
}

HexPair Pick_Setup_Hex_Squad(Game& g, int unit) { return Pick(g, SetupChooser::Squad, unit); }
HexPair Pick_Setup_Hex_Crew(Game& g, int unit) { return Pick(g, SetupChooser::Crew, unit); }
HexPair Pick_Setup_Hex_Leader(Game& g, int unit) { return Pick(g, SetupChooser::Leader, unit); }
HexPair Pick_Setup_Hex_AFV(Game& g, int afv) { return Pick(g, SetupChooser::Afv, afv); }

} // namespace gh
