#pragma once

#include "pipeline/reduction.h"
#include "raster/bitmap.h"
#include "raster/rect.h"
#include "vocabulary/render_settings.h"

namespace greyport {

// Scales the whole source into r on the target by area: each target pixel
// of r gets the mean grey of the source area it covers, partly covered
// source pixels counting by the part covered, exactly rounded. The parts of
// r outside the target are skipped and the target's other pixels are left
// alone. With linearLight the mean is taken of light intensities (see
// linear_light.h) and turned back into a grey.
//
// Both images are 8-bit with the 256-grey palette, so an index is a grey.
// Every source row that reaches the target is read once (twice at most for a
// picture narrower than the target columns it covers), so the cost grows
// with the source's pixels, not with their number times the target's.
void AreaDraw(const Rect& r, const Bitmap& source, Bitmap& target, bool linearLight);

// The same for the part of a whole picture (in its own pixels) that source,
// decoded at the reduction, stands for: each target pixel of r gets the mean
// of the whole picture's area it covers, as the reduced pixels holding that
// area give it (each counting by the whole pixels of the area it holds).
// Only the source rows and columns that hold the part are read.
void AreaDraw(const Rect& r, const Bitmap& source, const Reduction& reduction, const PixelRect& part, Bitmap& target,
              bool linearLight);

}  // namespace greyport
