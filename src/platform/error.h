#pragma once

#include <stdexcept>
#include <string>

namespace greyport {

// Every failure of the core is an Error carrying the text the user is shown.
// Handlers let it propagate; one place (the window's error box, the
// command-line tool's report) turns it into what the user sees.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace greyport
