#pragma once

#include <string>

#include "cli/convert_request.h"

namespace greyport {

// Converts one picture as a window just opened would: open, invert if asked,
// the quarter turns, one full render with the dither generator at its start,
// then the add-in saved at the output or the proposed destination. Returns
// the text the user is shown when it fails (an unknown type included), empty
// when the add-in was written.
std::string ConvertPicture(const std::string& input, const ConvertRequest& request);

}  // namespace greyport
