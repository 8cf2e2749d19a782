/*
 * Checks that ValidUtf8 keeps valid sequences and puts U+FFFD, the bytes EF BF BD, in place of
 * bytes that belong to none, and that HexOf writes two hex digits a byte.
 */
#include "conversion/valid_utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace greyport {
namespace {

TEST(ValidUtf8, ReplacesEachByteThatStartsNoCharacter) {
    const struct {
        const char* name;
        std::string bytes;
        std::string text;
    } cases[] = {
        {"ASCII and every length of valid sequence", "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8C\x8A",
         "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8C\x8A"},
        {"Latin-1 between ASCII", "caf\xE9!", "caf\xEF\xBF\xBD!"},
        {"a stray continuation byte", "\x80z", "\xEF\xBF\xBDz"},
        {"a sequence cut by the end", "z\xE2\x82", "z\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"an overlong slash", "\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"an overlong three-byte form", "\xE0\x80\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"a surrogate", "\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"past U+10FFFF", "\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"a byte no sequence starts with", "\xFF", "\xEF\xBF\xBD"},
    };
    // The name serves only to label a failing case, since the bytes themselves may not print.
    for (const auto& c : cases) EXPECT_EQ(ValidUtf8(c.bytes), c.text) << c.name;
}

// The length is given because the first byte is zero: built from the literal alone, the string
// would be empty.
TEST(ValidUtf8, GivesBytesAsLowerCaseHex) { EXPECT_EQ(HexOf(std::string("\x00\x9F/a\xFF", 5)), "009f2f61ff"); }

}  // namespace
}  // namespace greyport
