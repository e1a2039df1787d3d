// The small pictures: the toolbar strip (twenty 17 x 17 images), the tree icons (15 x 14) and
// the two cursors.

#include "painting.h"
#include "pictures.h"

#include <cmath>
#include <functional>

namespace gh::pictures {
namespace {

// Shared colours for the toolbar cells and cursors.
const QColor OUTLINE{24, 24, 20};
const QColor RED{210, 30, 30};
const QColor GREEN{40, 180, 60};

// Ten vertices every 36° alternate between the outer and inner radius. The first lies at −90°,
// straight up in the image's y-down space, so the star stands point up.
QPolygonF Star(QPointF c, double outer, double inner) {
    QPolygonF star;
    for (int k = 0; k < 10; ++k) {
        const double a = (-90 + 36.0 * k) * M_PI / 180.0;
        const double rr = k % 2 ? inner : outer;
        star << QPointF(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a));
    }
    return star;
}

// ---- toolbar --------------------------------------------------------------------------------
// Each painter draws into a 17 x 17 cell whose top-left is (0, 0).

void Tb_End_Scenario(QPainter& p) {  // chequered flag on a pole
    p.setPen(QPen(OUTLINE, 1.5));
    p.drawLine(QPointF(3.5, 2), QPointF(3.5, 16));
    // The 5 × 4 grid of 2.2 × 2 squares from (4.5, 2.5) covers exactly 11 × 8, the same rectangle
    // the outline at the next step traces. (x + y) % 2 alternates the squares' colour along each
    // row and down each column.
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 5; ++x) {
            p.fillRect(QRectF(4.5 + x * 2.2, 2.5 + y * 2, 2.2, 2), (x + y) % 2 ? Qt::black : Qt::white);
        }
    }
    p.setPen(QPen(OUTLINE, 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(4.5, 2.5, 11, 8));
}

void Tb_Save(QPainter& p) {  // floppy disk
    p.setPen(QPen(OUTLINE, 1));
    p.setBrush(QColor(50, 80, 150));
    p.drawRect(QRectF(2.5, 2.5, 12, 12));
    p.setBrush(QColor(240, 240, 230));
    p.drawRect(QRectF(4.5, 2.5, 8, 5));
    p.setBrush(QColor(170, 170, 170));
    p.drawRect(QRectF(5.5, 10.5, 6, 4));
}

void Tb_Jump_Map(QPainter& p) {  // miniature map with the red view frame
    p.setPen(QPen(OUTLINE, 1));
    p.setBrush(QColor(150, 176, 96));
    p.drawRect(QRectF(1.5, 2.5, 14, 12));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 110, 50));
    p.drawEllipse(QPointF(5, 11), 2.6, 2.2);
    p.setBrush(QColor(80, 130, 200));
    p.drawRect(QRectF(11, 3, 2, 11));
    p.setPen(QPen(QColor(255, 0, 0), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(4.5, 4.5, 6, 5));
}

void Tb_Units(QPainter& p) {  // two stacked counters
    p.setPen(QPen(OUTLINE, 1));
    p.setBrush(QColor(150, 160, 120));
    // The back counter is drawn first, so the front one overlaps it at the lower left.
    p.drawRect(QRectF(5.5, 1.5, 10, 10));
    p.setBrush(QColor(200, 184, 130));
    p.drawRect(QRectF(1.5, 5.5, 10, 10));
    p.setPen(QPen(OUTLINE, 0.9));
    // The box crossed by both diagonals is drawn on the front counter only.
    const QRectF sym(3.5, 8.5, 6, 4);
    p.setBrush(Qt::NoBrush);
    p.drawRect(sym);
    p.drawLine(sym.topLeft(), sym.bottomRight());
    p.drawLine(sym.bottomLeft(), sym.topRight());
}

void Tb_Order_Of_Battle(QPainter& p) {  // tree list
    p.setPen(QPen(OUTLINE, 1));
    p.drawLine(QPointF(3.5, 4), QPointF(3.5, 13.5));
    // Three rows 5 px apart, at y 3.5, 8.5 and 13.5, each a stub from the trunk, a coloured square
    // and a text line; only the top square is red.
    for (int i = 0; i < 3; ++i) {
        const double y = 3.5 + i * 5;
        p.drawLine(QPointF(3.5, y + 1), QPointF(6, y + 1));
        p.fillRect(QRectF(6, y - 0.5, 3, 3), i == 0 ? RED : QColor(60, 90, 170));
        p.drawLine(QPointF(10, y + 1), QPointF(15.5, y + 1));
    }
}

void Tb_Objectives(QPainter& p) {  // gold star in a hex
    p.setPen(QPen(OUTLINE, 1));
    p.setBrush(QColor(230, 222, 190));
    p.drawPath(Hex_Path(QPointF(8.5, 8.5), 7.6));
    p.setBrush(QColor(240, 190, 20));
    p.setPen(QPen(QColor(120, 80, 0), 0.7));
    p.drawPolygon(Star(QPointF(8.5, 9), 5, 2.1));
}

void Tb_Exit_Hexes(QPainter& p) {  // hex with an arrow leaving it
    p.setPen(QPen(OUTLINE, 1));
    p.setBrush(QColor(230, 222, 190));
    p.drawPath(Hex_Path(QPointF(6.5, 8.5), 6));
    // The arrow starts inside the hex at x 6 and runs past its right edge to x 16.5.
    Draw_Straight_Arrow(p, QRectF(6, 5, 10.5, 7), true, GREEN, OUTLINE);
}

void Tb_Covered_Arc(QPainter& p) {  // a wedge opening from a point
    p.setPen(QPen(OUTLINE, 1));
    p.setBrush(QColor(250, 170, 40, 220));
    // drawPie angles are in sixteenths of a degree: the wedge starts at −28° and spans 56°, so it
    // is centred on the rightward horizontal. The rectangle's centre, (−12 + 15, −3.5 + 12) = (3,
    // 8.5), is the dot drawn next, so the wedge opens from that dot and the cell clips its far
    // end.
    p.drawPie(QRectF(-12, -3.5, 30, 24), -28 * 16, 56 * 16);
    p.setBrush(OUTLINE);
    p.drawEllipse(QPointF(3, 8.5), 1.6, 1.6);
}

void Tb_Fire_Range(QPainter& p) {  // range rings
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(RED, 1.3));
    p.drawEllipse(QPointF(8.5, 8.5), 7, 7);
    p.drawEllipse(QPointF(8.5, 8.5), 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(RED);
    p.drawEllipse(QPointF(8.5, 8.5), 1.5, 1.5);
}

void Tb_Los_Tool(QPainter& p) {  // an eye
    QPainterPath eye;
    // Two quadratic curves, bulging through control points above and below the centre line, make
    // the almond outline.
    eye.moveTo(1, 8.5);
    eye.quadTo(8.5, 1, 16, 8.5);
    eye.quadTo(8.5, 16, 1, 8.5);
    p.setPen(QPen(OUTLINE, 1));
    p.setBrush(Qt::white);
    p.drawPath(eye);
    p.setBrush(QColor(60, 120, 190));
    p.drawEllipse(QPointF(8.5, 8.5), 3.2, 3.2);
    p.setBrush(Qt::black);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(8.5, 8.5), 1.4, 1.4);
}

void Tb_Rout_Tool(QPainter& p) {  // arrow turning back, with speed lines
    p.setPen(QPen(QColor(120, 120, 110), 1));
    p.drawLine(QPointF(12, 4.5), QPointF(16, 4.5));
    p.drawLine(QPointF(11, 12.5), QPointF(16, 12.5));
    // Only the orange curved arrow carries the meaning; the grey lines at its right act as speed
    // strokes.
    Draw_Curved_Arrow(p, QPointF(8.5, 8.5), 5, false, QColor(220, 120, 20), 2);
}

void Tb_Markers(QPainter& p) {  // a marker chit
    p.setPen(QPen(OUTLINE, 1));
    p.setBrush(QColor(250, 214, 50));
    p.drawRect(QRectF(2.5, 2.5, 12, 12));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawRect(QRectF(7.5, 4.5, 2, 6));
    p.drawRect(QRectF(7.5, 11.5, 2, 2));
}

void Tb_Fire_Interruption(QPainter& p) {  // muzzle flash burst
    QPolygonF burst;
    // Sixteen vertices alternate between 7.8 and 3.2 px, which gives an eight-pointed burst.
    for (int k = 0; k < 16; ++k) {
        const double a = k * M_PI / 8;
        const double rr = k % 2 ? 3.2 : 7.8;
        burst << QPointF(8.5 + rr * std::cos(a), 8.5 + rr * std::sin(a));
    }
    p.setPen(QPen(QColor(160, 40, 0), 0.8));
    p.setBrush(QColor(255, 150, 20));
    p.drawPolygon(burst);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 240, 120));
    p.drawEllipse(QPointF(8.5, 8.5), 2.6, 2.6);
}

void Tb_Hex_Dot(QPainter& p) {
    p.setPen(QPen(OUTLINE, 1.1));
    p.setBrush(QColor(230, 222, 190));
    p.drawPath(Hex_Path(QPointF(8.5, 8.5), 7.6));
    p.setPen(Qt::NoPen);
    p.setBrush(RED);
    p.drawEllipse(QPointF(8.5, 8.5), 2.2, 2.2);
}

void Tb_Hex_Text(QPainter& p) {
    p.setPen(QPen(OUTLINE, 1.1));
    p.setBrush(QColor(230, 222, 190));
    p.drawPath(Hex_Path(QPointF(8.5, 8.5), 7.6));
    p.setPen(OUTLINE);
    p.setFont(Label_Font(8, true));
    // The 17.5-px-tall box moves the centred text a quarter pixel lower than the cell's centre.
    p.drawText(QRectF(0, 0, 17, 17.5), Qt::AlignCenter, QStringLiteral("12"));
}

void Tb_Color_Panel(QPainter& p) {  // a panel tinted in four colours
    p.setPen(QPen(OUTLINE, 1));
    p.setBrush(QColor(50, 50, 61));
    p.drawRect(QRectF(1.5, 1.5, 14, 14));
    const QColor cs[] = {RED, GREEN, QColor(60, 110, 220), QColor(250, 210, 40)};
    for (int i = 0; i < 4; ++i) {
        // i % 2 picks the column and i / 2 the row, so the four squares form a 2 × 2 grid 5.5 px
        // apart.
        p.fillRect(QRectF(3.5 + (i % 2) * 5.5, 3.5 + (i / 2) * 5.5, 4.5, 4.5), cs[i]);
    }
}

void Tb_Color_Log(QPainter& p) {  // a log window with coloured lines
    p.setPen(QPen(OUTLINE, 1));
    p.setBrush(QColor(50, 50, 61));
    p.drawRect(QRectF(1.5, 1.5, 14, 14));
    const QColor cs[] = {Qt::white, RED, Qt::white, GREEN};
    for (int i = 0; i < 4; ++i) {
        p.setPen(QPen(cs[i], 1.2));
        // Odd lines end at x 11 and even lines at 13.5, so the log lines look ragged like text.
        p.drawLine(QPointF(3.5, 4.5 + i * 3), QPointF(i % 2 ? 11 : 13.5, 4.5 + i * 3));
    }
}

void Speaker(QPainter& p) {
    QPolygonF spk;
    spk << QPointF(1.5, 6.5) << QPointF(4.5, 6.5) << QPointF(8.5, 2.5) << QPointF(8.5, 14.5)
        << QPointF(4.5, 10.5) << QPointF(1.5, 10.5);
    p.setPen(QPen(OUTLINE, 1));
    p.setBrush(QColor(190, 190, 180));
    p.drawPolygon(spk);
}

void Tb_Sound_Fx(QPainter& p) {  // speaker with a bang
    Speaker(p);
    p.setPen(QPen(QColor(230, 110, 0), 1.3));
    p.drawLine(QPointF(11, 8.5), QPointF(16, 8.5));
    p.drawLine(QPointF(10.5, 5), QPointF(14.5, 2));
    p.drawLine(QPointF(10.5, 12), QPointF(14.5, 15));
}

void Tb_Background_Sound(QPainter& p) {  // speaker with soft waves
    Speaker(p);
    p.setPen(QPen(QColor(40, 120, 200), 1.2));
    p.setBrush(Qt::NoBrush);
    // Both arcs run from −50° to +50° around the rightward direction, spreading out from the
    // speaker's mouth.
    p.drawArc(QRectF(6, 5, 7, 7), -50 * 16, 100 * 16);
    p.drawArc(QRectF(4, 2, 12, 13), -50 * 16, 100 * 16);
}

void Tb_Check_Los(QPainter& p) {  // binoculars
    p.setPen(QPen(OUTLINE, 1));
    p.setBrush(QColor(70, 74, 60));
    p.drawRoundedRect(QRectF(1.5, 4.5, 6, 10), 2, 2);
    p.drawRoundedRect(QRectF(9.5, 4.5, 6, 10), 2, 2);
    p.drawRect(QRectF(6.5, 6.5, 4, 3));
    p.setBrush(QColor(130, 190, 240));
    p.drawEllipse(QPointF(4.5, 12.5), 2, 1.6);
    p.drawEllipse(QPointF(12.5, 12.5), 2, 1.6);
}

using CellPainter = void (*)(QPainter&);
// The array order is the order of the cells from left to right in the strip. The static_assert
// ties its length to ui::TOOLBAR_IMAGE_COUNT, so adding or removing a painter without changing
// that count fails to compile.
constexpr CellPainter TOOLBAR_CELLS[] = {
    Tb_End_Scenario, Tb_Save, Tb_Jump_Map, Tb_Units, Tb_Order_Of_Battle,
    Tb_Objectives, Tb_Exit_Hexes, Tb_Covered_Arc, Tb_Fire_Range, Tb_Los_Tool,
    Tb_Rout_Tool, Tb_Markers, Tb_Fire_Interruption, Tb_Hex_Dot, Tb_Hex_Text,
    Tb_Color_Panel, Tb_Color_Log, Tb_Sound_Fx, Tb_Background_Sound, Tb_Check_Los,
};
static_assert(std::size(TOOLBAR_CELLS) == ui::TOOLBAR_IMAGE_COUNT);

// ---- tree icons -----------------------------------------------------------------------------

void Letters(QPainter& p, const QString& text, QColor c, QRectF box, int px) {
    p.setPen(c);
    p.setFont(Label_Font(px, true));
    p.drawText(box, Qt::AlignCenter, text);
}

// Drawn in the 15 × 14 tree-icon space: shield, barrel to the right, wheel and a trail sloping
// down to the left.
void Gun(QPainter& p, QColor c) {
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    QPolygonF shield;
    shield << QPointF(5, 3.5) << QPointF(8, 3.5) << QPointF(8, 9) << QPointF(5, 9);
    p.drawPolygon(shield);
    p.drawRect(QRectF(7, 4.5, 7.5, 1.6));        // barrel
    p.drawEllipse(QPointF(6.5, 10.5), 2.6, 2.6);  // wheel
    QPolygonF trail;
    trail << QPointF(6, 8) << QPointF(1, 12.5) << QPointF(0.5, 11.5) << QPointF(5.5, 7);
    p.drawPolygon(trail);
}

// The straight-armed cross: white bars inside a one-pixel black border, on whole pixels.
void Straight_Cross(QPainter& p, int cx, int cy, int arm, int half) {
    // Antialiasing is off and the rectangles are integer QRects, so every edge lands on a pixel
    // boundary. The black bars are one pixel larger on each side and go down first, then the white
    // bars on top. For the call (7, 6, 5, 1), the white upright is x 6..8 by y 1..11, and its
    // black border is x 5..9 by y 0..12.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRect(cx - half - 1, cy - arm - 1, 2 * half + 3, 2 * arm + 3), Qt::black);
    p.fillRect(QRect(cx - arm - 1, cy - half - 1, 2 * arm + 3, 2 * half + 3), Qt::black);
    p.fillRect(QRect(cx - half, cy - arm, 2 * half + 1, 2 * arm + 1), Qt::white);
    p.fillRect(QRect(cx - arm, cy - half, 2 * arm + 1, 2 * half + 1), Qt::white);
    p.restore();
}

void Hatching(QPainter& p, QColor c) {
    p.setPen(QPen(c, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, 14, 13));
    p.save();
    p.setClipRect(QRectF(1, 1, 13, 12));
    // Diagonals run every 4 px from (k, 14) to (k + 14, 0) for k from −14 to 14. The clip keeps
    // them inside the border, including the lines that start off the left edge.
    for (int k = -14; k < 16; k += 4) p.drawLine(QPointF(k, 14), QPointF(k + 14, 0));
    p.restore();
}

void Hq(QPainter& p, QColor c, bool chequered) {
    // The chequered band is two rows of seven 2-px cells, with the second row in the opposite
    // order. The plain band is a solid 13 × 3 strip. In both cases "HQ" goes in the 10 px below.
    if (chequered) {
        for (int i = 0; i < 7; ++i) {
            p.fillRect(QRectF(1 + i * 2, 1, 2, 1.5), i % 2 ? c : QColor(255, 255, 255));
            p.fillRect(QRectF(1 + i * 2, 2.5, 2, 1.5), i % 2 ? QColor(255, 255, 255) : c);
        }
    } else {
        p.fillRect(QRectF(1, 1, 13, 3), c);
    }
    Letters(p, QStringLiteral("HQ"), c, QRectF(0, 4, 15, 10), 9);
}

void On_White(QPainter& p) {
    p.fillRect(QRectF(0, 0, 15, 14), Qt::white);
}

} // namespace

QImage Draw_Toolbar(int width, int height) {
    QImage img = New_Image(width, height);
    QPainter p;
    Begin(p, img);
    const int n = ui::TOOLBAR_IMAGE_SIZE;
    // Each cell is clipped to its n × n square and translated so the painter draws in local
    // coordinates from (0, 0). save and restore undo the clip and shift before the next cell, and
    // the cells fill only the top n rows.
    for (int i = 0; i < ui::TOOLBAR_IMAGE_COUNT; ++i) {
        p.save();
        p.setClipRect(QRect(i * n, 0, n, n));
        p.translate(i * n, 0);
        TOOLBAR_CELLS[i](p);
        p.restore();
    }
    p.end();
    return img;
}

QImage Draw_Tree_Icon(int id, int width, int height) {
    QImage img = New_Image(width, height);
    QPainter p;
    Begin(p, img);
    const QRectF box(0, 0, width, height);
    switch (id) {
    case 279:
    case 286:
        Letters(p, QStringLiteral("SW"), Qt::white, box, 10);
        break;
    case 284:
        Letters(p, QStringLiteral("SW"), QColor(255, 40, 40), box, 10);
        break;
    case 312:
    case 315:
        Gun(p, Qt::white);
        break;
    case 314:
        Gun(p, QColor(255, 40, 40));
        break;
    case 141:
        Straight_Cross(p, 7, 6, 5, 1);
        break;
    case 146:
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(230, 20, 20));
        p.drawPolygon(Star(QPointF(7.5, 7.6), 7, 2.8));
        break;
    case 253:
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 200, 60));
        p.drawPolygon(Star(QPointF(7.5, 7.6), 7, 2.8));
        break;
    case 140:
        On_White(p);
        p.setPen(QPen(Qt::black, 1.5));
        p.setBrush(QColor(0, 150, 150));
        p.drawEllipse(QPointF(7.5, 7), 5, 5);
        break;
    case 143:
        On_White(p);
        p.setPen(QPen(Qt::black, 1.4));
        for (double x : {3.5, 6.5, 9.5, 12.5}) p.drawLine(QPointF(x, 2), QPointF(x, 12));
        break;
    case 142:
        On_White(p);
        p.fillRect(QRectF(1, 1, 4, 4), QColor(210, 30, 30));
        p.fillRect(QRectF(10, 1, 4, 4), QColor(210, 30, 30));
        p.fillRect(QRectF(1, 9, 4, 4), QColor(210, 30, 30));
        p.fillRect(QRectF(10, 9, 4, 4), QColor(210, 30, 30));
        p.fillRect(QRectF(5.5, 1, 4, 12), QColor(30, 150, 50));
        p.fillRect(QRectF(1, 5, 13, 4), QColor(30, 150, 50));
        break;
    case 147:
        On_White(p);
        p.fillRect(QRectF(6.5, 1, 2, 12), Qt::black);
        p.fillRect(QRectF(3.5, 3.5, 8, 1.6), Qt::black);
        p.fillRect(QRectF(4.5, 7.5, 6, 1.6), Qt::black);
        p.fillRect(QRectF(4.5, 11.5, 6, 1.5), Qt::black);
        break;
    case 145:
        On_White(p);
        p.fillRect(QRectF(5.5, 0, 4, 14), QColor(30, 70, 180));
        p.fillRect(QRectF(0, 5, 15, 4), QColor(30, 70, 180));
        p.fillRect(QRectF(6, 5.5, 3, 3), QColor(250, 210, 30));
        p.fillRect(QRectF(7, 6.5, 1, 1), QColor(210, 30, 30));
        break;
    case 207:
        Hatching(p, QColor(40, 200, 60));
        break;
    case 157:
        Hatching(p, QColor(230, 40, 40));
        break;
    case 158:
        Straight_Cross(p, 3, 6, 2, 0);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(230, 20, 20));
        p.drawPolygon(Star(QPointF(11.2, 7.4), 3.8, 1.5));
        break;
    case 135:
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 60, 170));
        p.drawEllipse(QPointF(7.5, 7), 6.5, 6.5);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(7.5, 7), 4.3, 4.3);
        p.setBrush(QColor(210, 25, 35));
        p.drawEllipse(QPointF(7.5, 7), 2.2, 2.2);
        break;
    case 258:
        Hq(p, QColor(40, 200, 60), false);
        break;
    case 259:
        Hq(p, QColor(240, 40, 40), false);
        break;
    case 262:
        Hq(p, QColor(240, 40, 40), true);
        break;
    // An unknown id ends the painter and returns a null image instead of the blank one.
    default:
        p.end();
        return {};
    }
    p.end();
    return img;
}

QImage Draw_Cursor(const ui::UiCursor& cursor) {
    QImage img = New_Image(cursor.width, cursor.height);
    QPainter p;
    Begin(p, img);
    const QPointF hot(cursor.hotX, cursor.hotY);
    if (cursor.id == ui::CURSOR_MAP.id) {
        // Pointer arrow, khaki with a dark outline, its tip on the hot spot.
        QPolygonF arrow;
        // The points are given relative to the tip at (0, 0) and then moved onto the hot spot. A
        // translucent copy, offset 1.5 px, is drawn first as a drop shadow.
        arrow << QPointF(0, 0) << QPointF(0, 19) << QPointF(4.5, 15) << QPointF(8, 22.5)
              << QPointF(11, 21) << QPointF(7.5, 14) << QPointF(13.5, 14);
        arrow.translate(hot);
        p.setPen(QPen(QColor(0, 0, 0, 80), 2));
        p.drawPolygon(arrow.translated(1.5, 1.5));
        p.setPen(QPen(INK, 1.3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(KHAKI);
        p.drawPolygon(arrow);
        p.setPen(QPen(OLIVE, 1.2));
        // The olive stroke inside the left edge gives the khaki arrow a shaded side.
        p.drawLine(hot + QPointF(2, 5), hot + QPointF(2, 14));
    } else {
        // Placing: cross-hairs with a small hex round the hot spot.
        const double c = hot.x() + 0.5;
        // The first pass strokes wide in black and the second narrow in white over it, so the
        // cross-hairs and hex show white with a black outline on any map colour. Half a pixel is
        // added to the hot spot to put the lines on pixel centres, and the one value c serves for
        // both axes. The arms stop at 8 and start at 23, leaving a gap around the hex of radius 8.
        for (int pass = 0; pass < 2; ++pass) {
            const QPen pen = pass == 0 ? QPen(Qt::black, 3.2, Qt::SolidLine, Qt::FlatCap)
                                       : QPen(Qt::white, 1.4, Qt::SolidLine, Qt::FlatCap);
            p.setPen(pen);
            p.drawLine(QPointF(c, 1), QPointF(c, 8));
            p.drawLine(QPointF(c, 23), QPointF(c, 30));
            p.drawLine(QPointF(1, c), QPointF(8, c));
            p.drawLine(QPointF(23, c), QPointF(30, c));
            p.setBrush(Qt::NoBrush);
            p.drawPath(Hex_Path(QPointF(c, c), 8));
        }
        p.setPen(Qt::NoPen);
        // The yellow dot marks the exact placing point, drawn after both passes so nothing covers
        // it.
        p.setBrush(PRESSED_YELLOW);
        p.drawEllipse(QPointF(c, c), 1.8, 1.8);
    }
    p.end();
    return img;
}

} // namespace gh::pictures
