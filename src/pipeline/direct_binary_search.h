#pragma once

#include "pipeline/dither_job.h"

namespace greyport {

// Passes over the screen after which the search for one eye stops even if a
// change would still help. The benchmark's photographs mostly settle within
// 10 passes for each eye (the last changing nothing); the bound keeps a
// render's cost known.
inline constexpr int kSearchPasses = 12;

// Dithers the job's layoutbitmap into its 4-level screen image by direct
// binary search (SearchSeenError), starting from serpentine Floyd-Steinberg,
// first for the close look, then for reading distance, then for every
// distance at once (eye_weights.h). A search for a wide eye alone settles on
// coarse clusters from which no single change leads out; found fine first
// and widened step by step, the screen keeps its fine spread and still loses
// the coarser blotches.
void DitherByDirectSearch(const DitherJob& job);

}  // namespace greyport
