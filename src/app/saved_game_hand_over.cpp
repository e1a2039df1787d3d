/*
 * Carries a saved game's path from a second start of the program to the running one over a local
 * socket. The sender connects, writes the path in UTF-8 ending in END_OF_PATH and waits for TAKEN.
 * On the receiving side, Listen must succeed before connections arrive; Accept then gives each
 * connection a readyRead handler that reads one line, answers, disconnects and passes the path to
 * open_.
 */
#include "app/saved_game_hand_over.h"

#include <QLocalSocket>
#include <QStandardPaths>

namespace gh {
namespace {

constexpr char END_OF_PATH = '\n';
constexpr const char* TAKEN = "OK\n";

} // namespace

QString Hand_Over_Socket_Name()
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + "/grimhollow.socket";
}

bool Hand_Over_Saved_Game(const QString& serverName, const QString& path, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(serverName);
    if (!socket.waitForConnected(timeoutMs)) return false;
    socket.write(path.toUtf8() + END_OF_PATH);
    if (!socket.waitForBytesWritten(timeoutMs)) return false;
    QByteArray answer;
    // The answer may come in pieces: reading stops once three bytes are in or a wait times out,
    // and anything but exactly "OK\n" counts as not taken.
    while (answer.size() < qsizetype(qstrlen(TAKEN)) && socket.waitForReadyRead(timeoutMs))
        answer += socket.readAll();
    return answer == TAKEN;
}

SavedGameReceiver::SavedGameReceiver(std::function<void(const QString&)> open, QObject* parent)
    : QObject(parent), open_(std::move(open))
{
    // Only the player's own programs may hand his game a file.
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, &SavedGameReceiver::Accept);
}

bool SavedGameReceiver::Listen(const QString& serverName)
{
    // A socket restricted to its user is made aside and renamed into place, which would take the
    // name from a game that still listens there: ask first.
    QLocalSocket probe;
    probe.connectToServer(serverName);
    if (probe.waitForConnected(1000)) return false;
    QLocalServer::removeServer(serverName);
    return server_.listen(serverName);
}

void SavedGameReceiver::Accept()
{
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
            // A partial line waits for more data, unless it has already grown past MAX_PATH_BYTES
            // without a newline.
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > MAX_PATH_BYTES) socket->abort();
                return;
            }
            // A line cut off by this limit has no trailing newline, so the check below drops it.
            const QByteArray line = socket->readLine(MAX_PATH_BYTES + 1);
            if (!line.endsWith(END_OF_PATH)) {
                socket->abort();
                return;
            }
            const QString path = QString::fromUtf8(line.chopped(1));
            socket->write(TAKEN);
            socket->flush();
            socket->disconnectFromServer();
            // The answer goes out before open_ runs, so the sender is released however long the
            // opening takes; an empty path is answered but not opened.
            if (!path.isEmpty()) open_(path);
        });
    }
}

} // namespace gh
