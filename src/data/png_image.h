#pragma once
// Reading and writing PNG pictures as rasters (alpha is dropped on reading: the game's pictures
// are opaque where the rules look at them).

#include <string>

#include "data/raster.h"

namespace gh {

// Reads a PNG file of any colour type; false with a reason in error when it cannot.
bool Load_Png_Raster(const std::string& path, Raster& out, std::string& error);

// Writes an opaque RGB PNG (for tests and tools that show what a raster holds).
bool Save_Png_Raster(const std::string& path, const Raster& raster);

} // namespace gh
