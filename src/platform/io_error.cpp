#include "platform/io_error.h"

#include <cerrno>

namespace greyport {

namespace {

// Host numbers that no mapping claims are shown as "I/O error" plus this
// base plus the number whenever the bare number is a named code (EIO is 5
// on this host, which is not "File access denied").
constexpr int kMovedHostErrorBase = 1000;

const char* namedMessage(int code) {
    switch (code) {
        case IoError::kFileNotFound: return "File not found";
        case IoError::kInvalidFilename: return "Invalid filename";
        case IoError::kTooManyOpenFiles: return "Too many open files";
        case IoError::kAccessDenied: return "File access denied";
        case IoError::kDiskFull: return "Disk full";
        case IoError::kNoReader: return "Nothing is reading the file";
        case IoError::kAlreadyThere: return "Another file is already there";
        default: return nullptr;
    }
}

std::string messageFor(int code) {
    const char* named = namedMessage(code);
    return named != nullptr ? named : "I/O error " + std::to_string(code);
}

}  // namespace

IoError::IoError(int code, int hostError) : Error(messageFor(code)), code_(code), hostError_(hostError) {}

int IoCodeFor(int hostError) {
    switch (hostError) {
        case ENOENT:
        case ENOTDIR:
        case ENAMETOOLONG:
        case ELOOP:
            return IoError::kInvalidFilename;
        case EMFILE:
        case ENFILE:
            return IoError::kTooManyOpenFiles;
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
        case ETXTBSY:
            return IoError::kAccessDenied;
        case ENOSPC:
        case EFBIG:
        case EDQUOT:
            return IoError::kDiskFull;
        case ENXIO:
            return IoError::kNoReader;
        case EEXIST:
            return IoError::kAlreadyThere;
        default:
            return namedMessage(hostError) != nullptr ? kMovedHostErrorBase + hostError : hostError;
    }
}

void ThrowHostError(int hostError) { throw IoError(IoCodeFor(hostError), hostError); }

}  // namespace greyport
