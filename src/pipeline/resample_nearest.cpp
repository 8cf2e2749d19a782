/*
 * Hands nearest-pixel scaling to the canvas's StretchDraw, leaving the linear-light flag unread.
 */
#include "pipeline/resample_nearest.h"

#include "raster/canvas.h"

namespace greyport {

void NearestDraw(const Rect& r, const Bitmap& source, Bitmap& target, bool /*linearLight*/) {
    Canvas(target).StretchDraw(r, source);
}

}  // namespace greyport
