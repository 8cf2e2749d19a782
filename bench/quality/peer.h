#pragma once

#include <string>
#include <vector>

#include "raster/bitmap.h"

namespace greyport {

// A dither of ImageMagick's (Debian's `convert`) run on the same 256-grey
// layout ours dither, for comparing with a widely used converter.
struct PeerMethod {
    std::string name;
    std::vector<std::string> options;  // convert's options between input and output
};

// Floyd-Steinberg remapped to the four screen greys, and the 8 x 8 ordered
// dither at four levels.
const std::vector<PeerMethod>& PeerMethods();

// The screen image (levels 0..3) convert makes of the layout. Throws when
// convert fails or gives a grey that is none of 0, 85, 170 and 255.
Bitmap PeerRendered(const Bitmap& layout, const PeerMethod& method);

}  // namespace greyport
