#include "platform/file_input.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

#include "platform/descriptor.h"
#include "platform/error.h"

namespace greyport {

namespace {

[[noreturn]] void CannotOpen(const std::string& path) { throw Error("Cannot open file " + path); }

}  // namespace

MappedFile MappedFile::Open(const std::string& path) {
    // Without O_NONBLOCK, opening a FIFO waits for a writer that may never
    // come; once the file is known to be a regular one the flag goes again.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat info {};
    if (file.get() < 0 || ::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) CannotOpen(path);
    const int flags = ::fcntl(file.get(), F_GETFL);
    if (flags < 0 || ::fcntl(file.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) CannotOpen(path);
    const auto length = static_cast<std::size_t>(info.st_size);
    if (length == 0) return {};  // nothing to map; an empty file is no error here
    void* address = ::mmap(nullptr, length, PROT_READ, MAP_PRIVATE, file.get(), 0);
    if (address == MAP_FAILED) CannotOpen(path);
    return {address, length};
}

MappedFile::MappedFile(MappedFile&& other) noexcept
    : address_(std::exchange(other.address_, nullptr)), length_(std::exchange(other.length_, 0)) {}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
    if (this != &other) {
        MappedFile old(std::move(*this));
        address_ = std::exchange(other.address_, nullptr);
        length_ = std::exchange(other.length_, 0);
    }
    return *this;
}

MappedFile::~MappedFile() {
    if (address_ != nullptr) ::munmap(address_, length_);
}

}  // namespace greyport
