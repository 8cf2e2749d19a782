/*
 * Runs greyport-cli on one small gradient picture and compares the PNG files it leaves with a
 * conversion made inside the test process. Before each test the fixture writes the picture and has
 * the WindowSession fill expected from it, so the screen, the icon and the assembled add-in have a
 * reference. Two helpers compare pixels; the tests also cover scaling, a refused option and a
 * preview that cannot be written.
 */
#include <gtest/gtest.h>
#include <spng.h>

#include <filesystem>

#include "cli/run_cli.h"
#include "cli/window_session.h"
#include "png_pixels.h"
#include "temp_folder.h"
#include "test_files.h"

namespace greyport {
namespace {

namespace fs = std::filesystem;

class PreviewTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::WriteGradientBmp(picture, 70, 45);
        window.title = "dune";
        window.run(expected, picture);
    }

    // Members are initialised in the order declared: picture takes its path from temp, so temp has
    // to stay above it.
    TempFolder temp{"greyport-preview"};
    const std::string picture = (temp.path() / "dune.bmp").string();
    WindowSession window;
    Conversion expected;
};

// The screen as greys 0, 85, 170 and 255, every pixel a K x K block.
void expectScreen(const PngPixels& png, const Bitmap& screen, int scale) {
    ASSERT_EQ(png.colourType, SPNG_COLOR_TYPE_GRAYSCALE);
    ASSERT_EQ(png.width, 240 * scale);
    ASSERT_EQ(png.height, 120 * scale);
    // Mismatches are counted so that a wrong picture gives one failure rather than thousands. At
    // scale 3, columns 0 to 2 divide down to screen column 0, and a level of 2 is expected as grey
    // 170.
    int wrong = 0;
    for (int y = 0; y < png.height; ++y)
        for (int x = 0; x < png.width; ++x) wrong += png.at(x, y) != 85 * screen.pixel(x / scale, y / scale);
    EXPECT_EQ(wrong, 0);
}

void expectIcon(const PngPixels& png, const Bitmap& ico) {
    ASSERT_EQ(png.width, 40);
    ASSERT_EQ(png.height, 32);
    int wrong = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 40; ++x) wrong += png.at(x, y) != 255 * ico.pixel(x, y);
    EXPECT_EQ(wrong, 0);
}

TEST_F(PreviewTest, WritesTheScreenAndTheIconBesideTheAddin) {
    const CliRun run = RunCli({"convert", "--preview", "--icon", picture});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(test::ReadFile((temp.path() / "dune.adn").string()), expected.Assemble());
    expectScreen(ReadPng((temp.path() / "dune.png").string()), expected.screen(), 1);
    expectIcon(ReadPng((temp.path() / "dune.icon.png").string()), expected.ico());
}

TEST_F(PreviewTest, EnlargesByRepeatingPixelsBesideAnAddinNamedByOutput) {
    const std::string addin = (temp.path() / "out" / "shore.adn").string();
    fs::create_directory(temp.path() / "out");
    const CliRun run = RunCli({"convert", "--preview", "--preview-scale", "3", picture, "-o", addin});
    ASSERT_EQ(run.status, 0) << run.err;
    expectScreen(ReadPng((temp.path() / "out" / "shore.png").string()), expected.screen(), 3);
    // --icon was not given, so a preview alone must not bring an icon file with it.
    EXPECT_FALSE(fs::exists(temp.path() / "out" / "shore.icon.png"));
}

TEST_F(PreviewTest, AScaleWithoutAPreviewIsAUsageError) {
    const CliRun run = RunCli({"convert", "--preview-scale", "2", picture});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("--preview"), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(temp.path() / "dune.adn"));
}

TEST_F(PreviewTest, APreviewThatCannotBeWrittenFailsThePicture) {
    fs::create_directory(temp.path() / "dune.png");  // a folder where the preview belongs
    const CliRun run = RunCli({"convert", "--preview", picture});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, picture + ": Cannot write file " + (temp.path() / "dune.png").string() +
                           ": it is a folder, not a file.\n0 converted, 1 failed\n");
    EXPECT_FALSE(fs::exists(temp.path() / "dune.adn")) << "the add-in of a failed picture was left";
}

}  // namespace
}  // namespace greyport
