#pragma once

#include <array>
#include <cstdint>

#include "raster/bitmap.h"
#include "vocabulary/dither_generator.h"
#include "vocabulary/render_settings.h"

namespace greyport {

// Everything a dither may read or write, so that every dither is called
// alike: the 240 x 120 layoutbitmap in, the 4-level screen image of the same
// size out, the mapped grey of every grey, whether the odd rows run right to
// left (for the dithers whose choice allows it), the random numbers (for
// Random, which alone draws from them) and the grey each level shows on the
// screen (for the dithers that aim at the screen's own greys).
struct DitherJob {
    const Bitmap& layoutbitmap;
    Bitmap& screen;
    const std::array<std::uint8_t, 256>& tone;
    bool serpentine;
    DitherGenerator& generator;
    const LevelGreys& greys;
};

}  // namespace greyport
