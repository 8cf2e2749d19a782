#pragma once

#include <vector>

#include "pipeline/edits.h"

namespace greyport {

// How the rotate transposes the picture: byte by byte in portable C++, or in
// blocks of 16 x 16 bytes with SSE2, or two such blocks at a time with AVX2.
// Every kernel leaves the same bytes; the choice is speed alone.
enum class TransposeKernel { Portable, Sse2, Avx2 };

// The kernels that this build can run on this processor, the portable one
// first and the fastest last. Rotate uses the fastest.
std::vector<TransposeKernel> AvailableTransposeKernels();

// Rotate by the given kernel, one of AvailableTransposeKernels(); for the
// tests, which check each kernel against the portable one.
void RotateWith(TransposeKernel kernel, Bitmap& picture, const ProgressFn& progress);

}  // namespace greyport
