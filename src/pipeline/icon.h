#pragma once

#include "raster/bitmap.h"
#include "raster/canvas.h"

namespace greyport {

// Redraws the 40 x 32 icon from the screen image: white, the screen's
// miniature in (0, 6, 40, 26), its black frame, and the roof-shaped hook.
// The canvas keeps its pen and brush between runs, so both are set anew.
void DrawIcon(Canvas& icoCanvas, const Bitmap& screen);

}  // namespace greyport
