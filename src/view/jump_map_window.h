#pragma once
// The jump map: a small always-on-top window with a miniature of the map, one 4 x 4 cell per hex
// (rows 3 pixels apart, odd rows 2 pixels to the right), the units the player sees as dots and a
// red frame where the main map's window lies. The window shows the scenario's playing area as
// large as it fits (a one-board scenario fills it rather than a corner of it). A left click
// moves the main map there (through the pending origin the painter applies); a right click
// hides the window.

#include <QCursor>
#include <QDialog>
#include <QImage>
#include <QPoint>

#include "data/raster.h"
#include "view/map_hit_test.h"

namespace gh {

class CQARVDoc;
class CQARVView;

class JumpStart : public QDialog {
public:
    static constexpr int WINDOW_WIDTH = 168;
    static constexpr int WINDOW_HEIGHT = 320;
    static constexpr int PICTURE_WIDTH = 326;
    static constexpr int PICTURE_HEIGHT = 457;
    static constexpr int FRAME_WIDTH = 62;
    static constexpr int FRAME_HEIGHT = 38;

    JumpStart(CQARVView* view, const QCursor& cursor);

    // The cursor handler the game's windows share: the map cursor, whatever the pointer is over.
    static bool OnSetCursor(QWidget* window, const QCursor& mapCursor);

    void Point_To_Cell(int x, int y);
    void Set_Jump_Origin();
    // The miniature of the whole map at its own size, the frame included.
    QImage Paint_Miniature();
    // What the window shows: the miniature enlarged to the scenario's playing area (Fit), with
    // the frame.
    QImage Paint_Window();
    JumpFit Fit() const;

    MapCell hoverCell{0, 0};
    QPoint mousePoint{0, 0};
    QPoint framePos{0, 0};

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QImage Paint_Board();  // the miniature without the frame

    CQARVView* view_;
    Raster spriteBitmap_;  // Graphics/JumpMap.bmp, loaded without a check
};

} // namespace gh
