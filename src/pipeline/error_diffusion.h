#pragma once

#include <array>
#include <cstdint>

#include "pipeline/settings.h"
#include "raster/bitmap.h"

namespace greyport {

// Whether the dither mode is one of the error diffusions (FloydSteinberg to
// SierraLite).
bool DiffusesErrors(DitherMode mode);

// Dithers layoutbitmap (240 x 120 in the pipeline) into the 4-level screen
// image of the same size by error
// diffusion with the mode's kernel. Each pixel's mapped grey v (tone[p])
// plus the error it has received is set to the nearest of the greys 0, 85,
// 170 and 255, and the difference is shared among the neighbours not yet
// visited by the kernel's weights. Shares truncate toward zero; the next
// pixel in scan order takes whatever the other shares leave of the amount
// the kernel passes on, so no error is lost to rounding. Shares that fall
// outside the screen are dropped. With serpentine the odd rows run right to
// left with the kernel mirrored.
void DiffuseErrors(const Bitmap& layoutbitmap, Bitmap& screen, const std::array<std::uint8_t, 256>& tone,
                   DitherMode mode, bool serpentine);

}  // namespace greyport
