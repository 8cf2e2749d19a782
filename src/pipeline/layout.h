#pragma once

#include <optional>

#include "pipeline/reduction.h"
#include "raster/bitmap.h"
#include "raster/rect.h"
#include "vocabulary/render_settings.h"

namespace greyport {

// Where a W x H picture lands on the 240 x 120 screen in the given mode (of
// Fill, the part it shows lands on the whole screen). None gives the
// unscaled rectangle at its centred position. A picture with no pixels gets
// an empty rectangle.
Rect LayoutRect(StretchMode mode, int width, int height);

// Whether the crop is a part of a W x H picture: at least a pixel each way,
// none outside it.
bool CropInside(const PixelRect& crop, int width, int height);

// Clears layoutbitmap to white and draws sourcebitmap into it by the mode,
// sampled as the sampling says; with a crop, only that part of the picture,
// laid out as if it were the whole. Either sampling fills the same
// rectangle. Returns the part of the screen the picture covers, empty when
// it covers nothing. A crop not inside the picture is refused with its Error
// before anything is drawn.
Rect LayOut(StretchMode mode, const Bitmap& sourcebitmap, Bitmap& layoutbitmap, const Sampling& sampling = {},
            const std::optional<PixelRect>& crop = std::nullopt);

// The same for a picture decoded at a reduction (reduction.h): the crop,
// the part shown and its place are those of the whole picture, and the
// reduced pixels are averaged over it by area. A reduction of 1 is the
// above; a greater one under any sampling but Area is std::logic_error.
Rect LayOut(StretchMode mode, const Bitmap& sourcebitmap, const Reduction& reduction, Bitmap& layoutbitmap,
            const Sampling& sampling, const std::optional<PixelRect>& crop);

}  // namespace greyport
