#pragma once

#include <exception>
#include <string>

#include "platform/error.h"

namespace greyport {

// A file of several a step writes that could not be written: which, and
// why. Its message is WriteFailureText's, so that FailureText names the
// file.
class WriteFailure : public Error {
public:
    WriteFailure(const std::string& path, const std::exception_ptr& cause);
};

}  // namespace greyport
