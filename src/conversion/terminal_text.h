#pragma once

#include <string>

namespace greyport {

// The text as a terminal may be given it: a file name is any bytes, and a
// control character in it could clear the screen or retitle the window. As
// `ls --quoting-style=escape` shows names: \a \b \t \n \v \f \r for their
// controls, every other control character (C0, DEL and C1, the latter by its
// two UTF-8 bytes) and every byte that starts no well-formed UTF-8 sequence
// as a backslash and three octal digits ("\033"), and a backslash doubled,
// so that what is shown tells the bytes apart. Everything else comes back
// unchanged. Every name or message a front end prints to a terminal goes
// through here.
std::string TerminalText(const std::string& text);

}  // namespace greyport
