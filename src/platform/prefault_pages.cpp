#include "platform/prefault_pages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>

namespace greyport {

void PrefaultPages([[maybe_unused]] void* buffer, [[maybe_unused]] std::size_t bytes) {
#ifdef MADV_POPULATE_WRITE
    // madvise takes whole pages: those the buffer covers only in part are
    // left to fault, as they may belong to other allocations too.
    static const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(buffer);
    const std::uintptr_t begin = (start + page - 1) & ~(page - 1);
    const std::uintptr_t end = (start + bytes) & ~(page - 1);
    // A piece at a time: each call holds the process's memory map while it
    // fills its pages, and another thread that maps or unmaps memory (the
    // window's, allocating as it paints) waits that long.
    constexpr std::uintptr_t kPiece = std::uintptr_t{8} << 20;
    for (std::uintptr_t at = begin; at < end; at += kPiece)
        ::madvise(reinterpret_cast<void*>(at), std::min(kPiece, end - at), MADV_POPULATE_WRITE);
#endif
}

}  // namespace greyport
