#pragma once
// Large pictures and grids are asked of the system in huge pages where it offers them: a fresh
// block of tens of megabytes then costs a handful of page faults instead of thousands, and on a
// virtual machine each of those thousands is dear (a picture of the sprite sheet's size costs a
// fifth of a second in 4 KB pages, a few milliseconds in huge pages).

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace gh {

// Allocates blocks of at least LARGE bytes aligned to the huge-page size and asks for huge
// pages; smaller blocks come from the ordinary heap.
template <class T>
struct HugePageAllocator {
    using value_type = T;
    static constexpr size_t HUGE_PAGE = size_t(2) << 20;
    static constexpr size_t LARGE = size_t(4) << 20;

    HugePageAllocator() = default;
    template <class U>
    HugePageAllocator(const HugePageAllocator<U>&) {}

    T* allocate(size_t n)
    {
        const size_t bytes = n * sizeof(T);
        if (bytes < LARGE) return std::allocator<T>().allocate(n);
        const size_t rounded = (bytes + HUGE_PAGE - 1) / HUGE_PAGE * HUGE_PAGE;
        void* block = std::aligned_alloc(HUGE_PAGE, rounded);
        if (!block) throw std::bad_alloc();
#if defined(__linux__) && defined(MADV_HUGEPAGE)
        madvise(block, rounded, MADV_HUGEPAGE);
#endif
        return static_cast<T*>(block);
    }
    void deallocate(T* block, size_t n)
    {
        if (n * sizeof(T) < LARGE) std::allocator<T>().deallocate(block, n);
        else std::free(block);
    }
    template <class U>
    bool operator==(const HugePageAllocator<U>&) const { return true; }
};

} // namespace gh
