#pragma once

#include "vocabulary/render_settings.h"
#include "raster/bitmap.h"

namespace greyport {

// The picture that shows a person whether the screen's greys they found
// are right: two equal halves of 120 x 120, each a ramp from black to white
// above a small scene of smooth shades (a lit ball before a sky over
// ground), which dithered for the screen's own greys looks even on it and
// dithered for other greys banded. Each half is labelled at the top in
// black on white with the greys it is meant for, the left half with
// `left`'s, the right half with `right`'s. Pure black and white pixels,
// as the labels are, come out of any dither as they are.
inline constexpr int kCheckHalfWidth = 120;

// The 240 x 120 layoutbitmap of 256 greys.
Bitmap CheckLayout(const ScreenGreys& left, const ScreenGreys& right);

}  // namespace greyport
