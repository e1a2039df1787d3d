// The command line read into what the program does: the saved game to open and the picture
// options, Qt's own options passed by (-platform and -display handed to Qt as it reads them), and
// the answers of --help, --version, a faulty line, a start without a display and one whose window
// system cannot start.

#include <string>
#include <utility>
#include <vector>

#include <QByteArrayList>
#include <QFile>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/command_line.h"

namespace gh {
namespace {

// Every field of the reading, in one line.
std::string Fields(const CommandLine& line)
{
    const char* windows[] = {"main", "splash", "screen"};
    return "files=" + line.files.join(',').toStdString() + " saved=" + line.savedGame.toStdString() +
           " grab=" + line.grabFile.toStdString() + "/" + windows[int(line.grabWindow)] +
           " delay=" + std::to_string(line.grabDelay) + " controls=" + std::to_string(line.showControls) +
           " scenario=" + line.scenario.toStdString() + " deploy=" + std::to_string(line.deploy) +
           " at=" + (line.at ? std::to_string(line.at->x()) + "," + std::to_string(line.at->y()) : "-") +
           " jump=" + std::to_string(line.jumpMap) + " command=" + line.command.toStdString() +
           " commandDelay=" + std::to_string(line.commandDelay);
}

struct ReadingCase {
    std::vector<const char*> arguments;  // after the program's name
    std::string fields;
};

TEST(CommandLineOptions, ReadsTheSavedGameAndThePictureOptions)
{
    const ReadingCase cases[] = {
        {{},
         "files= saved= grab=/main delay=500 controls=0 scenario= deploy=0 at=- jump=0 command= commandDelay=0"},
        {{"Save/Battle.SAV"},
         "files=Save/Battle.SAV saved=Save/Battle.SAV grab=/main delay=500 controls=0 scenario= deploy=0 at=- "
         "jump=0 command= commandDelay=0"},
        // A picture named like a saved game is a picture; the saved game is the first file.
        {{"--grab", "shot.sav", "Battle.sav", "Other.sav"},
         "files=Battle.sav,Other.sav saved=Battle.sav grab=shot.sav/main delay=500 controls=0 "
         "scenario= deploy=0 at=- jump=0 command= commandDelay=0"},
        // What the desktop hands over for a saved game it opens: its whole path, as it is named.
        {{"/home/player/.local/share/grimhollow/Save/Hollin Cross, turn 3.Sav"},
         "files=/home/player/.local/share/grimhollow/Save/Hollin Cross, turn 3.Sav "
         "saved=/home/player/.local/share/grimhollow/Save/Hollin Cross, turn 3.Sav grab=/main delay=500 "
         "controls=0 scenario= deploy=0 at=- jump=0 command= commandDelay=0"},
        {{"Battle.sav", "--grab-screen", "screen.png", "--grab-delay", "11000", "--command", "57603",
          "--command-delay", "9000", "--show-controls"},
         "files=Battle.sav saved=Battle.sav grab=screen.png/screen delay=11000 controls=1 scenario= deploy=0 "
         "at=- jump=0 command=57603 commandDelay=9000"},
        {{"--grab-splash=splash.png"},
         "files= saved= grab=splash.png/splash delay=500 controls=0 scenario= deploy=0 at=- jump=0 command= "
         "commandDelay=0"},
        {{"--scenario", "Scenarios/Ice.scn", "--deploy", "--at", "12", "7", "--jump-map", "--grab", "map.png"},
         "files= saved= grab=map.png/main delay=500 controls=0 scenario=Scenarios/Ice.scn deploy=1 at=12,7 jump=1 "
         "command= commandDelay=0"},
        {{"--at=3", "5", "--scenario", "S.scn"},
         "files= saved= grab=/main delay=500 controls=0 scenario=S.scn deploy=0 at=3,5 jump=0 command= "
         "commandDelay=0"},
        // Each --at has its row; the last one given is the one shown.
        {{"--scenario", "S.scn", "--at", "3", "5", "--at", "0", "0", "--grab-delay", "0"},
         "files= saved= grab=/main delay=0 controls=0 scenario=S.scn deploy=0 at=0,0 jump=0 command= "
         "commandDelay=0"},
        // Qt's own options and their values are left to Qt.
        {{"-platform", "offscreen", "-style=Fusion", "-reverse", "--display", ":1", "-qwindowtitle", "T.sav",
          "Battle.sav", "-widgetcount"},
         "files=Battle.sav saved=Battle.sav grab=/main delay=500 controls=0 scenario= deploy=0 at=- jump=0 "
         "command= commandDelay=0"},
        // After "--" every argument is a file.
        {{"--", "--grab.sav"},
         "files=--grab.sav saved=--grab.sav grab=/main delay=500 controls=0 scenario= deploy=0 at=- jump=0 "
         "command= commandDelay=0"},
    };
    for (const ReadingCase& c : cases) {
        QStringList arguments{"grimhollow"};
        for (const char* argument : c.arguments) arguments.append(argument);
        const CommandLine line = Read_Command_Line(arguments);
        EXPECT_FALSE(line.reply) << arguments.join(' ').toStdString();
        EXPECT_EQ(Fields(line), c.fields) << arguments.join(' ').toStdString();
    }
}

struct ReplyCase {
    std::vector<const char*> arguments;
    int status;
    std::string standardOutput;
    std::string standardError;
};

TEST(CommandLineOptions, AnswersHelpVersionAndAFaultyLineWithoutStartingTheGame)
{
    const ReplyCase cases[] = {
        {{"--help"}, 0, Help_Text(), ""},
        {{"-platform", "offscreen", "Battle.sav", "--help"}, 0, Help_Text(), ""},
        {{"--version"}, 0, "Grimhollow 0.1\n", ""},
        {{"--bogus"}, 2, "", "grimhollow: Unknown option 'bogus'.\n" + Usage_Text()},
        {{"Battle.sav", "-x", "--help"}, 2, "", "grimhollow: Unknown option 'x'.\n" + Usage_Text()},
        {{"--show-controls=yes"}, 2, "", "grimhollow: Unexpected value after '--show-controls'.\n" + Usage_Text()},
        {{"--grab"}, 2, "", "grimhollow: Missing value after '--grab'.\n" + Usage_Text()},
        {{"--grab", "shot.png", "--grab-delay"}, 2, "", "grimhollow: Missing value after '--grab-delay'.\n" + Usage_Text()},
        {{"--scenario", "S.scn", "--at"}, 2, "", "grimhollow: Missing value after '--at'.\n" + Usage_Text()},
        {{"--scenario", "S.scn", "--at", "12"}, 2, "", "grimhollow: Missing value after '--at 12'.\n" + Usage_Text()},
        {{"--scenario", "S.scn", "--at=12"}, 2, "", "grimhollow: Missing value after '--at=12'.\n" + Usage_Text()},
        {{"--scenario", "S.scn", "--at", "1", "2", "--at", "3"}, 2, "",
         "grimhollow: Missing value after '--at 3'.\n" + Usage_Text()},
        // The options that take a number take a whole one, 0 or more.
        {{"--grab", "shot.png", "--grab-delay", "-5"}, 2, "",
         "grimhollow: Option '--grab-delay' needs a whole number, 0 or more, not '-5'.\n" + Usage_Text()},
        {{"--grab", "shot.png", "--grab-delay=soon"}, 2, "",
         "grimhollow: Option '--grab-delay' needs a whole number, 0 or more, not 'soon'.\n" + Usage_Text()},
        {{"--grab-delay", "2.5", "--grab", "shot.png"}, 2, "",
         "grimhollow: Option '--grab-delay' needs a whole number, 0 or more, not '2.5'.\n" + Usage_Text()},
        {{"--scenario", "S.scn", "--at", "3", "--grab", "p.png"}, 2, "",
         "grimhollow: Option '--at' needs a whole number, 0 or more, not '--grab'.\n" + Usage_Text()},
        {{"--scenario", "S.scn", "--at", "-1", "4"}, 2, "",
         "grimhollow: Option '--at' needs a whole number, 0 or more, not '-1'.\n" + Usage_Text()},
        {{"--scenario", "S.scn", "--at=3", "x"}, 2, "",
         "grimhollow: Option '--at' needs a whole number, 0 or more, not 'x'.\n" + Usage_Text()},
        {{"--scenario", "S.scn", "--at", "3", "5", "--at", "4", "-6"}, 2, "",
         "grimhollow: Option '--at' needs a whole number, 0 or more, not '-6'.\n" + Usage_Text()},
        {{"--command", "order"}, 2, "",
         "grimhollow: Option '--command' needs a whole number, 0 or more, not 'order'.\n" + Usage_Text()},
        {{"--command", "-32778"}, 2, "",
         "grimhollow: Option '--command' needs a whole number, 0 or more, not '-32778'.\n" + Usage_Text()},
        {{"--command", "32778", "--command-delay", "-1"}, 2, "",
         "grimhollow: Option '--command-delay' needs a whole number, 0 or more, not '-1'.\n" + Usage_Text()},
        {{"--command", "32778", "--command-delay", ""}, 2, "",
         "grimhollow: Option '--command-delay' needs a whole number, 0 or more, not ''.\n" + Usage_Text()},
        // A word that is not an option names a saved game, and nothing else.
        {{"Save/Game.sv"}, 2, "",
         "grimhollow: Unknown argument 'Save/Game.sv': a saved game's name ends in .sav.\n" + Usage_Text()},
        {{"Battle.sav", "notes.txt"}, 2, "",
         "grimhollow: Unknown argument 'notes.txt': a saved game's name ends in .sav.\n" + Usage_Text()},
        {{"Game.sv", "--help"}, 2, "",
         "grimhollow: Unknown argument 'Game.sv': a saved game's name ends in .sav.\n" + Usage_Text()},
        {{"-platform", "offscreen", "Battle.savx"}, 2, "",
         "grimhollow: Unknown argument 'Battle.savx': a saved game's name ends in .sav.\n" + Usage_Text()},
        // The options that serve --scenario or --command mean nothing without it.
        {{"--at", "12", "5"}, 2, "", "grimhollow: Option '--at' needs '--scenario'.\n" + Usage_Text()},
        {{"--at=12", "5", "--grab", "map.png"}, 2, "", "grimhollow: Option '--at' needs '--scenario'.\n" + Usage_Text()},
        {{"--deploy"}, 2, "", "grimhollow: Option '--deploy' needs '--scenario'.\n" + Usage_Text()},
        {{"--jump-map", "--grab", "map.png"}, 2, "", "grimhollow: Option '--jump-map' needs '--scenario'.\n" + Usage_Text()},
        {{"--command-delay", "900"}, 2, "", "grimhollow: Option '--command-delay' needs '--command'.\n" + Usage_Text()},
    };
    for (const ReplyCase& c : cases) {
        QStringList arguments{"grimhollow"};
        for (const char* argument : c.arguments) arguments.append(argument);
        const CommandLine line = Read_Command_Line(arguments);
        ASSERT_TRUE(line.reply) << arguments.join(' ').toStdString();
        EXPECT_EQ(line.reply->status, c.status) << arguments.join(' ').toStdString();
        EXPECT_EQ(line.reply->standardOutput, c.standardOutput) << arguments.join(' ').toStdString();
        EXPECT_EQ(line.reply->standardError, c.standardError) << arguments.join(' ').toStdString();
    }
}

// A case's command line and environment (those variables alone), and its name in a failure.
struct CaseStart {
    QStringList arguments{"grimhollow"};
    QProcessEnvironment environment;
    std::string named;
};

template <typename Value>
CaseStart Start_Of(const std::vector<const char*>& arguments,
                   const std::vector<std::pair<const char*, Value>>& variables)
{
    CaseStart start;
    for (const char* argument : arguments) start.arguments.append(argument);
    start.named = start.arguments.join(' ').toStdString();
    for (const auto& [name, value] : variables) {
        start.environment.insert(name, value);
        start.named += std::string(" ") + name + "=" + QString(value).toStdString();
    }
    return start;
}

struct DisplayCase {
    std::vector<const char*> arguments;
    std::vector<std::pair<const char*, QString>> environment;  // the variables set; no other
    bool refused;
};

// Qt's platform is the -platform option's, else QT_QPA_PLATFORM's, else the desktop's (X11 or
// Wayland); X11 needs DISPLAY or -display, Wayland its display or the compositor's socket; the
// other platforms need none. A display named of the other kind is no missing one: the platform
// tries its own, and says so when it cannot (Window_System_Failure_Reply).
TEST(CommandLineOptions, AStartWithoutADisplayIsAnsweredWithStatusOne)
{
    QTemporaryDir runtimeWithCompositor;
    QFile socket(runtimeWithCompositor.filePath("wayland-0"));
    ASSERT_TRUE(socket.open(QIODevice::WriteOnly));
    QTemporaryDir runtimeAlone;
    const DisplayCase cases[] = {
        {{}, {}, true},
        {{"Battle.sav"}, {}, true},
        {{}, {{"XDG_RUNTIME_DIR", runtimeAlone.path()}}, true},
        {{}, {{"DISPLAY", ":0"}}, false},
        {{}, {{"WAYLAND_DISPLAY", "wayland-1"}}, false},
        {{}, {{"XDG_RUNTIME_DIR", runtimeWithCompositor.path()}}, false},
        {{}, {{"QT_QPA_PLATFORM", "xcb"}}, true},
        {{}, {{"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", "wayland-1"}}, false},
        {{}, {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":0"}}, false},
        {{}, {{"QT_QPA_PLATFORM", "wayland"}, {"DISPLAY", ":0"}}, false},
        {{}, {{"QT_QPA_PLATFORM", "wayland"}}, true},
        {{}, {{"QT_QPA_PLATFORM", "wayland;xcb"}}, true},
        {{}, {{"QT_QPA_PLATFORM", "wayland;xcb"}, {"DISPLAY", ":0"}}, false},
        {{}, {{"QT_QPA_PLATFORM", "offscreen"}}, false},
        {{}, {{"QT_QPA_PLATFORM", "offscreen:enable_fonts"}}, false},
        {{"-platform", "offscreen"}, {}, false},
        {{"--platform", "minimal", "Battle.sav"}, {}, false},
        {{"-platform", "xcb"}, {{"QT_QPA_PLATFORM", "offscreen"}}, true},
        {{"-platform=offscreen"}, {{"QT_QPA_PLATFORM", "xcb"}}, false},
        {{"--platform=xcb"}, {{"QT_QPA_PLATFORM", "offscreen"}}, true},
        // No platform at all: Qt tries none, and says so.
        {{"-platform", ""}, {}, false},
        {{"-platform", "xcb", "-display", ":1"}, {}, false},
        {{"-display", ":1"}, {}, false},
        {{"-display=:1"}, {}, false},
    };
    for (const DisplayCase& c : cases) {
        const auto [arguments, environment, named] = Start_Of(c.arguments, c.environment);
        const CommandLine line = Read_Command_Line(arguments);
        ASSERT_FALSE(line.reply) << named;
        const std::optional<CommandLineReply> reply = Missing_Display_Reply(line, environment);
        ASSERT_EQ(reply.has_value(), c.refused) << named;
        if (!reply) continue;
        EXPECT_EQ(reply->status, 1) << named;
        EXPECT_EQ(reply->standardOutput, "") << named;
        EXPECT_EQ(reply->standardError,
                  "grimhollow: Grimhollow needs a display to show its window, and none is named (DISPLAY for "
                  "X11, WAYLAND_DISPLAY for Wayland). Start it from a desktop session.\n")
            << named;
    }
}

struct FailureCase {
    std::vector<const char*> arguments;
    std::vector<std::pair<const char*, const char*>> environment;  // the variables set; no other
    std::string platforms;  // as the answer names them
};

// Where Qt's window system cannot start, the answer names the platforms Qt tried (as Qt reads
// them) and the display each of them opens.
TEST(CommandLineOptions, AWindowSystemThatCannotStartIsNamedWithItsDisplay)
{
    const FailureCase cases[] = {
        {{}, {{"DISPLAY", ":99"}}, "the platform \"xcb\" (X11 display \":99\")"},
        {{"Battle.sav"}, {{"DISPLAY", "otherhost:3.0"}}, "the platform \"xcb\" (X11 display \"otherhost:3.0\")"},
        {{"-display", ":97"}, {{"DISPLAY", ":99"}}, "the platform \"xcb\" (X11 display \":97\")"},
        {{"--display=:97"}, {{"DISPLAY", ":99"}}, "the platform \"xcb\" (X11 display \":97\")"},
        {{}, {{"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", "wayland-1"}},
         "the platform \"xcb\" (no X11 display named)"},
        {{"-platform", "nosuchplatform"}, {{"DISPLAY", ":99"}}, "the platform \"nosuchplatform\""},
        {{"-platform", ""}, {{"DISPLAY", ":99"}, {"QT_QPA_PLATFORM", "xcb"}}, "the platform \"\""},
        {{"-platform=xcb"}, {{"DISPLAY", ":99"}, {"QT_QPA_PLATFORM", "offscreen"}},
         "the platform \"xcb\" (X11 display \":99\")"},
        // The desktop's own: Wayland first where it names its display or the session is Wayland's.
        {{}, {{"WAYLAND_DISPLAY", "wayland-gone"}},
         "the platforms \"wayland\" (Wayland display \"wayland-gone\") and \"xcb\" (no X11 display named)"},
        {{}, {{"XDG_SESSION_TYPE", "wayland"}, {"DISPLAY", ":99"}},
         "the platforms \"wayland\" (Wayland display \"wayland-0\") and \"xcb\" (X11 display \":99\")"},
        {{}, {{"QT_QPA_PLATFORM", "wayland"}, {"DISPLAY", ":99"}},
         "the platform \"wayland\" (Wayland display \"wayland-0\")"},
        {{}, {{"QT_QPA_PLATFORM", "Wayland-EGL;xcb:nocursor;;vnc:size=800x600"}, {"WAYLAND_DISPLAY", "w"}},
         "the platforms \"wayland-egl\" (Wayland display \"w\"), \"xcb\" (no X11 display named) and \"vnc\""},
    };
    for (const FailureCase& c : cases) {
        const auto [arguments, environment, named] = Start_Of(c.arguments, c.environment);
        const CommandLine line = Read_Command_Line(arguments);
        ASSERT_FALSE(line.reply) << named;
        const CommandLineReply reply = Window_System_Failure_Reply(line, environment);
        EXPECT_EQ(reply.status, 1) << named;
        EXPECT_EQ(reply.standardOutput, "") << named;
        EXPECT_EQ(reply.standardError, "grimhollow: Grimhollow cannot show its window: Qt's window system did not "
                                       "start on " + c.platforms + ". Start it from a desktop session, or name a "
                                       "platform and a display that work.\n")
            << named;
    }
}

// Qt reads -platform and -display with the name apart only: the forms with '=' that the command
// line takes are handed to it apart.
TEST(CommandLineOptions, HandsQtItsPlatformAndDisplayWithTheNameApart)
{
    const std::pair<QByteArrayList, QByteArrayList> cases[] = {
        {{"grimhollow", "-platform=offscreen", "Battle.sav"}, {"grimhollow", "-platform", "offscreen", "Battle.sav"}},
        {{"grimhollow", "--platform=offscreen:fontconfig"}, {"grimhollow", "--platform", "offscreen:fontconfig"}},
        {{"grimhollow", "-display=:0", "--display=host:1.0"},
         {"grimhollow", "-display", ":0", "--display", "host:1.0"}},
        {{"grimhollow", "-platform=", "--grab", "a=b.png"}, {"grimhollow", "-platform", "", "--grab", "a=b.png"}},
        // Given apart, Qt's other options and every word after "--" are as they are.
        {{"grimhollow", "-platform", "xcb", "-style=Fusion", "--grab-splash=s.png"},
         {"grimhollow", "-platform", "xcb", "-style=Fusion", "--grab-splash=s.png"}},
        {{"grimhollow", "--", "-platform=x.sav"}, {"grimhollow", "--", "-platform=x.sav"}},
    };
    for (const auto& [given, forQt] : cases) EXPECT_EQ(Qt_Arguments(given), forQt) << given.join(' ').toStdString();
}

} // namespace
} // namespace gh
