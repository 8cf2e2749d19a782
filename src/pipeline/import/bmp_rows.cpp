/*
 * Converts stored rows to the target's grey indices, going down the picture and finding each row's
 * place in the file. Indexed pixels go through the table matched beforehand; deeper ones have
 * their colour matched pixel by pixel.
 */
#include "pipeline/import/bmp_rows.h"

#include <cstddef>

#include "pipeline/import/bmp_channel.h"
#include "pipeline/import/bmp_little_endian.h"

namespace greyport {

namespace {

// 1, 4 and 8 bits: the leftmost pixel sits in a byte's top bits.
void indexedRow(const std::uint8_t* src, int width, int bits, const BmpGreyTable& greys, std::uint8_t* dst) {
    const int perByte = 8 / bits;
    const int mask = (1 << bits) - 1;
    for (int x = 0; x < width; ++x) {
        // At 4 bits, pixel 0 is shifted by 8 - 4 = 4 and pixel 1 by 8 - 8 = 0, so the high nibble
        // comes first.
        const int shift = 8 - bits * (x % perByte + 1);
        dst[x] = greys[static_cast<std::size_t>((src[x / perByte] >> shift) & mask)];
    }
}

// The file stores blue, green, red, hence the reversed order of the bytes.
void rgb24Row(const std::uint8_t* src, int width, const IndexRows& target, std::uint8_t* dst) {
    for (int x = 0; x < width; ++x, src += 3) dst[x] = target.matchColour({src[2], src[1], src[0]});
}

void maskedRow(const std::uint8_t* src, int width, int bits, const BmpPixelColour& colourOf, const IndexRows& target,
               std::uint8_t* dst) {
    const std::size_t bytes = static_cast<std::size_t>(bits / 8);
    for (int x = 0; x < width; ++x, src += bytes) {
        const std::uint32_t pixel = bytes == 2 ? Le16(src) : Le32(src);
        dst[x] = target.matchColour(colourOf(pixel));
    }
}

}  // namespace

void DrawBmpRows(std::span<const std::uint8_t> data, const BmpLayout& layout, const BmpGreyTable& greys, IndexRows& target) {
    const BmpPixelColour colourOf(layout.masks);
    for (int y = 0; y < layout.height; ++y) {
        // Files usually start with the bottom row: of 3 rows, picture row 0 is then file row 2.
        const int fileRow = layout.topDown ? y : layout.height - 1 - y;
        const std::uint8_t* src = data.data() + layout.stride * static_cast<std::size_t>(fileRow);
        std::uint8_t* dst = target.ScanLine(y);
        if (layout.bitCount <= 8)
            indexedRow(src, layout.width, layout.bitCount, greys, dst);
        else if (layout.bitCount == 24)
            rgb24Row(src, layout.width, target, dst);
        else
            maskedRow(src, layout.width, layout.bitCount, colourOf, target, dst);
    }
}

}  // namespace greyport
