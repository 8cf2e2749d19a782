// The check add-in: each half is what converting the check picture with
// Floyd-Steinberg for that half's greys gives, so that on the organiser the
// half of its own greys looks even.
#include <gtest/gtest.h>

#include <vector>

#include "bmp_bytes.h"
#include "conversion/calibration_addin.h"
#include "conversion/conversion.h"
#include "conversion/stored_addin.h"
#include "conversion/stored_addin_run.h"
#include "greys.h"
#include "pipeline/check_picture.h"

namespace greyport {
namespace {

// The check picture as a top-down 8-bit BMP of 256 greys.
FileBytes checkPictureBmp(const ScreenGreys& yours) {
    const Bitmap layout = CheckLayout(yours, ScreenGreys{});
    std::vector<std::vector<std::uint8_t>> rows;
    for (int y = 0; y < layout.height(); ++y) rows.emplace_back(layout.ScanLine(y), layout.ScanLine(y) + 240);
    return test::MakeBmp(
        {.width = 240, .height = -120, .colours = test::GreyRamp(256), .pixels = test::Rows(rows)});
}

// The levels of columns [from, to) of a screen whose pixels hold levels
// (divisor 1) or the greys 0, 85, 170, 255 (divisor 85).
std::vector<int> levelsOf(const Bitmap& screen, int from, int to, int divisor) {
    std::vector<int> levels;
    for (int y = 0; y < screen.height(); ++y)
        for (int x = from; x < to; ++x) levels.push_back(screen.ScanLine(y)[x] / divisor);
    return levels;
}

// The picture converted whole, placed as it is, with Floyd-Steinberg aimed
// at greys.
std::vector<int> convertedHalf(const ScreenGreys& yours, const ScreenGreys& greys, int from) {
    PictureCommand command;
    command.render.stretch = StretchMode::None;
    command.render.tone.dither = DitherMode::FloydSteinberg;
    command.render.tone.greys = greys;
    Conversion conversion;
    EXPECT_EQ(conversion.Convert("check.bmp", checkPictureBmp(yours), command).kind, OpenOutcome::Kind::Opened);
    return levelsOf(conversion.screen(), from, from + kCheckHalfWidth, 1);
}

TEST(CheckAddin, EachHalfIsTheConversionForItsGreys) {
    for (const ScreenGreys yours : {ScreenGreys{101, 196}, ScreenGreys{60, 150}}) {
        const StoredAddin addin(CheckAddin(yours));
        EXPECT_EQ(levelsOf(addin.screen(), 0, 120, 85), convertedHalf(yours, yours, 0))
            << yours.level1 << "," << yours.level2;
        EXPECT_EQ(levelsOf(addin.screen(), 120, 240, 85), convertedHalf(yours, ScreenGreys{}, 120))
            << yours.level1 << "," << yours.level2;
        // The halves are dithered for different greys, not alike.
        EXPECT_NE(levelsOf(addin.screen(), 0, 120, 85), levelsOf(addin.screen(), 120, 240, 85));
    }
}

TEST(CheckAddin, IsAnAddinTheOrganisersViewerShows) {
    const StoredAddin addin(CheckAddin({101, 196}));
    EXPECT_EQ(addin.title(), "Greys 3");
    EXPECT_EQ(addin.description(), "Check: yours left, even right");
    const ViewerRun run = RunStoredViewer(addin);
    EXPECT_TRUE(run.drawsPlanes && run.alternates && run.returnsCleanly) << ::testing::PrintToString(run.problems);
}

}  // namespace
}  // namespace greyport
