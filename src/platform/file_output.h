#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace greyport {

// The one place where the host's error numbers become the codes of IoError:
// 3 for a missing folder on the path, 4 for too many open files, 5 for a
// denied access (also a read-only file system or a folder where a file
// belongs), 101 for a full disk or an over-large file. Other host numbers are
// kept, moved clear of those codes where they coincide with one.
int IoCodeFor(int hostError);

// What a replacement must keep of the file it replaces.
struct ExistingFile {
    mode_t mode;  // permission bits only
    uid_t owner;
    gid_t group;
    bool isFolder;
};

// What is at path, following links; nullopt when nothing is there. Throws
// IoError when the path cannot be looked at.
std::optional<ExistingFile> Inspect(const std::string& path);

// Throws IoError unless this process may write the existing file at path.
void CheckWritable(const std::string& path);

// The file a write to path really changes: the target of a link, or path.
std::string LinkTarget(const std::string& path);

// A file opened for writing. Every step throws IoError with the code of its
// failure; a file not closed by Close is closed silently when destroyed.
class OutputFile {
public:
    // Creates a file that did not exist, named prefix plus a unique suffix,
    // with the usual permissions for new files.
    static OutputFile CreateUnique(const std::string& prefix);

    OutputFile(OutputFile&& other) noexcept;
    OutputFile& operator=(OutputFile&&) = delete;
    OutputFile(const OutputFile&) = delete;
    ~OutputFile();

    const std::string& path() const { return path_; }

    // Writes all of bytes; a write that stops short fails with 101.
    void Write(std::span<const std::uint8_t> bytes);
    // Gives the file the permission bits and, where allowed, the owner of the
    // file it will replace.
    void Adopt(const ExistingFile& original);
    // Puts the written bytes on the disk.
    void Flush();
    void Close();

private:
    OutputFile(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}

    int fd_;
    std::string path_;
};

// Moves from over to in one step: to names either its old file or the new
// one, never a half-written file.
void RenameOver(const std::string& from, const std::string& to);

// Removes a file, reporting nothing: used on the way out of a failure.
void RemoveQuietly(const std::string& path) noexcept;

// Flushes a folder's entries to disk so a rename in it survives a crash; a
// failure is not reported, as the file itself is already in place.
void FlushFolder(const std::string& folder) noexcept;

}  // namespace greyport
