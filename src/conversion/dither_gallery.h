#pragma once

#include "raster/bitmap.h"
#include "vocabulary/render_settings.h"

namespace greyport {

// The laid-out picture under one dither, for a front end to show every
// dither side by side and let the user choose one: the dither, and the
// 240 x 120 four-level screen image it gives (as Conversion::screen(), its
// palette the greys the levels show). Its caption is the dither's choice's
// (ChoiceOf).
struct GalleryTile {
    DitherMode dither{};
    Bitmap screen;
};

// The tone a tile is rendered with: the tone the picture is shown with,
// under the tile's dither, serpentine only where that dither runs through
// the rows, as a front end clears it under the others.
ToneSettings GalleryTone(const ToneSettings& tone, DitherMode dither);

}  // namespace greyport
