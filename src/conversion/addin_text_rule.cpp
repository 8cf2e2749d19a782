/*
 * Checks texts against what an add-in can store and fits frame numbers into titles. A check walks
 * the UTF-8 one character at a time and returns the first refusal it meets, so bad bytes, control
 * characters and characters outside the code page are reported before excess length. Limits count
 * characters rather than UTF-8 bytes, because each character takes one byte once stored.
 */
#include "conversion/addin_text_rule.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "addin/addin_layout.h"
#include "addin/cp1252.h"
#include "conversion/valid_utf8.h"

namespace greyport {

namespace {

const char* nameOf(AddinText text) { return text == AddinText::Title ? "title" : "description"; }

// The character of the well-formed UTF-8 sequence of length bytes at pos.
char32_t characterAt(std::string_view text, std::size_t pos, std::size_t length) {
    // Indexed by sequence length, 1 to 4; callers must rule out 0 first. For the bytes C3 A9 the
    // lead gives 3, and 3 shifted by six bits with 29 hex added gives U+00E9.
    constexpr unsigned kLeadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t c = static_cast<unsigned char>(text[pos]) & kLeadBits[length];
    for (std::size_t i = 1; i < length; ++i) c = (c << 6) | (static_cast<unsigned char>(text[pos + i]) & 0x3Fu);
    return c;
}

std::string codeOf(char32_t c) {
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
    return code;
}

}  // namespace

std::size_t LengthOf(AddinText text) { return text == AddinText::Title ? kTitleBytes : kDescriptionBytes; }

// AddinTextRefusal tests the same two conditions one by one to word each refusal, so the two must
// change together.
bool Storable(char32_t c) { return c >= 32 && InCp1252(c); }

std::string AddinTextRefusal(AddinText text, std::string_view utf8) {
    const std::string bytes(utf8);
    std::size_t characters = 0;
    for (std::size_t pos = 0; pos < bytes.size(); ++characters) {
        const std::size_t length = Utf8SequenceAt(bytes, pos);
        // Must come before the decoding: a length of 0 has no lead mask and would never move pos
        // on.
        if (length == 0) return "the add-in's texts must be UTF-8";
        const char32_t c = characterAt(bytes, pos, length);
        if (c < 32) return "the add-in's texts cannot hold control characters (code " + std::to_string(c) + " found)";
        if (!InCp1252(c))
            return "the add-in's texts cannot hold characters the organiser lacks (" + codeOf(c) + " found)";
        pos += length;
    }
    // Each character the code page has is one byte of the add-in.
    if (characters > LengthOf(text))
        return std::string("the ") + nameOf(text) + " can be " + std::to_string(LengthOf(text)) +
               " characters at most (" + std::to_string(characters) + " given)";
    return {};
}

std::string AddinTextsRefusal(const AddinTexts& texts) {
    const std::string title = AddinTextRefusal(AddinText::Title, texts.title);
    return title.empty() ? AddinTextRefusal(AddinText::Description, texts.description) : title;
}

std::string NumberedTitle(const std::string& title, int number, int count) {
    std::string digits = std::to_string(number);
    // Pads to the width of count: 7 of 12 becomes "07". The min keeps the unsigned subtraction
    // from wrapping when number has more digits than count.
    digits.insert(0, std::to_string(count).size() - std::min(digits.size(), std::to_string(count).size()), '0');
    const std::size_t keep = LengthOf(AddinText::Title) - std::min(digits.size(), LengthOf(AddinText::Title));
    // Cut after keep characters of UTF-8: before the first byte of the next.
    std::size_t end = 0;
    // Continuation bytes don't count, so a character of several bytes is kept or dropped whole. A
    // title of keep characters or fewer runs to its end uncut.
    for (std::size_t characters = 0; end < title.size(); ++end) {
        const bool starts = (static_cast<unsigned char>(title[end]) & 0xC0) != 0x80;
        if (starts && characters++ == keep) break;
    }
    return title.substr(0, end) + digits;
}

}  // namespace greyport
