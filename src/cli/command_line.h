#pragma once

#include <string>
#include <variant>

#include "cli/addin_requests.h"
#include "cli/convert_request.h"

namespace greyport {

// Exit statuses of the tool.
inline constexpr int kExitConverted = 0;
inline constexpr int kExitSomeFailed = 1;
inline constexpr int kExitUsage = 2;

// The request of a command line, or the status to exit with when parsing
// already finished the run (help and version shown, or a usage error
// reported on standard error).
using ParsedCommandLine = std::variant<int, ConvertRequest, InspectRequest, ExportRequest>;

ParsedCommandLine ParseCommandLine(int argc, char** argv);

// Whether -o names a folder to hold the add-ins: one that exists, or any
// path ending in "/".
bool OutputIsFolder(const std::string& output);

}  // namespace greyport
