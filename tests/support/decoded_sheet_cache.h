#pragma once
// The sprite sheet decoded once per build for the whole test suite. Every test program that
// paints a line-of-sight image or draws the map needs the decoded sheet, and each test runs in a
// process of its own: decoding the PNG in each costs a second and a half and 150 MB of fresh
// memory per process. The first process decodes it and leaves the decoded pixels in a cache
// file beside the test programs; the others read that file.
//
// The cache is trusted only when it answers for the very PNG asked for (its size and a hash of
// its bytes, so a new sheet from the generator, or a copy of it, is recognised) and its pixels
// are whole (their own hash). Anything else, a damaged, short or foreign file, is decoded again
// from the PNG and the cache written anew, under a lock, through a file renamed into place.

#include <cstddef>
#include <cstdint>
#include <string>

#include "data/raster.h"

namespace gh::test {

// The picture of the PNG at png_path as Load_Png_Rgba reads it (alpha in bits 24..31), through
// the cache file at cache_path. False with a reason in error when the PNG cannot be read.
bool Load_Png_Rgba_Cached(const std::string& png_path, const std::string& cache_path, Raster& out,
                          std::string& error);

// The same with the suite's cache for that PNG: a file beside the test programs named after the
// PNG (GRIMHOLLOW_TEST_CACHE_DIR/<file name>.rgba).
bool Load_Png_Rgba_Cached(const std::string& png_path, Raster& out, std::string& error);
std::string Sheet_Cache_Path(const std::string& png_path);

// The file's layout, for the tests of the cache: a header of this size (eight bytes of magic,
// the PNG's size and hash, width and height as 32-bit numbers, the pixels' hash), then the
// pixels; and the hash it keeps of both.
inline constexpr size_t SHEET_CACHE_HEADER_BYTES = 40;
inline constexpr size_t SHEET_CACHE_PIXEL_HASH_OFFSET = 32;
uint64_t Sheet_Cache_Hash(const void* data, size_t size);

} // namespace gh::test
