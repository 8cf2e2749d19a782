#include "platform/file_input.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "platform/error.h"
#include "platform/fresh_memory.h"

namespace greyport {

namespace {

// One call's share of a large read, so that each wait on the disk stays short.
constexpr std::size_t kReadPiece = std::size_t{1} << 24;

[[noreturn]] void cannotOpen(const std::string& path) { throw Error("Cannot open file " + path); }

[[noreturn]] void streamReadError() { throw Error("Stream read error"); }

#ifdef SEEK_HOLE
// Where the next data at or after offset starts, or end when only a hole
// (or nothing) is left. Where the file system tells of no holes, the whole
// file is data.
std::size_t nextData(int fd, std::size_t offset, std::size_t end) {
    const off_t data = ::lseek(fd, static_cast<off_t>(offset), SEEK_DATA);
    if (data < 0) return errno == ENXIO ? end : offset;
    return std::min(static_cast<std::size_t>(data), end);
}

std::size_t nextHole(int fd, std::size_t offset, std::size_t end) {
    const off_t hole = ::lseek(fd, static_cast<off_t>(offset), SEEK_HOLE);
    return hole < 0 ? end : std::clamp(static_cast<std::size_t>(hole), offset, end);
}
#else
// A system that cannot tell where holes lie (the browser's): the whole file
// is data.
std::size_t nextData(int, std::size_t offset, std::size_t) { return offset; }
std::size_t nextHole(int, std::size_t, std::size_t end) { return end; }
#endif

}  // namespace

InputFile InputFile::Open(const std::string& path) {
    // Without O_NONBLOCK, opening a FIFO waits for a writer that may never
    // come; once the file is known to be a regular one the flag goes again.
    Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat info {};
    if (file.get() < 0 || ::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) cannotOpen(path);
    const int flags = ::fcntl(file.get(), F_GETFL);
    if (flags < 0 || ::fcntl(file.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) cannotOpen(path);
    return InputFile(std::move(file), static_cast<std::size_t>(info.st_size));
}

FileContents InputFile::Read() const {
    FileContents contents(size_);
    std::uint8_t* bytes = contents.buffer_->data();
    for (std::size_t at = nextData(file_.get(), 0, size_); at < size_;) {
        const std::size_t hole = nextHole(file_.get(), at, size_);
        // Fresh memory is otherwise first touched a page fault every 4 KiB,
        // which costs a large photo as much again as the read itself where
        // faults are dear: huge pages where they fit, the rest made present
        // in one call. The holes stay untouched.
        PrepareFreshMemory(bytes + at, hole - at);
        if (!readRange(bytes, at, hole)) streamReadError();
        at = nextData(file_.get(), hole, size_);
    }
    // A file cut inside a hole, or after its last data, reads short nowhere.
    struct stat info {};
    if (::fstat(file_.get(), &info) != 0 || static_cast<std::size_t>(info.st_size) < size_) streamReadError();
    return contents;
}

bool InputFile::readRange(std::uint8_t* bytes, std::size_t begin, std::size_t end) const {
    while (begin < end) {
        const ssize_t got = ::pread(file_.get(), bytes + begin, std::min(kReadPiece, end - begin), static_cast<off_t>(begin));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        begin += static_cast<std::size_t>(got);
    }
    return true;
}

FileContents ReadFileContents(const std::string& path) { return InputFile::Open(path).Read(); }

}  // namespace greyport
