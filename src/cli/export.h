#pragma once

#include "cli/addin_requests.h"

namespace greyport {

// Runs an `export` request: the add-in's picture as a PNG of the greys 0,
// 85, 170 and 255, enlarged by its scale, and its icon when asked for. A
// failure is named on standard error as "<file>: <text>". Returns 0 when
// everything was written, 1 otherwise.
int RunExport(const ExportRequest& request);

}  // namespace greyport
