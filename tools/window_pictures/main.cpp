// Draws the window pictures, the cursors and the jump map's cells into the game's folder:
//   window_pictures <game folder> [--contact-sheet <file.png>]
// The contact sheet puts every picture on one page (small ones enlarged) for a person to look at.

#include "painting.h"
#include "pictures.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <vector>

namespace {

using namespace gh;

// Five ids have their own drawer and get the size from the table; every other id goes to
// Draw_Control_Picture and, when that returns a null image, to Draw_Tree_Icon. Whatever comes back
// goes to Save, which rejects a null image or one of the wrong size.
QImage Draw(const ui::UiPicture& pic) {
    switch (pic.id) {
    case 318: return pictures::Draw_Splash(pic.width, pic.height);
    case 317: return pictures::Draw_About(pic.width, pic.height);
    case 320: return pictures::Draw_Turn_Picture(pic.width, pic.height);
    case 175: return pictures::Draw_Fire_Background(pic.width, pic.height);
    case 128: return pictures::Draw_Toolbar(pic.width, pic.height);
    default: break;
    }
    QImage img = pictures::Draw_Control_Picture(pic);
    if (img.isNull()) img = pictures::Draw_Tree_Icon(pic.id, pic.width, pic.height);
    return img;
}

// Returns false on a missing or wrongly sized picture or on a failed write, printing the reason,
// so main can collect failures with ok &= and still draw all the others.
bool Save(const QImage& img, const QString& path, int width, int height) {
    if (img.isNull() || img.width() != width || img.height() != height) {
        std::fprintf(stderr, "window_pictures: %s has no picture of %d x %d\n",
                     qPrintable(path), width, height);
        return false;
    }
    // A picture without a transparent pixel is written without alpha: the game decodes it sooner
    // (the splash and the scenario manager's picture are on the start-up path) and shows it as
    // it is, with no blending to prepare.
    const QImage argb = img.convertToFormat(QImage::Format_ARGB32);
    // The outer loop's condition also tests opaque, so the scan stops at the first pixel whose
    // alpha is under 255.
    bool opaque = true;
    for (int y = 0; y < argb.height() && opaque; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(row[x]) != 255) {
                opaque = false;
                break;
            }
    }
    // Opaque pictures are converted to RGB32 before saving, so the PNG carries no alpha channel;
    // the rest keep ARGB32.
    if (!(opaque ? argb.convertToFormat(QImage::Format_RGB32) : argb).save(path, "PNG")) {
        std::fprintf(stderr, "window_pictures: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

struct Sheet_Item {
    QString name;
    QImage img;
};

// Lays out first, then paints. For example, a 32 x 32 cursor is scaled to 128 x 128; placed at x =
// 14, the next item starts at 14 + 128 + 14 = 156. An item narrower than 70 still takes 70 pixels,
// so the labels under it have room. A row wraps when the item would pass 1400 - gap, and the next
// row starts rowHeight + 20 (for the labels) + gap lower.
QImage Contact_Sheet(const std::vector<Sheet_Item>& items) {
    const int pageWidth = 1400, gap = 14;
    // Lay out left to right; pictures under 100 pixels wide are shown four times larger.
    struct Placed { QPoint at; QImage img; QString name; };
    std::vector<Placed> placed;
    int x = gap, y = gap, rowHeight = 0;
    for (const Sheet_Item& it : items) {
        QImage shown = it.img;
        if (shown.width() < 100) shown = shown.scaled(shown.size() * 4, Qt::KeepAspectRatio,
                                                      Qt::FastTransformation);
        if (x + shown.width() + gap > pageWidth) {
            x = gap;
            y += rowHeight + 20 + gap;
            rowHeight = 0;
        }
        placed.push_back({QPoint(x, y), shown, it.name});
        x += std::max(shown.width(), 70) + gap;
        rowHeight = std::max(rowHeight, shown.height());
    }
    // The height covers the last row plus the same 20-pixel label band and gap that the layout
    // left under each row.
    QImage sheet(pageWidth, y + rowHeight + 20 + gap, QImage::Format_ARGB32);
    sheet.fill(QColor(50, 50, 61));
    QPainter p(&sheet);
    p.setFont(pictures::Label_Font(11, true));
    for (const Placed& pl : placed) {
        // Chequer behind transparent pictures.
        for (int cy = 0; cy < pl.img.height(); cy += 8) {
            // Squares of 8 pixels alternate by the parity of (cx + cy) / 8; the min calls trim the
            // last squares, so the chequer never extends beyond the picture.
            for (int cx = 0; cx < pl.img.width(); cx += 8) {
                p.fillRect(QRect(pl.at.x() + cx, pl.at.y() + cy,
                                 std::min(8, pl.img.width() - cx), std::min(8, pl.img.height() - cy)),
                           ((cx + cy) / 8) % 2 ? QColor(90, 90, 100) : QColor(70, 70, 80));
            }
        }
        p.drawImage(pl.at, pl.img);
        p.setPen(QColor(220, 220, 210));
        // The baseline sits 14 pixels below the picture, inside the 20-pixel band the layout left
        // for it.
        p.drawText(QPoint(pl.at.x(), pl.at.y() + pl.img.height() + 14), pl.name);
    }
    // The painter is ended before the sheet is returned, so every drawing step has been applied to
    // the image.
    p.end();
    return sheet;
}

} // namespace

int main(int argc, char** argv) {
    // Defaults to the offscreen platform so the tool runs without a display; a platform already
    // set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: window_pictures <game folder> [--contact-sheet <file.png>]\n");
        // A usage error exits with 2, while drawing or writing failures exit with 1 at the end.
        return 2;
    }
    const QDir game(args[1]);
    const QString uiDir = game.filePath(QString::fromLatin1(ui::UI_PICTURE_DIR));
    if (!QDir().mkpath(uiDir)) {
        std::fprintf(stderr, "window_pictures: cannot create %s\n", qPrintable(uiDir));
        return 1;
    }
    bool ok = true;
    std::vector<Sheet_Item> sheet;
    for (const ui::UiPicture& pic : ui::UI_PICTURES) {
        const QImage img = Draw(pic);
        // ok &= records a failed picture but lets the loop go on, so one bad entry does not stop
        // the remaining files from being written.
        ok &= Save(img, QDir(uiDir).filePath(QString::fromLatin1(pic.file)), pic.width, pic.height);
        sheet.push_back({QString::number(pic.id), img});
    }
    for (const ui::UiCursor& cur : ui::UI_CURSORS) {
        const QImage img = pictures::Draw_Cursor(cur);
        ok &= Save(img, QDir(uiDir).filePath(QString::fromLatin1(cur.file)), cur.width, cur.height);
        sheet.push_back({QStringLiteral("cursor ") + QString::number(cur.id), img});
    }
    const QImage jump = pictures::Draw_Jump_Map();
    const QString jumpPath = game.filePath(QString::fromLatin1(ui::JUMP_MAP_FILE));
    // The result of mkpath is not checked here; a directory that could not be made shows up as a
    // failure of Write_Bmp24 below.
    QDir().mkpath(QFileInfo(jumpPath).path());
    if (!pictures::Write_Bmp24(jump, jumpPath)) {
        std::fprintf(stderr, "window_pictures: cannot write %s\n", qPrintable(jumpPath));
        ok = false;
    }
    sheet.push_back({QStringLiteral("JumpMap x4"), jump.scaled(jump.size() * 4)});
    // indexOf gives -1 when the option is absent; at > 0 also skips the program name at index 0,
    // and at + 1 < size requires a file name after the option. A failed sheet write also makes the
    // exit code 1.
    const int at = int(args.indexOf(QStringLiteral("--contact-sheet")));
    if (at > 0 && at + 1 < args.size()) {
        ok &= Contact_Sheet(sheet).save(args[at + 1], "PNG");
    }
    return ok ? 0 : 1;
}
