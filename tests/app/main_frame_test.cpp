// The main frame's menu, toolbar 128 and accelerator table, and the Exit command.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QKeyEvent>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

#include <map>

#include <sys/stat.h>
#include <unistd.h>

#include "app/main_frame.h"
#include "app/message_recorder.h"
#include "app/qarv_app.h"
#include "app/runtime_folder.h"
#include "app/splash_window.h"
#include "dialogs/modal_script.h"
#include "platform/profile_file.h"
#include "state/byte_stream.h"
#include "support/file_size_limit.h"
#include "support/named_pipes.h"
#include "support/permissions_enforced.h"
#include "view/command_ids.h"

namespace gh {
namespace {

// The frame of a started app as the player finds it: the splash gone, the frame active.
void Bring_Up_Frame(CQARVApp& app)
{
    CSplashWnd::Hide_Splash();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    app.Frame()->activateWindow();
    QCoreApplication::processEvents();
}

// A key pressed on the map, where the frame's accelerators take it.
void Press_On(QWidget* view, int modifiers, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));
    QApplication::sendEvent(view, &press);
}

std::string File_Text(const QString& path)
{
    std::vector<uint8_t> bytes;
    return Read_File(path.toStdString(), bytes, MAX_PROFILE_BYTES) ? std::string(bytes.begin(), bytes.end()) : std::string();
}

// A scenarios folder of one scenario, whose manager (once the splash has gone) the test answers
// with nothing: the frame stays without a game and without a message.
void Add_Quiet_Scenario(const QString& folder)
{
    QDir(folder).mkpath("Scenarios");
    QFile(folder + "/Scenarios/Quiet.scn").open(QIODevice::WriteOnly);
}

class MainFrame : public testing::Test {
protected:
    test::RuntimeFolder folder{test::Windowed(1280, 1024)};
    test::MessageRecorder boxes;
    // The game start, once the splash has gone, finds one scenario and its manager answers
    // nothing, so the frame stays without a game and without a message.
    test::ModalScript managerLeftAlone{[](QDialog&) { return 0; }};
    CQARVApp app{{.programDir = folder.Path(), .screenSize = QSize(1280, 1024)}};
    CMainFrame* frame = nullptr;

    void SetUp() override
    {
        Add_Quiet_Scenario(folder.Path());
        ASSERT_TRUE(app.InitInstance());
        frame = app.Frame();
        Bring_Up_Frame(app);
    }

    void Press(int modifiers, int key) { Press_On(frame->View(), modifiers, key); }
};

TEST_F(MainFrame, ToolbarHoldsTheTwentyCommandsInOrderWithTheirTips)
{
    QToolBar* bar = frame->Tool_Bar();
    EXPECT_EQ(bar->objectName(), "59392");
    EXPECT_EQ(bar->iconSize(), QSize(17, 17));
    std::vector<std::string> tips;
    int separators = 0;
    for (QAction* action : bar->actions()) {
        if (action->isSeparator()) ++separators;
        else tips.push_back(action->toolTip().toStdString());
    }
    EXPECT_EQ(separators, 7);
    EXPECT_EQ(tips, (std::vector<std::string>{
                        "End Scenario", "Save As", "Jump Map", "Units On", "Order of the Battle",
                        "Scenario Objectives", "Display Exit Hexes", "Display Covered Arc",
                        "Fire Range", "LOS Tool", "Rout Tool", "Markers", "Fire Interruption",
                        "Hex Dot", "Hex Text", "Color Unit Panel", "Color Log Window", "Sound FX",
                        "Background Sound", "Check LOS"}));
    // A toolbar button is its menu item: the same command and check mark.
    EXPECT_EQ(bar->actions()[0], frame->Command_Action(cmd::END_SCENARIO));
}

TEST_F(MainFrame, CheckMarksFollowTheOptions)
{
    EXPECT_TRUE(frame->Command_Action(cmd::UNITS_ON)->isChecked());
    EXPECT_TRUE(frame->Command_Action(cmd::EXIT_HEXES)->isChecked());
    EXPECT_FALSE(frame->Command_Action(cmd::HEX_DOT)->isChecked());
    EXPECT_FALSE(frame->Command_Action(cmd::SOUND_FX)->isChecked());
    EXPECT_FALSE(frame->Command_Action(cmd::JUMP_MAP)->isCheckable());
}

TEST_F(MainFrame, MenuItemsCarryTheirKeysInTheirTexts)
{
    EXPECT_EQ(frame->Command_Action(cmd::FILE_SAVE_AS)->text(), "&Save Game...\tCtrl+S");
    EXPECT_EQ(frame->Command_Action(cmd::FIRE_INTERRUPTION)->text(), "Fire &Interruption\tCtrl+I");
    EXPECT_EQ(frame->Command_Action(cmd::APP_ABOUT)->text(), "About Grimhollow...");
    EXPECT_EQ(frame->Command_Action(cmd::FILE_SAVE), nullptr);  // Ctrl+S only
    EXPECT_EQ(frame->menuBar()->actions().size(), 6);
}

TEST_F(MainFrame, ExitAsksAndEndsTheRunOnlyOnYes)
{
    frame->Command_Action(cmd::APP_EXIT)->trigger();
    ASSERT_EQ(boxes.Texts(), std::vector<std::string>{"Are you sure you want to exit ?"});
    EXPECT_EQ(boxes.boxes[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(boxes.boxes[0].icon, MessageIcon::Question);
    QCoreApplication::processEvents();
    EXPECT_TRUE(frame->isVisible());

    boxes.yesNoAnswers = {true};
    frame->Command_Action(cmd::APP_EXIT)->trigger();
    QCoreApplication::processEvents();
    EXPECT_FALSE(frame->isVisible());
}

TEST_F(MainFrame, CtrlQIsExitAndCtrlIIsNothing)
{
    Press(Qt::ControlModifier, Qt::Key_I);
    EXPECT_TRUE(boxes.boxes.empty());
    Press(Qt::ControlModifier, Qt::Key_Q);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Are you sure you want to exit ?"});
}

// An option that cannot be written to Configuration.ini is still switched for this game, and
// the player is told it is not kept, and why (here the disk is full).
TEST_F(MainFrame, AnOptionThatCannotBeKeptSaysSoAndWhy)
{
    const QString configuration = folder.Path() + "/Configuration.ini";
    QFile file(configuration);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    {
        test::FileSizeLimit fullDisk(rlim_t(before.size()));  // the key written makes it longer
        Press(Qt::ControlModifier, Qt::Key_H);
    }
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"The option cannot be kept in \"" +
                                                      configuration.toStdString() + "\". File too large."});
    EXPECT_FALSE(frame->Command_Action(cmd::EXIT_HEXES)->isChecked());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

// Configuration.ini made read-only is not rewritten when an option is switched: the player is
// told it is not kept, and why, and the file keeps its bytes and permissions (the option is still
// switched for this game). Writable in a folder that takes no new file, it is written in place.
// Every user is held to the permissions here, root too.
TEST_F(MainFrame, AnOptionIsKeptAsThePermissionsOfTheConfigurationAndItsFolderAllow)
{
    const std::string configuration = folder.Path_String() + "/Configuration.ini";
    const std::string place = folder.Path_String();
    struct stat folderWas {};
    ASSERT_EQ(::stat(place.c_str(), &folderWas), 0);
    struct Case {
        const char* name;
        mode_t file, folder;
        bool soundFx;                // Ctrl+N switches Sound FX, from off
        std::string added;           // to the file
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"read-only file", 0444, 0755, true, "",
         {"The option cannot be kept in \"" + configuration + "\". Permission denied."}},
        {"read-only folder", 0644, 0555, false, "SoundFX=No\n", {}},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> before;
        ASSERT_TRUE(Read_File(configuration, before, MAX_PROFILE_BYTES));
        ASSERT_EQ(::chmod(configuration.c_str(), c.file), 0);
        struct stat file {};
        ASSERT_EQ(::stat(configuration.c_str(), &file), 0);
        ASSERT_EQ(::chmod(place.c_str(), c.folder), 0);
        boxes.boxes.clear();
        {
            test::PermissionsEnforced enforced;
            Press(Qt::ControlModifier, Qt::Key_N);
        }
        ASSERT_EQ(::chmod(place.c_str(), folderWas.st_mode & 07777), 0);

        EXPECT_EQ(boxes.Texts(), c.messages) << c.name;
        EXPECT_EQ(frame->Command_Action(cmd::SOUND_FX)->isChecked(), c.soundFx) << c.name;
        std::vector<uint8_t> after;
        ASSERT_TRUE(Read_File(configuration, after, MAX_PROFILE_BYTES));
        EXPECT_EQ(std::string(after.begin(), after.end()), std::string(before.begin(), before.end()) + c.added) << c.name;
        struct stat now {};
        ASSERT_EQ(::stat(configuration.c_str(), &now), 0);
        EXPECT_EQ(now.st_mode & 07777, c.file) << c.name;
        EXPECT_EQ(now.st_ino, file.st_ino) << c.name << ": the same file, not one put in its place";
        EXPECT_EQ(QDir(folder.Path()).entryList({".Configuration.ini*"}, QDir::Files | QDir::Hidden).size(), 0)
            << c.name << ": no new file is left";
    }
}

// Configuration.ini there but not to be read (a named pipe, a file the player may write but not
// read) is not replaced when an option is switched: his other keys would be lost and the next
// start would find no window size. He is told it is not kept and why, as for a read-only file;
// the option is still switched for this game, and the pipe is not waited on. Every user is held
// to the permissions here, root too.
TEST_F(MainFrame, AnOptionIsNotKeptInAConfigurationThatCannotBeRead)
{
    const std::string configuration = folder.Path_String() + "/Configuration.ini";
    std::vector<uint8_t> original;
    ASSERT_TRUE(Read_File(configuration, original, MAX_PROFILE_BYTES));
    struct Case {
        const char* name;
        bool pipe;
        mode_t mode;
        std::string message;
    };
    const Case cases[] = {
        {"named pipe", true, 0644, "The option cannot be kept in \"" + configuration + "\". It is a named pipe."},
        {"write-only file", false, 0200, "The option cannot be kept in \"" + configuration + "\". Permission denied."},
    };
    for (const Case& c : cases) {
        ::unlink(configuration.c_str());
        if (c.pipe) {
            ASSERT_TRUE(test::Replace_By_Named_Pipe(configuration)) << c.name;
        } else {
            ASSERT_TRUE(Write_File(configuration, original)) << c.name;
        }
        ASSERT_EQ(::chmod(configuration.c_str(), c.mode), 0) << c.name;
        struct stat before {};
        ASSERT_EQ(::lstat(configuration.c_str(), &before), 0) << c.name;
        const bool soundFx = frame->Command_Action(cmd::SOUND_FX)->isChecked();
        boxes.boxes.clear();
        {
            const test::TimeLimit limit(10, "an option kept in a named pipe");
            test::PermissionsEnforced enforced;
            Press(Qt::ControlModifier, Qt::Key_N);
        }

        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{c.message}) << c.name;
        EXPECT_EQ(frame->Command_Action(cmd::SOUND_FX)->isChecked(), !soundFx) << c.name;
        struct stat after {};
        ASSERT_EQ(::lstat(configuration.c_str(), &after), 0) << c.name;
        EXPECT_EQ(after.st_ino, before.st_ino) << c.name << ": the same file, not one put in its place";
        EXPECT_EQ(after.st_mode, before.st_mode) << c.name;
        EXPECT_EQ(S_ISFIFO(after.st_mode), c.pipe) << c.name;
        if (!c.pipe) {
            ASSERT_EQ(::chmod(configuration.c_str(), 0644), 0) << c.name;  // read back by any user
            EXPECT_EQ(File_Text(folder.Path() + "/Configuration.ini"), std::string(original.begin(), original.end())) << c.name;
        }
        EXPECT_EQ(QDir(folder.Path()).entryList({".Configuration.ini*"}, QDir::Files | QDir::Hidden).size(), 0)
            << c.name << ": no new file is left";
    }
}

// Configuration.ini kept elsewhere and linked in: an option is written where the link points,
// and the link stays.
TEST_F(MainFrame, AnOptionIsWrittenThroughALinkedConfiguration)
{
    const QString configuration = folder.Path() + "/Configuration.ini";
    const QString kept = folder.Path() + "/Save/settings.ini";
    ASSERT_TRUE(QFile::rename(configuration, kept));
    ASSERT_TRUE(QFile::link("Save/settings.ini", configuration));
    Press(Qt::ControlModifier, Qt::Key_H);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{});
    EXPECT_TRUE(QFileInfo(configuration).isSymLink());
    QFile file(kept);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("ExitHex=No\n"));
}

// Configuration.ini removed while the game runs (by the player, or anything else): the option he
// then changes writes the whole file, every key a start reads with the value this game runs on,
// so the next start runs as he left it (a file of that one key would have no window size, and
// the start would refuse it). Where the file is there, that one key is written.
TEST(MainFrameSettings, AnOptionChangedWithoutTheConfigurationWritesItWhole)
{
    std::map<std::string, std::string> options = test::Windowed(1280, 1024);
    options["ExitHex"] = "No";
    options["HexDot"] = "Yes";
    options["ScenarioDifficulty"] = "3";
    const std::string original =
        "[Options]\nExitHex=No\nHexDot=Yes\nScenarioDifficulty=3\nSizex=1280\nSizey=1024\nWindowed=Yes\n";
    struct Case {
        const char* name;
        bool removed;         // before Ctrl+N switches Sound FX on
        std::string written;  // the file then
    };
    const Case cases[] = {
        {"there", false, original + "SoundFX=Yes\n"},
        {"removed", true,
         "[Options]\nObjectives=Yes\nSoundBackground=No\nScenarioDifficulty=3\nCoveredArc=Yes\nExitHex=No\n"
         "FireRange=Yes\nLOSTool=Yes\nFireInterruption=Yes\nDisplayRoutTool=Yes\nDisplayMarkers=Yes\n"
         "SoundFX=Yes\nHexDot=Yes\nTextLabels=Yes\nColorUnitControlPanel=Yes\nColorLogWindow=Yes\n"
         "Windowed=Yes\nSizex=1280\nSizey=1024\n"},
    };
    for (const Case& c : cases) {
        test::RuntimeFolder folder(options);
        Add_Quiet_Scenario(folder.Path());
        const QString configuration = folder.Path() + "/Configuration.ini";
        ASSERT_EQ(File_Text(configuration), original);
        test::MessageRecorder boxes;
        test::ModalScript managerLeftAlone{[](QDialog&) { return 0; }};
        // A screen larger than the window: a start that lost the window's keys shows it.
        const AppOptions start{.programDir = folder.Path(), .screenSize = QSize(1920, 1080)};
        {
            CQARVApp app(start);
            ASSERT_TRUE(app.InitInstance()) << c.name;
            Bring_Up_Frame(app);
            if (c.removed) {
                ASSERT_TRUE(QFile::remove(configuration));
            }
            Press_On(app.Frame()->View(), Qt::ControlModifier, Qt::Key_N);
            EXPECT_EQ(boxes.Texts(), std::vector<std::string>{}) << c.name;
        }
        EXPECT_EQ(File_Text(configuration), c.written) << c.name;

        CQARVApp next(start);
        ASSERT_TRUE(next.InitInstance()) << c.name << ": " << (boxes.boxes.empty() ? std::string() : boxes.boxes[0].text);
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{}) << c.name;
        EXPECT_TRUE(next.View()->Option_Flag(cmd::SOUND_FX)) << c.name;
        EXPECT_FALSE(next.View()->Option_Flag(cmd::EXIT_HEXES)) << c.name;
        EXPECT_TRUE(next.View()->Option_Flag(cmd::HEX_DOT)) << c.name;
        EXPECT_EQ(next.View()->game().ui.difficulty, 3) << c.name;
        EXPECT_EQ(next.Frame()->size(), QSize(1280, 1024)) << c.name;
    }
}

// While the scenario manager is up no menu or toolbar command acts: the menu bar and the
// toolbar are greyed, and a click on a toolbar button asks nothing. They are back once it has gone.
TEST(MainFrameCommands, AreGreyedWhileTheScenarioManagerIsUp)
{
    test::RuntimeFolder folder{test::Windowed(1280, 1024)};
    test::MessageRecorder boxes;
    QDir(folder.Path()).mkpath("Scenarios");
    QFile(folder.Path() + "/Scenarios/Quiet.scn").open(QIODevice::WriteOnly);
    CMainFrame* frame = nullptr;
    struct Seen {
        bool menuBar, toolBar;
    };
    std::vector<Seen> seen;
    test::ModalScript manager{[&](QDialog& dialog) {
        if (dialog.objectName() != "XScenarioManager") return 0;
        QToolBar* bar = frame->Tool_Bar();
        seen.push_back({frame->menuBar()->isEnabled(), bar->isEnabled()});
        QWidget* endScenario = bar->widgetForAction(frame->Command_Action(cmd::END_SCENARIO));
        QTest::mouseClick(endScenario, Qt::LeftButton);
        return 0;
    }};
    CQARVApp app{{.programDir = folder.Path(), .screenSize = QSize(1280, 1024)}};
    ASSERT_TRUE(app.InitInstance());
    frame = app.Frame();
    CSplashWnd::Hide_Splash();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();

    ASSERT_EQ(seen.size(), 1u) << "the scenario manager did not come up";
    EXPECT_FALSE(seen[0].menuBar);
    EXPECT_FALSE(seen[0].toolBar);
    EXPECT_TRUE(boxes.boxes.empty()) << "End Scenario asked: " << boxes.Texts().front();
    EXPECT_TRUE(frame->menuBar()->isEnabled());
    EXPECT_TRUE(frame->Tool_Bar()->isEnabled());
}

} // namespace
} // namespace gh
