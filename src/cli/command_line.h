#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cli/addin_requests.h"
#include "cli/convert_request.h"
#include "conversion/error_text.h"

namespace greyport {

// Exit statuses of the tool, besides kExitUsage for a refused command line.
inline constexpr int kExitConverted = 0;
inline constexpr int kExitSomeFailed = 1;

// The request of a command line, or the status to exit with when parsing
// already finished the run (help and version shown, or the command line
// refused on standard error).
using ParsedCommandLine = std::variant<int, ConvertRequest, InspectRequest, ExportRequest, CalibrationRequest>;

ParsedCommandLine ParseCommandLine(int argc, char** argv);

// Prints the refusal of the command line for the message on standard error,
// worded as every refusal is and pointing to the help of the command refused
// when given; returns kExitUsage.
int RefuseCommandLine(const std::string& message, std::string_view command = {});

// Prints each warning on standard error, as the program's own; an empty one
// is none.
void PrintWarnings(const std::vector<std::string>& warnings);

// Whether -o names a folder to hold the add-ins: one that exists, or any
// path ending in "/".
bool OutputIsFolder(const std::string& output);

}  // namespace greyport
