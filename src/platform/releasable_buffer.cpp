#include "platform/releasable_buffer.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <new>

namespace greyport {

namespace {

// A buffer of a huge page or more starts on a huge page, so that all of it
// can have them (see fresh_memory.h); the space before the start is reserved
// with it and never touched.
constexpr std::size_t kHugePage = std::size_t{2} << 20;

std::size_t slackFor(std::size_t size) { return size >= kHugePage ? kHugePage : 0; }

}  // namespace

ReleasableBuffer::ReleasableBuffer(std::size_t size) : data_(nullptr), size_(size) {
    // Reserved, not committed: only pages written take memory.
    const std::size_t reserved = (size == 0 ? 1 : size) + slackFor(size);
    void* p = ::mmap(nullptr, reserved, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (p == MAP_FAILED) throw std::bad_alloc();
    mapping_ = p;
    const auto start = reinterpret_cast<std::uintptr_t>(p);
    const std::size_t slack = slackFor(size);
    data_ = reinterpret_cast<std::uint8_t*>(slack == 0 ? start : (start + slack - 1) & ~(slack - 1));
}

ReleasableBuffer::~ReleasableBuffer() { ::munmap(mapping_, (size_ == 0 ? 1 : size_) + slackFor(size_)); }

void ReleasableBuffer::Release(std::size_t begin, std::size_t end) {
    static const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    const std::size_t first = (begin + page - 1) / page * page;
    const std::size_t last = end / page * page;
    if (first < last) ::madvise(data_ + first, last - first, MADV_DONTNEED);
}

}  // namespace greyport
