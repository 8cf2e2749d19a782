#pragma once

#include "cli/addin_requests.h"

namespace greyport {

// Runs an `export` request: the add-in's picture as a PNG of what a screen of
// the request's settings shows, enlarged by its scale, and its icon when
// asked for. A
// failure is named on standard error as "<file>: <text>". A picture that
// would replace the add-in itself or a file it may not (MayReplace) is
// refused before anything is read. Returns 0 when everything was written, 1
// when something failed, 2 when refused.
int RunExport(const ExportRequest& request);

}  // namespace greyport
