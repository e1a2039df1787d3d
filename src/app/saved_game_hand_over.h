#pragma once
// One game a player: a saved game opened from the desktop (a second start of the program naming
// a ".sav") goes to the game already running, over a local socket in the player's runtime
// folder, and the second start ends at once. The running game opens it as Saved Game does.
//
// The exchange: the new start connects, writes the file's absolute path in UTF-8 and a newline;
// the running game answers "OK\n" once it has taken the path (it opens the file when it is free
// to). A start that finds no game answering runs as a game of its own.

#include <functional>

#include <QLocalServer>
#include <QObject>
#include <QString>

namespace gh {

// The socket of the player's running game: grimhollow.socket in $XDG_RUNTIME_DIR.
QString Hand_Over_Socket_Name();

// Gives the saved game to the game listening at serverName; true when it answered that it took
// it within timeoutMs.
bool Hand_Over_Saved_Game(const QString& serverName, const QString& path, int timeoutMs = 3000);

// The running game's end: listens for handed-over saved games and passes each path on.
class SavedGameReceiver : public QObject {
    Q_OBJECT
public:
    explicit SavedGameReceiver(std::function<void(const QString&)> open, QObject* parent = nullptr);
    // Listens at serverName, taking over a socket that no game answers at (left by a game that
    // was killed); false when another game listens there or the socket cannot be made.
    bool Listen(const QString& serverName);

    // A path longer than this is not a file name: the connection is dropped.
    static constexpr qint64 MAX_PATH_BYTES = 8192;

private:
    void Accept();

    QLocalServer server_;
    std::function<void(const QString&)> open_;
};

} // namespace gh
