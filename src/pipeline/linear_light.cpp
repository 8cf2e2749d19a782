#include "pipeline/linear_light.h"

#include <cmath>
#include <vector>

namespace greyport {

namespace {

// The sRGB transfer curve undone: signal 0..1 to intensity 0..1.
double decode(double signal) {
    return signal <= 0.04045 ? signal / 12.92 : std::pow((signal + 0.055) / 1.055, 2.4);
}

std::uint32_t toScale(double intensity) { return static_cast<std::uint32_t>(std::lround(intensity * kLinearWhite)); }

// One grey per intensity step. Grey g + 1 begins at the intensity of the
// signal halfway between g and g + 1, so each intensity gets the grey
// nearest in signal, the rounding of the curve redone.
std::vector<std::uint8_t> greyTable() {
    std::vector<std::uint8_t> table(kLinearWhite + 1);
    std::uint32_t linear = 0;
    for (int g = 0; g < 255; ++g) {
        const std::uint32_t next = toScale(decode((g + 0.5) / 255.0));
        for (; linear < next; ++linear) table[linear] = static_cast<std::uint8_t>(g);
    }
    for (; linear <= kLinearWhite; ++linear) table[linear] = 255;
    return table;
}

}  // namespace

const std::array<std::uint16_t, 256>& LinearOfGrey() {
    static const std::array<std::uint16_t, 256> table = [] {
        std::array<std::uint16_t, 256> t{};
        for (int g = 0; g < 256; ++g) t[static_cast<std::size_t>(g)] = static_cast<std::uint16_t>(toScale(decode(g / 255.0)));
        return t;
    }();
    return table;
}

std::uint8_t GreyOfLinear(std::uint32_t linear) {
    static const std::vector<std::uint8_t> table = greyTable();
    return table[linear];
}

}  // namespace greyport
