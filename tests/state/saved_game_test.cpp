/*
 * Tests the saved-game file and the save and open paths built on it. Each test writes one game and
 * reads it into another, then checks one thing: the byte layout of the version word and eleven
 * blocks, that a second save gives the same bytes, the clearing of the selection before a save,
 * refused versions, the radio limit, the mortar rate of fire, the scroll clamp, file errors, saves
 * that fail halfway and the removal of stale temporary files. The fixture's `source` game is
 * written and `current` is loaded into. `File()` gives the bare block bytes, while
 * `Store_Saved_Game` also runs the save's view steps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <unistd.h>
#include <string>
#include <vector>

#include "session/save_game.h"
#include "state/byte_stream.h"
#include "state/saved_game.h"
#include "state/saved_game_samples.h"
#include "support/file_size_limit.h"
#include "support/game_fixture.h"

namespace gh {
namespace {

using test::GameFixture;

// An empty file last written `age` seconds ago.
void Touch(const std::filesystem::path& path, int age = STALE_TEMPORARY_SECONDS + 1)
{
    // ASSERT_TRUE in a void helper returns only from Touch, so a failed write skips the
    // backdating, not the calling test. The default age is one second past
    // STALE_TEMPORARY_SECONDS, so the file counts as stale.
    ASSERT_TRUE(Write_File(path.string(), std::string()));
    std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() - std::chrono::seconds(age));
}

// Reads a little-endian 16-bit word: the low byte at offset, the high byte after it. For example,
// the bytes 0xA6, 0x00 give 166, the version stored at offset 0.
int Word_At(const std::vector<uint8_t>& file, size_t offset) { return file[offset] | file[offset + 1] << 8; }

class SavedGame : public ::testing::Test {
protected:
    GameFixture source;   // the game written to the file
    GameFixture current;  // the game in memory when the file is opened

    void SetUp() override
    {
        test::Put_Sample_Game(source.doc);
        test::Put_Current_Game(current.doc);
        // Tests expect this flag to become 1 after a refused or failed load, so it starts at 0 to
        // make that change visible.
        current.doc.radioLimitExceeded = 0;
    }
    // Serializes the blocks directly, with no view calls and no clearing of the selection, unlike
    // Store_Saved_Game.
    std::vector<uint8_t> File() { return Saved_Game_Bytes(source.doc); }
};

TEST_F(SavedGame, WritesTheVersionAndElevenBlocksAtTheirOffsets)
{
    // The first two bytes of every block carry their own marker.
    source.doc.turnLimit = 0x0101;
    source.doc.hex(0, 0).terrain = 0x0202;
    source.doc.units[0].id = 0x0303;
    source.doc.supportWeapons[0].id = 0x0404;
    source.doc.ordnance[0].id = 0x0505;
    source.doc.afvs[0].id = 0x0606;
    source.doc.scenario.title[0] = 0x07;
    source.doc.scenario.title[1] = 0x07;
    source.doc.casualtiesA[0] = 0x0808;
    source.doc.hexWork[0].legalMove = 0x0909;
    source.doc.knownEnemies[0].unit = 0x0A0A;
    source.doc.fireRecords[0].target = 0x0B0B;
    // Hexes and their work marks are stored column by column: (x, y) at index x * 97 + y.
    source.doc.hex(1, 2).terrain = 0x0C0C;
    source.doc.work(1, 2).legalMove = 0x0D0D;
    // Only the high half of this 32-bit field is set. Little-endian, that half is the word at
    // 1488844, the file's last two bytes, so the check shows that the last fire record ends
    // exactly at the end of the file.
    source.doc.fireRecords[299].firerIsAfv = 0x0E0E0000;

    std::vector<uint8_t> file = File();

    // 70 bytes of header, then 3880 hexes of 260 bytes (40 columns of 97), and the other blocks.
    // The hex block alone is 1008800 bytes, which is why units start at 1008870.
    ASSERT_EQ(file.size(), 1488846u);
    struct Marker { size_t offset; int word; };
    // Each marker word is two equal bytes, so byte order does not matter except for the version at
    // offset 0. Hex (1, 2) is index 1*97+2 = 99, so it lies 99*260 bytes into the hex block. Its
    // work record lies 99*56 bytes into the work block, which starts at 1261966.
    const Marker markers[] = {
        {0, 166},        {2, 0x0101},           {70, 0x0202},         {1008870, 0x0303},
        {1170870, 0x0404}, {1184470, 0x0505},   {1205270, 0x0606},    {1261270, 0x0707},
        {1261854, 0x0808}, {1261966, 0x0909},   {1479246, 0x0A0A},    {1484046, 0x0B0B},
        {70 + 99 * 260, 0x0C0C}, {1261966 + 99 * 56, 0x0D0D}, {1488844, 0x0E0E},
    };
    for (const Marker& m : markers) EXPECT_EQ(Word_At(file, m.offset), m.word) << "offset " << m.offset;
}

TEST_F(SavedGame, LoadingAndSavingAgainGivesTheSameBytesAndKeepsWhatIsNotSaved)
{
    // Store_Saved_Game clears the selection before writing, so the file holds no selection marks.
    // Saving again after the load must then give the same bytes.
    source.game.ui.selectedHex = {4, 7};
    source.doc.hex(4, 7).moveMark = 1;
    std::vector<uint8_t> file = Store_Saved_Game(source.game);
    // swSeen and scenarioVersion are not part of the file, so the load has to leave these values
    // as they were.
    current.doc.swSeen[3] = 1;
    current.doc.scenarioVersion = 102.0;

    ASSERT_TRUE(Load_Saved_Game(current.game, file, "sample.sav"));

    EXPECT_EQ(Store_Saved_Game(current.game), file);
    EXPECT_TRUE(current.view.messages.empty());
    EXPECT_EQ(current.doc.radioLimitExceeded, 0);
    EXPECT_EQ(current.doc.swSeen[3], 1);
    EXPECT_EQ(current.doc.scenarioVersion, 102.0);
    EXPECT_STREQ(current.doc.scenario.title, "Sample");
}

TEST_F(SavedGame, SavingClearsTheSelectionFirst)
{
    source.game.ui.selectedHex = {4, 7};
    source.doc.hex(4, 7).moveMark = 1;
    source.doc.work(5, 7).adjacentMark = 1;
    source.doc.selUnits[0] = 0;

    std::vector<uint8_t> file = Store_Saved_Game(source.game);

    // Hex (4, 7) is index 4*97+7 = 395, so its record starts at 70 + 395*260. The work record for
    // (5, 7) is index 492 at 56 bytes each after 1261966.
    EXPECT_EQ(Word_At(file, 70 + (4 * 97 + 7) * 260 + offsetof(HexRecord, moveMark)), 0);
    EXPECT_EQ(Word_At(file, 1261966 + (5 * 97 + 7) * 56 + offsetof(HexWorkRecord, adjacentMark)), 0);
    EXPECT_EQ(source.doc.selUnits[0], NONE);
    // The save hides the unit panel and redraws the map once, in this order.
    EXPECT_EQ(source.view.calls, (std::vector<std::string>{"Hide_Unit_Panel", "Draw_Map"}));
}

TEST_F(SavedGame, RefusesAnotherVersionAndKeepsTheGame)
{
    const std::string older =
        "Sorry, the saved game was created with previous version of Grimhollow and it is not compatible with the current version.";
    const std::string newer =
        "Sorry, the saved game was created with a newer version of Grimhollow and it is not compatible with the current version.";
    struct Case { int16_t version; std::string message; };
    // Any version below 166 gets the "previous version" text, including 0 and negative numbers.
    // Any version above it gets the "newer" text, up to 32767, the largest int16.
    for (const Case& c : {Case{165, older}, Case{0, older}, Case{-166, older}, Case{167, newer}, Case{32767, newer}}) {
        std::vector<uint8_t> file = File();
        // Writes the version little-endian over the file's first word. For example, -166 is 0xFF5A
        // as uint16, so the bytes are 0x5A then 0xFF.
        file[0] = uint8_t(c.version);
        file[1] = uint8_t(uint16_t(c.version) >> 8);
        // A snapshot of the current game, taken to show that a refused file changes nothing in it.
        std::vector<uint8_t> before = Saved_Game_Bytes(current.doc);
        current.view.messages.clear();
        current.doc.radioLimitExceeded = 0;

        EXPECT_FALSE(Load_Saved_Game(current.game, file, "Save/other.sav"));

        EXPECT_EQ(current.view.messages,
                  std::vector<std::string>{c.message + " The saved game \"Save/other.sav\" is of version " +
                                           std::to_string(c.version) + "; this version of Grimhollow reads version 166."})
            << c.version;
        // A refused load sets this flag, although the file holds no radios over the limit.
        EXPECT_EQ(current.doc.radioLimitExceeded, 1);
        EXPECT_TRUE(Saved_Game_Bytes(current.doc) == before) << c.version;
    }
}

TEST_F(SavedGame, LimitsEachSideToTwoRadiosInTheFile)
{
    const std::string german = "Sorry, GERMAN Side may only have maxium of 2 Radios, one radio per one OBA.";
    const std::string british = "Sorry, BRITISH Side may only have maxium of 2 Radios, one radio per one OBA.";
    struct Radio { SupportWeaponType type; Nationality nationality; int16_t owner; bool inUse; };
    struct Case {
        const char* name;
        std::vector<Radio> radios;
        std::vector<std::string> messages;
    };
    const Radio carriedGerman{SW_GE_RADIO, NAT_GERMAN, 0, true};
    const Radio carriedBritish{SW_GB_RADIO, NAT_BRITISH, 0, true};
    // Only records that are in use (id not NONE), carried (owner not NONE) and of the limited
    // side's nationality count. Three German-type radios with Russian nationality raise no
    // message. The messages come German first, whatever the order of the records.
    const Case cases[] = {
        {"three German radios carried", {carriedGerman, carriedGerman, carriedGerman}, {german}},
        {"three lying free", {{SW_GE_RADIO, NAT_GERMAN, NONE, true}, {SW_GE_RADIO, NAT_GERMAN, NONE, true},
                              {SW_GE_RADIO, NAT_GERMAN, NONE, true}}, {}},
        {"two carried", {carriedGerman, carriedGerman}, {}},
        {"German radios of another side", {{SW_GE_RADIO, NAT_RUSSIAN, 0, true}, {SW_GE_RADIO, NAT_RUSSIAN, 0, true},
                                           {SW_GE_RADIO, NAT_RUSSIAN, 0, true}}, {}},
        {"free records do not count", {carriedGerman, carriedGerman, {SW_GE_RADIO, NAT_GERMAN, 0, false}}, {}},
        {"British and German, in side order", {carriedBritish, carriedBritish, carriedBritish, carriedGerman,
                                               carriedGerman, carriedGerman, carriedGerman}, {german, british}},
    };
    for (const Case& c : cases) {
        GameFixture file;
        test::Put_Sample_Game(file.doc);
        // Starts at index 10, past the sample's one support weapon at index 0, so the radios add
        // to it and overwrite nothing.
        int number = 10;
        for (const Radio& radio : c.radios) {
            SupportWeaponRecord& weapon = file.doc.supportWeapons[number];
            weapon.id = radio.inUse ? int16_t(number) : int16_t(NONE);
            weapon.type = radio.type;
            weapon.nationality = radio.nationality;
            weapon.owner = radio.owner;
            ++number;
        }
        current.view.messages.clear();
        current.doc.radioLimitExceeded = 0;

        // Too many radios gives a message and the flag, yet the load still succeeds.
        EXPECT_TRUE(Load_Saved_Game(current.game, Saved_Game_Bytes(file.doc), "radios.sav")) << c.name;

        EXPECT_EQ(current.view.messages, c.messages) << c.name;
        EXPECT_EQ(current.doc.radioLimitExceeded, c.messages.empty() ? 0 : 1) << c.name;
        EXPECT_EQ(current.doc.supportWeapons[10].type, c.radios[0].type) << c.name << ": the game stays loaded";
    }
}

TEST_F(SavedGame, SixtyMillimetreMortarsGetTheirRateOfFire)
{
    struct Row { int number; SupportWeaponType type; bool inUse; int16_t rofInFile; int16_t rofLoaded; };
    // An in-use M19 loads with rate 2 and an M2 with rate 3, whatever the file holds (5, 0 and 2
    // all become 2). Other types keep their value, and so does a free record (id NONE), which
    // keeps its 9.
    const Row rows[] = {
        {20, SW_US_MTR_60_M19, true, 5, 2},
        {21, SW_US_MTR_60_M19, true, 0, 2},
        {22, SW_US_MTR_60_M19, true, 2, 2},
        {23, SW_US_MTR_60_M2, true, 7, 3},
        {24, SW_US_MEDIUM_MG, true, 7, 7},
        {25, SW_US_MTR_60_M19, false, 9, 9},
    };
    for (const Row& row : rows) {
        SupportWeaponRecord& weapon = source.doc.supportWeapons[row.number];
        weapon.id = row.inUse ? int16_t(row.number) : int16_t(NONE);
        weapon.nationality = NAT_AMERICAN;
        weapon.type = row.type;
        weapon.rof = row.rofInFile;
    }

    ASSERT_TRUE(Load_Saved_Game(current.game, File(), "mortars.sav"));

    for (const Row& row : rows) EXPECT_EQ(current.doc.supportWeapons[row.number].rof, row.rofLoaded) << row.number;
}

TEST_F(SavedGame, ClampsTheScrollOriginToTheScreenSize)
{
    // Each screen size has its own largest column and row, whatever the game's boards (three by
    // four unless a case says otherwise).
    struct Case { int width, height, scrollX, scrollY, expectedX, expectedY; int16_t boardRows = 3, boardColumns = 4; };
    // For example, at 1920x1080 the largest origin is (12, 78), so (30, 90) becomes (12, 78).
    // Sizes of 0x0 and 1366x769 leave (30, 90) as it was.
    const Case cases[] = {
        {1024, 768, 30, 90, 26, 86},
        {1280, 800, 30, 90, 26, 86},
        {1280, 960, 30, 90, 22, 82},
        {1280, 1024, 30, 90, 22, 81},
        {1360, 768, 30, 90, 22, 86},
        {1366, 768, 30, 90, 22, 86},
        {1440, 900, 30, 90, 20, 84},
        {1536, 864, 30, 90, 19, 84},
        {1600, 900, 30, 90, 17, 78},
        {1600, 1200, 30, 90, 17, 78},
        {1680, 1050, 30, 90, 16, 81},
        {1920, 1080, 30, 90, 12, 78},
        {1920, 1200, 30, 90, 12, 78},
        {2560, 1440, 30, 90, 3, 74},
        {2560, 1600, 30, 90, 3, 74},
        {3840, 2160, 30, 90, 0, 60},
        {1920, 1080, 30, 90, 12, 78, 1, 2},  // a map of one board row and two columns: the same
        {1600, 900, 30, 90, 17, 78, 3, 3},
        {1024, 768, 5, 10, 5, 10},     // already inside the limits
        {1920, 1080, 30, 10, 12, 10},  // each coordinate on its own
        {0, 0, 30, 90, 30, 90},        // Windowed without Sizex and Sizey: no clamp
        {1366, 769, 30, 90, 30, 90},   // a size of no row
    };
    // These onScreen marks are set in the file, at (3, 3) and at the last hex (39, 96). The load
    // is expected to clear both.
    source.doc.hex(3, 3).onScreen = 1;
    source.doc.hex(39, 96).onScreen = 1;
    for (const Case& c : cases) {
        source.doc.scrollX = c.scrollX;
        source.doc.scrollY = c.scrollY;
        source.doc.scenario.boardRows = c.boardRows;
        source.doc.scenario.boardColumns = c.boardColumns;
        current.game.ui.screenWidth = c.width;
        current.game.ui.screenHeight = c.height;

        ASSERT_TRUE(Load_Saved_Game(current.game, File(), "scroll.sav"));

        EXPECT_EQ(current.doc.scrollX, c.expectedX) << c.width << "x" << c.height;
        EXPECT_EQ(current.doc.scrollY, c.expectedY) << c.width << "x" << c.height;
        EXPECT_EQ(current.doc.hex(3, 3).onScreen, 0);
        EXPECT_EQ(current.doc.hex(39, 96).onScreen, 0);
    }
}

TEST_F(SavedGame, SavesToAndOpensFromFiles)
{
    // The process id in the folder name keeps test runs of several processes apart. The folder is
    // removed at the end.
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("grimhollow_saved_game_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::string path = (dir / "game.sav").string();

    ASSERT_TRUE(Save_Game_File(source.game, path));
    EXPECT_EQ(std::filesystem::file_size(path), 1488846u);
    ASSERT_TRUE(Open_Saved_Game_File(current.game, path));
    // Opening the file gives a game whose blocks equal those of the game saved.
    EXPECT_EQ(Saved_Game_Bytes(current.doc), Saved_Game_Bytes(source.doc));

    std::string missing = (dir / "missing.sav").string();
    std::string unwritable = (dir / "no such folder" / "game.sav").string();
    // Each failure reports the path and the system's error text on the view of its own game, one
    // message each. A failed open also sets radioLimitExceeded.
    EXPECT_FALSE(Open_Saved_Game_File(current.game, missing));
    EXPECT_EQ(current.doc.radioLimitExceeded, 1);
    EXPECT_FALSE(Save_Game_File(source.game, unwritable));
    EXPECT_EQ(current.view.messages,
              std::vector<std::string>{"The saved game \"" + missing + "\" cannot be opened. No such file or directory."});
    EXPECT_EQ(source.view.messages,
              std::vector<std::string>{"The game cannot be saved as \"" + unwritable + "\". No such file or directory."});
    std::filesystem::remove_all(dir);
}

TEST_F(SavedGame, SaveThatFailsHalfWayLeavesThePreviousSaveWhole)
{
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("grimhollow_failed_save_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "game.sav").string();
    // The file is first written from the current game, so it exists with contents that differ from
    // the source game's.
    ASSERT_TRUE(Save_Game_File(current.game, path));
    std::vector<uint8_t> before;
    ASSERT_TRUE(Read_File(path, before, SAVED_GAME_SIZE));
    // Without this difference, an unchanged file after the failed save would prove nothing.
    ASSERT_NE(Saved_Game_Bytes(source.doc), before);  // the second save would change the file

    bool saved = true;
    {
        // Within this block, the save's write fails after 4096 bytes with the error that the
        // message gives as "File too large". The scope ends this before the file is read back.
        test::FileSizeLimit fullDisk(4096);
        saved = Save_Game_File(source.game, path);
    }

    EXPECT_FALSE(saved);
    std::vector<uint8_t> after;
    ASSERT_TRUE(Read_File(path, after, SAVED_GAME_SIZE));
    EXPECT_EQ(after, before);
    EXPECT_EQ(source.view.messages, std::vector<std::string>{"The game cannot be saved as \"" + path + "\". File too large."});
    // Only game.sav is left, so the partly written temporary file was deleted.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 1)
        << "the unfinished file is removed";
    std::filesystem::remove_all(dir);
}

// A kill between the write of the new file and its rename leaves
// ".NAME.grimhollow-write-XXXXXX" behind. A save removes such files of its folder, whatever the
// name of the file they were to replace (a save keeps the name the player typed or the command
// line gave, "Game.SAV", "Battle.bak"), and only those: the player's own copies stay whatever
// they are called, and so do the new files of older games, named "NAME.sav.XXXXXX", which a
// player's copy may look like.
TEST_F(SavedGame, SavingRemovesTheFilesOfSavesCutShort)
{
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("grimhollow_stale_saves_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // Each stale name is a dot, then any file name, then ".grimhollow-write-", then exactly six
    // letters or digits. The file name need not match the one being saved.
    const char* stale[] = {".game.sav.grimhollow-write-a1B2c3", ".Other Battle.sav.grimhollow-write-XXXXXX",
                           ".game.sav.grimhollow-write-000000", ".Game.SAV.grimhollow-write-r4m88u",
                           ".Battle.bak.grimhollow-write-Q7w2Ez", ".game.savX.grimhollow-write-a1B2c3",
                           ".notes.txt.grimhollow-write-a1B2c3", ".Configuration.ini.grimhollow-write-a1B2c3"};
    // Each kept name breaks the pattern in one way: no leading dot, five or seven characters, a
    // hyphen among the six, no file name, no "write", or text after the six characters.
    const char* kept[] = {"good.sav.backup", "my game.sav.2024v1", "game.sav.a1B2c3", "game.sav.grimhollow-write-a1B2c3",
                          ".game.sav.grimhollow-write-a1B2c", ".game.sav.grimhollow-write-a1B2c34",
                          ".game.sav.grimhollow-write-a1-2c3", ".grimhollow-write-a1B2c3",
                          ".game.sav.grimhollow-a1B2c3", "Game.SAV", "Configuration.ini.backup", "old.sav",
                          ".game.sav.grimhollow-write-a1B2c3.txt"};
    for (const char* name : stale) Touch(dir / name);
    for (const char* name : kept) Touch(dir / name);
    // Written a few seconds ago: perhaps the save of another game in this folder, under way.
    Touch(dir / ".Other Battle.sav.grimhollow-write-Busy01", STALE_TEMPORARY_SECONDS - 5);

    // A single save to game.sav removes every stale file in the folder.
    ASSERT_TRUE(Save_Game_File(source.game, (dir / "game.sav").string()));

    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    std::vector<std::string> expected(std::begin(kept), std::end(kept));
    expected.push_back("game.sav");
    expected.push_back(".Other Battle.sav.grimhollow-write-Busy01");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(left, expected);
    std::filesystem::remove_all(dir);
}

// The new files of the options' writes and of saves of any name alike; nothing else, and no folder.
TEST(StaleTemporaryFiles, AreTheGamesOwnOfAnyFileAndNothingElse)
{
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("grimhollow_stale_ini_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // Three names here have the pattern: the configuration one and the two saves. The other three
    // are kept.
    for (const char* name : {".Configuration.ini.grimhollow-write-Zz09Aa", "Configuration.ini",
                             "Configuration.ini.backup", "Configuration.ini.Zz09Aa",
                             ".game.sav.grimhollow-write-a1B2c3", ".Game.SAV.grimhollow-write-r4m88u"})
        Touch(dir / name);
    // A folder with the pattern's name is not a file, so it stays and is not counted.
    std::filesystem::create_directory(dir / ".folder.sav.grimhollow-write-a1B2c3");  // not a file: kept

    // The return value is the number of files removed.
    EXPECT_EQ(Remove_Stale_Temporary_Files(dir.string()), 3);
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{".folder.sav.grimhollow-write-a1B2c3", "Configuration.ini",
                                              "Configuration.ini.Zz09Aa", "Configuration.ini.backup"}));
    // A folder that does not exist gives 0 rather than an error.
    EXPECT_EQ(Remove_Stale_Temporary_Files((dir / "no such folder").string()), 0);
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace gh
