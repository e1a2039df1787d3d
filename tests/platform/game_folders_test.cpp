// Where the game finds its data and keeps the player's files: beside the executable when the
// data is there (the build folder), else the installed layout with the player's files in his
// XDG folders, his settings copied from the installed defaults on the first start.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "platform/game_folders.h"
#include "support/permissions_enforced.h"

namespace gh {
namespace {

// Sets XDG_CONFIG_HOME and XDG_DATA_HOME for a test and puts them back after it.
class PlayerHome {
public:
    explicit PlayerHome(const QString& root)
        : config_(qgetenv("XDG_CONFIG_HOME")), data_(qgetenv("XDG_DATA_HOME"))
    {
        qputenv("XDG_CONFIG_HOME", (root + "/config").toUtf8());
        qputenv("XDG_DATA_HOME", (root + "/data").toUtf8());
    }
    ~PlayerHome()
    {
        Restore("XDG_CONFIG_HOME", config_);
        Restore("XDG_DATA_HOME", data_);
    }

private:
    static void Restore(const char* name, const QByteArray& value)
    {
        if (value.isNull()) qunsetenv(name);
        else qputenv(name, value);
    }
    QByteArray config_, data_;
};

void Write(const QString& path, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

TEST(GameFolders, DataBesideTheExecutableKeepsEverythingThere)
{
    QTemporaryDir root;
    QDir().mkpath(root.path() + "/game/Graphics");
    // An installed share folder nearby changes nothing while the data is beside the program.
    QDir().mkpath(root.path() + "/share/grimhollow/Graphics");
    PlayerHome home(root.path() + "/home");

    const GameFolders folders = Find_Game_Folders(root.path() + "/game");
    EXPECT_FALSE(folders.installed);
    EXPECT_EQ(folders.data, root.path() + "/game");
    EXPECT_EQ(folders.configuration, root.path() + "/game/Configuration.ini");
    EXPECT_EQ(folders.save, root.path() + "/game/Save");
    EXPECT_EQ(Prepare_Player_Folders(folders), QString());
    EXPECT_FALSE(QFileInfo::exists(root.path() + "/home")) << "nothing is made in the player's folders";
}

TEST(GameFolders, InstalledDataIsReadFromTheShareFolderAndThePlayersFilesLiveInHisFolders)
{
    QTemporaryDir root;
    QDir().mkpath(root.path() + "/usr/bin");
    QDir().mkpath(root.path() + "/usr/share/grimhollow/Graphics");
    PlayerHome home(root.path() + "/home");

    const GameFolders folders = Find_Game_Folders(root.path() + "/usr/bin");
    EXPECT_TRUE(folders.installed);
    EXPECT_EQ(folders.data, root.path() + "/usr/share/grimhollow");
    EXPECT_EQ(folders.configuration, root.path() + "/home/config/grimhollow/Configuration.ini");
    EXPECT_EQ(folders.save, root.path() + "/home/data/grimhollow/Save");
}

TEST(GameFolders, NoDataAnywhereLooksBesideTheExecutable)
{
    QTemporaryDir root;
    QDir().mkpath(root.path() + "/bin");
    const GameFolders folders = Find_Game_Folders(root.path() + "/bin");
    EXPECT_FALSE(folders.installed);
    EXPECT_EQ(folders.data, root.path() + "/bin");
}

TEST(GameFolders, TheFirstStartCopiesTheDefaultSettingsWritableForThePlayer)
{
    QTemporaryDir root;
    const QString share = root.path() + "/usr/share/grimhollow";
    Write(share + "/Configuration.ini", "[Options]\nWindowed=Yes\n");
    QFile::setPermissions(share + "/Configuration.ini", QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    const GameFolders folders{share, root.path() + "/config/grimhollow/Configuration.ini",
                              root.path() + "/data/grimhollow/Save", true};

    EXPECT_EQ(Prepare_Player_Folders(folders), QString());
    QFile copy(folders.configuration);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), QByteArray("[Options]\nWindowed=Yes\n"));
    EXPECT_TRUE(QFile::permissions(folders.configuration) & QFile::WriteOwner)
        << "the installed file is read-only; the player's copy is not";
    EXPECT_TRUE(QFileInfo(folders.save).isDir());
}

TEST(GameFolders, ThePlayersOwnSettingsAreNeverReplaced)
{
    QTemporaryDir root;
    const QString share = root.path() + "/share";
    Write(share + "/Configuration.ini", "[Options]\nWindowed=Yes\n");
    const QString mine = root.path() + "/config/grimhollow/Configuration.ini";
    Write(mine, "[Options]\nHexDot=Yes\n");
    const GameFolders folders{share, mine, root.path() + "/data/grimhollow/Save", true};

    EXPECT_EQ(Prepare_Player_Folders(folders), QString());
    QFile file(mine);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("[Options]\nHexDot=Yes\n"));
}

// A folder that cannot be made is named, with the system's reason. Every user is held to the
// permissions here, root too.
TEST(GameFolders, AFolderThatCannotBeMadeIsNamed)
{
    QTemporaryDir root;
    Write(root.path() + "/blocked", "a file where the folder should be");
    ASSERT_TRUE(QDir().mkpath(root.path() + "/locked"));
    ASSERT_EQ(::chmod((root.path() + "/locked").toLocal8Bit().constData(), 0555), 0);
    struct Case {
        const char* home;  // the folder the player's folder is to be made in
        const char* reason;
    };
    const Case cases[] = {
        {"blocked", "Not a directory"},  // a file where a folder must be
        {"locked", "Permission denied"},  // a folder the player cannot write
    };
    for (const Case& c : cases) {
        const QString home = root.path() + "/" + c.home;
        const GameFolders folders{root.path(), home + "/grimhollow/Configuration.ini", root.path() + "/data/Save", true};
        QString fault;
        {
            test::PermissionsEnforced enforced;
            fault = Prepare_Player_Folders(folders);
        }
        EXPECT_EQ(fault.toStdString(), ("cannot create the folder " + home + "/grimhollow: " + c.reason).toStdString()) << c.home;
        EXPECT_FALSE(QFileInfo::exists(home + "/grimhollow")) << c.home;
    }
    ::chmod((root.path() + "/locked").toLocal8Bit().constData(), 0755);
}

// Default settings that cannot be copied are named, with the reason.
TEST(GameFolders, DefaultSettingsThatCannotBeCopiedAreNamed)
{
    QTemporaryDir root;
    QDir().mkpath(root.path() + "/folder/Configuration.ini");
    struct Case {
        const char* share;
        const char* reason;
    };
    const Case cases[] = {
        {"missing", "No such file or directory"},
        {"folder", "it is a folder"},
    };
    for (const Case& c : cases) {
        const QString share = root.path() + "/" + c.share;
        const GameFolders folders{share, root.path() + "/config/grimhollow/Configuration.ini",
                                  root.path() + "/data/grimhollow/Save", true};
        EXPECT_EQ(Prepare_Player_Folders(folders).toStdString(),
                  ("cannot copy " + share + "/Configuration.ini to " + folders.configuration + ": " + c.reason).toStdString())
            << c.share;
        EXPECT_FALSE(QFileInfo::exists(folders.configuration)) << c.share;
        EXPECT_TRUE(QFileInfo(folders.save).isDir()) << c.share;
    }
}

// The settings do not wait on the save folder: the player gets his copy of them all the same.
TEST(GameFolders, ASaveFolderThatCannotBeMadeLeavesThePlayerHisSettings)
{
    QTemporaryDir root;
    Write(root.path() + "/share/Configuration.ini", "[Options]\nWindowed=Yes\n");
    Write(root.path() + "/data", "a file where the folder should be");
    const GameFolders folders{root.path() + "/share", root.path() + "/config/grimhollow/Configuration.ini",
                              root.path() + "/data/grimhollow/Save", true};

    EXPECT_EQ(Prepare_Player_Folders(folders).toStdString(),
              ("cannot create the folder " + root.path() + "/data/grimhollow/Save: Not a directory").toStdString());
    QFile copy(folders.configuration);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), QByteArray("[Options]\nWindowed=Yes\n"));
}

// The options are read from the player's file, and from the defaults among the data while he
// has none; beside the data the two are one file.
TEST(GameFolders, TheOptionsAreReadFromThePlayersFileOrElseTheDefaults)
{
    QTemporaryDir root;
    const QString mine = root.path() + "/config/grimhollow/Configuration.ini";
    EXPECT_EQ(Configuration_To_Read(mine, root.path() + "/share"), root.path() + "/share/Configuration.ini");
    Write(mine, "[Options]\nHexDot=Yes\n");
    EXPECT_EQ(Configuration_To_Read(mine, root.path() + "/share"), mine);
    const GameFolders beside = Folders_Beside(root.path() + "/game");
    EXPECT_EQ(Configuration_To_Read(beside.configuration, beside.data), beside.configuration);
}

} // namespace
} // namespace gh
