/*
 * Checks the spacing of the palette greys and the state in which a new GreyImages holds its four
 * images: size, pixel format, palette and, for the screen and the icon, white pixels.
 */
#include "vocabulary/grey_images.h"

#include <gtest/gtest.h>

namespace greyport {
namespace {

// Also fails the running test on any entry that is not a pure grey, then goes on with its red
// value.
std::vector<int> greys(const Palette& p) {
    std::vector<int> out;
    for (const Colour& c : p) {
        EXPECT_TRUE(c.r == c.g && c.g == c.b);
        out.push_back(c.r);
    }
    return out;
}

TEST(MakePalette, SpacesGreysEvenly) {
    // Entry k of n is 255 * k / (n - 1): 255 * 1 / 3 = 85.
    EXPECT_EQ(greys(MakePalette(4)), (std::vector<int>{0, 85, 170, 255}));
    EXPECT_EQ(greys(MakePalette(2)), (std::vector<int>{0, 255}));
    const std::vector<int> ramp = greys(MakePalette(256));
    for (int k = 0; k < 256; ++k) EXPECT_EQ(ramp[static_cast<std::size_t>(k)], k);
}

TEST(GreyImages, SetsUpTheFourImages) {
    GreyImages images;
    struct Expect {
        // A reference, so the table looks at the images themselves and must not outlive them.
        const Bitmap& image;
        int width, height;
        PixelFormat format;
        int greys;
    } expected[] = {
        {images.screen, 240, 120, PixelFormat::pf8bit, 4},
        {images.ico, 40, 32, PixelFormat::pf1bit, 2},
        {images.sourcebitmap, 0, 0, PixelFormat::pf8bit, 256},
        {images.layoutbitmap, 240, 120, PixelFormat::pf8bit, 256},
    };
    for (const Expect& e : expected) {
        EXPECT_EQ(e.image.width(), e.width);
        EXPECT_EQ(e.image.height(), e.height);
        EXPECT_EQ(e.image.pixelFormat(), e.format);
        EXPECT_EQ(e.image.palette(), MakePalette(e.greys));
    }
    // 3 is the last entry of the four-grey palette, 255.
    EXPECT_EQ(images.screen.pixel(10, 10), 3) << "the screen comes out white";
    // Byte 4 of a 40-pixel row holds pixels 32 to 39, so this is the bottom right end of the icon;
    // a set bit is white.
    EXPECT_EQ(images.ico.ScanLine(31)[4], 0xFF) << "the icon comes out white";
}

}  // namespace
}  // namespace greyport
