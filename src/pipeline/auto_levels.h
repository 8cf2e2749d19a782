#pragma once

#include <array>
#include <cstdint>

#include "raster/bitmap.h"
#include "raster/rect.h"
#include "vocabulary/tone_levels.h"

namespace greyport {

// The darkest and lightest greys that count in a histogram of n pixels:
// low is the smallest grey with at least ceil(n / 100) pixels at or below
// it, high the largest with at least ceil(n / 100) at or above it. No
// pixels give low 255 and high 0.
struct GreySpread {
    int low = 255;
    int high = 0;
};
GreySpread SpreadOf(const std::array<std::uint64_t, 256>& histogram);

// The positions whose tone mapping (ToneTable) sends low to black and high
// to white, or as near as the two controls reach. Of all 257 x 257 pairs it
// takes, in turn: the least total miss, v(low) + (255 - v(high)); then the
// misses most nearly equal at both ends; then the largest contrast
// position, the gentlest slope, so that the fewest greys between are
// clipped; then the brightness nearest 128, the lower on a tie. A flat
// spread (low at or above high) keeps 128 / 128.
ToneLevels LevelsFor(const GreySpread& spread);

// Auto levels of the picture's own pixels in a 256-grey layout, those in
// pictureRect (the rectangle LayOut returns; the white margin beside it
// does not count).
ToneLevels AutoLevels(const Bitmap& layoutbitmap, const Rect& pictureRect);

}  // namespace greyport
