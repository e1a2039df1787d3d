/*
 * Paints one raster onto another: both axes are clipped first, then each remaining row is copied,
 * ORed or ANDed pixel by pixel.
 */
#include "data/raster.h"

#include <algorithm>

namespace gh {

void Block_Transfer(Raster& target, int tx, int ty, const Raster& source, int sx, int sy, int w, int h,
                    BlockOp op)
{
    // Clip against the source, then the target, moving both origins together.
    auto clip = [&](int& a, int& b, int& length, int limitA, int limitB) {
        // For example, sx = -3, tx = 5 and w = 10 give a shift of 3, so sx becomes 0, tx becomes 8
        // and w becomes 7; w is then cut to what fits in both pictures.
        int shift = std::max({0, -a, -b});
        a += shift;
        b += shift;
        length -= shift;
        length = std::min({length, limitA - a, limitB - b});
    };
    clip(sx, tx, w, source.width, target.width);
    clip(sy, ty, h, source.height, target.height);
    // A block lying wholly outside either picture leaves a zero or negative length here.
    if (w <= 0 || h <= 0) return;
    for (int row = 0; row < h; ++row) {
        const uint32_t* from = &source.pixels[size_t(sy + row) * source.width + sx];
        uint32_t* to = &target.pixels[size_t(ty + row) * target.width + tx];
        switch (op) {
        case BlockOp::Copy: std::copy(from, from + w, to); break;
        case BlockOp::Or: for (int i = 0; i < w; ++i) to[i] |= from[i]; break;
        case BlockOp::And: for (int i = 0; i < w; ++i) to[i] &= from[i]; break;
        }
    }
}

} // namespace gh
