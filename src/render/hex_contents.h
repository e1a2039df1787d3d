#pragma once
// The picture of the hex contents window: the pieces of one hex at counter size, so that a
// player holding the right button on a hex can read them. The first stack's units run along the
// top row with their weapons beneath, a second stack (the other side's units held in melee) along
// the row below, the vehicle in its own column at the right, each with its state markers, and the
// numbers of weapons and guns lying free in the hex at the bottom. Pieces the viewer may not see
// are left out; the coordinates and the free counts always show.

#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QSize>

#include "state/document.h"

namespace gh {

inline constexpr int HEX_CONTENTS_WIDTH = 602;
inline constexpr int HEX_CONTENTS_HEIGHT = 260;

// The 602 x 260 picture of hex (x, y); `markers` is the view's state-marker option.
QImage Paint_Hex_Contents(const CQARVDoc& doc, const QPixmap& sheet, int x, int y, bool markers);

// The x of the column of the n-th unit drawn in a row (n from 0): 2, 56, ..., 488.
constexpr int Hex_Contents_Column(int n) { return 2 + 54 * n; }
inline constexpr int HEX_CONTENTS_VEHICLE_X = 542;

// Where the window's top-left corner goes for the pointer at `mouse` in the view, on a screen of
// the given size: beside the pointer, on the side where the window fits (fixed on 1024 x 768).
QPoint Hex_Contents_Position(QSize screen, QPoint mouse);

} // namespace gh
