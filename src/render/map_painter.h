#pragma once
// The map painter: paints the visible window of the 40 x 97 hex map, every time in full, into
// an off-screen picture that the view then shows in one piece. Three passes walk the visible
// hexes row by row, left to right, so a later hex covers the shared edges of an earlier one:
// the board (terrain, hexsides, roads, buildings, overlays, zones, area and tool marks, shade),
// the hex text labels, then the counters and markers. After them come the fire line and the
// target highlight of a shot being animated.
//
// Each pass first takes the map origin (applying a pending jump) and works out the visible
// range, which holds one row and one column more than the window's counts: the panels may cut
// those off. The board pass records every hex it walks with its cell's position, and as on
// screen when the player sees its counters whole (the computer opponent brings a hex into view
// when it is not, and the fire line is drawn between hexes on screen).
//
// Most drawings change only the counters (a shot's animation frames, a step of a move, the
// pointer's panels): the board and text passes then give the same picture as the time before.
// Those two passes therefore first only note their drawing calls; when the calls are those of
// the last drawing, the board layer kept from it is used again, else it is drawn from the calls
// and kept. Either way the result is the picture the three passes would draw.

#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QSize>

#include "game/game.h"
#include "render/map_geometry.h"
#include "render/sprite_painter.h"
#include "state/document.h"

namespace gh {

// The shot being animated: its effect and frame, the firer's and the target's hex.
struct FireEffectState {
    int32_t on = 0;
    int16_t kind = 0;
    int16_t frame = 0;
    QPoint source{0, 0};
    QPoint target{0, 0};
    int32_t lineHidden = 0;   // the fire line and the target highlight are never drawn
};

// What the painter keeps between drawings of the map window: the board layer (background,
// board pass and text pass) with the calls that drew it and the sheet it was drawn from, and
// the picture of the whole window, whose memory is used again while its size stays.
struct MapLayers {
    PaintCalls boardCalls;
    QImage board;
    qint64 boardSheet = 0;
    QImage frame;
    int boardDrawings = 0;  // how many times the board layer was drawn (for the tests)
};

// What the painter reads of the view and what it leaves there.
struct MapPainterView {
    const QPixmap& sheet;          // the sprite sheet
    const HexMetrics& metrics;     // visible rows and columns
    QSize mapWindow;               // the client area less the panels right of and below the map
    QPoint& mapOrigin;             // written: the origin of this drawing
    int32_t& firstRowEven;         // 1: the first visible row is not shifted; kept for even rows
    const FireEffectState& fire;
    int32_t& fireLineReady;        // 0 until the first animated drawing; the line waits for it
    MapLayers* layers = nullptr;   // kept between drawings; none: everything is drawn afresh
};

// The visible window of the map and where its first cell lies.
struct VisibleWindow {
    int firstColumn = 0;
    int lastColumn = 0;   // inclusive
    int firstRow = 0;
    int lastRow = 0;      // inclusive
    int firstShift = 0;   // 0 or 31: the first row's horizontal shift
};

// Applies a pending jump of the origin (clearing every hex's on-screen mark when `forgetHexes`),
// copies the origin to the view, keeps the row parity and answers the visible range.
VisibleWindow Apply_Map_Origin(CQARVDoc& doc, MapPainterView& view, bool forgetHexes);

// The top-left corner of the cell of hex (x, y) in the window.
QPoint Cell_Position(const VisibleWindow& window, int x, int y);

// Whether a hex whose cell lies at `cell` is in view in a map window of the size: the part of
// the cell where its counters stand lies wholly inside the window.
bool Cell_In_View(QPoint cell, QSize mapWindow);

// The side whose free counters may be shown: the acting side between two humans, the human
// side against the computer, none (NONE) when the computer plays both.
Nationality Viewing_Side(const CQARVDoc& doc);

// Takes the map origin and marks the hexes in view on screen, and the cells' positions of the
// visible range, as the painting does, without painting.
void Place_Map(CQARVDoc& doc, MapPainterView& view);

// Paints the map window (of view.mapWindow's size) and answers the picture (with layers, the
// layers' frame: a later drawing paints into the same memory while no other copy of it lives).
QImage Paint_Map(Game& g, MapPainterView& view);

} // namespace gh
