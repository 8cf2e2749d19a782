#include "platform/file_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <memory>

#include "platform/io_error.h"

namespace greyport {

namespace {

// Host numbers that no mapping below claims are shown as "I/O error" plus
// this base plus the number whenever the bare number would read as one of
// the named codes (EIO is 5 on this host, which is not "File access denied").
constexpr int kMovedHostErrorBase = 1000;

[[noreturn]] void fail(int hostError) { throw IoError(IoCodeFor(hostError)); }

// Over a file-size limit the host raises SIGXFSZ, whose default ends the
// process; ignored, the write fails with EFBIG and the user reads "Disk full".
// The tools are single-threaded, so swapping the disposition for the length
// of one write affects nobody else.
class FileSizeSignalIgnored {
public:
    FileSizeSignalIgnored() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        sigaction(SIGXFSZ, &ignore, &previous_);
    }
    ~FileSizeSignalIgnored() { sigaction(SIGXFSZ, &previous_, nullptr); }
    FileSizeSignalIgnored(const FileSizeSignalIgnored&) = delete;
    FileSizeSignalIgnored& operator=(const FileSizeSignalIgnored&) = delete;

private:
    struct sigaction previous_ {};
};

}  // namespace

int IoCodeFor(int hostError) {
    switch (hostError) {
        case ENOENT:
        case ENOTDIR:
        case ENAMETOOLONG:
        case ELOOP:
            return 3;
        case EMFILE:
        case ENFILE:
            return 4;
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
        case ETXTBSY:
            return 5;
        case ENOSPC:
        case EFBIG:
        case EDQUOT:
            return 101;
        default:
            break;
    }
    const bool readsAsNamedCode = hostError == 2 || hostError == 3 || hostError == 4 || hostError == 5 || hostError == 101;
    return readsAsNamedCode ? kMovedHostErrorBase + hostError : hostError;
}

std::optional<ExistingFile> Inspect(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) {
        if (errno == ENOENT) return std::nullopt;
        fail(errno);
    }
    return ExistingFile{info.st_mode & 07777, info.st_uid, info.st_gid, S_ISDIR(info.st_mode)};
}

void CheckWritable(const std::string& path) {
    if (faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) fail(errno);
}

std::string LinkTarget(const std::string& path) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
    const std::unique_ptr<char, decltype(&std::free)> resolved(realpath(path.c_str(), nullptr), &std::free);
    // A dangling link is replaced like a missing file.
    return resolved ? std::string(resolved.get()) : path;
}

OutputFile OutputFile::CreateUnique(const std::string& prefix) {
    static unsigned counter = 0;
    for (;;) {
        std::string path = prefix + "." + std::to_string(getpid()) + "-" + std::to_string(counter++);
        // 0666 lets the process's umask decide, as for any new file.
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) return OutputFile(fd, std::move(path));
        if (errno != EEXIST) fail(errno);
    }
}

OutputFile::OutputFile(OutputFile&& other) noexcept : fd_(other.fd_), path_(std::move(other.path_)) { other.fd_ = -1; }

OutputFile::~OutputFile() {
    if (fd_ >= 0) close(fd_);
}

void OutputFile::Write(std::span<const std::uint8_t> bytes) {
    const FileSizeSignalIgnored guard;
    while (!bytes.empty()) {
        const ssize_t written = write(fd_, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            fail(errno);
        }
        if (written == 0) throw IoError(101);
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
}

void OutputFile::Adopt(const ExistingFile& original) {
    if (original.owner != geteuid() || original.group != getegid()) {
        // Only a privileged process may hand a file to another owner; anyone
        // else keeps the new file as their own, as the host would.
        [[maybe_unused]] const int ignored = fchown(fd_, original.owner, original.group);
    }
    if (fchmod(fd_, original.mode) != 0) fail(errno);
}

void OutputFile::Flush() {
    if (fsync(fd_) != 0) fail(errno);
}

void OutputFile::Close() {
    const int fd = fd_;
    fd_ = -1;
    if (close(fd) != 0 && errno != EINTR) fail(errno);
}

void RenameOver(const std::string& from, const std::string& to) {
    if (rename(from.c_str(), to.c_str()) != 0) fail(errno);
}

void RemoveQuietly(const std::string& path) noexcept { unlink(path.c_str()); }

void FlushFolder(const std::string& folder) noexcept {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

}  // namespace greyport
