// The setting rows: each option read from its text into a command, its
// refusals, and the command written back as options that read back the same.
#include "conversion/setting_rows.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "changed_row.h"
#include "conversion/conversion.h"

namespace greyport {
namespace {

// The options and values as a command line gives them: a flag alone, a
// value as the word after its option.
std::string readAll(const std::vector<std::string>& words, PictureCommand& command) {
    for (std::size_t i = 0; i < words.size(); ++i) {
        const SettingRow& row = RowOf(words[i]);
        const std::string value = row.valueName.empty() ? std::string() : words.at(++i);
        if (std::string refusal = ReadOption(row, value, command); !refusal.empty()) return refusal;
    }
    return CommandRefusal(command);
}

struct RefusalCase {
    std::vector<std::string> words;
    std::string refusal;
};

// Named by its words: "--stretch Fit" in messages (an empty word as ''),
// stretch_Fit as a test.
void PrintTo(const RefusalCase& c, std::ostream* os) {
    for (std::size_t i = 0; i < c.words.size(); ++i)
        *os << (i == 0 ? "" : " ") << (c.words[i].empty() ? "''" : c.words[i]);
}

std::string testName(const ::testing::TestParamInfo<RefusalCase>& info) {
    std::string name;
    for (const std::string& word : info.param.words)
        for (const char c : word + " ") {
            if (std::isalnum(static_cast<unsigned char>(c)))
                name += c;
            else if (!name.empty() && name.back() != '_')
                name += '_';
        }
    name.pop_back();
    return name;
}

class SettingRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(SettingRefusalTest, WordsTheRefusal) {
    PictureCommand command;
    EXPECT_EQ(readAll(GetParam().words, command), GetParam().refusal);
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, SettingRefusalTest,
    ::testing::Values(
        RefusalCase{{"--stretch", "Fit"}, "--stretch: must be one of none, 4:5, fit, fit4:5, full or fill"},
        RefusalCase{{"--resample", "0"}, "--resample: must be one of nearest or area"},
        RefusalCase{{"--brightness", "-1"}, "--brightness: Value -1 not in range 0 to 256"},
        RefusalCase{{"--contrast", "12x"}, "--contrast: Value 12x not in range 0 to 256"},
        RefusalCase{{"--contrast", ""}, "--contrast: Value  not in range 0 to 256"},
        RefusalCase{{"--rotate", "4"}, "--rotate: Value 4 not in range 0 to 3"},
        RefusalCase{{"--flip", "hv"}, "--flip: must be h or v"},
        RefusalCase{{"--frame", "1000"}, "--frame: Value 1000 not in range 1 to 999"},
        RefusalCase{{"--crop", "1,2,0,4"}, "--crop: takes X,Y,W,H: four whole numbers, W and H at least 1"},
        RefusalCase{{"--title", "Harbour 1"}, "--title: the title can be 8 characters at most (9 given)"},
        RefusalCase{{"--linear", "--resample", "nearest"},
                    "--linear averages in linear light and needs --resample area"},
        RefusalCase{{"--dither", "dbs", "--serpentine"},
                    "--serpentine needs an error-diffusion --dither (floyd-steinberg, atkinson, jarvis, stucki, "
                    "burkes, sierra, sierra-two-row or sierra-lite)"},
        RefusalCase{{"--greys", "170,85"}, "--greys: the grey of level 1 (170) must be darker than that of level 2 (85)"},
        RefusalCase{{"--greys", "100,100"},
                    "--greys: the grey of level 1 (100) must be darker than that of level 2 (100)"},
        RefusalCase{{"--greys", "85,256"}, "--greys: Value 256 not in range 1 to 254"},
        RefusalCase{{"--greys", "85, 170"},
                    "--greys: takes A,B: the greys of levels 1 and 2, two whole numbers such as 85,170"},
        RefusalCase{{"--greys", "85"}, "--greys: takes A,B: the greys of levels 1 and 2, two whole numbers such as 85,170"},
        RefusalCase{{"--patches", "17,8"}, "--patches: Value 17 not in range 1 to 16"},
        RefusalCase{{"--patches", "16,1"},
                    "--patches: the grey of level 1 (133) must be darker than that of level 2 (128)"},
        RefusalCase{{"--contrast", "128", "--auto-levels"},
                    "--auto-levels chooses the brightness and contrast itself, so it cannot be given with "
                    "--brightness or --contrast"}),
    testName);

TEST(SettingRows, ReadEveryOptionIntoTheCommand) {
    PictureCommand command;
    ASSERT_EQ(
        readAll(
            {"--no-auto-orient", "--frame", "3", "--invert", "--rotate",   "3",    "--flip",   "h",        "--crop",        "1,2,30,40",
             "--stretch",     "fill",     "--resample", "area", "--linear", "--dither", "sierra",        "--serpentine",
             "--greys",       "1,254",
             "--brightness",  "0",        "--contrast", "256",  "--title",  "Quay",     "--description", ""},
            command),
        "");
    EXPECT_FALSE(command.autoOrient);
    EXPECT_EQ(command.frame, 3);
    EXPECT_EQ(command.edits, (ReducedEdits{true, 3, ReducedEdits::Flip::Horizontal}));
    EXPECT_EQ(command.render, (RenderSettings{StretchMode::Fill,
                                              {0, 256, DitherMode::Sierra, true, {1, 254}},
                                              {Resample::Area, true},
                                              PixelRect{1, 2, 30, 40}}));
    EXPECT_FALSE(command.autoLevels);
    EXPECT_EQ(command.title, "Quay");
    EXPECT_EQ(command.description, "");
    EXPECT_EQ(command.given.size(), 16u);
}

// What a command line writes reads back as the same command; a setting at
// its default, or one its mode makes mean nothing, is left out.
// A list of modes built from a row offers only names the row reads, and
// shows each as itself, so that a list's item i is the mode it sets.
TEST(SettingRows, EveryListedModeReadsBackAsItself) {
    for (const SettingRow& row : SettingRows()) {
        for (const ModeItem& mode : row.modes) {
            PictureCommand command;
            EXPECT_EQ(ReadOption(row, mode.name, command), "") << row.option << " " << mode.name;
            EXPECT_EQ(row.valueText(command.render), mode.name) << row.option;
            EXPECT_FALSE(mode.caption.empty()) << row.option << " " << mode.name;
        }
    }
    EXPECT_EQ(RowOf("--dither").modes.size(), DitherChoices().size());
}

TEST(SettingRows, WriteWhatReadsBackTheSame) {
    PictureCommand command;
    command.render = {StretchMode::Aspect45,
                      {100, 40, DitherMode::Jarvis, true, {97, 182}},
                      {Resample::Area, true},
                      PixelRect{0, 0, 9, 9}};
    command.edits = {false, 2, ReducedEdits::Flip::Vertical};
    command.autoOrient = false;
    command.frame = 4;
    command.title = "-x";
    const std::vector<std::string> words = OptionWords(command, {});
    EXPECT_EQ(words, (std::vector<std::string>{"--no-auto-orient", "--frame", "4", "--rotate",     "2",          "--flip", "v",
                                               "--crop",           "0,0,9,9",      "--stretch",  "4:5",    "--resample",
                                               "area",             "--linear",     "--dither",   "jarvis", "--serpentine",
                                               "--greys",          "97,182",       "--brightness", "100",  "--contrast",
                                               "40",               "--title=-x"}));
    PictureCommand readBack;
    std::vector<std::string> options(words.begin(), words.end() - 1);
    ASSERT_EQ(readAll(options, readBack), "");
    EXPECT_EQ(readBack.render, command.render);
    EXPECT_EQ(readBack.frame, 4);
    command.frame = 1;
    command.render.tone.greys = {};
    command.render.tone.dither = DitherMode::Bayer8;
    command.render.sampling.resample = Resample::Nearest;
    command.title.reset();
    PictureCommand defaults;
    defaults.render.tone.brightness = 100;
    EXPECT_EQ(OptionWords(command, defaults),
              (std::vector<std::string>{"--no-auto-orient", "--rotate", "2", "--flip", "v", "--crop", "0,0,9,9",
                                        "--stretch", "4:5", "--dither", "bayer8", "--contrast", "40"}));
}

// The screen's greys given as patches or as greys are written back as they
// were given, the later of the two winning, and either reads back as the
// same greys.
TEST(SettingRows, WriteTheScreensGreysAsTheyWereGiven) {
    const struct {
        std::vector<std::string> words;
        ScreenGreys greys;
        std::vector<std::string> written;
    } cases[] = {
        {{"--patches", "11,12"}, {103, 194, true}, {"--patches", "11,12"}},
        {{"--greys", "103,194"}, {103, 194}, {"--greys", "103,194"}},
        {{"--greys", "90,180", "--patches", "11,12"}, {103, 194, true}, {"--patches", "11,12"}},
        {{"--patches", "11,12", "--greys", "103,194"}, {103, 194}, {"--greys", "103,194"}},
        {{"--patches", "8,8"}, {85, 170, true}, {}},
    };
    for (const auto& c : cases) {
        PictureCommand command;
        ASSERT_EQ(readAll(c.words, command), "") << c.words.back();
        EXPECT_EQ(command.render.tone.greys, c.greys) << c.words.back();
        EXPECT_EQ(OptionWords(command, {}), c.written) << c.words.back();
    }
    // Greys no patch stands for are written as greys, however they came.
    PictureCommand command;
    command.render.tone.greys = {100, 190, true};
    EXPECT_EQ(OptionWords(command, {}), (std::vector<std::string>{"--greys", "100,190"}));
}

// Greys too close are taken with one warning, however the greys were
// given; greys far enough apart, and a command that gives none, with none.
TEST(SettingRows, WarnOnceOfGreysTooClose) {
    const std::string close =
        "the screen's greys lie too close: levels 1 and 2 (100 and 120) are 20 greys apart, fewer than 24, so no "
        "dither can make four distinct greys of them";
    const struct {
        std::vector<std::string> words;
        std::vector<std::string> warnings;
    } cases[] = {
        {{"--greys", "100,120"}, {close}},
        {{"--patches", "16,3"},
         {"the screen's greys lie too close: levels 1 and 2 (133 and 140) are 7 greys apart, fewer than 24, so no "
          "dither can make four distinct greys of them"}},
        {{"--greys", "97,182"}, {}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        PictureCommand command;
        ASSERT_EQ(readAll(c.words, command), "");
        EXPECT_EQ(CommandWarnings(command), c.warnings) << (c.words.empty() ? "none" : c.words.back());
    }
}

// Photos are turned upright unless --no-auto-orient says not to; the
// option that asks for the default is still read; a command line writes
// only the one that differs from the defaults.
TEST(SettingRows, TurnPhotosUprightUnlessToldNot) {
    const struct {
        std::vector<std::string> words;
        bool upright;
    } cases[] = {{{}, true}, {{"--auto-orient"}, true}, {{"--no-auto-orient"}, false}};
    for (const auto& c : cases) {
        PictureCommand command;
        ASSERT_EQ(readAll(c.words, command), "");
        EXPECT_EQ(command.autoOrient, c.upright) << ::testing::PrintToString(c.words);
        EXPECT_EQ(OptionWords(command, {}),
                  c.upright ? std::vector<std::string>{} : std::vector<std::string>{"--no-auto-orient"});
    }
    PictureCommand asStored;
    asStored.autoOrient = false;
    PictureCommand upright;
    EXPECT_EQ(OptionWords(upright, asStored), std::vector<std::string>{"--auto-orient"});
}

// An add-in converted again keeps its own picture for every setting the
// command does not name; the screen's greys are the screen's, and stay
// whether named or remembered.
TEST(SettingRows, AnAddinTakesTheGivenSettingsOnly) {
    PictureCommand command;
    ASSERT_EQ(readAll({"--dither", "atkinson", "--crop", "0,0,5,5"}, command), "");
    command.render.tone.greys = {90, 180};
    RenderSettings expected = RoundTripSettings();
    expected.tone.dither = DitherMode::Atkinson;
    expected.tone.greys = {90, 180};
    expected.crop = PixelRect{0, 0, 5, 5};
    EXPECT_EQ(SettingsFor(command, true), expected);
    EXPECT_EQ(SettingsFor(command, false), command.render);
}

// A fresh command, each shown setting read at its row's default, is the one
// PictureCommand's own fields make, which the pipeline and the tests start
// from too: the two cannot drift apart.
TEST(SettingRows, TheRowsDefaultsMakeTheFreshCommand) {
    const PictureCommand fresh = FreshCommand();
    const PictureCommand plain;
    EXPECT_EQ(fresh.render, plain.render);
    EXPECT_EQ(fresh.edits, plain.edits);
    EXPECT_EQ(std::pair(fresh.autoLevels, fresh.autoOrient), std::pair(plain.autoLevels, plain.autoOrient));
    EXPECT_TRUE(fresh.given.empty());
    for (const SettingRow& row : SettingRows()) {
        if (!row.valueText) continue;
        EXPECT_EQ(DefaultText(row), row.valueText(plain.render)) << row.option;
    }
}

// Every mark of a range or a default in a help is filled in, at the row as
// it is when the help is asked for.
TEST(SettingRows, HelpGivesTheRangeAndDefaultTheRowHolds) {
    for (const SettingRow& row : SettingRows())
        for (const std::string& help : {HelpOf(row), ShownHelpOf(row)})
            EXPECT_EQ(help.find('{'), std::string::npos) << row.option << ": " << help;
    EXPECT_EQ(HelpOf(RowOf("--brightness")),
              "0-256: the grey that becomes middle grey; higher is darker. Default: 128");
    EXPECT_TRUE(HelpOf(RowOf("--stretch")).ends_with(". Default: fit4:5")) << HelpOf(RowOf("--stretch"));
    {
        const test::ChangedRow changed("--brightness", 10, 200, "64");
        EXPECT_EQ(HelpOf(RowOf("--brightness")),
                  "10-200: the grey that becomes middle grey; higher is darker. Default: 64");
        EXPECT_EQ(FreshCommand().render.tone.brightness, 64);
    }
    {
        const test::ChangedRow changed("--greys", 60, 200, "97,158");
        const std::string shown = ShownHelpOf(RowOf("--greys"));
        EXPECT_NE(shown.find("screen, 60-200, as read off"), std::string::npos) << shown;
        EXPECT_TRUE(shown.ends_with("Default: 97,158")) << shown;
        EXPECT_EQ(FreshCommand().render.tone.greys, (ScreenGreys{97, 158}));
    }
    EXPECT_EQ(RangeText(RowOf("--greys")), "1-254");
    EXPECT_EQ(FreshCommand().render, RenderSettings());
}

}  // namespace
}  // namespace greyport
