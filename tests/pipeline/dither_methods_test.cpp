// The error diffusions and ordered dithers on pictures small enough to work
// out by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "picture_rows.h"
#include "pipeline/modes.h"
#include "pipeline/tone.h"
#include "vocabulary/grey_images.h"

namespace greyport {
namespace {

using Rows = std::vector<std::vector<int>>;

// Levels of a small picture dithered by the mode at the start brightness
// and contrast (so v = p).
Rows levelsOf(DitherMode mode, bool serpentine, const Bitmap& input) {
    Bitmap screen = input;
    const auto tone = ToneTable(128, 128);
    DitherGenerator generator;
    const LevelGreys even = GreysOfLevels({});
    RowOf(mode).dither({input, screen, tone, serpentine, generator, even});
    Rows levels(static_cast<std::size_t>(screen.height()));
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x) levels[static_cast<std::size_t>(y)].push_back(screen.pixel(x, y));
    return levels;
}

// One picture on which every kernel, and every kernel run serpentine, gives
// a result of its own.
Bitmap mixed() {
    return PictureFromRows({{140, 220, 220, 60}, {210, 70, 30, 210}, {20, 20, 110, 210}, {220, 30, 220, 50}});
}

struct MethodCase {
    const char* name;
    DitherMode mode;
    bool serpentine;
    Bitmap input;
    Rows expected;
};

// For the error diffusions the comment lists w, the grey plus the error
// received, of each pixel, left to right in each row (serpentine visits the
// odd rows right to left). A pixel's level is the nearest of 0, 85, 170, 255 (w >= 43, 128,
// 213 step up), its error e = w - 85 x level; each share but the next
// pixel's is e x weight / divisor truncated toward zero, and the next pixel
// takes the rest. E.g. Floyd-Steinberg at (0, 0): w = 140, level 2, e = -30;
// below-left -90/16 = -5, below -150/16 = -9, below-right -30/16 = -1, so
// the next pixel gets -30 + 15 = -15 and its w is 220 - 15 = 205.
//
// For the ordered dithers a pixel is raised above v div 85 where
// t = ((2 x rank + 1) x 85) div (2 x cells) < v mod 85.
const MethodCase kCases[] = {
    // w: 140 205 237 51 | 207 94 27 212 | 32 43 105 234 | 223 8 226 31
    {"floyd-steinberg", DitherMode::FloydSteinberg, false, mixed(), {{2, 2, 3, 1}, {2, 1, 0, 2}, {0, 1, 1, 3}, {3, 0, 3, 0}}},
    // w: 140 205 237 51 | 212 93 35 199 | 33 46 104 235 | 241 39 201 45
    {"floyd-steinberg serpentine", DitherMode::FloydSteinberg, true, mixed(), {{2, 2, 3, 1}, {2, 1, 0, 2}, {0, 1, 1, 3}, {3, 0, 2, 1}}},
    // Passes on 6/8 only. w: 140 213 211 60 | 202 71 26 215 | 20 26 118 212 | 229 34 237 55
    {"atkinson", DitherMode::Atkinson, false, mixed(), {{2, 3, 2, 1}, {2, 1, 0, 3}, {0, 0, 1, 2}, {3, 0, 3, 1}}},
    // w: 140 213 211 60 | 205 76 33 212 | 20 27 130 214 | 241 30 212 45
    {"atkinson serpentine", DitherMode::Atkinson, true, mixed(), {{2, 3, 2, 1}, {2, 1, 0, 2}, {0, 0, 2, 3}, {3, 0, 2, 1}}},
    // w: 140 210 228 52 | 209 78 25 216 | 25 35 121 217 | 232 33 233 43
    {"jarvis", DitherMode::Jarvis, false, mixed(), {{2, 2, 3, 1}, {2, 1, 0, 3}, {0, 0, 1, 3}, {3, 0, 3, 1}}},
    // w: 140 210 228 52 | 211 84 38 206 | 26 42 132 205 | 237 26 217 59
    {"jarvis serpentine", DitherMode::Jarvis, true, mixed(), {{2, 2, 3, 1}, {2, 1, 0, 2}, {0, 0, 2, 2}, {3, 0, 3, 1}}},
    // w: 140 207 232 56 | 207 86 30 217 | 27 35 126 223 | 232 35 240 40
    {"stucki", DitherMode::Stucki, false, mixed(), {{2, 2, 3, 1}, {2, 1, 0, 3}, {0, 0, 1, 3}, {3, 0, 3, 0}}},
    // w: 140 207 232 56 | 215 90 38 204 | 13 29 130 201 | 209 49 210 57
    {"stucki serpentine", DitherMode::Stucki, true, mixed(), {{2, 2, 3, 1}, {3, 1, 0, 2}, {0, 0, 2, 2}, {2, 1, 2, 1}}},
    // w: 140 208 230 56 | 206 83 26 211 | 30 41 138 220 | 230 29 222 34
    {"burkes", DitherMode::Burkes, false, mixed(), {{2, 2, 3, 1}, {2, 1, 0, 2}, {0, 0, 2, 3}, {3, 0, 3, 0}}},
    // w: 140 208 230 56 | 209 84 32 202 | 31 43 114 228 | 237 34 209 45
    {"burkes serpentine", DitherMode::Burkes, true, mixed(), {{2, 2, 3, 1}, {2, 1, 0, 2}, {0, 1, 1, 3}, {3, 0, 2, 1}}},
    // w: 140 208 229 55 | 209 79 23 213 | 27 34 118 212 | 233 40 243 56
    {"sierra", DitherMode::Sierra, false, mixed(), {{2, 2, 3, 1}, {2, 1, 0, 3}, {0, 0, 1, 2}, {3, 0, 3, 1}}},
    // w: 140 208 229 55 | 206 78 34 205 | 27 39 133 209 | 231 32 221 59
    {"sierra serpentine", DitherMode::Sierra, true, mixed(), {{2, 2, 3, 1}, {2, 1, 0, 2}, {0, 0, 2, 2}, {3, 0, 3, 1}}},
    // w: 140 208 227 57 | 208 82 29 215 | 28 35 128 198 | 227 25 225 44
    {"sierra-two-row", DitherMode::SierraTwoRow, false, mixed(), {{2, 2, 3, 1}, {2, 1, 0, 3}, {0, 0, 2, 2}, {3, 0, 3, 1}}},
    // w: 140 208 227 57 | 216 87 35 204 | 15 31 133 212 | 244 42 209 54
    {"sierra-two-row serpentine", DitherMode::SierraTwoRow, true, mixed(), {{2, 2, 3, 1}, {3, 1, 0, 2}, {0, 0, 2, 2}, {3, 0, 2, 1}}},
    // w: 140 204 238 51 | 211 95 24 214 | 32 44 85 200 | 218 1 228 42
    {"sierra-lite", DitherMode::SierraLite, false, mixed(), {{2, 2, 3, 1}, {2, 1, 0, 3}, {0, 1, 1, 2}, {3, 0, 3, 0}}},
    // w: 140 204 238 51 | 216 92 34 202 | 11 19 130 206 | 204 43 205 59
    {"sierra-lite serpentine", DitherMode::SierraLite, true, mixed(), {{2, 2, 3, 1}, {3, 1, 0, 2}, {0, 0, 2, 2}, {2, 1, 2, 1}}},
    // Ranks 0 8 2 10 / 12 4 14 6 / 3 11 1 9 / 15 7 13 5, t = 2 7 13 18 23 29 34 39 45 50 55 61 66 71 77 82.
    // v mod 85 = 3 raises rank 0; 24 ranks 0-4; 40 ranks 0-7; 60 ranks 0-10.
    {"bayer4",
     DitherMode::Bayer4,
     false,
     PictureFromRows({{88, 88, 88, 88}, {109, 109, 109, 109}, {210, 210, 210, 210}, {230, 230, 230, 230}}),
     {{2, 1, 1, 1}, {1, 2, 1, 1}, {3, 2, 3, 2}, {2, 3, 2, 3}}},
    // Ranks 0 32 8 40 2 34 10 42 / 48 16 56 24 50 18 58 26, t = ((2 x rank + 1) x 85) div 128.
    // v mod 85 = 20 raises ranks 0-14 (t(14) = 19, t(15) = 20); 50 raises ranks 0-37 (t(37) = 49, t(38) = 51).
    {"bayer8",
     DitherMode::Bayer8,
     false,
     PictureFromRows({{105, 105, 105, 105, 105, 105, 105, 105}, {220, 220, 220, 220, 220, 220, 220, 220}}),
     {{2, 1, 2, 1, 2, 1, 2, 1}, {2, 3, 2, 3, 2, 3, 2, 3}}},
    // The four greys of the levels stay flat whatever the mask: v mod 85 = 0 raises nothing.
    {"blue-noise",
     DitherMode::BlueNoise,
     false,
     PictureFromRows({{0, 85, 170, 255, 0, 85, 170, 255}, {255, 170, 85, 0, 255, 170, 85, 0}}),
     {{0, 1, 2, 3, 0, 1, 2, 3}, {3, 2, 1, 0, 3, 2, 1, 0}}},
};

TEST(DitherMethods, GiveTheLevelsWorkedOutByHand) {
    for (const MethodCase& c : kCases) EXPECT_EQ(levelsOf(c.mode, c.serpentine, c.input), c.expected) << c.name;
}

TEST(DitherMethods, ErrorDiffusionKeepsTheFourGreysFlat) {
    const Bitmap flat = PictureFromRows({{0, 85, 170, 255}, {255, 170, 85, 0}, {85, 85, 170, 170}, {0, 255, 0, 255}});
    const Rows expected = {{0, 1, 2, 3}, {3, 2, 1, 0}, {1, 1, 2, 2}, {0, 3, 0, 3}};
    for (int m = static_cast<int>(DitherMode::FloydSteinberg); m <= static_cast<int>(DitherMode::SierraLite); ++m)
        for (bool serpentine : {false, true})
            EXPECT_EQ(levelsOf(static_cast<DitherMode>(m), serpentine, flat), expected) << m << " " << serpentine;
}

// In the pipeline every new mode works on the mapped greys and leaves the
// random dither's generator alone.
TEST(DitherMethods, RenderMapsThroughBrightnessAndContrastFirst) {
    GreyImages images;
    DitherGenerator generator;
    for (int m = static_cast<int>(DitherMode::FloydSteinberg); m <= static_cast<int>(DitherMode::Dbs); ++m) {
        for (const auto& [grey, brightness, level] : {std::tuple{64, 0, 3}, std::tuple{100, 256, 0}}) {
            for (int y = 0; y < kScreenHeight; ++y)
                std::fill_n(images.layoutbitmap.ScanLine(y), kScreenWidth, static_cast<std::uint8_t>(grey));
            RenderScreen(images.layoutbitmap, images.screen, {brightness, 0, static_cast<DitherMode>(m), true}, generator);
            for (int y = 0; y < kScreenHeight; ++y)
                for (int x = 0; x < kScreenWidth; ++x)
                    ASSERT_EQ(images.screen.pixel(x, y), level) << "mode " << m << " grey " << grey << " at " << x << ", " << y;
        }
    }
    EXPECT_EQ(generator.state(), 0u);
}

}  // namespace
}  // namespace greyport
