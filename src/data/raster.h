#pragma once
// A plain picture in memory: width x height pixels, each 0x00BBGGRR (blue in bits 16..23, red in
// bits 0..7), the form in which the game's line-of-sight colours are written. The line-of-sight
// image and the hex mask are rasters; they are painted with the three block transfers below.
// A picture as decoded (Load_Png_Rgba) also keeps each pixel's alpha in bits 24..31.
// Pictures of the sprite sheet's size live in huge pages (data/huge_pages.h).

#include <cstddef>
#include <cstdint>
#include <vector>

#include "data/huge_pages.h"

namespace gh {

struct Raster {
    int width = 0;
    int height = 0;
    std::vector<uint32_t, HugePageAllocator<uint32_t>> pixels;  // row by row

    Raster() = default;
    Raster(int w, int h, uint32_t fill = 0) : width(w), height(h), pixels(size_t(w) * h, fill) {}

    bool empty() const { return pixels.empty(); }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    uint32_t at(int x, int y) const { return pixels[size_t(y) * width + x]; }
    uint32_t& at(int x, int y) { return pixels[size_t(y) * width + x]; }
};

inline constexpr uint32_t Rgb_Colour(int r, int g, int b)
{
    return uint32_t(r) | uint32_t(g) << 8 | uint32_t(b) << 16;
}

enum class BlockOp { Copy, Or, And };

// Transfers the w x h block of source at (sx, sy) onto target at (tx, ty), clipped to both
// pictures: a plain copy, the source ORed into the target, or ANDed into it.
void Block_Transfer(Raster& target, int tx, int ty, const Raster& source, int sx, int sy, int w, int h,
                    BlockOp op);

} // namespace gh
