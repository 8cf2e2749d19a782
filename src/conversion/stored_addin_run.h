#pragma once

#include "conversion/stored_addin.h"
#include "vocabulary/viewer_run.h"

namespace greyport {

// Runs the add-in's program on the emulated organiser with no key pressed
// and checks it against what the viewer promises (ViewerRun). Apart from
// the rest of the conversion, as only `inspect --run` and the tests need
// the emulator.
ViewerRun RunStoredViewer(const StoredAddin& addin);

}  // namespace greyport
