// Large-page blocks: mapped with room to spare, trimmed to a large-page
// boundary and marked for huge pages (Linux); elsewhere nothing is mapped.
#include "platform/LargePages.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace plat {

LargeBlock mapLargePages(std::size_t bytes)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    if (bytes == 0)
        return {};
    const std::size_t length = (bytes + kLargePage - 1) / kLargePage * kLargePage;
    void* mapped = mmap(nullptr, length + kLargePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        return {};
    // Keep the aligned stretch and give back the slack on either side.
    char* const base = static_cast<char*>(mapped);
    char* const start = base + (kLargePage - reinterpret_cast<std::uintptr_t>(base) % kLargePage) % kLargePage;
    if (start > base)
        munmap(base, start - base);
    if (const std::size_t tail = kLargePage - (start - base))
        munmap(start + length, tail);
    madvise(start, length, MADV_HUGEPAGE);
    return {std::shared_ptr<char[]>(start, [length](char* b) { munmap(b, length); }), length};
#else
    (void)bytes;
    return {};
#endif
}

void layInLargePages(const LargeBlock& block, std::size_t offset)
{
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    if (block.memory && offset < block.length)
        madvise(block.memory.get() + offset, block.length - offset, MADV_POPULATE_WRITE);
#else
    (void)block;
    (void)offset;
#endif
}

} // namespace plat
