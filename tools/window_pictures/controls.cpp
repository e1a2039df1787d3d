// Skinned button faces, the next-segment lamp, sun and moon, and the four nationality flags.

#include "national_flags.h"
#include "painting.h"
#include "pictures.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace gh::pictures {
namespace {

// The small picture drawn beside a button's label; None leaves the label the full width of the
// button.
enum class Mark { None, ArrowRight, ArrowLeft, StopSign, TurnLeft, TurnRight };

// One button picture: id is matched against the requested picture id in Draw_Control_Picture.
// pressed selects the sunken plate, yellow text and a one-pixel shift right and down, and text and
// mark say what goes on the face.
struct ButtonFace {
    int id;
    bool pressed;
    const char* text;
    Mark mark;
};

// Each label appears twice, once raised and once pressed, under ids that need not be consecutive
// (Assault is 272 raised but 223 pressed). The lookup scans in order and takes the first match, so
// a repeated id would hide every later entry with it.
constexpr ButtonFace BUTTON_FACES[] = {
    {270, false, "Move", Mark::None},        {271, true, "Move", Mark::None},
    {272, false, "Assault", Mark::None},     {223, true, "Assault", Mark::None},
    {275, false, "Double Time", Mark::None}, {276, true, "Double Time", Mark::None},
    {256, false, "Low Crawl", Mark::None},   {257, true, "Low Crawl", Mark::None},
    {132, false, "D. Charge", Mark::None},   {130, true, "D. Charge", Mark::None},
    {162, false, "Recover WP", Mark::None},  {163, true, "Recover WP", Mark::None},
    {213, false, "AI Continue", Mark::None}, {215, true, "AI Continue", Mark::None},
    {308, false, "Remove Unit", Mark::None}, {307, true, "Remove Unit", Mark::None},
    {201, false, "Quick Setup", Mark::None}, {200, true, "Quick Setup", Mark::None},
    {134, false, "Exit Units", Mark::None},  {133, true, "Exit Units", Mark::None},
    {155, false, "CA", Mark::TurnLeft},      {156, true, "CA", Mark::TurnLeft},
    {159, false, "CA", Mark::TurnRight},     {306, true, "CA", Mark::TurnRight},
    {232, false, "TCA", Mark::TurnLeft},     {231, true, "TCA", Mark::TurnLeft},
    {234, false, "TCA", Mark::TurnRight},    {233, true, "TCA", Mark::TurnRight},
    {240, false, "Bog/Mired", Mark::None},   {239, true, "Bog/Mired", Mark::None},
    {242, false, "Start", Mark::ArrowRight}, {241, true, "Start", Mark::ArrowRight},
    {244, false, "Start", Mark::ArrowLeft},  {243, true, "Start", Mark::ArrowLeft},
    {247, false, "Stop", Mark::StopSign},    {246, true, "Stop", Mark::StopSign},
    {248, false, "CE / BU", Mark::None},     {250, true, "CE / BU", Mark::None},
    {283, false, "OBA", Mark::None},         {281, true, "OBA", Mark::None},
    {204, false, "New Game", Mark::None},    {203, true, "New Game", Mark::None},
    {206, false, "Saved Game", Mark::None},  {205, true, "Saved Game", Mark::None},
    {209, false, "EXIT GAME", Mark::None},   {208, true, "EXIT GAME", Mark::None},
};

// The vertices sit at 22.5 + 45·i degrees, so the octagon's flat edges face up, down, left and
// right. The white bar reaches r/2 each side of the centre, r long in all.
void Draw_Stop_Sign(QPainter& p, QPointF c, double r) {
    QPolygonF oct;
    for (int i = 0; i < 8; ++i) {
        const double a = (22.5 + 45.0 * i) * M_PI / 180.0;
        oct << QPointF(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
    }
    p.setPen(QPen(Qt::white, 1.2));
    p.setBrush(QColor(200, 24, 24));
    p.drawPolygon(oct);
    p.setPen(QPen(Qt::white, 1.6));
    p.drawLine(QPointF(c.x() - r * 0.5, c.y()), QPointF(c.x() + r * 0.5, c.y()));
}

// The painter is ended before Add_Grain and begun again after it, because Add_Grain changes the
// image's pixels itself, not through the painter. The grain keeps 2 px inside the edge so the
// plate's rim stays plain, and it is seeded with the id so each button gets the same grain on
// every run.
QImage Draw_Button(const ButtonFace& face, int width, int height) {
    QImage img = New_Image(width, height);
    QPainter p;
    Begin(p, img);
    Draw_Plate(p, QRectF(0, 0, width, height), face.pressed);
    p.end();
    Add_Grain(img, img.rect().adjusted(2, 2, -2, -2), 3, uint32_t(face.id));
    Begin(p, img);
    const QColor text = face.pressed ? PRESSED_YELLOW : KHAKI;
    // Pressed faces move the text box and every mark one pixel right and down, so the face appears
    // pushed in.
    const double shift = face.pressed ? 1 : 0;
    QRectF textBox(2 + shift, shift, width - 4, height);
    const QString label = QString::fromLatin1(face.text);
    // Buttons narrower than ui::BUTTON_WIDTH get 11 px for labels longer than two characters and
    // 13 px for "CA". Full-width buttons get 13 px past nine characters and 14 px otherwise:
    // "Double Time" has 11 characters and gets 13, "Move" gets 14.
    const int fontPx = width < ui::BUTTON_WIDTH ? (label.size() > 2 ? 11 : 13)
                       : label.size() > 9 ? 13 : 14;
    switch (face.mark) {
    case Mark::None:
        break;
    case Mark::ArrowRight:
        // The arrow covers x 9 to 31, so the text box starts at 30, just right of the mark.
        Draw_Straight_Arrow(p, QRectF(9 + shift, 8 + shift, 22, 14), true, QColor(60, 200, 60),
                            INK);
        textBox.setLeft(30 + shift);
        break;
    case Mark::ArrowLeft:
        Draw_Straight_Arrow(p, QRectF(9 + shift, 8 + shift, 22, 14), false, QColor(245, 140, 30),
                            INK);
        textBox.setLeft(30 + shift);
        break;
    case Mark::StopSign:
        Draw_Stop_Sign(p, QPointF(20 + shift, 15 + shift), 8.5);
        textBox.setLeft(30 + shift);
        break;
    case Mark::TurnLeft:
    // Turn marks sit at the right end instead, centred at width − 11 with radius 5.5. The text box
    // therefore keeps its left edge and ends at width − 19, clear of the arrow's left side at
    // width − 16.5.
    case Mark::TurnRight: {
        const bool cw = face.mark == Mark::TurnRight;
        const QColor arrow = face.pressed ? PRESSED_YELLOW : QColor(150, 220, 255);
        Draw_Curved_Arrow(p, QPointF(width - 11 + shift, 16 + shift), 5.5, cw, arrow, 1.8);
        textBox = QRectF(2 + shift, shift, width - 21, height);
        break;
    }
    }
    Draw_Shadowed_Text(p, textBox, label, Label_Font(fontPx, true, 0.3), text);
    p.end();
    return img;
}

// Id 219 asks for the unlit red lamp and 220 for the lit amber one. There are three rings: a bevel
// of radius size/2 − 1, a dark recess 5 px inside it and the glass 7 px inside it. For size 30
// these radii are 14, 9 and 7. The glass gradient's centre lies up and to the left, so the lamp
// appears lit from the top left.
QImage Draw_Lamp(int size, bool lit) {
    QImage img = New_Image(size, size);
    QPainter p;
    Begin(p, img);
    const QPointF c(size / 2.0, size / 2.0);
    const double outer = size / 2.0 - 1;
    QLinearGradient bezel(QPointF(0, 0), QPointF(size, size));
    bezel.setColorAt(0, QColor(200, 200, 190));
    bezel.setColorAt(0.5, QColor(110, 112, 100));
    bezel.setColorAt(1, QColor(40, 40, 36));
    p.setPen(QPen(INK, 1));
    p.setBrush(bezel);
    p.drawEllipse(c, outer, outer);
    p.setBrush(QColor(30, 30, 26));
    p.drawEllipse(c, outer - 5, outer - 5);
    const double glass = outer - 7;
    QRadialGradient g(c + QPointF(-glass * 0.3, -glass * 0.3), glass * 1.3);
    if (lit) {
        g.setColorAt(0, QColor(255, 250, 200));
        g.setColorAt(0.35, QColor(255, 222, 60));
        g.setColorAt(1, QColor(170, 110, 0));
    } else {
        g.setColorAt(0, QColor(255, 140, 120));
        g.setColorAt(0.35, QColor(214, 30, 24));
        g.setColorAt(1, QColor(90, 0, 0));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, glass, glass);
    // Lens ridges and a highlight.
    p.setPen(QPen(QColor(255, 255, 255, 40), 1));
    p.setBrush(Qt::NoBrush);
    for (double k : {0.35, 0.65}) p.drawEllipse(c, glass * k, glass * k);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(c + QPointF(-glass * 0.38, -glass * 0.45), glass * 0.28, glass * 0.16);
    p.end();
    return img;
}

// Id 294 asks for the day picture and 296 for the night one. The sun's twelve rays are triangles
// at 30° steps, each running from 20 px out to a base 6 px wide at 11 px out, around a disc of
// radius 10. The moon is a disc of radius 15 with an offset disc of radius 13 subtracted, which
// leaves a crescent.
QImage Draw_Sky_Picture(int w, int h, bool day) {
    QImage img = New_Image(w, h, Qt::black);
    QPainter p;
    Begin(p, img);
    QLinearGradient sky(QPointF(0, 0), QPointF(0, h));
    if (day) {
        sky.setColorAt(0, QColor(60, 130, 210));
        sky.setColorAt(1, QColor(170, 214, 245));
    } else {
        sky.setColorAt(0, QColor(6, 10, 30));
        sky.setColorAt(1, QColor(28, 40, 84));
    }
    p.fillRect(img.rect(), sky);
    const QPointF c(w / 2.0, h / 2.0);
    if (day) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 200, 40));
        for (int i = 0; i < 12; ++i) {
            const double a = i * M_PI / 6;
            const QPointF dir(std::cos(a), std::sin(a));
            const QPointF side(-dir.y(), dir.x());
            QPolygonF ray;
            ray << c + dir * 20.0 << c + dir * 11.0 + side * 3.0 << c + dir * 11.0 - side * 3.0;
            p.drawPolygon(ray);
        }
        QRadialGradient g(c + QPointF(-3, -3), 12);
        g.setColorAt(0, QColor(255, 250, 190));
        g.setColorAt(1, QColor(255, 170, 20));
        p.setBrush(g);
        p.setPen(QPen(QColor(210, 120, 0), 1));
        p.drawEllipse(c, 10, 10);
    } else {
        QPainterPath moon;
        moon.addEllipse(QPointF(c.x() - 2, c.y() + 1), 15, 15);
        QPainterPath bite;
        bite.addEllipse(QPointF(c.x() + 6, c.y() - 4), 13, 13);
        p.setPen(QPen(QColor(180, 170, 110), 1));
        p.setBrush(QColor(246, 236, 180));
        p.drawPath(moon.subtracted(bite));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 240));
        // The star positions are fixed pixel coordinates; they do not follow w and h.
        const QPointF stars[] = {{38, 9}, {43, 24}, {31, 38}, {12, 8}, {41, 41}};
        const double sizes[] = {2.2, 1.6, 1.3, 1.2, 1.8};
        for (int i = 0; i < 5; ++i) {
            const double s = sizes[i];
            QPolygonF star;
            for (int k = 0; k < 8; ++k) {
                const double a = k * M_PI / 4;
                // Eight vertices alternate between 1.6·s and 0.35·s, which gives a four-pointed
                // twinkle.
                const double rr = k % 2 ? s * 0.35 : s * 1.6;
                star << stars[i] + QPointF(rr * std::cos(a), rr * std::sin(a));
            }
            p.drawPolygon(star);
        }
    }
    // Antialiasing is off and the rectangle ends at w − 1, h − 1, so the frame is exactly the
    // one-pixel edge of the image.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(INK);
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, w - 1, h - 1);
    p.end();
    return img;
}

QImage Draw_Flag(int id, int w, int h) {
    QImage img = New_Image(w, h, Qt::black);
    QPainter p;
    Begin(p, img);
    // Ids 217, 218 and 222 map to nations 0, 1 and 2; any other id, which in the dispatcher can
    // only be 224, maps to 3.
    const int nation = id == 217 ? 0 : id == 218 ? 1 : id == 222 ? 2 : 3;
    flags::Draw_National_Flag(p, QRectF(0, 0, w, h), nation);
    p.end();
    return img;
}

} // namespace

// Button faces are searched first, then the fixed ids. An id found in neither gives a null QImage.
QImage Draw_Control_Picture(const ui::UiPicture& pic) {
    for (const ButtonFace& face : BUTTON_FACES) {
        if (face.id == pic.id) return Draw_Button(face, pic.width, pic.height);
    }
    switch (pic.id) {
    case 219:
        return Draw_Lamp(pic.width, false);
    case 220:
        return Draw_Lamp(pic.width, true);
    case 294:
        return Draw_Sky_Picture(pic.width, pic.height, true);
    case 296:
        return Draw_Sky_Picture(pic.width, pic.height, false);
    case 217:
    case 218:
    case 222:
    case 224:
        return Draw_Flag(pic.id, pic.width, pic.height);
    default:
        return {};
    }
}

} // namespace gh::pictures
