#pragma once

#include <string>

namespace greyport {

// The words for what goes wrong outside the conversion's own steps, which
// answer their failures themselves: an exception the worker's script
// caught (a fault of the page, told in its own message, as FailureText
// tells any exception), and a worker that stopped and was replaced
// (ConversionStoppedText), picture being "none", "reopened" or "lost".
std::string PageFailureText(const std::string& message);
std::string PageStoppedText(const std::string& reason, const std::string& picture);

}  // namespace greyport
