#pragma once

#include <string>

#include "cli/addin_report.h"

namespace greyport {

// The report on one add-in as lines of text for a reader: the file's name,
// then one indented line for each finding and the icon as 32 lines of text
// art.
std::string ReportAsText(const std::string& file, const AddinReport& report);

}  // namespace greyport
