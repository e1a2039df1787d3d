#pragma once
// The view's modeless windows: the hex contents window and the target information window (both
// captionless pop-ups of template 202, created hidden and without parent when the view is
// built), and the jump-map window (template 195 "Jump Map", created hidden as the view's child
// at its first update). What they paint and where they appear belongs to the map drawing and
// the jump map; until those are built they stay blank.

#include <QCursor>
#include <QDialog>
#include <QWidget>

#include "view/jump_map_window.h"

namespace gh {

// Template 202: a pop-up of 411 x 28 dialog units with a modal frame and no caption.
class XHexDisplayWindow : public QWidget {
public:
    explicit XHexDisplayWindow(const QCursor& cursor);

protected:
    void mousePressEvent(QMouseEvent* event) override;  // a click hides it
};

class XTargetInfo_Window : public QWidget {
public:
    explicit XTargetInfo_Window(const QCursor& cursor);

protected:
    void mousePressEvent(QMouseEvent* event) override;  // a click hides it
};

} // namespace gh
