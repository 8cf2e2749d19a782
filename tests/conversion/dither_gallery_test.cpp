// The gallery of every dither: each tile is the screen a conversion with
// that dither and the same command line gives, and making it changes
// nothing the conversion saves or renders next.
#include "conversion/dither_gallery.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "conversion/conversion.h"
#include "conversion/setting_rows.h"
#include "greys.h"
#include "temp_folder.h"
#include "test_files.h"

namespace greyport {
namespace {

// Every setting away from its default that the gallery must keep: a crop,
// a stretch mode that cuts, area sampling in linear light, a tone and
// measured greys.
const std::vector<std::string> kSettings = {"--crop",       "12,9,110,70", "--stretch",  "fill",
                                            "--resample",   "area",        "--linear",   "--brightness",
                                            "150",          "--contrast",  "100",        "--greys",
                                            "103,194"};

// The command of the words, as greyport-cli reads them.
PictureCommand commandOf(const std::vector<std::string>& words) {
    PictureCommand command;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const SettingRow& row = RowOf(words[i]);
        const std::string value = row.valueName.empty() ? std::string() : words.at(++i);
        EXPECT_EQ(ReadOption(row, value, command), "") << words[i];
    }
    EXPECT_EQ(CommandRefusal(command), "");
    return command;
}

// The settings under a dither, with --serpentine where the dither takes it.
PictureCommand commandWith(const DitherChoice& dither) {
    std::vector<std::string> words = kSettings;
    words.insert(words.end(), {"--dither", std::string(dither.name)});
    if (dither.serpentine) words.emplace_back("--serpentine");
    return commandOf(words);
}

class DitherGalleryTest : public ::testing::Test {
protected:
    void SetUp() override { test::WriteGradientBmp(picture, 160, 110); }

    TempFolder folder{"greyport-gallery"};
    std::string picture = (folder.path() / "gradient.bmp").string();
};

TEST_F(DitherGalleryTest, EachTileIsTheConversionWithThatDither) {
    Conversion shown;
    const PictureCommand command = commandWith(ChoiceOf(DitherMode::FloydSteinberg));
    ASSERT_EQ(shown.Convert(picture, command).kind, OpenOutcome::Kind::Opened);
    const std::vector<GalleryTile> tiles = shown.DitherGallery(command.render.tone);

    ASSERT_EQ(tiles.size(), DitherChoices().size());
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const DitherChoice& dither = DitherChoices()[i];
        SCOPED_TRACE(dither.name);
        EXPECT_EQ(tiles[i].dither, dither.value);
        if (dither.value == DitherMode::Random) continue;
        Conversion alone;
        ASSERT_EQ(alone.Convert(picture, commandWith(dither)).kind, OpenOutcome::Kind::Opened);
        EXPECT_EQ(test::PixelsOf(tiles[i].screen), test::PixelsOf(alone.screen()));
        EXPECT_EQ(tiles[i].screen.palette(), alone.screen().palette());
    }
}

// The random dither draws from the conversion's generator from one render
// to the next: the gallery draws from a copy, so the add-in saved now and
// the one the next render under Random makes are those it would be
// without the gallery, and its Random tile is that next render's screen.
TEST_F(DitherGalleryTest, LeavesTheRandomDitherAsItWas) {
    const PictureCommand command = commandWith(ChoiceOf(DitherMode::Random));
    Conversion looked, unlooked;
    ASSERT_EQ(looked.Convert(picture, command).kind, OpenOutcome::Kind::Opened);
    ASSERT_EQ(unlooked.Convert(picture, command).kind, OpenOutcome::Kind::Opened);

    const std::vector<GalleryTile> tiles = looked.DitherGallery(command.render.tone);
    EXPECT_EQ(looked.Assemble(), unlooked.Assemble());
    looked.Render(command.render.tone);
    unlooked.Render(command.render.tone);
    EXPECT_EQ(looked.Assemble(), unlooked.Assemble());
    EXPECT_EQ(test::PixelsOf(tiles.at(static_cast<std::size_t>(DitherMode::Random)).screen),
              test::PixelsOf(looked.screen()));
    // Another draw would differ: the test would see a gallery that drew.
    looked.Render(command.render.tone);
    EXPECT_NE(test::PixelsOf(tiles.at(static_cast<std::size_t>(DitherMode::Random)).screen),
              test::PixelsOf(looked.screen()));
}

}  // namespace
}  // namespace greyport
