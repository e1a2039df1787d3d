#pragma once
// The per-hex drawing of the map painter's passes. Each takes the hex and the top-left corner
// of its 62 x 70 cell and places everything by offsets from it.

#include <vector>

#include <QPoint>

#include "game/game.h"
#include "render/map_painter.h"
#include "render/sprite_painter.h"

namespace gh {

struct MapPaintContext {
    Game& g;
    SpritePainter& draw;
    const FireEffectState& fire;
    Nationality viewer;   // Viewing_Side of the game, for counters lying free in a hex
    // The set-up zones in which the acting side has a piece to place now (session/
    // setup_tree_lines: Zones_To_Place): outlined over the zone marks, so they stand out.
    std::vector<int> zonesToPlace = {};
};

// Pass 1: terrain, hexsides, road, building, overlay, outline, wreck, set-up zones, hex dot,
// off-map shading, area and adjacency marks, exit hexes, artillery marks, movement trails,
// the tools' marks and the shade.
void Draw_Board_Hex(const MapPaintContext& c, int x, int y, QPoint cell);

// Pass 2: the scenario's text label of the hex.
void Draw_Hex_Text(const MapPaintContext& c, int x, int y, QPoint cell);

// Pass 3: the counters of the hex as a stack with their markers, then smoke, residual fire,
// arc and range dots, the objective flag and the hit-animation frame.
void Draw_Hex_Counters(const MapPaintContext& c, int x, int y, QPoint cell);

// The centre of the dots of a cell.
inline QPoint Dot_Centre(QPoint cell) { return cell + QPoint(32, 32); }

} // namespace gh
