#include "platform/folder_entry.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <random>

#include "platform/io_error.h"

namespace greyport {

namespace {

// A folder is opened only to be named in the calls that follow, which needs
// no read permission on it.
constexpr int kFolderFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;

// O_NONBLOCK keeps the open of a FIFO without a reader from waiting; O_NOCTTY
// keeps a terminal from becoming the process's own.
constexpr int kWriteFlags = O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

// As many links as the system itself follows in one path.
constexpr int kMaxLinkHops = 40;

constexpr std::size_t kRandomLength = 8;
// The dots and ".tmp" around the destination's name in a temporary name.
constexpr std::size_t kDecorationLength = 2 + kRandomLength + 4;

// Writes to the opened file wait as usual: only the open must not.
Descriptor blocking(int fd) {
    Descriptor file(fd);
    const int flags = fcntl(fd, F_GETFL);
    if (flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) ThrowHostError(errno);
    return file;
}

std::string temporaryName(const std::string& name) {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device random;
    std::string letters(kRandomLength, ' ');
    for (char& letter : letters) letter = kLetters[random() % (sizeof kLetters - 1)];
    // The destination's name is shortened where the whole would pass the
    // system's limit for one name.
    // Appended piece by piece: GCC 12 takes "." + std::string for an
    // overlapping copy and warns (-Wrestrict) in optimised builds.
    std::string temporary = ".";
    temporary.append(name, 0, NAME_MAX - kDecorationLength).append(".").append(letters).append(".tmp");
    return temporary;
}

}  // namespace

FolderEntry FolderEntry::Of(const std::string& path) { return within(AT_FDCWD, path); }

FolderEntry FolderEntry::within(int base, const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // Not name = ".": GCC 12 warns (-Wrestrict) about that assignment in
    // optimised builds.
    if (name.empty()) name.push_back('.');
    const int fd = openat(base, folder.c_str(), kFolderFlags);
    if (fd < 0) ThrowHostError(errno);
    return FolderEntry(std::make_shared<const Descriptor>(fd), std::move(name));
}

bool FolderEntry::IsLink() const { return linkText().has_value(); }

std::optional<std::string> FolderEntry::linkText() const {
    char text[PATH_MAX];
    const ssize_t length = readlinkat(folder_->get(), name_.c_str(), text, sizeof text);
    if (length < 0) {
        if (errno == EINVAL || errno == ENOENT) return std::nullopt;
        ThrowHostError(errno);
    }
    // The system keeps link texts shorter than PATH_MAX; a full buffer is
    // not a text it would follow.
    if (static_cast<std::size_t>(length) == sizeof text) ThrowHostError(ENAMETOOLONG);
    return std::string(text, static_cast<std::size_t>(length));
}

FolderEntry FolderEntry::Final() const {
    FolderEntry entry = *this;
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        const std::optional<std::string> text = entry.linkText();
        if (!text) return entry;
        // A relative link text starts from the link's own folder.
        entry = within(entry.folder_->get(), *text);
    }
    ThrowHostError(ELOOP);
}

bool FolderEntry::Holds(const FileStatus& status) const {
    struct stat info {};
    return fstatat(folder_->get(), name_.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && info.st_dev == status.device &&
           info.st_ino == status.inode;
}

std::optional<OutputFile> FolderEntry::OpenExisting() const {
    const int fd = openat(folder_->get(), name_.c_str(), kWriteFlags);
    if (fd < 0) {
        if (errno == ENOENT) return std::nullopt;
        ThrowHostError(errno);
    }
    return OutputFile(blocking(fd));
}

OutputFile FolderEntry::CreateThroughLink() const {
    // 0666 lets the umask decide, as for any new file.
    const int fd = openat(folder_->get(), name_.c_str(), kWriteFlags | O_CREAT, 0666);
    if (fd < 0) ThrowHostError(errno);
    return OutputFile(blocking(fd));
}

std::optional<TemporaryFile> FolderEntry::TryCreateTemporary() const {
    for (;;) {
        std::string name = temporaryName(name_);
        // Owner-only until complete: nobody else may read a half-written file
        // or open it to read what is written later.
        ListedTemporary listed(folder_->get(), name, [&] {
            return openat(folder_->get(), name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        });
        const int fd = listed.descriptor();
        if (fd >= 0)
            return TemporaryFile{FolderEntry(folder_, std::move(name)), OutputFile(Descriptor(fd)), std::move(listed)};
        if (errno == EACCES || errno == EPERM) return std::nullopt;
        if (errno != EEXIST) ThrowHostError(errno);
    }
}

void FolderEntry::ReplaceWith(const FolderEntry& other) const {
    if (renameat(other.folder_->get(), other.name_.c_str(), folder_->get(), name_.c_str()) != 0) ThrowHostError(errno);
}

namespace {

// What a file system without the method answers.
bool lacksMethod(int error) { return error == EINVAL || error == ENOSYS || error == EPERM || error == EOPNOTSUPP; }

}  // namespace

void FolderEntry::PlaceWithoutReplacing(const FolderEntry& other, PlaceMethod first) const {
    const int from = other.folder_->get();
    const int to = folder_->get();
#ifdef RENAME_NOREPLACE
    if (first == PlaceMethod::NoReplaceRename) {
        if (renameat2(from, other.name_.c_str(), to, name_.c_str(), RENAME_NOREPLACE) == 0) return;
        if (!lacksMethod(errno)) ThrowHostError(errno);
        first = PlaceMethod::Link;
    }
#else
    // A C library without the no-replace rename (the page's, in WebAssembly)
    // starts from the link.
    if (first == PlaceMethod::NoReplaceRename) first = PlaceMethod::Link;
#endif
    if (first == PlaceMethod::Link) {
        if (linkat(from, other.name_.c_str(), to, name_.c_str(), 0) == 0) {
            other.RemoveQuietly();
            return;
        }
        if (!lacksMethod(errno)) ThrowHostError(errno);
    }
    // The closest safe form without either: what appears between the look
    // and the rename is replaced, which is as near as such a system allows.
    struct stat info {};
    if (fstatat(to, name_.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) ThrowHostError(EEXIST);
    if (errno != ENOENT) ThrowHostError(errno);
    ReplaceWith(other);
}

void FolderEntry::RemoveQuietly() const noexcept { unlinkat(folder_->get(), name_.c_str(), 0); }

void FolderEntry::FlushFolder() const noexcept {
    const int fd = openat(folder_->get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

}  // namespace greyport
