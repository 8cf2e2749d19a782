#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace greyport {

// The pixels an image's coded data actually yielded, in the order they were
// coded; count may fall short of the image's size when the data ends early.
struct LzwPixels {
    std::unique_ptr<std::uint8_t[]> pixels;
    std::size_t count = 0;
};

// Decodes GIF LZW data (the image's sub-blocks joined) up to limit pixels.
// Decoding stops at the end code, at the end of the data or at the limit;
// a code that refers past the table throws "Circular decoder table entry".
// The buffer grows only as pixels are decoded, so a frame whose header
// claims far more than its data holds costs no more than its data.
LzwPixels DecodeLzw(std::span<const std::uint8_t> data, int minCodeSize, std::size_t limit);

// The same checks as DecodeLzw without keeping any pixel: returns the count.
std::size_t CheckLzw(std::span<const std::uint8_t> data, int minCodeSize, std::size_t limit);

}  // namespace greyport
