#include "platform/dao/RowMemory.h"

#include <bit>
#include <iterator>
#include <mutex>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
// A kept buffer is out of bounds until it is handed out again: a row store that still wrote
// to a buffer it gave back is caught as a use after free would be.
#define TOV_HIDE_KEPT(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define TOV_SHOW_KEPT(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define TOV_HIDE_KEPT(p, n) ((void)(p), (void)(n))
#define TOV_SHOW_KEPT(p, n) ((void)(p), (void)(n))
#endif

namespace dao::rowmemory {

namespace {

// The buffers kept, the one given back last at the end: a list refreshed takes back the very
// buffers it gave, and the oldest go first when the limit is reached.
struct Kept {
    std::mutex lock;
    std::vector<std::pair<size_t, void*>> blocks;
    size_t idle = 0;
    Counts counts;
};

Kept& kept()
{
    static Kept* k = new Kept;   // outlives every row store, those of static objects included
    return *k;
}

// The size a buffer of `bytes` is handed out with: those that may be kept by powers of two, so
// that buffers of lists of like length are of one size.
size_t SizeOf(size_t bytes)
{
    return bytes < kSmallestKept || bytes > kIdleLimit ? bytes : std::bit_ceil(bytes);
}

bool MayBeKept(size_t size)
{
    return size >= kSmallestKept && size <= kIdleLimit;
}

void* TakeKept(Kept& k, size_t size)
{
    for (auto it = k.blocks.rbegin(); it != k.blocks.rend(); ++it)
        if (it->first == size) {
            void* block = it->second;
            k.blocks.erase(std::next(it).base());
            k.idle -= size;
            TOV_SHOW_KEPT(block, size);
            return block;
        }
    return nullptr;
}

// Notes `block` as kept, the oldest kept going back to the system while over the limit (never
// the block itself: it is no larger than the limit).
bool Keep(Kept& k, void* block, size_t size) noexcept
{
    const std::lock_guard<std::mutex> hold(k.lock);
    try {
        k.blocks.emplace_back(size, block);
    } catch (...) {
        return false;
    }
    k.idle += size;
    TOV_HIDE_KEPT(block, size);
    size_t dropped = 0;
    for (; k.idle > kIdleLimit; ++dropped) {
        const auto [oldSize, oldBlock] = k.blocks[dropped];
        k.idle -= oldSize;
        TOV_SHOW_KEPT(oldBlock, oldSize);
        ::operator delete(oldBlock);
    }
    k.blocks.erase(k.blocks.begin(), k.blocks.begin() + std::ptrdiff_t(dropped));
    return true;
}

} // namespace

void* Take(size_t bytes)
{
    const size_t size = SizeOf(bytes);
    if (!MayBeKept(size))
        return ::operator new(size);
    Kept& k = kept();
    {
        const std::lock_guard<std::mutex> hold(k.lock);
        if (void* block = TakeKept(k, size)) {
            ++k.counts.reused;
            return block;
        }
        ++k.counts.fresh;
    }
    return ::operator new(size);
}

void Give(void* block, size_t bytes) noexcept
{
    const size_t size = SizeOf(bytes);
    if (block && MayBeKept(size) && Keep(kept(), block, size))
        return;
    ::operator delete(block);
}

Counts Counted()
{
    Kept& k = kept();
    const std::lock_guard<std::mutex> hold(k.lock);
    Counts counts = k.counts;
    counts.idle = k.idle;
    return counts;
}

} // namespace dao::rowmemory
