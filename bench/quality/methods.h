#pragma once

#include <string>
#include <vector>

#include "raster/bitmap.h"
#include "vocabulary/render_settings.h"

namespace greyport {

// One way of turning a picture into the screen image: a sampling and a
// dither, named as greyport-cli's options name them.
struct Method {
    std::string name;
    Sampling sampling;
    ToneSettings tone;
};

// Every dither (those that allow it also serpentine) under every sampling,
// in the order of the modes tables.
std::vector<Method> AllMethods();

// The layout of the picture by "fit" and the method's sampling (240 x 120,
// 256 greys).
Bitmap LaidOut(const Bitmap& picture, const Sampling& sampling);

// The screen image (levels 0..3) the method makes of the picture, as a
// fresh run of the converter would.
Bitmap Rendered(const Bitmap& picture, const Method& method);

}  // namespace greyport
