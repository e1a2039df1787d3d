// The suite's decoded copy of the sprite sheet: used when it answers for the PNG, never trusted
// when it is damaged or stale, and written anew then.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "data/png_image.h"
#include "support/decoded_sheet_cache.h"
#include "support/build_paths.h"

namespace gh {
namespace {

namespace fs = std::filesystem;

// Reads the file whole; a missing file gives an empty vector.
std::vector<char> Bytes_Of(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Write_Bytes(const fs::path& path, const std::vector<char>& bytes)
{
    // trunc lets shorter damaged contents replace the file completely. The temporary stream closes
    // at the end of the statement, so the bytes are on disk before the next load.
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
}

// A small picture whose every pixel differs, saved as a PNG in a folder of its own.
struct CacheFolder {
    // The random seed and the test's name in the folder name keep runs and tests from sharing a
    // folder.
    fs::path dir = fs::temp_directory_path() / ("sheet_cache_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::path png = dir / "Picture.png";
    fs::path cache = dir / "Picture.png.rgba";

    CacheFolder()
    {
        // Clears anything left behind by an earlier run that ended without cleaning up.
        fs::remove_all(dir);
        fs::create_directories(dir);
        Save(7);
    }
    ~CacheFolder() { fs::remove_all(dir); }

    // seed shifts every channel of every pixel. With seed 7, pixel (0, 0) is (7, 7, 7), and x * 20
    // and y * 40 keep the other pixels apart. An ASSERT failure here returns from Save only.
    void Save(int seed)
    {
        Raster picture(9, 5);
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x) picture.at(x, y) = Rgb_Colour(x * 20 + seed, y * 40 + seed, x + y + seed);
        ASSERT_TRUE(Save_Png_Raster(png.string(), picture));
    }

    Raster Load()
    {
        Raster out;
        std::string error;
        // Goes through the cache, whereas Decoded below always decodes the PNG itself.
        EXPECT_TRUE(test::Load_Png_Rgba_Cached(png.string(), cache.string(), out, error)) << error;
        return out;
    }

    Raster Decoded()
    {
        Raster out;
        std::string error;
        EXPECT_TRUE(Load_Png_Rgba(png.string(), out, error)) << error;
        return out;
    }
};

bool Same(const Raster& a, const Raster& b) { return a.width == b.width && a.height == b.height && a.pixels == b.pixels; }

TEST(DecodedSheetCache, TheFirstLoadWritesTheCacheAndTheNextReadsItUnchanged)
{
    CacheFolder f;
    ASSERT_TRUE(Same(f.Load(), f.Decoded()));
    ASSERT_TRUE(fs::exists(f.cache));
    const std::vector<char> written = Bytes_Of(f.cache);
    // 9 * 5 pixels at 4 bytes each make 180 bytes after the header.
    EXPECT_EQ(written.size(), test::SHEET_CACHE_HEADER_BYTES + 9 * 5 * 4);
    EXPECT_TRUE(Same(f.Load(), f.Decoded()));
    // A load that reads a valid cache leaves the file byte for byte as it was.
    EXPECT_EQ(Bytes_Of(f.cache), written);
}

TEST(DecodedSheetCache, ACacheThatAnswersForThePngIsWhatTheLoadGives)
{
    // A pixel changed in the cache with its hash made good: the load takes the cache's pixels,
    // so the PNG is not decoded again.
    CacheFolder f;
    f.Load();
    std::vector<char> bytes = Bytes_Of(f.cache);
    // Flips the first pixel byte and then stores a freshly computed hash of the pixel bytes, so
    // the damaged cache still passes its hash check.
    bytes[test::SHEET_CACHE_HEADER_BYTES] ^= 0x5A;
    const uint64_t hash = test::Sheet_Cache_Hash(bytes.data() + test::SHEET_CACHE_HEADER_BYTES,
                                                 bytes.size() - test::SHEET_CACHE_HEADER_BYTES);
    std::memcpy(bytes.data() + test::SHEET_CACHE_PIXEL_HASH_OFFSET, &hash, sizeof hash);
    Write_Bytes(f.cache, bytes);

    Raster expected = f.Decoded();
    // The same flip applied to the first decoded pixel is what the load must now return.
    expected.pixels[0] ^= 0x5A;
    EXPECT_TRUE(Same(f.Load(), expected));
}

// Each way a cache file goes wrong: the load gives the PNG's own pixels and writes the cache anew.
struct Damage {
    const char* name;
    void (*apply)(std::vector<char>& bytes);
};
const Damage DAMAGES[] = {
    {"a pixel changed", [](std::vector<char>& b) { b[test::SHEET_CACHE_HEADER_BYTES + 17] ^= 1; }},
    {"the last pixel cut off", [](std::vector<char>& b) { b.resize(b.size() - 4); }},
    {"a byte added", [](std::vector<char>& b) { b.push_back(0); }},
    {"cut inside the header", [](std::vector<char>& b) { b.resize(20); }},
    {"empty", [](std::vector<char>& b) { b.clear(); }},
    {"another magic", [](std::vector<char>& b) { b[0] = 'X'; }},
    {"the width doubled, the height halved", [](std::vector<char>& b) {
         // 18 * 2 = 36 pixels, fewer than the 45 the file holds, written as native 32-bit values
         // where the test places width and height.
         const uint32_t size[2] = {18, 2};  // fewer pixels than the file holds
         std::memcpy(b.data() + 24, size, sizeof size);
     }},
    {"a huge height", [](std::vector<char>& b) {
         // A height that claims far more pixels than the file holds.
         const uint32_t height = 0x7FFFFFFF;
         std::memcpy(b.data() + 28, &height, sizeof height);
     }},
};

TEST(DecodedSheetCache, ADamagedCacheIsNeverTrustedAndIsWrittenAnew)
{
    // Each damage gets a fresh folder and cache. After the load, the cache must match the good
    // bytes again, which shows it was rewritten.
    for (const Damage& damage : DAMAGES) {
        SCOPED_TRACE(damage.name);
        CacheFolder f;
        f.Load();
        const std::vector<char> good = Bytes_Of(f.cache);
        std::vector<char> bytes = good;
        damage.apply(bytes);
        Write_Bytes(f.cache, bytes);
        EXPECT_TRUE(Same(f.Load(), f.Decoded()));
        EXPECT_EQ(Bytes_Of(f.cache), good);
    }
}

TEST(DecodedSheetCache, ANewPngOfTheSameSizeIsDecodedAgain)
{
    CacheFolder f;
    f.Load();
    const auto before = Bytes_Of(f.png).size();
    f.Save(8);
    ASSERT_EQ(Bytes_Of(f.png).size(), before);  // the PNG's size alone does not tell them apart
    const Raster loaded = f.Load();
    EXPECT_TRUE(Same(loaded, f.Decoded()));
    // Seed 8 makes every channel of pixel (0, 0) equal 8, so its low byte is 8 whichever channel
    // that byte holds.
    EXPECT_EQ(loaded.at(0, 0) & 0xFF, 8u);
}

TEST(DecodedSheetCache, APngThatCannotBeReadIsReportedAndLeavesTheCache)
{
    CacheFolder f;
    f.Load();
    const std::vector<char> good = Bytes_Of(f.cache);
    // Bytes that carry no PNG signature.
    Write_Bytes(f.png, {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'});
    Raster out;
    std::string error;
    EXPECT_FALSE(test::Load_Png_Rgba_Cached(f.png.string(), f.cache.string(), out, error));
    EXPECT_FALSE(error.empty());
    fs::remove(f.png);
    // A PNG that is gone must also fail, and neither failure may touch the cache.
    EXPECT_FALSE(test::Load_Png_Rgba_Cached(f.png.string(), f.cache.string(), out, error));
    EXPECT_EQ(Bytes_Of(f.cache), good);
}

TEST(DecodedSheetCache, TheSuiteKeepsItsCacheBesideTheTestPrograms)
{
    // Only the picture's file name is kept, and it is placed in the suite's cache folder.
    EXPECT_EQ(test::Sheet_Cache_Path("/somewhere/Graphics/Terrain.png"),
              std::string(GRIMHOLLOW_TEST_CACHE_DIR) + "/Terrain.png.rgba");
}

} // namespace
} // namespace gh
