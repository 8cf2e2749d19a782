// What a person sets once for all pictures is kept as the words of its rows
// and read back; what belongs to one picture is not; words a version does
// not read are passed over; Reset leaves the one picture's settings alone.
#include "conversion/remembered_settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "conversion/setting_rows.h"

namespace greyport {
namespace {

using Words = std::vector<std::string>;

// A command with every kind of setting away from a fresh one's.
PictureCommand everythingSet() {
    PictureCommand command;
    command.render = {StretchMode::Full,
                      {90, 40, DitherMode::Atkinson, true, {100, 190}},
                      {Resample::Area, true},
                      PixelRect{1, 2, 30, 40}};
    command.edits = {true, 1, ReducedEdits::Flip::Vertical};
    command.autoLevels = true;
    command.autoOrient = false;
    command.title = "Quay";
    return command;
}

TEST(RememberedSettings, AreTheModesTheirFlagsTurningUprightAndTheScreensGreys) {
    Words remembered;
    for (const SettingRow& row : SettingRows())
        if (row.remembered) remembered.emplace_back(row.option);
    EXPECT_EQ(remembered, (Words{"--auto-orient", "--no-auto-orient", "--stretch", "--resample", "--linear", "--dither",
                                 "--serpentine", "--greys", "--patches"}));
}

TEST(RememberedSettings, ReadBackWhatWasKeptAndNoMore) {
    const Words words = RememberedWords(everythingSet());
    EXPECT_EQ(words, (Words{"--no-auto-orient", "--stretch", "full", "--resample", "area", "--linear", "--dither",
                            "atkinson", "--serpentine", "--greys", "100,190"}));
    PictureCommand read;
    ReadRemembered(words, read);
    EXPECT_EQ(read.render, (RenderSettings{StretchMode::Full,
                                           {128, 128, DitherMode::Atkinson, true, {100, 190}},
                                           {Resample::Area, true}}));
    EXPECT_FALSE(read.autoOrient);
    EXPECT_EQ(read.edits, ReducedEdits{});
    EXPECT_FALSE(read.title);
    // Not given: an add-in opened next still keeps its own picture.
    EXPECT_TRUE(read.given.empty());
    EXPECT_EQ(RememberedWords(PictureCommand{}), Words{});
}

// A store written by another version, or edited by hand: what is not a
// remembered option with a value its row takes is passed over.
TEST(RememberedSettings, PassOverWhatTheyDoNotRead) {
    PictureCommand read;
    ReadRemembered(Words{"--dither", "halftone", "--brightness", "90", "--sharpen", "--stretch", "fit", "--title=X",
                         "--dither"},
                   read);
    RenderSettings expected;
    expected.stretch = StretchMode::Fit;
    EXPECT_EQ(read.render, expected);
    EXPECT_FALSE(read.title);
}

TEST(RememberedSettings, ResetKeepsTheOnePicturesSettings) {
    const PictureCommand command = everythingSet();
    const PictureCommand reset = WithRememberedReset(command);
    RenderSettings expected;
    expected.tone.brightness = 90;
    expected.tone.contrast = 40;
    expected.crop = PixelRect{1, 2, 30, 40};
    EXPECT_EQ(reset.render, expected);
    EXPECT_TRUE(reset.autoOrient);
    EXPECT_EQ(reset.edits, command.edits);
    EXPECT_TRUE(reset.autoLevels);
    EXPECT_EQ(reset.title, "Quay");
}

}  // namespace
}  // namespace greyport
