#pragma once

#include "raster/bitmap.h"
#include "raster/palette.h"
#include "raster/screen_geometry.h"
#include "vocabulary/render_settings.h"

namespace greyport {

// n evenly spaced greys from black to white: entry a is (a * 255) div (n - 1).
// n is 2 to 256.
Palette MakePalette(int n);

// The screen image's palette: each level in the grey it shows.
Palette ScreenPalette(const LevelGreys& greys);

// The four images of the pipeline, set up in this order: screen (4 greys),
// ico (black and white), sourcebitmap (256 greys, 0 x 0), layoutbitmap
// (256 greys). Each gets its size first, then its format, then its palette.
struct GreyImages {
    GreyImages();

    Bitmap screen;
    Bitmap ico;
    Bitmap sourcebitmap;
    Bitmap layoutbitmap;
};

}  // namespace greyport
