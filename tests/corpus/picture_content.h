#pragma once

// What the pictures of scripts/compare-addins show, whatever their format.

#include <cstdint>

#include "raster/palette.h"

namespace greyport::corpus {

struct Size {
    int width, height;
};

inline constexpr Size kSizes[] = {{1, 1}, {61, 37}, {240, 120}, {241, 121}, {640, 480}, {1000, 1}, {3000, 2000}};

// A colour picture with smooth ramps in red and green and hard edges in blue,
// so that every stretch, tone and dither setting has something to change.
inline Colour colourAt(int x, int y, Size s) {
    const auto ramp = [](int v, int extent) { return static_cast<std::uint8_t>(extent > 1 ? v * 255 / (extent - 1) : 128); };
    const bool edge = ((x >> 3) ^ (y >> 3)) & 1;
    return {ramp(x, s.width), ramp(y, s.height), static_cast<std::uint8_t>(edge ? 220 : 30)};
}

// A palette index that steps across the picture and down it, of the given
// number of bits.
inline int indexAt(int x, int y, Size s, int bits) {
    const int colours = 1 << bits;
    return (x * colours / s.width + y * 3 + ((x * y) >> 6)) % colours;
}

inline Palette paletteOf(int bits) {
    const int colours = 1 << bits;
    Palette p;
    for (int k = 0; k < colours; ++k) {
        const int v = k * 255 / (colours - 1);
        p.push_back({static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(255 - v),
                     static_cast<std::uint8_t>((v * 7 + 40) & 0xFF)});
    }
    return p;
}

}  // namespace greyport::corpus
