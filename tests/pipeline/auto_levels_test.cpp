#include "pipeline/auto_levels.h"

#include <gtest/gtest.h>

#include <map>

#include "vocabulary/grey_images.h"

namespace greyport {
namespace {

std::array<std::uint64_t, 256> histogramOf(const std::map<int, std::uint64_t>& counts) {
    std::array<std::uint64_t, 256> histogram{};
    for (const auto& [grey, count] : counts) histogram[static_cast<std::size_t>(grey)] = count;
    return histogram;
}

TEST(SpreadOf, FindsTheGreysWithAHundredthOfThePixelsBeyondThem) {
    const struct {
        std::map<int, std::uint64_t> counts;
        int low, high;
    } cases[] = {
        // 250 pixels: at least 3 at or below low (2 + 1 at 12), at or above high (3 at 240).
        {{{10, 2}, {12, 1}, {50, 200}, {200, 44}, {240, 3}}, 12, 240},
        // 100 pixels: one is enough, the darkest and lightest there are.
        {{{0, 1}, {128, 99}}, 0, 128},
        // 101 pixels need 2: the lone 0 and 255 do not count.
        {{{0, 1}, {128, 99}, {255, 1}}, 128, 128},
        {{}, 255, 0},
    };
    for (const auto& c : cases) {
        const GreySpread spread = SpreadOf(histogramOf(c.counts));
        EXPECT_EQ(spread.low, c.low);
        EXPECT_EQ(spread.high, c.high);
    }
}

// Worked with v(p) = clamp(((p - b) * f) div 128 + 128), f = 256 - c: low
// goes to 0 when (b - low) * f >= 16384 and high to 255 when
// (high - b) * f >= 16256 (div truncating toward zero).
TEST(LevelsFor, SendsTheSpreadToBlackAndWhite) {
    const struct {
        int low, high;
        ToneLevels expected;
    } cases[] = {
        // The full range: f = 128 needs b >= 128 and b <= 128; no gentler f works.
        {0, 255, {128, 128}},
        // 128 apart: f = 255 needs b >= 129 and b <= 128, so f = 256 (c = 0), b = 128.
        {64, 192, {128, 0}},
        {0, 128, {64, 0}},
        // 220 apart: f >= 32640 / 220, so 149 at least (c = 107); there b >= 130 and b <= 130.
        {20, 240, {130, 107}},
        // Two brightnesses reach both ends: the one nearest 128 wins, not the lower.
        // 254 apart: f = 130 (c = 126) needs b >= 127 and b <= 128, so b = 128.
        {0, 254, {128, 126}},
        // 168 apart: f = 196 (c = 60) needs b >= 85 and b <= 86, so b = 86.
        {1, 169, {86, 60}},
        // 50 apart cannot be spread to the ends: at f = 256, v = 2 (p - b) + 128 misses
        // 155 in all for b = 87 to 164; the misses are 78 and 77 at b = 125 (any other
        // f misses more, or, as f = 255 with b = 99, as much but lopsided: 129 and 26).
        {100, 150, {125, 0}},
        // Flat: left as it is.
        {90, 90, {128, 128}},
        {255, 0, {128, 128}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LevelsFor({c.low, c.high}), c.expected) << c.low << " to " << c.high;
}

// Only the picture's rectangle counts: the white margin around it would
// otherwise make 255 the lightest grey.
TEST(AutoLevels, CountsThePicturesOwnPixelsOnly) {
    GreyImages images;
    Bitmap& layout = images.layoutbitmap;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 240; ++x) layout.ScanLine(y)[x] = 255;
    const Rect picture{10, 10, 30, 20};  // 200 pixels: 2 needed beyond each end
    for (int y = 10; y < 20; ++y)
        for (int x = 10; x < 30; ++x) layout.ScanLine(y)[x] = 128;
    layout.ScanLine(10)[10] = layout.ScanLine(10)[11] = 20;
    layout.ScanLine(19)[29] = layout.ScanLine(19)[28] = 240;
    layout.ScanLine(15)[15] = 0;  // one alone does not count
    EXPECT_EQ(AutoLevels(layout, picture), (ToneLevels{130, 107}));
    EXPECT_EQ(AutoLevels(layout, Rect{}), (ToneLevels{128, 128})) << "no picture on the screen";
}

}  // namespace
}  // namespace greyport
