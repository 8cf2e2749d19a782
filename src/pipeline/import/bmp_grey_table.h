#pragma once

#include <array>
#include <cstdint>

#include "pipeline/import/picture_target.h"
#include "raster/palette.h"

namespace greyport {

// The target's index for every colour-table index, matched once per picture
// rather than once per pixel. Indices past the colour table read as black.
using BmpGreyTable = std::array<std::uint8_t, 256>;

inline BmpGreyTable MatchColourTable(const Palette& colours, const IndexRows& target) {
    BmpGreyTable greys;
    for (std::size_t i = 0; i < greys.size(); ++i)
        greys[i] = target.matchColour(i < colours.size() ? colours[i] : kBlack);
    return greys;
}

}  // namespace greyport
