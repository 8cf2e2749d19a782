/*
 * Moves whole files between disk and memory for the tests and builds a 24-bit gradient BMP, whose
 * bytes can be used directly or written out.
 */
#include "test_files.h"

#include <fstream>
#include <iterator>

#include "bmp_bytes.h"

namespace greyport::test {

void WriteFile(const std::string& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

Bytes ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

Bytes GradientBmp(int width, int height) {
    std::vector<std::vector<std::uint8_t>> rows;
    // row counts from the top, so a picture 3 high stores blue as 255, 127, 0.
    for (int row = height - 1; row >= 0; --row) {  // stored bottom row first
        std::vector<std::uint8_t>& bgr = rows.emplace_back();
        for (int x = 0; x < width; ++x) {
            // The max keeps a one-pixel side from dividing by zero.
            bgr.push_back(static_cast<std::uint8_t>(255 * row / std::max(height - 1, 1)));
            bgr.push_back(static_cast<std::uint8_t>(255 * x / std::max(width - 1, 1)));
            // Red stays below 255: at 90 x 60 its largest value is 255 * 148 / 150 = 251.
            bgr.push_back(static_cast<std::uint8_t>(255 * (x + row) / (width + height)));
        }
    }
    return MakeBmp({.width = width, .height = height, .bitCount = 24, .pixels = Rows(rows)});
}

void WriteGradientBmp(const std::string& path, int width, int height) { WriteFile(path, GradientBmp(width, height)); }

}  // namespace greyport::test
