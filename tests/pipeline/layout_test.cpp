#include "pipeline/layout.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "picture_rows.h"
#include "pipeline/stretch_placement.h"
#include "platform/error.h"
#include "vocabulary/grey_images.h"
#include "vocabulary/mode_choices.h"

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

std::vector<std::string> rowsOf(const Bitmap& b) {
    std::vector<std::string> rows;
    for (int y = 0; y < b.height(); ++y) rows.emplace_back(b.ScanLine(y), b.ScanLine(y) + b.width());
    return rows;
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
                             StretchMode::Full, StretchMode::Fill}) {
        LayOut(mode, source, images.layoutbitmap);
        EXPECT_EQ(countNotWhite(images.layoutbitmap), 0);
    }
}

// Fill shows an 8:5 part (the screen with widths at 5/4), rounded, the
// rest cut off evenly with an odd pixel more at the right or bottom.
TEST(ShowFillPart, CutsTheOverflowEvenly) {
    const struct {
        int width, height;
        PixelRect expected;
    } cases[] = {
        {4, 2, {0, 0, 3, 2}},          // (8 * 2 + 2) / 5 = 3 wide; the one column left comes off the right
        {5, 2, {1, 0, 3, 2}},          // two columns left, one each side
        {320, 200, {0, 0, 320, 200}},  // exactly 8:5
        {240, 120, {24, 0, 192, 120}},
        {640, 480, {0, 40, 640, 400}},  // (5 * 640 + 4) / 8 = 400 high
        {3, 4, {0, 1, 3, 2}},           // (15 + 4) / 8 = 2 high; the odd row comes off the bottom
        {1, 1, {0, 0, 1, 1}},
        {1, 1000, {0, 499, 1, 1}},  // never less than a pixel
        {1000, 1, {499, 0, 2, 1}},
    };
    for (const auto& c : cases) EXPECT_EQ(ShowFillPart(c.width, c.height), c.expected) << c.width << " x " << c.height;
}

std::vector<std::vector<int>> pixelsAt(const Bitmap& b, const std::vector<std::pair<int, int>>& points) {
    std::vector<std::vector<int>> values;
    for (const auto& [x, y] : points) values.push_back({x, y, b.pixel(x, y)});
    return values;
}

// The 4 x 2 picture
//   10 20 30 40
//   50 60 70 80
// in Fill shows its 3 x 2 part at the left over the whole screen: screen
// column x takes column (2x + 1) * 3 div 480, so 0-79 the first, 80-159 the
// second, 160-239 the third; rows 0-59 the first row, 60-119 the second. The
// last column (40, 80) is cut off. Area agrees: each screen pixel lies
// within one picture pixel.
TEST(LayOut, FillCoversTheScreenWithTheShownPart) {
    const Bitmap source = PictureFromRows({{10, 20, 30, 40}, {50, 60, 70, 80}});
    const std::vector<std::pair<int, int>> points = {{0, 0}, {79, 0}, {80, 0}, {159, 59}, {160, 0}, {239, 0}, {0, 60}, {239, 119}};
    const std::vector<std::vector<int>> expected = {{0, 0, 10}, {79, 0, 10}, {80, 0, 20}, {159, 59, 20},
                                                    {160, 0, 30}, {239, 0, 30}, {0, 60, 50}, {239, 119, 70}};
    for (const Resample resample : {Resample::Nearest, Resample::Area}) {
        GreyImages images;
        EXPECT_EQ(LayOut(StretchMode::Fill, source, images.layoutbitmap, {resample, false}), (Rect{0, 0, 240, 120}));
        EXPECT_EQ(pixelsAt(images.layoutbitmap, points), expected);
        EXPECT_EQ(countNotWhite(images.layoutbitmap), 240 * 120);
    }
}

TEST(LayOut, ReturnsThePartOfTheScreenThePictureCovers) {
    GreyImages images;
    Bitmap& source = images.sourcebitmap;
    source.setSize(640, 480);
    EXPECT_EQ(LayOut(StretchMode::Fit45, source, images.layoutbitmap), (Rect{20, 0, 220, 120}));
    source.setSize(240, 120);
    EXPECT_EQ(LayOut(StretchMode::Aspect45, source, images.layoutbitmap), (Rect{0, 0, 240, 120})) << "clipped";
    source.setSize(1000, 1);
    EXPECT_TRUE(LayOut(StretchMode::Fit, source, images.layoutbitmap).empty());
}

// A crop is laid out as the picture of its pixels alone would be: the same
// rectangle, and area sampling reads nothing beside it.
TEST(LayOut, LaysOutTheCropAsAPictureOfItsOwn) {
    Bitmap source;
    source.setSize(37, 23);
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 37; ++x) source.ScanLine(y)[x] = static_cast<std::uint8_t>(x % 3 == 0 ? 250 : 11 * x + 7 * y);
    const PixelRect crop{5, 3, 17, 11};
    Bitmap cropped;
    cropped.setSize(crop.width, crop.height);
    for (int y = 0; y < crop.height; ++y)
        for (int x = 0; x < crop.width; ++x) cropped.ScanLine(y)[x] = source.ScanLine(crop.y + y)[crop.x + x];
    for (const StretchChoice& stretch : StretchChoices())
        for (const Sampling sampling : {Sampling{Resample::Nearest, false}, Sampling{Resample::Area, false},
                                        Sampling{Resample::Area, true}}) {
            GreyImages byCrop, byHand;
            const Rect r = LayOut(stretch.value, source, byCrop.layoutbitmap, sampling, crop);
            EXPECT_EQ(r, LayOut(stretch.value, cropped, byHand.layoutbitmap, sampling));
            EXPECT_EQ(rowsOf(byCrop.layoutbitmap), rowsOf(byHand.layoutbitmap))
                << stretch.name << " " << static_cast<int>(sampling.resample) << sampling.linearLight;
        }
}

// By hand: the row 200 0 100 200 cropped to its middle two pixels and laid
// out Full by area: screen column 0 covers 2/240 of the crop's first pixel
// (0), column 239 the last 2/240 of its second (100); without the crop
// they would take the picture's 200s.
TEST(LayOut, AreaAveragesOnlyInsideTheCrop) {
    const Bitmap source = PictureFromRows({{200, 0, 100, 200}});
    GreyImages images;
    LayOut(StretchMode::Full, source, images.layoutbitmap, {Resample::Area, false}, PixelRect{1, 0, 2, 1});
    EXPECT_EQ(images.layoutbitmap.pixel(0, 0), 0);
    EXPECT_EQ(images.layoutbitmap.pixel(119, 60), 0);
    EXPECT_EQ(images.layoutbitmap.pixel(120, 60), 100);
    EXPECT_EQ(images.layoutbitmap.pixel(239, 119), 100);
}

TEST(LayOut, RefusesACropNotInsideThePictureBeforeDrawing) {
    GreyImages images;
    images.sourcebitmap.setSize(400, 300);
    images.layoutbitmap.ScanLine(0)[0] = 7;
    const PixelRect outside[] = {{10, 10, 500, 500}, {-1, 0, 10, 10}, {0, -1, 10, 10}, {0, 0, 0, 10},
                                 {0, 0, 10, 0},      {391, 0, 10, 10}, {0, 291, 10, 10}};
    for (const PixelRect& crop : outside)
        EXPECT_THROW(LayOut(StretchMode::Fit45, images.sourcebitmap, images.layoutbitmap, {}, crop), Error)
            << crop.x << "," << crop.y << "," << crop.width << "," << crop.height;
    EXPECT_EQ(images.layoutbitmap.pixel(0, 0), 7);
    try {
        LayOut(StretchMode::Fit45, images.sourcebitmap, images.layoutbitmap, {}, PixelRect{10, 10, 500, 500});
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "Crop 10,10,500,500 is not inside the picture (400 x 300 pixels)");
    }
    for (const PixelRect& crop : {PixelRect{0, 0, 400, 300}, PixelRect{399, 299, 1, 1}, PixelRect{390, 290, 10, 10}})
        EXPECT_NO_THROW(LayOut(StretchMode::Fit45, images.sourcebitmap, images.layoutbitmap, {}, crop));
}

}  // namespace
}  // namespace greyport
