#include "pipeline/layout.h"

#include <gtest/gtest.h>

#include "pipeline/grey_images.h"

namespace greyport {
namespace {

struct LayoutCase {
    int width, height;
    StretchMode mode;
    Rect expected;
};

TEST(LayoutRect, PlacesPicturesByTheStretchModes) {
    using enum StretchMode;
    const LayoutCase cases[] = {
        {1, 1, None, {119, 59, 120, 60}},
        {1, 1, Aspect45, {119, 59, 120, 60}},
        {1, 1, Fit, {60, 0, 180, 120}},
        {1, 1, Fit45, {45, 0, 195, 120}},
        {1, 1, Full, {0, 0, 240, 120}},
        {240, 120, None, {0, 0, 240, 120}},
        {240, 120, Fit, {0, 0, 240, 120}},
        {240, 120, Fit45, {0, 12, 240, 108}},
        {240, 120, Aspect45, {-30, 0, 270, 120}},
        {480, 240, Fit, {0, 0, 240, 120}},
        {320, 200, Fit45, {0, 0, 240, 120}},
        {239, 119, Fit, {0, 1, 240, 119}},
        {300, 100, Fit, {0, 20, 240, 100}},
        {300, 100, Fit45, {0, 28, 240, 92}},
        {300, 100, Aspect45, {-67, 10, 308, 110}},
        {241, 121, None, {0, 0, 241, 121}},
        {300, 125, None, {-30, -2, 270, 123}},
        {640, 480, Fit, {40, 0, 200, 120}},
        {640, 480, Fit45, {20, 0, 220, 120}},
        {1000, 1, Fit, {0, 60, 240, 60}},
        {1000, 1, Fit45, {0, 60, 240, 60}},
        {1, 1000, Fit, {120, 0, 120, 120}},
        {1, 1000, Fit45, {120, 0, 120, 120}},
        {1, 20000000, Fit, {120, 0, 120, 120}},
    };
    for (const LayoutCase& c : cases)
        EXPECT_EQ(LayoutRect(c.mode, c.width, c.height), c.expected)
            << c.width << " x " << c.height << " mode " << static_cast<int>(c.mode);
}

TEST(LayoutRect, EmptyPicturesGetNoRectangle) {
    for (StretchMode mode : {StretchMode::None, StretchMode::Aspect45, StretchMode::Fit, StretchMode::Fit45}) {
        EXPECT_TRUE(LayoutRect(mode, 0, 0).empty());
        EXPECT_TRUE(LayoutRect(mode, 5, 0).empty());
        EXPECT_TRUE(LayoutRect(mode, 0, 5).empty());
    }
}

int countNotWhite(const Bitmap& b) {
    int n = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) n += b.pixel(x, y) != 255;
    return n;
}

TEST(LayOut, ClearsEverythingOutsideTheDestination) {
    GreyImages images;
    Bitmap& source = images.sourcebitmap;
    source.setSize(480, 240);
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 480; ++x) source.ScanLine(y)[x] = static_cast<std::uint8_t>(x % 200);
    LayOut(StretchMode::Full, source, images.layoutbitmap);
    EXPECT_EQ(images.layoutbitmap.pixel(0, 0), 1) << "column (2*0+1)*480 div 480 = 1";
    EXPECT_EQ(images.layoutbitmap.pixel(239, 119), (2 * 239 + 1) * 480 / 480 % 200);

    source.setSize(2, 2);
    LayOut(StretchMode::None, source, images.layoutbitmap);
    EXPECT_EQ(countNotWhite(images.layoutbitmap), 4) << "only the 2 x 2 picture at (119, 59)";
    EXPECT_NE(images.layoutbitmap.pixel(119, 59), 255);
    EXPECT_NE(images.layoutbitmap.pixel(120, 60), 255);

    source.setSize(0, 0);
    for (StretchMode mode : {StretchMode::None, StretchMode::Aspect45, StretchMode::Fit, StretchMode::Fit45,
                             StretchMode::Full}) {
        LayOut(mode, source, images.layoutbitmap);
        EXPECT_EQ(countNotWhite(images.layoutbitmap), 0);
    }
}

}  // namespace
}  // namespace greyport
