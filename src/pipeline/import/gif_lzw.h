#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "pipeline/import/gif_sub_blocks.h"

namespace greyport {

// The pixels an image's coded data actually yielded, in the order they were
// coded; count may fall short of the image's size when the data ends early.
struct LzwPixels {
    std::unique_ptr<std::uint8_t[]> pixels;
    std::size_t count = 0;
};

// Decodes an image's LZW data up to limit pixels, reading no further than it needs.
// Decoding stops at the end code, at the end of the data or at the limit;
// a code that refers past the table throws "Circular decoder table entry".
// The buffer grows only as pixels are decoded, so a frame whose header
// claims far more than its data holds costs no more than its data.
// sizeHint (the bytes left in the file) bounds the first allocation.
LzwPixels DecodeLzw(GifSubBlocks& data, int minCodeSize, std::size_t limit, std::size_t sizeHint);

// The same checks as DecodeLzw without keeping any pixel: returns the count.
std::size_t CheckLzw(GifSubBlocks& data, int minCodeSize, std::size_t limit);

}  // namespace greyport
