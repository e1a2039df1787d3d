#pragma once
// The two small painters of the main view: the background tile over the whole view, and the
// turn/segment header at the top right of the screen (the acting side's flag, the turn counter
// and the segment's name in its colour). The header is drawn straight onto the view, after the
// map.

#include <QColor>
#include <QPainter>
#include <QPixmap>
#include <QSize>
#include <QString>

#include "game/codes.h"

namespace gh {

// Fills the client area (of the given size) with the background tile from its top-left corner.
void Paint_View_Background(QPainter& target, const QPixmap& sheet, QSize client);
// The picture that fills it, for a view that keeps it between paints (it changes only with
// the client's size and the sheet).
QImage View_Background_Picture(const QPixmap& sheet, QSize client);

// The header for `side` and `segment`, placed from the right edge of the screen's width (at
// fixed places on a 3840 x 2160 screen); the counter reads "`shownTurn` of `turns`" (the turn
// of the segment on screen, counted from one: rules/turn/turn_end.h).
void Paint_Turn_Segment_Header(QPainter& target, const QPixmap& sheet, QSize screen, int shownTurn, int turns,
                               Nationality side, Segment segment);

// The name the header gives a segment and its colour; an empty name for a code that is not a
// segment of the turn.
struct SegmentHeading {
    QString name;
    QColor colour;
};
SegmentHeading Segment_Heading(Segment segment);

// Where the header's parts go on a screen of the given size.
struct HeaderPlaces {
    int flagBlockX;   // the 200 x 60 block with the flag
    int turnX;        // the turn counter, at y 21
    int bandX;        // the 200 x 30 band behind the segment's name, at y 60
    int nameX;        // the segment's name, at y 60
};
HeaderPlaces Header_Places(QSize screen);

} // namespace gh
