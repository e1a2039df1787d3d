// A new game after End Scenario is a game of its own: the file of the game before (saved with
// Ctrl+S, or opened with Saved Game) is not its file. Played at the real main window with keys
// and clicks: the first game gets its file, Ctrl+E ends it (Yes), the scenario manager starts
// "Ice on the Vessna", and Ctrl+S then opens the save dialog; the first game's file is left
// byte for byte as it was.

#include <filesystem>
#include <memory>

#include <QAbstractItemView>
#include <QApplication>
#include <QCursor>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "app/dialog_answers.h"
#include "app/main_frame.h"
#include "app/qarv_app.h"
#include "app/runtime_folder.h"
#include "app/splash_window.h"
#include "dialogs/player_configuration_dialog.h"
#include "dialogs/scenario_manager.h"
#include "dialogs/skin_button.h"
#include "session/save_game.h"
#include "state/saved_game.h"
#include "state/saved_game_samples.h"
#include "support/build_paths.h"
#include "support/game_fixture.h"

namespace gh {
namespace {

namespace fs = std::filesystem;
using test::DialogAnswers;
using test::Is_Box;

// Runs the events until `done` holds or two seconds pass; whether it holds.
template <typename Condition>
bool Wait_For(Condition done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 2000) QTest::qWait(10);
    return done();
}

bool Is_File_Dialog(QWidget& w, QFileDialog::AcceptMode mode)
{
    auto* dialog = qobject_cast<QFileDialog*>(&w);
    return dialog && dialog->acceptMode() == mode;
}

// Picks the scenario in the manager's list and clicks New Game.
void Start_Scenario(QWidget& w, const QString& title)
{
    auto& manager = static_cast<XScenarioManager&>(w);
    const QList<QListWidgetItem*> found = manager.scenarioList->findItems(title, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << title.toStdString();
    manager.scenarioList->scrollToItem(found.front());
    QTest::mouseClick(manager.scenarioList->viewport(), Qt::LeftButton, Qt::NoModifier,
                      manager.scenarioList->visualItemRect(found.front()).center());
    ASSERT_EQ(manager.scenarioList->currentItem(), found.front());
    QTest::mouseClick(manager.findChild<CxSkinButton*>(QString::number(XScenarioManager::IDC_START_SCENARIO)),
                      Qt::LeftButton);
}

// Types the name into File name and saves with Enter. A dialog the test cannot answer is
// cancelled, so that the test ends and says why.
void Save_As(QWidget& w, const QString& name)
{
    auto* fileName = w.findChild<QLineEdit*>("fileNameEdit");
    if (!fileName || !Wait_For([&] { return QApplication::focusWidget() == fileName; })) {
        ADD_FAILURE() << "File name does not have the focus";
        static_cast<QDialog&>(w).reject();
        return;
    }
    QTest::keyClicks(fileName, name);
    QTest::keyClick(w.windowHandle(), Qt::Key_Return);
}

// Clicks the file in the dialog's view of the Save folder, then Open.
void Open_Listed(QWidget& w, const QString& name)
{
    QAbstractItemView* files = nullptr;
    for (auto* view : w.findChildren<QAbstractItemView*>())
        if (view->isVisible() && (view->objectName() == "listView" || view->objectName() == "treeView")) files = view;
    QModelIndex file;
    const bool listed = files && Wait_For([&] {
        for (int row = 0; row < files->model()->rowCount(files->rootIndex()); ++row) {
            const QModelIndex index = files->model()->index(row, 0, files->rootIndex());
            if (index.data().toString() == name) file = index;
        }
        return file.isValid();
    });
    if (!listed) {
        ADD_FAILURE() << name.toStdString() << " is not listed";
        static_cast<QDialog&>(w).reject();
        return;
    }
    files->scrollTo(file);
    QTest::mouseClick(files->viewport(), Qt::LeftButton, Qt::NoModifier, files->visualRect(file).center());
    QTest::mouseClick(w.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Open), Qt::LeftButton);
}

QByteArray File_Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// How the first game came to have its file.
struct FirstFile {
    const char* name;
    bool openedWithSavedGame;  // else a new game of "First Light at Hollin Cross" saved with Ctrl+S
};

std::ostream& operator<<(std::ostream& out, const FirstFile& way) { return out << way.name; }

class NewGameAfterEndScenario : public testing::TestWithParam<FirstFile> {
protected:
    test::RuntimeFolder folder{test::Windowed(1280, 1024)};
    std::unique_ptr<CQARVApp> app;
    CMainFrame* frame = nullptr;
    CQARVView* v = nullptr;
    DialogAnswers answers;

    void SetUp() override
    {
        fs::copy(fs::path(GRIMHOLLOW_RUNTIME_DIR) / "Scenarios", fs::path(folder.Path_String()) / "Scenarios",
                 fs::copy_options::recursive);
        app = std::make_unique<CQARVApp>(AppOptions{folder.Path(), QSize(1280, 1024), {}, {}});
        ASSERT_TRUE(app->InitInstance());
        frame = app->Frame();
        v = frame->View();
        QCursor::setPos(frame->mapToGlobal(QPoint(500, 400)));
    }

    void TearDown() override
    {
        while (QWidget* dialog = QApplication::activeModalWidget())
            if (auto* d = qobject_cast<QDialog*>(dialog)) d->done(0);
        app.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    const CQARVDoc& Doc() const { return *v->GetDocument(); }

    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* target = QApplication::focusWidget();
        if (!target || target->window() != frame) target = v;
        QTest::keyClick(target, Qt::Key(key), modifiers);
        QTest::qWait(10);
    }

    std::string Title() const { return Doc().scenario.title; }

    // The main window is the active one again once the game's dialogs have gone.
    void Back_To_The_Window()
    {
        frame->activateWindow();
        ASSERT_TRUE(Wait_For([&] { return QApplication::activeWindow() == frame; }));
    }
};

TEST_P(NewGameAfterEndScenario, CtrlSAsksForAFileAndLeavesTheOldOneAlone)
{
    const QString saveFolder = folder.Path() + "/Save";
    const QString oldFile = saveFolder + "/X.sav";
    const bool opened = GetParam().openedWithSavedGame;
    auto isManager = [](QWidget& w) { return qobject_cast<XScenarioManager*>(&w) != nullptr; };
    auto isConfiguration = [](QWidget& w) { return qobject_cast<XAI_Config*>(&w) != nullptr; };
    auto pressReturn = [](QWidget& w) { QTest::keyClick(&w, Qt::Key_Return); };

    // --- the first game and its file
    if (opened) {
        test::GameFixture saved;
        test::Put_Sample_Game(saved.doc);
        ASSERT_TRUE(Save_Game_File(saved.game, oldFile.toStdString()));
        answers.Expect("scenario manager: Saved Game", isManager, [](QWidget& w) {
            QTest::mouseClick(w.findChild<CxSkinButton*>(QString::number(XScenarioManager::IDC_LOAD_GAME)),
                              Qt::LeftButton);
        });
        answers.Expect("open dialog: X.sav", [](QWidget& w) { return Is_File_Dialog(w, QFileDialog::AcceptOpen); },
                       [](QWidget& w) { Open_Listed(w, "X.sav"); });
    } else {
        answers.Expect("scenario manager: First Light", isManager,
                       [](QWidget& w) { Start_Scenario(w, "First Light at Hollin Cross"); });
        answers.Expect("configuration: OK", isConfiguration, pressReturn);
    }
    ASSERT_NE(CSplashWnd::Instance(), nullptr);
    QTest::keyClick(CSplashWnd::Instance(), Qt::Key_Space);
    ASSERT_TRUE(Wait_For([&] { return v->game().ui.gameRunning; })) << "the first game never started";
    Back_To_The_Window();
    if (!opened) {
        EXPECT_EQ(Title(), "First Light at Hollin Cross");
        answers.Expect("save dialog: X", [](QWidget& w) { return Is_File_Dialog(w, QFileDialog::AcceptSave); },
                       [](QWidget& w) { Save_As(w, "X"); });
        Key(Qt::Key_S, Qt::ControlModifier);
        Back_To_The_Window();
    }
    const QByteArray before = File_Bytes(oldFile);
    ASSERT_EQ(before.size(), qsizetype(SAVED_GAME_SIZE)) << "the first game has its file";

    // --- Ctrl+E, Yes: the scenario manager starts another scenario
    answers.Expect("Are you sure you want to end this scenario ?",
                   [](QWidget& w) { return Is_Box(w, "Are you sure you want to end this scenario ?"); },
                   [](QWidget& w) {
                       QTest::mouseClick(static_cast<QMessageBox&>(w).button(QMessageBox::Yes), Qt::LeftButton);
                   });
    answers.Expect("scenario manager: Ice on the Vessna", isManager,
                   [](QWidget& w) { Start_Scenario(w, "Ice on the Vessna"); });
    answers.Expect("configuration: OK", isConfiguration, pressReturn);
    Key(Qt::Key_E, Qt::ControlModifier);
    ASSERT_TRUE(Wait_For([&] { return v->game().ui.gameRunning && Title() == "Ice on the Vessna"; }))
        << "the new game never started";
    Back_To_The_Window();

    // --- Ctrl+S in the new game asks where to save it; the dialog is left with Escape
    answers.Expect("save dialog of the new game", [](QWidget& w) { return Is_File_Dialog(w, QFileDialog::AcceptSave); },
                   [](QWidget& w) { QTest::keyClick(w.windowHandle(), Qt::Key_Escape); });
    Key(Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(Wait_For([] { return QApplication::activeModalWidget() == nullptr; }));

    std::vector<std::string> expected;
    if (opened) expected = {"scenario manager: Saved Game", "open dialog: X.sav"};
    else expected = {"scenario manager: First Light", "configuration: OK", "save dialog: X"};
    expected.insert(expected.end(), {"Are you sure you want to end this scenario ?",
                                     "scenario manager: Ice on the Vessna", "configuration: OK",
                                     "save dialog of the new game"});
    EXPECT_EQ(answers.answered, expected);
    EXPECT_EQ(answers.unexpected, std::vector<std::string>{});
    EXPECT_TRUE(File_Bytes(oldFile) == before) << "the first game's file was written over";
    EXPECT_EQ(QDir(saveFolder).entryList(QDir::Files), QStringList{"X.sav"}) << "nothing saved from the dialog left";
}

INSTANTIATE_TEST_SUITE_P(FirstGame, NewGameAfterEndScenario,
                         testing::Values(FirstFile{"SavedWithCtrlS", false}, FirstFile{"OpenedWithSavedGame", true}));

} // namespace
} // namespace gh

