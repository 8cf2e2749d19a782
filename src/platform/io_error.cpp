#include "platform/io_error.h"

namespace greyport {

namespace {

std::string messageFor(int code) {
    switch (code) {
        case 2: return "File not found";
        case 3: return "Invalid filename";
        case 4: return "Too many open files";
        case 5: return "File access denied";
        case 101: return "Disk full";
        default: return "I/O error " + std::to_string(code);
    }
}

}  // namespace

IoError::IoError(int code) : Error(messageFor(code)), code_(code) {}

}  // namespace greyport
