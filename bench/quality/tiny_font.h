#pragma once

#include <string_view>

#include "raster/bitmap.h"

namespace greyport {

// A 5 x 7 pixel font of capitals, digits and a few signs, drawn into 8-bit
// pictures for the test pictures and the labels of the dither sheet.
inline constexpr int kGlyphWidth = 5;
inline constexpr int kGlyphHeight = 7;

// Draws text with its top left at (x, y), every font pixel a scale x scale
// square of the grey, one font pixel between letters; characters the font
// lacks are left blank. Clipped to the picture.
void DrawText(Bitmap& picture, int x, int y, int scale, std::string_view text, int grey);

// The width DrawText covers.
int TextWidth(std::string_view text, int scale);

}  // namespace greyport
