// The greyport-cli command a front end gives for what it converted: its
// words, and the add-in the tool makes with it against the conversion's own.
#include "conversion/conversion_command.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/run_cli.h"
#include "conversion/edit_history.h"
#include "temp_folder.h"
#include "test_files.h"

namespace greyport {
namespace {

using Words = std::vector<std::string>;

TEST(CommandFor, WritesWhatDiffersFromTheDefaults) {
    // Flipping left to right and then turning counter-clockwise equals that turn followed by a top
    // to bottom flip: either way the top left corner ends at the top left again.
    ConversionRecipe recipe;
    recipe.picture = "/p/harbour view.bmp";
    // Mirrored, then turned, then inverted: one turn and a vertical flip.
    recipe.edits = {PictureEdit::FlipHorizontal, PictureEdit::TurnCounterClockwise, PictureEdit::Invert};
    recipe.settings.stretch = StretchMode::Fill;
    recipe.settings.crop = PixelRect{3, 2, 40, 30};
    recipe.settings.sampling = {Resample::Area, true};
    // Only the first number differs from its default and becomes --brightness 90; the 128 after it
    // gives no option.
    recipe.settings.tone = {90, 128, DitherMode::Atkinson, true};
    // The texts are compared with the proposed ones, not with fixed defaults: title and
    // destination differ and are named, the equal description is left out.
    recipe.proposed = {"harbour", "Greyscale Picture", "/p/harbour view.adn"};
    recipe.texts = {"Quay's", "Greyscale Picture", "/p/out.adn"};
    const CommandLine command = CommandFor(recipe);
    // The arguments are the bare words, without shell quoting, so they can go straight to the
    // tool. Title and output are joined to their option by "=", which keeps a value that is empty
    // or starts with a dash from being read as something else.
    EXPECT_EQ(command.arguments,
              (Words{"convert", "/p/harbour view.bmp", "--invert", "--rotate", "1", "--flip", "v", "--crop",
                     "3,2,40,30", "--stretch", "fill", "--resample", "area", "--linear", "--dither", "atkinson",
                     "--serpentine", "--brightness", "90", "--title=Quay's", "--output=/p/out.adn"}));
    // A single quote cannot stand inside single quotes, so the shell form closes them, adds an
    // escaped quote and opens them again.
    EXPECT_EQ(command.line,
              "greyport-cli convert '/p/harbour view.bmp' --invert --rotate 1 --flip v --crop 3,2,40,30 --stretch fill "
              "--resample area --linear --dither atkinson --serpentine --brightness 90 '--title=Quay'\\''s' "
              "--output=/p/out.adn");
}

TEST(CommandFor, LeavesDefaultsOutAndKeepsADashedPictureFromTheOptions) {
    ConversionRecipe recipe;
    recipe.picture = "photo.jpg";
    // Texts equal to the proposed ones need no options, which leaves the picture as the only word
    // after the command.
    recipe.texts = recipe.proposed = {"photo", "Greyscale Picture", "photo.adn"};
    EXPECT_EQ(CommandFor(recipe).arguments, (Words{"convert", "photo.jpg"}));
    recipe.picture = "-x.bmp";
    recipe.open.autoOrient = false;
    // An emptied description is a change from the proposed one, so it is written as an empty
    // value, not left out.
    recipe.texts.description = "";
    EXPECT_EQ(CommandFor(recipe).arguments, (Words{"convert", "--no-auto-orient", "--description=", "--", "-x.bmp"}));
    EXPECT_EQ(CommandFor(recipe).line, "greyport-cli convert --no-auto-orient --description= -- -x.bmp");
}

// The tool refuses --linear and --serpentine where they would change
// nothing, so a window's ticked box that does not apply is left out.
TEST(CommandFor, LeavesOutFlagsTheSamplingOrDitherDoesNotTake) {
    ConversionRecipe recipe;
    recipe.picture = "photo.jpg";
    recipe.texts = recipe.proposed = {"photo", "Greyscale Picture", "photo.adn"};
    // Nearest copies single pixels and averages nothing, so linear light has nothing to act on.
    // Likewise an ordered pattern such as Bayer8 carries no error along the rows, so their
    // direction does not matter.
    recipe.settings.sampling = {Resample::Nearest, true};
    recipe.settings.tone.dither = DitherMode::Bayer8;
    recipe.settings.tone.serpentine = true;
    EXPECT_EQ(CommandFor(recipe).arguments, (Words{"convert", "photo.jpg", "--dither", "bayer8"}));
}

TEST(ShellLine, QuotesAllButPlainWords) {
    // The empty word must become '' or the shell would drop it; $HOME and * are quoted so that the
    // shell does not expand them.
    EXPECT_EQ(ShellLine(Words{"a-b_c.d/e:f,g=h+i@j%k", "", "two words", "it's", "$HOME", "*"}),
              "a-b_c.d/e:f,g=h+i@j%k '' 'two words' 'it'\\''s' '$HOME' '*'");
}

struct RoundTripCase {
    const char* name;
    OpenSettings open;
    std::vector<PictureEdit> edits;
    RenderSettings settings;
    const char* title;  // nullptr: the proposed one
};

// GoogleTest prints the case's name in its messages instead of the raw bytes of the struct.
void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.name; }

class CommandRoundTripTest : public ::testing::TestWithParam<RoundTripCase> {};

// The add-in the conversion makes after the edits (through the history, as
// a window makes them) equals what greyport-cli writes with the command.
TEST_P(CommandRoundTripTest, TheToolMakesTheSameAddin) {
    const RoundTripCase& c = GetParam();
    const TempFolder folder("greyport-command");
    const std::string picture = (folder.path() / "harbour view.bmp").string();
    test::WriteGradientBmp(picture, 61, 37);

    Conversion conversion;
    ASSERT_EQ(conversion.Open(picture, c.open).kind, OpenOutcome::Kind::Opened);
    EditHistory history({});
    for (const PictureEdit edit : c.edits) history.Edit(conversion, edit);
    // The settings go in after the edits, so a crop is measured on the picture as already turned
    // and flipped, and no later edit can move it.
    history.Change(c.settings);
    conversion.FullRender(history.settings());
    AddinTexts texts = conversion.texts();
    if (c.title != nullptr) texts.title = c.title;
    // Only the tool writes this file. The conversion's own add-in is assembled in memory, so the
    // comparison below cannot read back its own output.
    texts.destination = (folder.path() / "made by the tool.adn").string();
    conversion.SetTexts(texts);

    // The false says that the picture is not an add-in opened again, so differences are taken from
    // the ordinary defaults.
    const CommandLine command =
        CommandFor({picture, c.open, false, history.edits(), history.settings(), texts, conversion.proposedTexts()});
    const CliRun run = RunCli(command.arguments);
    ASSERT_EQ(run.status, 0) << command.line << "\n" << run.err;
    EXPECT_EQ(test::ReadFile(texts.destination), conversion.Assemble()) << command.line;
}

// An add-in opened again is converted with the settings that give back its
// own screen where the command names none: the command names every setting
// that differs from those, a fresh window's defaults among them.
TEST(CommandFor, NamesWhatDiffersFromAnAddinsOwnSettings) {
    const TempFolder folder("greyport-command");
    const std::string picture = (folder.path() / "again.adn").string();
    {
        // The picture comes from memory under a made-up name; Save then writes the add-in to the
        // destination in the texts, which is the file opened next.
        Conversion made;
        ASSERT_EQ(made.Open("made.bmp", test::GradientBmp(61, 37)).kind, OpenOutcome::Kind::Opened);
        made.FullRender({});
        made.SetTexts({"Again", "Opened again", picture});
        made.Save();
    }
    Conversion conversion;
    const OpenOutcome opened = conversion.Open(picture);
    ASSERT_TRUE(opened.addin);
    // With the true for an add-in, the round trip settings are the starting point, so a recipe
    // that holds exactly those needs no options.
    ConversionRecipe recipe{picture, {}, true, {}, RoundTripSettings(), conversion.texts(), conversion.proposedTexts()};
    EXPECT_EQ(CommandFor(recipe).arguments, (Words{"convert", picture}));

    recipe.settings = {};  // a fresh window's: To fit 4:5, Pattern
    recipe.texts.destination = (folder.path() / "made by the tool.adn").string();
    conversion.FullRender(recipe.settings);
    conversion.SetTexts(recipe.texts);
    const CommandLine command = CommandFor(recipe);
    // For an ordinary picture these two modes are defaults and would be left out; here they must
    // be named, or the tool would use the add-in's own settings.
    EXPECT_EQ(command.arguments, (Words{"convert", picture, "--stretch", "fit4:5", "--dither", "pattern",
                                        "--output=" + recipe.texts.destination}));
    const CliRun run = RunCli(command.arguments);
    ASSERT_EQ(run.status, 0) << command.line << "\n" << run.err;
    EXPECT_EQ(test::ReadFile(recipe.texts.destination), conversion.Assemble()) << command.line;
}

RenderSettings settingsOf(StretchMode stretch, ToneSettings tone, Sampling sampling, std::optional<PixelRect> crop) {
    return {stretch, tone, sampling, crop};
}

// The case names become parts of test names, so they must be unique and hold only letters, digits
// and underscores. In TurnsFlipsAndAFilledCrop the two clockwise turns cancel around the flip and
// leave one top to bottom flip. The random case can match byte for byte only if both sides draw
// the same noise.
INSTANTIATE_TEST_SUITE_P(
    Recipes, CommandRoundTripTest,
    ::testing::Values(
        RoundTripCase{"Defaults", {}, {}, {}, nullptr},
        RoundTripCase{"OwnTitle", {}, {}, {}, "-Quay's"},
        RoundTripCase{"TurnsFlipsAndAFilledCrop",
                      {},
                      {PictureEdit::TurnClockwise, PictureEdit::FlipVertical, PictureEdit::Invert,
                       PictureEdit::TurnClockwise},
                      settingsOf(StretchMode::Fill, {100, 90, DitherMode::Atkinson, true}, {Resample::Area, true},
                                 PixelRect{3, 2, 40, 30}),
                      nullptr},
        RoundTripCase{"MirroredUnscaledCropAsStored",
                      {.autoOrient = false},
                      {PictureEdit::FlipHorizontal, PictureEdit::TurnCounterClockwise},
                      settingsOf(StretchMode::None, {128, 20, DitherMode::Bayer8}, {}, PixelRect{0, 10, 30, 27}),
                      nullptr},
        RoundTripCase{"RandomFromAFreshStart",
                      {},
                      {PictureEdit::Invert, PictureEdit::FlipVertical},
                      settingsOf(StretchMode::Full, {140, 128, DitherMode::Random}, {}, std::nullopt),
                      nullptr}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
}  // namespace greyport
