/*
 * Works out a mask's shift, width and maximum once, so that each pixel needs just a mask, a shift
 * and a widening.
 */
#include "pipeline/import/bmp_channel.h"

#include <bit>

namespace greyport {

BmpChannel::BmpChannel(std::uint32_t mask) : mask_(mask) {
    if (mask == 0) return;
    shift_ = std::countr_zero(mask);
    bits_ = static_cast<int>(std::bit_width(mask >> shift_));
    max_ = (std::uint64_t{1} << bits_) - 1;
}

std::uint8_t BmpChannel::operator()(std::uint32_t pixel) const {
    if (bits_ == 0) return 0;
    const std::uint32_t v = (pixel & mask_) >> shift_;
    if (bits_ == 5) return static_cast<std::uint8_t>(v << 3 | v >> 2);
    if (bits_ == 6) return static_cast<std::uint8_t>(v << 2 | v >> 4);
    // Adding half of max_ rounds to nearest: 1 in 4 bits gives (255 + 7) / 15 = 17.
    return static_cast<std::uint8_t>((v * std::uint64_t{255} + max_ / 2) / max_);
}

}  // namespace greyport
