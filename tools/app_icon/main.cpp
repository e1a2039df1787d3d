// Draws the game's icon and the icon of its saved games in the sizes of the desktop's icon theme:
//   app_icon <icon folder> <window icon.png>
// writes <icon folder>/hicolor/<N>x<N>/apps/grimhollow.png and
// <icon folder>/hicolor/<N>x<N>/mimetypes/application-x-grimhollow-saved-game.png, and the
// largest game icon as the window icon. Each size is drawn at its own scale, not shrunk from the
// largest, so the small ones keep clean edges.

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>
#include <cstdio>

namespace {

constexpr double CANVAS = 256.0;  // every drawing is made on this grid, then scaled
constexpr int SIZES[] = {16, 22, 24, 32, 48, 64, 128, 256};

QPolygonF Hexagon(QPointF centre, double radius)
{
    // Flat top and bottom, like the hexes of the map.
    QPolygonF hex;
    for (int corner = 0; corner < 6; ++corner) {
        const double angle = std::numbers::pi / 3.0 * corner;
        hex << centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
    }
    return hex;
}

// A steel helmet seen from the side, its peak to the left and its neck guard flaring out to
// the right, standing in the hex.
void Draw_Helmet(QPainter& p, QPointF centre, double scale)
{
    p.save();
    p.translate(centre);
    p.scale(scale, scale);
    QPainterPath helmet;
    helmet.moveTo(-74, 18);                       // the peak's tip
    helmet.cubicTo(-66, 12, -62, 6, -60, 0);      // up along the peak into the crown
    helmet.cubicTo(-56, -44, 44, -52, 56, -2);    // over the crown
    helmet.cubicTo(60, 12, 70, 22, 82, 30);       // the neck guard flaring out
    helmet.cubicTo(60, 34, 40, 26, 30, 20);       // its rim back in
    helmet.lineTo(-40, 20);                       // the lower edge
    helmet.cubicTo(-52, 20, -64, 22, -74, 18);
    helmet.closeSubpath();
    QLinearGradient steel(QPointF(-40, -40), QPointF(50, 30));
    steel.setColorAt(0.0, QColor(128, 136, 104));
    steel.setColorAt(1.0, QColor(48, 54, 36));
    p.setPen(QPen(QColor(22, 24, 16), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(steel);
    p.drawPath(helmet);
    // The ridge above the rim and the light on the crown.
    p.setPen(QPen(QColor(30, 34, 22), 4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath ridge;
    ridge.moveTo(-58, 8);
    ridge.cubicTo(-20, 2, 20, 2, 50, 6);
    p.drawPath(ridge);
    p.setPen(QPen(QColor(200, 206, 170, 210), 7, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(-40, -30, 64, 64), 105 * 16, 55 * 16);
    p.restore();
}

// The game's emblem: a hex of the map, olive with a bevelled rim, a helmet in it.
void Draw_Emblem(QPainter& p, QPointF centre, double radius)
{
    QRadialGradient ground(centre - QPointF(radius * 0.3, radius * 0.35), radius * 1.3);
    ground.setColorAt(0.0, QColor(170, 160, 104));
    ground.setColorAt(1.0, QColor(92, 84, 46));
    p.setPen(QPen(QColor(30, 28, 16), radius * 0.07, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(ground);
    p.drawPolygon(Hexagon(centre, radius));
    p.setPen(QPen(QColor(214, 204, 150, 170), radius * 0.035));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(Hexagon(centre, radius * 0.86));
    Draw_Helmet(p, centre + QPointF(-radius * 0.04, radius * 0.16), radius / 108.0);
}

QImage Blank(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage Draw_Game_Icon(int size)
{
    QImage image = Blank(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / CANVAS, size / CANVAS);
    Draw_Emblem(p, QPointF(128, 128), 120);
    return image;
}

// A sheet of paper with its corner folded, the emblem on it.
QImage Draw_Saved_Game_Icon(int size)
{
    QImage image = Blank(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / CANVAS, size / CANVAS);
    const double left = 40, right = 216, top = 12, bottom = 244, fold = 52;
    QPainterPath sheet;
    sheet.moveTo(left, top);
    sheet.lineTo(right - fold, top);
    sheet.lineTo(right, top + fold);
    sheet.lineTo(right, bottom);
    sheet.lineTo(left, bottom);
    sheet.closeSubpath();
    QLinearGradient paper(QPointF(left, top), QPointF(right, bottom));
    paper.setColorAt(0.0, QColor(246, 240, 222));
    paper.setColorAt(1.0, QColor(214, 204, 176));
    p.setPen(QPen(QColor(60, 56, 40), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(paper);
    p.drawPath(sheet);
    QPainterPath corner;
    corner.moveTo(right - fold, top);
    corner.lineTo(right - fold, top + fold);
    corner.lineTo(right, top + fold);
    corner.closeSubpath();
    p.setBrush(QColor(190, 180, 150));
    p.drawPath(corner);
    Draw_Emblem(p, QPointF(128, 150), 70);
    return image;
}

bool Save(const QImage& image, const QString& path)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !image.save(path, "PNG")) {
        std::fprintf(stderr, "app_icon: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: app_icon <icon folder> <window icon.png>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]) + "/hicolor/";
    bool written = true;
    for (int size : SIZES) {
        const QString sizeFolder = folder + QString("%1x%1/").arg(size);
        written &= Save(Draw_Game_Icon(size), sizeFolder + "apps/grimhollow.png");
        written &= Save(Draw_Saved_Game_Icon(size),
                        sizeFolder + "mimetypes/application-x-grimhollow-saved-game.png");
    }
    written &= Save(Draw_Game_Icon(256), QString::fromLocal8Bit(argv[2]));
    return written ? 0 : 1;
}
