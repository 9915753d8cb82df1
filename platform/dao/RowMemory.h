#pragma once
// The large buffers of the rows held in memory (RowStore's cells and texts), kept for the next
// list when a list lets them go. A list read whole writes every page of its buffers, and memory
// fresh from the system costs a page fault at each page's first write: for a long list more than
// reading its rows from SQLite. Buffers of kSmallestKept bytes and more are handed out by powers
// of two; one given back is kept (up to kIdleLimit bytes in all) for the next buffer of its size,
// so that a list opened again, or another of like length, writes into pages already mapped.
#include <cstddef>
#include <new>

namespace dao::rowmemory {

constexpr size_t kSmallestKept = size_t(64) << 10;
constexpr size_t kIdleLimit = size_t(32) << 20;

void* Take(size_t bytes);
void Give(void* block, size_t bytes) noexcept;

// Large buffers taken since the program started, fresh from the system or kept ones used again,
// and the bytes kept now.
struct Counts {
    size_t fresh = 0;
    size_t reused = 0;
    size_t idle = 0;
};
Counts Counted();

} // namespace dao::rowmemory

namespace dao {

template <class T>
struct RowAllocator {
    using value_type = T;
    RowAllocator() = default;
    template <class U>
    RowAllocator(const RowAllocator<U>&) noexcept {}
    T* allocate(size_t n)
    {
        if (n > size_t(-1) / sizeof(T))
            throw std::bad_array_new_length();
        return static_cast<T*>(rowmemory::Take(n * sizeof(T)));
    }
    void deallocate(T* p, size_t n) noexcept { rowmemory::Give(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const RowAllocator<U>&) const noexcept { return true; }
};

} // namespace dao
