// The screen's greys on the command line: the calibration add-in that reads
// them off an organiser, and --greys, which a dither aims at and the
// previews show.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <array>
#include <filesystem>
#include <set>
#include <string>
#include <tuple>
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

// The finer add-in around the greys given and the check add-in of them.
TEST_F(ScreenGreysTest, CalibrationWritesTheFinerAndTheCheckAddin) {
    const struct {
        std::vector<std::string> options;
        std::vector<std::uint8_t> addin;
    } cases[] = {
        {{"--fine", "103,194"}, FineCalibrationAddin({103, 194})},
        {{"--fine", "--patches", "11,12"}, FineCalibrationAddin({103, 194})},
        {{"--check", "101,196"}, CheckAddin({101, 196})},
        {{"--greys", "101,196", "--check"}, CheckAddin({101, 196})},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args{"calibration", "-o", path("made.adn")};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const CliRun run = RunCli(args);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out + run.err, "");
        EXPECT_EQ(test::ReadFile(path("made.adn")), c.addin) << c.options[0];
    }
    const struct {
        std::vector<std::string> options;
        std::string refusal;
    } refusals[] = {
        {{"--check", "101,90"}, "--check: the grey of level 1 (101) must be darker than that of level 2 (90)"},
        {{"--fine"}, "--fine needs the greys of the patches chosen: --fine A,B, or --fine with --patches N,M or "
                     "--greys A,B."},
        {{"--patches", "11,12"}, "--patches gives the greys of --fine or --check, and neither is given."},
        {{"--check", "101,196", "--patches", "11,12"},
         "--check is given its greys twice: as its own value and by --patches."},
    };
    for (const auto& r : refusals) {
        std::vector<std::string> args{"calibration", "-o", path("refused.adn")};
        args.insert(args.end(), r.options.begin(), r.options.end());
        const CliRun refused = RunCli(args);
        EXPECT_EQ(refused.status, 2);
        EXPECT_EQ(refused.err, "greyport-cli: " + r.refusal +
                                   "\nTry 'greyport-cli calibration --help' for more information.\n");
        EXPECT_FALSE(std::filesystem::exists(path("refused.adn")));
    }
}

// Patch numbers stand for the greys of the coarse add-in's patches, in
// convert's add-in and preview and in export's picture alike.
TEST_F(ScreenGreysTest, PatchesGiveTheGreysTheyStandFor) {
    test::WriteGradientBmp(path("ramp.bmp"), 240, 120);
    for (const auto& [option, value, name] :
         {std::tuple{"--greys", "103,194", "greys"}, std::tuple{"--patches", "11,12", "patches"}}) {
        const std::string addin = path(std::string(name) + ".adn");
        ASSERT_EQ(RunCli({"convert", "--dither", "floyd-steinberg", option, value, "--preview", "-o", addin,
                          path("ramp.bmp")})
                      .status,
                  0);
        ASSERT_EQ(RunCli({"export", addin, "-o", path(std::string(name) + "-export.png"), option, value}).status, 0);
    }
    EXPECT_EQ(test::ReadFile(path("patches.adn")), test::ReadFile(path("greys.adn")));
    EXPECT_EQ(greysOf(path("patches.png")), (std::set<int>{0, 103, 194, 255}));
    EXPECT_EQ(test::ReadFile(path("patches-export.png")), test::ReadFile(path("greys-export.png")));
    const CliRun refused = RunCli({"export", path("greys.adn"), "-o", path("x.png"), "--patches", "0,8"});
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.err.find("--patches: Value 0 not in range 1 to 16"), std::string::npos) << refused.err;
}

// --look screen writes the picture as the panel shows it: with a white
// ground and black ink it is the greys' picture but for the gaps, which
// from --scale 3 on show each pixel's grey halfway to white.
TEST_F(ScreenGreysTest, ExportWritesTheScreenLook) {
    ASSERT_EQ(RunCli({"calibration", "-o", path("greys.adn")}).status, 0);
    const std::vector<std::string> blackOnWhite = {"--tint", "ffffff", "--ink", "000000", "--greys", "101,196"};
    const struct {
        std::vector<std::string> options;
        int scale, x, y;  // a pixel of the level-1 field at the top left
        std::array<int, 3> colour;
    } cases[] = {
        {blackOnWhite, 3, 0, 0, {101, 101, 101}},
        {blackOnWhite, 3, 2, 0, {178, 178, 178}},  // the gap right of the first pixel
        {blackOnWhite, 3, 1, 2, {178, 178, 178}},  // and below it
        {blackOnWhite, 2, 1, 1, {101, 101, 101}},  // no gaps below zoom 3
        {{}, 1, 0, 0, {80, 89, 84}},               // 85 between the default ink and tint
    };
    for (const auto& c : cases) {
        std::vector<std::string> args{"export", path("greys.adn"), "-o", path("look.png"), "--look", "screen",
                                      "--scale", std::to_string(c.scale)};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const CliRun run = RunCli(args);
        ASSERT_EQ(run.status, 0) << run.err;
        const PngPixels png = ReadPng(path("look.png"));
        ASSERT_EQ(png.width, 240 * c.scale);
        ASSERT_EQ(png.rgb.size(), 3u * 240 * 120 * static_cast<unsigned>(c.scale * c.scale));
        EXPECT_EQ(png.colourAt(c.x, c.y), c.colour) << c.scale << ": " << c.x << ", " << c.y;
    }
    const CliRun refused =
        RunCli({"export", path("greys.adn"), "-o", path("x.png"), "--look", "screen", "--tint", "12345"});
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.err.find("--tint: takes RRGGBB: a colour as six hexadecimal digits, red, green and blue, such "
                               "as B4BEA4"),
              std::string::npos)
        << refused.err;
}

// Greys too close for four distinct levels are taken, with a warning that
// names the levels; greys far enough apart are taken without a word.
TEST_F(ScreenGreysTest, GreysTooCloseAreTakenWithAWarning) {
    test::WriteGradientBmp(path("ramp.bmp"), 40, 30);
    const struct {
        std::vector<std::string> args;
        std::string warning;
    } cases[] = {
        {{"convert", "-q", "--greys", "100,120", "-o", path("a.adn"), path("ramp.bmp")},
         "greyport-cli: warning: the screen's greys lie too close: levels 1 and 2 (100 and 120) are 20 greys apart, "
         "fewer than 24, so no dither can make four distinct greys of them\n"},
        {{"convert", "-q", "--greys", "10,240", "-o", path("a.adn"), path("ramp.bmp")},
         "greyport-cli: warning: the screen's greys lie too close: levels 0 and 1 (0 and 10) are 10 greys apart, "
         "levels 2 and 3 (240 and 255) are 15 greys apart, fewer than 24, so no dither can make four distinct "
         "greys of them\n"},
        {{"convert", "-q", "--greys", "24,231", "-o", path("a.adn"), path("ramp.bmp")}, ""},
        {{"export", path("a.adn"), "-o", path("a.png"), "--patches", "16,16"}, ""},
        {{"export", path("a.adn"), "-o", path("a.png"), "--greys", "120,140"},
         "greyport-cli: warning: the screen's greys lie too close: levels 1 and 2 (120 and 140) are 20 greys apart, "
         "fewer than 24, so no dither can make four distinct greys of them\n"},
        {{"calibration", "--check", "30,45", "-o", path("check.adn")},
         "greyport-cli: warning: the screen's greys lie too close: levels 1 and 2 (30 and 45) are 15 greys apart, "
         "fewer than 24, so no dither can make four distinct greys of them\n"},
    };
    for (const auto& c : cases) {
        const CliRun run = RunCli(c.args);
        EXPECT_EQ(run.status, 0) << c.args[3];
        EXPECT_EQ(run.err, c.warning) << c.args[3];
    }
}

}  // namespace
}  // namespace greyport
