#pragma once

#include <string>
#include <string_view>

#include "vocabulary/render_settings.h"

namespace greyport {

// The range of each of the screen's greys: black and white are the screen's
// own ends, and the greys between lie strictly inside them.
inline constexpr int kLowestScreenGrey = 1, kHighestScreenGrey = 254;

// The dithers that keep their fixed tables rather than aim at the screen's
// greys (the modes table says which), by their names in a list in words:
// "none, pattern and random", as the command lines' help gives them.
std::string FixedDitherNames();

// What the screen's greys change, as the window and the page tell it.
std::string FixedDithersNote();

// The screen's greys as the command lines write them: "A,B", the greys of
// levels 1 and 2.
std::string ScreenGreysText(const ScreenGreys& greys);

// Reads "A,B" into greys: the refusal in words (not two whole numbers, one
// out of 1 to 254, or A not below B), or empty.
std::string ReadScreenGreys(std::string_view text, ScreenGreys& greys);

}  // namespace greyport
