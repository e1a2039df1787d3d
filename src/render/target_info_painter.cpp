/*
 * Paints the target information window into a new image of fixed size. The background tile is
 * repeated every 256 pixels, then the firing and target sides' flags are placed, then two orange
 * rules split a top band from two columns. Last, each text of the picture is drawn at its given
 * top-left in bold 16-pixel Arial.
 */
#include "render/target_info_painter.h"

#include <QFont>
#include <QPainter>
#include <QPen>

#include "data/sheet_sprites.h"

namespace gh {
namespace {

// The sheet's cells: the 256 x 256 background tile and the 24 x 18 flags of the four nations.
constexpr int FLAG_ROW = 800;
constexpr QSize FLAG_SIZE{24, 18};

int Flag_Column(Nationality side)
{
    // The columns step by 24, the flag width, so the four flags sit side by side in one row of the
    // sheet.
    if (side == NAT_GERMAN) return 842;
    if (side == NAT_RUSSIAN) return 866;
    if (side == NAT_AMERICAN) return 890;
    if (side == NAT_BRITISH) return 914;
    // Any other nationality gets -1, and Draw_Flag then draws nothing.
    return -1;
}

void Draw_Flag(QPainter& painter, const QPixmap& sheet, Nationality side, QPoint at)
{
    int column = Flag_Column(side);
    if (column < 0) return;
    painter.drawPixmap(QRect(at, FLAG_SIZE), sheet, QRect(QPoint(column, FLAG_ROW), FLAG_SIZE));
}

} // namespace

QImage Paint_Target_Info(const TargetInfoPicture& picture, const QPixmap& sheet)
{
    QImage image(TARGET_INFO_WIDTH, TARGET_INFO_HEIGHT, QImage::Format_RGB32);
    // Black shows wherever the tiles leave the image uncovered.
    image.fill(Qt::black);
    QPainter painter(&image);
    const QRect tile(BACKGROUND_TILE.x, BACKGROUND_TILE.y, BACKGROUND_TILE.w, BACKGROUND_TILE.h);
    for (int y = 0; y < TARGET_INFO_HEIGHT; y += 256)
        for (int x = 0; x < TARGET_INFO_WIDTH; x += 256) painter.drawPixmap(QPoint(x, y), sheet, tile);
    Draw_Flag(painter, sheet, picture.sourceFlag, QPoint(41, 5));
    Draw_Flag(painter, sheet, picture.targetFlag, QPoint(370, 5));

    painter.setPen(QPen(QColor(255, 177, 0), 1));
    painter.drawLine(5, 27, 588, 27);
    painter.drawLine(295, 27, 295, 388);

    QFont font("Arial");
    font.setPixelSize(16);
    font.setWeight(QFont::Bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    painter.setFont(font);
    painter.setPen(QColor(255, 247, 188));
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    const int ascent = painter.fontMetrics().ascent();
    for (const TargetInfoText& t : picture.texts)
        painter.drawText(QPoint(t.x, t.y + ascent), QString::fromStdString(t.text));
    return image;
}

} // namespace gh
