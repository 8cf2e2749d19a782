#pragma once

#include <string>

namespace greyport {

// UTF-8 text in the organiser's 8-bit character set (Windows code page 1252),
// one byte a character. A character that code page lacks, and a byte that is
// not valid UTF-8, becomes "?".
std::string ToCp1252(const std::string& utf8);

// Whether the code page has the character, so that ToCp1252 keeps it.
bool InCp1252(char32_t c);

// The other way: code page 1252 bytes as UTF-8. The five bytes the code page
// leaves undefined become "?".
std::string FromCp1252(const std::string& bytes);

}  // namespace greyport
