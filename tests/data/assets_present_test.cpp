// The files the game loads at start-up are in place after a build: the 57 sounds (decodable,
// not silent), the jump map's cells and every window picture at its size.

#include "platform/sound_slots.h"
#include "platform/ui_pictures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>
#include "support/build_paths.h"

namespace gh {
namespace {

namespace fs = std::filesystem;

// The runtime folder comes from a build-time macro; every asset path below, and the sound tool in
// its parent's tools folder, is found from it.
const fs::path GAME_DIR = GRIMHOLLOW_RUNTIME_DIR;

// Reads the whole file as raw bytes. A missing file fails to open and gives an empty vector, so
// the size checks that follow report it instead of reading out of range.
std::vector<uint8_t> Read_File(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Builds an unsigned 32-bit value from four bytes, least significant first, as BMP headers store
// them; for example, bytes 36 00 00 00 give 54. The caller must make sure at + 3 is inside the
// vector.
uint32_t Le32(const std::vector<uint8_t>& b, size_t at) {
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 |
           uint32_t(b[at + 3]) << 24;
}

// Same as Le32 but most significant byte first, the order PNG uses; for example, bytes 00 00 00 09
// give 9.
uint32_t Be32(const std::vector<uint8_t>& b, size_t at) {
    return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 |
           uint32_t(b[at + 3]);
}

TEST(SoundAssets, EverySlotOpensAMonoOggVorbisFile) {
    // The set merges slot entries that name the same file, so 57 counts distinct files, not slots.
    const std::set<std::string> distinct(std::begin(sounds::SOUND_SLOT_FILES),
                                         std::end(sounds::SOUND_SLOT_FILES));
    EXPECT_EQ(distinct.size(), 57u);
    EXPECT_EQ(distinct.count("CAR and HT1.ogg"), 1u);
    EXPECT_EQ(distinct.count("AVF_MISS.ogg"), 1u);
    for (const std::string& name : distinct) {
        SCOPED_TRACE(name);
        const std::vector<uint8_t> bytes = Read_File(GAME_DIR / "Sound" / name);
        ASSERT_GT(bytes.size(), 2000u) << "missing or nearly empty";
        EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "OggS");
        // First packet: the Vorbis identification header, channel count at its byte 11.
        const size_t id = 28;
        // Offset 28 is the 27-byte fixed Ogg page header plus one lacing byte, which holds when
        // the first page has a single segment. Packet type 1 marks the identification header.
        EXPECT_EQ(bytes[id], 1);
        EXPECT_EQ(std::string(bytes.begin() + id + 1, bytes.begin() + id + 7), "vorbis");
        EXPECT_EQ(bytes[id + 11], 1) << "not mono";
    }
}

TEST(SoundAssets, EveryFileDecodesToASoundOfSensibleLength) {
    // The generator's own check decodes each file completely and tests channel count, rate,
    // length bounds per sound and that the decoded level is well above silence.
    const fs::path tool = GAME_DIR.parent_path() / "tools" / "sounds" / "sounds";
    ASSERT_TRUE(fs::exists(tool)) << tool;
    const std::string command =
        "\"" + tool.string() + "\" --verify \"" + GAME_DIR.string() + "\" > /dev/null";
    // std::system returns 0 only when the tool exits normally with status 0. Its output is thrown
    // away, so only the status matters.
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
}

TEST(JumpMapAsset, IsA24BitBitmapHoldingEveryCell) {
    const std::vector<uint8_t> bmp = Read_File(GAME_DIR / ui::JUMP_MAP_FILE);
    // 54 bytes cover the 14-byte file header and the 40-byte info header, so the reads at offsets
    // 10, 18, 22 and 28 stay in range.
    ASSERT_GE(bmp.size(), 54u);
    ASSERT_EQ(bmp[0], 'B');
    ASSERT_EQ(bmp[1], 'M');
    const int width = int(Le32(bmp, 18)), height = int(Le32(bmp, 22));
    ASSERT_EQ(width, ui::JUMP_MAP_WIDTH);
    ASSERT_EQ(height, ui::JUMP_MAP_HEIGHT);
    ASSERT_EQ(bmp[28], 24);
    // Each BMP row is padded to a multiple of 4 bytes; for example, width 10 gives 30 + 3 = 33,
    // masked down to 32.
    const size_t offset = Le32(bmp, 10), stride = size_t(width * 3 + 3) & ~size_t(3);
    // The whole pixel array must lie inside the file, so pixel() can never read past the end.
    ASSERT_GE(bmp.size(), offset + stride * size_t(height));
    auto pixel = [&](int x, int y) {  // rows are stored bottom-up, blue green red
        // Bottom-up storage means image row y sits at stored row height - 1 - y.
        const size_t at = offset + size_t(height - 1 - y) * stride + size_t(x) * 3;
        return uint32_t(bmp[at + 2]) << 16 | uint32_t(bmp[at + 1]) << 8 | bmp[at];
    };
    // Tests every pixel of a size-by-size square whose top-left corner is at x0, y0, and stops at
    // the first pixel that fails.
    auto cell = [&](int x0, int y0, int size, auto test) {
        for (int y = y0; y < y0 + size; ++y) {
            for (int x = x0; x < x0 + size; ++x) {
                if (!test(pixel(x, y))) return false;
            }
        }
        return true;
    };
    const auto white = [](uint32_t c) { return c == 0xFFFFFF; };
    // A painted cell may hold neither black nor white anywhere.
    const auto painted = [](uint32_t c) { return c != 0 && c != 0xFFFFFF; };
    // The mask must be white over the whole cell, or OR-then-AND drawing loses colours.
    EXPECT_TRUE(cell(ui::JUMP_MASK_X, ui::JUMP_MASK_Y, ui::JUMP_CELL_SIZE, white));
    // Terrain codes 100 to 116 sit along row 0 at x = 4 * (code - 100); for example, code 103 is
    // at x 12. A slot that coincides with the mask is skipped, because the mask is white and must
    // fail the painted test.
    for (int code = 100; code <= 116; ++code) {
        if (4 * (code - 100) == ui::JUMP_MASK_X) continue;
        EXPECT_TRUE(cell(4 * (code - 100), 0, ui::JUMP_CELL_SIZE, painted)) << "terrain " << code;
    }
    struct At { int x, y, size; const char* what; };
    const At cells[] = {
        {ui::JUMP_WATER_X, ui::JUMP_WATER_Y, ui::JUMP_CELL_SIZE, "water"},
        {ui::JUMP_SHADE_X, ui::JUMP_SHADE_Y, ui::JUMP_CELL_SIZE, "shade"},
        {ui::JUMP_LEVEL4_WOODS_X, ui::JUMP_LEVEL4_WOODS_Y, ui::JUMP_CELL_SIZE, "level 4 woods"},
        {ui::JUMP_LEVEL1_BRUSH_X, ui::JUMP_LEVEL1_BRUSH_Y, ui::JUMP_CELL_SIZE, "level 1 brush"},
        {ui::JUMP_STONE_BUILDING_X, ui::JUMP_STONE_BUILDING_Y, ui::JUMP_CELL_SIZE, "stone"},
        {ui::JUMP_WOOD_BUILDING_X, ui::JUMP_WOOD_BUILDING_Y, ui::JUMP_CELL_SIZE, "wood"},
        {ui::JUMP_PAVED_ROAD_X, ui::JUMP_PAVED_ROAD_Y, ui::JUMP_CELL_SIZE, "paved road"},
        {ui::JUMP_DIRT_ROAD_X, ui::JUMP_DIRT_ROAD_Y, ui::JUMP_CELL_SIZE, "dirt road"},
        {ui::JUMP_DOT_GERMAN_X, ui::JUMP_DOT_GERMAN_Y, ui::JUMP_DOT_SIZE, "German dot"},
        {ui::JUMP_DOT_ALLIED_X, ui::JUMP_DOT_ALLIED_Y, ui::JUMP_DOT_SIZE, "Allied dot"},
    };
    for (const At& c : cells) EXPECT_TRUE(cell(c.x, c.y, c.size, painted)) << c.what;
    // The two dots are compared at their top-left pixels and must differ there.
    EXPECT_NE(pixel(ui::JUMP_DOT_GERMAN_X, ui::JUMP_DOT_GERMAN_Y),
              pixel(ui::JUMP_DOT_ALLIED_X, ui::JUMP_DOT_ALLIED_Y));
}

// Width and height from a PNG's header chunk; (0, 0) when the file is no PNG.
std::pair<int, int> Png_Size(const fs::path& path) {
    const std::vector<uint8_t> b = Read_File(path);
    static const uint8_t SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // 24 bytes hold the 8-byte signature, the 4-byte chunk length, the 4-byte IHDR type and the
    // two size fields. A shorter or foreign file gives (0, 0).
    if (b.size() < 24 || !std::equal(std::begin(SIGNATURE), std::end(SIGNATURE), b.begin()) ||
        std::string(b.begin() + 12, b.begin() + 16) != "IHDR") {
        return {0, 0};
    }
    // Width and height are the first two big-endian fields of IHDR, at bytes 16 and 20.
    return {int(Be32(b, 16)), int(Be32(b, 20))};
}

TEST(WindowPictureAssets, EveryPictureAndCursorIsAPngOfItsSize) {
    const fs::path dir = GAME_DIR / ui::UI_PICTURE_DIR;
    std::set<int> ids;
    for (const ui::UiPicture& pic : ui::UI_PICTURES) {
        SCOPED_TRACE(pic.file);
        // insert returns false for an id already seen, which catches a picture id listed twice.
        EXPECT_TRUE(ids.insert(pic.id).second) << "id listed twice";
        // A missing file gives (0, 0), so it fails for any picture listed with a nonzero size.
        EXPECT_EQ(Png_Size(dir / pic.file), std::make_pair(pic.width, pic.height));
    }
    for (const ui::UiCursor& cur : ui::UI_CURSORS) {
        SCOPED_TRACE(cur.file);
        EXPECT_EQ(Png_Size(dir / cur.file), std::make_pair(cur.width, cur.height));
        // The hotspot must fall inside the cursor picture.
        EXPECT_LT(cur.hotX, cur.width);
        EXPECT_LT(cur.hotY, cur.height);
    }
}

TEST(WindowPictureAssets, TreeIconsAndButtonFacesHaveTheirWindowsSizes) {
    ASSERT_EQ(std::size(ui::TREE_ICON_BITMAPS), 21u);
    for (int id : ui::TREE_ICON_BITMAPS) {
        const ui::UiPicture* pic = ui::Find_Ui_Picture(id);
        ASSERT_NE(pic, nullptr) << id;
        EXPECT_EQ(pic->width, ui::TREE_ICON_WIDTH) << id;
        EXPECT_EQ(pic->height, ui::TREE_ICON_HEIGHT) << id;
    }
    // Normal and pressed faces of buttons that several windows place at a fixed size.
    struct Face { int id, width, height; };
    // Each entry is a picture id with the width and height the windows draw that face at.
    const Face faces[] = {{270, 90, 30}, {223, 90, 30}, {155, 45, 30}, {306, 45, 30},
                          {204, 90, 30}, {208, 90, 30}, {219, 50, 50}, {220, 50, 50}};
    for (const Face& f : faces) {
        const ui::UiPicture* pic = ui::Find_Ui_Picture(f.id);
        ASSERT_NE(pic, nullptr) << f.id;
        EXPECT_EQ(std::make_pair(pic->width, pic->height), std::make_pair(f.width, f.height))
            << f.id;
    }
    EXPECT_EQ(ui::Find_Ui_Picture(999), nullptr);
    // The toolbar picture is one strip holding TOOLBAR_IMAGE_COUNT images side by side.
    EXPECT_EQ(ui::PIC_TOOLBAR.width, ui::TOOLBAR_IMAGE_SIZE * ui::TOOLBAR_IMAGE_COUNT);
}

} // namespace
} // namespace gh
