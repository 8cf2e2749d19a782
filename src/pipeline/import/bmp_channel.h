#pragma once

#include <cstdint>

#include "pipeline/import/bmp_layout.h"
#include "raster/palette.h"

namespace greyport {

// One colour channel of a 16- or 32-bit pixel, widened to 8 bits. Channels
// of 5 and 6 bits repeat their top bits below themselves (v << 3 | v >> 2,
// v << 2 | v >> 4); any other width n scales to (v * 255 + m / 2) div m,
// m = 2^n - 1, which keeps 8-bit channels exact. The width runs from the
// mask's lowest to its highest set bit; an empty mask reads as 0.
class BmpChannel {
public:
    explicit BmpChannel(std::uint32_t mask);
    std::uint8_t operator()(std::uint32_t pixel) const;

private:
    std::uint32_t mask_;
    int shift_ = 0;
    int bits_ = 0;
    std::uint64_t max_ = 0;
};

// The colour of a 16- or 32-bit pixel.
class BmpPixelColour {
public:
    explicit BmpPixelColour(const BmpMasks& masks) : red_(masks.red), green_(masks.green), blue_(masks.blue) {}
    Colour operator()(std::uint32_t pixel) const { return {red_(pixel), green_(pixel), blue_(pixel)}; }

private:
    BmpChannel red_;
    BmpChannel green_;
    BmpChannel blue_;
};

}  // namespace greyport
