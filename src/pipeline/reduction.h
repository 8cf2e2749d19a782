#pragma once

#include <optional>

#include "pipeline/edits.h"
#include "pipeline/render_settings.h"

namespace greyport {

// How a picture decoded at a reduction stands for the whole picture: each
// of its pixels stands for a factor x factor square of the whole one's, the
// first square's top left at (originX, originY) of the whole picture. The
// squares cover the whole picture; those at its edges stick out past it. The
// origin is 0 until an edit mirrors an axis, which moves it to 0 or less,
// so that the squares stay on the pixels they were decoded from.
struct Reduction {
    int factor = 1;
    int width = 0;  // the whole picture's
    int height = 0;
    int originX = 0;
    int originY = 0;
    friend bool operator==(const Reduction&, const Reduction&) = default;
};

// The whole picture of width x height pixels itself.
constexpr Reduction NoReduction(int width, int height) { return {1, width, height, 0, 0}; }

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
