#pragma once

#include <optional>

#include "pipeline/edits.h"
#include "vocabulary/reduction_squares.h"
#include "vocabulary/render_settings.h"

namespace greyport {

// The reduction after the picture is turned or mirrored; reducedWidth and
// reducedHeight are the reduced picture's size before the edit.
Reduction Turned(const Reduction& r, Turn turn, int reducedWidth, int reducedHeight);
Reduction FlippedHorizontally(const Reduction& r, int reducedWidth);
Reduction FlippedVertically(const Reduction& r, int reducedHeight);
// The reduction after Orient(picture, orientation).
Reduction Oriented(const Reduction& r, int orientation, int reducedWidth, int reducedHeight);

// The largest reduction (8, 4, 2 or 1) at which the part of a width x height
// picture that the stretch mode lays out (the crop, or all of it) still has
// at least as many pixels each way as the screen rectangle it lands on; 1
// for a crop not inside the picture.
int LayoutReduction(StretchMode stretch, const std::optional<PixelRect>& crop, int width, int height);

}  // namespace greyport
