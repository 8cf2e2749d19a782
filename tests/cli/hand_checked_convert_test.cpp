// Screens of add-ins made by greyport-cli convert with the settings only the
// tool has (area sampling, linear light, error diffusion), worked out by hand
// in the comments rather than taken from Conversion, so that a setting lost
// anywhere between the command line and the file shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bmp_bytes.h"
#include "cli/run_cli.h"
#include "greys.h"
#include "temp_folder.h"
#include "test_files.h"

namespace greyport {
namespace {

using test::Bytes;

// The screen of an add-in as 120 rows of 240 digits, one level (0 black to 3
// white) a pixel. The file ends with the two planes of 120 rows of 30
// bytes, the leftmost pixel in bit 7; the first plane holds bit 1 of each
// level, the second bit 0, a bit set where that bit of the level is 0.
std::vector<std::string> screenOf(const Bytes& addin) {
    constexpr std::size_t kPlane = 3600;
    std::vector<std::string> rows(120, std::string(240, '?'));
    if (addin.size() < 2 * kPlane) return rows;
    const std::size_t planes = addin.size() - 2 * kPlane;
    for (std::size_t y = 0; y < 120; ++y)
        for (std::size_t x = 0; x < 240; ++x) {
            const std::size_t at = planes + y * 30 + x / 8;
            const unsigned bit = 7 - x % 8;
            const int high = (addin[at] >> bit) & 1, low = (addin[at + kPlane] >> bit) & 1;
            rows[y][x] = static_cast<char>('0' + 2 * (1 - high) + (1 - low));
        }
    return rows;
}

struct HandCheckedCase {
    const char* name;
    std::vector<std::string> options;
    std::vector<std::string> levels;  // what the case's picture comes out as; see each fixture
};

void PrintTo(const HandCheckedCase& c, std::ostream* os) { *os << c.name; }
std::string caseName(const ::testing::TestParamInfo<HandCheckedCase>& c) { return c.param.name; }

// Converts the picture with the options, the tone at its defaults
// (brightness and contrast 128), and returns the add-in's screen.
std::vector<std::string> convertedScreen(const Bytes& bmp, const std::vector<std::string>& options) {
    TempFolder folder("greyport-hand-cli");
    const std::string picture = (folder.path() / "hand.bmp").string();
    const std::string addin = (folder.path() / "hand.adn").string();
    test::WriteFile(picture, bmp);
    std::vector<std::string> args{"convert", picture, "-o", addin};
    args.insert(args.end(), options.begin(), options.end());
    const CliRun run = RunCli(args);
    EXPECT_EQ(run.status, 0) << run.err;
    return screenOf(test::ReadFile(addin));
}

void expectRows(const std::vector<std::string>& screen, const std::vector<std::string>& expected) {
    ASSERT_EQ(screen.size(), expected.size());
    for (std::size_t y = 0; y < screen.size(); ++y) EXPECT_EQ(screen[y], expected[y]) << "row " << y;
}

// Tone: at brightness b = 128 and contrast c = 128 a grey p maps to
// ((p - b) * (256 - c)) div 128 + 128 = (p - 128) * 128 div 128 + 128 = p,
// and dither none makes it level p div 64.
//
// Sampling: a 480 x 1 picture of six pairs of greys, repeated 40 times,
// under --stretch full covers the screen; screen column x falls on picture
// columns 2x and 2x + 1, half of each, and every screen row on the one
// picture row. So column x shows pair x mod 6, the same in every row.
//   nearest takes the picture pixel at the column's middle,
//           ((2x + 1) * 480) div (2 * 240) = 2x + 1: the pair's second grey b.
//   area    weighs each of the pair by 240 of the 480 parts and rounds half
//           up: (240a + 240b + 240) div 480 = (a + b + 1) div 2.
//   linear  does the same with intensities L(g) = round(65535 * ((g/255 +
//           0.055) / 1.055)^2.4) (only g = 0 falls under 0.04045 and gives 0),
//           then takes the grey g whose band, from L(g - 0.5) up to below
//           L(g + 0.5) unrounded then rounded, holds the mean.
//
//   pair      nearest   area      linear: L(a) + L(b) -> mean -> grey (its band)
//   0, 255    255 -> 3  128 -> 2  0 + 65535     -> 32768 -> 188 (32761..33152) -> 2
//   127, 128  128 -> 2  128 -> 2  13909 + 14146 -> 14028 -> 128 (14027..14265) -> 2
//   0, 127    127 -> 1   64 -> 1  0 + 13909     ->  6955 ->  92 (6935..7092)   -> 1
//   0, 200    200 -> 3  100 -> 1  0 + 37852     -> 18926 -> 146 (18696..18978) -> 2
//   100, 255  255 -> 3  178 -> 2  8352 + 65535  -> 36944 -> 198 (36799..37217) -> 3
//   0, 110    110 -> 1   55 -> 0  0 + 10219     ->  5110 ->  79 (5058..5189)   -> 1
//
// (L(127) = 65535 * 0.212231 = 13908.5, L(128) = 65535 * 0.215861 = 14146.4,
// L(200) = 65535 * 0.577580 = 37851.7, L(100) = 65535 * 0.127438 = 8351.6,
// L(110) = 65535 * 0.155926 = 10218.6.)
Bytes pairsPicture() {
    const std::vector<std::uint8_t> pairs{0, 255, 127, 128, 0, 127, 0, 200, 100, 255, 0, 110};
    std::vector<std::uint8_t> row;
    for (int k = 0; k < 40; ++k) row.insert(row.end(), pairs.begin(), pairs.end());
    return test::MakeBmp({.width = 480, .height = 1, .colours = test::GreyRamp(256), .pixels = test::Rows({row})});
}

class HandCheckedSamplingTest : public ::testing::TestWithParam<HandCheckedCase> {};

TEST_P(HandCheckedSamplingTest, EveryColumnShowsItsPairAsWorkedOut) {
    const HandCheckedCase& c = GetParam();
    std::vector<std::string> options{"--stretch", "full", "--dither", "none"};
    options.insert(options.end(), c.options.begin(), c.options.end());
    std::string row;
    for (int k = 0; k < 40; ++k) row += c.levels[0];
    expectRows(convertedScreen(pairsPicture(), options), std::vector<std::string>(120, row));
}

INSTANTIATE_TEST_SUITE_P(Resample, HandCheckedSamplingTest,
                         ::testing::Values(HandCheckedCase{"Nearest", {}, {"321331"}},
                                           HandCheckedCase{"Area", {"--resample", "area"}, {"221120"}},
                                           HandCheckedCase{"AreaLinear", {"--resample", "area", "--linear"}, {"221231"}}),
                         caseName);

// Floyd-Steinberg: a 4 x 2 picture under --stretch none lands at columns
// 118..121 of rows 59 and 60, white (255) around it.
//   row 59: 105 110  30 103
//   row 60: 200 150 100  50
// A pixel's grey plus the error it received, w, becomes the nearest level
// (w >= 43, >= 128, >= 213 count one each) and passes on its error
// e = w - 85 * level: 3e/16 down behind, 5e/16 down, e/16 down ahead (each
// divided toward zero) and the rest ahead, "ahead" being the direction of
// the row's scan.
//
// Plain, both rows left to right:
//   row 59  118: w 105           -> 1, e  20: 3, 6, 1, ahead 10
//           119: w 110 + 10 = 120 -> 1, e  35: 6, 10, 2, ahead 17
//           120: w 30 + 17 = 47   -> 1, e -38: -7, -11, -2, ahead -18
//           121: w 103 - 18 = 85  -> 1, e   0, so nothing goes on to 122
//   row 60 receives from above 3 (117), 6 + 6 (118), 1 + 10 - 7 (119),
//   2 - 11 (120), -2 (121):
//           117, white: w 255 + 3 -> 3, e 3: 0, 0, 0, ahead 3
//           118: w 200 + 12 + 3 = 215  -> 3, e -40: -7, -12, -2, ahead -19
//           119: w 150 + 4 - 19 = 135  -> 2, e -35: -6, -10, -2, ahead -17
//           120: w 100 - 9 - 17 = 74   -> 1, e -11: -2, -3, 0, ahead -6
//           121: w 50 - 2 - 6 = 42     -> 0
// With --serpentine row 59 (odd) runs right to left, "behind" being to the
// right, and row 60 left to right again:
//   row 59  121: w 103           -> 1, e  18: 3, 5, 1, ahead 9
//           120: w 30 + 9 = 39    -> 0, e  39: 7, 12, 2, ahead 18
//           119: w 110 + 18 = 128 -> 2, e -42: -7, -13, -2, ahead -20
//           118: w 105 - 20 = 85  -> 1, e   0, so nothing goes on to 117
//   row 60 receives from above -2 (118), 2 - 13 (119), 1 + 12 - 7 (120),
//   5 + 7 (121):
//           118: w 200 - 2 = 198       -> 2, e  28: 5, 8, 1, ahead 14
//           119: w 150 - 11 + 14 = 153 -> 2, e -17: -3, -5, -1, ahead -8
//           120: w 100 + 6 - 8 = 98    -> 1, e  13: 2, 4, 0, ahead 7
//           121: w 50 + 12 + 7 = 69    -> 1
// Everything else stays white. Every error lies within -42..42: a level is
// at most 42 from a w in 0..255, and w strays beyond 0 or 255 by no more
// than it received. What a pixel receives, ahead share plus three from
// above, then lies within -42..42 too, at most 20 + 7 + 13 + 2 for errors of
// 42; so a white pixel's w is at least 213 and it stays level 3.
Bytes fourByTwoPicture() {
    return test::MakeBmp({.width = 4,
                          .height = -2,  // rows top-down
                          .colours = test::GreyRamp(256),
                          .pixels = test::Rows({{105, 110, 30, 103}, {200, 150, 100, 50}})});
}

class HandCheckedDiffusionTest : public ::testing::TestWithParam<HandCheckedCase> {};

TEST_P(HandCheckedDiffusionTest, ThePictureComesOutAsWorkedOutOnWhite) {
    const HandCheckedCase& c = GetParam();
    std::vector<std::string> options{"--stretch", "none", "--dither", "floyd-steinberg"};
    options.insert(options.end(), c.options.begin(), c.options.end());
    std::vector<std::string> expected(120, std::string(240, '3'));
    expected[59].replace(118, 4, c.levels[0]);
    expected[60].replace(118, 4, c.levels[1]);
    expectRows(convertedScreen(fourByTwoPicture(), options), expected);
}

INSTANTIATE_TEST_SUITE_P(FloydSteinberg, HandCheckedDiffusionTest,
                         ::testing::Values(HandCheckedCase{"Plain", {}, {"1111", "3210"}},
                                           HandCheckedCase{"Serpentine", {"--serpentine"}, {"1201", "2211"}}),
                         caseName);

// The frame: a 6 x 2 picture
//   row 0:   0  60 130 200 255 100
//   row 1: 255 200 130  60   0 100
// cropped to 1,0,4,2 (the middle four columns) and laid out by Fill, which
// shows the crop's left 3 x 2 ((8 * 2 + 2) div 5 = 3 wide, the one column
// left cut at the right) over the whole screen: columns 0-79, 80-159 and
// 160-239 take its three columns, rows 0-59 and 60-119 its two rows. Dither
// none at the default tone makes grey p level p div 64.
//   crop         60 130 200 / 200 130  60 -> 0 2 3 / 3 2 0
// With --flip h the picture is mirrored first and the crop takes
//   255 200 130 60 / 0 60 130 200, shown  255 200 130 / 0 60 130 -> 3 3 2 / 0 0 2
Bytes sixByTwoPicture() {
    return test::MakeBmp({.width = 6,
                          .height = -2,
                          .colours = test::GreyRamp(256),
                          .pixels = test::Rows({{0, 60, 130, 200, 255, 100}, {255, 200, 130, 60, 0, 100}})});
}

class HandCheckedFrameTest : public ::testing::TestWithParam<HandCheckedCase> {};

TEST_P(HandCheckedFrameTest, TheCropFillsTheScreenAsWorkedOut) {
    const HandCheckedCase& c = GetParam();
    std::vector<std::string> options{"--stretch", "fill", "--crop", "1,0,4,2", "--dither", "none"};
    options.insert(options.end(), c.options.begin(), c.options.end());
    const auto widened = [](const std::string& levels) {
        std::string row;
        for (const char level : levels) row += std::string(80, level);
        return row;
    };
    std::vector<std::string> expected(60, widened(c.levels[0]));
    expected.insert(expected.end(), 60, widened(c.levels[1]));
    expectRows(convertedScreen(sixByTwoPicture(), options), expected);
}

INSTANTIATE_TEST_SUITE_P(Fill, HandCheckedFrameTest,
                         ::testing::Values(HandCheckedCase{"Cropped", {}, {"023", "320"}},
                                           HandCheckedCase{"MirroredThenCropped", {"--flip", "h"}, {"332", "002"}}),
                         caseName);

// Auto levels: the 2 x 1 picture 64 192 unscaled (--stretch none) at
// columns 119, 120 of row 59, white around it. Its two pixels alone count
// (a hundredth of 2 is 1 pixel), so 64 goes to black and 192 to white:
// brightness 128, contrast 0 (worked out in auto_levels_test), where
// v = 2 (p - 128) + 128 gives 0 and 256 -> 255, levels 0 and 3; the white
// around stays 3. At the default tone 64 would be level 1; had the white
// margin counted, 255 would be the lightest grey and 192 level 2.
TEST(HandCheckedAutoLevels, SpreadThePicturesOwnPixelsToBlackAndWhite) {
    const Bytes picture =
        test::MakeBmp({.width = 2, .height = 1, .colours = test::GreyRamp(256), .pixels = test::Rows({{64, 192}})});
    std::vector<std::string> expected(120, std::string(240, '3'));
    expected[59][119] = '0';
    expectRows(convertedScreen(picture, {"--stretch", "none", "--dither", "none", "--auto-levels"}), expected);
}

}  // namespace
}  // namespace greyport
