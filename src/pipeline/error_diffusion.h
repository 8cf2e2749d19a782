#pragma once

#include "pipeline/dither_job.h"

namespace greyport {

// The error diffusions, one a kernel: each dithers the job's layoutbitmap
// into its screen image. Each pixel's mapped grey v (tone[p]) plus the
// error it has received is set to the level whose grey on the screen
// (job.greys: 0, 85, 170 and 255 unless measured) is nearest, halves
// rounding up, and the difference is shared among the neighbours not yet visited by
// the kernel's weights. Shares truncate toward zero; the next pixel in scan
// order takes whatever the other shares leave of the amount the kernel
// passes on, so no error is lost to rounding. Shares that fall outside the
// screen are dropped. With serpentine the odd rows run right to left with
// the kernel mirrored.
void DiffuseFloydSteinberg(const DitherJob& job);
void DiffuseAtkinson(const DitherJob& job);
void DiffuseJarvis(const DitherJob& job);
void DiffuseStucki(const DitherJob& job);
void DiffuseBurkes(const DitherJob& job);
void DiffuseSierra(const DitherJob& job);
void DiffuseSierraTwoRow(const DitherJob& job);
void DiffuseSierraLite(const DitherJob& job);

}  // namespace greyport
