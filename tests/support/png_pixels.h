#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace greyport {

// A PNG file decoded to 8-bit greys, row by row; empty when it is no PNG.
struct PngPixels {
    int width = 0;
    int height = 0;
    int colourType = -1;
    std::vector<std::uint8_t> greys;

    int at(int x, int y) const { return greys[static_cast<std::size_t>(y * width + x)]; }
};

PngPixels DecodePng(std::span<const std::uint8_t> file);
PngPixels ReadPng(const std::string& path);

}  // namespace greyport
