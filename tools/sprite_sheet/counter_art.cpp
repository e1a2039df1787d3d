// Infantry counters (good order and broken faces) and support-weapon counters.
//
// An infantry counter shows its quality or rank along the top, a class symbol (squad and
// half-squad: the infantry box with its cross, larger for a squad; leader: a star; crew: the box
// with a gun's disc) and its factors along the bottom. The broken face is darker and redder,
// with its name on a red band, the symbol struck through and the rally number as its factor.
// A support-weapon counter is lighter and shows the weapon's silhouette, its rate of fire in a
// box, and its firepower, range and breakdown (or removal) number.

#include <QPainterPath>

#include <cmath>

#include "art_common.h"
#include "counter_face.h"
#include "counter_labels.h"
#include "counter_print.h"
#include "sheet_art.h"

namespace gh::art {

namespace {

void Infantry_Box(QPainter& p, QRectF box, QColor ink, bool gunDisc) {
    p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRect(box);
    if (gunDisc) {
        p.setBrush(ink);
        p.drawEllipse(box.center(), box.height() * 0.22, box.height() * 0.22);
    } else {
        p.drawLine(box.topLeft(), box.bottomRight());
        p.drawLine(box.bottomLeft(), box.topRight());
    }
}

void Star(QPainter& p, QPointF c, double r, QColor fill, QColor edge) {
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double rr = (i % 2 == 0) ? r : r * 0.42;
        star << c + QPointF(std::cos(a) * rr, std::sin(a) * rr);
    }
    p.setPen(QPen(edge, 1.0));
    p.setBrush(fill);
    p.drawPolygon(star);
}

// The layout every infantry and support-weapon counter shares: the name along the top, the
// picture below it and the factors along the bottom; the upper right corner is left for the
// control flag of an objective hex.
constexpr double FACTOR_BASELINE = 43.5;
constexpr int FACTOR_SIZE = 11;

QImage Unit_Counter(int type, bool broken) {
    const UnitFace& face = Unit_Face(type);
    const FaceStyle style = Unit_Style(Unit_Nation(type), broken);
    QImage cell = Counter_Base(COUNTER_SPRITE_SIZE, style);
    CellPainter p(cell);
    const QColor ink = style.ink;
    if (broken) {
        p.fillRect(QRectF(1, 1, COUNTER_SPRITE_SIZE - 2, 9), QColor(196, 30, 22));
        Draw_Counter_Title(p, face.label, 3, COUNTER_SPRITE_SIZE - 3, Qt::white, 7);
    } else {
        Draw_Counter_Title(p, face.label, 3, COUNTER_SPRITE_SIZE - 3, ink, 7);
    }
    switch (face.unitClass) {
    case UnitClass::Squad: Infantry_Box(p, QRectF(11.5, 21, 23, 12), ink, false); break;
    case UnitClass::HalfSquad: Infantry_Box(p, QRectF(15.5, 23, 15, 9), ink, false); break;
    case UnitClass::Crew: Infantry_Box(p, QRectF(12.5, 21, 21, 12), ink, true); break;
    case UnitClass::Leader:
        Star(p, QPointF(COUNTER_SPRITE_SIZE / 2.0, 27.5), 7.5, broken ? QColor(170, 150, 120) : QColor(240, 200, 60), QColor(40, 30, 10));
        break;
    }
    if (broken) {
        // A red slash through the symbol.
        p.setPen(QPen(QColor(220, 40, 30), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(12, 34), QPointF(34, 20));
    }
    Draw_Counter_Factors(p, Unit_Print(type, broken), COUNTER_SPRITE_SIZE, ink, FACTOR_BASELINE, FACTOR_SIZE);
    return cell;
}

// ---------------------------------------------------------------------------------------------
// Support-weapon silhouettes, drawn facing right in a box around (23, 22).
// ---------------------------------------------------------------------------------------------

void Fill(QPainter& p, const QPainterPath& path, QColor ink) {
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPath(path);
}

void Line(QPainter& p, QPointF a, QPointF b, QColor ink, double width) {
    p.setPen(QPen(ink, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
}

void Machine_Gun(QPainter& p, QColor ink, int weight) {
    const double y = 21;
    QPainterPath body;
    body.addRect(QRectF(13, y - 3, 12, 5));            // receiver
    QPolygonF stock;
    stock << QPointF(4, y - 1.5) << QPointF(13, y - 2.5) << QPointF(13, y + 2) << QPointF(5, y + 3.5);
    body.addPolygon(stock);
    Fill(p, body, ink);
    const double barrel = weight == 0 ? 1.6 : weight == 1 ? 2.4 : 3.6;
    Line(p, QPointF(24, y - 1), QPointF(42, y - 1), ink, barrel);
    if (weight == 0) {
        Line(p, QPointF(35, y), QPointF(32, y + 8), ink, 1.2);   // bipod
        Line(p, QPointF(35, y), QPointF(38, y + 8), ink, 1.2);
        Line(p, QPointF(17, y - 3), QPointF(19, y - 8), ink, 2.2); // magazine
    } else {
        Line(p, QPointF(20, y + 2), QPointF(12, y + 10), ink, 1.4); // tripod
        Line(p, QPointF(20, y + 2), QPointF(28, y + 10), ink, 1.4);
        Line(p, QPointF(20, y + 2), QPointF(20, y + 10), ink, 1.4);
        QPainterPath box;
        box.addRect(QRectF(16, y - 9, 6, 5));                      // ammunition box
        Fill(p, box, ink);
    }
}

void Demo_Charge(QPainter& p, QColor ink) {
    QPainterPath satchel;
    satchel.addRoundedRect(QRectF(11, 15, 20, 14), 2.5, 2.5);
    Fill(p, satchel, ink);
    p.setPen(QPen(QColor(230, 220, 190), 1.0));
    p.drawLine(QPointF(11, 20), QPointF(31, 20));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, 1.2));
    QPainterPath fuse;
    fuse.moveTo(31, 18);
    fuse.cubicTo(36, 14, 36, 24, 40, 12);
    p.drawPath(fuse);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 140, 20));
    p.drawEllipse(QPointF(40, 11), 2.2, 2.2);
}

void Flame_Thrower(QPainter& p, QColor ink) {
    QPainterPath tanks;
    tanks.addRoundedRect(QRectF(6, 11, 6, 18), 3, 3);
    tanks.addRoundedRect(QRectF(13, 11, 6, 18), 3, 3);
    Fill(p, tanks, ink);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, 1.2));
    QPainterPath hose;
    hose.moveTo(16, 28);
    hose.cubicTo(20, 33, 22, 26, 25, 23);
    p.drawPath(hose);
    Line(p, QPointF(23, 23), QPointF(34, 19), ink, 2.2);     // wand
    QPainterPath flame;
    flame.moveTo(34, 19);
    flame.cubicTo(38, 13, 42, 17, 44, 14);
    flame.cubicTo(43, 19, 42, 23, 34, 21);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 110, 20));
    p.drawPath(flame);
}

void Launcher(QPainter& p, QColor ink, bool shield) {
    Line(p, QPointF(5, 23), QPointF(41, 17), ink, 4.2);
    Line(p, QPointF(17, 22), QPointF(17, 28), ink, 1.8);      // grips
    Line(p, QPointF(24, 21), QPointF(24, 26), ink, 1.8);
    if (shield) {
        QPainterPath s;
        s.addRect(QRectF(27, 11, 5, 10));
        Fill(p, s, ink);
    }
}

void Panzerfaust(QPainter& p, QColor ink) {
    Line(p, QPointF(6, 24), QPointF(32, 19), ink, 2.2);
    QPainterPath head;
    head.moveTo(30, 17);
    head.cubicTo(36, 12, 44, 15, 44, 19);
    head.cubicTo(44, 23, 36, 26, 31, 22);
    head.closeSubpath();
    Fill(p, head, ink);
}

void At_Rifle(QPainter& p, QColor ink) {
    QPolygonF stock;
    stock << QPointF(3, 20) << QPointF(12, 19) << QPointF(12, 23) << QPointF(4, 25);
    QPainterPath s;
    s.addPolygon(stock);
    s.addRect(QRectF(12, 18.5, 8, 4));
    Fill(p, s, ink);
    Line(p, QPointF(19, 20), QPointF(43, 20), ink, 1.5);
    Line(p, QPointF(41, 18.5), QPointF(41, 21.5), ink, 2.4);   // muzzle brake
    Line(p, QPointF(30, 20.5), QPointF(27, 28), ink, 1.1);
    Line(p, QPointF(30, 20.5), QPointF(33, 28), ink, 1.1);
}

void Mortar_Tube(QPainter& p, QColor ink, double scale) {
    const QPointF base(15, 29);
    Line(p, base, base + QPointF(16, -16) * scale, ink, 3.4 * scale);
    Line(p, base + QPointF(10, -10) * scale, base + QPointF(16, 2) * scale, ink, 1.3);  // bipod
    Line(p, QPointF(9, 30), QPointF(21, 30), ink, 2.4);                                 // baseplate
}

void Molotov_Projector(QPainter& p, QColor ink) {
    Line(p, QPointF(10, 25), QPointF(36, 15), ink, 3.6);
    Line(p, QPointF(22, 21), QPointF(16, 31), ink, 1.3);
    Line(p, QPointF(22, 21), QPointF(28, 31), ink, 1.3);
    QPainterPath bottle;
    bottle.addRoundedRect(QRectF(36, 11, 5, 9), 2, 2);
    bottle.addRect(QRectF(37.5, 8, 2, 4));
    Fill(p, bottle, ink);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 110, 20));
    p.drawEllipse(QPointF(38.5, 7), 1.8, 2.2);
}

void Radio(QPainter& p, QColor ink) {
    QPainterPath set;
    set.addRoundedRect(QRectF(12, 15, 18, 15), 1.5, 1.5);
    Fill(p, set, ink);
    p.setPen(QPen(QColor(230, 220, 190), 1.0));
    p.drawLine(QPointF(15, 19), QPointF(22, 19));
    p.drawEllipse(QPointF(25, 24), 2, 2);
    Line(p, QPointF(14, 15), QPointF(10, 4), ink, 1.1);        // antenna
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, 1.6));
    p.drawArc(QRectF(30, 16, 10, 12), -90 * 16, 180 * 16);     // handset cord
    QPainterPath handset;
    handset.addRoundedRect(QRectF(34, 25, 9, 4), 1.5, 1.5);
    Fill(p, handset, ink);
}

QImage Weapon_Counter(int type) {
    const WeaponFace& face = Weapon_Face(type);
    const FaceStyle style = Weapon_Style(Weapon_Nation(type));
    QImage cell = Counter_Base(COUNTER_SPRITE_SIZE, style);
    CellPainter p(cell);
    const QColor ink = style.ink;
    const CounterPrint print = Weapon_Print(type);
    Draw_Rof_Box(p, print.rof, QPointF(2, 2), ink, style.face);
    Draw_Counter_Title(p, face.label, print.rof > 0 ? 12 : 3, COUNTER_SPRITE_SIZE - 3, ink, 7);
    // The silhouettes are drawn about (23, 22); the counter shows them smaller and lower,
    // between the name and the factors.
    p.save();
    p.translate(COUNTER_SPRITE_SIZE / 2.0, 27.0);
    p.scale(0.72, 0.72);
    p.translate(-23, -21);
    switch (face.kind) {
    case WeaponKind::LightMg: Machine_Gun(p, ink, 0); break;
    case WeaponKind::MediumMg: Machine_Gun(p, ink, 1); break;
    case WeaponKind::HeavyMg: Machine_Gun(p, ink, 2); break;
    case WeaponKind::DemoCharge: Demo_Charge(p, ink); break;
    case WeaponKind::FlameThrower: Flame_Thrower(p, ink); break;
    case WeaponKind::Launcher: Launcher(p, ink, type == 5); break;
    case WeaponKind::Panzerfaust: Panzerfaust(p, ink); break;
    case WeaponKind::AtRifle: At_Rifle(p, ink); break;
    case WeaponKind::Mortar: Mortar_Tube(p, ink, 1.0); break;
    case WeaponKind::MolotovProjector: Molotov_Projector(p, ink); break;
    case WeaponKind::Radio: Radio(p, ink); break;
    }
    p.restore();
    Draw_Counter_Factors(p, print, COUNTER_SPRITE_SIZE, ink, FACTOR_BASELINE, FACTOR_SIZE);
    return cell;
}

} // namespace

void Draw_Unit_Counters(Sheet& sheet) {
    for (int type = 0; type < COUNTER_TYPES; ++type) {
        sheet.place(Unit_Counter(type, false), Unit_Counter_Sprite(type, false));
        sheet.place(Unit_Counter(type, true), Unit_Counter_Sprite(type, true));
    }
    for (int type = 0; type < 40; ++type) {
        sheet.place(Weapon_Counter(type), Support_Weapon_Counter_Sprite(type));
    }
}

} // namespace gh::art
