/*
 * Turns an indexed bitmap into PNG bytes, either as greys enlarged by a whole factor or as RGB at
 * its own size. Both ways unpack the pixels into a plain array, top row first and without the
 * bitmap's row padding, then encode it and pass the result through WithGreyportMark.
 */
#include "raster/bitmap_png.h"

#include <algorithm>
#include <array>

#include "raster/grey_png.h"
#include "raster/png_mark.h"

namespace greyport {

std::vector<std::uint8_t> BitmapAsPng(const Bitmap& image, int scale) {
    // Entries past the end of the palette stay 0, matching the black that colourOf gives for them.
    std::array<std::uint8_t, 256> greyOf{};
    const Palette& palette = image.palette();
    for (std::size_t i = 0; i < palette.size() && i < greyOf.size(); ++i)
        greyOf[i] = static_cast<std::uint8_t>(GreyOf(palette[i]));

    const std::size_t width = static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(scale);
    const std::size_t height = static_cast<std::size_t>(image.height()) * static_cast<std::size_t>(scale);
    // Sized in full beforehand, so out and rowStart stay valid throughout. A 3 x 2 image at scale
    // 4 takes 12 * 8 = 96 bytes.
    std::vector<std::uint8_t> greys(width * height);
    auto out = greys.begin();
    for (int y = 0; y < image.height(); ++y) {
        const auto rowStart = out;
        for (int x = 0; x < image.width(); ++x)
            out = std::fill_n(out, scale, greyOf[static_cast<std::size_t>(image.pixel(x, y))]);
        // The other scale - 1 rows of this picture row are copies of the first.
        for (int repeat = 1; repeat < scale; ++repeat)
            out = std::copy(rowStart, rowStart + static_cast<std::ptrdiff_t>(width), out);
    }
    return WithGreyportMark(EncodeGreyPng(static_cast<int>(width), static_cast<int>(height), greys));
}

std::vector<std::uint8_t> BitmapAsColourPng(const Bitmap& image) {
    std::vector<std::uint8_t> rgb;
    // Three bytes a pixel, reserved at once so the inserts below do not reallocate.
    rgb.reserve(static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.height()) * 3);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const Colour c = image.colourOf(image.pixel(x, y));
            rgb.insert(rgb.end(), {c.r, c.g, c.b});
        }
    return WithGreyportMark(EncodeColourPng(image.width(), image.height(), rgb));
}

}  // namespace greyport
