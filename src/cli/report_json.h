#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "cli/addin_report.h"

namespace greyport {

// The report on one add-in as a JSON object, with the same findings as the
// text and "sound" telling whether the file passed. A file name that is not
// UTF-8 is given with U+FFFD for the bytes that are not, and its bytes in
// hexadecimal as "file_bytes".
nlohmann::ordered_json ReportAsJson(const std::string& file, const AddinReport& report);

// A file that is no add-in: its name, "sound": false and the failure's text.
nlohmann::ordered_json FailureAsJson(const std::string& file, const std::string& failure);

}  // namespace greyport
