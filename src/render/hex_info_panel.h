#pragma once
// The hover panel of the hex under the pointer: near the top-right corner of the screen, a
// picture of the hex's ground (terrain, hexsides, road, building, overlay, wreck, the acting
// player's set-up zone, objective flag, artillery target, off-map and shade cells) and up to ten
// lines of text naming what the hex holds. The panel is rebuilt from nothing on every call and
// shows no counters.

#include <vector>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include "state/document.h"

namespace gh {

// Where the panel goes on a screen of the given size: the 200 x 170 picture and the x of the
// text column (the lines' y are fixed).
struct HexInfoPlaces {
    QRect picture;
    int textX;
};
HexInfoPlaces Hex_Info_Places(QSize screen);

// One line of the panel's text: its y on the screen, the text and its colour.
struct HexInfoLine {
    int y;
    QString text;
    QColor colour;
};

// The lines for the hex (x, y): the coordinates as given, everything else read from the hex
// with x clamped to the map's columns and y to its rows. The control line only where the viewer
// may see the hex.
std::vector<HexInfoLine> Hex_Info_Lines(const CQARVDoc& doc, int x, int y);

// The name of a base terrain in the given month (1..12); empty for a code that is not one.
QString Terrain_Name(int terrain, int month);

// The 200 x 170 picture of the hex (clamped as above).
QImage Hex_Info_Picture(const CQARVDoc& doc, const QPixmap& sheet, int x, int y, bool hexDot);

// The whole panel, picture then text, onto the view.
void Paint_Hex_Info(QPainter& target, const CQARVDoc& doc, const QPixmap& sheet, QSize screen, int x, int y,
                    bool hexDot);

} // namespace gh
