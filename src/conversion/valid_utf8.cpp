/*
 * Checks UTF-8 one sequence at a time and builds text from raw bytes. Utf8SequenceAt decides what
 * is well formed, and ValidUtf8 walks the string by the lengths it returns. HexOf stands apart and
 * takes the bytes as they are.
 */
#include "conversion/valid_utf8.h"

#include <cstddef>
#include <cstdint>

namespace greyport {

namespace {

constexpr char kReplacement[] = "\xEF\xBF\xBD";

}  // namespace

// pos must lie before the end: at the end the string's closing null would count as a sequence of
// one.
std::size_t Utf8SequenceAt(const std::string& text, std::size_t pos) {
    const auto lead = static_cast<std::uint8_t>(text[pos]);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    char32_t code = 0, least = 0;
    // C0 and C1 are left out, as they could only begin overlong forms.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, code = lead & 0x1Fu, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, code = lead & 0x0Fu, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, code = lead & 0x07u, least = 0x10000;
    } else {
        return 0;
    }
    if (text.size() - pos < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<std::uint8_t>(text[pos + i]);
        if ((next & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        code = code << 6 | (next & 0x3Fu);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < least || code > 0x10FFFF || surrogate ? 0 : length;
}

std::string ValidUtf8(const std::string& bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t pos = 0; pos < bytes.size();) {
        const std::size_t length = Utf8SequenceAt(bytes, pos);
        if (length == 0) {
            text += kReplacement;
            // Only one byte is skipped, so a valid sequence right after a broken one is kept.
            ++pos;
        } else {
            text.append(bytes, pos, length);
            pos += length;
        }
    }
    return text;
}

std::string HexOf(const std::string& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(2 * bytes.size());
    for (const char c : bytes) {
        // Unsigned first, since a negative char would shift to a negative index.
        const auto byte = static_cast<std::uint8_t>(c);
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0x0F];
    }
    return hex;
}

}  // namespace greyport
