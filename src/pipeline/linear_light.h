#pragma once

#include <array>
#include <cstdint>

namespace greyport {

// Light intensity on a scale of 0 (black) to kLinearWhite (white).
inline constexpr std::uint32_t kLinearWhite = 65535;

// The intensity of each grey, read as an sRGB value: the transfer curve
// undone, rounded to the nearest step of the scale.
const std::array<std::uint16_t, 256>& LinearOfGrey();

// The grey whose sRGB value is nearest to the intensity (0..kLinearWhite):
// the transfer curve redone. Every grey survives the round trip through
// LinearOfGrey unchanged.
std::uint8_t GreyOfLinear(std::uint32_t linear);

}  // namespace greyport
