/*
 * Paints the main view's tiled background and the turn/segment header. The background is a picture
 * of the client's size, filled from a fixed 15 x 9 grid of tiles copied opaque, with white beyond
 * them. The header goes at places given by Header_Places. First comes a flag block cut from the
 * background tile with the acting side's flag copied in, then the turn counter text, then a tile
 * band holding the segment's name, whose text and colour come from looking the segment up in
 * HEADINGS.
 */
#include "render/view_header.h"

#include <QImage>

#include "data/sheet_sprites.h"
#include "render/huge_page_image.h"
#include "render/sprite_painter.h"
#include "render/wide_screen.h"

namespace gh {
namespace {

// The background covers the largest screen: 15 tiles across and 9 down.
constexpr int VIEW_BACKGROUND_COLUMNS = 15;
constexpr int VIEW_BACKGROUND_ROWS = 9;

const QPoint FLAG_IN_BLOCK(79, 18);
const QSize FLAG_BLOCK(200, 60);
const QSize NAME_BAND(200, 30);
constexpr int TURN_Y = 21;
constexpr int NAME_Y = 60;
const QColor TURN_COLOUR(255, 247, 223);

struct HeadingRow {
    // Each heading names up to four segment codes; the lookup scans the rows in order and the
    // first match wins.
    Segment segments[4];   // unused places hold NONE
    const char* name;
    QColor colour;
};

const QColor PALE(255, 247, 223);
const QColor BLUE(164, 204, 244);
const QColor ORANGE(246, 184, 128);

const HeadingRow HEADINGS[] = {
    {{SEG_SETUP_A, SEG_SETUP_B, NONE, NONE}, "Pre-Game Setup Segment", PALE},
    {{SEG_REINFORCEMENTS_1, SEG_REINFORCEMENTS_2, NONE, NONE}, "Reinforcements Segment", BLUE},
    {{SEG_ADMIN_1A, SEG_ADMIN_1B, SEG_ADMIN_2A, SEG_ADMIN_2B}, "Administrative Segment", BLUE},
    {{SEG_FIRE_1, SEG_FIRE_2, NONE, NONE}, "Fire Segment", ORANGE},
    {{SEG_MOVEMENT_1, SEG_MOVEMENT_2, NONE, NONE}, "Movement Segment", QColor(138, 248, 104)},
    {{SEG_DEFENSIVE_FIRE_1, SEG_DEFENSIVE_FIRE_2, NONE, NONE}, "Defensive Fire Segment", QColor(255, 77, 0)},
    {{SEG_ADVANCING_FIRE_1, SEG_ADVANCING_FIRE_2, NONE, NONE}, "Advancing Fire Segment", ORANGE},
    {{SEG_ROUT_1A, SEG_ROUT_1B, SEG_ROUT_2A, SEG_ROUT_2B}, "Rout Segment", BLUE},
    {{SEG_ADVANCE_1, SEG_ADVANCE_2, NONE, NONE}, "Advance Segment", BLUE},
    {{SEG_CLOSE_COMBAT_1, SEG_CLOSE_COMBAT_2, NONE, NONE}, "Close Combat Segment", QColor(247, 208, 115)},
};

SpriteRect Nationality_Flag(Nationality side)
{
    const int index = side - NAT_GERMAN;
    // Indexed from NAT_GERMAN. A side outside NATIONALITY_COUNT gets NO_SPRITE, which Draw skips,
    // leaving the block plain.
    return index >= 0 && index < NATIONALITY_COUNT ? NATIONALITY_FLAG_SPRITES[index] : NO_SPRITE;
}

QPixmap Tile_Piece(const QPixmap& sheet, QSize size)
{
    // The piece is cut from the tile's top-left corner at the requested size, so it shows the same
    // ground as the start of a tile.
    return sheet.copy(BACKGROUND_TILE.x, BACKGROUND_TILE.y, size.width(), size.height());
}

} // namespace

void Paint_View_Background(QPainter& target, const QPixmap& sheet, QSize client)
{
    target.drawImage(0, 0, View_Background_Picture(sheet, client));
}

QImage View_Background_Picture(const QPixmap& sheet, QSize client)
{
    // A zero or negative size is raised to 1 x 1, so the image is never empty.
    const QSize size = client.expandedTo(QSize(1, 1));
    QImage image = Huge_Page_Image(size.width(), size.height());
    // White shows wherever the 15 x 9 tiles stop short of the client size.
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        SpritePainter draw(painter, sheet);
        for (int row = 0; row < VIEW_BACKGROUND_ROWS; ++row)
            for (int column = 0; column < VIEW_BACKGROUND_COLUMNS; ++column)
                draw.Draw(BACKGROUND_TILE, QPoint(column * BACKGROUND_TILE.w, row * BACKGROUND_TILE.h),
                          Blit::Copy);
    }
    return image;
}

HeaderPlaces Header_Places(QSize screen)
{
    // The widest screen uses fixed places; any other counts back from its width. A 1920-wide
    // screen gives the flag block at 1785, the turn at 1795, the band at 1734 and the name at
    // 1738.
    if (screen == QSize(WIDE_SCREEN_WIDTH, WIDE_SCREEN_HEIGHT)) return {2621, 2631, 2570, 2574};
    const int w = screen.width();
    return {w - 135, w - 125, w - 186, w - 182};
}

SegmentHeading Segment_Heading(Segment segment)
{
    // NONE is turned away before the loop, because the unused places in HEADINGS hold NONE and
    // would otherwise match the first row.
    if (segment == NONE) return {};
    for (const HeadingRow& row : HEADINGS)
        for (Segment s : row.segments)
            if (s == segment) return {row.name, row.colour};
    return {};
}

void Paint_Turn_Segment_Header(QPainter& target, const QPixmap& sheet, QSize screen, int shownTurn, int turns,
                               Nationality side, Segment segment)
{
    const HeaderPlaces at = Header_Places(screen);

    // The flag is drawn into a copy of the tile piece, and the whole block then goes onto the
    // view, covering what was there.
    QPixmap block = Tile_Piece(sheet, FLAG_BLOCK);
    {
        QPainter painter(&block);
        SpritePainter(painter, sheet).Draw(Nationality_Flag(side), FLAG_IN_BLOCK, Blit::Copy);
    }
    target.drawPixmap(at.flagBlockX, 0, block);

    SpritePainter draw(target, sheet);
    draw.Text(QString::asprintf("%d of %d", shownTurn, turns), QPoint(at.turnX, TURN_Y),
              Cell_Font("Arial", 16, 700), TURN_COLOUR);

    // The band is drawn every time before the name, so an old name is covered even when the new
    // segment has no heading.
    target.drawPixmap(at.bandX, NAME_Y, Tile_Piece(sheet, NAME_BAND));
    const SegmentHeading heading = Segment_Heading(segment);
    if (!heading.name.isEmpty())
        draw.Text(heading.name, QPoint(at.nameX, NAME_Y), Cell_Font("Times New Roman", 18, 700), heading.colour);
}

} // namespace gh
