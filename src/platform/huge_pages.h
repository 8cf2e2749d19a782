#pragma once

#include <sys/mman.h>

#include <cstddef>
#include <cstdint>

namespace greyport {

// Asks the system to back the whole 2 MiB pages inside a fresh, not yet
// touched buffer with huge pages. Large pictures are otherwise
// first touched a page fault every 4 KiB, which costs about as much as
// decoding a large JPEG where page faults are dear (virtual machines).
// Only advice: without huge pages nothing changes, and where the system
// knows no such advice this does nothing.
inline void AdviseHugePages([[maybe_unused]] void* buffer, [[maybe_unused]] std::size_t bytes) {
#ifdef MADV_HUGEPAGE
    constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
    const auto start = reinterpret_cast<std::uintptr_t>(buffer);
    const std::uintptr_t begin = (start + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t end = (start + bytes) & ~(kHugePage - 1);
    if (begin < end) ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#endif
}

}  // namespace greyport
