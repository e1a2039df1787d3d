// What the game's file readers and writers do with files that are not what their names say:
// files of gigabytes or without end, pipes and folders named like a save, files that cannot be
// opened or written (each message says why), and names as long as a file name may be.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "session/save_game.h"
#include "state/byte_stream.h"
#include "state/saved_game.h"
#include "state/saved_game_samples.h"
#include "state/scenario_file.h"
#include "support/file_size_limit.h"
#include "support/game_fixture.h"
#include "support/named_pipes.h"
#include "support/permissions_enforced.h"

namespace gh {
namespace {

namespace fs = std::filesystem;
using test::GameFixture;

class FileAccess : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() / ("grimhollow_file_access_" + std::to_string(::getpid()));
    GameFixture game;
    std::vector<uint8_t> before;

    void SetUp() override
    {
        fs::remove_all(dir);
        fs::create_directories(dir);
        test::Put_Current_Game(game.doc);
        before = Saved_Game_Bytes(game.doc);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string Path(const std::string& name) const { return (dir / name).string(); }

    // A file of `size` bytes that takes no room on the disk (all zeros).
    std::string Sparse_File(const std::string& name, off_t size) const
    {
        const std::string path = Path(name);
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        EXPECT_GE(fd, 0);
        EXPECT_EQ(::ftruncate(fd, size), 0);
        ::close(fd);
        return path;
    }

    // Opening `path` as a saved game: refused with exactly `message`, the game unchanged.
    void Expect_Saved_Game_Refused(const std::string& path, const std::string& message)
    {
        game.view.messages.clear();
        game.doc.radioLimitExceeded = 0;
        EXPECT_FALSE(Open_Saved_Game_File(game.game, path)) << path;
        EXPECT_EQ(game.view.messages, std::vector<std::string>{message});
        EXPECT_EQ(game.doc.radioLimitExceeded, 1);
        EXPECT_TRUE(Saved_Game_Bytes(game.doc) == before) << path;
    }
};

TEST_F(FileAccess, AFileLargerThanAnySavedGameIsRefusedUnread)
{
    // Zeros, version 0 included: read, it would be refused for its version after a read of 3 GB.
    const std::string huge = Sparse_File("huge.sav", 3'000'000'000);
    const auto start = std::chrono::steady_clock::now();
    Expect_Saved_Game_Refused(huge, "The saved game \"" + huge +
                                        "\" cannot be loaded: it is too long (3000000000 bytes instead of 1488846).");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));

    const std::string oneByteMore = Sparse_File("long.sav", off_t(SAVED_GAME_SIZE) + 1);
    Expect_Saved_Game_Refused(oneByteMore, "The saved game \"" + oneByteMore +
                                               "\" cannot be loaded: it is too long (1488847 bytes instead of 1488846).");
}

TEST_F(FileAccess, AFileLargerThanAnyScenarioIsRefusedUnread)
{
    const std::string huge = Sparse_File("huge.scn", 3'000'000'000);
    GameFixture fresh;
    EXPECT_FALSE(Load_Scenario_File(fresh.game, huge));
    EXPECT_EQ(fresh.view.messages,
              std::vector<std::string>{"Cannot load scenario \"" + huge +
                                       "\": the file is too long (3000000000 bytes instead of 847960)."});
}

TEST_F(FileAccess, TheReadStopsPastItsBoundWhereTheLengthIsNotKnownBeforehand)
{
    // Files of /proc say they are empty and then give their text: what is read counts.
    std::vector<uint8_t> bytes{1, 2, 3};
    const FileRead read = Read_File("/proc/self/maps", bytes, 16);
    EXPECT_EQ(read.outcome, FileRead::TooLarge);
    EXPECT_EQ(read.size, 17u);
    EXPECT_TRUE(bytes.empty());

    const FileRead whole = Read_File("/proc/self/maps", bytes, SAVED_GAME_SIZE);
    ASSERT_EQ(whole.outcome, FileRead::Read);
    EXPECT_GT(bytes.size(), 16u);
}

TEST_F(FileAccess, AnEndlessDeviceIsNotASavedGame)
{
    const std::string zero = Path("zero.sav");
    fs::create_symlink("/dev/zero", zero);
    Expect_Saved_Game_Refused(zero, "The saved game \"" + zero + "\" cannot be opened. It is a device, not a saved game file.");
}

TEST_F(FileAccess, APipeNamedLikeASaveIsRefusedWithoutWaiting)
{
    const std::string pipe = Path("pipe.sav");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    // A reader that opened the pipe would wait there for a writer for ever: this one comes after
    // two seconds and leaves at once, so that such a reader fails the test rather than hang it.
    std::atomic<bool> loaded{false};
    std::thread writer([&] {
        for (int tries = 0; tries < 40 && !loaded; ++tries) {
            const int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);  // fails while nobody reads
            if (fd >= 0) { ::close(fd); return; }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    });
    const auto start = std::chrono::steady_clock::now();
    Expect_Saved_Game_Refused(pipe, "The saved game \"" + pipe + "\" cannot be opened. It is a named pipe, not a saved game file.");
    loaded = true;
    writer.join();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));

    GameFixture fresh;
    EXPECT_FALSE(Load_Scenario_File(fresh.game, pipe));
    EXPECT_EQ(fresh.view.messages,
              std::vector<std::string>{"Cannot load scenario \"" + pipe + "\": it is a named pipe, not a scenario file."});
}

// The readers of a text's first part (a scenario's description) and of a file handed to a
// decoder (pictures, sounds) refuse what Read_File refuses, and never wait on a pipe.
TEST_F(FileAccess, TheStartOfAFileAndAnOpenedFileAreRefusedAsAWholeReadIs)
{
    const std::string text = Path("text.txt");
    ASSERT_TRUE(Write_File(text, std::string("abcdef")));
    const std::string pipe = Path("pipe.txt");
    ASSERT_TRUE(test::Replace_By_Named_Pipe(pipe));
    const test::TimeLimit limit(10, "a reader of a named pipe");

    std::vector<uint8_t> bytes;
    EXPECT_EQ(Read_File_Start(text, bytes, 4).outcome, FileRead::Read);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "abcd");
    EXPECT_EQ(Read_File_Start(text, bytes, 100).outcome, FileRead::Read);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "abcdef");
    struct Refused { std::string path; FileRead::Outcome outcome; std::string reason; };
    for (const Refused& c : {Refused{pipe, FileRead::NotRegularFile, "a named pipe"},
                             Refused{dir.string(), FileRead::NotRegularFile, "a folder"},
                             Refused{"/dev/zero", FileRead::NotRegularFile, "a device"},
                             Refused{Path("missing.txt"), FileRead::Failed, "No such file or directory"}}) {
        const FileRead start = Read_File_Start(c.path, bytes, 4);
        EXPECT_EQ(start.outcome, c.outcome) << c.path;
        EXPECT_EQ(start.reason, c.reason) << c.path;
        EXPECT_TRUE(bytes.empty()) << c.path;
        FileRead opened;
        EXPECT_EQ(Open_Regular_File(c.path, 100, opened), -1) << c.path;
        EXPECT_EQ(opened.outcome, c.outcome) << c.path;
        EXPECT_EQ(opened.reason, c.reason) << c.path;
    }

    FileRead opened;
    EXPECT_EQ(Open_Regular_File(text, 5, opened), -1);
    EXPECT_EQ(opened.outcome, FileRead::TooLarge);
    EXPECT_EQ(opened.size, 6u);
    const int fd = Open_Regular_File(text, 6, opened);
    ASSERT_GE(fd, 0);
    char read[8] = {};
    EXPECT_EQ(::read(fd, read, sizeof read), 6);
    EXPECT_STREQ(read, "abcdef");
    ::close(fd);
}

TEST_F(FileAccess, AFolderNamedLikeASaveIsNotASavedGame)
{
    const std::string folder = Path("folder.sav");
    fs::create_directory(folder);
    Expect_Saved_Game_Refused(folder, "The saved game \"" + folder + "\" cannot be opened. It is a folder, not a saved game file.");
}

TEST_F(FileAccess, AFileThatCannotBeOpenedIsReportedWithTheSystemsReason)
{
    const std::string missing = Path("missing.sav");
    const std::string loop = Path("loop.sav");
    fs::create_symlink(loop, loop);
    const std::string file = Path("file");
    ASSERT_TRUE(Write_File(file, std::string("x")));
    const std::string underAFile = file + "/game.sav";
    struct Case { std::string path, reason; };
    for (const Case& c : {Case{missing, "No such file or directory"}, Case{loop, "Too many levels of symbolic links"},
                          Case{underAFile, "Not a directory"}})
        Expect_Saved_Game_Refused(c.path, "The saved game \"" + c.path + "\" cannot be opened. " + c.reason + ".");

    GameFixture fresh;
    EXPECT_FALSE(Load_Scenario_File(fresh.game, Path("missing.scn")));
    EXPECT_EQ(fresh.view.messages,
              std::vector<std::string>{"Cannot load scenario \"" + Path("missing.scn") +
                                       "\": the file cannot be read (No such file or directory)."});
}

TEST_F(FileAccess, ASaveThatCannotBeWrittenIsReportedWithTheSystemsReason)
{
    const std::string noFolder = Path("no such folder/game.sav");
    EXPECT_FALSE(Save_Game_File(game.game, noFolder));
    const std::string full = Path("full.sav");
    {
        test::FileSizeLimit fullDisk(4096);
        EXPECT_FALSE(Save_Game_File(game.game, full));
    }
    EXPECT_EQ(game.view.messages,
              (std::vector<std::string>{"The game cannot be saved as \"" + noFolder + "\". No such file or directory.",
                                        "The game cannot be saved as \"" + full + "\". File too large."}));
    EXPECT_FALSE(fs::exists(full));
}

// A file that is a symbolic link is written where the link points, and the link stays: one
// named by a relative or a whole path, through a link to a link, and one that names a file yet
// to be made. A loop of links is refused with the system's reason.
TEST_F(FileAccess, AWriteGoesThroughSymbolicLinks)
{
    fs::create_directory(dir / "elsewhere");
    ASSERT_TRUE(Write_File(Path("elsewhere/settings.ini"), std::string("old")));
    fs::create_symlink("elsewhere/settings.ini", dir / "relative.ini");
    fs::create_symlink(dir / "relative.ini", dir / "whole.ini");
    fs::create_symlink("elsewhere/new.ini", dir / "dangling.ini");
    fs::create_symlink(dir / "loop.ini", dir / "loop.ini");

    ASSERT_TRUE(Write_File(Path("relative.ini"), std::string("one")));
    EXPECT_TRUE(fs::is_symlink(dir / "relative.ini"));
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(Read_File(Path("elsewhere/settings.ini"), bytes, 100));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "one");

    ASSERT_TRUE(Write_File(Path("whole.ini"), std::string("two")));
    EXPECT_TRUE(fs::is_symlink(dir / "whole.ini"));
    EXPECT_TRUE(fs::is_symlink(dir / "relative.ini"));
    ASSERT_TRUE(Read_File(Path("elsewhere/settings.ini"), bytes, 100));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "two");

    ASSERT_TRUE(Write_File(Path("dangling.ini"), std::string("three")));
    EXPECT_TRUE(fs::is_symlink(dir / "dangling.ini"));
    ASSERT_TRUE(Read_File(Path("elsewhere/new.ini"), bytes, 100));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "three");

    std::string reason;
    EXPECT_FALSE(Write_File(Path("loop.ini"), std::string("four"), &reason));
    EXPECT_EQ(reason, "Too many levels of symbolic links");
    EXPECT_TRUE(fs::is_symlink(dir / "loop.ini"));
}

// A file its owner made read-only is not replaced, though its folder would take the file that
// replaces it: the write is refused as writing the file directly is, and its bytes, permissions
// and inode stay. In a folder that takes no new file, a file that may be written is written in
// place, keeping its permissions and inode; a new file there is refused. Every user is held to
// the permissions here, root too.
TEST_F(FileAccess, AWriteKeepsToThePermissionsOfTheFileAndOfItsFolder)
{
    struct Case {
        const char* name;
        mode_t file;  // 0: no file yet
        mode_t folder;
        bool written;
        const char* reason;
    };
    const std::string old = "the old text, longer than the new one";
    const std::string text = "new";
    for (const Case& c : {Case{"read-only file", 0444, 0755, false, "Permission denied"},
                          Case{"read-only folder", 0644, 0555, true, ""},
                          Case{"new file in a read-only folder", 0, 0555, false, "Permission denied"}}) {
        const fs::path folder = dir / c.name;
        fs::create_directory(folder);
        const std::string path = (folder / "Configuration.ini").string();
        struct stat before {};
        if (c.file != 0) {
            ASSERT_TRUE(Write_File(path, old));
            ASSERT_EQ(::chmod(path.c_str(), c.file), 0);
            ASSERT_EQ(::stat(path.c_str(), &before), 0);
        }
        ASSERT_EQ(::chmod(folder.c_str(), c.folder), 0);
        std::string reason;
        bool written = false;
        {
            test::PermissionsEnforced enforced;
            written = Write_File(path, text, &reason);
        }
        ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);

        EXPECT_EQ(written, c.written) << c.name;
        EXPECT_EQ(reason, c.reason) << c.name;
        std::vector<std::string> left;
        for (const auto& entry : fs::directory_iterator(folder)) left.push_back(entry.path().filename().string());
        EXPECT_EQ(left, c.file != 0 ? std::vector<std::string>{"Configuration.ini"} : std::vector<std::string>{})
            << c.name << ": nothing else is left";
        if (c.file == 0) continue;
        std::vector<uint8_t> bytes;
        ASSERT_TRUE(Read_File(path, bytes, 100)) << c.name;
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), c.written ? text : old) << c.name;
        struct stat after {};
        ASSERT_EQ(::stat(path.c_str(), &after), 0);
        EXPECT_EQ(after.st_mode & 07777, c.file) << c.name;
        EXPECT_EQ(after.st_ino, before.st_ino) << c.name << ": the same file, not one put in its place";
    }
}

TEST_F(FileAccess, ANameAsLongAsAFileNameMayBeCanBeSaved)
{
    for (size_t length : {size_t(247), size_t(248), size_t(251), size_t(255)}) {
        const std::string name = std::string(length - 4, 'n') + ".sav";
        ASSERT_TRUE(Save_Game_File(game.game, Path(name))) << length << ": " << game.view.messages.back();
        EXPECT_EQ(fs::file_size(Path(name)), SAVED_GAME_SIZE) << length;
        EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1) << "nothing else is left";
        fs::remove(Path(name));
    }
}

TEST(TemporaryFileName, FitsInAFileNameAndKeepsTheEnding)
{
    const std::string suffix = ".grimhollow-write-XXXXXX";
    EXPECT_EQ(Temporary_File_Name("game.sav"), ".game.sav" + suffix);
    EXPECT_EQ(Temporary_File_Name("Configuration.ini"), ".Configuration.ini" + suffix);
    EXPECT_EQ(Temporary_File_Name(std::string(226, 'a') + ".sav"), "." + std::string(226, 'a') + ".sav" + suffix);
    EXPECT_EQ(Temporary_File_Name(std::string(227, 'a') + ".sav"), "." + std::string(226, 'a') + ".sav" + suffix);
    EXPECT_EQ(Temporary_File_Name(std::string(251, 'a') + ".sav"), "." + std::string(226, 'a') + ".sav" + suffix);
    EXPECT_EQ(Temporary_File_Name(std::string(255, 'a')), "." + std::string(230, 'a') + suffix);
    EXPECT_EQ(Temporary_File_Name(std::string(251, 'a') + ".sav").size(), 255u);
    // A letter of two bytes is not cut in two: "é" is C3 A9.
    std::string accented = std::string(225, 'a') + "\xC3\xA9" + std::string(10, 'b') + ".sav";
    EXPECT_EQ(Temporary_File_Name(accented), "." + std::string(225, 'a') + ".sav" + suffix);
}

TEST_F(FileAccess, TheShortenedNewFilesOfCutShortSavesAreRemovedToo)
{
    const std::string stale = Path("." + std::string(226, 'a') + ".sav.grimhollow-write-a1B2c3");
    ASSERT_TRUE(Write_File(stale, std::string()));
    fs::last_write_time(stale, fs::file_time_type::clock::now() - std::chrono::seconds(STALE_TEMPORARY_SECONDS + 1));
    EXPECT_EQ(Remove_Stale_Temporary_Files(dir.string()), 1);
}

} // namespace
} // namespace gh
