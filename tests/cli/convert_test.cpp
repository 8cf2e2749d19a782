/*
 * Runs the convert command on a small gradient bitmap in a temporary folder and checks the exit
 * status, standard error and the add-ins left on disk. The add-in of a picture is compared byte
 * for byte with what a WindowSession of the same settings makes of the same input, so a difference
 * between command line and window shows at once. Status 0 means the run succeeded, 1 that at least
 * one picture failed while the rest went on, and 2 that the arguments were refused and nothing was
 * written. Tables hold the settings, failures and refusals; single tests cover batches and add-ins
 * converted again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <cstring>

#include <sys/stat.h>

#include "cli/run_cli.h"
#include "cli/window_session.h"
#include "conversion/conversion.h"
#include "temp_folder.h"
#include "test_files.h"

namespace greyport {
namespace {

namespace fs = std::filesystem;
using test::Bytes;
using test::WriteGradientBmp;

Bytes readFile(const fs::path& path) { return test::ReadFile(path.string()); }

// Gives each test a folder of its own that holds just one picture, so a test can count or name the
// files a run adds.
class ConvertTest : public ::testing::Test {
protected:
    // The size matters to the crop cases below: 61 x 37 makes column 60 the last one, and a
    // quarter turn makes the picture 37 x 61.
    void SetUp() override { WriteGradientBmp(picture, 61, 37); }

    std::vector<std::string> convert(std::vector<std::string> args) const {
        args.insert(args.begin(), "convert");
        return args;
    }

    // Members are initialised in the order declared: folder refers to the path inside temp, and
    // picture is built from folder, so temp has to stay first.
    TempFolder temp{"greyport-cli"};
    const fs::path& folder = temp.path();
    // The name is longer than eight letters on purpose of the title checks: with no --title the
    // add-in is expected to be called "harbourv", the first eight of "harbourview".
    const std::string picture = (folder / "harbourview.bmp").string();
};

// One row says the same settings twice: as the words typed on the command line and as the window
// state they must amount to.
struct SettingsCase {
    const char* name;
    std::vector<std::string> options;
    WindowSession session;
};

// GoogleTest finds this by the argument's namespace and prints the row's name in a failure instead
// of the raw bytes of the struct.
void PrintTo(const SettingsCase& c, std::ostream* os) { *os << c.name; }

// Builds the expected state by position, brightness and contrast going before the dither mode in
// the tone settings. It leaves the sampling at its default, so rows that choose area resampling
// spell out the whole WindowSession instead.
WindowSession session(StretchMode stretch, DitherMode dither, int brightness, int contrast, bool invert, int rotations,
                      std::string title, std::string description) {
    return {{stretch, {brightness, contrast, dither}}, invert, rotations, std::move(title), std::move(description)};
}

class ConvertSettingsTest : public ConvertTest, public ::testing::WithParamInterface<SettingsCase> {};

// No -o is given, so this also pins the proposed destination: the input's folder and stem with the
// ending .adn.
TEST_P(ConvertSettingsTest, WritesWhatTheWindowWouldAtTheProposedDestination) {
    const SettingsCase& c = GetParam();
    std::vector<std::string> args = c.options;
    args.push_back(picture);

    const CliRun run = RunCli(convert(args));
    // Stops here on failure, since there may be no add-in to read, and shows what the run
    // complained of.
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "1 converted, 0 failed\n");
    EXPECT_EQ(readFile(folder / "harbourview.adn"), c.session.addinOf(picture));
}

// The first row has no options and so pins every default at once: Fit45, pattern dither, 128 for
// both tone settings and the two proposed texts. The empty texts must count as given, in both
// spellings, and not fall back to those proposals. InvertThenTurn types --rotate before --invert,
// yet its session holds only a flag and a count, so the order typed makes no difference. Rows that
// end at "harbourv" leave the description to the session's own default.
INSTANTIATE_TEST_SUITE_P(
    Options, ConvertSettingsTest,
    ::testing::Values(
        SettingsCase{"FreshWindowDefaults",
                     {},
                     session(StretchMode::Fit45, DitherMode::Pattern, 128, 128, false, 0, "harbourv",
                             "Greyscale Picture")},
        SettingsCase{"RandomFullTone",
                     {"--stretch", "full", "--dither", "random", "--brightness", "90", "--contrast", "40"},
                     session(StretchMode::Full, DitherMode::Random, 90, 40, false, 0, "harbourv", "Greyscale Picture")},
        SettingsCase{"InvertThenTurn",
                     {"--stretch", "4:5", "--dither", "none", "--rotate", "1", "--invert"},
                     session(StretchMode::Aspect45, DitherMode::None, 128, 128, true, 1, "harbourv",
                             "Greyscale Picture")},
        SettingsCase{"EmptyTextsAsGiven",
                     {"--stretch", "none", "--rotate", "3", "--title", "", "--description", ""},
                     session(StretchMode::None, DitherMode::Pattern, 128, 128, false, 3, "", "")},
        SettingsCase{"EmptyTextsJoinedToTheirOptions",
                     {"--title=", "--description=", "--stretch", "none"},
                     session(StretchMode::None, DitherMode::Pattern, 128, 128, false, 0, "", "")},
        SettingsCase{"AreaSerpentineDiffusion",
                     {"--resample", "area", "--dither", "floyd-steinberg", "--serpentine", "--stretch", "fit"},
                     {{StretchMode::Fit, {128, 128, DitherMode::FloydSteinberg, true}, {Resample::Area, false}},
                      false,
                      0,
                      "harbourv"}},
        SettingsCase{"AreaInLinearLightBlueNoise",
                     {"--resample", "area", "--linear", "--dither", "blue-noise", "--contrast", "60"},
                     {{StretchMode::Fit45, {128, 60, DitherMode::BlueNoise}, {Resample::Area, true}}, false, 0, "harbourv"}},
        SettingsCase{"DirectSearchInLinearLight",
                     {"--resample", "area", "--linear", "--dither", "dbs", "--stretch", "full"},
                     {{StretchMode::Full, {128, 128, DitherMode::Dbs}, {Resample::Area, true}}, false, 0, "harbourv"}},
        SettingsCase{"OrderedOnNearest",
                     {"--resample", "nearest", "--dither", "bayer8", "--stretch", "full"},
                     session(StretchMode::Full, DitherMode::Bayer8, 128, 128, false, 0, "harbourv", "Greyscale Picture")},
        SettingsCase{"FillOfACropByArea",
                     {"--stretch", "fill", "--crop", "3,2,40,30", "--resample", "area"},
                     {{.stretch = StretchMode::Fill, .sampling = {Resample::Area, false}, .crop = PixelRect{3, 2, 40, 30}},
                      false,
                      0,
                      "harbourv"}},
        SettingsCase{"OwnTexts",
                     {"--stretch", "fit", "--title", "Quay \u20AC", "--description", "Evening, low tide"},
                     session(StretchMode::Fit, DitherMode::Pattern, 128, 128, false, 0, "Quay \u20AC",
                             "Evening, low tide")}),
    [](const auto& caseInfo) { return caseInfo.param.name; });

// The second picture has the same pixels as the first and is converted once behind it and once
// alone. Had the random numbers run on from the first picture, copy.adn would differ from the
// add-in made alone.
TEST_F(ConvertTest, GivesEveryPictureOfABatchAFreshRandomSequence) {
    const std::string second = (folder / "copy.bmp").string();
    fs::copy_file(picture, second);
    const std::string output = (folder / "chosen.adn").string();

    ASSERT_EQ(RunCli(convert({"--dither", "random", picture, second})).status, 0);
    ASSERT_EQ(RunCli(convert({"--dither", "random", "-o", output, second})).status, 0);

    WindowSession window;
    window.render.tone.dither = DitherMode::Random;
    window.title = "harbourv";
    EXPECT_EQ(readFile(folder / "harbourview.adn"), window.addinOf(picture));
    window.title = "copy";
    EXPECT_EQ(readFile(folder / "copy.adn"), window.addinOf(second));
    // The title is still "copy": it is taken from the input's name, not from chosen.adn.
    EXPECT_EQ(readFile(output), window.addinOf(second));
}

// The tab and the newline are dropped from the title, which becomes "table", but the add-in's file
// name keeps both.
TEST_F(ConvertTest, LeavesControlCharactersOfTheFileNameOutOfTheTitle) {
    const std::string named = (folder / "ta\tb\nle.bmp").string();
    fs::copy_file(picture, named);
    ASSERT_EQ(RunCli(convert({named})).status, 0);

    WindowSession window;
    window.title = "table";
    EXPECT_EQ(readFile(folder / "ta\tb\nle.adn"), window.addinOf(named));
}

TEST_F(ConvertTest, ReportsEachFailedPictureAndConvertsTheRest) {
    const std::string missing = (folder / "missing.bmp").string();
    const std::string unknown = (folder / "photo.TIFF").string();
    // The bytes are those of a good bitmap, so it is the ending alone that gets this file refused;
    // the message gives it in lower case.
    fs::copy_file(picture, unknown);

    // The good picture comes last, so a run that stopped at a failure would leave it unconverted.
    const CliRun run = RunCli(convert({missing, unknown, picture}));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, missing + ": Cannot open file " + missing + ".\n" + unknown +
                           ": Sorry, I don't know what to do with a .tiff file.\n1 converted, 2 failed\n");
    EXPECT_TRUE(fs::exists(folder / "harbourview.adn"));
    EXPECT_FALSE(fs::exists(folder / "missing.adn"));
    EXPECT_FALSE(fs::exists(folder / "photo.adn"));
}

// A FIFO that nothing reads fails at once, in words, naming it.
TEST_F(ConvertTest, NamesADestinationThatNothingReads) {
    // A plain blocking open of a FIFO for writing waits until a reader comes, so a converter that
    // waited would hang this test instead of failing it.
    const std::string fifo = (folder / "pipe.adn").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0666), 0);
    const CliRun run = RunCli(convert({picture, "-o", fifo}));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, picture + ": Cannot write file " + fifo + ": Nothing is reading the file.\n0 converted, 1 failed\n");
}

// An add-in converted again with no options is the same file; an option
// given still counts, the other settings staying those that keep the picture.
TEST_F(ConvertTest, AnAddinConvertedAgainKeepsItsPictureUnlessAnOptionChangesIt) {
    const std::string addin = (folder / "harbourview.adn").string();
    ASSERT_EQ(RunCli(convert({picture})).status, 0);
    const Bytes original = readFile(addin);
    const std::string copy = (folder / "copy.adn").string();
    // The result goes to another file so that the add-in stays as it was and can serve as input
    // again below.
    ASSERT_EQ(RunCli(convert({addin, "-o", copy})).status, 0);
    EXPECT_EQ(readFile(copy), original);

    const std::string darker = (folder / "darker.adn").string();
    const std::string spelledOut = (folder / "spelled.adn").string();
    ASSERT_EQ(RunCli(convert({addin, "-o", darker, "--brightness", "200"})).status, 0);
    // Spells out the settings an add-in is expected to take by itself, no stretch and no dither;
    // the two results must then agree.
    ASSERT_EQ(RunCli(convert({addin, "-o", spelledOut, "--brightness", "200", "--stretch", "none", "--dither", "none"}))
                  .status,
              0);
    // Without this check the next one would also pass if --brightness were ignored in both runs.
    EXPECT_NE(readFile(darker), original);
    EXPECT_EQ(readFile(darker), readFile(spelledOut));
}

// In a batch each add-in comes back as it was and each other picture takes
// the usual settings.
TEST_F(ConvertTest, ABatchGivesAddinsTheirOwnSettingsAndPicturesTheUsualOnes) {
    ASSERT_EQ(RunCli(convert({picture})).status, 0);
    const std::string addin = (folder / "harbourview.adn").string();
    const std::string other = (folder / "quay.bmp").string();
    WriteGradientBmp(other, 33, 70);
    // The folder does not exist yet; the ending slash is what marks the name as a folder to be
    // filled and not as one file.
    const std::string out = (folder / "out").string() + "/";
    ASSERT_EQ(RunCli(convert({addin, other, "-o", out})).status, 0);
    EXPECT_EQ(readFile(out + "harbourview.adn"), readFile(addin));
    WindowSession window;
    window.title = "quay";
    EXPECT_EQ(readFile(out + "quay.adn"), window.addinOf(other));
}

// A row makes one run with a single input that must fail. In options and message "FOLDER" stands
// for the test folder, as its path is known only when the test runs.
struct FailureCase {
    const char* name;
    const char* input;     // made in the test folder; "harbourview.bmp" is the good picture
    const char* contents;  // the input's bytes, or nullptr to leave it missing or as it is
    std::vector<std::string> options;
    std::string message;  // "PATH" stands for the input's path
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class ConvertFailureTest : public ConvertTest, public ::testing::WithParamInterface<FailureCase> {};

// Each kind of failure reaches the user as "<input>: <text>", worded as the
// window's error box words it, and the run ends with status 1.
TEST_P(ConvertFailureTest, ReportsTheFailureInTheWordsOfTheErrorBox) {
    const FailureCase& c = GetParam();
    const std::string input = (folder / c.input).string();
    // The length comes from strlen, so contents cannot hold a zero byte. A null pointer writes
    // nothing: the input is then missing, or is the picture SetUp made.
    if (c.contents != nullptr) test::WriteFile(input, test::Bytes(c.contents, c.contents + std::strlen(c.contents)));
    std::vector<std::string> args = c.options;
    // Works on the copy in args, since the row itself is const and its placeholders must stay.
    for (std::string& a : args) a = std::regex_replace(a, std::regex("FOLDER"), folder.string());
    args.push_back(input);

    const CliRun run = RunCli(convert(args));
    EXPECT_EQ(run.status, 1);
    const std::string message =
        std::regex_replace(std::regex_replace(c.message, std::regex("PATH"), input), std::regex("FOLDER"), folder.string());
    // The whole of standard error is compared, so a second message or a missing summary line fails
    // too.
    EXPECT_EQ(run.err, input + ": " + message + "\n0 converted, 1 failed\n");
}

// Crop 60,0,2,2 needs columns 60 and 61, one past the last. The turned case shows that a crop is
// measured after the rotation: 0,0,61,37 is the whole picture as stored, but too wide for the 37 x
// 61 it becomes. "BM" is only a bitmap's signature, so reading runs out behind it. A name of 300
// letters is beyond the 255 bytes Linux file systems commonly allow. Destinations that cannot be
// written fail here with status 1, as failures of the picture and not of the arguments.
INSTANTIATE_TEST_SUITE_P(
    Failures, ConvertFailureTest,
    ::testing::Values(FailureCase{"CannotOpen", "missing.bmp", nullptr, {}, "Cannot open file PATH."},
                      FailureCase{"UnknownType", "photo.TIFF", "x", {}, "Sorry, I don't know what to do with a .tiff file."},
                      FailureCase{"DecoderError", "broken.gif", "NOTAGIF", {}, "Invalid GIF signature."},
                      FailureCase{"ShortBitmap", "broken.bmp", "BM", {}, "Stream read error."},
                      FailureCase{"CropOutside", "harbourview.bmp", nullptr, {"--crop", "60,0,2,2"},
                                  "Crop 60,0,2,2 is not inside the picture (61 x 37 pixels)"},
                      FailureCase{"CropOutsideTurned", "harbourview.bmp", nullptr, {"--rotate", "1", "--crop", "0,0,61,37"},
                                  "Crop 0,0,61,37 is not inside the picture (37 x 61 pixels)"},
                      FailureCase{"SaveIntoAMissingFolder", "harbourview.bmp", nullptr, {"-o", "FOLDER/absent/x.adn"},
                                  "Cannot write file FOLDER/absent/x.adn: the folder FOLDER/absent/ does not exist."},
                      FailureCase{"SaveThroughAFile", "harbourview.bmp", nullptr, {"-o", "FOLDER/harbourview.bmp/x.adn"},
                                  "Cannot write file FOLDER/harbourview.bmp/x.adn: FOLDER/harbourview.bmp is a file, "
                                  "not a folder."},
                      FailureCase{"SaveUnderTooLongAName", "harbourview.bmp", nullptr,
                                  {"-o", "FOLDER/" + std::string(300, 'a') + ".adn"},
                                  "Cannot write file FOLDER/" + std::string(300, 'a') + ".adn: the name is too long."},
                      FailureCase{"SaveUnderAnEmptyName", "harbourview.bmp", nullptr, {"-o", ""},
                                  "Cannot write file: the name is empty."}),
    [](const auto& caseInfo) { return caseInfo.param.name; });

struct UsageCase {
    const char* name;
    std::vector<std::string> args;  // "PIC" at the start of an argument stands for the test's picture
    const char* complaint;          // a part of what standard error must say
};

void PrintTo(const UsageCase& c, std::ostream* os) { *os << c.name; }

class UsageErrorTest : public ConvertTest, public ::testing::WithParamInterface<UsageCase> {};

TEST_P(UsageErrorTest, RefusesTheRunAndWritesNothing) {
    std::vector<std::string> args = GetParam().args;
    // Only the first three letters are replaced, so "PIC/" becomes the picture's path with a slash
    // behind it.
    for (std::string& a : args)
        if (a.starts_with("PIC")) a = picture + a.substr(3);

    const CliRun run = RunCli(args);
    EXPECT_EQ(run.status, 2);
    // Looks for a part only, so the words around the complaint are free to change.
    EXPECT_NE(run.err.find(GetParam().complaint), std::string::npos) << run.err;
    // The one entry left is the picture from SetUp; an add-in beside it would make two.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

// The number rows sit just past the limit: 257 where 256 is the highest brightness, and four turns
// where the settings table above accepts three. Others refuse options that make no sense together:
// --linear without area resampling, --serpentine with an ordered dither, --auto-levels beside a
// brightness. In the last row the slash asks for a folder, but the path is that of the picture, so
// the run is refused with status 2 before it converts.
INSTANTIATE_TEST_SUITE_P(
    Arguments, UsageErrorTest,
    ::testing::Values(UsageCase{"NoCommand", {}, "subcommand"},
                      UsageCase{"NoInput", {"convert"}, "INPUT"},
                      UsageCase{"OutputForTwoInputs", {"convert", "PIC", "PIC", "-o", "x.adn"}, "single INPUT"},
                      UsageCase{"TabInTitle", {"convert", "PIC", "--title", "a\tb"}, "control characters"},
                      UsageCase{"NewlineInDescription", {"convert", "PIC", "--description", "two\nlines"},
                                "control characters"},
                      UsageCase{"BrightnessAbove256", {"convert", "PIC", "--brightness", "257"}, "--brightness"},
                      UsageCase{"FourQuarterTurns", {"convert", "PIC", "--rotate", "4"}, "--rotate"},
                      UsageCase{"UnknownStretch", {"convert", "PIC", "--stretch", "3:4"}, "--stretch"},
                      UsageCase{"DitherByNumber", {"convert", "PIC", "--dither", "1"}, "--dither"},
                      UsageCase{"UnknownResampling", {"convert", "PIC", "--resample", "bilinear"}, "--resample"},
                      UsageCase{"LinearWithoutArea", {"convert", "PIC", "--linear"}, "--linear"},
                      UsageCase{"AutoLevelsWithBrightness", {"convert", "PIC", "--auto-levels", "--brightness", "100"},
                                "--auto-levels"},
                      UsageCase{"CropOfNoHeight", {"convert", "PIC", "--crop", "0,0,5,0"}, "--crop"},
                      UsageCase{"SerpentineWithoutDiffusion", {"convert", "PIC", "--serpentine", "--dither", "bayer4"},
                                "--serpentine"},
                      UsageCase{"OutputFolderThatIsAFile", {"convert", "PIC", "-o", "PIC/"}, "is a file, not a folder"}),
    [](const auto& caseInfo) { return caseInfo.param.name; });

// Both requests count as success and answer on standard output. The version must stand there
// alone, followed by one newline, so a script can read it as it is.
TEST(ConvertHelpTest, ExplainsEveryOptionAndTellsTheVersion) {
    const CliRun help = RunCli({"convert", "--help"});
    EXPECT_EQ(help.status, 0);
    for (const char* option : {"INPUT", "-o", "--stretch", "--resample", "--linear", "--dither", "--serpentine",
                               "--brightness", "--contrast", "--invert", "--rotate", "--flip", "--crop",
                               "--auto-levels", "--title", "--description"}) {
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
    }
    const CliRun version = RunCli({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, std::string(GREYPORT_VERSION) + "\n");
}

}  // namespace
}  // namespace greyport
