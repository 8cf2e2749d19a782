/*
 * Picks brightness and contrast from the greys of a picture. AutoLevels counts the pixels in a
 * histogram, SpreadOf reduces that to a dark and a light end, and LevelsFor searches for the pair
 * that maps those ends nearest to black and white.
 */
#include "pipeline/auto_levels.h"

#include <cstdlib>
#include <tuple>

#include "pipeline/tone.h"

namespace greyport {

GreySpread SpreadOf(const std::array<std::uint64_t, 256>& histogram) {
    std::uint64_t n = 0;
    for (const std::uint64_t count : histogram) n += count;
    GreySpread spread;
    if (n == 0) return spread;
    // Rounded up, so 250 pixels need 3; it is at least 1 here, so both loops below run and set
    // their end.
    const std::uint64_t enough = (n + 99) / 100;
    std::uint64_t below = 0, above = 0;
    for (int g = 0; g < 256 && below < enough; ++g) {
        below += histogram[static_cast<std::size_t>(g)];
        spread.low = g;
    }
    for (int g = 255; g >= 0 && above < enough; --g) {
        above += histogram[static_cast<std::size_t>(g)];
        spread.high = g;
    }
    return spread;
}

namespace {

// What LevelsFor minimises, in the order it weighs them.
auto missOf(int brightness, int contrast, const GreySpread& spread) {
    const int dark = MappedGrey(spread.low, brightness, contrast);
    const int light = 255 - MappedGrey(spread.high, brightness, contrast);
    return std::make_tuple(dark + light, std::abs(dark - light), -contrast, std::abs(brightness - 128), brightness);
}

}  // namespace

// Every pair is tried: 66,049 pairs of two mapped greys each, well under a
// millisecond, and no closed form to get wrong at the clamps and the
// truncations.
ToneLevels LevelsFor(const GreySpread& spread) {
    ToneLevels best;
    if (spread.low >= spread.high) return best;
    // The search starts from 128 / 128, which stays unless another pair is strictly better.
    auto bestMiss = missOf(best.brightness, best.contrast, spread);
    for (int contrast = 0; contrast <= 256; ++contrast)
        for (int brightness = 0; brightness <= 256; ++brightness) {
            const auto miss = missOf(brightness, contrast, spread);
            if (miss < bestMiss) {
                bestMiss = miss;
                best = {brightness, contrast};
            }
        }
    return best;
}

// The layout must hold one byte a pixel and contain the rectangle, whose right and bottom edges
// are exclusive. An empty rectangle leaves the histogram at zero and so ends in 128 / 128.
ToneLevels AutoLevels(const Bitmap& layoutbitmap, const Rect& pictureRect) {
    std::array<std::uint64_t, 256> histogram{};
    for (int y = pictureRect.top; y < pictureRect.bottom; ++y) {
        const std::uint8_t* row = layoutbitmap.ScanLine(y);
        for (int x = pictureRect.left; x < pictureRect.right; ++x) ++histogram[row[x]];
    }
    return LevelsFor(SpreadOf(histogram));
}

}  // namespace greyport
