#pragma once

#include <cstddef>
#include <string>

namespace greyport {

// The text with every byte that begins no well-formed UTF-8 sequence (a
// stray continuation, a cut or overlong sequence, a surrogate, a code past
// U+10FFFF) replaced by U+FFFD; valid UTF-8 comes back unchanged. File names
// are bytes, and JSON can carry only Unicode text.
std::string ValidUtf8(const std::string& bytes);

// The length of the well-formed UTF-8 sequence that starts at pos, or 0 when
// none does there.
std::size_t Utf8SequenceAt(const std::string& text, std::size_t pos);

// The bytes as lower-case hexadecimal, two digits a byte.
std::string HexOf(const std::string& bytes);

}  // namespace greyport
