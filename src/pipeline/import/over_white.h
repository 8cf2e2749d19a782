#pragma once

#include <cstdint>

#include "raster/palette.h"

namespace greyport {

// A channel value c with alpha a (both 0 to 255) composited over white, as
// every reader with transparency draws it: rounded to the nearest level.
constexpr int OverWhite(int c, int a) { return (c * a + 255 * (255 - a) + 127) / 255; }

// The grey of a colour with alpha a, each channel composited over white first.
constexpr int GreyOverWhite(int r, int g, int b, int a) {
    return GreyOf(Colour{static_cast<std::uint8_t>(OverWhite(r, a)), static_cast<std::uint8_t>(OverWhite(g, a)),
                         static_cast<std::uint8_t>(OverWhite(b, a))});
}

}  // namespace greyport
