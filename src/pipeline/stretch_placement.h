#pragma once

#include <cstdint>

#include "raster/rect.h"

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

}  // namespace greyport
