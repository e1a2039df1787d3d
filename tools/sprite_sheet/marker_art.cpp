// State markers laid over counters, movement pips, facing pips and hull arrows, artillery
// target marks, residual fire, and the flags of objectives and nationalities.
//
// A marker covers the counter it is drawn on (same 46 x 46 box), so each marker keeps to its
// own part of the box and several can be read at once, and none of them covers the factors
// along the counter's bottom edge: fire states and melee as bands across the name and the
// picture, wounded, out of command and done moving as badges at the sides of the picture,
// pinned and broken+ as tabs that stick out above the counter's upper left corner (they are
// drawn 10 pixels up and to the left).

#include <QPainterPath>

#include <cmath>

#include "art_common.h"
#include "national_flags.h"
#include "data/sheet_sprites.h"
#include "palette.h"
#include "sheet_art.h"

namespace gh::art {

namespace {

constexpr int M = COUNTER_SPRITE_SIZE;

QImage Band(double top, double height, QColor fill, QColor ink, const char* text) {
    QImage cell = New_Cell(M, M);
    CellPainter p(cell);
    p.setPen(QPen(Darker(fill, 0.5), 1.0));
    p.setBrush(fill);
    p.drawRect(QRectF(0.5, top + 0.5, M - 1, height - 1));
    p.setPen(ink);
    Draw_Fitted_Text(p, text, M / 2.0, top + height - 3, M - 4, 9);
    return cell;
}

QImage Badge(QPointF centre, double r, QColor fill, QColor ink, const char* text) {
    QImage cell = New_Cell(M, M);
    CellPainter p(cell);
    p.setPen(QPen(Darker(fill, 0.6), 1.2));
    p.setBrush(fill);
    p.drawEllipse(centre, r, r);
    p.setPen(ink);
    Draw_Fitted_Text(p, text, centre.x(), centre.y() + 3.2, 2 * r - 2, 9);
    return cell;
}

QImage Tab(QColor fill, QColor ink, const char* text) {
    QImage cell = New_Cell(M, M);
    CellPainter p(cell);
    p.setPen(QPen(Darker(fill, 0.6), 1.0));
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(0.5, 0.5, 27, 12), 2, 2);
    p.setPen(ink);
    Draw_Fitted_Text(p, text, 14, 10, 25, 9);
    return cell;
}

QImage Wounded() {
    QImage cell = New_Cell(M, M);
    CellPainter p(cell);
    const QPointF c(38.5, 20.5);
    p.setPen(QPen(QColor(90, 0, 0), 1.0));
    p.setBrush(Qt::white);
    p.drawEllipse(c, 6, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(210, 20, 20));
    p.drawRect(QRectF(c.x() - 4.5, c.y() - 1.5, 9, 3));
    p.drawRect(QRectF(c.x() - 1.5, c.y() - 4.5, 3, 9));
    return cell;
}

QImage Done_Moving() {
    // Kept to the left part of the box: columns 38 and beyond stay empty.
    QImage cell = New_Cell(M, M);
    CellPainter p(cell);
    const QPointF c(8, 28);
    p.setPen(QPen(QColor(10, 70, 10), 1.2));
    p.setBrush(QColor(60, 180, 60));
    p.drawEllipse(c, 6, 6);
    p.setPen(QPen(Qt::white, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPolygonF tick;
    tick << c + QPointF(-3.5, 0) << c + QPointF(-1, 3) << c + QPointF(4, -3.5);
    p.drawPolyline(tick);
    return cell;
}

// A target reticle for off-board artillery, kept to columns 8 and beyond of its box.
QImage Artillery_Mark(const char* text) {
    QImage cell = New_Cell(M, M);
    CellPainter p(cell);
    const QPointF c(27, 21);
    const QColor red(220, 30, 20);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0, 150), 4.0));
    p.drawEllipse(c, 13, 13);
    p.setPen(QPen(red, 2.2));
    p.drawEllipse(c, 13, 13);
    p.drawLine(c + QPointF(-18, 0), c + QPointF(-6, 0));
    p.drawLine(c + QPointF(6, 0), c + QPointF(18, 0));
    p.drawLine(c + QPointF(0, -18), c + QPointF(0, -6));
    p.drawLine(c + QPointF(0, 6), c + QPointF(0, 10));
    p.setPen(QPen(Darker(red, 0.5), 1.0));
    p.setBrush(red);
    p.drawRect(QRectF(12.5, 33.5, 29, 11));
    p.setPen(Qt::white);
    Draw_Fitted_Text(p, text, 27, 42.5, 27, 9);
    return cell;
}

QImage Residual_Fire() {
    QImage cell = New_Cell(M, M);
    CellPainter p(cell);
    p.setPen(QPen(QColor(90, 30, 0), 1.0));
    p.setBrush(QColor(250, 150, 30));
    p.drawRoundedRect(QRectF(0.5, 0.5, 28, 28), 3, 3);
    QPainterPath flame;
    flame.moveTo(14.5, 3);
    flame.cubicTo(22, 9, 21, 13, 20, 16);
    flame.cubicTo(19, 14, 18, 13, 17, 12);
    flame.cubicTo(17, 15, 15, 17, 14.5, 18);
    flame.cubicTo(12, 16, 11, 13, 12, 10);
    flame.cubicTo(10, 12, 9, 14, 9, 16);
    flame.cubicTo(7, 12, 9, 7, 14.5, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 30, 10));
    p.drawPath(flame);
    p.setPen(QColor(40, 10, 0));
    Draw_Fitted_Text(p, "RES FP", 14.5, 26, 26, 8);
    return cell;
}

QImage Vehicle_Badge(QPointF centre, QColor fill, const char* text, bool bar) {
    QImage cell = New_Cell(LARGE_COUNTER_SPRITE_SIZE, LARGE_COUNTER_SPRITE_SIZE);
    CellPainter p(cell);
    p.setPen(QPen(Darker(fill, 0.6), 1.2));
    p.setBrush(fill);
    p.drawEllipse(centre, 7.5, 7.5);
    if (bar) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(centre.x() - 5, centre.y() - 1.5, 10, 3));
    } else {
        p.setPen(Qt::white);
        Draw_Fitted_Text(p, text, centre.x(), centre.y() + 3.2, 13, 9);
    }
    return cell;
}

// ---------------------------------------------------------------------------------------------
// Pips and facing marks.
// ---------------------------------------------------------------------------------------------

QImage Pip(SpriteRect r, QColor fill, int shape) {
    QImage cell = New_Cell(r.w, r.h);
    CellPainter p(cell);
    p.setPen(QPen(QColor(0, 0, 0, 220), 1.0));
    p.setBrush(fill);
    const QRectF box(0.5, 0.5, r.w - 1, r.h - 1);
    const QPointF c = box.center();
    switch (shape) {
    case 0: p.drawEllipse(box); break;
    case 1: {
        QPolygonF tri;
        tri << QPointF(c.x(), 0.5) << QPointF(r.w - 0.5, r.h - 0.5) << QPointF(0.5, r.h - 0.5);
        p.drawPolygon(tri);
        break;
    }
    case 2: {
        QPolygonF diamond;
        diamond << QPointF(c.x(), 0.5) << QPointF(r.w - 0.5, c.y()) << QPointF(c.x(), r.h - 0.5) << QPointF(0.5, c.y());
        p.drawPolygon(diamond);
        break;
    }
    default: p.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5)); break;
    }
    return cell;
}

// A small arrowhead filling its box and pointing at the corner of facing f; with a shaft for
// the hull arrows.
QImage Pointer(SpriteRect r, int facing, QColor fill, QColor edge, bool withShaft = false) {
    QImage cell = New_Cell(r.w, r.h);
    CellPainter p(cell);
    static const QPointF dirs[6] = {{0.7071, -0.7071}, {0, -1}, {-0.7071, -0.7071}, {-0.7071, 0.7071}, {0, 1}, {0.7071, 0.7071}};
    const QPointF d = dirs[facing];
    const QPointF n(-d.y(), d.x());
    QPointF c(r.w / 2.0, r.h / 2.0);
    const bool upright = facing == 1 || facing == 4;
    double reach = upright ? r.h / 2.0 - 0.7 : (std::min(r.w, r.h) / 2.0 - 0.9) * 1.41;
    if (!upright) {
        // A mark pointing at a corner lies over the counter's corner, where its factors are
        // printed: it is drawn smaller, drawn back to the tip, so it covers little of them.
        const double shorter = reach * 0.62;
        c += d * (reach - shorter);
        reach = shorter;
    }
    // So small, the arrow of a corner reads better as a head alone.
    const bool shaft = withShaft && upright;
    const double wide = upright ? std::min(r.w / 2.0 - 1.0, reach * 1.6) : reach * 0.62;
    const double back = shaft ? 0.1 : 0.55;
    QPolygonF head;
    head << c + d * reach << c - d * reach * back + n * wide << c - d * reach * back - n * wide;
    p.setPen(QPen(edge, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (shaft) {
        p.setPen(QPen(edge, 4.0, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(c - d * reach * 0.1, c - d * reach * 0.95);
        p.setPen(QPen(fill, 2.0, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(c - d * reach * 0.1, c - d * reach * 0.85);
        p.setPen(QPen(edge, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    p.setBrush(fill);
    p.drawPolygon(head);
    return cell;
}

// ---------------------------------------------------------------------------------------------
// Flags, drawn to fill their whole rectangle (some windows copy them without blending).
// ---------------------------------------------------------------------------------------------

QImage Flag(int nation, int w, int h) {
    QImage cell(w, h, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&cell);
    flags::Draw_National_Flag(p, QRectF(0, 0, w, h), nation);
    return cell;
}

// The neutral objective flag; one pixel larger than its rectangle because the hex panel cuts it
// one pixel lower and to the right.
QImage Neutral_Flag(int w, int h) {
    QImage cell(w + 1, h + 1, QImage::Format_ARGB32_Premultiplied);
    CellPainter p(cell);
    p.fillRect(cell.rect(), QColor(236, 234, 226));
    p.setPen(QPen(QColor(150, 150, 150), 1.0));
    for (int x = 4; x < w; x += 5) {
        p.drawLine(QPointF(x + 0.5, 3), QPointF(x + 0.5, h - 2));
    }
    p.setPen(QPen(QColor(40, 40, 40), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
    p.drawLine(QPointF(w + 0.5, 1), QPointF(w + 0.5, h + 0.5));
    p.drawLine(QPointF(1, h + 0.5), QPointF(w + 0.5, h + 0.5));
    return cell;
}

} // namespace

void Draw_Markers(Sheet& sheet) {
    sheet.place(Band(0, 12, QColor(236, 96, 24), Qt::white, "FIRED"), FIRED_MARKER);
    sheet.place(Band(12, 11, QColor(250, 214, 50), Qt::black, "1st FIRE"), FIRST_FIRE_MARKER);
    sheet.place(Band(12, 11, QColor(200, 24, 24), Qt::white, "FINAL FIRE"), FINAL_FIRE_MARKER);
    sheet.place(Band(23, 11, QColor(150, 20, 20), Qt::white, "MELEE"), MELEE_MARKER);
    sheet.place(Badge(QPointF(38.5, 7.5), 7, QColor(30, 30, 30), QColor(255, 90, 60), "CC"), CLOSE_COMBAT_MARKER);
    sheet.place(Wounded(), WOUNDED_MARKER);
    sheet.place(Badge(QPointF(7.5, 17.5), 7, QColor(130, 50, 170), Qt::white, "OC"), OUT_OF_COMMAND_MARKER);
    sheet.place(Tab(QColor(250, 210, 40), Qt::black, "PIN"), PINNED_MARKER);
    sheet.place(Tab(QColor(120, 10, 10), Qt::white, "BRK+"), BROKEN_PLUS_MARKER);
    sheet.place(Residual_Fire(), RESIDUAL_FIRE_MARKER);
    // The panel's cut of the second artillery mark first: its empty left columns fall on the
    // empty right columns of the done-moving marker, which is placed after it.
    sheet.place(Artillery_Mark("FFE 2"), PANEL_ARTILLERY_FFE2_MARKER);
    sheet.place(Done_Moving(), DONE_MOVING_MARKER);
    sheet.place(Artillery_Mark("FFE 1"), ARTILLERY_FFE1_MARKER);
    sheet.place(Artillery_Mark("FFE 2"), ARTILLERY_FFE2_MARKER);
    sheet.place(Vehicle_Badge(QPointF(10, 24), QColor(210, 20, 20), "", true), VEHICLE_CANNOT_MOVE_MARKER);
    sheet.place(Vehicle_Badge(QPointF(43, 24), QColor(130, 50, 170), "OC", false), VEHICLE_OUT_OF_COMMAND_MARKER);

    sheet.place(Pip(MOVEMENT_SPENT_PIP, QColor(220, 30, 30), 0), MOVEMENT_SPENT_PIP);
    sheet.place(Pip(ASSAULT_MOVED_PIP, QColor(255, 150, 20), 1), ASSAULT_MOVED_PIP);
    sheet.place(Pip(ADVANCED_PIP, QColor(60, 140, 255), 2), ADVANCED_PIP);
    sheet.place(Pip(LOW_CRAWL_PIP, QColor(60, 200, 60), 3), LOW_CRAWL_PIP);
    sheet.place(Pointer(MOVED_PIP, 1, QColor(255, 255, 255), QColor(0, 0, 0)), MOVED_PIP);
    sheet.place(Pointer(SECOND_STACK_MOVED_PIP, 1, QColor(90, 220, 255), QColor(0, 0, 0)), SECOND_STACK_MOVED_PIP);
    for (int f = 0; f < 6; ++f) {
        sheet.place(Pointer(FACING_PIPS[f], f, QColor(255, 222, 0), QColor(0, 0, 0)), FACING_PIPS[f]);
        sheet.place(Pointer(HULL_ARROWS_EXPOSED[f], f, QColor(255, 250, 210), QColor(120, 20, 0), true), HULL_ARROWS_EXPOSED[f]);
        sheet.place(Pointer(HULL_ARROWS_BUTTONED[f], f, QColor(40, 40, 40), QColor(255, 255, 255), true), HULL_ARROWS_BUTTONED[f]);
    }

    for (int nation = 0; nation < 4; ++nation) {
        const SpriteRect small = OBJECTIVE_FLAG_SPRITES[nation];
        const SpriteRect large = NATIONALITY_FLAG_SPRITES[nation];
        sheet.place(Flag(nation, small.w, small.h), small);
        sheet.place(Flag(nation, large.w, large.h), large);
    }
    const SpriteRect neutral = NEUTRAL_OBJECTIVE_FLAG_SPRITE;
    sheet.placeAt(Neutral_Flag(neutral.w, neutral.h), neutral.x, neutral.y);
}

} // namespace gh::art
