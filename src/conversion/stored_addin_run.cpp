/*
 * Hands the program bytes a StoredAddin keeps to RunViewer and returns its result.
 */
#include "conversion/stored_addin_run.h"

namespace greyport {

ViewerRun RunStoredViewer(const StoredAddin& addin) { return RunViewer(addin.program()); }

}  // namespace greyport
