#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace greyport {

// The text the error box shows for a message: a "." is appended when the
// message is not empty and its last character's code is above that of "."
// (46), so "Disk full" gets one and "Done." or "(x)" get none.
std::string ErrorBoxText(const std::string& message);

// The one text the user sees for any failure, already through ErrorBoxText:
// the program's own errors say what went wrong, an exhausted allocation is
// "Out of memory.", and any other exception its own words. Every front end
// words its failures through here.
std::string FailureText(const std::exception_ptr& failure);

// Why a batch is refused before any work when two of its pictures would
// write the same file: "a.jpg and a.png would both write a.adn".
std::string BothWriteText(const std::string& first, const std::string& second, const std::string& output);

// The text for a failure to write the file at path, naming it, as a front
// end that writes several files tells which one failed:
//   Cannot write file out/x.adn: Invalid filename.
std::string WriteFailureText(const std::string& path, const std::exception_ptr& failure);

// What the window program says when it has no display to open its window
// on, before the window system's own message, and what to use instead.
inline constexpr std::string_view kNoDisplayText =
    "greyport: no display to show the window on; without one, use greyport-cli or the browser page "
    "(greyport.html).\n";

// The exit status of a program that refused its command line.
inline constexpr int kExitUsage = 2;

// What greyport-cli and the window program print on standard error when
// they refuse their command line: the program's name, the message through
// ErrorBoxText and TerminalText (it may quote any argument), and where to
// read how the program is used, e.g.
//   greyport-cli: INPUT is required.
//   Try 'greyport-cli --help' for more information.
std::string UsageRefusalText(std::string_view program, const std::string& message);

}  // namespace greyport
