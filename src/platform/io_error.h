#pragma once

#include <string>

#include "platform/error.h"

namespace greyport {

// A failure of the file-output layer: a numeric code and the message chosen
// by it. The named codes below have messages of their own; any other code is
// the host's error number for the failed call, shown as "I/O error <code>".
class IoError : public Error {
public:
    static constexpr int kFileNotFound = 2;       // "File not found"
    static constexpr int kInvalidFilename = 3;    // "Invalid filename": a folder on the path is missing
    static constexpr int kTooManyOpenFiles = 4;   // "Too many open files"
    static constexpr int kAccessDenied = 5;       // "File access denied"
    static constexpr int kDiskFull = 101;         // "Disk full": fewer bytes written than asked
    static constexpr int kNoReader = 152;         // "Nothing is reading the file": a FIFO without a reader
    static constexpr int kAlreadyThere = 153;     // "Another file is already there": a new file would replace it

    // hostError: the system's error number the code was chosen by, 0 when
    // the code is this program's own finding.
    explicit IoError(int code, int hostError = 0);
    int code() const { return code_; }
    int hostError() const { return hostError_; }

private:
    int code_;
    int hostError_;
};

// The one place where the host's error numbers become IoError codes:
// kInvalidFilename for a path that names no reachable place, kTooManyOpenFiles,
// kAccessDenied also for a read-only file system or a folder where a file
// belongs, kDiskFull also for an over-large file, kNoReader for a FIFO (or a
// device) that nothing takes the bytes from, kAlreadyThere for a name
// that a new file must not take because something holds it. Other host numbers are kept,
// moved clear of the named codes where they coincide with one.
int IoCodeFor(int hostError);

// Throws the IoError for a failed call's host error number.
[[noreturn]] void ThrowHostError(int hostError);

}  // namespace greyport
