/*
 * Checks Orient, which turns and mirrors a stored picture in place until it is upright, given its
 * EXIF orientation. A 3 x 2 picture is compared with results written out by hand, a larger one
 * with the formula of each orientation that swaps width and height. The last test makes sure that
 * a turn too large for the size budget throws and leaves the picture's size alone.
 */
#include "pipeline/orient.h"

#include <gtest/gtest.h>

#include "picture_rows.h"
#include "platform/error.h"

namespace greyport {
namespace {

// Greys are widened to int so that a failed comparison prints numbers rather than characters.
std::vector<std::vector<int>> RowsOf(const Bitmap& b) {
    std::vector<std::vector<int>> rows;
    for (int y = 0; y < b.height(); ++y) {
        rows.emplace_back();
        for (int x = 0; x < b.width(); ++x) rows.back().push_back(b.pixel(x, y));
    }
    return rows;
}

// The stored picture is 3 x 2:   1 2 3
//                                 4 5 6
TEST(Orient, TurnsAndMirrorsEachOrientationUpright) {
    // The values 0 and 9 lie outside the EXIF range of 1 to 8 and must leave the picture as
    // stored.
    struct {
        int orientation;
        std::vector<std::vector<int>> upright;
    } cases[] = {
        {1, {{1, 2, 3}, {4, 5, 6}}},
        {2, {{3, 2, 1}, {6, 5, 4}}},
        {3, {{6, 5, 4}, {3, 2, 1}}},
        {4, {{4, 5, 6}, {1, 2, 3}}},
        {5, {{1, 4}, {2, 5}, {3, 6}}},
        {6, {{4, 1}, {5, 2}, {6, 3}}},
        {7, {{6, 3}, {5, 2}, {4, 1}}},
        {8, {{3, 6}, {2, 5}, {1, 4}}},
        {0, {{1, 2, 3}, {4, 5, 6}}},
        {9, {{1, 2, 3}, {4, 5, 6}}},
    };
    for (const auto& c : cases) {
        Bitmap picture = PictureFromRows({{1, 2, 3}, {4, 5, 6}});
        Orient(picture, c.orientation);
        EXPECT_EQ(RowsOf(picture), c.upright) << c.orientation;
        EXPECT_EQ(picture.palette(), Bitmap().palette()) << c.orientation;
    }
}

// Large enough for the blocked transpose's 16 x 16 and 32-wide blocks, with
// rows and columns left over; each upright pixel read from the stored
// picture as the EXIF orientations define it.
TEST(Orient, TurnsLargePicturesAsTheOrientationsDefine) {
    // 53 is 32 + 16 + 5 and 37 is 32 + 5, which gives the leftovers. Being constexpr, both can be
    // used in the lambdas below without a capture.
    constexpr int w = 53, h = 37;
    Bitmap stored;
    stored.setSize(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) stored.ScanLine(y)[x] = static_cast<std::uint8_t>((x + w * y) % 251);
    struct {
        int orientation;
        // These two lead from an upright pixel back to the stored one. For orientation 6, upright
        // (0, 0) reads stored (0, 36), the bottom-left corner.
        int (*storedX)(int x, int y);
        int (*storedY)(int x, int y);
    } cases[] = {
        {5, [](int, int y) { return y; }, [](int x, int) { return x; }},
        {6, [](int, int y) { return y; }, [](int x, int) { return h - 1 - x; }},
        {7, [](int, int y) { return w - 1 - y; }, [](int x, int) { return h - 1 - x; }},
        {8, [](int, int y) { return w - 1 - y; }, [](int x, int) { return x; }},
    };
    for (const auto& c : cases) {
        Bitmap picture = stored;
        Orient(picture, c.orientation);
        // The loops below rely on the swapped size, 37 wide and 53 high, so a wrong size ends the
        // test before any pixel is read.
        ASSERT_EQ(picture.width(), h) << c.orientation;
        ASSERT_EQ(picture.height(), w) << c.orientation;
        // Counted rather than expected one by one, so a wrong turn gives one failure instead of up
        // to 1,961.
        int wrong = 0;
        for (int y = 0; y < w; ++y)
            for (int x = 0; x < h; ++x) wrong += picture.pixel(x, y) != stored.pixel(c.storedX(x, y), c.storedY(x, y));
        EXPECT_EQ(wrong, 0) << c.orientation;
    }
}

// Orientations 5 to 8 make one row of 4 padded bytes of every pixel of a
// 71,303,172 x 1 picture: 285 MB, past the budget.
TEST(Orient, RefusesATurnPastTheSizeBudgetAndKeepsThePicture) {
    constexpr int kWide = 71'303'172;
    for (const int orientation : {5, 6, 7, 8}) {
        // Made anew for each orientation, so a picture changed by one refused turn cannot affect
        // the next.
        Bitmap picture;
        picture.setSize(kWide, 1);
        EXPECT_THROW(Orient(picture, orientation), Error) << orientation;
        EXPECT_EQ(picture.width(), kWide) << orientation;
        EXPECT_EQ(picture.height(), 1) << orientation;
    }
}

}  // namespace
}  // namespace greyport
