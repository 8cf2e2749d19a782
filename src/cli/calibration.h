#pragma once

#include "cli/addin_requests.h"

namespace greyport {

// Runs a `calibration` request: writes the calibration add-in at the output,
// which, as every output, may replace only an add-in; a folder, a name of a
// picture or a file of the user's there is refused before anything is
// written. A failed write is named on standard error. Returns 0 when it was
// written, 1 when writing failed, 2 when refused.
int RunCalibration(const CalibrationRequest& request);

}  // namespace greyport
