#include "state/saved_game.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <memory>

#include "game/game.h"
#include "game/text_format.h"
#include "state/byte_stream.h"
#include "state/document.h"
#include "state/game_invariants.h"
#include "state/radio_limit.h"
#include "state/saved_game_image.h"

namespace gh {
namespace {

constexpr const char* kVersionMessage =
    "Sorry, the saved game was created with previous version of Grimhollow and it is not compatible with the current version.";
// A game saved by a later version of the game is not one of a previous version.
constexpr const char* kNewerVersionMessage =
    "Sorry, the saved game was created with a newer version of Grimhollow and it is not compatible with the current version.";
// After either: which file, and which version it is.
constexpr const char* kVersionDetail = " The saved game \"%s\" is of version %d; this version of Grimhollow reads version %d.";
constexpr const char* kDamagedMessage = "The saved game \"%s\" cannot be loaded: %s.";
constexpr const char* kUnreadableMessage = "The saved game \"%s\" cannot be opened.";
// After it: why (the system's reason, or what else the path names).
constexpr const char* kUnreadableReason = " %s.";
constexpr const char* kNotASavedGameReason = " It is %s, not a saved game file.";

// A saved game opens where it was saved, lowered on each screen size to no further right or down
// than this first visible column and row, whatever the game's boards (a size of no row leaves the
// origin as saved). From there the arrow keys scroll within their own limits for the map.
struct LoadedOriginLimit {
    int width;
    int height;
    int column;
    int row;
};
constexpr LoadedOriginLimit kLoadedOriginLimits[] = {
    {1024, 768, 26, 86},  {1280, 800, 26, 86},  {1280, 960, 22, 82},  {1280, 1024, 22, 81},
    {1360, 768, 22, 86},  {1366, 768, 22, 86},  {1440, 900, 20, 84},  {1536, 864, 19, 84},
    {1600, 900, 17, 78},  {1600, 1200, 17, 78}, {1680, 1050, 16, 81}, {1920, 1080, 12, 78},
    {1920, 1200, 12, 78}, {2560, 1440, 3, 74},  {2560, 1600, 3, 74},  {3840, 2160, 0, 60},
};

template <class Table>
void Copy_Table(Table& to, const Table& from)
{
    static_assert(std::is_trivially_copyable_v<std::remove_all_extents_t<Table>>);
    std::memcpy(&to, &from, sizeof to);
}

void Commit_Image(CQARVDoc& doc, const SavedGameImage& image)
{
    doc.turnBlock() = image.turnBlock();
    Copy_Table(doc.hexes, image.hexes);
    Copy_Table(doc.units, image.units);
    Copy_Table(doc.supportWeapons, image.supportWeapons);
    Copy_Table(doc.ordnance, image.ordnance);
    Copy_Table(doc.afvs, image.afvs);
    doc.scenario = image.scenario;
    // The scenario of the game is now the one the file names (as far as its field holds it).
    doc.scenarioPath.assign(doc.scenario.scenarioFile, strnlen(doc.scenario.scenarioFile, sizeof doc.scenario.scenarioFile));
    doc.victoryBlock() = image.victoryBlock();
    Copy_Table(doc.hexWork, image.hexWork);
    Copy_Table(doc.knownEnemies, image.knownEnemies);
    Copy_Table(doc.fireRecords, image.fireRecords);
}

// The rate-of-fire fix-up of the 60 mm mortars and the radio limit of each side.
void Check_Loaded_Support_Weapons(Game& g)
{
    std::array<int, NATIONALITY_COUNT> radios = Count_Radios_Fix_Mortars(g.doc.supportWeapons);
    for (int side = 0; side < NATIONALITY_COUNT; ++side)
        if (radios[side] > RADIOS_PER_SIDE) {
            g.view.Message_Box(Radio_Limit_Message(NAT_GERMAN + side));
            g.doc.radioLimitExceeded = 1;
        }
}

// The first breach of the game invariants in the game the image holds, or an empty text.
std::string First_Breach(const SavedGameImage& image)
{
    const std::vector<std::string> breaches = Check_Game_Invariants_Quick(image);
    return breaches.empty() ? std::string() : breaches.front();
}

// What is wrong with a file of the right version, or an empty text.
std::string Check_Length(size_t size)
{
    if (size < SAVED_GAME_SIZE) return Format_Text("it is truncated (%zu of %zu bytes)", size, SAVED_GAME_SIZE);
    if (size > SAVED_GAME_SIZE) return Format_Text("it is too long (%zu bytes instead of %zu)", size, SAVED_GAME_SIZE);
    return {};
}

} // namespace

std::vector<uint8_t> Saved_Game_Bytes(const CQARVDoc& doc)
{
    ByteWriter writer;
    writer.write_i16(SAVED_GAME_VERSION);
    for (const SavedBlock<const uint8_t>& block : Saved_Blocks(doc)) writer.write_bytes(block.data, block.size);
    return writer.bytes();
}

bool Load_Saved_Game(Game& g, const uint8_t* bytes, size_t size, const std::string& fileName)
{
    auto image = std::make_unique<SavedGameImage>();
    return Load_Saved_Game(g, bytes, size, fileName, *image);
}

bool Load_Saved_Game(Game& g, const uint8_t* bytes, size_t size, const std::string& fileName, SavedGameImage& image)
{
    auto refuse = [&g](const std::string& message) {
        g.view.Message_Box(message);
        g.doc.radioLimitExceeded = 1;
        return false;
    };

    ByteReader reader(bytes, size);
    int16_t version = reader.read_i16();
    if (!reader.failed() && version != SAVED_GAME_VERSION)
        return refuse((version > SAVED_GAME_VERSION ? kNewerVersionMessage : kVersionMessage) +
                      Format_Text(kVersionDetail, fileName.c_str(), int(version), int(SAVED_GAME_VERSION)));
    if (std::string fault = Check_Length(size); !fault.empty())
        return refuse(Format_Text(kDamagedMessage, fileName.c_str(), fault.c_str()));

    for (const SavedBlock<uint8_t>& block : Saved_Blocks(image)) reader.read_bytes(block.data, block.size);
    Terminate_Saved_Texts(image);
    if (std::string fault = Check_Saved_Game_Image(image); !fault.empty())
        return refuse(Format_Text(kDamagedMessage, fileName.c_str(), fault.c_str()));
    // Every number in range still leaves a game that cannot be played when its pieces, stacks
    // and turn contradict each other: the game's own invariants are checked on the image, and
    // the first breach is named.
    if (std::string breach = First_Breach(image); !breach.empty())
        return refuse(Format_Text(kDamagedMessage, fileName.c_str(), breach.c_str()));

    Commit_Image(g.doc, image);
    // The line-of-sight tool's marks are the game's as saved: tests left to come of the game
    // before are forgotten.
    g.losToolTestsToCome.reset();
    Reload_Window_Settings(g);
    Check_Loaded_Support_Weapons(g);
    return true;
}

bool Load_Saved_Game(Game& g, const std::vector<uint8_t>& bytes, const std::string& fileName)
{
    return Load_Saved_Game(g, bytes.data(), bytes.size(), fileName);
}

void Reload_Window_Settings(Game& g)
{
    CQARVDoc& doc = g.doc;
    for (const LoadedOriginLimit& limit : kLoadedOriginLimits)
        if (limit.width == g.ui.screenWidth && limit.height == g.ui.screenHeight) {
            if (doc.scrollX > limit.column) doc.scrollX = limit.column;
            if (doc.scrollY > limit.row) doc.scrollY = limit.row;
            break;
        }
    for (auto& column : doc.hexes)
        for (HexRecord& hex : column) hex.onScreen = 0;
}

bool Open_Saved_Game_File(Game& g, const std::string& path)
{
    std::vector<uint8_t> bytes;
    const FileRead read = Read_File(path, bytes, SAVED_GAME_SIZE);
    std::string refusal;
    switch (read.outcome) {
    case FileRead::Read:
        return Load_Saved_Game(g, bytes, path);
    case FileRead::Failed:
        refusal = Format_Text(kUnreadableMessage, path.c_str()) + Format_Text(kUnreadableReason, read.reason.c_str());
        break;
    case FileRead::NotRegularFile:
        refusal = Format_Text(kUnreadableMessage, path.c_str()) + Format_Text(kNotASavedGameReason, read.reason.c_str());
        break;
    case FileRead::TooLarge:
        // Refused before it is read: a file of gigabytes, or one that never ends.
        refusal = Format_Text(kDamagedMessage, path.c_str(), Check_Length(size_t(read.size)).c_str());
        break;
    }
    g.view.Message_Box(refusal);
    g.doc.radioLimitExceeded = 1;
    return false;
}

} // namespace gh
