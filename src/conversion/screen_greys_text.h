#pragma once

#include <string>
#include <string_view>

#include "vocabulary/render_settings.h"

namespace greyport {

// What the screen's greys change, as the window and the page tell it.
inline constexpr std::string_view kFixedDithersNote =
    "Every dither but None, Pattern and Random aims at these greys, and the preview shows them. None, Pattern (the "
    "default) and Random keep their fixed tables and ignore them.";

// The screen's greys as the command lines write them: "A,B", the greys of
// levels 1 and 2.
std::string ScreenGreysText(const ScreenGreys& greys);

// Reads "A,B" into greys: the refusal in words (not two whole numbers, one
// out of 1 to 254, or A not below B), or empty.
std::string ReadScreenGreys(std::string_view text, ScreenGreys& greys);

}  // namespace greyport
