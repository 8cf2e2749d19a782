#pragma once

#include <string>
#include <vector>

#include "raster/bitmap.h"

namespace greyport {

struct NamedPicture {
    std::string name;
    Bitmap picture;
};

// Test pictures made in code, each 1000 x 500 (2:1, so that "fit" fills the
// whole screen at a scale of 1 : 4.17): a smooth left-to-right ramp, a zone
// plate whose rings get finer up to the source's own resolution, black text
// on white at four sizes (font pixels 2.4 down to 0.7 screen pixels), and a
// black disc on white.
std::vector<NamedPicture> SyntheticPictures();

}  // namespace greyport
