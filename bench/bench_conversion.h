#pragma once

#include <cstdlib>
#include <iostream>

#include "bench_pictures.h"
#include "conversion/conversion.h"
#include "raster/bitmap_png.h"

namespace greyport {

// Opens BenchPicture(width, height) in the conversion as a front end opens a
// file handed over in memory, and lays it out full screen with one render.
inline void OpenBenchPicture(Conversion& conversion, int width, int height) {
    const OpenOutcome opened = conversion.Open("bench.png", BitmapAsPng(BenchPicture(width, height)));
    if (opened.kind != OpenOutcome::Kind::Opened) {
        std::cerr << "bench picture: " << opened.message << "\n";
        std::exit(2);
    }
    RenderSettings settings;
    settings.stretch = StretchMode::Full;
    conversion.FullRender(settings);
}

}  // namespace greyport
