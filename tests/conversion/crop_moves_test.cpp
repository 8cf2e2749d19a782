#include "conversion/crop_moves.h"

#include <gtest/gtest.h>

#include <set>

#include "conversion/crop_text.h"
#include "pipeline/edits.h"
#include "vocabulary/grey_images.h"

namespace greyport {
namespace {

// A 10 x 6 picture with the crop x 2-4, y 1-4 (3 x 4 at 2,1).
TEST(CropAfterEdit, TurnsAndMirrorsWithThePicture) {
    const PixelRect crop{2, 1, 3, 4};
    const struct {
        PictureEdit edit;
        PixelRect expected;
    } cases[] = {
        // Counter-clockwise the picture's columns 9..0 become rows 0..9: columns 2-4 become rows 5-7.
        {PictureEdit::TurnCounterClockwise, {1, 5, 4, 3}},
        // Clockwise its rows 5..0 become columns 0..5: rows 1-4 become columns 1-4.
        {PictureEdit::TurnClockwise, {1, 2, 4, 3}},
        {PictureEdit::FlipHorizontal, {5, 1, 3, 4}},
        {PictureEdit::FlipVertical, {2, 1, 3, 4}},  // rows 1-4 of 6 are their own mirror
        {PictureEdit::Invert, {2, 1, 3, 4}},
    };
    for (const auto& c : cases) EXPECT_EQ(CropAfterEdit(crop, c.edit, 10, 6), c.expected) << static_cast<int>(c.edit);
}

// The crop keeps the same pixels: each pixel's grey its own position, the
// cropped pixels read before and after every edit agree as a set.
TEST(CropAfterEdit, KeepsTheSamePixels) {
    Bitmap picture;
    picture.setSize(10, 6);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 10; ++x) picture.ScanLine(y)[x] = static_cast<std::uint8_t>(10 * y + x);
    const auto greysIn = [](const Bitmap& b, const PixelRect& r) {
        std::multiset<int> greys;
        for (int y = r.y; y < r.y + r.height; ++y)
            for (int x = r.x; x < r.x + r.width; ++x) greys.insert(b.pixel(x, y));
        return greys;
    };
    const PixelRect crop{1, 2, 4, 3};
    for (const PictureEdit edit : {PictureEdit::TurnCounterClockwise, PictureEdit::TurnClockwise,
                                   PictureEdit::FlipHorizontal, PictureEdit::FlipVertical}) {
        Bitmap edited = picture;
        ApplyEdit(edit, edited);
        EXPECT_EQ(greysIn(edited, CropAfterEdit(crop, edit, 10, 6)), greysIn(picture, crop)) << static_cast<int>(edit);
    }
}

TEST(MovedCrop, StopsAtThePicturesEdges) {
    const PixelRect crop{2, 1, 3, 4};
    EXPECT_EQ(MovedCrop(crop, 3, 1, 10, 6), (PixelRect{5, 2, 3, 4}));
    EXPECT_EQ(MovedCrop(crop, 100, 100, 10, 6), (PixelRect{7, 2, 3, 4}));
    EXPECT_EQ(MovedCrop(crop, -5, -2, 10, 6), (PixelRect{0, 0, 3, 4}));
    EXPECT_EQ(MovedCrop(crop, -2'000'000'000, 2'000'000'000, 10, 6), (PixelRect{0, 2, 3, 4})) << "no wrap";
}

// The picture follows the hand: a drag right by d screen pixels shows what
// lay d screen pixels to the left, as many picture pixels as the layout
// puts there.
TEST(DraggedCrop, MovesTheOtherWayByTheLayoutsScale) {
    const struct {
        StretchMode stretch;
        PixelRect crop;
        PixelRect expected;  // after a drag of 10 right, 5 up
    } cases[] = {
        {StretchMode::None, {100, 100, 480, 240}, {90, 105, 480, 240}},   // unscaled
        {StretchMode::Full, {100, 100, 480, 240}, {80, 110, 480, 240}},   // halved each way
        {StretchMode::Fit, {100, 100, 60, 30}, {98, 101, 60, 30}},        // four times as large
        // Fill shows 192 x 120 of a 300 x 120 crop (widths count 5/4) on
        // the whole screen: 10 screen pixels are 8 picture pixels across.
        {StretchMode::Fill, {100, 100, 300, 120}, {92, 105, 300, 120}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DraggedCrop(c.crop, c.stretch, 10, -5, 1000, 1000), c.expected) << static_cast<int>(c.stretch);
    EXPECT_EQ(DraggedCrop({0, 0, 480, 240}, StretchMode::Full, 10, 10, 1000, 1000), (PixelRect{0, 0, 480, 240}))
        << "stops at the picture's edge";
}

TEST(CropOrNone, TheWholePictureIsNoCrop) {
    EXPECT_EQ(CropOrNone({0, 0, 10, 6}, 10, 6), std::nullopt);
    EXPECT_EQ(CropOrNone({0, 0, 9, 6}, 10, 6), (PixelRect{0, 0, 9, 6}));
}

TEST(ZoomedCrop, ShrinksAndGrowsAboutItsCentreWithinThePicture) {
    // 100 x 50 at 0,0 in a 200 x 100 picture: in one step 80 x 40, the
    // centre (50, 25) kept: 10,5. Out one step from there: 100 x 50 again.
    EXPECT_EQ(ZoomedCrop({0, 0, 100, 50}, 1, 200, 100), (PixelRect{10, 5, 80, 40}));
    EXPECT_EQ(ZoomedCrop({10, 5, 80, 40}, -1, 200, 100), (PixelRect{0, 0, 100, 50}));
    // Two steps in: 100 -> 80 -> 64, 50 -> 40 -> 32; centre (150, 75) kept.
    EXPECT_EQ(ZoomedCrop({100, 50, 100, 50}, 2, 200, 100), (PixelRect{118, 59, 64, 32}));
    // Out: 40 x 30 -> 50 x 38 about (170, 75); far out, no larger than the
    // picture.
    EXPECT_EQ(ZoomedCrop({150, 60, 40, 30}, -1, 200, 100), (PixelRect{145, 56, 50, 38}));
    EXPECT_EQ(ZoomedCrop({150, 60, 40, 30}, -20, 200, 100), (PixelRect{0, 0, 200, 100}));
    // In to the least: a pixel; out of a pixel: 1 -> 2 -> 3 (rounded up).
    EXPECT_EQ(ZoomedCrop({5, 5, 3, 2}, 10, 200, 100), (PixelRect{6, 5, 1, 1}));
    EXPECT_EQ(ZoomedCrop({6, 5, 1, 1}, -2, 200, 100), (PixelRect{5, 4, 3, 3}));
}

TEST(CropText, ReadsAndWritesX_Y_W_H) {
    EXPECT_EQ(ParseCrop("0,200,4000,2000"), (PixelRect{0, 200, 4000, 2000}));
    EXPECT_EQ(CropText({0, 200, 4000, 2000}), "0,200,4000,2000");
    for (const char* bad : {"", "1,2,3", "1,2,3,4,5", "1,2,0,4", "1,2,3,0", "-1,2,3,4", "+1,2,3,4", " 1,2,3,4",
                            "1,2,3,4 ", "1;2;3;4", "1,2,3,99999999999", "1,,3,4", "a,b,c,d"})
        EXPECT_EQ(ParseCrop(bad), std::nullopt) << bad;
}

}  // namespace
}  // namespace greyport
