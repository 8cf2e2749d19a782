// The modes as the front ends offer them: a name or a caption on the wrong
// row would quietly give another mode than the one asked for.
#include <gtest/gtest.h>

#include <string_view>

#include "vocabulary/mode_choices.h"

namespace greyport {
namespace {

// Looks at the table in two ways: by position, which fixes the order of the choices, and by mode
// through ChoiceOf, which fixes the texts that belong to each mode.
TEST(ModesTest, NamesAndCaptionsEveryStretch) {
    struct Case {
        StretchMode mode;
        std::string_view name, caption;
    };
    // The rows stand in the order expected of StretchChoices, so a mode added there needs its row
    // at the same place here.
    const Case cases[] = {{StretchMode::None, "none", "None"},
                          {StretchMode::Aspect45, "4:5", "4:5 aspect"},
                          {StretchMode::Fit, "fit", "To fit"},
                          {StretchMode::Fit45, "fit4:5", "To fit 4:5"},
                          {StretchMode::Full, "full", "Full"},
                          {StretchMode::Fill, "fill", "Fill"}};
    // An ASSERT and not an EXPECT: with fewer choices than cases, the loop below would index past
    // the end.
    ASSERT_EQ(StretchChoices().size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // A swap of two whole rows would leave the lookups by mode right; only this check by
        // position notices it.
        EXPECT_EQ(StretchChoices()[i].value, cases[i].mode) << i;
        EXPECT_EQ(ChoiceOf(cases[i].mode).name, cases[i].name) << i;
        EXPECT_EQ(ChoiceOf(cases[i].mode).caption, cases[i].caption) << i;
    }
}

// Only the error diffusions run serpentine.
TEST(ModesTest, NamesEveryDitherWithWhatItAllows) {
    // The name is what tells the modes apart in plain lowercase ASCII; the caption may hold other
    // characters, such as the dash in "Floyd–Steinberg" or the sign in "4 × 4". Both are compared
    // byte for byte, so the encoding of this source has to match that of the table.
    struct Case {
        DitherMode mode;
        std::string_view name, caption;
        // True for the eight modes from FloydSteinberg to SierraLite. The ordered patterns,
        // Random, BlueNoise, Dbs and None have it false.
        bool serpentine;
    };
    const Case cases[] = {{DitherMode::None, "none", "None", false},
                          {DitherMode::Pattern, "pattern", "Pattern", false},
                          {DitherMode::Random, "random", "Random", false},
                          {DitherMode::FloydSteinberg, "floyd-steinberg", "Floyd–Steinberg", true},
                          {DitherMode::Atkinson, "atkinson", "Atkinson", true},
                          {DitherMode::Jarvis, "jarvis", "Jarvis", true},
                          {DitherMode::Stucki, "stucki", "Stucki", true},
                          {DitherMode::Burkes, "burkes", "Burkes", true},
                          {DitherMode::Sierra, "sierra", "Sierra", true},
                          {DitherMode::SierraTwoRow, "sierra-two-row", "Sierra two-row", true},
                          {DitherMode::SierraLite, "sierra-lite", "Sierra Lite", true},
                          {DitherMode::Bayer4, "bayer4", "Bayer 4 × 4", false},
                          {DitherMode::Bayer8, "bayer8", "Bayer 8 × 8", false},
                          {DitherMode::BlueNoise, "blue-noise", "Blue noise", false},
                          {DitherMode::Dbs, "dbs", "Direct binary search", false}};
    // Stops the test on a different count, so the shared index i stays valid for both tables.
    ASSERT_EQ(DitherChoices().size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(DitherChoices()[i].value, cases[i].mode) << i;
        const DitherChoice& choice = ChoiceOf(cases[i].mode);
        EXPECT_EQ(choice.name, cases[i].name) << i;
        EXPECT_EQ(choice.caption, cases[i].caption) << i;
        // Compared for every row, so a flag wrongly set is caught as well as one left out.
        EXPECT_EQ(choice.serpentine, cases[i].serpentine) << i;
    }
}

// Two choices are few enough to check without a table; linear light is allowed with Area and not
// with Nearest.
TEST(ModesTest, NamesEveryResamplingWithWhatItAllows) {
    ASSERT_EQ(ResampleChoices().size(), 2u);
    EXPECT_EQ(ResampleChoices()[0].value, Resample::Nearest);
    EXPECT_EQ(ChoiceOf(Resample::Nearest).name, "nearest");
    EXPECT_EQ(ChoiceOf(Resample::Nearest).caption, "Nearest");
    EXPECT_FALSE(ChoiceOf(Resample::Nearest).linearLight);
    EXPECT_EQ(ResampleChoices()[1].value, Resample::Area);
    EXPECT_EQ(ChoiceOf(Resample::Area).name, "area");
    EXPECT_EQ(ChoiceOf(Resample::Area).caption, "Area");
    EXPECT_TRUE(ChoiceOf(Resample::Area).linearLight);
}

}  // namespace
}  // namespace greyport
