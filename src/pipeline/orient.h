#pragma once

#include "raster/bitmap.h"

namespace greyport {

// Turns an 8-bit picture stored in EXIF orientation 1 to 8 upright: 2 mirrors it
// left to right, 3 turns it half round, 4 mirrors it top to bottom, 5
// mirrors it across its main diagonal, 6 turns it a quarter clockwise, 7
// mirrors it across its other diagonal, 8 turns it a quarter
// counter-clockwise. 1, and any value outside 1 to 8, leaves it as it is.
// The picture keeps its format and palette. Where 5 to 8 would take it past
// the size budget it is refused as Rotate refuses it, and left as it was.
void Orient(Bitmap& picture, int orientation);

}  // namespace greyport
