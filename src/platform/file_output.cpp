#include "platform/file_output.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <pthread.h>

#include <cerrno>
#include <csignal>
#include <fstream>
#include <string>

#include "platform/io_error.h"

namespace greyport {

namespace {

// Two signals would end the process in the middle of a write: SIGXFSZ over
// a file-size limit and SIGPIPE when the reader of a FIFO goes away. Blocked
// in the writing thread, the write fails instead with EFBIG ("Disk full") or
// EPIPE; a signal the write left pending is taken before they are let
// through again. Only this thread's mask changes, so saves may run in
// several threads at once.
class WriteSignalsHeld {
public:
    WriteSignalsHeld() {
        sigemptyset(&held_);
        sigaddset(&held_, SIGXFSZ);
        sigaddset(&held_, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &held_, &previous_);
    }
    ~WriteSignalsHeld() {
        const timespec now{};
        while (sigtimedwait(&held_, nullptr, &now) > 0) {
        }
        pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
    }
    WriteSignalsHeld(const WriteSignalsHeld&) = delete;
    WriteSignalsHeld& operator=(const WriteSignalsHeld&) = delete;

private:
    sigset_t held_{};
    sigset_t previous_{};
};

// The process's umask, read without changing it where the system tells it,
// otherwise by setting it and back. Read once: the tools never change it, and
// a second thread must not create files while it is briefly changed.
mode_t readUmask() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("Umask:", 0) == 0) return static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8));
    }
    const mode_t mask = umask(0);
    umask(mask);
    return mask;
}

}  // namespace

mode_t NewFileMode() {
    static const mode_t mask = readUmask();
    return 0666 & ~mask;
}

mode_t ReplacementMode(const FileStatus& old) { return old.mode & ~mode_t{S_ISUID | S_ISGID}; }

FileStatus OutputFile::Status() const {
    struct stat info {};
    if (fstat(fd_.get(), &info) != 0) ThrowHostError(errno);
    return FileStatus{S_ISREG(info.st_mode), info.st_mode & 07777, info.st_uid, info.st_gid, info.st_dev, info.st_ino};
}

void OutputFile::Reserve(std::size_t size) {
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && size > limit.rlim_cur)
        throw IoError(IoError::kDiskFull);
    // The file keeps its size: only the blocks are taken. A file system that
    // cannot promise space is written as before.
    if (size > 0 && fallocate(fd_.get(), FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(size)) != 0 &&
        errno != EOPNOTSUPP && errno != ENOSYS)
        ThrowHostError(errno);
}

void OutputFile::Empty() {
    if (ftruncate(fd_.get(), 0) != 0) ThrowHostError(errno);
}

void OutputFile::Write(std::span<const std::uint8_t> bytes) {
    const WriteSignalsHeld held;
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
