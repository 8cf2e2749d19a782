#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace greyport {

// A regular file's bytes, mapped read-only for as long as the object lives.
// Pages are read from disk only when a reader touches them, so a file costs
// what its reader looks at, not its size: a huge file whose header is
// refused costs a page or two.
class MappedFile {
public:
    // Throws Error("Cannot open file <path>") for a path that cannot be
    // opened or is no regular file (a folder, FIFO, socket or device, also
    // behind a link), without waiting on it or reading from it.
    static MappedFile Open(const std::string& path);

    MappedFile() = default;
    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    std::span<const std::uint8_t> bytes() const { return {static_cast<const std::uint8_t*>(address_), length_}; }

private:
    MappedFile(void* address, std::size_t length) : address_(address), length_(length) {}

    void* address_ = nullptr;
    std::size_t length_ = 0;
};

}  // namespace greyport
