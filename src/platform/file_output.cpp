#include "platform/file_output.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "platform/io_error.h"

namespace greyport {

namespace {

// Two signals would end the process in the middle of a write: SIGXFSZ over
// a file-size limit and SIGPIPE when the reader of a FIFO goes away. Ignored,
// the write fails instead with EFBIG ("Disk full") or EPIPE. The tools are
// single-threaded, so swapping the disposition for the length of one write
// affects nobody else.
class SignalIgnored {
public:
    explicit SignalIgnored(int signal) : signal_(signal) {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        sigaction(signal_, &ignore, &previous_);
    }
    ~SignalIgnored() { sigaction(signal_, &previous_, nullptr); }
    SignalIgnored(const SignalIgnored&) = delete;
    SignalIgnored& operator=(const SignalIgnored&) = delete;

private:
    int signal_;
    struct sigaction previous_ {};
};

}  // namespace

mode_t NewFileMode() {
    // The umask can only be read by setting it; the tools are single-threaded,
    // so no file is created by anyone else in between.
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

mode_t ReplacementMode(const FileStatus& old) { return old.mode & ~mode_t{S_ISUID | S_ISGID}; }

FileStatus OutputFile::Status() const {
    struct stat info {};
    if (fstat(fd_.get(), &info) != 0) ThrowHostError(errno);
    return FileStatus{S_ISREG(info.st_mode), info.st_mode & 07777, info.st_uid, info.st_gid, info.st_dev, info.st_ino};
}

void OutputFile::Empty() {
    if (ftruncate(fd_.get(), 0) != 0) ThrowHostError(errno);
}

void OutputFile::Write(std::span<const std::uint8_t> bytes) {
    const SignalIgnored fileSize(SIGXFSZ);
    const SignalIgnored brokenPipe(SIGPIPE);
    while (!bytes.empty()) {
        const ssize_t written = write(fd_.get(), bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            ThrowHostError(errno);
        }
        if (written == 0) throw IoError(IoError::kDiskFull);
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
}

bool OutputFile::TakeOwner(uid_t owner, gid_t group) {
    const FileStatus status = Status();
    return (status.owner == owner && status.group == group) || fchown(fd_.get(), owner, group) == 0;
}

void OutputFile::SetMode(mode_t mode) {
    if (fchmod(fd_.get(), mode) != 0) ThrowHostError(errno);
}

void OutputFile::Flush() {
    if (fsync(fd_.get()) != 0) ThrowHostError(errno);
}

void OutputFile::Close() {
    if (close(fd_.release()) != 0 && errno != EINTR) ThrowHostError(errno);
}

}  // namespace greyport
