// The one rule for an add-in's title and description: what its code page
// holds, one byte a character, up to 8 and 32 of them.
#include "conversion/addin_text_rule.h"

#include <gtest/gtest.h>

#include <string>

namespace greyport {
namespace {

struct TextCase {
    const char* name;
    AddinText text;
    std::string utf8;
    std::string refusal;  // empty: stored as it is
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class AddinTextRuleTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(AddinTextRuleTest, StoresOrRefusesInWords) {
    EXPECT_EQ(AddinTextRefusal(GetParam().text, GetParam().utf8), GetParam().refusal);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, AddinTextRuleTest,
    ::testing::Values(TextCase{"EmptyTitle", AddinText::Title, "", ""},
                      TextCase{"TitleOfEight", AddinText::Title, "Harbour1", ""},
                      // Eight characters of two UTF-8 bytes each are eight bytes of the add-in.
                      TextCase{"TitleOfEightAccented", AddinText::Title, "\u00e9t\u00e9 \u20ac\u00bd\u00ff\u00c0", ""},
                      TextCase{"TitleOfNine", AddinText::Title, "Harbour12",
                               "the title can be 8 characters at most (9 given)"},
                      TextCase{"DescriptionOf32", AddinText::Description, std::string(32, 'x'), ""},
                      TextCase{"DescriptionOf33", AddinText::Description, std::string(33, 'x'),
                               "the description can be 32 characters at most (33 given)"},
                      TextCase{"Tab", AddinText::Description, "a\tb",
                               "the add-in's texts cannot hold control characters (code 9 found)"},
                      TextCase{"Snowman", AddinText::Title, "\u2603",
                               "the add-in's texts cannot hold characters the organiser lacks (U+2603 found)"},
                      TextCase{"Emoji", AddinText::Description, "Sun \U0001F600",
                               "the add-in's texts cannot hold characters the organiser lacks (U+1F600 found)"},
                      // A character past the length is told as a character the code page
                      // lacks, the rule a user can act on first.
                      TextCase{"LongWithEmoji", AddinText::Title, "Harbour \U0001F600",
                               "the add-in's texts cannot hold characters the organiser lacks (U+1F600 found)"},
                      TextCase{"NotUtf8", AddinText::Title, "a\xC3", "the add-in's texts must be UTF-8"}),
    [](const auto& row) { return row.param.name; });

// The window's text boxes drop as they are typed what this refuses.
TEST(AddinTextRule, StoresThePrintableCharactersOfTheCodePage) {
    const struct {
        char32_t c;
        bool storable;
    } cases[] = {
        {U'A', true},
        {U' ', true},
        {U'\x1f', false},       // a control character
        {U'\t', false},
        {U'\u20ac', true},      // the euro sign, 0x80 in the code page
        {U'\u00ff', true},
        {U'\u0100', false},     // beyond the code page
        {U'\U0001F600', false},  // an emoji
    };
    for (const auto& c : cases) EXPECT_EQ(Storable(c.c), c.storable) << static_cast<unsigned>(c.c);
}

TEST(AddinTextRule, TellsTheTitleFirst) {
    EXPECT_EQ(AddinTextsRefusal({"Harbour12", std::string(40, 'x'), "x.adn"}),
              "the title can be 8 characters at most (9 given)");
    EXPECT_EQ(AddinTextsRefusal({"Harbour", std::string(40, 'x'), "x.adn"}),
              "the description can be 32 characters at most (40 given)");
    EXPECT_EQ(AddinTextsRefusal({"Harbour", "", "\U0001F600.adn"}), "");
}

// The number has the digits of the count, and the title gives up its last
// characters, not bytes, to make room for it.
TEST(AddinTextRule, NumbersTheTitlesOfAnAnimationsFrames) {
    const struct {
        std::string title;
        int number, count;
        std::string numbered;
    } cases[] = {{"Harbour", 7, 12, "Harbou07"}, {"Cat", 7, 9, "Cat7"},       {"Harbour1", 3, 3, "Harbour3"},
                 {"", 1, 1, "1"},               {"Harbour", 999, 999, "Harbo999"},
                 {"Z\u00fcrich", 12, 120, "Z\u00fcric012"}, {"\u00e9t\u00e9\u00e9t\u00e9\u00e9t", 5, 10, "\u00e9t\u00e9\u00e9t\u00e905"}};
    for (const auto& c : cases) EXPECT_EQ(NumberedTitle(c.title, c.number, c.count), c.numbered) << c.title;
}

}  // namespace
}  // namespace greyport
