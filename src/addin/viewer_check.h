#pragma once

#include <cstdint>
#include <span>

#include "vocabulary/viewer_run.h"

namespace greyport {

// Enough instructions for every promised cycle with room to spare: a viewer
// spends about a dozen per interrupt.
inline constexpr long kViewerStepBudget = 40L * kPromisedCycles * (kFirstPlaneInterrupts + kSecondPlaneInterrupts);

// Runs a program image (the viewer followed by the two 3600-byte planes it
// should show, as the add-in file stores them) for at most stepBudget
// instructions and checks it against what the viewer promises.
ViewerRun RunViewer(std::span<const std::uint8_t> programImage, long stepBudget = kViewerStepBudget);

}  // namespace greyport
