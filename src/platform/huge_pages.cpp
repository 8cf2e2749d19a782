/*
 * Narrows a buffer to its whole 2 MiB pages and advises only on those.
 */
#include "platform/huge_pages.h"

#include <sys/mman.h>

#include <cstdint>

namespace greyport {

void AdviseHugePages([[maybe_unused]] void* buffer, [[maybe_unused]] std::size_t bytes) {
#ifdef MADV_HUGEPAGE
    constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
    const auto start = reinterpret_cast<std::uintptr_t>(buffer);
    // Start rounds up, end down: 3 MiB from address 1 MiB leaves 2 to 4 MiB.
    const std::uintptr_t begin = (start + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t end = (start + bytes) & ~(kHugePage - 1);
    if (begin < end) ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#endif
}

}  // namespace greyport
