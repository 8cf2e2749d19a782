/*
 * Runs the viewer from the program bytes the add-in holds.
 */
#include "conversion/stored_addin_run.h"

#include "addin/viewer_check.h"

namespace greyport {

ViewerRun RunStoredViewer(const StoredAddin& addin) { return RunViewer(addin.program()); }

}  // namespace greyport
