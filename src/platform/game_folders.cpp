#include "platform/game_folders.h"

#include <filesystem>
#include <system_error>

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/profile_file.h"
#include "state/byte_stream.h"

#ifndef GRIMHOLLOW_DATA_FROM_BIN
#define GRIMHOLLOW_DATA_FROM_BIN "../share/grimhollow"
#endif

namespace gh {
namespace {

constexpr const char* CONFIGURATION_FILE = "Configuration.ini";
constexpr const char* PLAYER_FOLDER = "grimhollow";

// A folder holds the game's data when its pictures are there: the game cannot start without them.
bool Holds_Data(const QString& folder) { return QFileInfo(folder + "/Graphics").isDir(); }

// "cannot create the folder X: Permission denied", or empty when the folder is there or made.
QString Player_Folder_Fault(const QString& folder)
{
    const std::string reason = Make_Folder(folder);
    if (reason.empty()) return {};
    return "cannot create the folder " + folder + ": " + QString::fromLocal8Bit(reason.c_str());
}

// The player's copy of the installed default settings, made when he has none; an error text, or
// empty.
QString Copy_Default_Settings(const GameFolders& folders)
{
    if (QString fault = Player_Folder_Fault(QFileInfo(folders.configuration).absolutePath()); !fault.isEmpty())
        return fault;
    if (QFileInfo::exists(folders.configuration)) return {};
    // Read as every file of the game is read; the player's copy is his to write (the installed
    // file is read-only), with the usual permissions of a new file.
    const QString defaults = folders.data + "/" + CONFIGURATION_FILE;
    std::vector<uint8_t> bytes;
    const FileRead read = Read_File(defaults.toLocal8Bit().toStdString(), bytes, MAX_PROFILE_BYTES);
    std::string reason = Read_Failure_Reason(read);
    if (read && Write_File(folders.configuration.toLocal8Bit().toStdString(), bytes, &reason)) return {};
    return "cannot copy " + defaults + " to " + folders.configuration + ": " + QString::fromLocal8Bit(reason.c_str());
}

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
    // The settings first: a save folder that cannot be made must not leave the player without
    // them. The save folder is made all the same when they fail.
    const QString fault = Copy_Default_Settings(folders);
    const QString saveFault = Player_Folder_Fault(folders.save);
    return fault.isEmpty() ? saveFault : fault;
}

std::string Make_Folder(const QString& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder.toLocal8Bit().toStdString(), error);
    return error ? error.message() : std::string();
}

QString Configuration_To_Read(const QString& configuration, const QString& dataDir)
{
    return QFileInfo::exists(configuration) ? configuration : dataDir + "/" + CONFIGURATION_FILE;
}

} // namespace gh
