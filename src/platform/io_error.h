#pragma once

#include <string>

#include "platform/error.h"

namespace greyport {

// A failure of the file-output layer: a numeric code and the message chosen
// by it (2 "File not found", 3 "Invalid filename", 4 "Too many open files",
// 5 "File access denied", 101 "Disk full", otherwise "I/O error %d").
class IoError : public Error {
public:
    explicit IoError(int code);
    int code() const { return code_; }

private:
    int code_;
};

}  // namespace greyport
