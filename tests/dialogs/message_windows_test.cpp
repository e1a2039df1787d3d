// The turn message and the processing band: their texts and how they close themselves.

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <gtest/gtest.h>

#include "dialogs/message_windows.h"
#include "support/build_paths.h"

namespace gh {
namespace {

TEST(TurnMessage, ReadsTheNextTurnAndClosesAfterOneAndAHalfSeconds)
{
    MessageDlg message(0, QPixmap(), GRIMHOLLOW_RUNTIME_DIR, QCursor());
    EXPECT_EQ(message.Turn_Text(), "TURN   1");
    EXPECT_EQ(MessageDlg(6, QPixmap(), GRIMHOLLOW_RUNTIME_DIR, QCursor()).Turn_Text(), "TURN   7");
    EXPECT_EQ(message.picture->pixmap().size(), QSize(400, 216));

    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(message.DoModal(), 0);
    EXPECT_GE(clock.elapsed(), 1400);
    EXPECT_LT(clock.elapsed(), 3000);
}

TEST(ProcessingMessage, ClosesAfterTwoSecondsOrAtAClick)
{
    XProcessingDlg waited("Fire Segment: Computer Opponent Processing completed...");
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(waited.DoModal(), 1);
    EXPECT_GE(clock.elapsed(), 1900);
    EXPECT_LT(clock.elapsed(), 3500);

    XProcessingDlg clicked("");
    clicked.Set_Text("Rout Segment: Computer Opponent Processing completed...");
    EXPECT_EQ(clicked.text, "Rout Segment: Computer Opponent Processing completed...");
    QTimer::singleShot(100, &clicked, [&] {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), QPointF(10, 10), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&clicked, &press);
    });
    clock.restart();
    EXPECT_EQ(clicked.DoModal(), 1);
    EXPECT_LT(clock.elapsed(), 1500);
}

// What the window shows on the screen at the moment its pause begins: the first frame it put
// there. The window is shown and the events run until its pause has begun.
template <typename TimedWindow>
QImage Frame_When_Its_Pause_Begins(TimedWindow& window, bool& begunAtOnce)
{
    QImage frame;
    const ModalHandler previous = Set_Modal_Handler([&](QDialog& dialog) {
        begunAtOnce = window.Pause_Started();
        dialog.show();
        QElapsedTimer clock;
        clock.start();
        while (!window.Pause_Started() && clock.elapsed() < 5000) QCoreApplication::processEvents();
        frame = dialog.screen()->grabWindow(dialog.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        dialog.hide();
        return 0;
    });
    window.DoModal();
    Set_Modal_Handler(previous);
    return frame;
}

int Pixels_Of(const QImage& image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == colour;
    return count;
}

// A timed window's time runs from its first painted frame, and that frame already holds its
// text: a window shown on a loaded machine is never a blank bar for part of its time.
TEST(TimedWindows, TheFirstFrameHoldsTheTextWhenThePauseBegins)
{
    {
        XProcessingDlg band("Movement Segment: Computer Opponent Processing completed...");
        bool begunAtOnce = true;
        const QImage frame = Frame_When_Its_Pause_Begins(band, begunAtOnce);
        EXPECT_FALSE(begunAtOnce) << "the band's pause began before it was shown";
        ASSERT_FALSE(frame.isNull()) << "the band had painted nothing when its pause began";
        EXPECT_GT(Pixels_Of(frame, qRgb(255, 247, 223)), 200) << "the band's first frame has no text";
    }
    {
        MessageDlg turn(3, QPixmap(), GRIMHOLLOW_RUNTIME_DIR, QCursor());
        bool begunAtOnce = true;
        const QImage frame = Frame_When_Its_Pause_Begins(turn, begunAtOnce);
        EXPECT_FALSE(begunAtOnce) << "the turn message's pause began before it was shown";
        ASSERT_FALSE(frame.isNull()) << "the turn message had painted nothing when its pause began";
        EXPECT_GT(Pixels_Of(frame, qRgb(255, 225, 100)), 50) << "the turn message's first frame has no line";
    }
}

} // namespace
} // namespace gh
