// The screen's greys on the command line: the calibration add-in that reads
// them off an organiser, and --greys, which a dither aims at and the
// previews show.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "cli/run_cli.h"
#include "conversion/calibration_addin.h"
#include "png_pixels.h"
#include "temp_folder.h"
#include "test_files.h"

namespace greyport {
namespace {

class ScreenGreysTest : public ::testing::Test {
protected:
    std::string path(const std::string& name) const { return (temp.path() / name).string(); }

    // The greys a PNG of the screen holds.
    static std::set<int> greysOf(const std::string& png) {
        const PngPixels pixels = ReadPng(png);
        return {pixels.greys.begin(), pixels.greys.end()};
    }

    TempFolder temp{"greyport-greys"};
};

// The add-in the command writes is the calibration add-in, and the emulated
// organiser shows it as every add-in.
TEST_F(ScreenGreysTest, CalibrationWritesAnAddinTheViewerShows) {
    const CliRun run = RunCli({"calibration", "-o", path("greys.adn")});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out + run.err, "");
    EXPECT_EQ(test::ReadFile(path("greys.adn")), CalibrationAddin());
    const CliRun inspected = RunCli({"inspect", "--run", path("greys.adn")});
    EXPECT_EQ(inspected.status, 0) << inspected.out;
}

// As every output, it replaces an add-in and nothing else.
TEST_F(ScreenGreysTest, CalibrationReplacesOnlyAnAddin) {
    test::WriteGradientBmp(path("cove.bmp"), 40, 30);
    ASSERT_EQ(RunCli({"convert", "-o", path("old.adn"), path("cove.bmp")}).status, 0);
    ASSERT_EQ(RunCli({"calibration", "-o", path("old.adn")}).status, 0);
    EXPECT_EQ(test::ReadFile(path("old.adn")), CalibrationAddin());

    test::WriteFile(path("notes.adn"), {'m', 'y', ' ', 'n', 'o', 't', 'e', 's'});
    const CliRun refused = RunCli({"calibration", "-o", path("notes.adn")});
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.err, "greyport-cli: the calibration add-in would write over " + path("notes.adn") +
                               ", which is not an add-in.\nTry 'greyport-cli calibration --help' for more "
                               "information.\n");
    EXPECT_EQ(test::ReadFile(path("notes.adn")), (std::vector<std::uint8_t>{'m', 'y', ' ', 'n', 'o', 't', 'e', 's'}));

    const CliRun folder = RunCli({"calibration", "-o", temp.path().string()});
    EXPECT_EQ(folder.status, 2);
    EXPECT_EQ(folder.err, "greyport-cli: " + temp.path().string() +
                              " is a folder, not a file.\nTry 'greyport-cli calibration --help' for more "
                              "information.\n");
}

// A destination the system cannot take is named with what is wrong with
// it, in the words convert uses, and nothing is written.
TEST_F(ScreenGreysTest, CalibrationNamesWhatIsWrongWithItsDestination) {
    test::WriteFile(path("notes"), {'n'});
    const struct {
        std::string output;
        std::string message;
    } cases[] = {
        {path("absent/greys.adn"), "Cannot write file " + path("absent/greys.adn") + ": the folder " + path("absent/") +
                                       " does not exist.\n"},
        {path("notes/greys.adn"),
         "Cannot write file " + path("notes/greys.adn") + ": " + path("notes") + " is a file, not a folder.\n"},
        {"", "Cannot write file: the name is empty.\n"},
    };
    for (const auto& c : cases) {
        const CliRun run = RunCli({"calibration", "-o", c.output});
        EXPECT_EQ(run.status, 1) << c.output;
        EXPECT_EQ(run.out + run.err, c.message);
    }
    EXPECT_FALSE(std::filesystem::exists(path("absent")));
}

// In lines that fit a terminal.
TEST_F(ScreenGreysTest, CalibrationHelpTellsHowToReadIt) {
    const CliRun help = RunCli({"calibration", "--help"});
    ASSERT_EQ(help.status, 0);
    std::string text = help.out;
    std::size_t longest = 0;
    for (std::size_t start = 0, end; start < text.size(); start = end + 1) {
        end = std::min(text.find('\n', start), text.size());
        longest = std::max(longest, end - start);
    }
    EXPECT_LE(longest, 80u) << help.out;
    std::replace(text.begin(), text.end(), '\n', ' ');
    EXPECT_NE(text.find("on the top half patch N is grey 37 + 6 x N, on the bottom half 122 + 6 x N"),
              std::string::npos)
        << help.out;
}

// The preview, and an export of the add-in, show the greys given; with a
// dither that aims at them the add-in differs from the even greys' one,
// with one of the window's three it does not.
TEST_F(ScreenGreysTest, PreviewsShowTheGreysGivenAndTheDithersAimAtThem) {
    test::WriteGradientBmp(path("ramp.bmp"), 240, 120);
    for (const auto& [dither, differs] : {std::pair{"floyd-steinberg", true}, std::pair{"pattern", false}}) {
        SCOPED_TRACE(dither);
        ASSERT_EQ(RunCli({"convert", "--dither", dither, "--preview", "-o", path("even.adn"), path("ramp.bmp")}).status,
                  0);
        const CliRun run = RunCli(
            {"convert", "--dither", dither, "--greys", "100,190", "--preview", "-o", path("other.adn"), path("ramp.bmp")});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(greysOf(path("even.png")), (std::set<int>{0, 85, 170, 255}));
        EXPECT_EQ(greysOf(path("other.png")), (std::set<int>{0, 100, 190, 255}));
        EXPECT_EQ(test::ReadFile(path("other.adn")) != test::ReadFile(path("even.adn")), differs);

        ASSERT_EQ(RunCli({"export", path("other.adn"), "-o", path("exported.png"), "--greys", "100,190"}).status, 0);
        EXPECT_EQ(ReadPng(path("exported.png")).greys, ReadPng(path("other.png")).greys);
    }
}

}  // namespace
}  // namespace greyport
