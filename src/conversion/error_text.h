#pragma once

#include <exception>
#include <string>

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

}  // namespace greyport
