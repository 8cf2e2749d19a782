#include "platform/fresh_memory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace greyport {

#ifdef MADV_HUGEPAGE

namespace {

void adviseRange(std::uintptr_t begin, std::uintptr_t end, int advice) {
    if (begin < end) ::madvise(reinterpret_cast<void*>(begin), end - begin, advice);
}

}  // namespace

void PrepareFreshMemory(void* buffer, std::size_t bytes) {
    constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
    // madvise takes whole pages: those the buffer covers only in part are
    // left to fault, as they may belong to other allocations too.
    static const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(buffer);
    const std::uintptr_t begin = (start + page - 1) & ~(page - 1);
    const std::uintptr_t end = (start + bytes) & ~(page - 1);
    if (begin >= end) return;
    std::uintptr_t hugeBegin = (begin + kHugePage - 1) & ~(kHugePage - 1);
    std::uintptr_t hugeEnd = end & ~(kHugePage - 1);
    if (hugeBegin >= hugeEnd) hugeBegin = hugeEnd = end;  // no whole huge page: all made present
    adviseRange(hugeBegin, hugeEnd, MADV_HUGEPAGE);
#ifdef MADV_POPULATE_WRITE
    adviseRange(begin, hugeBegin, MADV_POPULATE_WRITE);
    adviseRange(hugeEnd, end, MADV_POPULATE_WRITE);
#endif
}

#else

void PrepareFreshMemory(void*, std::size_t) {}

#endif

}  // namespace greyport
