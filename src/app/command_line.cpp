#include "app/command_line.h"

#include <QCommandLineParser>
#include <QFileInfo>

namespace gh {

namespace {

// The manual page's synopsis and options, as a terminal shows them.
const std::string USAGE_TEXT = R"(Usage: grimhollow [FILE.sav]
       grimhollow [--grab PICTURE.png | --grab-splash PICTURE.png |
                   --grab-screen PICTURE.png] [--grab-delay MS] [--show-controls]
                  [--command ID [--command-delay MS]] [FILE.sav]
       grimhollow --scenario FILE.scn [--deploy] [--at COLUMN ROW] [--jump-map]
                  [--grab PICTURE.png]
       grimhollow --help
       grimhollow --version
)";

const std::string OPTIONS_TEXT = R"(
Options:
  FILE.sav
      Opens that saved game at once, in place of the scenario manager. When it
      cannot be opened, a message says why and the program ends with status 1.
  --help
      Prints the synopsis and the options, and exits.
  --version
      Prints the program's name and version, and exits.

  The other options take pictures of the game's windows, to look at them on a
  machine without a screen (for example with QT_QPA_PLATFORM=offscreen or under
  xvfb-run(1)):
  --grab PICTURE.png
      Saves a picture of the main window and exits.
  --grab-splash PICTURE.png
      Saves a picture of the splash window and exits.
  --grab-screen PICTURE.png
      Saves a picture of the whole screen (dialogs included) and exits.
  --grab-delay MS
      Takes the picture MS milliseconds after start-up (500 by default).
  --show-controls
      Shows every control of the unit panel at its place, to check the panel's
      layout.
  --command ID
      Runs the menu command ID (32778 the order of battle, 32806 the scenario's
      outcome, ...) once the game runs, or MS milliseconds after start-up with
      --command-delay MS.
  --scenario FILE.scn
      Puts that scenario's map and forces on the screen at start-up, side A
      setting up and nothing hidden, to look at the map; it does not start a
      game. With --deploy the first turn's forces stand spread over their set-up
      zones; --at COLUMN ROW shows the map from that hex (top left) rather than
      from the forces; --jump-map opens the miniature of the whole map over it
      (a picture then takes that window alone).

  The options of Qt itself, such as -platform offscreen, go to Qt.
)";

// The options the application object takes from the command line (those of Qt's GUI and
// widgets and of its X11 platform): read here only so that they pass. Two more, -platform and
// -display, are read for where the window shows (Missing_Display_Reply).
const char* const QT_OPTIONS_WITH_VALUE[] = {
    "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "geometry",
    "qwindowtitle", "title", "qwindowicon", "icon", "session", "name", "visual",
    "style", "stylesheet", "qmljsdebugger"};
const char* const QT_FLAGS[] = {"reverse", "testability", "widgetcount", "nograb", "dograb"};

// The options that serve another one and mean nothing without it, as the synopsis nests them.
struct ServingOption {
    const char* name;
    const char* served;
};
constexpr ServingOption SERVING_OPTIONS[] = {
    {"deploy", "scenario"}, {"at", "scenario"}, {"jump-map", "scenario"}, {"command-delay", "command"}};

// Said when there is no display to show the game on.
constexpr const char* NO_DISPLAY_TEXT =
    "grimhollow: Grimhollow needs a display to show its window, and none is named (DISPLAY for X11, "
    "WAYLAND_DISPLAY for Wayland). Start it from a desktop session.\n";

CommandLineReply Fault(const QString& reason)
{
    return {2, {}, "grimhollow: " + reason.toStdString() + "\n" + USAGE_TEXT};
}

// --at takes two values, the column and the row, where the parser reads one to an option: the
// rows are taken from the arguments before they are parsed, one for each --at. A missing row is
// named in `missing`.
QStringList Take_At_Rows(QStringList& arguments, QString& missing)
{
    QStringList rows;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == "--") break;
        const bool valueApart = argument == "--at" || argument == "-at";
        if (!valueApart && !argument.startsWith("--at=") && !argument.startsWith("-at=")) continue;
        const qsizetype row = valueApart ? i + 2 : i + 1;
        if (row >= arguments.size()) {
            // Without the column too the parser says so itself.
            if (row - 1 < arguments.size()) missing = arguments.mid(i, row - i).join(' ');
            break;
        }
        rows.append(arguments.takeAt(row));
        i = row - 1;  // on after the column
    }
    return rows;
}

// Whether an option's value counts something (milliseconds, a menu command's id, a column or a
// row): a whole number, 0 or more.
bool Is_Count(const QString& value)
{
    bool number = false;
    const int count = value.toInt(&number);
    return number && count >= 0;
}

} // namespace

const std::string& Usage_Text() { return USAGE_TEXT; }

const std::string& Help_Text()
{
    static const std::string help = USAGE_TEXT + OPTIONS_TEXT;
    return help;
}

std::string Version_Text() { return "Grimhollow " GRIMHOLLOW_VERSION "\n"; }

CommandLine Read_Command_Line(const QStringList& given)
{
    QStringList arguments = given;
    QString rowMissing;
    const QStringList atRows = Take_At_Rows(arguments, rowMissing);

    QCommandLineParser parser;
    // Qt's options have one dash: "-platform" is one option, not -p -l -a ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help("help"), version("version"), grab("grab", {}, "PICTURE.png"),
        grabSplash("grab-splash", {}, "PICTURE.png"), grabScreen("grab-screen", {}, "PICTURE.png"),
        grabDelay("grab-delay", {}, "MS"), showControls("show-controls"), command("command", {}, "ID"),
        commandDelay("command-delay", {}, "MS"), scenario("scenario", {}, "FILE.scn"),
        deploy("deploy"), at("at", {}, "COLUMN"), jumpMap("jump-map");
    parser.addOptions({help, version, grab, grabSplash, grabScreen, grabDelay, showControls, command,
                       commandDelay, scenario, deploy, at, jumpMap});
    // Qt's platform that the window shows on, and the X11 display it opens.
    const QCommandLineOption platform("platform", {}, "VALUE"), display("display", {}, "VALUE");
    parser.addOptions({platform, display});
    for (const char* name : QT_OPTIONS_WITH_VALUE) parser.addOption({name, {}, "VALUE"});
    for (const char* name : QT_FLAGS) parser.addOption(QCommandLineOption(name));

    CommandLine line;
    if (!parser.parse(arguments)) {
        line.reply = Fault(parser.errorText());
        return line;
    }
    if (!rowMissing.isEmpty()) {
        line.reply = Fault(QStringLiteral("Missing value after '%1'.").arg(rowMissing));
        return line;
    }
    // A delay below 0 would never come (Qt's timers refuse it), and a word in place of a number
    // is a slip: the row of --at forgotten before the next option, the id of --command mistyped.
    const std::pair<const char*, QStringList> counts[] = {{"grab-delay", parser.values(grabDelay)},
                                                          {"at", parser.values(at) + atRows},
                                                          {"command", parser.values(command)},
                                                          {"command-delay", parser.values(commandDelay)}};
    for (const auto& [name, values] : counts)
        for (const QString& value : values)
            if (!Is_Count(value)) {
                line.reply = Fault(QStringLiteral("Option '--%1' needs a whole number, 0 or more, not '%2'.")
                                       .arg(QString::fromLatin1(name), value));
                return line;
            }
    // A word that is not an option is a saved game to open, and only a saved game: a name
    // mistyped ("Game.sv") is said to be wrong rather than dropped for the scenario manager.
    for (const QString& file : parser.positionalArguments())
        if (!file.endsWith(".sav", Qt::CaseInsensitive)) {
            line.reply = Fault(QStringLiteral("Unknown argument '%1': a saved game's name ends in .sav.").arg(file));
            return line;
        }
    for (const ServingOption& option : SERVING_OPTIONS)
        if (parser.isSet(option.name) && !parser.isSet(option.served)) {
            line.reply = Fault(QStringLiteral("Option '--%1' needs '--%2'.").arg(option.name, option.served));
            return line;
        }
    if (parser.isSet(help)) {
        line.reply = CommandLineReply{0, Help_Text(), {}};
        return line;
    }
    if (parser.isSet(version)) {
        line.reply = CommandLineReply{0, Version_Text(), {}};
        return line;
    }

    line.files = parser.positionalArguments();
    if (!line.files.isEmpty()) line.savedGame = line.files.constFirst();
    for (const QCommandLineOption* option : {&grab, &grabSplash, &grabScreen})
        if (line.grabFile.isEmpty()) line.grabFile = parser.value(*option);
    line.grabWindow = parser.isSet(grabScreen)   ? GrabWindow::Screen
                      : parser.isSet(grabSplash) ? GrabWindow::Splash
                                                 : GrabWindow::Main;
    if (parser.isSet(grabDelay)) line.grabDelay = parser.value(grabDelay).toInt();
    line.showControls = parser.isSet(showControls);
    line.scenario = parser.value(scenario);
    line.deploy = parser.isSet(deploy);
    if (parser.isSet(at)) line.at = QPoint(parser.value(at).toInt(), atRows.isEmpty() ? 0 : atRows.constLast().toInt());
    line.jumpMap = parser.isSet(jumpMap);
    line.command = parser.value(command);
    line.commandDelay = parser.value(commandDelay).toInt();
    if (parser.isSet(platform)) line.platform = parser.value(platform);
    line.display = parser.value(display);
    return line;
}

QByteArrayList Qt_Arguments(const QByteArrayList& arguments)
{
    const QByteArrayList readApart{"-platform", "--platform", "-display", "--display"};
    QByteArrayList apart;
    bool files = false;  // after "--"
    for (const QByteArray& argument : arguments) {
        files = files || argument == "--";
        const qsizetype equals = argument.indexOf('=');
        const QByteArray name = argument.left(equals);
        if (files || equals < 0 || !readApart.contains(name)) {
            apart.append(argument);
            continue;
        }
        apart.append(name);
        apart.append(argument.mid(equals + 1));
    }
    return apart;
}

namespace {

// Said when the window system could not start; %1 names the platforms tried.
constexpr const char* WINDOW_SYSTEM_FAILURE_TEXT =
    "grimhollow: Grimhollow cannot show its window: Qt's window system did not start on %1. Start it "
    "from a desktop session, or name a platform and a display that work.\n";

// The platforms Qt tries, in their order, as it reads them: the -platform option's (given empty:
// none), else QT_QPA_PLATFORM's, else the desktop's, Wayland first where the session is
// Wayland's, then X11. A list separated by ';', each name perhaps with ':' and its arguments.
QStringList Platforms_Tried(const CommandLine& line, const QProcessEnvironment& environment)
{
    QString names = line.platform ? *line.platform : environment.value("QT_QPA_PLATFORM");
    if (!line.platform && names.isEmpty())
        names = environment.contains("WAYLAND_DISPLAY") || environment.value("XDG_SESSION_TYPE") == "wayland"
                    ? "wayland;xcb"
                    : "xcb";
    QStringList platforms;
    for (const QString& named : names.split(';', Qt::SkipEmptyParts))
        if (const QStringList parts = named.split(':', Qt::SkipEmptyParts); !parts.isEmpty())
            platforms.append(parts.constFirst().toLower());
    return platforms;
}

bool Is_X11(const QString& platform) { return platform == "xcb"; }
bool Is_Wayland(const QString& platform) { return platform.startsWith("wayland"); }

// The X11 display Qt's X11 platform opens: -display's, else DISPLAY's; empty: none named.
QString X11_Display(const CommandLine& line, const QProcessEnvironment& environment)
{
    return !line.display.isEmpty() ? line.display : environment.value("DISPLAY");
}

} // namespace

std::optional<CommandLineReply> Missing_Display_Reply(const CommandLine& line, const QProcessEnvironment& environment)
{
    // A display named, of either kind, is tried by the platform, which says so when it cannot
    // reach it (Window_System_Failure_Reply).
    const QString runtime = environment.value("XDG_RUNTIME_DIR");
    if (!X11_Display(line, environment).isEmpty() || !environment.value("WAYLAND_DISPLAY").isEmpty() ||
        !environment.value("WAYLAND_SOCKET").isEmpty() ||
        (!runtime.isEmpty() && QFileInfo::exists(runtime + "/wayland-0")))
        return std::nullopt;
    // The other platforms (offscreen, minimal, eglfs, linuxfb, vnc, ...) need no display, and
    // where none is tried at all, Qt's failing to start is answered.
    const QStringList platforms = Platforms_Tried(line, environment);
    if (platforms.isEmpty()) return std::nullopt;
    for (const QString& platform : platforms)
        if (!Is_X11(platform) && !Is_Wayland(platform)) return std::nullopt;
    return CommandLineReply{1, {}, NO_DISPLAY_TEXT};
}

CommandLineReply Window_System_Failure_Reply(const CommandLine& line, const QProcessEnvironment& environment)
{
    QStringList tried;
    for (const QString& platform : Platforms_Tried(line, environment)) {
        QString named = QStringLiteral("\"%1\"").arg(platform);
        if (Is_X11(platform)) {
            const QString display = X11_Display(line, environment);
            named += display.isEmpty() ? QStringLiteral(" (no X11 display named)")
                                       : QStringLiteral(" (X11 display \"%1\")").arg(display);
        } else if (Is_Wayland(platform)) {
            const QString display = environment.value("WAYLAND_DISPLAY");
            named += QStringLiteral(" (Wayland display \"%1\")").arg(display.isEmpty() ? "wayland-0" : display);
        }
        tried.append(named);
    }
    QString platforms;
    if (tried.isEmpty())
        platforms = QStringLiteral("the platform \"%1\"")
                        .arg(line.platform ? *line.platform : environment.value("QT_QPA_PLATFORM"));
    else if (tried.size() == 1)
        platforms = "the platform " + tried.constFirst();
    else
        platforms = "the platforms " + tried.mid(0, tried.size() - 1).join(", ") + " and " + tried.constLast();
    return {1, {}, QString::fromLatin1(WINDOW_SYSTEM_FAILURE_TEXT).arg(platforms).toStdString()};
}

} // namespace gh
