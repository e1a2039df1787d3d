#include "platform/game_folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#ifndef GRIMHOLLOW_DATA_FROM_BIN
#define GRIMHOLLOW_DATA_FROM_BIN "../share/grimhollow"
#endif

namespace gh {
namespace {

constexpr const char* CONFIGURATION_FILE = "Configuration.ini";
constexpr const char* PLAYER_FOLDER = "grimhollow";

// A folder holds the game's data when its pictures are there: the game cannot start without them.
bool Holds_Data(const QString& folder) { return QFileInfo(folder + "/Graphics").isDir(); }

} // namespace

GameFolders Folders_Beside(const QString& folder)
{
    return GameFolders{folder, folder + "/" + CONFIGURATION_FILE, folder + "/Save", false};
}

GameFolders Find_Game_Folders(const QString& executableDir)
{
    if (Holds_Data(executableDir)) return Folders_Beside(executableDir);
    const QString shared = QDir::cleanPath(executableDir + "/" + GRIMHOLLOW_DATA_FROM_BIN);
    if (!Holds_Data(shared)) return Folders_Beside(executableDir);
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return GameFolders{shared, config + "/" + PLAYER_FOLDER + "/" + CONFIGURATION_FILE,
                       data + "/" + PLAYER_FOLDER + "/Save", true};
}

QString Prepare_Player_Folders(const GameFolders& folders)
{
    if (!folders.installed) return {};
    const QString configDir = QFileInfo(folders.configuration).absolutePath();
    for (const QString& dir : {configDir, folders.save})
        if (!QDir().mkpath(dir)) return "cannot create the folder " + dir;
    if (QFileInfo::exists(folders.configuration)) return {};
    // The copy would keep the installed file's read-only mode: the player's copy is his to write.
    const QString defaults = folders.data + "/" + CONFIGURATION_FILE;
    if (!QFile::copy(defaults, folders.configuration))
        return "cannot copy " + defaults + " to " + folders.configuration;
    QFile::setPermissions(folders.configuration, QFile::ReadOwner | QFile::WriteOwner |
                                                     QFile::ReadGroup | QFile::ReadOther);
    return {};
}

} // namespace gh
