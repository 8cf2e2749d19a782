#pragma once

#include <sys/types.h>

#include <cstdint>
#include <span>
#include <utility>

#include "platform/descriptor.h"

namespace greyport {

// What a save needs to know of the file it writes over.
struct FileStatus {
    bool isRegular;
    mode_t mode;  // permission, setuid, setgid and sticky bits
    uid_t owner;
    gid_t group;
    dev_t device;
    ino_t inode;
};

// The mode the system gives a new file: 0666 less the process's umask.
mode_t NewFileMode();

// The mode a replacement takes over from the file it replaces: its
// permission bits, without setuid and setgid, which must not pass to
// content that was never granted them.
mode_t ReplacementMode(const FileStatus& old);

// A file open for writing. Every step throws IoError with the code of its
// failure; a file not closed by Close is closed silently when destroyed.
class OutputFile {
public:
    explicit OutputFile(Descriptor fd) : fd_(std::move(fd)) {}

    FileStatus Status() const;
    // Makes sure a regular file can grow to size bytes before anything of it
    // is cut: within the process's file size limit, and with the disk space
    // taken where the file system can promise it. Throws kDiskFull when not.
    void Reserve(std::size_t size);
    // Cuts a regular file to nothing, for writing it anew in place.
    void Empty();
    // Writes all of bytes; a write that stops short fails with kDiskFull.
    void Write(std::span<const std::uint8_t> bytes);
    // Gives the file this owner and group; false when the system allows
    // that only to a privileged process and this is none.
    bool TakeOwner(uid_t owner, gid_t group);
    void SetMode(mode_t mode);
    // Puts the written bytes on the disk.
    void Flush();
    void Close();

private:
    Descriptor fd_;
};

}  // namespace greyport
