#include "platform/prefault_pages.h"

#include <sys/mman.h>
#include <unistd.h>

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
    if (begin < end) ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
#endif
}

}  // namespace greyport
