#pragma once
// Memory asked for in 2 MB pages, for large blocks the program fills at once
// and keeps (a whole bank's rows, a skin's pictures): on this kind of block
// every first touch of a 4 KB page of fresh memory costs the kernel a fault.
#include <cstddef>
#include <memory>

namespace plat {

constexpr std::size_t kLargePage = std::size_t(2) << 20;

struct LargeBlock {
    std::shared_ptr<char[]> memory;   // unmapped when the last holder lets go
    std::size_t length = 0;           // `bytes` rounded up to whole large pages
};

// A block of at least `bytes`, aligned to a large page and marked for large
// pages where the system gives them (it behaves as ordinary memory where it
// cannot have them). An empty block where no such mapping can be had: the
// caller then takes ordinary memory.
LargeBlock mapLargePages(std::size_t bytes);

// Has the kernel lay in the block's pages from `offset` on, now, rather than
// one fault at a time as they are first written. Nothing where it cannot.
void layInLargePages(const LargeBlock& block, std::size_t offset);

} // namespace plat
