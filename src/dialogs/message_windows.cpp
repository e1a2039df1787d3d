/*
 * Each window paints its whole face (background, picture and text) into an off-screen image in
 * OnInitDialog, and paintEvent only copies that image, so the first frame on the screen is already
 * complete. Each paint reports to the window's FirstFramePause, showEvent arms its fallback timer,
 * and timerEvent asks it whether the pause is over. The window then ends itself: 0 for the turn
 * message, 1 for the band. The band can also be ended by a left click, and it widens itself to fit
 * its line, up to the width of the image it paints.
 */
#include "dialogs/message_windows.h"

#include <algorithm>

#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QShowEvent>
#include <QTimerEvent>

#include "platform/dialog_units.h"
#include "platform/ui_picture_files.h"
#include "platform/ui_pictures.h"

namespace gh {
namespace {

// The tile is drawn at this step across and down the 500 x 300 paper: at x 0 and 256 and at y 0
// and 256. The last row and column are cut off at the paper's edge.
constexpr int TURN_PAPER_TILE = 256;
constexpr int TURN_PAPER_WIDTH = 500;
constexpr int TURN_PAPER_HEIGHT = 300;
// Both the width of the band's image and the upper limit Band_Width returns.
constexpr int BAND_WIDTH = 956;
constexpr int BAND_HEIGHT = 80;
constexpr int TEXT_X = 20;  // where the band's line starts
constexpr int TEXT_Y = 14;

// The size is set in pixels, not points, so the text keeps the same height in pixels on the
// pre-drawn image.
QFont Arial(int pixelHeight)
{
    QFont font("Arial");
    font.setPixelSize(pixelHeight);
    font.setWeight(QFont::Bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

} // namespace

// --- the turn message

MessageDlg::MessageDlg(int turn, const QPixmap& backgroundTile, const QString& programDir,
                       const QCursor& cursor)
    : ModalDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint),
      turn_(turn),
      backgroundTile_(backgroundTile)
{
    setObjectName("MessageDlg");
    setFixedSize(Dlu_To_Pixels_X(284), Dlu_To_Pixels_Y(170));
    setCursor(cursor);
    picture = new QLabel(this);
    picture->setGeometry(Dlu_To_Pixels(7, 7, 269, 135));
    picture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture->setPixmap(Load_Ui_Picture(programDir, ui::PIC_TURN.id));
}

// turn_ counts from zero: a turn_ of 0 shows "TURN   1".
QString MessageDlg::Turn_Text() const { return QString::asprintf("TURN   %d", turn_ + 1); }

void MessageDlg::OnInitDialog()
{
    // The image is drawn once, here, before the window is shown, so the pause never starts on a
    // frame that is missing its text.
    face_ = QImage(TURN_PAPER_WIDTH, TURN_PAPER_HEIGHT, QImage::Format_ARGB32_Premultiplied);
    face_.fill(Qt::black);
    QPainter painter(&face_);
    // With no tile, the paper stays black.
    if (!backgroundTile_.isNull())
        for (int y = 0; y < TURN_PAPER_HEIGHT; y += TURN_PAPER_TILE)
            for (int x = 0; x < TURN_PAPER_WIDTH; x += TURN_PAPER_TILE)
                painter.drawPixmap(x, y, backgroundTile_);
    painter.setFont(Arial(18));
    painter.setPen(QColor(255, 225, 100));
    // The text rectangle runs from (180, 246) to the widget's right and bottom edges, so the line
    // starts at that point.
    painter.drawText(QRect(180, 246, width() - 180, height() - 246), Qt::AlignLeft | Qt::AlignTop,
                     Turn_Text());
}

void MessageDlg::showEvent(QShowEvent* event)
{
    ModalDialog::showEvent(event);
    // If no frame is painted within 1,500 ms, the pause starts anyway.
    pause_.Shown(this);
}

void MessageDlg::timerEvent(QTimerEvent* event)
{
    // Ends also handles the fallback timer: it starts the pause and returns false. Only the pause
    // timer's own event closes the window.
    if (pause_.Ends(event, this)) EndDialog(0);
}

void MessageDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, face_);
    // Reported after the copy. Only the first call starts the pause; later repaints change
    // nothing.
    pause_.Painted(this);
}

// --- the processing band

XProcessingDlg::XProcessingDlg(const std::string& text, const QCursor& cursor)
    : ModalDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint), text(text)
{
    setObjectName("XProcessingDlg");
    setFixedSize(Dlu_To_Pixels_X(411), Dlu_To_Pixels_Y(28));
    setCursor(cursor);
}

int XProcessingDlg::Band_Width(const std::string& text)
{
    // The template's width, or as much as the line needs with its margin on both sides.
    const int needed = QFontMetrics(Arial(20)).horizontalAdvance(QString::fromStdString(text)) + 2 * TEXT_X;
    return std::min(std::max(Dlu_To_Pixels_X(411), needed), BAND_WIDTH);
}

void XProcessingDlg::OnInitDialog()
{
    // The whole line shows ("Administrative Segment: Computer Opponent Processing completed...").
    setFixedSize(Band_Width(text), height());
    // The image is always the full 956 pixels wide, so any width Band_Width picks is painted with
    // no gap. Text past 956 pixels is cut off.
    face_ = QImage(BAND_WIDTH, BAND_HEIGHT, QImage::Format_ARGB32_Premultiplied);
    face_.fill(Qt::black);
    QPainter painter(&face_);
    painter.setFont(Arial(20));
    painter.setPen(QColor(255, 247, 223));
    painter.drawText(QRect(TEXT_X, TEXT_Y, BAND_WIDTH - TEXT_X, BAND_HEIGHT - TEXT_Y), Qt::AlignLeft | Qt::AlignTop,
                     QString::fromStdString(text));
    painter.end();
    raise();
    activateWindow();
}

void XProcessingDlg::showEvent(QShowEvent* event)
{
    ModalDialog::showEvent(event);
    pause_.Shown(this);
}

void XProcessingDlg::timerEvent(QTimerEvent* event)
{
    // Same result as a click.
    if (pause_.Ends(event, this)) EndDialog(1);
}

void XProcessingDlg::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // Stopping both timers keeps a timer event that is already due from ending the dialog a
        // second time.
        pause_.Stop();
        EndDialog(1);
    }
    QDialog::mousePressEvent(event);
}

void XProcessingDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, face_);
    // Same as the turn message: only the first painted frame starts the 2,000 ms.
    pause_.Painted(this);
}

} // namespace gh
