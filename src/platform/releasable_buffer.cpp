#include "platform/releasable_buffer.h"

#include <sys/mman.h>
#include <unistd.h>

#include <new>

namespace greyport {

ReleasableBuffer::ReleasableBuffer(std::size_t size) : data_(nullptr), size_(size) {
    // Reserved, not committed: only pages written take memory.
    void* p = ::mmap(nullptr, size == 0 ? 1 : size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE,
                     -1, 0);
    if (p == MAP_FAILED) throw std::bad_alloc();
    data_ = static_cast<std::uint8_t*>(p);
}

ReleasableBuffer::~ReleasableBuffer() { ::munmap(data_, size_ == 0 ? 1 : size_); }

void ReleasableBuffer::Release(std::size_t begin, std::size_t end) {
    static const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    const std::size_t first = (begin + page - 1) / page * page;
    const std::size_t last = end / page * page;
    if (first < last) ::madvise(data_ + first, last - first, MADV_DONTNEED);
}

}  // namespace greyport
