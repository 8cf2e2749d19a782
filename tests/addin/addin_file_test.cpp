/*
 * Checks byte by byte the file AssembleAddin builds from two texts, an icon and a screen. Two
 * parameterised suites run one body over a table of cases, for the layout behind the texts and for
 * the grey levels; the single tests cover fixed offsets, bit order, icon polarity and
 * repeatability. Each test makes its own AddinImages, so none depends on another. With empty texts
 * the icon starts at 30, the viewer code at 190 and the screen's planes at 772 and 4372; every
 * byte of text moves them by one.
 */
#include "addin/addin_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "addin/viewer_code.h"
#include "addin/addin_images.h"

namespace greyport {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The range must lie inside bytes, as nothing here checks it.
Bytes slice(const Bytes& bytes, std::size_t offset, std::size_t size) {
    return Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(offset),
                 bytes.begin() + static_cast<std::ptrdiff_t>(offset + size));
}

std::string text(const Bytes& bytes, std::size_t offset, std::size_t size) {
    const Bytes part = slice(bytes, offset, size);
    return std::string(part.begin(), part.end());
}

bool allEqual(const Bytes& bytes, std::uint8_t value) {
    return std::all_of(bytes.begin(), bytes.end(), [value](std::uint8_t b) { return b == value; });
}

struct LayoutCase {
    const char* name;
    std::string title;
    std::string description;
    // The texts as the file should hold them, converted and cut. The offsets are worked out from
    // their lengths, not from those of the input.
    std::string writtenTitle;
    std::string writtenDescription;
};

// GoogleTest finds this by argument type and prints the case's name instead of the struct's raw
// bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class AddinLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(AddinLayoutTest, PlacesEveryFieldBehindTheTexts) {
    const LayoutCase& c = GetParam();
    AddinImages images;
    const Bytes file = AssembleAddin(c.title, c.description, images.ico(), images.screen());

    const std::size_t lt = c.writtenTitle.size();
    const std::size_t ld = c.writtenDescription.size();
    // 7972 is 30 bytes of text header, 160 of icon, 582 of code and 7200 of screen; FullLength
    // adds 8 + 32 for 8012. ASSERT stops the test on a wrong size, since the slices below would
    // run past the end of a short file.
    ASSERT_EQ(file.size(), 7972 + lt + ld);
    EXPECT_EQ(text(file, 0, 23), "ApplicationName:Addin\r\n");
    EXPECT_EQ(text(file, 23, lt), c.writtenTitle);
    EXPECT_EQ(text(file, 23 + lt, 2), "\r\n");
    EXPECT_EQ(text(file, 25 + lt, ld), c.writtenDescription);
    EXPECT_EQ(slice(file, 25 + lt + ld, 5), (Bytes{0x00, 0x66, 0x1E, 0x00, 0x00}));
    EXPECT_EQ(slice(file, 30 + lt + ld, 160), Bytes(160, 0x00));  // a white icon
    // Vectors of different lengths are unequal, so this also pins the viewer code at 582 bytes.
    EXPECT_EQ(slice(file, 190 + lt + ld, 582), Bytes(viewercode.begin(), viewercode.end()));
    EXPECT_EQ(slice(file, 772 + lt + ld, 7200), Bytes(7200, 0x00));  // a white screen
}

// Nine é are 18 bytes of UTF-8 but nine in the file, cut to eight; cutting the UTF-8 to eight
// bytes first would leave only four letters. The names become part of the test names, so they must
// be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Texts, AddinLayoutTest,
    ::testing::Values(LayoutCase{"Empty", "", "", "", ""},
                      LayoutCase{"FullLength", "ABCDEFGH", std::string(32, 'd'), "ABCDEFGH", std::string(32, 'd')},
                      LayoutCase{"CutToLength", "harbourview", std::string(40, 'x') + "tail", "harbourv",
                                 std::string(32, 'x')},
                      // Cut after converting: each of these is two bytes of UTF-8 but one in the file.
                      LayoutCase{"CutCountsFileBytes", "ééééééééé", "Grey €", "\xE9\xE9\xE9\xE9\xE9\xE9\xE9\xE9",
                                 "Grey \x80"}),
    [](const auto& caseInfo) { return caseInfo.param.name; });

TEST(AddinFileTest, EmptyTextsPutTheFieldsAtTheirFixedOffsets) {
    AddinImages images;
    const Bytes file = AssembleAddin("", "", images.ico(), images.screen());
    // Two line ends meet here, the first line's at 21 and the empty title's at 23, followed by the
    // five bytes that come before the icon.
    EXPECT_EQ(slice(file, 21, 9), (Bytes{0x0D, 0x0A, 0x0D, 0x0A, 0x00, 0x66, 0x1E, 0x00, 0x00}));
    EXPECT_EQ(slice(file, 190, 3), (Bytes{0x31, 0xFF, 0xFF}));
    // 190 + 0x245 is 771, the last byte of the code, right before the screen.
    EXPECT_EQ(file[190 + 0x245], 0xC9);
}

struct PlaneCase {
    const char* name;
    int level;
    std::uint8_t first;
    std::uint8_t second;
};

void PrintTo(const PlaneCase& c, std::ostream* os) { *os << c.name; }

class AddinPlaneTest : public ::testing::TestWithParam<PlaneCase> {};

// The planes hold the two bits of 3 - level, the high bit first. Level 1 is darkness 2, binary 10,
// so the first plane is all ones and the second all zeros.
TEST_P(AddinPlaneTest, StoresTheDarknessBitsOfEveryPixel) {
    const PlaneCase& c = GetParam();
    AddinImages images(c.level);
    const Bytes file = AssembleAddin("", "", images.ico(), images.screen());
    EXPECT_TRUE(allEqual(slice(file, 772, 3600), c.first));
    EXPECT_TRUE(allEqual(slice(file, 4372, 3600), c.second));
}

INSTANTIATE_TEST_SUITE_P(Levels, AddinPlaneTest,
                         ::testing::Values(PlaneCase{"White", 3, 0x00, 0x00}, PlaneCase{"LightGrey", 2, 0x00, 0xFF},
                                           PlaneCase{"DarkGrey", 1, 0xFF, 0x00}, PlaneCase{"Black", 0, 0xFF, 0xFF}),
                         [](const auto& caseInfo) { return caseInfo.param.name; });

TEST(AddinFileTest, PacksPixelsLeftmostInTheHighBitRowByRow) {
    AddinImages images;
    const std::uint8_t firstRow[] = {0, 1, 2, 3, 3, 3, 3, 3};
    std::copy(std::begin(firstRow), std::end(firstRow), images.screen().ScanLine(0));
    images.screen().ScanLine(119)[239] = 0;  // the last pixel of both planes

    const Bytes file = AssembleAddin("", "", images.ico(), images.screen());
    // The first four pixels have darkness 3, 2, 1, 0: their high bits 1100 give 0xC0 and their low
    // bits 1010 give 0xA0.
    EXPECT_EQ(file[772], 0xC0);
    EXPECT_EQ(file[4372], 0xA0);
    EXPECT_EQ(file[772 + 3599], 0x01);
    EXPECT_EQ(file[4372 + 3599], 0x01);
    // Everything between the first and last byte of the first plane stays white, so no pixel has
    // spilled into a neighbour.
    EXPECT_TRUE(allEqual(slice(file, 773, 3598), 0x00));
}

TEST(AddinFileTest, WritesTheIconRowsComplementedBlackAsOne) {
    AddinImages images(3, 0x00);  // every icon pixel black
    Bitmap& ico = images.images.ico;
    std::fill_n(ico.ScanLine(0), 5, std::uint8_t{0xFF});  // top row white
    ico.ScanLine(31)[4] = 0x7F;                         // column 32 white in the bottom row

    const Bytes file = AssembleAddin("", "", ico, images.screen());
    EXPECT_EQ(slice(file, 30, 5), Bytes(5, 0x00));
    EXPECT_EQ(slice(file, 35, 5), Bytes(5, 0xFF));
    // The source byte 0x7F has column 32 black and columns 33 to 39 white, and its complement is
    // 0x80. Row 31 starts at 30 + 31 * 5 = 185 and ends just before the code.
    EXPECT_EQ(slice(file, 30 + 31 * 5, 5), (Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x80}));
}

TEST(AddinFileTest, TwoAssembliesOfTheSamePictureAreIdentical) {
    AddinImages images;
    // The pattern uses all four levels (row 0 runs 0, 3, 2, 1), so both planes hold mixed bits
    // when the two files are compared.
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 240; ++x) images.screen().ScanLine(y)[x] = static_cast<std::uint8_t>((x * 7 + y) % 4);
    EXPECT_EQ(AssembleAddin("cat", "A cat", images.ico(), images.screen()),
              AssembleAddin("cat", "A cat", images.ico(), images.screen()));
}

}  // namespace
}  // namespace greyport
