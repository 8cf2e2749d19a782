#pragma once

#include <cstdint>
#include <vector>

#include "raster/bitmap.h"
#include "raster/palette.h"

namespace greyport::test {

inline Colour Grey(std::uint8_t g) { return {g, g, g}; }

// n greys evenly spaced from black to white: entry k is (k * 255) div (n - 1).
inline Palette GreyRamp(int n) {
    Palette ramp;
    for (int k = 0; k < n; ++k) ramp.push_back(Grey(static_cast<std::uint8_t>(k * 255 / (n - 1))));
    return ramp;
}

// The pixels of a bitmap, row by row, without the row padding.
inline std::vector<std::uint8_t> PixelsOf(const Bitmap& bitmap) {
    const std::size_t rowBytes = bitmap.pixelFormat() == PixelFormat::pf1bit
                                     ? static_cast<std::size_t>(bitmap.width() + 7) / 8
                                     : static_cast<std::size_t>(bitmap.width());
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < bitmap.height(); ++y) {
        const std::uint8_t* row = bitmap.ScanLine(y);
        pixels.insert(pixels.end(), row, row + rowBytes);
    }
    return pixels;
}

}  // namespace greyport::test
