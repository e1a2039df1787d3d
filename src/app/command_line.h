#pragma once
// The program's command line, as its manual page (docs/grimhollow.6) gives it: a saved game to
// open, the options that take pictures of the game's windows, --help and --version. It is read
// before the window system is reached, so that --help, --version and a faulty command line are
// answered on a terminal without a display; Qt's own options (-platform NAME, ...) pass unread
// and are left to the application object. Without a display to show the game on, the program
// says so in its own words rather than let the window system abort it.

#include <optional>
#include <string>

#include <QPoint>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace gh {

// What the program answers by itself, without starting the game.
struct CommandLineReply {
    // 0 after --help and --version; 1 without a display; 2 for an unknown option, a missing
    // value, a word that is not a saved game or an option without the one it serves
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
    // Qt's own options that choose where the window shows: -platform NAME and -display NAME
    // (X11); empty: not given.
    QString platform;
    QString display;
};

// Reads the command line as the program was given it, program name first.
CommandLine Read_Command_Line(const QStringList& arguments);

// The answer to a start that has no display to show the game on: Qt's platform (-platform,
// else QT_QPA_PLATFORM, else the desktop's default) draws on X11 or Wayland and the environment
// names no display of theirs (DISPLAY, WAYLAND_DISPLAY, or -display). Nothing when there is one,
// or when the platform needs none (offscreen, ...). Checked after the command line's own faults
// and --help and --version, which need no display.
std::optional<CommandLineReply> Missing_Display_Reply(const CommandLine& line,
                                                      const QProcessEnvironment& environment);

// The usage (the manual page's synopsis), which a faulty command line is answered with.
const std::string& Usage_Text();
// What --help prints: the usage and the manual page's options.
const std::string& Help_Text();
// What --version prints: the program's name and version, and a new line.
std::string Version_Text();

} // namespace gh
