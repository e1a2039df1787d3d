// Configuration.ini read and written with the semantics of Windows profile files.

#include <fstream>
#include <sstream>
#include <vector>

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/profile_file.h"
#include "support/file_size_limit.h"
#include "support/named_pipes.h"
#include "support/permissions_enforced.h"

namespace gh {
namespace {

// Each test gets a fresh temporary folder and a ProfileFile bound to Configuration.ini inside it;
// building the ProfileFile does not make the file, so a test that reads first sees it missing.
class Profile : public testing::Test {
protected:
    QTemporaryDir dir;
    // Members initialise in declaration order, so dir must stay above path and path above file, or
    // path would be taken from an unmade folder.
    std::string path = dir.filePath("Configuration.ini").toStdString();
    ProfileFile file{path};

    // Binary mode keeps "\r\n" exactly as given, so the tests see the parser's own handling of
    // carriage returns; each call truncates the file first.
    void Write(const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
    std::string Read() const
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(Profile, MissingFileSectionOrKeyGivesTheDefault)
{
    EXPECT_EQ(file.Get_String("Options", "Windowed", "Yes", 3), "Yes");
    EXPECT_EQ(file.Get_Int("Options", "Sizex", 0), 0);
    // Sizex is only under [Other], so asking [Options] for it gives the default 7, while Sizey
    // under [Options] gives 768.
    Write("[Other]\nSizex=1024\n[Options]\nSizey=768\n");
    EXPECT_EQ(file.Get_Int("Options", "Sizex", 7), 7);
    EXPECT_EQ(file.Get_Int("Options", "Sizey", 7), 768);
}

TEST_F(Profile, StringsAreTrimmedUnquotedAndCutToTheBuffer)
{
    // Section and key names match regardless of case, spaces around key and value are trimmed,
    // "\r" is dropped and one pair of quotes is taken off.
    Write("; comment\r\n[options]\r\n  windowed =  Yes please \r\nName=\"No\"\r\nEmpty=\r\n");
    struct Case {
        const char* key;
        size_t maxChars;
        const char* expected;
    };
    // maxChars caps the result: "Yes please" cut to 3 gives "Yes", and "No" fits in 3 once its
    // quotes are gone.
    for (const Case& c : {Case{"Windowed", 3, "Yes"}, Case{"WINDOWED", 100, "Yes please"},
                          Case{"Name", 3, "No"}, Case{"Empty", 3, ""}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(file.Get_String("Options", c.key, "default", c.maxChars), c.expected);
    }
}

TEST_F(Profile, IntegersTakeTheLeadingDigitsAndWhatIsNoNumberGivesTheDefault)
{
    // B shows leading spaces skipped and trailing letters ignored (-12); E and G overflow a 32-bit
    // int and give the default, while F, the lowest int, is kept; H is a sign with no digit.
    Write("[Options]\nA=1600\nB= -12px\nC=abc\nD=\nE=99999999999\nF=-2147483648\nG=2147483648\nH=-\n");
    EXPECT_EQ(file.Get_Int("Options", "A", 5), 1600);
    EXPECT_EQ(file.Get_Int("Options", "B", 5), -12);
    EXPECT_EQ(file.Get_Int("Options", "C", 5), 5);
    EXPECT_EQ(file.Get_Int("Options", "D", 5), 5);
    EXPECT_EQ(file.Get_Int("Options", "E", 5), 5);
    // -2147483647 - 1 writes the lowest int without the literal 2147483648, which does not fit in
    // int.
    EXPECT_EQ(file.Get_Int("Options", "F", 5), -2147483647 - 1);
    EXPECT_EQ(file.Get_Int("Options", "G", 5), 5);
    EXPECT_EQ(file.Get_Int("Options", "H", 5), 5);
}

// The reason is asked again after each change, so it reports the path as it is at the call.
TEST_F(Profile, AFileThatCannotBeReadSaysWhyAndReadsAsMissing)
{
    EXPECT_EQ(file.Unreadable_Reason(), "No such file or directory");
    Write("[Options]\nSizex=1024\n");
    EXPECT_EQ(file.Unreadable_Reason(), "");
    QDir().remove(QString::fromStdString(path));
    QDir().mkdir(QString::fromStdString(path));
    EXPECT_EQ(file.Unreadable_Reason(), "it is a folder");
    // A folder in the file's place reads as a missing file, giving the default.
    EXPECT_EQ(file.Get_Int("Options", "Sizex", 7), 7);
}

TEST_F(Profile, FirstOfRepeatedSectionsAndKeysIsRead)
{
    // Both the repeated key and the repeated section lose to the first occurrence.
    Write("[Options]\nHexDot=Yes\nHexDot=No\n[Options]\nHexDot=Maybe\n");
    EXPECT_EQ(file.Get_String("Options", "HexDot", "", 10), "Yes");
}

TEST_F(Profile, WriteReplacesInPlaceAndKeepsEveryOtherLine)
{
    Write("; kept\n[Options]\nHexDot=No\nTextLabels=Yes\n\n[Other]\nHexDot=No\n");
    // The line is replaced where it stood, with the key spelled as the write gave it ("hexdot");
    // the same key under [Other] is untouched.
    ASSERT_TRUE(file.Write_String("Options", "hexdot", "Yes"));
    EXPECT_EQ(Read(), "; kept\n[Options]\nhexdot=Yes\nTextLabels=Yes\n\n[Other]\nHexDot=No\n");
}

TEST_F(Profile, WriteAppendsTheKeyToItsSectionOrTheSectionToTheFile)
{
    Write("[Options]\nHexDot=No\n\n[Other]\nA=1\n");
    ASSERT_TRUE(file.Write_String("Options", "SoundFX", "Yes"));
    ASSERT_TRUE(file.Write_String("New", "Key", "1"));
    // SoundFX goes after the last key of [Options], before its blank line; the new section is
    // appended at the end with no blank line before it.
    EXPECT_EQ(Read(), "[Options]\nHexDot=No\nSoundFX=Yes\n\n[Other]\nA=1\n[New]\nKey=1\n");
}

TEST_F(Profile, WriteCreatesAMissingFile)
{
    ASSERT_TRUE(file.Write_String("Options", "ScenarioDifficulty", "2"));
    EXPECT_EQ(Read(), "[Options]\nScenarioDifficulty=2\n");
    EXPECT_EQ(file.Get_String("Options", "ScenarioDifficulty", "1", 3), "2");
}

// Several keys in one write, each placed as a write of it alone places it: a missing file gets
// its section once, with the keys in their order.
TEST_F(Profile, SeveralKeysGoInOneWriteEachWhereItsOwnWriteWouldPutIt)
{
    const std::vector<ProfileEntry> entries{{"SoundFX", "Yes"}, {"hexdot", "Yes"}, {"Sizex", "1280"}};
    ASSERT_TRUE(file.Write_Strings("Options", entries));
    EXPECT_EQ(Read(), "[Options]\nSoundFX=Yes\nhexdot=Yes\nSizex=1280\n");
    Write("[Options]\nHexDot=No\n\n[Other]\nA=1\n");
    ASSERT_TRUE(file.Write_Strings("Options", entries));
    // The existing HexDot is replaced in place first, then the other keys follow in their given
    // order, so the output order differs from the entries' order.
    EXPECT_EQ(Read(), "[Options]\nhexdot=Yes\nSoundFX=Yes\nSizex=1280\n\n[Other]\nA=1\n");
}

TEST_F(Profile, FailedWriteIsReported)
{
    // The write does not create the missing parent folders, so it fails.
    ProfileFile nowhere(dir.filePath("missing/folder/Configuration.ini").toStdString());
    EXPECT_FALSE(nowhere.Write_String("Options", "HexDot", "Yes"));
}

// A file there that cannot be read is not written: the keys alone would take the place of all
// the player had. The write says why as the read does, and the file stays as it was, of the
// same kind, bytes and permissions; a pipe is not waited on. Every user is held to the
// permissions here, root too.
TEST_F(Profile, AFileThereThatCannotBeReadIsNotWritten)
{
    struct Case {
        const char* name;
        bool pipe;
        mode_t mode;
        std::string text;
        const char* reason;
    };
    // The third text is longer than MAX_PROFILE_BYTES by its first two lines, so it is just over
    // the limit.
    const Case cases[] = {
        {"named pipe", true, 0644, "", "it is a named pipe"},
        {"file the player may write but not read", false, 0200, "; mine\n[Options]\nSizex=1600\nSizey=1200\n",
         "Permission denied"},
        {"file too large to be settings", false, 0644, "[Options]\nSizex=1600\n" + std::string(MAX_PROFILE_BYTES, ';'),
         "it is larger than 1048576 bytes"},
    };
    for (const Case& c : cases) {
        ::unlink(path.c_str());
        if (c.pipe) {
            ASSERT_TRUE(test::Replace_By_Named_Pipe(path)) << c.name;
        } else {
            Write(c.text);
        }
        // chmod after creation sets the mode exactly, free of the umask; 0200 lets the owner write
        // but not read.
        ASSERT_EQ(::chmod(path.c_str(), c.mode), 0) << c.name;
        struct stat before {};
        ASSERT_EQ(::lstat(path.c_str(), &before), 0) << c.name;
        bool written = true;
        std::string reason;
        {
            const test::TimeLimit limit(10, "a write of settings in place of a named pipe");
            test::PermissionsEnforced enforced;
            written = file.Write_String("Options", "SoundFX", "Yes", &reason);
        }
        EXPECT_FALSE(written) << c.name;
        EXPECT_EQ(reason, c.reason) << c.name;
        struct stat after {};
        ASSERT_EQ(::lstat(path.c_str(), &after), 0) << c.name;
        // The same inode shows the file was not replaced by another one renamed over it.
        EXPECT_EQ(after.st_ino, before.st_ino) << c.name << ": the same file, not one put in its place";
        EXPECT_EQ(after.st_mode, before.st_mode) << c.name;
        EXPECT_EQ(S_ISFIFO(after.st_mode), c.pipe) << c.name;
        if (!c.pipe) {
            // The 0200 case cannot be read back without this.
            ASSERT_EQ(::chmod(path.c_str(), 0644), 0) << c.name;  // read back by any user
            const std::string now = Read();  // a megabyte: not printed whole
            EXPECT_TRUE(now == c.text) << c.name << ": " << now.size() << " bytes, from \"" << now.substr(0, 40) << "\"";
        }
        // No temporary or backup file may remain beside the settings after the refused write.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                  QStringList{"Configuration.ini"}) << c.name << ": no new file is left";
    }
}

TEST_F(Profile, WriteThatFailsHalfWayLeavesTheFileAsItWas)
{
    const std::string before = "; the player's options\n[Options]\nHexDot=No\nSizeX=1600\n";
    Write(before);
    bool written = true;
    {
        // The limit equals the old file's length, so the longer new text cannot be written whole
        // and the write must fail with the old text kept.
        test::FileSizeLimit fullDisk(before.size());  // the new text is longer by a few bytes
        written = file.Write_String("Options", "TextLabels", "Yes");
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(Read(), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Configuration.ini"});
}

} // namespace
} // namespace gh
