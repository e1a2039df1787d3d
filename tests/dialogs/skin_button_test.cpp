// The skinned button: its pictures by state, its own check state (changed before the parent
// hears of the click), press-drag-release, the radio group and the keys it ignores.

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include "dialogs/skin_button.h"

namespace gh {
namespace {

QPixmap Filled(QColor colour)
{
    QPixmap picture(90, 30);
    picture.fill(colour);
    return picture;
}

// Sends one left-button mouse event: `held` is the button state after the event, so a press holds
// the left button and a release holds none.
void Send_Mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButtons held)
{
    QMouseEvent event(type, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton, held,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// The default point {45, 15} is the centre of the 90×30 button that Make lays out, so presses and
// releases land inside it.
void Press(QWidget* w, QPoint at = {45, 15})
{
    Send_Mouse(w, QEvent::MouseButtonPress, at, Qt::LeftButton);
}
// A move with the left button held is a drag, which lets the press-drag-release tests move off and
// back over the button.
void Move(QWidget* w, QPoint at) { Send_Mouse(w, QEvent::MouseMove, at, Qt::LeftButton); }
void Release(QWidget* w, QPoint at = {45, 15})
{
    Send_Mouse(w, QEvent::MouseButtonRelease, at, Qt::NoButton);
}
void Click(QWidget* w)
{
    Press(w);
    Release(w);
}

class SkinButton : public testing::Test {
protected:
    QWidget form;
    // The two pictures have different colours, so a grab can tell which one was painted at the
    // centre pixel.
    const QPixmap normal = Filled(Qt::darkGray);
    const QPixmap pressed = Filled(Qt::yellow);

    // Each button is placed at the form's top-left at 90×30, the size of both pictures.
    CxSkinButton* Make(CxSkinButton::Kind kind)
    {
        auto* button = new CxSkinButton(&form, kind);
        button->setGeometry(0, 0, 90, 30);
        button->Set_Bitmaps(normal, pressed);
        return button;
    }
    void SetUp() override { form.show(); }
};

// Compares the pixmaps' cache keys rather than their pixels, so this holds only when Shown_Bitmap
// hands back the very pixmap given to Set_Bitmaps, or a copy sharing its data.
bool Same(const QPixmap& a, const QPixmap& b) { return a.cacheKey() == b.cacheKey(); }

TEST_F(SkinButton, CheckBoxReportsItsNewStateInsideItsClickHandler)
{
    CxSkinButton* box = Make(CxSkinButton::CHECK_BOX);
    std::vector<int> seenByHandler;
    // The handler reads the check state while `clicked` is being delivered, so the recorded values
    // show the state had already changed before the parent heard of the click.
    QObject::connect(box, &QAbstractButton::clicked, [&] { seenByHandler.push_back(box->GetCheck()); });

    Click(box);
    EXPECT_EQ(seenByHandler, std::vector<int>{1});
    EXPECT_TRUE(Same(box->Shown_Bitmap(), pressed));
    Click(box);
    EXPECT_EQ(seenByHandler, (std::vector<int>{1, 0}));
    EXPECT_TRUE(Same(box->Shown_Bitmap(), normal));
}

TEST_F(SkinButton, DraggingOffBeforeReleasingGivesNoClickAndNoChange)
{
    CxSkinButton* box = Make(CxSkinButton::CHECK_BOX);
    int clicks = 0;
    QObject::connect(box, &QAbstractButton::clicked, [&] { ++clicks; });

    Press(box);
    EXPECT_TRUE(Same(box->Shown_Bitmap(), pressed));
    // x = 200 lies beyond the button's 90-pixel width, so this is a drag off it.
    Move(box, {200, 15});
    EXPECT_TRUE(Same(box->Shown_Bitmap(), normal));
    Move(box, {45, 15});  // back over it: pushed again
    EXPECT_TRUE(Same(box->Shown_Bitmap(), pressed));
    Move(box, {200, 15});
    Release(box, {200, 15});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(box->GetCheck(), 0);
    EXPECT_TRUE(Same(box->Shown_Bitmap(), normal));
}

TEST_F(SkinButton, PushButtonNeverChecksAndClicksOnRelease)
{
    CxSkinButton* push = Make(CxSkinButton::PUSH_BUTTON);
    int clicks = 0;
    QObject::connect(push, &QAbstractButton::clicked, [&] { ++clicks; });
    // A push button ignores SetCheck, so GetCheck stays 0.
    push->SetCheck(1);
    EXPECT_EQ(push->GetCheck(), 0);
    Press(push);
    EXPECT_EQ(clicks, 0);
    Release(push);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(push->GetCheck(), 0);
}

TEST_F(SkinButton, CheckedRadioButtonUnchecksTheOthersOfItsGroupOnly)
{
    CxSkinButton* a = Make(CxSkinButton::RADIO_BUTTON);
    CxSkinButton* b = Make(CxSkinButton::RADIO_BUTTON);
    CxSkinButton* other = Make(CxSkinButton::RADIO_BUTTON);
    a->Set_Group(1);
    b->Set_Group(1);
    other->Set_Group(2);
    a->SetCheck(1);
    other->SetCheck(1);
    // Flushes the posted requests that the two SetCheck calls may have queued before the click is
    // sent.
    QCoreApplication::processEvents();

    Click(b);
    EXPECT_EQ(b->GetCheck(), 1);
    QCoreApplication::processEvents();  // the group is told through posted requests
    EXPECT_EQ(a->GetCheck(), 0);
    EXPECT_EQ(other->GetCheck(), 1);
    // Clicking a checked radio button leaves it checked.
    Click(b);
    EXPECT_EQ(b->GetCheck(), 1);
}

TEST_F(SkinButton, KeysDoNotPressAFocusedButton)
{
    CxSkinButton* push = Make(CxSkinButton::PUSH_BUTTON);
    int clicks = 0;
    QObject::connect(push, &QAbstractButton::clicked, [&] { ++clicks; });
    push->setFocus();
    // A space key press and release are sent straight to the focused button; neither may press it
    // or click it.
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent space(type, Qt::Key_Space, Qt::NoModifier, " ");
        QApplication::sendEvent(push, &space);
    }
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(push->isDown());
}

TEST_F(SkinButton, DisabledButtonShowsItsNormalPicture)
{
    CxSkinButton* box = Make(CxSkinButton::CHECK_BOX);
    box->SetCheck(1);
    box->setEnabled(false);
    EXPECT_TRUE(Same(box->Shown_Bitmap(), normal));
    // The painted centre pixel must match the normal picture's colour while the button is
    // disabled, and the pressed picture's colour once it is enabled again, since it is still
    // checked.
    EXPECT_EQ(box->grab().toImage().pixelColor(45, 15), QColor(Qt::darkGray));
    box->setEnabled(true);
    EXPECT_EQ(box->grab().toImage().pixelColor(45, 15), QColor(Qt::yellow));
}

TEST_F(SkinButton, DoubleClickCountsAsASecondPress)
{
    CxSkinButton* box = Make(CxSkinButton::CHECK_BOX);
    int clicks = 0;
    QObject::connect(box, &QAbstractButton::clicked, [&] { ++clicks; });
    Click(box);
    // The double-click event stands in for the second press, and the release after it completes a
    // second click, so the check goes from 1 back to 0.
    Send_Mouse(box, QEvent::MouseButtonDblClick, {45, 15}, Qt::LeftButton);
    Release(box);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(box->GetCheck(), 0);
}

} // namespace
} // namespace gh
