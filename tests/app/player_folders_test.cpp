// An installed game: the data is read from its share folder, while the player's settings and
// saved games live in his own folders; the save dialogs open there and every option is written
// there, never into the installed files.

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/main_frame.h"
#include "app/message_recorder.h"
#include "app/qarv_app.h"
#include "app/runtime_folder.h"
#include "dialogs/modal_script.h"
#include "support/named_pipes.h"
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

// A home the player's folders cannot be made in (read-only, or a file where a folder must be):
// the game runs on the installed default settings, and an option he changes cannot be kept.
TEST(PlayerFolders, WithoutAFolderOfHisOwnThePlayerPlaysOnTheInstalledDefaults)
{
    auto options = test::Windowed(1280, 1024);
    options["HexDot"] = "Yes";
    test::RuntimeFolder share(options);
    const QByteArray defaults = Contents(share.Path() + "/Configuration.ini");
    QTemporaryDir root;
    {
        QFile home(root.path() + "/home");  // a file where the home folder must be
        ASSERT_TRUE(home.open(QIODevice::WriteOnly));
    }
    const GameFolders folders{share.Path(), root.path() + "/home/.config/grimhollow/Configuration.ini",
                              root.path() + "/home/.local/share/grimhollow/Save", true};

    test::MessageRecorder boxes;
    CQARVApp app({{}, QSize(1920, 1080), {}, folders});
    ASSERT_TRUE(app.InitInstance()) << (boxes.boxes.empty() ? std::string() : boxes.boxes[0].text);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{});
    EXPECT_EQ(app.Frame()->size(), QSize(1280, 1024));
    EXPECT_TRUE(app.View()->Option_Flag(cmd::HEX_DOT)) << "the defaults' options are read";

    app.View()->OnCommand(cmd::HEX_DOT);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"The option cannot be kept in \"" +
                                                      folders.configuration.toStdString() + "\". Not a directory."});
    EXPECT_FALSE(app.View()->Option_Flag(cmd::HEX_DOT)) << "the option holds for this game";
    EXPECT_EQ(Contents(share.Path() + "/Configuration.ini"), defaults) << "the installed defaults stay as they are";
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
              "cannot copy " + share.Path_String() + "/Configuration.ini to " + folders.configuration.toStdString());
    EXPECT_FALSE(QFileInfo::exists(folders.configuration));
}

} // namespace
} // namespace gh
