#pragma once

#include <variant>

#include "cli/convert_request.h"

namespace greyport {

// Exit statuses of the tool.
inline constexpr int kExitConverted = 0;
inline constexpr int kExitSomeFailed = 1;
inline constexpr int kExitUsage = 2;

// The request of a `convert` command line, or the status to exit with when
// parsing already finished the run (help and version shown, or a usage error
// reported on standard error).
std::variant<ConvertRequest, int> ParseCommandLine(int argc, char** argv);

}  // namespace greyport
