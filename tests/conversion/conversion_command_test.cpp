// The greyport-cli command a front end copies for what it has done: which
// options it gives for which settings and edits, and how the line is quoted
// for a shell. That the tool then makes the same add-in is tested with the
// tool (tests/cli/copied_command_test.cpp).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "conversion/conversion_command.h"

namespace greyport {
namespace {

using Arguments = std::vector<std::string>;

ConversionHistory plainHistory() {
    ConversionHistory history;
    history.input = "/pics/LadyBird.jpg";
    history.texts = {"LadyBird", "Greyscale Picture", "/pics/LadyBird.adn"};
    return history;
}

TEST(ConversionCommand, DefaultSettingsGiveOnlyThePathsAndTexts) {
    const ConversionCommand command = CommandLineFor(plainHistory());
    EXPECT_EQ(command.arguments, (Arguments{"greyport-cli", "convert", "/pics/LadyBird.jpg", "-o", "/pics/LadyBird.adn",
                                            "--title=LadyBird", "--description=Greyscale Picture"}));
    EXPECT_EQ(command.shellLine, "greyport-cli convert /pics/LadyBird.jpg -o /pics/LadyBird.adn --title=LadyBird "
                                 "'--description=Greyscale Picture'");
}

TEST(ConversionCommand, EverySettingAwayFromItsDefaultIsGiven) {
    ConversionHistory history = plainHistory();
    history.render = {StretchMode::Full, {140, 90, DitherMode::Atkinson, true}, {Resample::Area, true}};
    history.autoOrient = true;
    history.inverted = true;
    history.quarterTurns = 3;
    EXPECT_EQ(CommandLineFor(history).arguments,
              (Arguments{"greyport-cli", "convert", "/pics/LadyBird.jpg", "-o", "/pics/LadyBird.adn", "--stretch",
                         "full", "--resample", "area", "--linear", "--dither", "atkinson", "--serpentine",
                         "--brightness", "140", "--contrast", "90", "--auto-orient", "--invert", "--rotate", "3",
                         "--title=LadyBird", "--description=Greyscale Picture"}));
}

// The tool refuses --linear and --serpentine where they would change
// nothing, so a window's ticked box that does not apply is left out.
TEST(ConversionCommand, FlagsThatDoNotApplyAreLeftOut) {
    ConversionHistory history = plainHistory();
    history.render.sampling = {Resample::Nearest, true};
    history.render.tone.dither = DitherMode::Bayer8;
    history.render.tone.serpentine = true;
    const Arguments arguments = CommandLineFor(history).arguments;
    EXPECT_EQ(Arguments(arguments.begin() + 5, arguments.end() - 2), (Arguments{"--dither", "bayer8"}));
}

// An empty text is an argument of its own; one that starts with "-" stays
// joined to its option, and a path that does gets "./" before it.
TEST(ConversionCommand, TextsAndPathsThatLookLikeOptionsStayArguments) {
    ConversionHistory history;
    history.input = "-photo.bmp";
    history.texts = {"", "-x", "-out.adn"};
    const ConversionCommand command = CommandLineFor(history);
    EXPECT_EQ(command.arguments, (Arguments{"greyport-cli", "convert", "./-photo.bmp", "-o", "./-out.adn", "--title",
                                            "", "--description=-x"}));
    EXPECT_EQ(command.shellLine, "greyport-cli convert ./-photo.bmp -o ./-out.adn --title '' --description=-x");
}

TEST(ConversionCommand, ShellQuoting) {
    const struct {
        std::string argument, quoted;
    } cases[] = {
        {"plain-name_1.jpg", "plain-name_1.jpg"},
        {"", "''"},
        {"two words", "'two words'"},
        {"it's", "'it'\\''s'"},
        {"$HOME", "'$HOME'"},
        {"a*b?[c]", "'a*b?[c]'"},
        {"f\u00e9e", "'f\u00e9e'"},
        {"back\\slash", "'back\\slash'"},
        {"semi;colon&", "'semi;colon&'"},
    };
    for (const auto& c : cases) EXPECT_EQ(ShellQuoted(c.argument), c.quoted) << c.argument;
}

}  // namespace
}  // namespace greyport
