#include "view/jump_map_window.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/dialog_units.h"
#include "platform/picture_file.h"
#include "platform/ui_pictures.h"
#include "session/setup_tree_lines.h"
#include "state/hex_codes.h"
#include "state/side_lookups.h"
#include "view/qarv_view.h"

namespace gh {
namespace {

using namespace gh::ui;

constexpr int TERRAIN_FIRST = 100, TERRAIN_LEVEL4_BRUSH = 116, TERRAIN_WATER = 117;

struct CellAt {
    int x, y;
};

// Terrain 100..115 along row 0 at 4-pixel steps. Two of those places (112, 113) hold the mask and
// the shade cells, so those two terrains take their own pictures further along the row, as does
// level 4 brush, which has no place among them.
CellAt Terrain_Cell(int terrain)
{
    if (terrain == 112) return {JUMP_LEVEL4_WOODS_X, JUMP_LEVEL4_WOODS_Y};
    if (terrain == 113) return {JUMP_LEVEL1_BRUSH_X, JUMP_LEVEL1_BRUSH_Y};
    if (terrain == TERRAIN_LEVEL4_BRUSH) return {JUMP_LEVEL4_BRUSH_X, JUMP_LEVEL4_BRUSH_Y};
    return {JUMP_CELL_SIZE * (terrain - TERRAIN_FIRST), 0};
}

QImage Image_From_Raster(const Raster& raster)
{
    QImage image(raster.width, raster.height, QImage::Format_RGB32);
    for (int y = 0; y < raster.height; ++y)
        for (int x = 0; x < raster.width; ++x) {
            const uint32_t c = raster.at(x, y);
            image.setPixel(x, y, qRgb(c & 0xFF, c >> 8 & 0xFF, c >> 16 & 0xFF));
        }
    return image;
}

// The table the map lies on: the miniature's ground outside the map, as on the main view.
constexpr uint32_t TABLE_COLOUR = Rgb_Colour(50, 56, 44);
// The line round the playing area.
constexpr uint32_t BOARD_EDGE_COLOUR = Rgb_Colour(214, 202, 150);
const QColor FRAME_COLOUR(255, 0, 0);
// How strongly a set-up zone is tinted: one with a piece to place now, and the others.
constexpr int ZONE_TINT_TO_PLACE = 60;
constexpr int ZONE_TINT_OTHER = 25;

// The set-up zones the main map shows (the phasing human's own, in the placement segments),
// tinted on the miniature in the nationality's colour; NONE when no zone is shown.
struct ZoneShown {
    int first = 0, last = -1;
    uint32_t colour = 0;
};
ZoneShown Shown_Zones(const CQARVDoc& doc)
{
    const bool placement = doc.segment == SEG_SETUP_A || doc.segment == SEG_SETUP_B ||
                           doc.segment == SEG_REINFORCEMENTS_1 || doc.segment == SEG_REINFORCEMENTS_2;
    const int index = doc.phasingSide - NAT_GERMAN;
    if (!placement || doc.scenario.contentsHidden || doc.phasingSide == Get_Computer_Side(doc) || index < 0 ||
        index >= NATIONALITY_COUNT)
        return {};
    static constexpr uint32_t ZONE_COLOURS[NATIONALITY_COUNT] = {
        Rgb_Colour(66, 162, 252), Rgb_Colour(230, 30, 30), Rgb_Colour(86, 230, 53), Rgb_Colour(40, 60, 255)};
    const int first = ZONE_GE + ZONES_PER_NATIONALITY * index;
    return {first, first + ZONES_PER_NATIONALITY - 1, ZONE_COLOURS[index]};
}

uint32_t Blend(uint32_t a, uint32_t b, int percentB)
{
    auto channel = [&](int shift) {
        const int u = int(a >> shift & 0xFF), v = int(b >> shift & 0xFF);
        return uint32_t((u * (100 - percentB) + v * percentB) / 100) << shift;
    };
    return channel(0) | channel(8) | channel(16);
}

// A line on the table side of the edge of the playing area, so the boards of the scenario stand
// out from the table around them.
void Outline_Playing_Area(Raster& picture, const CQARVDoc& doc, int width, int height)
{
    std::vector<uint8_t> onMap(size_t(width) * height, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const MapCell cell = Jump_Point_To_Cell(x, y);
            if (cell.column >= 0 && cell.column < MAP_COLUMNS && cell.row >= 0 && cell.row < MAP_ROWS)
                onMap[size_t(y) * width + x] = doc.hex(cell.column, cell.row).onMap != 0;
        }
    auto in = [&](int x, int y) { return x >= 0 && y >= 0 && x < width && y < height && onMap[size_t(y) * width + x]; };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (!in(x, y) && (in(x - 1, y) || in(x + 1, y) || in(x, y - 1) || in(x, y + 1)))
                picture.at(x, y) = BOARD_EDGE_COLOUR;
}

} // namespace

JumpStart::JumpStart(CQARVView* view, const QCursor& cursor)
    : QDialog(view, Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint),
      view_(view)
{
    setObjectName("JumpStart");
    setWindowTitle("Jump Map");
    setModal(false);
    resize(Dlu_To_Pixels(0, 0, 108, 180).size());
    setMouseTracking(true);
    OnSetCursor(this, cursor);
    spriteBitmap_ = Raster_From_Image(Read_Picture_File(view->Program_Dir() + "/" + JUMP_MAP_FILE));
    hide();
}

bool JumpStart::OnSetCursor(QWidget* window, const QCursor& mapCursor)
{
    window->setCursor(mapCursor);
    return true;
}

QImage JumpStart::Paint_Board()
{
    const CQARVDoc& doc = *view_->GetDocument();
    Raster picture(PICTURE_WIDTH, PICTURE_HEIGHT, TABLE_COLOUR);
    const ZoneShown zones = Shown_Zones(doc);
    const std::vector<int> toPlaceNow = Zones_To_Place(doc);
    const Raster& sprites = spriteBitmap_;
    auto cell = [&](int x, int y, CellAt at) {
        Block_Transfer(picture, x, y, sprites, JUMP_MASK_X, JUMP_MASK_Y, JUMP_CELL_SIZE, JUMP_CELL_SIZE, BlockOp::Or);
        Block_Transfer(picture, x, y, sprites, at.x, at.y, JUMP_CELL_SIZE, JUMP_CELL_SIZE, BlockOp::And);
    };
    for (int r = 0; r < MAP_ROWS; ++r) {
        const int y = JUMP_ROW_STEP * r;
        for (int c = 0; c < MAP_COLUMNS; ++c) {
            const int x = JUMP_COLUMN_STEP * c + (r % 2 != 0 ? JUMP_ROW_SHIFT : 0);
            const HexRecord& hex = doc.hex(c, r);
            if (view_->mapOrigin == QPoint(c, r)) framePos = QPoint(x, y);
            if (hex.terrain >= TERRAIN_FIRST && hex.terrain <= TERRAIN_LEVEL4_BRUSH) cell(x, y, Terrain_Cell(hex.terrain));
            if (hex.terrain == TERRAIN_WATER) cell(x, y, {JUMP_WATER_X, JUMP_WATER_Y});
            if (hex.road >= 500 && hex.road <= 551) cell(x, y, {JUMP_DIRT_ROAD_X, JUMP_DIRT_ROAD_Y});
            if (hex.road >= 600 && hex.road <= 654) cell(x, y, {JUMP_PAVED_ROAD_X, JUMP_PAVED_ROAD_Y});
            if ((hex.feature >= 1200 && hex.feature <= 1328) || hex.feature == 1100 || hex.feature == 1101)
                cell(x, y, {JUMP_WOOD_BUILDING_X, JUMP_WOOD_BUILDING_Y});
            if (hex.feature >= 4300 && hex.feature <= 4596) cell(x, y, {JUMP_STONE_BUILDING_X, JUMP_STONE_BUILDING_Y});
            if (hex.onMap && hex.setupZone >= zones.first && hex.setupZone <= zones.last) {
                // The zones with a piece to place now strongly, the others faintly.
                const bool toPlace = std::find(toPlaceNow.begin(), toPlaceNow.end(), hex.setupZone) != toPlaceNow.end();
                for (int dy = 0; dy < JUMP_CELL_SIZE; ++dy)
                    for (int dx = 0; dx < JUMP_CELL_SIZE; ++dx)
                        picture.at(x + dx, y + dy) =
                            Blend(picture.at(x + dx, y + dy), zones.colour, toPlace ? ZONE_TINT_TO_PLACE : ZONE_TINT_OTHER);
            }
            if (hex.control != NONE && hex.fowState == HEX_SEEN) {
                bool occupied = hex.afv != NONE;
                for (uint16_t unit : hex.units) occupied = occupied || unit != NONE;
                if (occupied) {
                    const bool german = hex.control == NAT_GERMAN;
                    Block_Transfer(picture, x + 1, y + 1, sprites, german ? JUMP_DOT_GERMAN_X : JUMP_DOT_ALLIED_X,
                                   german ? JUMP_DOT_GERMAN_Y : JUMP_DOT_ALLIED_Y, JUMP_DOT_SIZE, JUMP_DOT_SIZE,
                                   BlockOp::Copy);
                }
            }
            if (hex.noShade == 0) cell(x, y, {JUMP_SHADE_X, JUMP_SHADE_Y});
        }
    }
    Outline_Playing_Area(picture, doc, JUMP_COLUMN_STEP * MAP_COLUMNS + JUMP_ROW_SHIFT + 1, JUMP_ROW_STEP * MAP_ROWS + 2);
    return Image_From_Raster(picture);
}

QImage JumpStart::Paint_Miniature()
{
    QImage image = Paint_Board();
    QPainter painter(&image);
    painter.setPen(FRAME_COLOUR);
    painter.drawRect(framePos.x(), framePos.y(), FRAME_WIDTH - 1, FRAME_HEIGHT - 1);
    return image;
}

JumpFit JumpStart::Fit() const
{
    const CQARVDoc& doc = *view_->GetDocument();
    CellSpan area{MAP_COLUMNS, -1, MAP_ROWS, -1};
    for (int c = 0; c < MAP_COLUMNS; ++c)
        for (int r = 0; r < MAP_ROWS; ++r)
            if (doc.hex(c, r).onMap) {
                area.firstColumn = std::min(area.firstColumn, c);
                area.lastColumn = std::max(area.lastColumn, c);
                area.firstRow = std::min(area.firstRow, r);
                area.lastRow = std::max(area.lastRow, r);
            }
    return Jump_Fit(area, WINDOW_WIDTH, WINDOW_HEIGHT);
}

QImage JumpStart::Paint_Window()
{
    const QImage board = Paint_Board();
    const JumpFit fit = Fit();
    QImage image(WINDOW_WIDTH, WINDOW_HEIGHT, QImage::Format_RGB32);
    image.fill(QColor(TABLE_COLOUR & 0xFF, TABLE_COLOUR >> 8 & 0xFF, TABLE_COLOUR >> 16 & 0xFF));
    QPainter painter(&image);
    // Whole enlargements keep the cells sharp; between once and twice the size they are smoothed.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, fit.scale != std::floor(fit.scale));
    painter.save();
    painter.translate(fit.offsetX, fit.offsetY);
    painter.scale(fit.scale, fit.scale);
    painter.drawImage(QPointF(-fit.sourceX, -fit.sourceY), board);
    painter.restore();
    // The frame of the main map's window, one pixel wide at the miniature's own size, two when
    // enlarged.
    const QPointF topLeft = Jump_Miniature_To_Window(fit, framePos.x(), framePos.y());
    const QPointF bottomRight = Jump_Miniature_To_Window(fit, framePos.x() + FRAME_WIDTH, framePos.y() + FRAME_HEIGHT);
    const int pen = fit.scale >= 2.0 ? 2 : 1;
    painter.setPen(Qt::NoPen);
    painter.setBrush(FRAME_COLOUR);
    const QRect frame(QPoint(int(std::lround(topLeft.x())), int(std::lround(topLeft.y()))),
                      QPoint(int(std::lround(bottomRight.x())) - 1, int(std::lround(bottomRight.y())) - 1));
    painter.drawRect(QRect(frame.left(), frame.top(), frame.width(), pen));
    painter.drawRect(QRect(frame.left(), frame.bottom() - pen + 1, frame.width(), pen));
    painter.drawRect(QRect(frame.left(), frame.top(), pen, frame.height()));
    painter.drawRect(QRect(frame.right() - pen + 1, frame.top(), pen, frame.height()));
    return image;
}

void JumpStart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, Paint_Window());
}

void JumpStart::Point_To_Cell(int x, int y) { hoverCell = Jump_Window_Point_To_Cell(Fit(), x, y); }

void JumpStart::Set_Jump_Origin()
{
    const QSize size = view_->Configured_Screen_Size();
    const MapGeometryRow* geometry = Find_Map_Geometry(size.width(), size.height());
    if (!geometry) return;
    // The origin goes no further right or down than the column and row whose window ends on the
    // grid's last column and row, at every screen size and on every map: with 39 columns visible
    // the map stays at column 0, where every column shows.
    CQARVDoc& doc = *view_->GetDocument();
    const MapCell furthest = Grid_End_Origin(*geometry);
    const MapCell origin = Jump_Origin(hoverCell, furthest.column, furthest.row, doc.jumpBaseRow);
    if (origin.column == NO_CELL) return;
    doc.jumpOriginX = origin.column;
    doc.jumpOriginY = origin.row;
    doc.jumpPending = 1;
}

void JumpStart::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        hide();
    } else if (event->button() == Qt::LeftButton) {
        const QPoint point = event->position().toPoint();
        Point_To_Cell(point.x(), point.y());
        update();
        Set_Jump_Origin();
        view_->Draw_Map();
    }
    QDialog::mousePressEvent(event);
}

void JumpStart::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    Point_To_Cell(point.x(), point.y());
    mousePoint = point;
    update();
    QDialog::mouseMoveEvent(event);
}

} // namespace gh
