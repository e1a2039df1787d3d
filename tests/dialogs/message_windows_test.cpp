// The turn message and the processing band: their texts and how they close themselves.

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMouseEvent>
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

} // namespace
} // namespace gh
