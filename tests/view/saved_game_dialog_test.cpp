// The saved-game file dialog (Saved Game, Save, Save As) with its list of matching names popped
// up under File name: the keys and clicks the player makes then reach the dialog and its list,
// though the game's other windows drop their input while it is up.

#include <filesystem>

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "platform/input_gate.h"
#include "state/byte_stream.h"
#include "view/view_fixture.h"

namespace gh {
namespace {

// Runs the events until `done` holds or two seconds pass; whether it holds.
template <typename Condition>
bool Wait_Up_To_Two_Seconds(Condition done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 2000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QTest::qSleep(5);
    }
    return done();
}

// The dialog's list of names matching what is typed in File name, while it shows.
QAbstractItemView* Shown_Completer_Popup(QFileDialog& dialog)
{
    for (QLineEdit* edit : dialog.findChildren<QLineEdit*>())
        if (QCompleter* completer = edit->completer(); completer && completer->popup()->isVisible())
            return completer->popup();
    return nullptr;
}

// Keys and clicks come as the window system brings them, to the dialog's window: an open
// pop-up takes them first. The first Escape, or the first click outside the list, closes the
// list and leaves the dialog up, as in any program; the second closes the dialog.
void Press_Escape(QFileDialog& dialog) { QTest::keyClick(dialog.windowHandle(), Qt::Key_Escape); }

void Click_Cancel(QFileDialog& dialog)
{
    const QPushButton* cancel = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel);
    QTest::mouseClick(dialog.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      cancel->mapTo(&dialog, cancel->rect().center()));
}

struct ClosingWay {
    const char* name;
    bool forSaving;
    void (*closeIt)(QFileDialog&);
};

std::ostream& operator<<(std::ostream& out, const ClosingWay& step) { return out << step.name; }

// What was seen while the dialog was up.
struct SeenInTheDialog {
    bool listShown = false;
    QString typedWithTheListUp;
    bool listShownAfterTyping = false;
    bool listShownAfterFirst = true;
    bool dialogUpAfterFirst = false;
    bool stillUpAtTheTimeLimit = false;
};

class SavedGameDialog : public testing::TestWithParam<ClosingWay> {};

TEST_P(SavedGameDialog, TakesKeysAndClicksWithTheListOfNamesPoppedUp)
{
    const ClosingWay& step = GetParam();
    test::ViewFixture f(test::Windowed(1280, 1024));
    std::filesystem::create_directories(f.folder.Path_String() + "/Save");
    ASSERT_TRUE(Write_File(f.folder.Path_String() + "/Save/Brennmark.sav", std::vector<uint8_t>(16, 0)));

    SeenInTheDialog seen;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // A way out should the dialog lock up, so that the test ends and says so.
        QTimer::singleShot(6000, dialog, [&seen, dialog] {
            seen.stillUpAtTheTimeLimit = true;
            dialog->reject();
        });
        // The dialog opens with the focus in File name; the folder is listed in the background.
        ASSERT_TRUE(Wait_Up_To_Two_Seconds([&] { return QApplication::focusWidget() != nullptr; }));
        auto* fileName = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(fileName, nullptr);
        ASSERT_EQ(fileName->objectName(), "fileNameEdit");
        auto* files = dialog->findChild<QAbstractItemView*>("listView");
        ASSERT_NE(files, nullptr);
        ASSERT_TRUE(Wait_Up_To_Two_Seconds([&] { return files->model()->rowCount(files->rootIndex()) > 0; }));

        // The first letter of the save pops the list up; the next letter still reaches the name.
        QTest::keyClick(dialog->windowHandle(), 'B');
        seen.listShown = Wait_Up_To_Two_Seconds([&] { return Shown_Completer_Popup(*dialog) != nullptr; });
        QTest::keyClick(dialog->windowHandle(), 'r');
        seen.typedWithTheListUp = fileName->text();
        seen.listShownAfterTyping = Shown_Completer_Popup(*dialog) != nullptr;

        step.closeIt(*dialog);
        seen.listShownAfterFirst = Shown_Completer_Popup(*dialog) != nullptr;
        seen.dialogUpAfterFirst = dialog->isVisible();
        if (dialog->isVisible()) step.closeIt(*dialog);
    });
    const QString path = f.view->Ask_Saved_Game_Path(step.forSaving);

    EXPECT_TRUE(seen.listShown);
    EXPECT_EQ(seen.typedWithTheListUp, "Br");
    EXPECT_TRUE(seen.listShownAfterTyping);
    EXPECT_FALSE(seen.listShownAfterFirst) << "the first closes the list";
    EXPECT_TRUE(seen.dialogUpAfterFirst) << "and leaves the dialog up";
    EXPECT_FALSE(seen.stillUpAtTheTimeLimit) << "the dialog took no key or click";
    EXPECT_EQ(path, QString()) << "cancelled";
    EXPECT_FALSE(InputGate::Held());
}

INSTANTIATE_TEST_SUITE_P(OpenAndSave, SavedGameDialog,
                         testing::Values(ClosingWay{"OpenEscape", false, Press_Escape},
                                         ClosingWay{"OpenCancel", false, Click_Cancel},
                                         ClosingWay{"SaveEscape", true, Press_Escape},
                                         ClosingWay{"SaveCancel", true, Click_Cancel}),
                         [](const testing::TestParamInfo<ClosingWay>& info) { return std::string(info.param.name); });

} // namespace
} // namespace gh
