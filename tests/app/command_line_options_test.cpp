// The command line read into what the program does: the saved game to open and the picture
// options, Qt's own options passed by, and the answers of --help, --version and a faulty line.

#include <string>
#include <vector>

#include <QStringList>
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
        {{"--grab", "shot.sav", "notes.txt", "Battle.sav", "Other.sav"},
         "files=notes.txt,Battle.sav,Other.sav saved=Battle.sav grab=shot.sav/main delay=500 controls=0 "
         "scenario= deploy=0 at=- jump=0 command= commandDelay=0"},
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

} // namespace
} // namespace gh
