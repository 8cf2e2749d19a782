#include "conversion/terminal_text.h"

#include <gtest/gtest.h>

#include <string>

namespace greyport {
namespace {

// The expected forms are those `ls --quoting-style=escape` shows for the
// same names (GNU coreutils 9.1, C.UTF-8), spaces aside, which it escapes
// and a message must not.
TEST(TerminalText, EscapesWhatATerminalWouldActOnAsLsDoes) {
    const struct {
        const char* name;
        std::string bytes;
        std::string shown;
    } cases[] = {
        {"a plain name with a space and UTF-8", "Hafen \xC3\xA9t\xC3\xA9 \xE2\x82\xAC.jpg",
         "Hafen \xC3\xA9t\xC3\xA9 \xE2\x82\xAC.jpg"},
        {"a sequence that clears the screen", "a\x1B[2Jb.png", "a\\033[2Jb.png"},
        {"a title change ended by BEL", "\x1B]0;owned\x07.gif", "\\033]0;owned\\a.gif"},
        {"the short escapes", "\x08\t\n\x0B\x0C\r", "\\b\\t\\n\\v\\f\\r"},
        {"other C0 controls and DEL", std::string("x\x00\x01\x1F\x7F", 5), "x\\000\\001\\037\\177"},
        {"a backslash", "a\\b", "a\\\\b"},
        {"a C1 control in UTF-8", "a\xC2\x9B" "2Jb", "a\\302\\2332Jb"},
        {"a lone C1 byte and other stray bytes", "C\x9B" "D\xFF", "C\\233D\\377"},
        {"an overlong slash", "g\xC0\xAFh", "g\\300\\257h"},
        {"a character just past C1 kept", "\xC2\xA0", "\xC2\xA0"},
    };
    for (const auto& c : cases) EXPECT_EQ(TerminalText(c.bytes), c.shown) << c.name;
}

}  // namespace
}  // namespace greyport
