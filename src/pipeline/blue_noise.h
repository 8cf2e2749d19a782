#pragma once

#include "pipeline/ordered_dither.h"

namespace greyport {

// Side of the blue-noise mask: 4096 ranks, far more than the 85 steps
// between two levels need, and a tile large enough not to show as a grid.
inline constexpr int kBlueNoiseSize = 64;

// A blue-noise threshold mask made by the void-and-cluster method: points
// are placed one by one where they are farthest from all earlier ones, so
// every set of the lowest ranks is spread evenly with no low-frequency
// clumps. Made on first use and kept; the same on every run.
const ThresholdMask& BlueNoiseMask();

// The same method for a mask of any size from 4; the cached mask above is
// MakeBlueNoiseMask(kBlueNoiseSize).
ThresholdMask MakeBlueNoiseMask(int size);

}  // namespace greyport
