/*
 * Checks the edits that change a Bitmap in place: the negative, the quarter turns and the two
 * mirrors. Small pictures of letters are compared with results worked by hand, and larger computed
 * ones with themselves after an edit is undone. Rotate also takes a progress callback, so its
 * captions are collected and checked, as is a throw from inside the callback. The refusal tests
 * keep a copy or a marked pixel and look at it again after the exception, since a refused or
 * stopped edit has to leave the picture whole.
 */
#include "pipeline/edits.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "picture_rows.h"
#include "vocabulary/grey_images.h"

namespace greyport {
namespace {

// Neighbours differ by 7 across and 31 down (mod 256), so a pixel moved by one place shows. Values
// do repeat further apart: (31, 0) and (0, 7) both hold 217. The size has to be set before the
// rows are written.
Bitmap pictureOf(int w, int h) {
    Bitmap b;
    b.setSize(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b.ScanLine(y)[x] = static_cast<std::uint8_t>((7 * x + 31 * y) % 256);
    return b;
}

// The sizes are compared first, so the loops never read b outside its bounds. Palette and pixel
// format are not compared; tests that care about them check them apart.
bool samePixels(const Bitmap& a, const Bitmap& b) {
    if (a.width() != b.width() || a.height() != b.height()) return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) return false;
    return true;
}

// Turns b itself, counter-clockwise by default, so the caller's picture is changed afterwards.
std::vector<std::string> captionsOfRotating(Bitmap& b) {
    std::vector<std::string> captions;
    Rotate(b, [&](const std::string& text) { captions.push_back(text); });
    return captions;
}

TEST(Invert, MakesTheNegativeAndUndoesItself) {
    Bitmap b = PictureFromRows({{0, 128, 255}});
    Invert(b);
    EXPECT_EQ(b.pixel(0, 0), 255);
    // Each value v becomes 255 - v, so 128 gives 127 and no grey is its own negative.
    EXPECT_EQ(b.pixel(1, 0), 127);
    EXPECT_EQ(b.pixel(2, 0), 0);
    const Bitmap picture = pictureOf(70, 9);
    Bitmap twice = picture;
    Invert(twice);
    Invert(twice);
    EXPECT_TRUE(samePixels(twice, picture));
}

TEST(Rotate, TurnsAQuarterCounterClockwise) {
    Bitmap b = PictureFromRows({{'a', 'b', 'c'}, {'d', 'e', 'f'}});
    Rotate(b, {});
    ASSERT_EQ(b.width(), 2);
    ASSERT_EQ(b.height(), 3);
    // Each string is one row of the result: the last column, c over f, becomes the top row "cf".
    const char* turned[] = {"cf", "be", "ad"};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 2; ++x) EXPECT_EQ(b.pixel(x, y), turned[y][x]);
    EXPECT_EQ(b.palette(), MakePalette(256));
}

// Takes one byte a pixel straight from the scan line, so it suits 8-bit pictures only. It stops at
// the width, which leaves any row padding out.
std::vector<std::string> rowsOf(const Bitmap& b) {
    std::vector<std::string> rows;
    for (int y = 0; y < b.height(); ++y) rows.emplace_back(b.ScanLine(y), b.ScanLine(y) + b.width());
    return rows;
}

// The 3 x 2 picture
//   a b c
//   d e f
// under each edit that moves pixels.
TEST(Edits, MovePixelsAsWorkedByHand) {
    using Rows = std::vector<std::string>;
    // The edits are held as plain function pointers. The flips fit as they are; Rotate takes more
    // arguments, so it is wrapped in lambdas that capture nothing and therefore convert.
    const struct {
        const char* name;
        void (*edit)(Bitmap&);
        Rows expected;
    } cases[] = {
        {"counter-clockwise", [](Bitmap& b) { Rotate(b, {}); }, {"cf", "be", "ad"}},
        {"clockwise", [](Bitmap& b) { Rotate(b, {}, Turn::Clockwise); }, {"da", "eb", "fc"}},
        {"flip horizontal", FlipHorizontal, {"cba", "fed"}},
        {"flip vertical", FlipVertical, {"def", "abc"}},
    };
    for (const auto& c : cases) {
        // A fresh picture for each case, because the edit before changed its own in place.
        Bitmap b = PictureFromRows({{'a', 'b', 'c'}, {'d', 'e', 'f'}});
        c.edit(b);
        EXPECT_EQ(rowsOf(b), c.expected) << c.name;
    }
}

TEST(Edits, EachHasItsInverse) {
    // Larger than a tile in both directions, odd in both so a middle row and
    // column stay put.
    const Bitmap picture = pictureOf(151, 77);
    Bitmap b = picture;
    Rotate(b, {}, Turn::Clockwise);
    EXPECT_EQ(b.width(), 77);
    // Clockwise, (x, y) goes to (height - 1 - y, x), so (0, 0) lands at (77 - 1 - 0, 0) = (76, 0).
    // Checking between the two turns matters: edits that did nothing would pass the round trip
    // alone.
    EXPECT_EQ(b.pixel(76, 0), picture.pixel(0, 0)) << "top-left goes to top-right";
    Rotate(b, {});
    EXPECT_TRUE(samePixels(b, picture));
    FlipHorizontal(b);
    // Column x takes column width - 1 - x: 151 - 1 - 0 = 150.
    EXPECT_EQ(b.pixel(0, 5), picture.pixel(150, 5));
    FlipHorizontal(b);
    FlipVertical(b);
    EXPECT_EQ(b.pixel(5, 0), picture.pixel(5, 76));
    FlipVertical(b);
    EXPECT_TRUE(samePixels(b, picture));
}

TEST(Rotate, ClockwiseReportsTheSameProgress) {
    Bitmap three = pictureOf(5, 3);
    std::vector<std::string> captions;
    Rotate(three, [&](const std::string& text) { captions.push_back(text); }, Turn::Clockwise);
    // Progress follows the rows of the picture before the turn, here 3 and not the 5 columns: rows
    // 0, 1 and 2 give 0/3, 1/3 and 2/3, cut down to whole tenths.
    EXPECT_EQ(captions, (std::vector<std::string>{"00%", "30%", "60%", "Rotate"}));
}

TEST(Edits, KeepAnyPaletteAndRefuseOneBitPictures) {
    Bitmap four;
    four.setSize(3, 2);
    four.setPalette(MakePalette(4));
    Rotate(four, {});
    Invert(four);
    EXPECT_EQ(four.pixelFormat(), PixelFormat::pf8bit);
    // The pixels change but the four greys stay: neither edit puts the 256-grey palette in place
    // of the picture's own.
    EXPECT_EQ(four.palette(), MakePalette(4));

    Bitmap mono;
    // Nine pixels at one bit each run over into a second byte of the row.
    mono.setSize(9, 2);
    mono.setPixelFormat(PixelFormat::pf1bit);
    const Bitmap before = mono;
    EXPECT_THROW(Invert(mono), std::logic_error);
    EXPECT_THROW(Rotate(mono, {}), std::logic_error);
    EXPECT_THROW(Rotate(mono, {}, Turn::Clockwise), std::logic_error);
    EXPECT_THROW(FlipHorizontal(mono), std::logic_error);
    EXPECT_THROW(FlipVertical(mono), std::logic_error);
    EXPECT_EQ(mono.width(), 9);
    // One comparison after all five calls is enough, as a change made by any of them before it
    // threw would still be there, unless another undid it.
    EXPECT_TRUE(samePixels(mono, before));
}

TEST(Rotate, FourTurnsGiveBackThePicture) {
    // Larger than a tile in both directions, and not a multiple of it.
    const Bitmap picture = pictureOf(150, 77);
    Bitmap b = picture;
    Rotate(b, {});
    EXPECT_EQ(b.width(), 77);
    // Counter-clockwise, (x, y) goes to (y, width - 1 - x): (149, 0) to (0, 0), (149, 76) to (76,
    // 0) and (0, 0) to (0, 149).
    EXPECT_EQ(b.pixel(0, 0), picture.pixel(149, 0)) << "top-right goes to top-left";
    EXPECT_EQ(b.pixel(76, 0), picture.pixel(149, 76)) << "bottom-right goes to top-right";
    EXPECT_EQ(b.pixel(0, 149), picture.pixel(0, 0)) << "top-left goes to bottom-left";
    // Counts from 1 because the first of the four turns is already made above.
    for (int turn = 1; turn < 4; ++turn) Rotate(b, {});
    EXPECT_TRUE(samePixels(b, picture));
}

TEST(Rotate, ReportsProgressInTenthsThenRotate) {
    using Texts = std::vector<std::string>;
    Bitmap one = pictureOf(1, 1);
    EXPECT_EQ(captionsOfRotating(one), (Texts{"00%", "Rotate"}));
    Bitmap three = pictureOf(5, 3);
    EXPECT_EQ(captionsOfRotating(three), (Texts{"00%", "30%", "60%", "Rotate"}));
    Bitmap twenty = pictureOf(4, 20);
    // Twenty rows make two to a tenth: rows 0 and 1 both give "00%", which is reported once, and
    // row 19 gives "90%".
    EXPECT_EQ(captionsOfRotating(twenty),
              (Texts{"00%", "10%", "20%", "30%", "40%", "50%", "60%", "70%", "80%", "90%", "Rotate"}));
    Bitmap tall = pictureOf(2, 1000);
    // Ten tenths and the closing "Rotate" make 11, however many rows there are.
    EXPECT_EQ(captionsOfRotating(tall).size(), 11u) << "a text only when the tenth changes";
}

// A progress that throws stops the turn (the window's cancel): the picture
// stays as it was, and nothing is reported after the throw.
TEST(Rotate, AStoppedTurnKeepsThePicture) {
    // A type of its own, not derived from std::exception, so the test passes only if the
    // callback's exception comes out of Rotate as it was thrown.
    struct Stop {};
    const Bitmap picture = pictureOf(5, 3);
    Bitmap turned = picture;
    std::vector<std::string> captions;
    EXPECT_THROW(Rotate(turned,
                        [&](const std::string& text) {
                            // Recorded before the throw, so the list ends with the caption that
                            // stopped the turn. With three rows, "30%" comes at the second, when
                            // the turn is under way but not done.
                            captions.push_back(text);
                            if (text == "30%") throw Stop{};
                        }),
                 Stop);
    EXPECT_EQ(captions, (std::vector<std::string>{"00%", "30%"}));
    EXPECT_TRUE(samePixels(turned, picture));
}

// 71,303,172 x 1 takes 68 MB; turned, its 71,303,172 rows of 4 padded bytes
// would take 285 MB, past the 2^28 + 2^24 bytes any picture may take.
TEST(Rotate, RefusesATurnPastTheSizeBudgetAndKeepsThePicture) {
    // 71,303,168 rows of 4 bytes make exactly 2^28 + 2^24 = 285,212,672 bytes; this is four rows
    // more, so it lies 16 bytes past the limit.
    constexpr int kWide = 71'303'172;
    Bitmap picture;
    picture.setSize(kWide, 1);
    // Marks the far end of the row, so the check after the refusal shows that the whole width is
    // still there.
    picture.ScanLine(0)[kWide - 1] = 7;
    try {
        Rotate(picture, nullptr);
        FAIL() << "the turn was made";
    } catch (const std::exception& e) {
        // The message names the size the turned picture would have had, width first, not the size
        // of the picture given.
        EXPECT_STREQ(e.what(), "Picture too large: 1 x 71303172 pixels");
    }
    EXPECT_EQ(picture.width(), kWide);
    EXPECT_EQ(picture.height(), 1);
    EXPECT_EQ(picture.ScanLine(0)[kWide - 1], 7);
}

}  // namespace
}  // namespace greyport
