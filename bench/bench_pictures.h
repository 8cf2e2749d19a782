#pragma once

#include <cstdint>

#include "raster/bitmap.h"

namespace greyport {

// A W x H 8-bit picture with varied content (a diagonal ramp with some
// texture), so that no stage can take a shortcut on flat areas.
inline Bitmap BenchPicture(int width, int height) {
    Bitmap b = Bitmap::ForOverwrite(width, height, PixelFormat::pf8bit, Bitmap().palette());
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = b.ScanLine(y);
        for (int x = 0; x < width; ++x) row[x] = static_cast<std::uint8_t>((x + y + ((x * 7) ^ (y * 13))) & 0xFF);
    }
    return b;
}

}  // namespace greyport
