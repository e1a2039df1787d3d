#pragma once
// A large two-dimensional array stored in 32 x 32 blocks, so that a walk along a line (which
// moves at most one row or column per step) stays within a few kilobytes of memory for many
// steps, where a row-by-row layout would touch a new cache line at every vertical step.
//
// The storage of a large grid is asked of the system in huge pages where it offers them
// (data/huge_pages.h): a fresh grid of a few megabytes then costs a handful of page faults
// instead of thousands, which is most of what a new game's first picture build costs.

#include <cstddef>
#include <vector>

#include "data/huge_pages.h"

namespace gh {

template <class T>
class TiledGrid {
public:
    static constexpr int BLOCK = 32;

    void assign(int width, int height, T fill)
    {
        width_ = width;
        height_ = height;
        blocksX_ = (width + BLOCK - 1) / BLOCK;
        int blocksY = (height + BLOCK - 1) / BLOCK;
        cells_.assign(size_t(blocksX_) * blocksY * BLOCK * BLOCK, fill);
    }
    // The same as assign for a caller that writes every cell next: the storage of a grid of the
    // same size is kept as it is (no fill, no new memory).
    void reshape(int width, int height)
    {
        if (width == width_ && height == height_ && !cells_.empty()) return;
        assign(width, height, T{});
    }
    void clear() { cells_ = {}; width_ = height_ = blocksX_ = 0; }

    bool empty() const { return cells_.empty(); }
    int width() const { return width_; }
    int height() const { return height_; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    T get(int x, int y) const { return cells_[index(x, y)]; }
    T& at(int x, int y) { return cells_[index(x, y)]; }

    // The cells of row y from x to x + n - 1, none of them in another block: a run for a
    // writer that fills a row block by block.
    T* run(int x, int y) { return &cells_[index(x, y)]; }

private:
    size_t index(int x, int y) const
    {
        return (size_t(y / BLOCK) * blocksX_ + size_t(x / BLOCK)) * (BLOCK * BLOCK) + size_t(y % BLOCK) * BLOCK +
               size_t(x % BLOCK);
    }

    int width_ = 0, height_ = 0, blocksX_ = 0;
    std::vector<T, HugePageAllocator<T>> cells_;
};

} // namespace gh
