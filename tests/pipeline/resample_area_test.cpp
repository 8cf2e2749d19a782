#include "pipeline/resample_area.h"

#include <gtest/gtest.h>

#include <vector>

#include "picture_rows.h"
#include "pipeline/layout.h"
#include "pipeline/linear_light.h"
#include "vocabulary/grey_images.h"

namespace greyport {
namespace {

using Rows = std::vector<std::vector<int>>;

Rows rowsOf(const Bitmap& b) {
    Rows rows(static_cast<std::size_t>(b.height()));
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) rows[static_cast<std::size_t>(y)].push_back(b.pixel(x, y));
    return rows;
}

struct AreaCase {
    const char* what;
    Bitmap source;
    Rect r;
    int targetWidth, targetHeight;
    bool linearLight;
    Rows expected;
};

// Along an axis, target pixel j of a span-long rectangle covers the source
// from j x size / span to (j + 1) x size / span; the comments give the
// weights of the source pixels it covers, in 1/span of a source pixel.
const AreaCase kCases[] = {
    // 3 -> 2: weights 2, 1 | 1, 2 of 3: (2 x 0 + 100) / 3 = 33.3; (100 + 2 x 200) / 3 = 166.7.
    {"one and a half pixels each", PictureFromRows({{0, 100, 200}}), {0, 0, 2, 1}, 2, 1, false, {{33, 167}}},
    // 2 -> 1: (0 + 1) / 2 = 0.5 rounds up.
    {"halves round up", PictureFromRows({{0, 1}}), {0, 0, 1, 1}, 1, 1, false, {{1}}},
    // 3 x 3 -> 2 x 2, both axes weighted 2, 1 | 1, 2 of 3 (products of 9):
    // (4 x 0 + 2 x 30 + 2 x 90 + 120) / 9 = 40; (2 x 30 + 4 x 60 + 120 + 2 x 150) / 9 = 80;
    // (2 x 90 + 120 + 4 x 180 + 2 x 210) / 9 = 160; (120 + 2 x 150 + 2 x 210 + 4 x 240) / 9 = 200.
    {"fractions on both axes",
     PictureFromRows({{0, 30, 60}, {90, 120, 150}, {180, 210, 240}}),
     {0, 0, 2, 2},
     2,
     2,
     false,
     {{40, 80}, {160, 200}}},
    // 2 -> 3: the middle target pixel straddles both source pixels, 1 and 1 of 2.
    {"enlarging", PictureFromRows({{0, 200}}), {0, 0, 3, 1}, 3, 1, false, {{0, 100, 200}}},
    // Narrower than the target: rows 3 -> 2 weighted 2, 1 | 1, 2 of 3, columns 2 -> 3 as above.
    // Row 0: column sums 2 x 0 + 60 = 60 and 2 x 200 + 60 = 460; 2 x 60 / 6 = 20, (60 + 460) / 6 = 86.7,
    // 2 x 460 / 6 = 153.3. Row 1: 60 + 2 x 90 = 240 and 60 + 2 x 30 = 120; 80, 60, 40.
    {"narrow, shrinking down and enlarging across",
     PictureFromRows({{0, 200}, {60, 60}, {90, 30}}),
     {0, 0, 3, 2},
     3,
     2,
     false,
     {{20, 87, 153}, {80, 60, 40}}},
    // Wide enough, enlarging down: 2 rows -> 3, the middle row half of each.
    {"enlarging down", PictureFromRows({{0, 100}, {200, 200}}), {0, 0, 1, 3}, 1, 3, false, {{50}, {125}, {200}}},
    // 5 -> 2: weights 2, 2, 1 | 1, 2, 2 of 5: (20 + 40 + 30) / 5 = 18; (30 + 2 x 50 + 2 x 255) / 5 = 128.
    {"whole pixels between the edges", PictureFromRows({{10, 20, 30, 50, 255}}), {0, 0, 2, 1}, 2, 1, false, {{18, 128}}},
    // One to one: a plain copy; column 0 of r falls off the left, and the
    // target pixel right of r keeps its white.
    {"clipped at the edges", PictureFromRows({{10, 20, 30}}), {-1, 0, 2, 1}, 3, 1, false, {{20, 30, 255}}},
    // Black and white in equal parts are half the light, which is grey 188
    // (0.5 ^ (1 / 2.4) x 1.055 - 0.055 = 0.7354 of 255 = 187.5 before rounding
    // the intensity scale, 32768 of 65535, a hair above a half).
    {"linear light", PictureFromRows({{0, 255}}), {0, 0, 1, 1}, 1, 1, true, {{188}}},
    {"linear light keeps a flat grey", PictureFromRows({{77, 77, 77}}), {0, 0, 2, 1}, 2, 1, true, {{77, 77}}},
};

TEST(AreaDraw, AveragesTheCoveredAreaExactly) {
    for (const AreaCase& c : kCases) {
        Bitmap target;
        target.setSize(c.targetWidth, c.targetHeight);  // new area is white
        AreaDraw(c.r, c.source, target, c.linearLight);
        EXPECT_EQ(rowsOf(target), c.expected) << c.what;
    }
}

TEST(LinearLight, EveryGreySurvivesTheRoundTrip) {
    const auto& linear = LinearOfGrey();
    EXPECT_EQ(linear[0], 0);
    EXPECT_EQ(linear[255], kLinearWhite);
    for (int g = 0; g < 256; ++g) {
        EXPECT_EQ(GreyOfLinear(linear[static_cast<std::size_t>(g)]), g);
        if (g > 0) {
            EXPECT_GT(linear[static_cast<std::size_t>(g)], linear[static_cast<std::size_t>(g - 1)]);
        }
    }
}

// Area fills exactly the rectangle nearest fills, in every mode, and where
// each layout pixel covers one source pixel (None) it agrees with nearest.
TEST(AreaLayout, FillsTheSameRectangleAsNearest) {
    Bitmap source;
    source.setSize(300, 100);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 300; ++x) source.ScanLine(y)[x] = static_cast<std::uint8_t>((x + y) % 200);  // never white
    GreyImages nearest, area;
    for (StretchMode mode : {StretchMode::None, StretchMode::Aspect45, StretchMode::Fit, StretchMode::Fit45, StretchMode::Full}) {
        LayOut(mode, source, nearest.layoutbitmap);
        LayOut(mode, source, area.layoutbitmap, {Resample::Area, false});
        const Rect r = LayoutRect(mode, 300, 100);
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 240; ++x) {
                const bool inside = x >= r.left && x < r.right && y >= r.top && y < r.bottom;
                ASSERT_EQ(area.layoutbitmap.pixel(x, y) != 255, inside) << static_cast<int>(mode) << " at " << x << ", " << y;
                ASSERT_EQ(nearest.layoutbitmap.pixel(x, y) != 255, inside) << static_cast<int>(mode) << " at " << x << ", " << y;
            }
        if (mode == StretchMode::None) {
            EXPECT_EQ(rowsOf(area.layoutbitmap), rowsOf(nearest.layoutbitmap));
        }
    }
}

}  // namespace
}  // namespace greyport
