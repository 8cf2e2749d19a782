#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace greyport {

// A PNG file decoded to 8-bit greys, row by row, or a colour one to red,
// green and blue bytes; empty when it is no PNG.
struct PngPixels {
    int width = 0;
    int height = 0;
    int colourType = -1;
    std::vector<std::uint8_t> greys;
    std::vector<std::uint8_t> rgb;

    int at(int x, int y) const { return greys[static_cast<std::size_t>(y * width + x)]; }
    std::array<int, 3> colourAt(int x, int y) const {
        const std::size_t i = 3 * static_cast<std::size_t>(y * width + x);
        return {rgb[i], rgb[i + 1], rgb[i + 2]};
    }
};

PngPixels DecodePng(std::span<const std::uint8_t> file);
PngPixels ReadPng(const std::string& path);

}  // namespace greyport
