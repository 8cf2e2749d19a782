/*
 * Converts text between UTF-8 and the one-byte code page 1252, putting "?" where something cannot
 * be carried over, so neither direction reports a failure. Bytes 0x80 to 0x9F are the one range
 * where byte and code point differ; a single table serves both ways, indexed when reading bytes
 * and searched when producing them. ToCp1252 sends each character through decodeUtf8 and byteFor,
 * and FromCp1252 builds its result with appendUtf8.
 */
#include "addin/cp1252.h"

#include <array>
#include <cstdint>
#include <optional>

namespace greyport {

namespace {

// The code points of bytes 0x80 to 0x9F; 0 where the code page has no character.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,       // 88
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,  // 98
};

std::optional<char> byteFor(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        // The index is the byte's offset from 0x80: 0x2122 is found at index 25 and gives 0x99.
        if (kHighControls[i] != 0 && kHighControls[i] == c) return static_cast<char>(0x80 + i);
    }
    return std::nullopt;
}

// Decodes one character from text at pos and moves pos past it; nullopt for
// a malformed sequence, of which one byte is consumed.
std::optional<char32_t> decodeUtf8(const std::string& text, std::size_t& pos) {
    // Reads before testing, so pos must lie inside the text; the loop in ToCp1252 sees to that.
    const auto lead = static_cast<std::uint8_t>(text[pos++]);
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t c = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, c = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, c = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, c = lead & 0x07, minimum = 0x10000;
    } else {
        return std::nullopt;
    }
    const std::size_t start = pos;
    for (int i = 0; i < extra; ++i) {
        if (pos >= text.size() || (static_cast<std::uint8_t>(text[pos]) & 0xC0) != 0x80) {
            // Going back to just after the lead byte lets the byte that broke the sequence be read
            // afresh: 0xC3 followed by "A" gives "?" and then "A".
            pos = start;
            return std::nullopt;
        }
        c = (c << 6) | (static_cast<std::uint8_t>(text[pos++]) & 0x3F);
    }
    // The minimum turns away overlong forms: 0xC0 0x80 would come to 0, below the 0x80 where
    // two-byte forms start.
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    return c;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        // Three bytes are enough, since the highest code point in the table is 0x2122; 0x20AC
        // becomes 0xE2 0x82 0xAC.
        out += static_cast<char>(0xE0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

bool InCp1252(char32_t c) { return byteFor(c).has_value(); }

std::string FromCp1252(const std::string& bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char byte : bytes) {
        // Where char is signed, bytes from 0x80 up are negative and would miss the range test
        // below without this cast.
        const auto b = static_cast<std::uint8_t>(byte);
        const char32_t c = b >= 0x80 && b < 0xA0 ? kHighControls[b - 0x80u] : b;
        if (c == 0) {
            out += '?';
        } else {
            appendUtf8(out, c);
        }
    }
    return out;
}

std::string ToCp1252(const std::string& utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const std::optional<char32_t> c = decodeUtf8(utf8, pos);
        const std::optional<char> byte = c ? byteFor(*c) : std::nullopt;
        out += byte.value_or('?');
    }
    return out;
}

}  // namespace greyport
