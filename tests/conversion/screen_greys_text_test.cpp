// What the screen's greys change, as every front end tells it: the dithers
// that keep their fixed tables are named from the modes table, the default
// among them marked, and the help of the greys gives their range and
// default from the same numbers the reading holds them to.
#include "conversion/screen_greys_text.h"

#include <gtest/gtest.h>

#include <string>

#include "conversion/setting_rows.h"

namespace greyport {
namespace {

TEST(ScreenGreysText, NamesTheDithersThatKeepTheirTables) {
    EXPECT_EQ(FixedDitherNames(), "none, pattern and random");
    EXPECT_EQ(FixedDithersNote(),
              "Every dither but None, Pattern and Random aims at these greys, and the preview shows them. None, "
              "Pattern (the default) and Random keep their fixed tables and ignore them.");
}

TEST(ScreenGreysText, TheRowsRangeIsTheOneTheReadingHoldsTo) {
    const SettingRow& row = RowOf("--greys");
    EXPECT_EQ(RangeText(row), "1-254");
    EXPECT_EQ(DefaultText(row), "85,170");
    const std::string help = HelpOf(row);
    EXPECT_NE(help.find("The greys, 1-254, "), std::string::npos) << help;
    EXPECT_NE(help.find("every dither but none, pattern and random aims at them"), std::string::npos) << help;
    EXPECT_TRUE(help.ends_with("Default: 85,170")) << help;
    EXPECT_FALSE(IsNumber(row));
    struct Case {
        const char* value;
        const char* refusal;
    };
    const Case cases[] = {
        {"1,254", ""},
        {"0,170", "--greys: Value 0 not in range 1 to 254"},
        {"85,255", "--greys: Value 255 not in range 1 to 254"},
    };
    for (const Case& c : cases) {
        PictureCommand command;
        EXPECT_EQ(ReadOption(row, c.value, command), c.refusal) << c.value;
    }
}

}  // namespace
}  // namespace greyport
