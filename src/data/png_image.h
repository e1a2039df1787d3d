#pragma once
// Reading and writing PNG pictures as rasters (alpha is dropped on reading: the game's pictures
// are opaque where the rules look at them).

#include <cstdint>
#include <string>

#include "data/raster.h"

namespace gh {

// A picture file longer than this is not read: the game's largest picture is a few megabytes.
inline constexpr uint64_t MAX_PICTURE_FILE_BYTES = uint64_t(64) << 20;

// Reads a PNG file of any colour type; false with a reason in error when it cannot.
bool Load_Png_Raster(const std::string& path, Raster& out, std::string& error);

// The same, keeping each pixel's alpha in bits 24..31 (the bytes of a pixel in memory are red,
// green, blue, alpha). The picture is decoded straight into out's memory, with no copy.
bool Load_Png_Rgba(const std::string& path, Raster& out, std::string& error);

// Reads only the header of a PNG file: whether it opens as a PNG, and its size.
bool Read_Png_Size(const std::string& path, int& width, int& height, std::string& error);

// Drops the alpha of a picture read by Load_Png_Rgba, leaving the colours (0x00BBGGRR).
void Drop_Alpha(Raster& picture);

// Writes an opaque RGB PNG (for tests and tools that show what a raster holds).
bool Save_Png_Raster(const std::string& path, const Raster& raster);

} // namespace gh
