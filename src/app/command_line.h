#pragma once
// The program's command line, as its manual page (docs/grimhollow.6) gives it: a saved game to
// open, the options that take pictures of the game's windows, --help and --version. It is read
// before the window system is reached, so that --help, --version and a faulty command line are
// answered on a terminal without a display; Qt's own options (-platform NAME, ...) pass unread
// and are left to the application object. Without a display to show the game on, or with one
// that Qt's window system cannot reach, the program says so in its own words rather than let the
// window system abort it.

#include <optional>
#include <string>

#include <QByteArrayList>
#include <QPoint>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace gh {

// What the program answers by itself, without starting the game.
struct CommandLineReply {
    // 0 after --help and --version; 1 without a display, or with one the window system cannot
    // reach; 2 for an unknown option, a missing value, a number that is not a whole one from 0
    // up, a word that is not a saved game or an option without the one it serves
    int status = 0;
    std::string standardOutput;
    std::string standardError;
};

// The window --grab, --grab-splash or --grab-screen takes a picture of.
enum class GrabWindow { Main, Splash, Screen };

struct CommandLine {
    // Set: the program prints it and ends with its status; the game does not start.
    std::optional<CommandLineReply> reply;
    QStringList files;  // the arguments that are not options: saved games (".sav", any case)
    QString savedGame;  // the first of them, which the game opens; empty: none
    QString grabFile;   // empty: no picture
    GrabWindow grabWindow = GrabWindow::Main;
    int grabDelay = 500;  // milliseconds after start-up
    bool showControls = false;
    QString scenario;  // empty: none
    bool deploy = false;
    std::optional<QPoint> at;  // the column and the row of --at
    bool jumpMap = false;
    QString command;  // the menu command's id; empty: none
    int commandDelay = 0;
    // Qt's own options that choose where the window shows: -platform NAME (not given: none;
    // given empty, Qt tries no platform) and -display NAME (X11; empty: not given).
    std::optional<QString> platform;
    QString display;
};

// Reads the command line as the program was given it, program name first.
CommandLine Read_Command_Line(const QStringList& arguments);

// The arguments as Qt's application object is to read them. The command line takes Qt's
// -platform and -display also with their value after '=' (-platform=offscreen, --display=:1),
// which Qt does not read: those are handed to it apart (-platform offscreen), so that the window
// shows where the command line says. The others, and every one after "--", are as given.
QByteArrayList Qt_Arguments(const QByteArrayList& arguments);

// The answer to a start that has no display to show the game on: Qt's platform (-platform,
// else QT_QPA_PLATFORM, else the desktop's default) draws on X11 or Wayland and the environment
// names no display at all (no DISPLAY, WAYLAND_DISPLAY, -display, nor the compositor's socket).
// Nothing when one is named (the platform tries it, and Window_System_Failure_Reply answers when
// it cannot), or when the platform needs none (offscreen, ...). Checked after the command line's
// own faults and --help and --version, which need no display.
std::optional<CommandLineReply> Missing_Display_Reply(const CommandLine& line,
                                                      const QProcessEnvironment& environment);

// The answer to a start whose window system Qt could not start: it names the platforms Qt tried,
// read as Qt reads them (-platform, else QT_QPA_PLATFORM, else the desktop's: Wayland first in a
// Wayland session, then X11), each with the display it opens (X11: -display, else DISPLAY;
// Wayland: WAYLAND_DISPLAY, else the compositor's usual "wayland-0"). Status 1.
CommandLineReply Window_System_Failure_Reply(const CommandLine& line, const QProcessEnvironment& environment);

// The usage (the manual page's synopsis), which a faulty command line is answered with.
const std::string& Usage_Text();
// What --help prints: the usage and the manual page's options.
const std::string& Help_Text();
// What --version prints: the program's name and version, and a new line.
std::string Version_Text();

} // namespace gh
