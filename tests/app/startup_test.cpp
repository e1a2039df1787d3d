// Start-up of the whole program on Qt's offscreen platform: the screen-size rule, the placing of
// the frame, and the run that ends after a missing picture or sound has been reported.

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/main_frame.h"
#include "app/message_recorder.h"
#include "app/qarv_app.h"
#include "app/runtime_folder.h"
#include "app/screen_sizes.h"
#include "app/splash_window.h"
#include "dialogs/modal_script.h"
#include "dialogs/scenario_manager.h"
#include "platform/sound_slots.h"
#include "state/byte_stream.h"
#include "support/named_pipes.h"

namespace gh {
namespace {

using test::MessageRecorder;
using test::RuntimeFolder;
using test::Windowed;
using Options = std::map<std::string, std::string>;

// Runs the event loop until the program quits by itself, or at most `limitMs`; true when it
// quit by itself.
bool Runs_To_Its_End(CQARVApp& app, int limitMs = 5000)
{
    bool timedOut = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        timedOut = true;
        QCoreApplication::quit();
    });
    watchdog.start(limitMs);
    app.Run();
    return !timedOut;
}

// What stands at the place of Configuration.ini besides the options of a case.
enum class ConfigurationFile { AsWritten, Folder, RandomBytes };

struct SizeCase {
    const char* name;
    Options options;
    QSize screen;
    std::string reason;  // after the list of sizes; "%s" stands for the file's path
    ConfigurationFile file = ConfigurationFile::AsWritten;
};
std::ostream& operator<<(std::ostream& out, const SizeCase& c) { return out << c.name; }

class RefusedSize : public testing::TestWithParam<SizeCase> {};

TEST_P(RefusedSize, ShowsTheSupportedSizesAndWhyAndEndsWithAFailureStatus)
{
    const SizeCase& c = GetParam();
    RuntimeFolder folder(c.options);
    const std::string configuration = folder.Path_String() + "/Configuration.ini";
    if (c.file == ConfigurationFile::Folder) QDir().mkpath(QString::fromStdString(configuration));
    if (c.file == ConfigurationFile::RandomBytes) {
        std::string bytes(4096, '\0');
        uint32_t state = 12345;
        for (char& byte : bytes) byte = char((state = state * 1103515245u + 12345u) >> 24);
        ASSERT_TRUE(Write_File(configuration, bytes));
    }
    MessageRecorder boxes;
    CQARVApp app({.programDir = folder.Path(), .screenSize = c.screen});

    EXPECT_FALSE(app.InitInstance());
    ASSERT_EQ(boxes.boxes.size(), 1u);
    std::string reason = c.reason;
    if (const size_t at = reason.find("%s"); at != std::string::npos) reason.replace(at, 2, configuration);
    EXPECT_EQ(boxes.boxes[0].text,
              "Sorry, Grimhollow only supports: 1024 x 768, 1280 x 800, 1360 x 768, 1366 x 768, "
              "1536 x 864, 1280 x 960, 1440 x 900, 1280 x 1024, 1680 x 1050, 1600 x 900, "
              "1600 x 1200, 1920 x 1080, 1920 x 1200, 2560 x 1440, 2560 x 1600 and 3840 x 2160 "
              "resolutions." + reason);
    EXPECT_EQ(boxes.boxes[0].icon, MessageIcon::Information);
    EXPECT_EQ(app.Frame(), nullptr);
    EXPECT_EQ(app.ExitInstance(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    StartUp, RefusedSize,
    testing::Values(
        SizeCase{"WindowOf1280x720", Windowed(1280, 720), {1920, 1080},
                 " The configuration file \"%s\" asks for a window of 1280 x 720."},
        SizeCase{"FullScreenOf1280x720", {{"Windowed", "No"}}, {1280, 720}, " The screen is 1280 x 720."},
        // Only exactly "Yes" is windowed: lower case means the whole (unsupported) screen.
        SizeCase{"LowerCaseYesIsFullScreen",
                 {{"Windowed", "yes"}, {"Sizex", "1024"}, {"Sizey", "768"}}, {1280, 720},
                 " The screen is 1280 x 720."},
        // Windowed without a size reads 0 x 0; so does a missing file (Windowed defaults to Yes),
        // and a number that is none reads as the key's default, 0.
        SizeCase{"WindowWithoutHeight", {{"Windowed", "Yes"}, {"Sizex", "1024"}}, {1920, 1080},
                 " The configuration file \"%s\" asks for a window of 1024 x 0."},
        SizeCase{"HeightThatIsNoNumber", {{"Windowed", "Yes"}, {"Sizex", "1024"}, {"Sizey", "abc"}}, {1920, 1080},
                 " The configuration file \"%s\" asks for a window of 1024 x 0."},
        // A number larger than any window is out of range, not missing.
        SizeCase{"WidthBeyondAnyNumber", {{"Windowed", "Yes"}, {"Sizex", "99999999999"}, {"Sizey", "768"}},
                 {1920, 1080}, " The configuration file \"%s\" has Sizex=99999999999, a number out of range."},
        SizeCase{"HeightBelowAnyNumber", {{"Windowed", "Yes"}, {"Sizex", "1024"}, {"Sizey", "-2147483649"}},
                 {1920, 1080}, " The configuration file \"%s\" has Sizey=-2147483649, a number out of range."},
        SizeCase{"RandomBytes", {}, {1920, 1080}, " The configuration file \"%s\" asks for a window of 0 x 0.",
                 ConfigurationFile::RandomBytes},
        SizeCase{"NoConfigurationFile", {}, {1920, 1080},
                 " The configuration file \"%s\" cannot be read: No such file or directory."},
        SizeCase{"FolderInPlaceOfTheFile", {}, {1920, 1080},
                 " The configuration file \"%s\" cannot be read: it is a folder.", ConfigurationFile::Folder}),
    [](const testing::TestParamInfo<SizeCase>& info) { return std::string(info.param.name); });

struct PlacementCase {
    const char* name;
    Options options;
    QSize screen;
    QRect frame;  // empty: full screen
};
std::ostream& operator<<(std::ostream& out, const PlacementCase& c) { return out << c.name; }

class FramePlacement : public testing::TestWithParam<PlacementCase> {};

TEST_P(FramePlacement, WindowIsCentredOnTheScreenOrCoversIt)
{
    const PlacementCase& c = GetParam();
    RuntimeFolder folder(c.options);
    MessageRecorder boxes;
    CQARVApp app({.programDir = folder.Path(), .screenSize = c.screen});

    ASSERT_TRUE(app.InitInstance());
    EXPECT_TRUE(boxes.boxes.empty()) << boxes.boxes.front().text;
    ASSERT_NE(app.Frame(), nullptr);
    EXPECT_TRUE(app.Frame()->isVisible());
    EXPECT_TRUE(app.Frame()->windowFlags() & Qt::FramelessWindowHint);
    if (c.frame.isEmpty()) {
        EXPECT_TRUE(app.Frame()->isFullScreen());
    } else {
        EXPECT_FALSE(app.Frame()->isFullScreen());
        EXPECT_EQ(app.Frame()->geometry(), c.frame);
    }
}

INSTANTIATE_TEST_SUITE_P(
    StartUp, FramePlacement,
    testing::Values(
        PlacementCase{"Window1024x768OnA1920x1080Screen", Windowed(1024, 768), {1920, 1080},
                      QRect(448, 156, 1024, 768)},
        // A window larger than the screen is centred too, partly off the screen.
        PlacementCase{"Window1600x900OnA1280x1024Screen", Windowed(1600, 900), {1280, 1024},
                      QRect(-160, 62, 1600, 900)},
        PlacementCase{"FullScreen1366x768", {{"Windowed", "No"}}, {1366, 768}, QRect()}),
    [](const testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.name); });

struct MissingFileCase {
    const char* name;
    std::vector<QString> removed;
    std::vector<std::string> messages;  // "%s" stands for the program's folder
    MessageIcon icon;
};
std::ostream& operator<<(std::ostream& out, const MissingFileCase& c) { return out << c.name; }

class MissingFile : public testing::TestWithParam<MissingFileCase> {};

TEST_P(MissingFile, IsReportedAndTheRunEndsAfterStartUp)
{
    const MissingFileCase& c = GetParam();
    RuntimeFolder folder(Windowed(1024, 768));
    for (const QString& file : c.removed) folder.Remove(file);
    MessageRecorder boxes;
    CQARVApp app({.programDir = folder.Path(), .screenSize = QSize(1920, 1080)});

    // The frame is still built and shown: every resource is tried first.
    ASSERT_TRUE(app.InitInstance());
    std::vector<std::string> expected;
    for (const std::string& message : c.messages) {
        std::string text = message;
        text.replace(text.find("%s"), 2, folder.Path_String());
        expected.push_back(text);
    }
    EXPECT_EQ(boxes.Texts(), expected);
    for (const MessageBoxRequest& box : boxes.boxes) EXPECT_EQ(box.icon, c.icon);
    EXPECT_TRUE(app.Frame()->isVisible());

    // The close request waits in the event loop; taking it ends the run, with a failure status.
    EXPECT_TRUE(Runs_To_Its_End(app));
    EXPECT_FALSE(app.Frame()->isVisible());
    EXPECT_EQ(app.ExitInstance(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    StartUp, MissingFile,
    testing::Values(
        MissingFileCase{"OneSound", {"Sound/AFV_MOVE5.ogg"}, {"%s/Sound/AFV_MOVE5.ogg was not found"},
                        MessageIcon::None},
        // Two slots open this file, and each reports it.
        MissingFileCase{"SoundOfTwoSlots",
                        {"Sound/VEH_MG2.ogg"},
                        {"%s/Sound/VEH_MG2.ogg was not found", "%s/Sound/VEH_MG2.ogg was not found"},
                        MessageIcon::None},
        MissingFileCase{"SpriteSheet",
                        {"Graphics/Terrain.png"},
                        {"Sorry, %s/Graphics/Terrain.png cannot be located."},
                        MessageIcon::Error},
        // The message keeps its old misspelling of the file's name.
        MissingFileCase{"JumpMap",
                        {"Graphics/JumpMap.bmp"},
                        {"Sorry, %s/Graphics/JumMap.bmp cannot be located."},
                        MessageIcon::Error},
        MissingFileCase{"SplashPicture",
                        {"Graphics/ui/bitmap_318.png"},
                        {"Sorry, %s/Graphics/ui/bitmap_318.png cannot be located."},
                        MessageIcon::Error},
        MissingFileCase{"Cursor",
                        {"Graphics/ui/cursor_194.png"},
                        {"Sorry, %s/Graphics/ui/cursor_194.png cannot be located."},
                        MessageIcon::Error},
        // Without the folder: one message for its 82 pictures (2 of them cursors), the first named.
        MissingFileCase{"WindowPictureFolder",
                        {"Graphics/ui"},
                        {"Sorry, %s/Graphics/ui/bitmap_128.png and 81 other window pictures cannot be located."},
                        MessageIcon::Error}),
    [](const testing::TestParamInfo<MissingFileCase>& info) { return std::string(info.param.name); });

// A kill during a save or an option write leaves its new file beside the old one; start-up
// removes those of the save folder and the program's folder, of saves of any name ("Game.SAV"
// opened from the command line, a name typed in Save As), and nothing else: not the player's
// own copies, whatever they are called.
TEST(StartUp, RemovesTheFilesOfWritesCutShort)
{
    RuntimeFolder folder(Windowed(1024, 768));
    const QString dir = folder.Path();
    const QStringList stale = {"Save/.Battle.sav.grimhollow-write-k3Jd9Q", "Save/.Game.SAV.grimhollow-write-r4m88u",
                               "Save/.notes.txt.grimhollow-write-k3Jd9Q", ".Configuration.ini.grimhollow-write-aB3dE5"};
    const QStringList kept = {"Save/Battle.sav", "Save/Battle.sav.k3Jd9Q", "Save/good.sav.backup",
                              "Save/my game.sav.2024v1", "Save/game.sav.a1B2c3", "Save/Game.SAV",
                              "Configuration.ini.backup", "Configuration.ini.aB3dE5",
                              "Graphics/.Terrain.png.grimhollow-write-aB3dE5"};
    for (const QString& name : stale + kept) {
        QFile file(dir + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
        // Written a while ago: no write under way.
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-STALE_TEMPORARY_SECONDS - 1),
                                     QFileDevice::FileModificationTime));
    }
    MessageRecorder boxes;
    CQARVApp app({.programDir = dir, .screenSize = QSize(1920, 1080)});
    ASSERT_TRUE(app.InitInstance());

    for (const QString& name : stale) EXPECT_FALSE(QFile::exists(dir + "/" + name)) << name.toStdString();
    for (const QString& name : kept) EXPECT_TRUE(QFile::exists(dir + "/" + name)) << name.toStdString();
    EXPECT_TRUE(QFile::exists(dir + "/Configuration.ini"));
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{});
}

TEST(MissingFiles, AreReportedInLoadingOrderEachWithItsOwnMessage)
{
    RuntimeFolder folder(Windowed(1024, 768));
    folder.Remove("Sound/click.ogg");
    folder.Remove("Graphics/Terrain.png");
    folder.Remove("Sound/Background.ogg");
    MessageRecorder boxes;
    CQARVApp app({.programDir = folder.Path(), .screenSize = QSize(1920, 1080)});

    ASSERT_TRUE(app.InitInstance());
    const std::string dir = folder.Path_String();
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{
                                 "Sorry, " + dir + "/Graphics/Terrain.png cannot be located.",
                                 dir + "/Sound/click.ogg was not found",
                                 dir + "/Sound/Background.ogg was not found",
                             }));
    EXPECT_TRUE(Runs_To_Its_End(app));
}

// A file of the folder that is there and does not decode: its bytes replaced by text.
void Damage(const RuntimeFolder& folder, const QString& relativePath)
{
    QFile file(folder.Path() + "/" + relativePath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << relativePath.toStdString();
    ASSERT_EQ(file.write("not what its name says\n"), 23);
}

// A file of the folder cut to half its length.
void Cut_In_Half(const RuntimeFolder& folder, const QString& relativePath)
{
    QFile file(folder.Path() + "/" + relativePath);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite)) << relativePath.toStdString();
    ASSERT_TRUE(file.resize(file.size() / 2));
}

// The sprite sheet's pixels are decoded while the splash shows: a sheet whose header reads but
// whose pixels do not is reported as damaged once the decode has failed, no game starts, and
// the run ends as after any missing picture.
TEST(DamagedSpriteSheet, IsReportedWhenItsDecodeFailsAndTheRunEnds)
{
    RuntimeFolder folder(Windowed(1024, 768));
    Cut_In_Half(folder, "Graphics/Terrain.png");  // the header reads, the pixels do not
    MessageRecorder boxes;
    test::ModalScript modals([](QDialog&) { return int(QDialog::Rejected); });
    CQARVApp app({.programDir = folder.Path(), .screenSize = QSize(1920, 1080)});

    ASSERT_TRUE(app.InitInstance());
    CSplashWnd::Hide_Splash();  // its going starts the game: the decode is waited for
    EXPECT_TRUE(Runs_To_Its_End(app));
    EXPECT_EQ(boxes.Texts(),
              std::vector<std::string>{"Sorry, " + folder.Path_String() + "/Graphics/Terrain.png is damaged and cannot be read."});
    EXPECT_EQ(modals.runs, std::vector<std::string>{}) << "no scenario manager";
    EXPECT_FALSE(app.Frame()->isVisible());
    EXPECT_EQ(app.ExitInstance(), 1);
}

// As the player meets it: the decode fails while the splash still shows, and the splash's time
// ends while the message is up (a box runs an event loop of its own). The game start that the
// splash's going brings must not open the scenario manager over the message, nor New Game show
// it again: the one message ends start-up, as a missing sheet's does.
TEST(DamagedSpriteSheet, ItsMessageEndsStartUpThoughTheSplashGoesWhileItIsUp)
{
    RuntimeFolder folder(Windowed(1024, 768));
    Cut_In_Half(folder, "Graphics/Terrain.png");
    std::vector<std::string> texts;
    const MessageBoxHandler real = Set_Message_Box_Handler([&texts](const MessageBoxRequest& box) {
        texts.push_back(box.text);
        QEventLoop reading;
        QTimer::singleShot(0, &reading, [] { CSplashWnd::Hide_Splash(); });
        QTimer::singleShot(500, &reading, &QEventLoop::quit);
        reading.exec();
        return MessageAnswer::Ok;
    });
    // A scenario manager, were it to open, is answered with New Game.
    test::ModalScript modals([](QDialog&) { return int(XScenarioManager::IDC_START_SCENARIO); });
    CQARVApp app({.programDir = folder.Path(), .screenSize = QSize(1920, 1080)});

    ASSERT_TRUE(app.InitInstance());
    const bool ended = Runs_To_Its_End(app, 15000);
    Set_Message_Box_Handler(real);
    EXPECT_TRUE(ended);
    EXPECT_EQ(texts,
              std::vector<std::string>{"Sorry, " + folder.Path_String() + "/Graphics/Terrain.png is damaged and cannot be read."});
    EXPECT_EQ(modals.runs, std::vector<std::string>{}) << "no scenario manager";
    EXPECT_FALSE(app.Frame()->isVisible());
    EXPECT_EQ(app.ExitInstance(), 1);
}

// A jump map cut short reads its header and only some of its rows: it is damaged, as a cut
// sprite sheet or window picture is, and not drawn black where its rows are missing.
struct CutCase {
    const char* name;
    int64_t bytesCut;  // from the end of the file (a row of the 80-pixel picture: 240 bytes)
};
std::ostream& operator<<(std::ostream& out, const CutCase& c) { return out << c.name; }

class CutJumpMap : public testing::TestWithParam<CutCase> {};

TEST_P(CutJumpMap, IsReportedAsDamagedAndTheRunEnds)
{
    RuntimeFolder folder(Windowed(1024, 768));
    {
        QFile file(folder.Path() + "/Graphics/JumpMap.bmp");
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.resize(file.size() - GetParam().bytesCut));
    }
    MessageRecorder boxes;
    CQARVApp app({folder.Path(), QSize(1920, 1080), {}, {}});

    ASSERT_TRUE(app.InitInstance());
    EXPECT_EQ(boxes.Texts(),
              std::vector<std::string>{"Sorry, " + folder.Path_String() + "/Graphics/JumpMap.bmp is damaged and cannot be read."});
    EXPECT_TRUE(Runs_To_Its_End(app));
    EXPECT_EQ(app.ExitInstance(), 1);
}

INSTANTIATE_TEST_SUITE_P(StartUp, CutJumpMap,
                         testing::Values(CutCase{"HalfItsRows", 2400}, CutCase{"ItsLastRow", 240},
                                         CutCase{"ItsLastByte", 1}),
                         [](const testing::TestParamInfo<CutCase>& info) { return std::string(info.param.name); });

// Pictures and sounds that are there and do not decode: one message for each kind, naming the
// first and counting the others; a missing one keeps its own message.
TEST(DamagedFiles, AreReportedOnceForEachKindAndTheRunEnds)
{
    RuntimeFolder folder(Windowed(1024, 768));
    const QDir sounds(folder.Path() + "/Sound");
    const QStringList soundFiles = sounds.entryList({"*.ogg"}, QDir::Files, QDir::Name);
    ASSERT_EQ(soundFiles.size(), 57);
    for (const QString& file : soundFiles) Damage(folder, "Sound/" + file);
    folder.Remove("Sound/click.ogg");
    Damage(folder, "Graphics/JumpMap.bmp");
    Damage(folder, "Graphics/ui/bitmap_318.png");
    Damage(folder, "Graphics/ui/cursor_194.png");
    MessageRecorder boxes;
    CQARVApp app({.programDir = folder.Path(), .screenSize = QSize(1920, 1080)});

    ASSERT_TRUE(app.InitInstance());
    const std::string dir = folder.Path_String();
    // Named in the order of the sound slots, the missing one left out.
    std::string firstSound = sounds::SOUND_SLOT_FILES[0];
    if (firstSound == "click.ogg") firstSound = sounds::SOUND_SLOT_FILES[1];
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{
                                 "Sorry, " + dir + "/Graphics/JumpMap.bmp is damaged and cannot be read.",
                                 "Sorry, " + dir + "/Graphics/ui/bitmap_318.png and 1 other window pictures are damaged and cannot be read.",
                                 dir + "/Sound/click.ogg was not found",
                                 dir + "/Sound/" + firstSound + " and 55 other sounds are damaged and cannot be read",
                             }));
    EXPECT_TRUE(Runs_To_Its_End(app));
    EXPECT_EQ(app.ExitInstance(), 1);
}

// Sounds that begin as Ogg files and are not whole: cut short, or the four letters of the
// format and then garbage. They are reported at start-up with the damaged files, not left to be
// silent when the game first plays them.
TEST(DamagedSounds, WithAGoodBeginningAreReportedAtStartUp)
{
    RuntimeFolder folder(Windowed(1024, 768));
    {
        QFile click(folder.Path() + "/Sound/click.ogg");
        ASSERT_TRUE(click.open(QIODevice::ReadWrite));
        ASSERT_TRUE(click.resize(300));
        QFile gun(folder.Path() + "/Sound/50MM_GUN.ogg");
        ASSERT_TRUE(gun.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(gun.write("OggS" + QByteArray(296, 'x')), 300);
    }
    MessageRecorder boxes;
    CQARVApp app({.programDir = folder.Path(), .screenSize = QSize(1920, 1080)});

    ASSERT_TRUE(app.InitInstance());
    // click.ogg is the first of the sound slots.
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{folder.Path_String() +
                                                      "/Sound/click.ogg and 1 other sounds are damaged and cannot be read"});
    EXPECT_TRUE(Runs_To_Its_End(app));
    EXPECT_EQ(app.ExitInstance(), 1);
}

// Pipes named like the game's pictures and sounds are neither waited on nor read: start-up
// reports them as files that are there and cannot be read, and the run ends.
TEST(NamedPipes, InPlaceOfPicturesAndSoundsAreReportedWithoutWaiting)
{
    RuntimeFolder folder(Windowed(1024, 768));
    for (const char* file : {"Graphics/Terrain.png", "Graphics/JumpMap.bmp", "Graphics/ui/bitmap_318.png",
                             "Sound/click.ogg", "Sound/Background.ogg"})
        ASSERT_TRUE(test::Replace_By_Named_Pipe(folder.Path_String() + "/" + file)) << file;
    MessageRecorder boxes;
    CQARVApp app({.programDir = folder.Path(), .screenSize = QSize(1920, 1080)});
    const test::TimeLimit limit(20, "start-up over named pipes");

    ASSERT_TRUE(app.InitInstance());
    const std::string dir = folder.Path_String();
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{
                                 "Sorry, " + dir + "/Graphics/Terrain.png is damaged and cannot be read.",
                                 "Sorry, " + dir + "/Graphics/JumpMap.bmp is damaged and cannot be read.",
                                 "Sorry, " + dir + "/Graphics/ui/bitmap_318.png is damaged and cannot be read.",
                                 dir + "/Sound/click.ogg and 1 other sounds are damaged and cannot be read",
                             }));
    EXPECT_TRUE(Runs_To_Its_End(app));
    EXPECT_EQ(app.ExitInstance(), 1);
}

} // namespace
} // namespace gh
