// A JPEG under area sampling is decoded reduced, by the layout of the
// command alone: opened for that layout, as greyport-cli opens it, or opened
// whole and decoded again once area sampling asks for it, as the window and
// the page open it, the screen is the same.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <cstdint>
#include <string>
#include <vector>

#include "conversion/area_layout.h"
#include "conversion/conversion.h"
#include "import/jpeg_fixtures.h"
#include "temp_folder.h"
#include "test_files.h"

namespace greyport {
namespace {

// 1003 x 485: no multiple of the reductions, so their squares stick out.
FileBytes photo() {
    return testing::MakeJpeg({.width = 1003, .height = 485, .quality = 95}, [](int x, int y) {
        return std::array<std::uint8_t, 4>{static_cast<std::uint8_t>(x * 255 / 1003),
                                           static_cast<std::uint8_t>((x / 7 + y / 5) % 2 * 200),
                                           static_cast<std::uint8_t>(y * 255 / 485), 0};
    });
}

struct AreaCase {
    const char* what;
    RenderSettings render;
    std::vector<PictureEdit> edits;
    bool autoOrient;
    int reducedWidth;  // of the picture opened for the layout, before its edits
};

RenderSettings area(StretchMode stretch, std::optional<PixelRect> crop = std::nullopt, bool linearLight = false) {
    return {.stretch = stretch,
            .tone = {.brightness = 128, .contrast = 128, .dither = DitherMode::FloydSteinberg, .serpentine = false},
            .sampling = {.resample = Resample::Area, .linearLight = linearLight},
            .crop = crop};
}

const AreaCase kCases[] = {
    {"fitted at a quarter", area(StretchMode::Fit45), {}, false, 251},
    {"all of the screen at a quarter, in linear light", area(StretchMode::Full, std::nullopt, true), {}, false, 251},
    {"a crop at a half", area(StretchMode::Full, PixelRect{0, 0, 600, 300}), {}, false, 502},
    {"a crop too small to reduce", area(StretchMode::Full, PixelRect{100, 50, 300, 200}), {}, false, 1003},
    {"turned, mirrored and cropped",
     area(StretchMode::Fit, PixelRect{3, 11, 470, 940}),
     {PictureEdit::FlipHorizontal, PictureEdit::TurnClockwise, PictureEdit::Invert},
     true,
     251},
    {"unscaled, whole", area(StretchMode::None), {PictureEdit::TurnCounterClockwise}, false, 1003},
};

std::vector<std::uint8_t> rowsOf(const Bitmap& b) {
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) pixels.push_back(static_cast<std::uint8_t>(b.pixel(x, y)));
    return pixels;
}

TEST(AreaReductionTest, EveryWayOfOpeningGivesTheSameScreen) {
    TempFolder folder("greyport-area");
    const std::string path = (folder.path() / "photo.jpg").string();
    const FileBytes bytes = photo();
    test::WriteFile(path, bytes);
    for (const AreaCase& c : kCases) {
        // As greyport-cli: the reduction from the command, before decoding.
        Conversion forCommand;
        const OpenSettings settings{.autoOrient = c.autoOrient};
        ASSERT_EQ(forCommand.Open(path, settings, AreaLayoutFor(c.render, ReduceEdits(c.edits))).kind,
                  OpenOutcome::Kind::Opened)
            << c.what;
        EXPECT_EQ(forCommand.picture().width(), c.reducedWidth) << c.what;
        for (const PictureEdit edit : ReduceEdits(c.edits).sequence()) forCommand.Apply(edit);
        forCommand.FullRender(c.render);

        // As the window and the page: whole, edited in the user's order, the
        // nearest render first.
        Conversion whole, handedOver;
        ASSERT_EQ(whole.Open(path, OpenSettings{.autoOrient = c.autoOrient}).kind, OpenOutcome::Kind::Opened) << c.what;
        ASSERT_EQ(handedOver.Open(path, bytes, OpenSettings{.autoOrient = c.autoOrient}).kind, OpenOutcome::Kind::Opened) << c.what;
        RenderSettings nearest = c.render;
        nearest.sampling = {};
        for (Conversion* conversion : {&whole, &handedOver}) {
            for (const PictureEdit edit : c.edits) conversion->Apply(edit);
            conversion->FullRender(nearest);
            const std::vector<std::uint8_t> nearestScreen = rowsOf(conversion->screen());
            conversion->FullRender(c.render);
            EXPECT_EQ(rowsOf(conversion->screen()), rowsOf(forCommand.screen())) << c.what;
            EXPECT_EQ(conversion->picture().width() * conversion->picture().height(), 1003 * 485) << c.what;
            // The whole picture is kept for nearest sampling.
            conversion->FullRender(nearest);
            EXPECT_EQ(rowsOf(conversion->screen()), nearestScreen) << c.what;
        }
    }
}

TEST(AreaReductionTest, EditsAfterTheAreaRenderReachTheReducedPictureToo) {
    TempFolder folder("greyport-area");
    const std::string path = (folder.path() / "photo.jpg").string();
    test::WriteFile(path, photo());
    const RenderSettings render = area(StretchMode::Fit45);
    Conversion window;
    ASSERT_EQ(window.Open(path).kind, OpenOutcome::Kind::Opened);
    window.FullRender(render);
    window.Apply(PictureEdit::FlipVertical);
    window.Apply(PictureEdit::TurnCounterClockwise);
    window.FullRender(render);

    const std::vector<PictureEdit> edits = {PictureEdit::FlipVertical, PictureEdit::TurnCounterClockwise};
    Conversion command;
    ASSERT_EQ(command.Open(path, OpenSettings{}, AreaLayoutFor(render, ReduceEdits(edits))).kind, OpenOutcome::Kind::Opened);
    for (const PictureEdit edit : ReduceEdits(edits).sequence()) command.Apply(edit);
    command.FullRender(render);
    EXPECT_EQ(rowsOf(window.screen()), rowsOf(command.screen()));
}

}  // namespace
}  // namespace greyport
