// Every dither but the window's three aims at the greys the screen shows:
// the error of a level is measured against its grey on that screen, and the
// screen image's palette is those greys, so that its preview is what the
// organiser shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "pipeline/modes.h"
#include "pipeline/tone.h"
#include "vocabulary/grey_images.h"

namespace greyport {
namespace {

// Even greys, lighter middle greys unevenly spaced, and darker ones.
const ScreenGreys kScreens[] = {{85, 170}, {100, 190}, {60, 140}};

std::string nameOf(DitherMode mode, bool serpentine, const ScreenGreys& greys) {
    return std::string(ChoiceOf(mode).name) + (serpentine ? " serpentine" : "") + " on greys " +
           std::to_string(greys.level1) + "," + std::to_string(greys.level2);
}

// Renders a layout whose column x has grey greyOf(x) at the start tone (so
// the mapped grey is the grey).
template <typename GreyOf>
Bitmap rendered(DitherMode mode, bool serpentine, const ScreenGreys& greys, GreyOf greyOf) {
    GreyImages images;
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x) images.layoutbitmap.ScanLine(y)[x] = static_cast<std::uint8_t>(greyOf(x));
    DitherGenerator generator;
    RenderScreen(images.layoutbitmap, images.screen, {128, 128, mode, serpentine, greys}, generator);
    return images.screen;
}

// Calls check(mode, serpentine) for every dither the modes table says aims
// at the screen's greys, serpentine too where the mode runs through the rows.
template <typename Check>
void forEveryAimingDither(Check check) {
    for (const DitherChoice& choice : DitherChoices()) {
        if (!choice.aimsAtGreys) continue;
        check(choice.value, false);
        if (choice.serpentine) check(choice.value, true);
    }
}

TEST(ScreenGreys, AFlatPictureOfALevelsGreyComesOutAllThatLevel) {
    forEveryAimingDither([](DitherMode mode, bool serpentine) {
        for (const ScreenGreys& greys : kScreens)
            for (const auto& [grey, level] : {std::pair{greys.level1, 1}, std::pair{greys.level2, 2}}) {
                const Bitmap screen = rendered(mode, serpentine, greys, [grey](int) { return grey; });
                int others = 0;
                for (int y = 0; y < kScreenHeight; ++y)
                    for (int x = 0; x < kScreenWidth; ++x) others += screen.pixel(x, y) != level;
                EXPECT_EQ(others, 0) << nameOf(mode, serpentine, greys) << ", grey " << grey;
            }
    });
}

// A ramp from black to white across the screen: over each band of 16
// columns, the mean of the greys the screen shows is the mean of the
// picture's, within 3 greys. Aimed at the even greys instead, the bands
// around 85 and 170 would be off by the difference, 15 to 25 greys.
// Atkinson's kernel passes on only 6/8 of each error, so its means stray
// on any screen, the even one too; the flat pictures above hold it.
TEST(ScreenGreys, TheMeanShownGreyOfARampFollowsThePicture) {
    constexpr int kBand = 16;
    const auto ramp = [](int x) { return x * 255 / (kScreenWidth - 1); };
    forEveryAimingDither([&](DitherMode mode, bool serpentine) {
        if (mode == DitherMode::Atkinson) return;
        for (const ScreenGreys& greys : kScreens) {
            const Bitmap screen = rendered(mode, serpentine, greys, ramp);
            for (int left = 0; left < kScreenWidth; left += kBand) {
                long shown = 0, wanted = 0;
                for (int y = 0; y < kScreenHeight; ++y)
                    for (int x = left; x < left + kBand; ++x) {
                        shown += screen.colourOf(screen.pixel(x, y)).r;
                        wanted += ramp(x);
                    }
                const long pixels = long{kBand} * kScreenHeight;
                EXPECT_LE(std::labs(shown - wanted), 3 * pixels)
                    << nameOf(mode, serpentine, greys) << ", columns " << left << " on: shown "
                    << double(shown) / double(pixels) << ", picture " << double(wanted) / double(pixels);
            }
        }
    });
}

// The window's three, and only they, keep their fixed tables whatever the
// screen: only the palette they are shown in changes.
TEST(ScreenGreys, NonePatternAndRandomKeepTheirLevels) {
    std::vector<DitherMode> fixed;
    for (const DitherChoice& choice : DitherChoices())
        if (!choice.aimsAtGreys) fixed.push_back(choice.value);
    EXPECT_EQ(fixed, (std::vector{DitherMode::None, DitherMode::Pattern, DitherMode::Random}));
    const auto ramp = [](int x) { return x * 255 / (kScreenWidth - 1); };
    for (const DitherMode mode : fixed) {
        const Bitmap even = rendered(mode, false, {}, ramp);
        const Bitmap other = rendered(mode, false, {100, 190}, ramp);
        for (int y = 0; y < kScreenHeight; ++y)
            ASSERT_TRUE(std::equal(even.ScanLine(y), even.ScanLine(y) + kScreenWidth, other.ScanLine(y)))
                << ChoiceOf(mode).name << " row " << y;
    }
}

TEST(ScreenGreys, TheScreenImageShowsTheLevelsInTheScreensGreys) {
    const Bitmap screen = rendered(DitherMode::Pattern, false, {97, 182}, [](int) { return 0; });
    const Palette expected = {{0, 0, 0}, {97, 97, 97}, {182, 182, 182}, {255, 255, 255}};
    EXPECT_EQ(screen.palette(), expected);
}

}  // namespace
}  // namespace greyport
