/*
 * Builds BMP files in memory, loads them and checks either the greys drawn or the message of the
 * refusal. Two tables drive most of it: kDrawCases goes through Draw, which loads, sizes a bitmap
 * and draws, while kFailureCases goes through LoadError, which stops after loading. Many refused
 * files are one small valid picture with a field overwritten or its end cut off. Separate tests
 * cover channel widening, the keeping of all 256 greys, the empty file and sizes at the limit.
 */
#include "pipeline/import/bmp_reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "bmp_bytes.h"
#include "greys.h"
#include "pipeline/import/bmp_channel.h"
#include "platform/error.h"
#include "vocabulary/picture_size.h"

namespace greyport {
namespace {

using test::BmpFields;
using test::Grey;
using test::GreyRamp;
using test::MakeBmp;
using test::Rows;

using Greys = std::vector<std::vector<int>>;  // top row first

// The target gets the picture's size before anything is drawn into it. A picture of height 0 gives
// no rows at all, and an Error from loading or drawing passes through to the calling test.
Greys Draw(const FileBytes& file) {
    auto picture = LoadBmp(file);
    Bitmap target;
    target.setSize(picture->width(), picture->height());
    picture->drawInto(target);
    Greys rows(static_cast<std::size_t>(target.height()));
    for (int y = 0; y < target.height(); ++y)
        for (int x = 0; x < target.width(); ++x) rows[static_cast<std::size_t>(y)].push_back(target.pixel(x, y));
    return rows;
}

// Never draws, so even pictures of the largest size can be tried. A file that loads gives
// "(loaded)", which differs from every expected message, so a missing refusal shows up as a
// mismatch.
std::string LoadError(const FileBytes& file) {
    try {
        LoadBmp(file);
    } catch (const Error& e) {
        return e.what();
    }
    return "(loaded)";
}

// Five distinct greys; colour 0 (50) marks pixels run-length data leaves out.
const std::vector<Colour> kFive = {Grey(50), Grey(100), Grey(150), Grey(200), Grey(250)};

struct DrawCase {
    const char* name;
    BmpFields fields;
    Greys expected;
};

// GoogleTest finds this by the argument's namespace and prints the case's name; otherwise it would
// dump the struct's bytes.
void PrintTo(const DrawCase& c, std::ostream* os) { *os << c.name; }

class BmpDrawTest : public testing::TestWithParam<DrawCase> {};

TEST_P(BmpDrawTest, DrawsTheGreysOfThePicture) {
    EXPECT_EQ(Draw(MakeBmp(GetParam().fields)), GetParam().expected);
}

// Rows are stored bottom up unless the height is negative: in OneBitBottomUp, 0x60 is 0, 1, 1 and
// becomes the lower row. A colour pixel's grey is the rounded mean of its channels, so pure red
// gives 255 / 3 = 85. In Rle8WithEveryEscape, "3, 1" and "2, 2" give 100 three times and 150 once,
// the fifth pixel being dropped. The absolute run then ends at x = 3, and the delta "0, 2, 0, 1"
// moves up one row at that x, where "1, 4" draws 250.
const DrawCase kDrawCases[] = {
    {"OneBitBottomUp",
     {.width = 3, .height = 2, .bitCount = 1, .colours = {kBlack, kWhite}, .pixels = Rows({{0x60}, {0xA0}})},
     {{255, 0, 255}, {0, 255, 255}}},
    {"FourBitsColourCountZeroMeansSixteen",
     {.width = 3, .bitCount = 4, .colourCount = 0, .colours = GreyRamp(16), .pixels = Rows({{0x1F, 0x80}})},
     {{17, 255, 136}}},
    {"EightBitsIndexPastTheColourTableIsBlack",
     {.width = 3, .colourCount = 2, .colours = {Grey(200), Grey(100)}, .pixels = Rows({{1, 0, 7}})},
     {{100, 200, 0}}},
    {"PixelDataStartsAtTheOffsetField",
     {.colours = {Grey(200), Grey(100)}, .pixels = Rows({{1}}), .dataOffset = 14 + 40 + 8 + 16},
     {{100}}},
    {"LastRowWithoutPadding",
     {.height = 2, .colours = {Grey(200), Grey(100)}, .pixels = {1, 0, 0, 0, 0}},
     {{200}, {100}}},
    {"TopDownRows",
     {.height = -2, .colours = {Grey(0), Grey(100), Grey(200)}, .pixels = Rows({{1}, {2}})},
     {{100}, {200}}},
    {"Os2HeaderWithThreeByteColours",
     {.headerSize = 12, .width = 2, .bitCount = 1, .colours = {{30, 20, 10}, Grey(200)}, .pixels = Rows({{0x80}})},
     {{200, 20}}},
    {"SixteenBitsDefaultTo555",
     {.width = 2, .bitCount = 16, .pixels = Rows({{0xFF, 0x7F, 0x00, 0x7C}})},
     {{255, 85}}},
    // (31, 12, 2) widens to (255, 48, 16): grey 106, where scaling green to 49 would give 107.
    {"SixteenBitFields565AfterTheHeader",
     {.width = 2, .bitCount = 16, .compression = 3, .masks = {0xF800, 0x07E0, 0x001F},
      .pixels = Rows({{0x82, 0xF9, 0xE0, 0x07}})},
     {{106, 85}}},
    {"TwentyFourBits",
     {.width = 2, .bitCount = 24, .pixels = Rows({{0, 0, 255, 10, 20, 30}})},
     {{85, 20}}},
    {"ThirtyTwoBitsIgnoreTheFourthByte",
     {.width = 2, .bitCount = 32, .pixels = Rows({{0, 0, 255, 0xFF, 90, 90, 90, 0}})},
     {{85, 90}}},
    {"ThirtyTwoBitFieldsInsideALargerHeader",
     {.headerSize = 108, .width = 3, .bitCount = 32, .compression = 3,
      .masks = {0xFF000000, 0x00FF0000, 0x0000FF00},
      .pixels = Rows({{0, 0, 0, 0xFF, 0xFF, 0, 0xFF, 0, 0, 0x50, 0x50, 0x50}})},
     {{85, 85, 80}}},
    // Bottom row: a run that overflows the right edge is dropped, not
    // wrapped. Middle row: a padded absolute run, then a delta over the
    // row's end to the top row, where one pixel is drawn before the end of
    // the bitmap; what follows that is never read.
    {"Rle8WithEveryEscape",
     {.width = 4, .height = 3, .compression = 1, .colours = kFive,
      .pixels = {3, 1, 2, 2, 0, 0, 0, 3, 3, 4, 3, 0, 0, 2, 0, 1, 1, 4, 0, 1, 5, 1}},
     {{50, 50, 50, 250}, {200, 250, 200, 50}, {100, 100, 100, 150}}},
    {"Rle8DataEndingInsideAnAbsoluteRun",
     {.width = 4, .height = 2, .compression = 1, .colours = kFive, .pixels = {2, 1, 0, 4, 3}},
     {{50, 50, 50, 50}, {100, 100, 200, 50}}},
    {"Rle8ReadsNoFurtherThanTheDeclaredImageSize",
     {.width = 4, .compression = 1, .imageSize = 2, .colours = kFive, .pixels = {2, 1, 2, 1}},
     {{100, 100, 50, 50}}},
    // An odd absolute run of five nibbles takes three bytes and a pad byte.
    {"Rle4NibblesAlternateAndAbsoluteRunsArePadded",
     {.width = 6, .height = 2, .bitCount = 4, .compression = 2, .colours = kFive,
      .pixels = {5, 0x12, 0, 0, 0, 5, 0x34, 0x21, 0x40, 0, 1, 0x30, 0, 1}},
     {{200, 250, 150, 100, 250, 200}, {100, 150, 100, 150, 100, 50}}},
};

// The names become parts of test names, so each must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Bmp, BmpDrawTest, testing::ValuesIn(kDrawCases),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

std::vector<int> AllGreys() {
    std::vector<int> greys;
    for (int g = 0; g < 256; ++g) greys.push_back(g);
    return greys;
}

TEST(BmpGreys, GreyPaletteAndGreyPixelsKeepEveryGreyExactly) {
    // A width of 256 gives rows of 256 and 768 bytes, both multiples of 4, so the pixels need no
    // padding and can be appended without Rows.
    BmpFields indexed{.width = 256};
    BmpFields direct{.width = 256, .bitCount = 24};
    for (int g = 0; g < 256; ++g) {
        const auto v = static_cast<std::uint8_t>(g);
        indexed.colours.push_back(Grey(v));
        indexed.pixels.push_back(v);
        direct.pixels.insert(direct.pixels.end(), {v, v, v});
    }
    EXPECT_EQ(Draw(MakeBmp(indexed)), Greys{AllGreys()});
    EXPECT_EQ(Draw(MakeBmp(direct)), Greys{AllGreys()});
}

// No bytes at all is accepted, whereas a single byte is already a read error in kFailureCases.
TEST(BmpEmpty, AnEmptyFileIsAnEmptyPicture) {
    EXPECT_EQ(Draw({}), Greys{});
}

struct ChannelCase {
    std::uint32_t mask;
    std::uint32_t pixel;
    int expected;
};

// Replication fills the low bits with the channel's own top bits: for 12 in five bits, 12 << 3 =
// 96 and 12 >> 2 = 3, together 99. Other widths scale to 255, adding half the channel's maximum
// before dividing so that the result is rounded to nearest.
TEST(BmpChannel, WidensByReplicationForFiveAndSixBitsAndByRoundedScalingOtherwise) {
    const ChannelCase cases[] = {
        {0x7C00, 12u << 10, 99},              // 5 bits: 96 | 3
        {0x07E0, 12u << 5, 48},               // 6 bits: 48 | 0, where scaling rounds to 49
        {0x00FF0000, 200u << 16, 200},        // 8 bits stay exact
        {0x3FF00000, 512u << 20, 128},        // 10 bits: (512 * 255 + 511) div 1023
        {0x0F, 8, 136},                       // 4 bits: (8 * 255 + 7) div 15
        {0x80000000, 0x80000000, 255},        // a single top bit
        {0, 0xFFFFFFFF, 0},                   // no mask, no channel
    };
    for (const ChannelCase& c : cases)
        EXPECT_EQ(BmpChannel(c.mask)(c.pixel), c.expected) << std::hex << "mask " << c.mask;
}

// The valid picture that failure cases damage: 14 bytes of file header, 40 of info header, two
// colours of 4 bytes, then two rows of two pixels padded to 4 bytes, 70 bytes in all.
FileBytes Base() {
    return MakeBmp({.width = 2, .height = 2, .colours = {kBlack, kWhite}, .pixels = Rows({{0, 1}, {1, 0}})});
}

// Works on its own copy, so calls can be nested to change several fields. The value is written
// little-endian; a count other than 2 writes four bytes.
FileBytes Patched(FileBytes file, std::size_t at, std::uint32_t value, int bytes) {
    if (bytes == 2)
        test::PutLe16(file, at, value);
    else
        test::PutLe32(file, at, value);
    return file;
}

FileBytes Cut(FileBytes file, std::size_t size) {
    file.resize(size);
    return file;
}

// Offsets from the start of the file, which hold for the 40-byte info header but not for the
// 12-byte one, whose width and height take two bytes each.
constexpr std::size_t kWidthAt = 18, kHeightAt = 22, kPlanesAt = 26, kBitsAt = 28, kImageSizeAt = 34;
// kStream is for files that end inside the headers, masks or colour table, kInvalid for bad fields
// and missing pixel data. Both must stay above kFailureCases, which copies them during
// initialisation in order of definition.
const std::string kStream = "Stream read error";
const std::string kInvalid = "Bitmap image is not valid";

struct FailureCase {
    const char* name;
    FileBytes file;
    std::string message;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class BmpFailureTest : public testing::TestWithParam<FailureCase> {};

TEST_P(BmpFailureTest, RefusesWithTheMessage) {
    EXPECT_EQ(LoadError(GetParam().file), GetParam().message);
}

// UncompressedDataOneByteShort cuts three bytes because the last row's two padding bytes may be
// absent; the third is a pixel. The most negative height has no positive counterpart in 32 bits,
// yet must be reported as 2147483648. RowsTheFileDoesNotHold is within the size limit, so it is
// refused for its four bytes of data, while AboveTheSizeLimit has no pixel data and must still be
// refused for its size.
const FailureCase kFailureCases[] = {
    {"OneByte", {'B'}, kStream},
    {"ThirteenBytes", Cut(Base(), 13), kStream},
    {"EndsInsideTheInfoHeader", Cut(Base(), 30), kStream},
    {"EndsInsideTheMasks",
     Cut(MakeBmp({.bitCount = 16, .compression = 3, .masks = {0xF800, 0x07E0, 0x001F}, .pixels = {0, 0, 0, 0}}),
         14 + 40 + 8),
     kStream},
    {"EndsInsideTheColourTable", Cut(Base(), 14 + 40 + 6), kStream},
    {"NoBmSignature", Patched(Base(), 0, 'b' | 'M' << 8, 2), kInvalid},
    {"HeaderSizeTwenty", Patched(Base(), 14, 20, 4), kInvalid},
    {"TwoPlanes", Patched(Base(), kPlanesAt, 2, 2), kInvalid},
    {"TwoBitDepth", Patched(Base(), kBitsAt, 2, 2), kInvalid},
    {"JpegCompression", MakeBmp({.compression = 4, .colours = {kBlack}, .pixels = {0, 0, 0, 0}}), kInvalid},
    {"Rle8AtFourBits", MakeBmp({.bitCount = 4, .compression = 1, .pixels = {0, 1}}), kInvalid},
    {"BitFieldsAt24Bits", MakeBmp({.bitCount = 24, .compression = 3, .masks = {1, 2, 4}, .pixels = {0, 0, 0, 0}}),
     kInvalid},
    {"ZeroWidth", Patched(Base(), kWidthAt, 0, 4), kInvalid},
    {"NegativeWidth", Patched(Base(), kWidthAt, static_cast<std::uint32_t>(-2), 4), kInvalid},
    {"ZeroHeight", Patched(Base(), kHeightAt, 0, 4), kInvalid},
    {"DeclaredImageSizeBelowTheRows", Patched(Base(), kImageSizeAt, 5, 4), kInvalid},
    {"AboveTheSizeLimit", MakeBmp({.width = 65535, .height = 65535, .bitCount = 24}),
     "Picture too large: 65535 x 65535 pixels"},
    {"MostNegativeHeight", MakeBmp({.height = std::numeric_limits<std::int32_t>::min(), .bitCount = 24}),
     "Picture too large: 1 x 2147483648 pixels"},
    // The limit counts the picture's rows padded to 4 bytes: a picture one
    // pixel wide takes 4 bytes a row.
    {"NarrowPictureWhosePaddedRowsExceedTheLimit",
     MakeBmp({.width = 1, .height = 1 << 28, .compression = 1, .colours = kFive, .pixels = {0, 1}}),
     "Picture too large: 1 x 268435456 pixels"},
    {"NarrowPictureJustAboveTheLimit",
     MakeBmp({.width = 3, .height = static_cast<std::int32_t>(kMaxPictureBytes / 4 + 1), .compression = 1, .colours = kFive, .pixels = {0, 1}}),
     "Picture too large: 3 x 71303169 pixels"},
    {"RowsTheFileDoesNotHold", MakeBmp({.width = 16384, .height = 16384, .bitCount = 1, .colours = {kBlack, kWhite}, .pixels = {0, 0, 0, 0}}),
     kInvalid},
    {"UncompressedDataOneByteShort", Cut(Base(), Base().size() - 3), kInvalid},
    {"DataOffsetPastTheEnd", Patched(Base(), 10, 1000, 4), kInvalid},
};

INSTANTIATE_TEST_SUITE_P(Bmp, BmpFailureTest, testing::ValuesIn(kFailureCases),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(BmpSize, PicturesUpToTheLimitLoad) {
    // Loading allocates nothing of the picture's size; drawing these would.
    const FileBytes rle = MakeBmp({.width = 4, .height = 1, .compression = 1, .colours = kFive, .pixels = {0, 1}});
    // Three pixels pad to 4 bytes a row, so the first size meets the limit exactly; one row more
    // is refused in kFailureCases. The run-length data holds only an end mark, which is enough to
    // load because such data need not cover every row.
    for (const auto& [width, height] : {std::pair{3, static_cast<int>(kMaxPictureBytes / 4)}, {16384, 16384}, {16385, 16383}}) {
        FileBytes file = Patched(rle, kWidthAt, static_cast<std::uint32_t>(width), 4);
        EXPECT_EQ(LoadError(Patched(file, kHeightAt, static_cast<std::uint32_t>(height), 4)), "(loaded)")
            << width << " x " << height;
    }
}

}  // namespace
}  // namespace greyport
