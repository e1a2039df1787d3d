// The saved-game file dialog (Saved Game, Save, Save As) with its list of matching names popped
// up under File name: the keys and clicks the player makes then reach the dialog and its list,
// though the game's other windows drop their input while it is up.

#include <algorithm>
#include <filesystem>

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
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

// Save As with the given name typed and Enter pressed: what the dialog showed then (the note
// under the name, whether Save could be pressed, whether it was still up).
struct TypedName {
    QString noteShown;  // empty: no note
    bool saveEnabled = false;
    bool upAfterEnter = false;
};

TypedName Save_As_Typing(test::ViewFixture& f, const QString& name)
{
    TypedName seen;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        QTimer::singleShot(6000, dialog, [dialog] { dialog->reject(); });  // should it lock up
        ASSERT_TRUE(Wait_Up_To_Two_Seconds([&] { return QApplication::focusWidget() != nullptr; }));
        auto* fileName = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(fileName, nullptr);
        // Letter by letter, as typed (QTest's own typing takes ASCII only).
        for (QChar letter : name)
            QTest::sendKeyEvent(QTest::Click, fileName, Qt::Key_unknown, QString(letter), Qt::NoModifier);
        const auto* note = dialog->findChild<QLabel*>("nameNote");
        seen.noteShown = note && note->isVisible() ? note->text() : QString();
        seen.saveEnabled = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save)->isEnabled();
        QTest::keyClick(dialog->windowHandle(), Qt::Key_Return);
        seen.upAfterEnter = dialog->isVisible();
        if (dialog->isVisible()) Press_Escape(*dialog);
    });
    f.view->OnFileSaveAs();
    return seen;
}

std::vector<std::string> Saves(const test::ViewFixture& f)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(f.folder.Path_String() + "/Save"))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Double quotes are part of the name: the game is saved under the name as typed.
TEST(SaveAs, ANameWithDoubleQuotesIsSavedAsTyped)
{
    test::ViewFixture f(test::Windowed(1280, 1024));
    std::filesystem::create_directories(f.folder.Path_String() + "/Save");
    const TypedName seen = Save_As_Typing(f, "my \"quoted\" game");
    EXPECT_FALSE(seen.upAfterEnter);
    EXPECT_EQ(Saves(f), std::vector<std::string>{"my \"quoted\" game.sav"});
    EXPECT_EQ(f.doc->savePath, f.folder.Path_String() + "/Save/my \"quoted\" game.sav");
    EXPECT_EQ(f.boxes.Texts(), std::vector<std::string>{});

    // Saved again under that name, the file there is replaced only on Yes.
    f.boxes.yesNoAnswers = {true};
    Save_As_Typing(f, "my \"quoted\" game");
    EXPECT_EQ(f.boxes.Texts(), std::vector<std::string>{"my \"quoted\" game.sav already exists.\nDo you want to replace it?"});
    EXPECT_EQ(Saves(f), std::vector<std::string>{"my \"quoted\" game.sav"});
}

// A name longer than a file name may be (255 bytes with ".sav") is not taken, and the dialog
// says why under the name: Qt greys Save out for one of more than 255 letters, and leaves it for
// one of fewer letters but more bytes, which Save then refuses.
TEST(SaveAs, ANameTooLongForAFileSaysWhy)
{
    test::ViewFixture f(test::Windowed(1280, 1024));
    std::filesystem::create_directories(f.folder.Path_String() + "/Save");
    struct Case { QString name; QString note; bool saveEnabled; };
    for (const Case& c : {Case{QString(252, 'a'), "File name too long: 256 bytes, at most 255.", false},
                          Case{QString(130, QChar(0xE9)), "File name too long: 264 bytes, at most 255.", true}}) {
        const TypedName seen = Save_As_Typing(f, c.name);
        EXPECT_EQ(seen.noteShown, c.note);
        EXPECT_EQ(seen.saveEnabled, c.saveEnabled);
        EXPECT_TRUE(seen.upAfterEnter);
    }
    EXPECT_EQ(Saves(f), std::vector<std::string>{});

    // One letter fewer fits: no note, and the game is saved.
    const TypedName fits = Save_As_Typing(f, QString(251, 'a'));
    EXPECT_EQ(fits.noteShown, QString());
    EXPECT_TRUE(fits.saveEnabled);
    EXPECT_FALSE(fits.upAfterEnter);
    EXPECT_EQ(Saves(f), std::vector<std::string>{std::string(251, 'a') + ".sav"});
}

} // namespace
} // namespace gh
