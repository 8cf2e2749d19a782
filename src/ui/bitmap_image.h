#pragma once

#include <QImage>

#include "raster/bitmap.h"

namespace greyport {

// A copy of an indexed bitmap as Qt shows it, through the bitmap's own palette.
QImage ToQImage(const Bitmap& bitmap);

}  // namespace greyport
