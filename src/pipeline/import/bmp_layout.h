#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "raster/palette.h"

namespace greyport {

enum class BmpCompression { Rgb, Rle8, Rle4, BitFields };

// Where a 16- or 32-bit pixel keeps its red, green and blue bits.
struct BmpMasks {
    std::uint32_t red = 0;
    std::uint32_t green = 0;
    std::uint32_t blue = 0;
};

// What drawing needs to know of a bitmap file, taken from its headers and
// checked against the file's length.
struct BmpLayout {
    int width = 0;
    int height = 0;  // a magnitude; topDown tells the order of the rows
    bool topDown = false;
    int bitCount = 0;
    BmpCompression compression = BmpCompression::Rgb;
    BmpMasks masks;        // 16 and 32 bits only
    Palette colours;       // 1, 4 and 8 bits only; at most 2^bitCount entries
    std::size_t stride = 0;  // bytes of one uncompressed row, padded to 4
    std::size_t dataOffset = 0;
    std::size_t dataSize = 0;  // the declared image size, cut at the end of the file
};

// Reads the headers of a non-empty bitmap file. Throws Error("Stream read
// error") when the file ends inside a header, the masks or the colour table,
// Error("Bitmap image is not valid") for a file that is no bitmap we can
// build (its uncompressed rows not all in the file included), and
// Error("Picture too large: W x H pixels") for a picture above the size limit.
BmpLayout ReadBmpLayout(std::span<const std::uint8_t> file);

}  // namespace greyport
