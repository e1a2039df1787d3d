/*
 * Wraps a huge-page allocation in a QImage whose cleanup callback gives the memory back.
 */
#include "render/huge_page_image.h"

#include <cstdint>

#include "data/huge_pages.h"

namespace gh {

QImage Huge_Page_Image(int width, int height)
{
    struct Block {
        uint32_t* pixels;
        size_t count;
    };
    const size_t count = size_t(width) * size_t(height);
    // Heap-allocated so it outlives this call and carries the count that deallocate needs; the
    // cleanup frees the pixels, then deletes it.
    auto* block = new Block{HugePageAllocator<uint32_t>().allocate(count), count};
    return QImage(
        reinterpret_cast<uchar*>(block->pixels), width, height, qsizetype(width) * 4,
        QImage::Format_ARGB32_Premultiplied,
        [](void* info) {
            auto* block = static_cast<Block*>(info);
            HugePageAllocator<uint32_t>().deallocate(block->pixels, block->count);
            delete block;
        },
        block);
}

} // namespace gh
