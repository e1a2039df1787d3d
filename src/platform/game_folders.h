#pragma once
// Where the game finds its data and keeps the player's files.
//
// Run from its build folder (or any folder holding Graphics/, Sound/ and Scenarios/ beside the
// executable), everything lives beside the executable, as it always has: the data, the
// player's Configuration.ini and the Save folder.
//
// Installed (bin/grimhollow with its data in share/grimhollow/ of the same prefix, which the
// player usually cannot write), the data is read from the share folder, and the player's own
// files live in the per-user folders of the desktop: Configuration.ini in
// $XDG_CONFIG_HOME/grimhollow/ (~/.config/grimhollow), the saved games in
// $XDG_DATA_HOME/grimhollow/Save/ (~/.local/share/grimhollow/Save). The first start copies the
// installed default settings there; without a folder of his own the game runs on them.

#include <string>

#include <QString>

namespace gh {

struct GameFolders {
    QString data;           // Graphics/, Sound/, Scenarios/; no trailing separator
    QString configuration;  // the player's Configuration.ini
    QString save;           // the player's saved games; no trailing separator
    bool installed = false; // data in a share folder, the player's files per user
};

// Everything beside the folder, as the build folder lays it out.
GameFolders Folders_Beside(const QString& folder);

// The folders of a game whose executable lies in executableDir: beside it when its data is
// there, else the installed layout when the prefix's share folder holds the data, else beside
// it (whose missing pictures the game then reports as always).
GameFolders Find_Game_Folders(const QString& executableDir);

// Makes the per-user folders of an installed game and, when the player has no settings yet,
// copies the installed default Configuration.ini there (writable by the player). Nothing to do
// for a game run beside its data. An error text (the first fault, with the system's reason:
// "cannot create the folder X: Permission denied"), or empty.
QString Prepare_Player_Folders(const GameFolders& folders);

// Makes a folder and those above it that are missing (a folder already there is left as it
// is). The system's reason when it cannot ("Permission denied", "Not a directory"), or an empty
// text.
std::string Make_Folder(const QString& folder);

// The file the options are read from: the player's Configuration.ini, or while he has none (his
// folder could not be made, as under a read-only home) the default settings in the data folder.
// The game then runs on the defaults; an option changed is written to the player's file only,
// his folder made for it as the first start makes it, and where that cannot be made the option
// is not kept. Beside the data the two are one file.
QString Configuration_To_Read(const QString& configuration, const QString& dataDir);

} // namespace gh
