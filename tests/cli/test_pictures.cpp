/*
 * Builds a whole uncompressed BMP in memory and writes it to the path in one go. put16 and put32
 * append the header fields low byte first, and the pixel rows follow, each filled up to a multiple
 * of four bytes.
 */
#include "cli/test_pictures.h"

#include <cstdint>
#include <fstream>
#include <vector>

namespace greyport {

namespace {

void put16(std::vector<std::uint8_t>& out, int v) {
    for (int i = 0; i < 2; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void put32(std::vector<std::uint8_t>& out, int v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

}  // namespace

void WriteGradientBmp(const std::string& path, int width, int height) {
    // Rounds a row up to a multiple of 4: width 30 takes 90 bytes of pixels, and 93 / 4 * 4 = 92,
    // so 2 zero bytes end each row.
    const int stride = (width * 3 + 3) / 4 * 4;
    const int pixelBytes = stride * height;
    std::vector<std::uint8_t> bmp{'B', 'M'};
    put32(bmp, 54 + pixelBytes);
    put32(bmp, 0);
    put32(bmp, 54);
    put32(bmp, 40);
    put32(bmp, width);
    put32(bmp, height);  // positive: rows bottom-up
    put16(bmp, 1);
    put16(bmp, 24);
    put32(bmp, 0);
    put32(bmp, pixelBytes);
    put32(bmp, 2835);
    put32(bmp, 2835);
    put32(bmp, 0);
    put32(bmp, 0);
    for (int row = height - 1; row >= 0; --row) {
        for (int x = 0; x < width; ++x) {
            // The divisors here and below need a width and a height of at least 2.
            bmp.push_back(static_cast<std::uint8_t>(255 * row / (height - 1)));            // blue
            bmp.push_back(static_cast<std::uint8_t>(255 * x / (width - 1)));               // green
            bmp.push_back(static_cast<std::uint8_t>(255 * (x + row) / (width + height)));  // red
        }
        bmp.insert(bmp.end(), static_cast<std::size_t>(stride - width * 3), 0);
    }
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bmp.data()),
                                                static_cast<std::streamsize>(bmp.size()));
}

}  // namespace greyport
