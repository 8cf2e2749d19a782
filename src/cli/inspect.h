#pragma once

#include "cli/addin_requests.h"

namespace greyport {

// Runs an `inspect` request: a report of each file on standard output, as
// text or as one JSON array; in text, a file that is no sound add-in is
// named on standard error as "<file>: <text>". Returns 0 when every file is
// a sound add-in, 1 otherwise.
int RunInspect(const InspectRequest& request);

}  // namespace greyport
