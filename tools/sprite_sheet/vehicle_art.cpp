// Gun and vehicle counters: side-view silhouettes facing right on the nationality's colour.
//
// Vehicles: tanks (turret and gun), turretless assault guns and tank destroyers, open-topped
// self-propelled guns, half-tracks and armoured cars; each type's proportions vary a little
// with its code. Guns: mortars, anti-tank guns, infantry guns, artillery and anti-aircraft
// guns, with the calibre and model above the silhouette.

#include <QPainterPath>

#include <cmath>
#include <cstring>

#include "art_common.h"
#include "counter_face.h"
#include "counter_labels.h"
#include "counter_print.h"
#include "sheet_art.h"

namespace gh::art {

namespace {

void Fill(QPainter& p, const QPainterPath& path, QColor ink) {
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPath(path);
}

void Line(QPainter& p, QPointF a, QPointF b, QColor ink, double width) {
    p.setPen(QPen(ink, width, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(a, b);
}

void Wheels(QPainter& p, double x0, double x1, double y, double r, int count, QColor ink, QColor face) {
    for (int i = 0; i < count; ++i) {
        const double x = count == 1 ? x0 : x0 + (x1 - x0) * i / (count - 1);
        p.setPen(QPen(ink, 1.0));
        p.setBrush(face);
        p.drawEllipse(QPointF(x, y), r, r);
        p.setBrush(ink);
        p.drawEllipse(QPointF(x, y), r * 0.35, r * 0.35);
    }
}

void Track(QPainter& p, double x0, double x1, double top, double bottom, QColor ink, QColor face) {
    QPainterPath track;
    track.addRoundedRect(QRectF(x0, top, x1 - x0, bottom - top), (bottom - top) / 2, (bottom - top) / 2);
    Fill(p, track, ink);
    const double r = (bottom - top) / 2 - 1.3;
    const int count = std::max(3, int((x1 - x0) / (2 * r + 1.5)));
    Wheels(p, x0 + r + 1.3, x1 - r - 1.3, (top + bottom) / 2, r, count, Darker(ink, 0.2), face);
}

// National mark in the upper left corner of a vehicle counter.
void National_Mark(QPainter& p, int nation) {
    const QPointF c(8, 8);
    p.setPen(Qt::NoPen);
    switch (nation) {
    case 0:
        p.setBrush(Qt::white);
        p.drawRect(QRectF(c.x() - 4.5, c.y() - 1.8, 9, 3.6));
        p.drawRect(QRectF(c.x() - 1.8, c.y() - 4.5, 3.6, 9));
        p.setBrush(Qt::black);
        p.drawRect(QRectF(c.x() - 3.5, c.y() - 0.9, 7, 1.8));
        p.drawRect(QRectF(c.x() - 0.9, c.y() - 3.5, 1.8, 7));
        break;
    case 1:
    case 2: {
        QPolygonF star;
        for (int i = 0; i < 10; ++i) {
            const double a = -M_PI / 2 + i * M_PI / 5;
            const double r = (i % 2 == 0) ? 4.6 : 1.9;
            star << c + QPointF(std::cos(a) * r, std::sin(a) * r);
        }
        p.setBrush(nation == 1 ? QColor(210, 20, 20) : QColor(250, 250, 250));
        p.setPen(QPen(nation == 1 ? QColor(250, 220, 120) : QColor(30, 30, 30), 0.6));
        p.drawPolygon(star);
        break;
    }
    default:
        p.setBrush(QColor(20, 40, 140));
        p.drawEllipse(c, 4.5, 4.5);
        p.setBrush(Qt::white);
        p.drawEllipse(c, 3.0, 3.0);
        p.setBrush(QColor(200, 20, 20));
        p.drawEllipse(c, 1.6, 1.6);
        break;
    }
}

// ---------------------------------------------------------------------------------------------

struct Proportions {
    double hullLength;   // from the rear at x 5
    double turret;       // turret or superstructure size
    double gun;          // barrel length beyond the hull
    double height;       // hull height
};

Proportions Vehicle_Proportions(int type) {
    Rng rng(uint64_t(type) * 131);
    return {rng.range(34, 40), rng.range(0.8, 1.2), rng.range(6, 14), rng.range(5, 7)};
}

void Tank(QPainter& p, const Proportions& k, QColor ink, QColor face) {
    const double x0 = 5, x1 = x0 + k.hullLength;
    Track(p, x0, x1, 31, 39, ink, face);
    QPainterPath hull;
    hull.moveTo(x0, 31);
    hull.lineTo(x0 + 1, 31 - k.height);
    hull.lineTo(x1 - 6, 31 - k.height);
    hull.lineTo(x1 + 1, 30);
    hull.lineTo(x1, 32);
    hull.closeSubpath();
    Fill(p, hull, ink);
    const double tw = 14 * k.turret, th = 6.5 * k.turret;
    const double tx = x0 + k.hullLength * 0.42 - tw / 2, ty = 31 - k.height - th;
    QPainterPath turret;
    turret.moveTo(tx, ty + th);
    turret.lineTo(tx + 1.5, ty);
    turret.lineTo(tx + tw - 2, ty);
    turret.lineTo(tx + tw, ty + th);
    turret.closeSubpath();
    turret.addRect(QRectF(tx + 3, ty - 2, 4, 2.2));          // cupola
    Fill(p, turret, ink);
    Line(p, QPointF(tx + tw - 1, ty + th * 0.45), QPointF(x1 + k.gun - 6, ty + th * 0.45), ink, 2.0);
}

void Casemate(QPainter& p, const Proportions& k, QColor ink, QColor face) {
    const double x0 = 5, x1 = x0 + k.hullLength;
    Track(p, x0, x1, 31, 39, ink, face);
    QPainterPath hull;
    hull.moveTo(x0, 31);
    hull.lineTo(x0 + 1, 31 - k.height);
    hull.lineTo(x0 + 6, 31 - k.height - 6 * k.turret);
    hull.lineTo(x1 - 12, 31 - k.height - 6 * k.turret);
    hull.lineTo(x1 + 1, 29);
    hull.lineTo(x1, 32);
    hull.closeSubpath();
    Fill(p, hull, ink);
    const double gy = 31 - k.height - 2;
    Line(p, QPointF(x1 - 8, gy), QPointF(x1 + k.gun, gy), ink, 2.2);
}

void Open_Topped(QPainter& p, const Proportions& k, QColor ink, QColor face, bool artillery) {
    const double x0 = 5, x1 = x0 + k.hullLength;
    Track(p, x0, x1, 31, 39, ink, face);
    QPainterPath hull;
    hull.addRect(QRectF(x0 + 1, 31 - k.height, k.hullLength - 2, k.height));
    Fill(p, hull, ink);
    // Open fighting compartment: walls with no roof.
    const double top = 31 - k.height - 8;
    Line(p, QPointF(x0 + 8, 31 - k.height), QPointF(x0 + 8, top), ink, 1.8);
    Line(p, QPointF(x0 + 8, top), QPointF(x0 + 26, top), ink, 1.2);
    Line(p, QPointF(x0 + 26, top), QPointF(x0 + 29, 31 - k.height), ink, 1.8);
    if (artillery) {
        Line(p, QPointF(x0 + 18, top + 5), QPointF(x1 + 2, top - 9), ink, 3.0);
    } else {
        Line(p, QPointF(x0 + 20, top + 3), QPointF(x1 + k.gun, top + 3), ink, 2.2);
        QPainterPath shield;
        shield.addRect(QRectF(x0 + 21, top - 1, 4, 7));
        Fill(p, shield, ink);
    }
}

void Halftrack(QPainter& p, const Proportions& k, QColor ink, QColor face) {
    const double x0 = 4;
    Track(p, x0, x0 + 22, 31, 39, ink, face);
    Wheels(p, x0 + 37, x0 + 37, 35, 4.0, 1, ink, face);
    QPainterPath hull;
    hull.moveTo(x0, 31);
    hull.lineTo(x0, 20);
    hull.lineTo(x0 + 28, 20);
    hull.lineTo(x0 + 32, 25);
    hull.lineTo(x0 + 43, 26);
    hull.lineTo(x0 + 43, 32);
    hull.lineTo(x0 + 33, 32);
    hull.lineTo(x0 + 31, 30);
    hull.closeSubpath();
    Fill(p, hull, ink);
    Line(p, QPointF(x0 + 22, 20), QPointF(x0 + 26, 15), ink, 1.2);    // machine gun on its mount
    Line(p, QPointF(x0 + 24, 15.5), QPointF(x0 + 33, 15.5), ink, 1.6);
}

void Armoured_Car(QPainter& p, const Proportions& k, QColor ink, QColor face, int wheels) {
    const double x0 = 6, x1 = 44;
    QPainterPath hull;
    hull.moveTo(x0, 33);
    hull.lineTo(x0 + 3, 24);
    hull.lineTo(x1 - 5, 24);
    hull.lineTo(x1, 30);
    hull.lineTo(x1 - 2, 33);
    hull.closeSubpath();
    const double tx = 18;
    hull.addRect(QRectF(tx, 18, 11, 6.5));
    Fill(p, hull, ink);
    Line(p, QPointF(tx + 10, 20.5), QPointF(tx + 20, 20.5), ink, 1.6);
    Wheels(p, x0 + 5, x1 - 6, 35, 3.6, wheels, ink, face);
}

int Wheel_Count(const char* label) {
    if (std::strstr(label, "/8") || std::strstr(label, "233") || std::strstr(label, "234")) return 4;
    if (std::strstr(label, "/6") || std::strstr(label, "M8")) return 3;
    return 2;
}

QImage Vehicle_Counter(int type) {
    const VehicleFace& face = Vehicle_Face(type);
    const int nation = Vehicle_Nation(type);
    const FaceStyle style = Unit_Style(nation, false);
    QImage cell = Counter_Base(LARGE_COUNTER_SPRITE_SIZE, style);
    CellPainter p(cell);
    const Proportions k = Vehicle_Proportions(type);
    const QColor ink = Darker(style.face, 0.75);
    const QColor wheel = Lighter(style.face, 0.1);
    const CounterPrint print = Vehicle_Print(type);
    // The facing marks of the hull and turret lie on the corners and the middles of the top
    // and bottom edges: the silhouette, name and factors keep to the band between them.
    p.save();
    p.translate(LARGE_COUNTER_SPRITE_SIZE / 2.0, 20.5);
    p.scale(0.56, 0.56);
    p.translate(-26, -27);
    switch (face.kind) {
    case VehicleKind::Tank: Tank(p, k, ink, wheel); break;
    case VehicleKind::Casemate: Casemate(p, k, ink, wheel); break;
    case VehicleKind::OpenTopped: Open_Topped(p, k, ink, wheel, std::strstr(face.label, "Marder") == nullptr &&
                                                                    std::strstr(face.label, "PzJg") == nullptr); break;
    case VehicleKind::Halftrack: Halftrack(p, k, ink, wheel); break;
    case VehicleKind::ArmouredCar: Armoured_Car(p, k, ink, wheel, Wheel_Count(face.label)); break;
    }
    p.restore();
    National_Mark(p, nation);
    // The rate of fire between the top-middle and top-right facing marks.
    Draw_Rof_Box(p, print.rof, QPointF(LARGE_COUNTER_SPRITE_SIZE - 17, 2), style.ink, style.face);
    p.setPen(style.ink);
    Draw_Fitted_Text(p, face.label, LARGE_COUNTER_SPRITE_SIZE / 2.0, 34.0, LARGE_COUNTER_SPRITE_SIZE - 6, 7);
    // Armour (hull front/side) at the left, movement points at the right, as the board game
    // prints them, above the bottom row of facing marks.
    p.setFont(Small_Font(8, true, true));
    p.drawText(QPointF(3, 43.5), QString::fromStdString(print.note));
    p.setFont(Small_Font(10, true, true));
    const QString movement = QString::fromStdString(print.factors);
    p.drawText(QPointF(LARGE_COUNTER_SPRITE_SIZE - 3 - QFontMetricsF(p.font()).horizontalAdvance(movement), 43.5), movement);
    return cell;
}

// ---------------------------------------------------------------------------------------------

void Gun_Wheel(QPainter& p, QPointF c, double r, QColor ink, QColor face) {
    p.setPen(QPen(ink, 1.6));
    p.setBrush(face);
    p.drawEllipse(c, r, r);
    p.setPen(QPen(ink, 0.9));
    for (int i = 0; i < 4; ++i) {
        const double a = i * M_PI / 4;
        p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * r, c - QPointF(std::cos(a), std::sin(a)) * r);
    }
}

void Gun_Silhouette(QPainter& p, GunKind kind, QColor ink, QColor face) {
    switch (kind) {
    case GunKind::Mortar:
        Line(p, QPointF(16, 36), QPointF(33, 14), ink, 4.5);
        Line(p, QPointF(28, 21), QPointF(36, 37), ink, 1.6);
        Line(p, QPointF(28, 21), QPointF(31, 37), ink, 1.6);
        Line(p, QPointF(9, 37), QPointF(24, 37), ink, 3.0);
        break;
    case GunKind::AntiTank: {
        Line(p, QPointF(6, 37), QPointF(24, 31), ink, 2.2);            // trail
        QPainterPath shield;
        shield.addRect(QRectF(24, 21, 4, 12));
        Fill(p, shield, ink);
        Line(p, QPointF(20, 27), QPointF(47, 26), ink, 2.2);           // barrel
        Line(p, QPointF(45, 24.8), QPointF(45, 27.4), ink, 2.2);       // muzzle brake
        Gun_Wheel(p, QPointF(25, 33), 5, ink, face);
        break;
    }
    case GunKind::Infantry: {
        Line(p, QPointF(6, 37), QPointF(26, 30), ink, 3.0);
        QPainterPath body;
        body.addRect(QRectF(20, 22, 14, 7));
        Fill(p, body, ink);
        Line(p, QPointF(30, 24), QPointF(40, 22), ink, 4.0);
        Gun_Wheel(p, QPointF(26, 32), 6.5, ink, face);
        break;
    }
    case GunKind::Artillery: {
        Line(p, QPointF(4, 38), QPointF(26, 30), ink, 3.0);
        QPainterPath cradle;
        cradle.addRect(QRectF(18, 24, 14, 5));
        Fill(p, cradle, ink);
        Line(p, QPointF(18, 28), QPointF(47, 17), ink, 2.6);
        Gun_Wheel(p, QPointF(25, 32), 6.5, ink, face);
        break;
    }
    case GunKind::AntiAircraft: {
        Line(p, QPointF(7, 37), QPointF(43, 37), ink, 2.4);            // outriggers
        Line(p, QPointF(12, 33), QPointF(38, 33), ink, 1.6);
        QPainterPath mount;
        mount.addRect(QRectF(20, 26, 10, 8));
        Fill(p, mount, ink);
        Line(p, QPointF(25, 29), QPointF(41, 10), ink, 2.4);
        Line(p, QPointF(22, 29), QPointF(37, 11), ink, 1.4);
        break;
    }
    }
}

const char* Gun_Kind_Word(GunKind kind) {
    switch (kind) {
    case GunKind::Mortar: return "MTR";
    case GunKind::AntiTank: return "AT";
    case GunKind::Infantry: return "INF";
    case GunKind::Artillery: return "ART";
    case GunKind::AntiAircraft: return "AA";
    }
    return "";
}

// A gun counter keeps its top and bottom rows clear but for the rate of fire, because the gun's
// facing mark goes there (a corner or the middle of the top or bottom edge): the calibre and
// model make one line under the top row, then the silhouette, then the factors above the bottom
// row. The rate-of-fire box sits between the top-left and top-middle facing marks.
QImage Gun_Counter(int type) {
    const GunFace& face = Gun_Face(type);
    const FaceStyle style = Unit_Style(Gun_Nation(type), false);
    QImage cell = Counter_Base(LARGE_COUNTER_SPRITE_SIZE, style);
    CellPainter p(cell);
    const CounterPrint print = Gun_Print(type);
    Draw_Rof_Box(p, print.rof, QPointF(10, 1.5), style.ink, style.face);
    p.setPen(style.ink);
    const QString model = *face.model ? face.model : Gun_Kind_Word(face.kind);
    Draw_Fitted_Text(p, QString(face.calibre) + " " + model, LARGE_COUNTER_SPRITE_SIZE / 2.0, 18.5, LARGE_COUNTER_SPRITE_SIZE - 5, 8);
    // The silhouette, smaller, between the name and the factors.
    p.save();
    p.translate(LARGE_COUNTER_SPRITE_SIZE / 2.0, 27.5);
    p.scale(0.52, 0.52);
    p.translate(-26, -24);
    Gun_Silhouette(p, face.kind, Darker(style.face, 0.75), Lighter(style.face, 0.1));
    p.restore();
    Draw_Counter_Factors(p, print, LARGE_COUNTER_SPRITE_SIZE, style.ink, 42.5, 10);
    return cell;
}

struct GunRange {
    int first;
    int last;
};

constexpr GunRange GUN_RANGES[] = {{1000, 1026}, {2000, 2024}, {3000, 3019}, {4000, 4022}};

} // namespace

void Draw_Vehicle_Counters(Sheet& sheet) {
    for (const GunRange& range : GUN_RANGES) {
        for (int type = range.first; type <= range.last; ++type) {
            // Types sharing a picture with the one before are drawn once, as that one.
            if (Gun_Counter_Sprite(type, false) != Gun_Counter_Sprite(type - 1, false)) {
                sheet.place(Gun_Counter(type), Gun_Counter_Sprite(type, false));
            }
        }
    }
    // The column the second stack of a melee reads for the last British gun.
    sheet.place(Gun_Counter(4022), Gun_Counter_Sprite(4022, true));
    for (int base : {5000, 6000, 7000, 8000}) {
        for (int type = base; Vehicle_Counter_Sprite(type).exists(); ++type) {
            sheet.place(Vehicle_Counter(type), Vehicle_Counter_Sprite(type));
        }
    }
}

} // namespace gh::art
