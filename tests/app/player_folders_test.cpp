// An installed game: the data is read from its share folder, while the player's settings and
// saved games live in his own folders; the save dialogs open there and every option is written
// there, never into the installed files.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "app/main_frame.h"
#include "app/message_recorder.h"
#include "app/qarv_app.h"
#include "app/runtime_folder.h"
#include "dialogs/modal_script.h"
#include "support/named_pipes.h"
#include "support/permissions_enforced.h"
#include "view/command_ids.h"
#include "view/qarv_view.h"

namespace gh {
namespace {

QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(PlayerFolders, AnInstalledGameKeepsThePlayersSettingsAndSavesInHisFolders)
{
    test::RuntimeFolder share(test::Windowed(1280, 1024));  // the installed data and defaults
    const QByteArray defaults = Contents(share.Path() + "/Configuration.ini");
    QTemporaryDir home;
    const GameFolders folders{share.Path(), home.path() + "/config/grimhollow/Configuration.ini",
                              home.path() + "/data/grimhollow/Save", true};

    test::MessageRecorder boxes;
    QString dialogFolder;
    test::ModalScript modals([&dialogFolder](QDialog& dialog) {
        if (auto* files = qobject_cast<QFileDialog*>(&dialog)) dialogFolder = files->directory().absolutePath();
        return int(QDialog::Rejected);
    });
    CQARVApp app({{}, QSize(1920, 1080), {}, folders});
    ASSERT_TRUE(app.InitInstance());
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{}) << "the data was found in the share folder";
    EXPECT_EQ(app.Program_Dir(), share.Path());
    EXPECT_EQ(Contents(folders.configuration), defaults) << "the first start copies the defaults";
    EXPECT_TRUE(QFileInfo(folders.save).isDir());

    app.View()->OnCommand(cmd::HEX_DOT);
    EXPECT_TRUE(Contents(folders.configuration).contains("HexDot=Yes\n"));
    EXPECT_EQ(Contents(share.Path() + "/Configuration.ini"), defaults) << "the installed defaults stay as they are";

    app.View()->OnFileSaveAs();
    EXPECT_EQ(dialogFolder, folders.save);
}

// The game's warnings (qWarning) while it lives, as the start prints them on stderr; Qt's own
// go on to the handler before it.
class GameWarnings {
public:
    GameWarnings()
    {
        sink_ = &texts;
        previous_ = qInstallMessageHandler(&Take);
    }
    ~GameWarnings()
    {
        qInstallMessageHandler(previous_);
        sink_ = nullptr;
    }
    GameWarnings(const GameWarnings&) = delete;
    GameWarnings& operator=(const GameWarnings&) = delete;

    std::vector<std::string> texts;

private:
    static void Take(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (type == QtWarningMsg && text.startsWith("Grimhollow: ")) sink_->push_back(text.toStdString());
        else if (previous_) previous_(type, context, text);
    }
    static inline std::vector<std::string>* sink_ = nullptr;
    static inline QtMessageHandler previous_ = nullptr;
};

// A home the player's folders cannot be made in (read-only, or a file where a folder must be):
// the start says so and why, the game runs on the installed default settings, and an option he
// changes cannot be kept, for that same reason. Every user is held to the permissions here, root
// too.
TEST(PlayerFolders, WithoutAFolderOfHisOwnThePlayerPlaysOnTheInstalledDefaults)
{
    auto options = test::Windowed(1280, 1024);
    options["HexDot"] = "Yes";
    test::RuntimeFolder share(options);
    const QByteArray defaults = Contents(share.Path() + "/Configuration.ini");
    struct Case {
        const char* name;
        bool homeIsAFile;
        std::string reason;
    };
    const Case cases[] = {
        {"a file where the home folder must be", true, "Not a directory"},
        {"a home the player cannot write", false, "Permission denied"},
    };
    for (const Case& c : cases) {
        QTemporaryDir root;
        const QString home = root.path() + "/home";
        if (c.homeIsAFile) {
            QFile file(home);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        } else {
            ASSERT_TRUE(QDir().mkpath(home));
            ASSERT_EQ(::chmod(home.toLocal8Bit().constData(), 0555), 0);
        }
        const GameFolders folders{share.Path(), home + "/.config/grimhollow/Configuration.ini",
                                  home + "/.local/share/grimhollow/Save", true};

        test::MessageRecorder boxes;
        GameWarnings warnings;
        test::PermissionsEnforced enforced;
        CQARVApp app({{}, QSize(1920, 1080), {}, folders});
        ASSERT_TRUE(app.InitInstance()) << c.name << ": " << (boxes.boxes.empty() ? std::string() : boxes.boxes[0].text);
        EXPECT_EQ(warnings.texts, std::vector<std::string>{"Grimhollow: cannot create the folder " + home.toStdString() +
                                                           "/.config/grimhollow: " + c.reason})
            << c.name;
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{}) << c.name;
        EXPECT_EQ(app.Frame()->size(), QSize(1280, 1024)) << c.name;
        EXPECT_TRUE(app.View()->Option_Flag(cmd::HEX_DOT)) << c.name << ": the defaults' options are read";

        app.View()->OnCommand(cmd::HEX_DOT);
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"The option cannot be kept in \"" +
                                                          folders.configuration.toStdString() + "\". " + c.reason + "."})
            << c.name;
        EXPECT_FALSE(app.View()->Option_Flag(cmd::HEX_DOT)) << c.name << ": the option holds for this game";
        EXPECT_EQ(Contents(share.Path() + "/Configuration.ini"), defaults) << c.name << ": the installed defaults stay as they are";
        EXPECT_FALSE(QFileInfo::exists(home + "/.config")) << c.name;
    }
}

// A home that takes the player's folders once the game runs (he made it writable): the option he
// changes makes his folder, as the first start would have, and writes his whole settings file
// with the values the game runs on (the installed defaults, and the options changed since).
TEST(PlayerFolders, AnOptionMakesThePlayersFolderThatTheStartCouldNotMake)
{
    test::RuntimeFolder share(test::Windowed(1280, 1024));
    QTemporaryDir root;
    const QString home = root.path() + "/home";
    ASSERT_TRUE(QDir().mkpath(home));
    ASSERT_EQ(::chmod(home.toLocal8Bit().constData(), 0555), 0);
    const GameFolders folders{share.Path(), home + "/.config/grimhollow/Configuration.ini",
                              home + "/.local/share/grimhollow/Save", true};

    test::MessageRecorder boxes;
    test::PermissionsEnforced enforced;
    CQARVApp app({{}, QSize(1920, 1080), {}, folders});
    ASSERT_TRUE(app.InitInstance());
    ASSERT_FALSE(QFileInfo::exists(home + "/.config"));
    ASSERT_EQ(::chmod(home.toLocal8Bit().constData(), 0755), 0);

    app.View()->OnCommand(cmd::SOUND_FX);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{});
    EXPECT_EQ(Contents(folders.configuration).toStdString(),
              "[Options]\nObjectives=Yes\nSoundBackground=No\nScenarioDifficulty=1\nCoveredArc=Yes\nExitHex=Yes\n"
              "FireRange=Yes\nLOSTool=Yes\nFireInterruption=Yes\nDisplayRoutTool=Yes\nDisplayMarkers=Yes\n"
              "SoundFX=Yes\nHexDot=No\nTextLabels=Yes\nColorUnitControlPanel=Yes\nColorLogWindow=Yes\n"
              "Windowed=Yes\nSizex=1280\nSizey=1024\n");
}

// The installed defaults are read as every file of the game is: a pipe in their place is not
// waited on, and the player gets no copy of it.
TEST(PlayerFolders, APipeInPlaceOfTheDefaultSettingsIsNotCopied)
{
    test::RuntimeFolder share(test::Windowed(1280, 1024));
    ASSERT_TRUE(test::Replace_By_Named_Pipe(share.Path_String() + "/Configuration.ini"));
    QTemporaryDir home;
    const GameFolders folders{share.Path(), home.path() + "/config/grimhollow/Configuration.ini",
                              home.path() + "/data/grimhollow/Save", true};
    const test::TimeLimit limit(10, "the copy of a named pipe as the default settings");
    EXPECT_EQ(Prepare_Player_Folders(folders).toStdString(),
              "cannot copy " + share.Path_String() + "/Configuration.ini to " + folders.configuration.toStdString() +
                  ": it is a named pipe");
    EXPECT_FALSE(QFileInfo::exists(folders.configuration));
}

} // namespace
} // namespace gh
