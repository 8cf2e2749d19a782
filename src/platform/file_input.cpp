#include "platform/file_input.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "platform/error.h"

namespace greyport {

namespace {

// Large reads in one call are no faster, and a smaller piece keeps each
// call's wait on the disk short.
constexpr std::size_t kReadPiece = std::size_t{1} << 24;

[[noreturn]] void CannotOpen(const std::string& path) { throw Error("Cannot open file " + path); }

[[noreturn]] void StreamReadError() { throw Error("Stream read error"); }

}  // namespace

InputFile InputFile::Open(const std::string& path) {
    // Without O_NONBLOCK, opening a FIFO waits for a writer that may never
    // come; once the file is known to be a regular one the flag goes again.
    Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat info {};
    if (file.get() < 0 || ::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) CannotOpen(path);
    const int flags = ::fcntl(file.get(), F_GETFL);
    if (flags < 0 || ::fcntl(file.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) CannotOpen(path);
    return InputFile(std::move(file), static_cast<std::size_t>(info.st_size));
}

std::vector<std::uint8_t> InputFile::ReadAll() const {
    std::vector<std::uint8_t> bytes(size_);
    for (std::size_t done = 0; done < size_;) {
        const ssize_t got = ::pread(file_.get(), bytes.data() + done, std::min(kReadPiece, size_ - done),
                                    static_cast<off_t>(done));
        if (got < 0 && errno == EINTR) continue;
        // Nothing more where the size said there was: the file was cut.
        if (got <= 0) StreamReadError();
        done += static_cast<std::size_t>(got);
    }
    return bytes;
}

std::vector<std::uint8_t> ReadInputFile(const std::string& path) { return InputFile::Open(path).ReadAll(); }

}  // namespace greyport
