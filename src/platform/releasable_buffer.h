#pragma once

#include <cstddef>
#include <cstdint>

namespace greyport {

// Address space for a whole picture that takes memory only for the pages
// written to it and gives back the pages of a range once the caller is done
// with it. A decoder that insists on writing a whole picture then holds only
// the band between what it has written and what the caller has read.
class ReleasableBuffer {
public:
    // Throws std::bad_alloc when the address space cannot be had.
    explicit ReleasableBuffer(std::size_t size);
    ~ReleasableBuffer();
    ReleasableBuffer(const ReleasableBuffer&) = delete;
    ReleasableBuffer& operator=(const ReleasableBuffer&) = delete;

    std::uint8_t* data() { return data_; }
    std::size_t size() const { return size_; }

    // Gives back the whole pages inside [begin, end); reading them again
    // gives zeros.
    void Release(std::size_t begin, std::size_t end);

private:
    void* mapping_ = nullptr;
    std::uint8_t* data_;
    std::size_t size_;
};

}  // namespace greyport
