/*
 * Rewrites text byte by byte or sequence by sequence into a form a terminal shows without acting
 * on it. TerminalText measures the sequence at each position with Utf8SequenceAt, then either
 * copies it whole or passes its bytes to the escape helpers.
 */
#include "conversion/terminal_text.h"

#include <algorithm>
#include <cstdint>

#include "conversion/valid_utf8.h"

namespace greyport {

namespace {

// The letter of a control with a short escape, \a (7) to \r (13).
constexpr char kShortEscapes[] = "abtnvfr";

// Two bits, then three and three: 0x1B gives 0, 3 and 3, so "\033".
void appendOctal(std::string& shown, std::uint8_t byte) {
    shown += '\\';
    shown += static_cast<char>('0' + (byte >> 6));
    shown += static_cast<char>('0' + (byte >> 3 & 7));
    shown += static_cast<char>('0' + (byte & 7));
}

void appendControl(std::string& shown, std::uint8_t byte) {
    if (byte >= 7 && byte <= 13) {
        shown += '\\';
        // Line feed is 10, index 3, the letter n.
        shown += kShortEscapes[byte - 7];
    } else {
        appendOctal(shown, byte);
    }
}

// U+0080 to U+009F, the C1 controls: C2 80 to C2 9F.
bool isC1Control(const std::string& text, std::size_t pos, std::size_t length) {
    // A well-formed two-byte sequence has a second byte of at least 0x80, so only the upper bound
    // is tested.
    return length == 2 && static_cast<std::uint8_t>(text[pos]) == 0xC2 &&
           static_cast<std::uint8_t>(text[pos + 1]) < 0xA0;
}

}  // namespace

std::string TerminalText(const std::string& text) {
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const auto byte = static_cast<std::uint8_t>(text[pos]);
        const std::size_t length = Utf8SequenceAt(text, pos);
        if (byte < 0x20 || byte == 0x7F) {
            appendControl(shown, byte);
        } else if (byte == '\\') {
            shown += "\\\\";
        } else if (length == 0) {
            appendOctal(shown, byte);
        } else if (isC1Control(text, pos, length)) {
            appendOctal(shown, byte);
            appendOctal(shown, static_cast<std::uint8_t>(text[pos + 1]));
        } else {
            shown.append(text, pos, length);
        }
        // A malformed byte has length 0 and still has to be stepped over, or the loop would never
        // end.
        pos += std::max<std::size_t>(length, 1);
    }
    return shown;
}

}  // namespace greyport
