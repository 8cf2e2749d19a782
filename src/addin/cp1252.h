#pragma once

#include <string>

namespace greyport {

// UTF-8 text in the organiser's 8-bit character set (Windows code page 1252),
// one byte a character. A character that code page lacks, and a byte that is
// not valid UTF-8, becomes "?".
std::string ToCp1252(const std::string& utf8);

}  // namespace greyport
