#pragma once
// The view's modeless windows: the hex contents window and the target information window (both
// captionless pop-ups of template 202, created hidden and without parent when the view is
// built), and the jump-map window (template 195 "Jump Map", created hidden as the view's child
// at its first update). The hex contents window paints the picture of src/render/hex_contents.h
// for the view's target hex, the target information window the odds of the last middle click
// (src/render/target_info_painter.h).

#include <functional>

#include <QCursor>
#include <QImage>
#include <QDialog>
#include <QWidget>

#include "view/jump_map_window.h"

namespace gh {

// Template 202: a pop-up of 411 x 28 dialog units with a modal frame and no caption, showing a
// picture it keeps nothing of. The left button hides it; the other buttons are not its own: a
// right-button press on it is the view's, which acts on the release over the map.
class InfoPopup : public QWidget {
public:
    InfoPopup(const char* name, const QCursor& cursor);
    // Where each paint takes its picture from.
    void Set_Picture_Source(std::function<QImage()> source) { pictureSource_ = std::move(source); }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<QImage()> pictureSource_;
};

// The contents of the view's target hex.
class XHexDisplayWindow : public InfoPopup {
public:
    explicit XHexDisplayWindow(const QCursor& cursor) : InfoPopup("XHexDisplayWindow", cursor) {}
};

// The odds of the last middle click.
class XTargetInfo_Window : public InfoPopup {
public:
    explicit XTargetInfo_Window(const QCursor& cursor) : InfoPopup("XTargetInfo_Window", cursor) {}
};

} // namespace gh
