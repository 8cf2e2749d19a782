#pragma once

#include "cli/convert_request.h"

namespace greyport {

// Runs a whole `convert` request: plans the pictures, converts them on the
// requested number of threads, reports each failure as "<input>: <text>" on
// standard error in input order, with a progress line when standard error is
// a terminal, and ends with "N converted, M failed". Returns the exit status:
// 0 when every picture was converted, 1 when some failed, 2 when the request
// was refused before any work.
int RunConvert(const ConvertRequest& request);

}  // namespace greyport
