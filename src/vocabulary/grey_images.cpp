/*
 * Builds the grey palettes and sets up the pipeline's four images, all through one helper, so that
 * size, format and palette go on in the same order for each.
 */
#include "vocabulary/grey_images.h"

namespace greyport {

Palette MakePalette(int n) {
    Palette p(static_cast<std::size_t>(n));
    for (int a = 0; a < n; ++a) {
        // For n = 4 the entries are 0, 85, 170 and 255; for n = 256 each is its own index. n = 1
        // would divide by zero.
        const auto v = static_cast<std::uint8_t>((a * 255) / (n - 1));
        p[static_cast<std::size_t>(a)] = {v, v, v};
    }
    return p;
}

Palette ScreenPalette(const LevelGreys& greys) {
    Palette p(greys.size());
    for (std::size_t level = 0; level < greys.size(); ++level) {
        const auto v = static_cast<std::uint8_t>(greys[level]);
        p[level] = {v, v, v};
    }
    return p;
}

namespace {

void setUp(Bitmap& image, int width, int height, PixelFormat format, int greys) {
    image.setSize(width, height);
    image.setPixelFormat(format);
    image.setPalette(MakePalette(greys));
}

}  // namespace

GreyImages::GreyImages() {
    setUp(screen, kScreenWidth, kScreenHeight, PixelFormat::pf8bit, 4);
    setUp(ico, kIconWidth, kIconHeight, PixelFormat::pf1bit, 2);
    setUp(sourcebitmap, 0, 0, PixelFormat::pf8bit, 256);
    setUp(layoutbitmap, kScreenWidth, kScreenHeight, PixelFormat::pf8bit, 256);
}

}  // namespace greyport
