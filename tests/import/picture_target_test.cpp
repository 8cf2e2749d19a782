/*
 * Checks what greys and palette indices handed to a PictureTarget leave in the Bitmap under it.
 * The tests begin with a target filled with index 1, write through Put or the picture's own calls,
 * and compare the bitmap's pixels as rows of indices. Rows of greys go down one at a time over the
 * same columns. Finish comes last and whitens what they left uncovered, whereas pixels written
 * through Indices leave the rest alone.
 */
#include "pipeline/import/picture_target.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "pipeline/import/png_reader.h"
#include "import/png_bytes.h"

namespace greyport {
namespace {

using Rows = std::vector<std::vector<int>>;  // top row first

// Four greys 0, 85, 170 and 255 at indices 0 to 3, every pixel index 1: a
// pixel left alone shows 1, a handed-over grey its nearest of the four.
Bitmap FourGreys(int width, int height) {
    Bitmap target;
    target.setPalette({{0, 0, 0}, {85, 85, 85}, {170, 170, 170}, {255, 255, 255}});
    target.setSize(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) target.setPixel(x, y, 1);
    return target;
}

Rows PixelsOf(const Bitmap& target) {
    Rows rows(static_cast<std::size_t>(target.height()));
    for (int y = 0; y < target.height(); ++y)
        for (int x = 0; x < target.width(); ++x) rows[static_cast<std::size_t>(y)].push_back(target.pixel(x, y));
    return rows;
}

// The callback holds greys by reference and greys ends with this call, so PutGreys has to run it
// before returning.
void Put(PictureTarget& picture, int y, int x, std::vector<std::uint8_t> greys) {
    picture.PutGreys(y, x, static_cast<int>(greys.size()), [&](std::uint8_t* out) {
        for (std::size_t i = 0; i < greys.size(); ++i) out[i] = greys[i];
    });
}

TEST(PictureTarget, RefusesATargetThatCannotHoldThePictureAsAProgrammingError) {
    Bitmap oneBit = FourGreys(4, 3);
    oneBit.setPixelFormat(PixelFormat::pf1bit);
    // One column or one row too few for the 4 x 3 picture; oneBit has the right size, so its
    // format alone is the reason to refuse it.
    Bitmap narrow = FourGreys(3, 3), short_ = FourGreys(4, 2), fits = FourGreys(4, 3);
    EXPECT_THROW(PictureTarget(oneBit, 4, 3), std::logic_error);
    EXPECT_THROW(PictureTarget(narrow, 4, 3), std::logic_error);
    EXPECT_THROW(PictureTarget(short_, 4, 3), std::logic_error);
    EXPECT_NO_THROW(PictureTarget(fits, 4, 3));
    // A reader drawn into such a target fails alike, before reading a row.
    const auto png = LoadPng(png_bytes::MakePng(png_bytes::Recipe(4, 3), [](int, int) { return std::array<int, 4>{}; }));
    EXPECT_THROW(png->drawInto(narrow), std::logic_error);
    EXPECT_EQ(PixelsOf(narrow), (Rows{{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}));
}

TEST(PictureTarget, MatchesGreysToThePaletteAndPaintsWhiteAroundTheRowsHandedOver) {
    Bitmap target = FourGreys(6, 5);
    PictureTarget picture(target, 5, 4);
    // The nearest palette grey decides: 100 is 15 from 85 and 70 from 170, so index 1. In the next
    // row 42 and 43 lie on either side of the midpoint 42.5 and give 0 and 1.
    Put(picture, 1, 1, {0, 100, 200});
    Put(picture, 2, 1, {255, 42, 43});
    EXPECT_EQ(PixelsOf(target), (Rows{{1, 1, 1, 1, 1, 1},
                                      {1, 0, 1, 2, 1, 1},
                                      {1, 3, 0, 1, 1, 1},
                                      {1, 1, 1, 1, 1, 1},
                                      {1, 1, 1, 1, 1, 1}}))
        << "the earlier picture stays until Finish";
    picture.Finish();
    EXPECT_EQ(PixelsOf(target), (Rows{{3, 3, 3, 3, 3, 1},
                                      {3, 0, 1, 2, 3, 1},
                                      {3, 3, 0, 1, 3, 1},
                                      {3, 3, 3, 3, 3, 1},
                                      {1, 1, 1, 1, 1, 1}}))
        << "outside the picture the target is left alone";
}

TEST(PictureTarget, RowsOutOfOrderOrOutsideThePictureAreAProgrammingError) {
    Bitmap target = FourGreys(4, 4);
    PictureTarget picture(target, 4, 3);
    EXPECT_THROW(Put(picture, 3, 0, {0}), std::logic_error) << "below the picture";
    EXPECT_THROW(Put(picture, 0, 2, {0, 0, 0}), std::logic_error) << "past its right edge";
    // The first accepted row need not be row 0; it fixes columns 1 and 2 for the rows after it.
    // The refused calls above must leave no trace, or this one would throw.
    Put(picture, 1, 1, {0, 0});
    EXPECT_THROW(Put(picture, 0, 1, {0, 0}), std::logic_error) << "a row above";
    EXPECT_THROW(Put(picture, 3, 1, {0, 0}), std::logic_error) << "a row skipped";
    EXPECT_THROW(Put(picture, 2, 0, {0, 0, 0}), std::logic_error) << "other columns";
}

TEST(PictureTarget, InterlacedPassesStartFromAWhitePicture) {
    Bitmap target = FourGreys(5, 2);
    PictureTarget picture(target, 4, 2);
    picture.ClearToWhite();
    const std::uint8_t greys[] = {0, 90};
    // The greys land in row 1 at columns 1 and 3, where 90 is nearest 85. Columns 0 and 2 keep the
    // white of ClearToWhite, and column 4 lies outside the picture.
    picture.PutSpacedGreys(1, 1, 2, greys, 2);
    picture.Finish();
    EXPECT_EQ(PixelsOf(target), (Rows{{3, 3, 3, 3, 1}, {3, 0, 3, 1, 1}}));
}

TEST(PictureTarget, ReadersOfIndicesLeaveTheEarlierPictureWhereTheyDrawNothing) {
    Bitmap target = FourGreys(3, 2);
    PictureTarget picture(target, 3, 2);
    IndexRows rows = picture.Indices();
    rows.ScanLine(1)[2] = rows.matchColour({250, 250, 0});  // grey 167
    picture.Finish();
    EXPECT_EQ(PixelsOf(target), (Rows{{1, 1, 1}, {1, 1, 2}}));
}

}  // namespace
}  // namespace greyport
