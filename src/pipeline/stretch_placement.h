#pragma once

#include <cstdint>

#include "raster/rect.h"
#include "vocabulary/render_settings.h"

namespace greyport {

// Where each stretch mode puts a picture of width x height pixels (both
// above 0) on the 240 x 120 screen. The sizes come in 64 bits so that a
// picture of millions of rows cannot wrap the products; every division
// truncates toward zero.

// Unscaled, centred.
Rect PlaceUnscaled(std::int64_t width, std::int64_t height);
// Widened by 5/4, centred.
Rect PlaceAspect45(std::int64_t width, std::int64_t height);
// The largest size that fits, in the picture's own proportions, centred.
Rect PlaceFit(std::int64_t width, std::int64_t height);
// As PlaceFit with widths counted at 5/4.
Rect PlaceFit45(std::int64_t width, std::int64_t height);
// The whole screen.
Rect PlaceFull(std::int64_t width, std::int64_t height);

// The part of a picture of width x height pixels (both above 0) that a
// stretch mode lays out, before it is placed.
// All of it, for every mode but Fill.
PixelRect ShowWhole(std::int64_t width, std::int64_t height);
// Fill's part: the largest one with the screen's proportions when widths
// count at 5/4, as in "To fit 4:5" (8:5 in pixels), to the nearest pixel
// and at least one; what it leaves is cut off evenly at both ends, an odd
// pixel more at the right or the bottom. Placed over the whole screen it
// covers it, the picture scaled as "To fit 4:5" scales it.
PixelRect ShowFillPart(std::int64_t width, std::int64_t height);

}  // namespace greyport
