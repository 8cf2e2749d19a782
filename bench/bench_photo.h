#pragma once

#include <jpeglib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace greyport {

// One RGB row of something like a photograph: broad colour gradients, edges
// and texture, with a little noise, so that coded data is neither trivial
// nor random. noise carries the grain from pixel to pixel and row to row;
// grainBits sets its strength (2^grainBits levels around zero).
inline void PhotoRow(std::uint8_t* rgb, int y, int width, int height, std::uint32_t& noise, int grainBits = 4) {
    for (int x = 0; x < width; ++x) {
        noise = noise * 1664525u + 1013904223u;
        const int grain = static_cast<int>(noise >> (32 - grainBits)) - (1 << (grainBits - 1));
        const int band = ((x / 37 + y / 53) & 3) * 24;
        const int dx = x - width / 2;
        const int dy = y - height / 2;
        const int ring = (dx * dx + dy * dy) / 9000 % 64;
        const int r = x * 200 / width + band + grain + 20;
        const int g = y * 180 / height + ring + grain + 10;
        const int b = 230 - (x + y) * 150 / (width + height) + grain;
        std::uint8_t* p = rgb + static_cast<std::size_t>(x) * 3;
        p[0] = static_cast<std::uint8_t>(std::clamp(r, 0, 255));
        p[1] = static_cast<std::uint8_t>(std::clamp(g, 0, 255));
        p[2] = static_cast<std::uint8_t>(std::clamp(b, 0, 255));
    }
}

// The whole photograph, rows top to bottom.
inline std::vector<std::uint8_t> PhotoRgb(int width, int height, int grainBits = 4, std::uint32_t seed = 12345) {
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 3;
    std::vector<std::uint8_t> rgb(rowBytes * static_cast<std::size_t>(height));
    std::uint32_t noise = seed;
    for (int y = 0; y < height; ++y) PhotoRow(&rgb[rowBytes * static_cast<std::size_t>(y)], y, width, height, noise, grainBits);
    return rgb;
}

// The APP1 segment of an EXIF block that holds only the orientation tag
// (1 to 8), big-endian.
inline std::vector<JOCTET> OrientationExif(int orientation) {
    return {'E', 'x', 'i', 'f', 0, 0, 'M', 'M', 0, 42, 0, 0, 0, 8,  // header, first IFD at 8
            0, 1,  // one entry: tag 0x0112, SHORT, count 1, the value
            0x01, 0x12, 0, 3, 0, 0, 0, 1, 0, static_cast<JOCTET>(orientation), 0, 0,
            0, 0, 0, 0};  // no next IFD
}

// Writes the photograph as a colour JPEG (quality 90 unless given), a row at
// a time. seed varies the noise, so pictures of one size still differ;
// grainBits as for PhotoRow; an orientation other than 1 is written in an
// EXIF block, for a viewer to turn the picture upright by; progressive as
// libjpeg's own progression codes it.
inline void WritePhotoJpeg(const std::string& path, int width, int height, std::uint32_t seed = 12345,
                           int grainBits = 4, int quality = 90, int orientation = 1, bool progressive = false) {
    jpeg_compress_struct c{};
    jpeg_error_mgr err{};
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) throw std::runtime_error("cannot write " + path);
    jpeg_stdio_dest(&c, file);
    c.image_width = static_cast<JDIMENSION>(width);
    c.image_height = static_cast<JDIMENSION>(height);
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, quality, TRUE);
    if (progressive) jpeg_simple_progression(&c);
    jpeg_start_compress(&c, TRUE);
    if (orientation != 1) {
        const std::vector<JOCTET> exif = OrientationExif(orientation);
        jpeg_write_marker(&c, JPEG_APP0 + 1, exif.data(), static_cast<unsigned>(exif.size()));
    }
    std::vector<JSAMPLE> row(static_cast<std::size_t>(width) * 3);
    std::uint32_t noise = seed;
    while (c.next_scanline < c.image_height) {
        PhotoRow(row.data(), static_cast<int>(c.next_scanline), width, height, noise, grainBits);
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&c, rows, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    std::fclose(file);
}

}  // namespace greyport
