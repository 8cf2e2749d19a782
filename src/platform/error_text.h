#pragma once

#include <string>

namespace greyport {

// The text the error box shows for a message: a "." is appended when the
// message is not empty and its last character's code is above that of "."
// (46), so "Disk full" gets one and "Done." or "(x)" get none.
inline std::string ErrorBoxText(const std::string& message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
    return message;
}

}  // namespace greyport
