// A picture decoded reduced stands for the whole one: the reduction each
// layout may take, and area layouts of a reduced picture equal to those of
// the whole one, also after the edits move its squares.
#include "pipeline/reduction.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "pipeline/layout.h"
#include "pipeline/orient.h"
#include "vocabulary/grey_images.h"

namespace greyport {
namespace {

struct ReductionCase {
    const char* what;
    StretchMode stretch;
    std::optional<PixelRect> crop;
    int width, height;
    int expected;
};

// Full lays out on all 240 x 120 pixels; Fit fits 6000 x 4000 in 180 x 120.
const ReductionCase kReductionCases[] = {
    {"unscaled takes every pixel", StretchMode::None, std::nullopt, 6000, 4000, 1},
    {"eight times the screen", StretchMode::Full, std::nullopt, 1920, 960, 8},
    {"a column short of eight times", StretchMode::Full, std::nullopt, 1919, 960, 4},
    {"a row short of eight times", StretchMode::Full, std::nullopt, 1920, 959, 4},
    {"twice the screen", StretchMode::Full, std::nullopt, 480, 240, 2},
    {"less than twice", StretchMode::Full, std::nullopt, 479, 240, 1},
    {"fit keeps the proportions", StretchMode::Fit, std::nullopt, 6000, 4000, 8},
    {"the crop counts, not the picture", StretchMode::Full, PixelRect{100, 100, 960, 480}, 6000, 4000, 4},
    {"a crop outside the picture", StretchMode::Full, PixelRect{5900, 0, 960, 480}, 6000, 4000, 1},
};

TEST(ReductionTest, TakesTheLargestThatLeavesTheLayoutItsPixels) {
    for (const ReductionCase& c : kReductionCases)
        EXPECT_EQ(LayoutReduction(c.stretch, c.crop, c.width, c.height), c.expected) << c.what;
}

// The grey of square (i, j): varied enough that a square out of place shows.
std::uint8_t squareGrey(int i, int j) { return static_cast<std::uint8_t>((37 * i + 91 * j + 11 * i * j) % 256); }

// A width x height picture of uniform factor x factor squares from its top
// left (cut short at the right and the bottom), and the picture of one pixel
// a square that stands for it.
Bitmap squares(int width, int height, int factor) {
    Bitmap b;
    b.setSize(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) b.ScanLine(y)[x] = squareGrey(x / factor, y / factor);
    return b;
}

enum class Step { TurnCounterClockwise, TurnClockwise, FlipHorizontal, FlipVertical, Orient5, Orient7 };

// Makes the step on the picture and, with reduction given, on what it stands for.
void make(Step step, Bitmap& picture, Reduction* reduction = nullptr) {
    const int w = picture.width(), h = picture.height();
    switch (step) {
    case Step::TurnCounterClockwise:
        if (reduction) *reduction = Turned(*reduction, Turn::CounterClockwise, w, h);
        return Rotate(picture, nullptr, Turn::CounterClockwise);
    case Step::TurnClockwise:
        if (reduction) *reduction = Turned(*reduction, Turn::Clockwise, w, h);
        return Rotate(picture, nullptr, Turn::Clockwise);
    case Step::FlipHorizontal:
        if (reduction) *reduction = FlippedHorizontally(*reduction, w);
        return FlipHorizontal(picture);
    case Step::FlipVertical:
        if (reduction) *reduction = FlippedVertically(*reduction, h);
        return FlipVertical(picture);
    case Step::Orient5:
    case Step::Orient7: {
        const int orientation = step == Step::Orient5 ? 5 : 7;
        if (reduction) *reduction = Oriented(*reduction, orientation, w, h);
        return Orient(picture, orientation);
    }
    }
}

struct LayoutCase {
    const char* what;
    int width, height, factor;
    StretchMode stretch;
    std::optional<PixelRect> crop;
    std::vector<Step> steps;
};

// Sizes that are no multiple of the factor leave part squares at the edges,
// which the mirrors move to the other side.
const LayoutCase kLayoutCases[] = {
    {"whole squares", 960, 480, 4, StretchMode::Full, std::nullopt, {}},
    {"part squares at the edges", 1003, 485, 8, StretchMode::Fit45, std::nullopt, {}},
    {"a crop across squares", 1003, 485, 8, StretchMode::Full, PixelRect{13, 7, 501, 243}, {}},
    {"filled, its sides cut off", 1003, 485, 2, StretchMode::Fill, std::nullopt, {}},
    {"enlarged", 37, 21, 4, StretchMode::Full, std::nullopt, {}},
    {"mirrored across", 1003, 485, 8, StretchMode::Full, PixelRect{13, 7, 501, 243}, {Step::FlipHorizontal}},
    {"mirrored down", 1003, 485, 8, StretchMode::Full, PixelRect{13, 7, 501, 243}, {Step::FlipVertical}},
    {"turned counter-clockwise", 485, 1003, 4, StretchMode::Fit, PixelRect{5, 9, 301, 243}, {Step::TurnCounterClockwise}},
    {"turned clockwise", 485, 1003, 4, StretchMode::Fit, PixelRect{5, 9, 301, 243}, {Step::TurnClockwise}},
    {"turned and mirrored twice",
     1003,
     485,
     2,
     StretchMode::Full,
     PixelRect{3, 1, 403, 341},
     {Step::FlipHorizontal, Step::TurnClockwise, Step::FlipVertical}},
    {"turned upright by an orientation that turns and mirrors",
     1003,
     485,
     8,
     StretchMode::Fit,
     PixelRect{3, 1, 403, 341},
     {Step::Orient5, Step::Orient7}},
};

TEST(ReductionTest, AreaLayoutsOfAReducedPictureEqualTheWholeOnes) {
    for (const LayoutCase& c : kLayoutCases) {
        for (const bool linearLight : {false, true}) {
            const std::string what = std::string(c.what) + (linearLight ? ", linear light" : "");
            Bitmap whole = squares(c.width, c.height, c.factor);
            Bitmap reduced = squares((c.width + c.factor - 1) / c.factor, (c.height + c.factor - 1) / c.factor, 1);
            Reduction reduction{c.factor, c.width, c.height, 0, 0};
            for (const Step step : c.steps) {
                make(step, whole);
                make(step, reduced, &reduction);
            }
            ASSERT_EQ(reduction.width, whole.width()) << what;
            ASSERT_EQ(reduction.height, whole.height()) << what;
            GreyImages fromWhole, fromReduced;
            const Sampling area{.resample = Resample::Area, .linearLight = linearLight};
            const Rect r1 = LayOut(c.stretch, whole, fromWhole.layoutbitmap, area, c.crop);
            const Rect r2 = LayOut(c.stretch, reduced, reduction, fromReduced.layoutbitmap, area, c.crop);
            EXPECT_EQ(r1, r2) << what;
            bool same = true;
            for (int y = 0; y < 120 && same; ++y)
                for (int x = 0; x < 240 && same; ++x)
                    same = fromWhole.layoutbitmap.pixel(x, y) == fromReduced.layoutbitmap.pixel(x, y);
            EXPECT_TRUE(same) << what;
        }
    }
}

TEST(ReductionTest, AReducedPictureIsLaidOutByAreaOnly) {
    Bitmap reduced = squares(10, 10, 1);
    GreyImages images;
    EXPECT_THROW(LayOut(StretchMode::Full, reduced, Reduction{2, 20, 20, 0, 0}, images.layoutbitmap, {}, std::nullopt),
                 std::logic_error);
}

}  // namespace
}  // namespace greyport
