#pragma once

#include "pipeline/dither_job.h"

namespace greyport {

// Passes over the screen after which the search stops even if a change
// would still help. The benchmark's photographs settle within 6 to 11
// (the last changing nothing); the bound keeps a render's cost known.
inline constexpr int kSearchPasses = 12;

// Dithers the job's layoutbitmap into its 4-level screen image by
// direct binary search: starting from serpentine Floyd-Steinberg, each
// pixel in scan order takes whichever change lowers the error as the eye
// sees it most - another level, or an exchange of levels with one of its 8
// neighbours - until a pass over the screen changes nothing or after
// kSearchPasses passes. The error is the sum over all positions of the
// square of (eye filter * (85 x level - mapped grey)), the screen surrounded
// by no error; all in integers, so the result is the same everywhere.
void DitherByDirectSearch(const DitherJob& job);

}  // namespace greyport
