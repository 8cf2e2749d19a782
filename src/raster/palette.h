#pragma once

#include <cstdint>
#include <vector>

namespace greyport {

struct Colour {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend bool operator==(const Colour&, const Colour&) = default;
};

inline constexpr Colour kBlack{0, 0, 0};
inline constexpr Colour kWhite{255, 255, 255};

using Palette = std::vector<Colour>;

// The grey a colour stands for: the rounded mean of its three channels, which
// is the nearest grey under the Euclidean colour distance.
constexpr int GreyOf(Colour c) { return (c.r + c.g + c.b + 1) / 3; }

}  // namespace greyport
