/*
 * Paints the map window in three passes and keeps layers between drawings. Apply_Map_Origin fixes
 * the origin and the visible range before each pass, and Cell_Position turns a hex into its cell's
 * corner. Paint_Map first records the background, board and text passes as calls, and each walked
 * hex gets its on-screen mark and cell position. The calls are replayed onto the board layer only
 * when they, the size or the sheet changed. The frame is a byte copy of that layer with the
 * counters and the fire line painted on top. Place_Map does the marking alone.
 */
#include "render/map_painter.h"

#include <algorithm>
#include <cstring>

#include <QPainter>

#include "data/sheet_sprites.h"
#include "render/huge_page_image.h"
#include "render/map_layers.h"
#include "session/setup_tree_lines.h"
#include "state/side_lookups.h"

namespace gh {
namespace {

// The map's background: the tile 11 times across and 9 times down.
constexpr int MAP_BACKGROUND_COLUMNS = 11;
constexpr int MAP_BACKGROUND_ROWS = 9;

// Cell_Position places cells with these fixed steps, not with view.metrics.
constexpr int COLUMN_STEP = 62;
constexpr int ROW_STEP = 53;
constexpr int ODD_ROW_SHIFT = 31;

// Where a cell's counters stand: the square the stacks are drawn in, clear of the edges the
// cell shares with its neighbours.
const QRect COUNTER_AREA(7, 11, 48, 48);

const QColor FIRE_LINE_COLOUR(255, 177, 0);
constexpr int FIRE_LINE_WIDTH = 2;
// Both ends of the fire line sit at this offset from their cells' stored corners.
const QPoint CELL_CENTRE(31, 35);

// Walks row by row, left to right, with both bounds inclusive, so each hex is drawn over its
// earlier neighbours.
template <typename Visit>
void For_Each_Visible_Hex(const VisibleWindow& window, Visit visit)
{
    for (int y = window.firstRow; y <= window.lastRow; ++y)
        for (int x = window.firstColumn; x <= window.lastColumn; ++x)
            visit(x, y, Cell_Position(window, x, y));
}

void Draw_Background(SpritePainter& draw)
{
    for (int row = 0; row < MAP_BACKGROUND_ROWS; ++row)
        for (int column = 0; column < MAP_BACKGROUND_COLUMNS; ++column)
            draw.Draw(BACKGROUND_TILE, QPoint(column * BACKGROUND_TILE.w, row * BACKGROUND_TILE.h),
                      Blit::Copy);
}

// Null for a hex off the map, or one not marked on screen by the last board pass or Place_Map.
const HexRecord* On_Screen_Hex(const CQARVDoc& doc, QPoint hex)
{
    if (hex.x() < 0 || hex.x() >= MAP_COLUMNS || hex.y() < 0 || hex.y() >= MAP_ROWS) return nullptr;
    const HexRecord& record = doc.hex(hex.x(), hex.y());
    return record.onScreen ? &record : nullptr;
}

QPoint Stored_Position(const HexRecord& hex) { return QPoint(hex.screenX, hex.screenY); }

// The target highlight of an animated shot and, from the second animated drawing on, the
// line from the firer to the target, both where the hexes were last drawn.
void Draw_Fire_Line(const CQARVDoc& doc, MapPainterView& view, SpritePainter& draw)
{
    // The highlight needs only the target on screen. The line also needs the source and
    // fireLineReady, which is set only after the test, so the first animated drawing shows the
    // highlight alone.
    const HexRecord* target = On_Screen_Hex(doc, view.fire.target);
    if (target) draw.Draw(MOVED_INTO_SPRITE, Stored_Position(*target));
    const HexRecord* source = On_Screen_Hex(doc, view.fire.source);
    if (view.fireLineReady && source && target)
        draw.Line(Stored_Position(*source) + CELL_CENTRE, Stored_Position(*target) + CELL_CENTRE,
                  FIRE_LINE_WIDTH, FIRE_LINE_COLOUR);
    view.fireLineReady = 1;
}

} // namespace

VisibleWindow Apply_Map_Origin(CQARVDoc& doc, MapPainterView& view, bool forgetHexes)
{
    // The pending jump is consumed here, so of several calls in one drawing only the first moves
    // the origin.
    if (doc.jumpPending) {
        doc.scrollX = doc.jumpOriginX;
        doc.scrollY = doc.jumpOriginY;
        doc.jumpPending = 0;
        // When asked, marks are cleared so hexes of the old origin do not stay marked on screen.
        if (forgetHexes)
            for (auto& column : doc.hexes)
                for (HexRecord& hex : column) hex.onScreen = 0;
    }
    view.mapOrigin = QPoint(doc.scrollX, doc.scrollY);
    // An even row other than 0 keeps the parity the scrolling gave it.
    if (doc.scrollY == 0) view.firstRowEven = 1;
    else if (doc.scrollY % 2 != 0) view.firstRowEven = 0;

    VisibleWindow window;
    window.firstColumn = doc.scrollX;
    // The range runs one column past the count, capped at the map: scrollX 30 with 15 visible
    // columns walks 30 to 45 unless the map ends sooner.
    window.lastColumn = std::min<int>(doc.scrollX + view.metrics.visibleColumns, MAP_COLUMNS - 1);
    window.firstRow = doc.scrollY;
    window.lastRow = std::min<int>(doc.scrollY + view.metrics.visibleRows, MAP_ROWS - 1);
    window.firstShift = view.firstRowEven ? 0 : ODD_ROW_SHIFT;
    return window;
}

QPoint Cell_Position(const VisibleWindow& window, int x, int y)
{
    const int row = y - window.firstRow;
    // Rows alternate between firstShift and 31 - firstShift. With firstShift 0, hex (firstColumn +
    // 2, firstRow + 1) lies at (62 * 2 + 31, 53) = (155, 53).
    const int shift = row % 2 == 0 ? window.firstShift : ODD_ROW_SHIFT - window.firstShift;
    return QPoint(COLUMN_STEP * (x - window.firstColumn) + shift, ROW_STEP * row);
}

bool Cell_In_View(QPoint cell, QSize mapWindow)
{
    // QRect::contains counts edges as inside. In an 800-wide window a cell at x 750 spans 757 to
    // 804 and is out; one at 745 spans 752 to 799 and is in.
    return QRect(QPoint(0, 0), mapWindow).contains(COUNTER_AREA.translated(cell));
}

Nationality Viewing_Side(const CQARVDoc& doc)
{
    const bool humanA = doc.controllerA == CTRL_HUMAN;
    const bool humanB = doc.controllerB == CTRL_HUMAN;
    if (humanA && humanB) return doc.phasingSide;
    const bool computerA = doc.controllerA == CTRL_COMPUTER;
    const bool computerB = doc.controllerB == CTRL_COMPUTER;
    if ((humanA && computerB) || (computerA && humanB)) return Get_Human_Side(doc);
    // Any other pairing of controllers, two computers included, shows no side's free counters.
    return NONE;
}

void Place_Map(CQARVDoc& doc, MapPainterView& view)
{
    // Tests against view.mapWindow as given, while Paint_Map tests against the size raised to at
    // least 1 x 1.
    const VisibleWindow window = Apply_Map_Origin(doc, view, true);
    For_Each_Visible_Hex(window, [&](int x, int y, QPoint cell) {
        HexRecord& hex = doc.hex(x, y);
        hex.onScreen = Cell_In_View(cell, view.mapWindow) ? 1 : 0;
        hex.screenX = int16_t(cell.x());
        hex.screenY = int16_t(cell.y());
    });
}

QImage Paint_Map(Game& g, MapPainterView& view)
{
    CQARVDoc& doc = g.doc;
    // At least 1 x 1 so the layer images are never null.
    const QSize size = view.mapWindow.expandedTo(QSize(1, 1));
    const Nationality viewer = Viewing_Side(doc);

    // The background, the board pass and the text pass, noted as calls (the passes mark the
    // hexes they walk as they always do).
    PaintCalls boardCalls;
    {
        // This painter only records calls, but the board pass below still writes each hex's mark
        // and position into doc.
        SpritePainter note(boardCalls);
        const MapPaintContext context{g, note, view.fire, viewer, Zones_To_Place(doc)};
        Draw_Background(note);

        VisibleWindow window = Apply_Map_Origin(doc, view, true);
        For_Each_Visible_Hex(window, [&](int x, int y, QPoint cell) {
            HexRecord& hex = doc.hex(x, y);
            hex.onScreen = Cell_In_View(cell, size) ? 1 : 0;
            hex.screenX = int16_t(cell.x());
            hex.screenY = int16_t(cell.y());
            Draw_Board_Hex(context, x, y, cell);
        });

        // The jump is already consumed, so this call recomputes the same window without clearing
        // marks.
        window = Apply_Map_Origin(doc, view, false);
        if (g.ui.optTextLabels)
            For_Each_Visible_Hex(window, [&](int x, int y, QPoint cell) { Draw_Hex_Text(context, x, y, cell); });
    }

    MapLayers fresh;
    // Without kept layers a fresh set is used; its null board forces a full draw.
    MapLayers& layers = view.layers ? *view.layers : fresh;
    // The board is redrawn when the size, the sheet (by cacheKey) or the recorded calls differ
    // from the last drawing's.
    if (layers.board.size() != size || layers.boardSheet != view.sheet.cacheKey() || layers.boardCalls != boardCalls) {
        if (layers.board.size() != size) layers.board = Huge_Page_Image(size.width(), size.height());
        layers.board.fill(Qt::black);
        QPainter painter(&layers.board);
        SpritePainter(painter, view.sheet).Replay(boardCalls);
        // Kept for the next drawing's comparison.
        layers.boardCalls = std::move(boardCalls);
        layers.boardSheet = view.sheet.cacheKey();
        ++layers.boardDrawings;
    }
    // The frame's memory is written again unless a copy of the last picture is still held.
    if (layers.frame.size() != size || layers.frame.isDetached() == false)
        layers.frame = Huge_Page_Image(size.width(), size.height());
    // Both images come from Huge_Page_Image at the same size, so the board's byte count fits the
    // frame exactly.
    std::memcpy(layers.frame.bits(), layers.board.constBits(), size_t(layers.board.sizeInBytes()));

    QPainter painter(&layers.frame);
    SpritePainter draw(painter, view.sheet);
    // The counter pass gets no zones to place; only the board pass outlines them.
    const MapPaintContext context{g, draw, view.fire, viewer};
    const VisibleWindow window = Apply_Map_Origin(doc, view, false);
    For_Each_Visible_Hex(window, [&](int x, int y, QPoint cell) { Draw_Hex_Counters(context, x, y, cell); });

    if (view.fire.on && !view.fire.lineHidden) Draw_Fire_Line(doc, view, draw);
    // Painting ends before the frame is returned. The returned copy shares its memory, which the
    // isDetached test above checks on the next drawing.
    painter.end();
    return layers.frame;
}

} // namespace gh
