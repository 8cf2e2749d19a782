#pragma once

#include "raster/bitmap.h"
#include "raster/rect.h"

namespace greyport {

// Scales the whole source into r on the target the window's way: each
// target pixel of r takes the one source pixel at its middle. There is
// nothing to average, so the light is never linear.
void NearestDraw(const Rect& r, const Bitmap& source, Bitmap& target, bool linearLight);

}  // namespace greyport
