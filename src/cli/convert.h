#pragma once

#include <string>

#include "cli/convert_request.h"

namespace greyport {

// Converts one picture as a window just opened would: import, invert if
// asked, the quarter turns, one full render with the dither generator at its
// start, then the add-in written to the output or the proposed destination.
// Throws Error with the message the window's error box would show.
void ConvertPicture(const std::string& input, const ConvertRequest& request);

}  // namespace greyport
