/*
 * Builds the error's message from the path and the cause through WriteFailureText.
 */
#include "conversion/write_failure.h"

#include "conversion/error_text.h"

namespace greyport {

WriteFailure::WriteFailure(const std::string& path, const std::exception_ptr& cause)
    : Error(WriteFailureText(path, cause)) {}

}  // namespace greyport
