#pragma once

#include <cstddef>
#include <cstdint>

#include "pipeline/import/over_white.h"
#include "raster/palette.h"

namespace greyport {

namespace grey_rows_detail {

// GreyOf's rounded mean (sum + 1) div 3 as the high half of a multiply, which
// the compiler vectorises where it does not vectorise a division.
constexpr std::uint8_t MeanOfSum(std::uint16_t sumPlusOne) {
    return static_cast<std::uint8_t>(std::uint32_t{sumPlusOne} * 21846u >> 16);
}

// GreyOf depends on the sum of the channels alone; one colour of every sum
// from 0 to 765 stands for all.
constexpr bool MeanOfSumIsGreyOf() {
    for (int sum = 0; sum <= 3 * 255; ++sum) {
        const int r = sum < 255 ? sum : 255;
        const int g = sum - r < 255 ? sum - r : 255;
        const Colour c{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(sum - r - g)};
        if (MeanOfSum(static_cast<std::uint16_t>(sum + 1)) != GreyOf(c)) return false;
    }
    return true;
}
static_assert(MeanOfSumIsGreyOf());

}  // namespace grey_rows_detail

// The greys of count RGB pixels whose channels come first in each kPixelBytes
// bytes (3 for RGB, 4 for RGB with a pad byte), by GreyOf's rule.
template <std::size_t kPixelBytes>
void GreysOfRgb(const std::uint8_t* __restrict pixels, std::uint8_t* __restrict greys, std::size_t count) {
    for (std::size_t x = 0; x < count; ++x) {
        const std::uint8_t* p = pixels + kPixelBytes * x;
        // The sum fits 16 bits, so the multiply is the high half of one.
        greys[x] = grey_rows_detail::MeanOfSum(static_cast<std::uint16_t>(p[0] + p[1] + p[2] + 1));
    }
}

// The greys of count RGBA pixels over white, each channel channelBytes wide
// (1, or 2 read by their high byte, which comes first).
inline void GreysOfRgbaOverWhite(const std::uint8_t* pixels, std::size_t channelBytes, std::uint8_t* greys,
                                 std::size_t count) {
    const std::size_t b = channelBytes;
    for (std::size_t x = 0; x < count; ++x, pixels += 4 * b)
        greys[x] = static_cast<std::uint8_t>(GreyOverWhite(pixels[0], pixels[b], pixels[2 * b], pixels[3 * b]));
}

}  // namespace greyport
