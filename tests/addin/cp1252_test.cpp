/*
 * Feeds a table of UTF-8 texts to ToCp1252 and compares bytes: a character the code page holds
 * becomes its one byte, another a single question mark.
 */
#include "addin/cp1252.h"

#include <gtest/gtest.h>

namespace greyport {
namespace {

struct Cp1252Case {
    const char* name;
    std::string utf8;
    std::string expected;
};

void PrintTo(const Cp1252Case& c, std::ostream* os) { *os << c.name; }

class Cp1252Test : public ::testing::TestWithParam<Cp1252Case> {};

TEST_P(Cp1252Test, ConvertsOneByteACharacter) { EXPECT_EQ(ToCp1252(GetParam().utf8), GetParam().expected); }

// MalformedUtf8 gives one question mark for the lone lead byte C3, one for FF and one for the
// three bytes ED A0 80, an encoded surrogate. Its literal is split after C3 because the hex escape
// would take the b as another digit.
INSTANTIATE_TEST_SUITE_P(
    Texts, Cp1252Test,
    ::testing::Values(Cp1252Case{"Ascii", "Harbour 7~", "Harbour 7~"},
                      Cp1252Case{"Latin1", "caf\u00E9 \u00FF\u00A0", "caf\xE9 \xFF\xA0"},
                      Cp1252Case{"EuroAndQuotes", "\u20AC \u201Cx\u201D \u2122 \u0178", "\x80 \x93x\x94 \x99 \x9F"},
                      Cp1252Case{"Unmapped", "\u03A9 \u4E2D \U0001F600", "? ? ?"},
                      // U+0081 is a C1 control: code page 1252 leaves byte 0x81 undefined.
                      Cp1252Case{"UndefinedSlot", "\u0081", "?"},
                      Cp1252Case{"MalformedUtf8", "a\xC3" "b\xFF\xED\xA0\x80", "a?b??"}),
    [](const auto& caseInfo) { return caseInfo.param.name; });

}  // namespace
}  // namespace greyport
