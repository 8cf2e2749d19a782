#pragma once

#include <cstdint>
#include <vector>

#include "raster/bitmap.h"

namespace greyport {

// A PNG file of what a bitmap looks like: every pixel the grey of its palette
// entry, enlarged scale times in both directions by repeating pixels. So the
// 4-grey screen image gives the greys 0, 85, 170 and 255, the icon black and
// white. scale is 1 or more. The file carries Greyport's mark (png_mark.h).
std::vector<std::uint8_t> BitmapAsPng(const Bitmap& image, int scale = 1);

// A colour PNG file of a bitmap: every pixel the colour of its palette
// entry, at its own size. It carries Greyport's mark too.
std::vector<std::uint8_t> BitmapAsColourPng(const Bitmap& image);

}  // namespace greyport
