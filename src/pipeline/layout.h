#pragma once

#include "pipeline/settings.h"
#include "raster/bitmap.h"
#include "raster/rect.h"

namespace greyport {

// Where a W x H picture lands on the 240 x 120 screen in the given mode.
// None gives the unscaled rectangle at its centred position. A picture with
// no pixels gets an empty rectangle.
Rect LayoutRect(StretchMode mode, int width, int height);

// Clears layoutbitmap to white and draws sourcebitmap into it by the mode,
// sampled as the sampling says. Either sampling fills the same rectangle.
void LayOut(StretchMode mode, const Bitmap& sourcebitmap, Bitmap& layoutbitmap, const Sampling& sampling = {});

}  // namespace greyport
