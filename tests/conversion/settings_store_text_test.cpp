// The window's settings store read as Qt's settings writer wrote it, words
// written so that both read them back, and what the window does not know
// carried only up to its limit.
#include "conversion/settings_store_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace greyport {
namespace {

using Words = std::vector<std::string>;

const StoreKey kZoom{"window", "zoom"};
const StoreKey kSettings{"window", "settings"};
const StoreKey kRecent{"General", "recentPictures"};
const std::vector<StoreKey> kKnown{kZoom, kSettings, kRecent};

struct ValueCase {
    const char* value;
    Words words;
};

// Values as Qt's writer puts them in the file, and as a person edits them.
TEST(SettingsStoreText, ReadsValuesAsQtWroteThem) {
    const std::vector<ValueCase> cases{
        {"--dither, floyd-steinberg, --linear", {"--dither", "floyd-steinberg", "--linear"}},
        {"@Invalid()", {}},
        {"2", {"2"}},
        {"", {""}},
        {"\"/p/a,b.png\", /p/c.png", {"/p/a,b.png", "/p/c.png"}},
        {"\" two spaces \",x", {" two spaces ", "x"}},
        {"a\\\\b, \\\"q\\\"", {"a\\b", "\"q\""}},
        {"tab\\there\\n", {"tab\there\n"}},
        {"\\x41\\x1f!", {"A\x1f!"}},
        {"caf\\xe9", {"caf\xc3\xa9"}},
        {"caf\xc3\xa9", {"caf\xc3\xa9"}},
        {"@@at", {"@at"}},
        {"kept; the rest a comment", {"kept"}},
        {"\"a;b\"", {"a;b"}},
        {"  spaced  ,  out  ", {"spaced", "out"}},
    };
    for (const ValueCase& c : cases) EXPECT_EQ(StoreValueWords(c.value), c.words) << c.value;
}

// What this program writes reads back to the same words, whatever the words
// hold: the separators, quotes, backslashes, control characters (a digit
// after a "\x" escape too), a leading "@", spaces at the ends.
TEST(SettingsStoreText, WordsComeBackAsWritten) {
    const std::vector<Words> cases{
        {},
        {""},
        {"", ""},
        {"one"},
        {"a,b", "c;d", "e=f"},
        {" lead", "trail "},
        {"back\\slash", "\"quoted\""},
        {std::string("nul\0in", 6), "\x01" "1", "\x7f" "f", "line\nbreak"},
        {"@Invalid()"},
        {"@at", "caf\xc3\xa9", "\xff\xfe not UTF-8"},
    };
    for (const Words& words : cases) {
        const std::string value = StoreValueText(words);
        EXPECT_EQ(StoreValueWords(value), words) << value;
    }
    EXPECT_EQ(StoreValueText({"--dither", "floyd-steinberg"}), "--dither, floyd-steinberg");
    EXPECT_EQ(StoreValueText({"/p/a,b.png"}), "\"/p/a,b.png\"");
    EXPECT_EQ(StoreValueText({}), "@Invalid()");
}

// A store as the window wrote it before keeps every entry, the window's and
// another's, and is written back in Qt's layout.
TEST(SettingsStoreText, KeepsAStoreQtWrote) {
    const std::string qtWritten =
        "[General]\n"
        "recentPictures=/p/Elephants.adn, \"/p/a,b.png\"\n"
        "\n"
        "[window]\n"
        "panelShown=true\n"
        "settings=--stretch, full, --dither, atkinson\n"
        "zoom=2\n";
    const SettingsStoreText store = SettingsStoreText::Read(qtWritten, kKnown);
    EXPECT_EQ(store.words(kRecent), (Words{"/p/Elephants.adn", "/p/a,b.png"}));
    EXPECT_EQ(store.words(kSettings), (Words{"--stretch", "full", "--dither", "atkinson"}));
    EXPECT_EQ(store.word(kZoom), "2");
    EXPECT_EQ(store.word({"window", "panelShown"}), "true");
    EXPECT_EQ(store.word(kRecent), std::nullopt);
    EXPECT_EQ(store.words({"window", "missing"}), std::nullopt);
    EXPECT_EQ(store.Write(), qtWritten);
}

// Keys outside a section are General's; CRLF lines, spaces around "=",
// comments, lines with no "=" and an unclosed section are dropped or read
// as Qt reads them; a later entry of a key wins; a new key goes to the end
// of its section.
TEST(SettingsStoreText, ReadsEditedLinesAndWritesSectionsOnce) {
    SettingsStoreText store = SettingsStoreText::Read(
        "recentPictures=/p/x.png\r\n"
        "; a comment\n"
        "[window]\r\n"
        "  zoom = 3 \r\n"
        "junk with no equals\n"
        "[unclosed\n"
        "lost=1\n"
        "[other]\n"
        "key=one\n"
        "key=two\n",
        kKnown);
    EXPECT_EQ(store.word(kZoom), "3");
    EXPECT_EQ(store.word(kRecent), "/p/x.png");
    store.setWords(kSettings, {"--linear"});
    EXPECT_EQ(store.Write(),
              "[General]\nrecentPictures=/p/x.png\n\n[window]\nzoom=3\nsettings=--linear\n\n[other]\nkey=two\n");
}

// Entries the window does not know are carried whole, in their order, while
// they fit in the limit; one too large is left out and smaller ones after it
// still come; the window's own keys come whatever stands before them.
TEST(SettingsStoreText, CarriesWhatItDoesNotKnowUpToItsLimit) {
    const std::string big(SettingsStoreText::kCarriedLimit, 'j');
    std::string text = "[other]\nsmall=1\nhuge=" + big + "\n";
    for (int i = 0; i < 20000; ++i) text += "filler" + std::to_string(i) + "=junk\n";
    text += "[window]\nzoom=3\n";
    const SettingsStoreText store = SettingsStoreText::Read(text, kKnown);
    EXPECT_EQ(store.word(kZoom), "3");
    EXPECT_EQ(store.word({"other", "small"}), "1");
    EXPECT_EQ(store.word({"other", "huge"}), std::nullopt);
    EXPECT_EQ(store.word({"other", "filler1000"}), "junk");
    EXPECT_EQ(store.word({"other", "filler19999"}), std::nullopt);
    EXPECT_LE(store.Write().size(), SettingsStoreText::kCarriedLimit + 64);
}

}  // namespace
}  // namespace greyport
